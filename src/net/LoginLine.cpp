/*
 * Turns the launch values into the login request and the reply's fields into session data. Packet
 * frames what Text builds; a caller passes a reply through ReadIdentity and, when that yields a
 * value, on to Apply.
 */
#include "net/LoginLine.h"

#include <cstdint>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "net/DataHelper.h"
#include "net/Session.h"
#include "net/SessionData.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacket.h"
#include "shell/Global.h"

namespace game {

namespace {

// A ':' left inside a value would shift the fields after it, so "u:7" goes out as "u7"; a missing
// parameter becomes an empty field and keeps its place.
std::string LaunchValue(std::string_view name) {
  return Global::StringReplaceAll(Global::GetXapParamByName(name, ""), ":", "");
}

}  // namespace

std::string LoginLine::Text() {
  return fmt::format("{0}:{1}:{2}:{3}:{4}:{5}", TCPGame::ClientVersionCode(), LaunchValue("uid"), LaunchValue("n"),
                     LaunchValue("t"), LaunchValue("cm"), LaunchValue("token"));
}

std::shared_ptr<TCPOutPacket> LoginLine::Packet(const SessionData& session) {
  std::string text = Text();
  auto packet = std::make_shared<TCPOutPacket>();
  packet->PacketCmdID = CmdId(TCPGameServerCmds::CMD_LOGIN_ON2);
  // The size is in bytes, so a multi-byte character counts in full.
  packet->FinalWriteData(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0,
                         static_cast<int>(text.size()), session.CmdOffset());
  return packet;
}

std::optional<LoginLine::Identity> LoginLine::ReadIdentity(const std::vector<std::string>& fields) {
  // Success needs every field it reads; garbage is no identity.
  if (fields.size() < 4) return std::nullopt;
  std::optional<int> adult = DataHelper::ParseInteger<int>(fields[3]);
  if (!adult) return std::nullopt;
  return Identity{fields[0], fields[1], fields[2], *adult};
}

void LoginLine::Apply(const Identity& identity, Session& session) {
  session.UserID = identity.UserID;
  session.UserName = identity.UserName;
  session.UserToken = identity.UserToken;
  session.UserIsAdult = identity.UserIsAdult;
}

}  // namespace game
