/*
 * Turns a received packet into at most one event on the client. ProcessServerCmd looks the id up
 * in the command table and picks a decoder by payload kind; each decoder starts from the same
 * stamped event, fills either its fields or its bytes, and moves it into RaiseSocketConnect. No
 * state is kept between calls, so each packet stands alone.
 */
#include "net/TCPCmdHandler.h"

#include <chrono>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/CommandTable.h"
#include "net/DataHelper.h"

namespace game {

namespace {

SocketConnectEventArgs Command(SocketEventTarget& client, int cmdId) {
  SocketConnectEventArgs e;
  e.RemoteEndPoint = client.GetRemoteEndPoint();
  e.Error = "Success";
  e.NetSocketType = NetSocketTypes::SOCKT_CMD;
  e.CmdID = cmdId;
  // Stamped here, on the socket thread, so a ping's measure leaves out the wait for the main thread.
  e.ArrivalMillis = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
  return e;
}

void Unknown(int cmdId) { engine::Log::Error("Client received packet ID = " + CommandName(cmdId)); }

}  // namespace

bool TCPCmdHandler::ProcessServerCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload) {
  // An id that is not in the table counts as kind None, so the null pointer is never read and the
  // packet is only logged.
  const CommandInfo* info = FindCommand(cmdId);
  switch (info ? info->received : PayloadKind::None) {
    case PayloadKind::Line:
      ProcessUserInfoCmd(client, cmdId, payload);
      break;
    case PayloadKind::Text:
      ProcessGameCmd(client, cmdId, payload);
      break;
    case PayloadKind::Bytes:
      ProcessGameStreamCmd(client, cmdId, payload);
      break;
    case PayloadKind::None:
    case PayloadKind::Session:  // the reassembler keeps these
      Unknown(cmdId);
      break;
  }
  return true;
}

void TCPCmdHandler::ProcessUserInfoCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload) {
  auto fields = DataHelper::SplitFields(DataHelper::DecodeUtf8(payload));
  // The text "only" splits into one field and is logged instead of raised; "0:ok" gives two and
  // goes on.
  if (fields.size() < 2) {
    Unknown(cmdId);
    return;
  }
  auto e = Command(client, cmdId);
  e.fields = std::move(fields);
  client.RaiseSocketConnect(std::move(e));
}

void TCPCmdHandler::ProcessGameCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload) {
  auto e = Command(client, cmdId);
  e.fields = DataHelper::SplitFields(DataHelper::DecodeUtf8(payload));
  client.RaiseSocketConnect(std::move(e));
}

void TCPCmdHandler::ProcessGameStreamCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload) {
  auto e = Command(client, cmdId);
  // The span only views the caller's buffer, so the event takes its own copy.
  e.bytesData.assign(payload.begin(), payload.end());
  client.RaiseSocketConnect(std::move(e));
}

}  // namespace game
