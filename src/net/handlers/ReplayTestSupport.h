#pragma once

// Replays server commands into a game screen: each goes through the real first dispatch and the
// session's command event to the router, on the manual frame clock of SceneWorld.
//
// A script is a JSON array of items in the stand-in server's form:
//   {"cmd": 138, "text": "1:500:20"}
//   {"cmd": 30, "hex": "0a02..."}
//   {"cmd": 104, "record": "RoleData", "fields": {"RoleID": 1, "MapCode": 5}}
//   {"frames": 3}                                  steps that many frames
//   {"sent": {"cmd": 45009, "record": "C2G_UseSkill", "fields": {"TargetID": 8}}, "within": 20}
//                                                  steps up to that many frames until the client
//                                                  sends the command matching (a "text" matches the
//                                                  whole payload; a record the fields named, the
//                                                  others ignored), else the test fails
//   {"on": 45009, "reply": [item, ...]}            from now on answers each such request, right
//                                                  after the frame (or packet) that sent it
// Records are written with libprotobuf's JSON reader (field names as in the .proto files) and sent
// without compression (the first dispatch takes both). A "sent" item looks at what went out since
// the packet the previous one matched, so a request sent while a packet was handled counts too.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <map>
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

// A record's fields as JSON under their .proto names, every plain field printed; null when the
// bytes do not read as that record.
inline nlohmann::json RecordFields(const std::string& type, const std::string& bytes) {
  const google::protobuf::Descriptor* d =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("game." + type);
  if (!d) throw std::invalid_argument("no record type " + type);
  std::unique_ptr<google::protobuf::Message> m(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
  if (!m->ParseFromString(bytes)) return nullptr;
  google::protobuf::util::JsonPrintOptions options;
  options.always_print_primitive_fields = true;
  options.preserve_proto_field_names = true;
  std::string text;
  if (!google::protobuf::util::MessageToJsonString(*m, &text, options).ok()) return nullptr;
  return nlohmann::json::parse(text);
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
        for (int i = item["frames"].get<int>(); i > 0; --i) StepFrame();
      } else if (item.contains("sent")) {
        AwaitSent(item);
      } else if (item.contains("on")) {
        ASSERT_TRUE(item.contains("reply") && item["reply"].is_array()) << "an answer without replies: " << item.dump();
        Answer();  // what went out before stays under the rules it went out under
        answers_[item["on"].get<int>()] = item["reply"];
        answered_ = w.sent.size();
      } else {
        ReceiveItem(item);
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // One frame, then the answers to what it sent.
  void StepFrame() {
    w.Step();
    Answer();
  }

 private:
  // The scripted answers by request, and how much of what was sent they have seen.
  std::map<int, nlohmann::json> answers_;
  std::size_t answered_ = 0;
  // Where the next "sent" item starts looking.
  std::size_t matched_ = 0;

  static std::string PayloadOf(const nlohmann::json& item) {
    if (item.contains("text")) return item["text"].get<std::string>();
    if (item.contains("hex")) {
      std::string payload;
      const std::string hex = item["hex"].get<std::string>();
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        payload.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      }
      return payload;
    }
    if (item.contains("record")) {
      return RecordBytes(item["record"].get<std::string>(),
                         item.contains("fields") ? item["fields"].dump() : std::string("{}"));
    }
    throw std::invalid_argument("an item without text, hex or record: " + item.dump());
  }

  void ReceiveItem(const nlohmann::json& item) {
    ASSERT_TRUE(item.contains("cmd")) << item.dump();
    std::string payload;
    try {
      payload = PayloadOf(item);
    } catch (const std::invalid_argument& e) {
      FAIL() << e.what();
    }
    Receive(item["cmd"].get<int>(), payload);
    if (!::testing::Test::HasFatalFailure()) Answer();
  }

  // Answers each request sent since the last look that has scripted replies; a reply may send more.
  void Answer() {
    while (answered_ < w.sent.size()) {
      const int cmd = w.sent[answered_++].cmd;
      auto rule = answers_.find(cmd);
      if (rule == answers_.end()) continue;
      for (const auto& reply : rule->second) {
        ReceiveItem(reply);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }

  static bool Matches(const nlohmann::json& want, const Sent& s) {
    if (s.cmd != want["cmd"].get<int>()) return false;
    if (want.contains("text")) return s.payload == want["text"].get<std::string>();
    if (!want.contains("record")) return true;
    const std::string type = want["record"].get<std::string>();
    const nlohmann::json got = RecordFields(type, s.payload);
    if (got.is_null()) return false;
    if (!want.contains("fields")) return true;
    // The expected fields through the same printer, so that 64-bit numbers and names compare alike.
    const nlohmann::json expected = RecordFields(type, RecordBytes(type, want["fields"].dump()));
    for (const auto& [name, value] : want["fields"].items()) {
      if (!expected.contains(name)) throw std::invalid_argument(type + " has no field named " + name);
      if (!got.contains(name) || got[name] != expected[name]) return false;
    }
    return true;
  }

  void AwaitSent(const nlohmann::json& item) {
    const nlohmann::json& want = item["sent"];
    ASSERT_TRUE(want.is_object() && want.contains("cmd")) << "a sent item names its command: " << item.dump();
    const int within = item.value("within", 0);
    for (int frame = 0;; ++frame) {
      for (std::size_t i = matched_; i < w.sent.size(); ++i) {
        bool match = false;
        try {
          match = Matches(want, w.sent[i]);
        } catch (const std::invalid_argument& e) {
          FAIL() << e.what() << " in " << item.dump();
        }
        if (match) {
          matched_ = i + 1;
          return;
        }
      }
      if (frame == within) break;
      StepFrame();
      if (::testing::Test::HasFatalFailure()) return;
    }
    std::string out;
    for (std::size_t i = matched_; i < w.sent.size(); ++i) out += " " + std::to_string(w.sent[i].cmd);
    FAIL() << "not sent within " << within << " frames: " << item.dump() << " (sent since:" << out << ")";
  }
};

}  // namespace game::testing
