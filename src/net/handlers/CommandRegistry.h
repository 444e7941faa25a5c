#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "net/DataHelper.h"

namespace game {

class PlayZone;
enum class TCPGameServerCmds : int;

// A received command that cannot be read: a missing field, a field that is not a number, a
// record that does not decode. The text names what is wrong, never the payload.
class CommandInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text fields of one command; every read is checked.
class FieldView {
 public:
  explicit FieldView(const std::vector<std::string>& fields) : fields_(fields) {}
  std::size_t size() const { return fields_.size(); }
  // For readers that check the fields themselves.
  const std::vector<std::string>& All() const { return fields_; }
  // CommandInputError when the field is missing.
  const std::string& Text(std::size_t i) const;
  // CommandInputError when the field is missing or not a number of the type.
  template <class Int = int>
  Int Number(std::size_t i) const {
    std::optional<Int> v = DataHelper::ParseInteger<Int>(Text(i));
    if (!v) throw CommandInputError("field " + std::to_string(i) + " is not a number");
    return *v;
  }

 private:
  const std::vector<std::string>& fields_;
};

// What a case takes from its command.
enum class PayloadShape {
  Fields,   // the text fields, under a field rule
  Bytes,    // the raw payload
  Record,   // one decoded record
  List,     // a decoded list: entries of repeated field 1, none for an empty payload
  Nothing,  // no payload; fits text and binary commands alike
};

// How many text fields a case accepts.
struct FieldRule {
  enum class Kind { Any, Exactly, MoreThan };
  Kind kind = Kind::Any;
  std::size_t n = 0;

  static FieldRule Exactly(std::size_t n) { return {Kind::Exactly, n}; }
  static FieldRule MoreThan(std::size_t n) { return {Kind::MoreThan, n}; }
  bool Holds(std::size_t count) const {
    return kind == Kind::Any || (kind == Kind::Exactly ? count == n : count > n);
  }
};

// The game screen's command cases by id. Each case is registered by its command's name; a command
// the router does not handle, a shape that does not suit how the command is received, or a second
// case for one id is refused with std::logic_error naming the id.
class CommandRegistry {
 public:
  struct Case {
    PayloadShape shape = PayloadShape::Nothing;
    FieldRule rule;
    std::function<void(PlayZone&, const FieldView&)> fields;
    std::function<void(PlayZone&, int, std::span<const std::uint8_t>)> bytes;
    // Records and lists: decodes, then runs; false, and nothing run, when the payload does not decode.
    std::function<bool(PlayZone&, std::span<const std::uint8_t>)> decoded;
    // Records and lists whose loss the player is told of: runs when the payload does not decode.
    std::function<void(PlayZone&)> undecodable;
    std::function<void(PlayZone&)> nothing;
  };

  void OnFields(TCPGameServerCmds cmd, FieldRule rule, std::function<void(PlayZone&, const FieldView&)> handler);
  void OnBytes(TCPGameServerCmds cmd, std::function<void(PlayZone&, int, std::span<const std::uint8_t>)> handler);
  void OnNothing(TCPGameServerCmds cmd, std::function<void(PlayZone&)> handler);

  // `undecodable`, when given, runs instead of the handler for a payload that does not decode.
  template <class T>
  void OnRecord(TCPGameServerCmds cmd, std::function<void(PlayZone&, T&)> handler,
                std::function<void(PlayZone&)> undecodable = nullptr) {
    Case c;
    c.undecodable = std::move(undecodable);
    c.shape = PayloadShape::Record;
    c.decoded = [handler = std::move(handler)](PlayZone& zone, std::span<const std::uint8_t> bytes) {
      std::optional<T> record;
      try {
        record = DataHelper::BytesToObject<T>(bytes, 0, static_cast<int>(bytes.size()));
      } catch (const DecodeError&) {
        return false;
      }
      if (!record) return false;
      handler(zone, *record);
      return true;
    };
    Add(cmd, std::move(c));
  }

  // `undecodable` as for records.
  template <class T>
  void OnList(TCPGameServerCmds cmd, std::function<void(PlayZone&, std::vector<T>&)> handler,
              std::function<void(PlayZone&)> undecodable = nullptr) {
    Case c;
    c.undecodable = std::move(undecodable);
    c.shape = PayloadShape::List;
    c.decoded = [handler = std::move(handler)](PlayZone& zone, std::span<const std::uint8_t> bytes) {
      std::vector<T> list;
      bool ok = DecodeList(bytes, [&list](const std::string& entry) { return list.emplace_back().ParseFromString(entry); });
      if (!ok) return false;
      handler(zone, list);
      return true;
    };
    Add(cmd, std::move(c));
  }

  const Case* Find(int id) const;
  const std::map<int, Case>& Cases() const { return cases_; }

  // The game's own cases, made once.
  static const CommandRegistry& Game();

 private:
  void Add(TCPGameServerCmds cmd, Case c);
  // Hands each entry of repeated field 1 to `entry`; false for a payload that does not decode or an
  // entry `entry` refuses.
  static bool DecodeList(std::span<const std::uint8_t> bytes, const std::function<bool(const std::string&)>& entry);

  std::map<int, Case> cases_;
};

// The cases of each area, added to the game's registry.
void RegisterObjectStreamHandlers(CommandRegistry& registry);
void RegisterSessionHandlers(CommandRegistry& registry);
void RegisterMapChangeHandlers(CommandRegistry& registry);
void RegisterWorldObjectHandlers(CommandRegistry& registry);
void RegisterGoodsHandlers(CommandRegistry& registry);
void RegisterTaskHandlers(CommandRegistry& registry);
void RegisterChatHandlers(CommandRegistry& registry);
void RegisterFriendHandlers(CommandRegistry& registry);
void RegisterMailHandlers(CommandRegistry& registry);
void RegisterWelfareHandlers(CommandRegistry& registry);
void RegisterEventHandlers(CommandRegistry& registry);
void RegisterCombatMessageHandlers(CommandRegistry& registry);
void RegisterBulletHandlers(CommandRegistry& registry);
void RegisterSkillResultHandlers(CommandRegistry& registry);
void RegisterTradeHandlers(CommandRegistry& registry);
void RegisterTeamHandlers(CommandRegistry& registry);
void RegisterGuildHandlers(CommandRegistry& registry);
void RegisterFamilyHandlers(CommandRegistry& registry);
void RegisterCompanionHandlers(CommandRegistry& registry);
void RegisterEnhancementHandlers(CommandRegistry& registry);
void RegisterRoleAppearanceHandlers(CommandRegistry& registry);
void RegisterNameAndTitleHandlers(CommandRegistry& registry);
void RegisterNoticeHandlers(CommandRegistry& registry);
void RegisterDialogHandlers(CommandRegistry& registry);
void RegisterServerWindowHandlers(CommandRegistry& registry);
void RegisterOtherPlayerHandlers(CommandRegistry& registry);
void RegisterDuelHandlers(CommandRegistry& registry);
void RegisterCraftingHandlers(CommandRegistry& registry);
void RegisterWheelHandlers(CommandRegistry& registry);
void RegisterRankingHandlers(CommandRegistry& registry);
void RegisterSectHandlers(CommandRegistry& registry);

}  // namespace game
