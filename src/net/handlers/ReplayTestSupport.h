#pragma once

// Replays server commands into a game screen: each goes through the real first dispatch and the
// session's command event to the router, on the manual frame clock of SceneWorld.
//
// A script is a JSON array of items in the stand-in server's form:
//   {"cmd": 138, "text": "1:500:20"}
//   {"cmd": 30, "hex": "0a02..."}
//   {"cmd": 104, "record": "RoleData", "fields": {"RoleID": 1, "MapCode": 5}}
//   {"frames": 3}                                  steps that many frames
// Records are written with libprotobuf's JSON reader (field names as in the .proto files) and sent
// without compression (the first dispatch takes both).

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "net/NetTestSupport.h"
#include "net/TCPCmdHandler.h"
#include "net/handlers/CommandRegistry.h"
#include "shell/FirstScene.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/PopupTemplates.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIMessageBox.h"
#include "world/SceneTestSupport.h"

namespace game::testing {

// The bytes of a record named by its message (package game), from JSON fields.
inline std::string RecordBytes(const std::string& type, const std::string& fieldsJson) {
  const google::protobuf::Descriptor* d =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("game." + type);
  if (!d) throw std::invalid_argument("no record type " + type);
  std::unique_ptr<google::protobuf::Message> m(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
  auto status = google::protobuf::util::JsonStringToMessage(fieldsJson, m.get());
  if (!status.ok()) throw std::invalid_argument(type + ": " + std::string(status.message()));
  return m->SerializeAsString();
}
inline std::string Rec(const std::string& type, const nlohmann::json& fields) {
  return RecordBytes(type, fields.dump());
}

// The first id of the companions the server numbers.
inline constexpr std::int64_t kPetBase = GScene::kPetBaseID;

// A list payload: each record an entry of repeated field 1.
template <class T>
std::string ListPayload(const std::vector<T>& entries) {
  std::string out;
  for (const T& e : entries) {
    std::string bytes = e.SerializeAsString();
    out.push_back('\x0A');
    for (std::size_t n = bytes.size(); ; n >>= 7) {
      if (n < 0x80) {
        out.push_back(static_cast<char>(n));
        break;
      }
      out.push_back(static_cast<char>((n & 0x7F) | 0x80));
    }
    out += bytes;
  }
  return out;
}

// A game screen on the session's command event; the game's own cases unless a test gives its
// registry. WithCanvas adds the main canvas and its popups, for the cases that show boxes and
// notifications.
struct Replay {
  SceneWorld w;
  RecordingTarget socket;
  CanvasManager* canvas = nullptr;

  // The game screen binds the session's events itself when it starts.
  explicit Replay(const CommandRegistry* cases = nullptr) { w.zone->Commands = cases; }

  Replay& WithCanvas() {
    RegisterPopupTemplates();
    canvas = FirstScene::BuildMainCanvas(*w.loop.scene().CreateObject("Scene"));
    return *this;
  }
  std::vector<std::string> Notifications() const { return NotificationsOf(*canvas); }
  std::vector<UIMessageBox*> Boxes() const { return OnTopOf<UIMessageBox>(*canvas); }

  // What the first dispatch makes of a packet, handed on by the session.
  void Receive(int cmd, std::string_view payload) {
    socket.events.clear();
    TCPCmdHandler::ProcessServerCmd(socket, cmd,
                                    std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    ASSERT_EQ(socket.events.size(), 1u) << "command " << cmd << " was not dispatched";
    Deliver(socket.events[0]);
  }
  void Receive(TCPGameServerCmds cmd, std::string_view payload) { Receive(CmdId(cmd), payload); }
  void Deliver(SocketConnectEventArgs e) { w.game->SocketCommand.Invoke(*w.game, e); }

  // Plays a script (see above).
  void Run(std::string_view script) {
    nlohmann::json items = nlohmann::json::parse(script);
    ASSERT_TRUE(items.is_array()) << "a script is an array of items";
    for (const auto& item : items) {
      if (item.contains("frames")) {
        w.Step(item["frames"].get<int>());
        continue;
      }
      ASSERT_TRUE(item.contains("cmd")) << item.dump();
      const int cmd = item["cmd"].get<int>();
      std::string payload;
      if (item.contains("text")) {
        payload = item["text"].get<std::string>();
      } else if (item.contains("hex")) {
        const std::string hex = item["hex"].get<std::string>();
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
          payload.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
      } else if (item.contains("record")) {
        payload = RecordBytes(item["record"].get<std::string>(),
                              item.contains("fields") ? item["fields"].dump() : std::string("{}"));
      } else {
        FAIL() << "an item without text, hex or record: " << item.dump();
      }
      Receive(cmd, payload);
    }
  }
};

}  // namespace game::testing
