/*
 * Builds the table of command cases the game screen runs, keyed by command id, and refuses a bad
 * registration while the table is being filled. Each registering method fills a Case with its
 * shape and matching callback, then passes it to Add, which checks it against the command table
 * before storing it. Game() builds the shared registry on first use by running the registration
 * function of each area, and readers then look cases up with Find. DecodeList is the wire reader
 * beneath the list cases.
 */
#include "net/handlers/CommandRegistry.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "net/CommandTable.h"
#include "net/TCPGameServerCmds.h"

namespace game {

namespace {

// A received kind other than Text or Bytes suits no shape, not even Nothing, which is why that
// case names both kinds instead of returning true.
bool Suits(PayloadShape shape, PayloadKind received) {
  switch (shape) {
    case PayloadShape::Fields:
      return received == PayloadKind::Text;
    case PayloadShape::Bytes:
    case PayloadShape::Record:
    case PayloadShape::List:
      return received == PayloadKind::Bytes;
    case PayloadShape::Nothing:
      return received == PayloadKind::Text || received == PayloadKind::Bytes;
  }
  return false;
}

}  // namespace

const std::string& FieldView::Text(std::size_t i) const {
  // Indexes start at 0, so with two fields Text(2) throws "field 2 is missing". Number reads
  // through here and so reports a missing field before it parses.
  if (i >= fields_.size()) throw CommandInputError("field " + std::to_string(i) + " is missing");
  return fields_[i];
}

void CommandRegistry::OnFields(TCPGameServerCmds cmd, FieldRule rule,
                               std::function<void(PlayZone&, const FieldView&)> handler) {
  Case c;
  c.shape = PayloadShape::Fields;
  // The rule is only stored with the case; no fields are counted at registration.
  c.rule = rule;
  c.fields = std::move(handler);
  Add(cmd, std::move(c));
}

void CommandRegistry::OnBytes(TCPGameServerCmds cmd,
                              std::function<void(PlayZone&, int, std::span<const std::uint8_t>)> handler) {
  Case c;
  c.shape = PayloadShape::Bytes;
  c.bytes = std::move(handler);
  Add(cmd, std::move(c));
}

void CommandRegistry::OnNothing(TCPGameServerCmds cmd, std::function<void(PlayZone&)> handler) {
  Case c;
  c.shape = PayloadShape::Nothing;
  c.nothing = std::move(handler);
  Add(cmd, std::move(c));
}

void CommandRegistry::Add(TCPGameServerCmds cmd, Case c) {
  const int id = CmdId(cmd);
  const CommandInfo* info = FindCommand(id);
  // info can be null here, so this message gets its name from CommandName; the later ones can read
  // info->name.
  if (!info || !RoutedByGameScreen(info->handledBy)) {
    throw std::logic_error(fmt::format("command {0} {1}: not one the game screen routes", id, CommandName(id)));
  }
  if (!Suits(c.shape, info->received)) {
    throw std::logic_error(fmt::format("command {0} {1}: its case's shape does not suit how it is received", id,
                                       info->name));
  }
  // emplace keeps an existing entry, so a second case throws without replacing the first.
  if (!cases_.emplace(id, std::move(c)).second) {
    throw std::logic_error(fmt::format("command {0} {1}: a second case", id, info->name));
  }
}

const CommandRegistry::Case* CommandRegistry::Find(int id) const {
  auto it = cases_.find(id);
  return it == cases_.end() ? nullptr : &it->second;
}

bool CommandRegistry::DecodeList(std::span<const std::uint8_t> bytes,
                                 const std::function<bool(const std::string&)>& entry) {
  using google::protobuf::internal::WireFormatLite;
  std::optional<std::vector<std::uint8_t>> data;
  try {
    data = DataHelper::PrepareRecordBytes(bytes, 0, static_cast<int>(bytes.size()));
  } catch (const DecodeError&) {
    return false;
  }
  if (!data) return true;  // the empty list
  google::protobuf::io::CodedInputStream in(data->data(), static_cast<int>(data->size()));
  // ReadTag gives 0 both at the end of the data and on a malformed tag, so leaving the loop does
  // not yet mean success; ConsumedEntireMessage tells the two apart.
  while (std::uint32_t tag = in.ReadTag()) {
    if (WireFormatLite::GetTagFieldNumber(tag) == 1 &&
        WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
      std::string one;
      // Entries already handed to the callback are not taken back on failure, so OnList collects
      // into a local vector and runs its handler only after true.
      if (!WireFormatLite::ReadBytes(&in, &one) || !entry(one)) return false;
    } else if (!WireFormatLite::SkipField(&in, tag)) {
      return false;
    }
  }
  return in.ConsumedEntireMessage();
}

const CommandRegistry& CommandRegistry::Game() {
  // Each area of cases adds its registrations here.
  static const CommandRegistry game = [] {
    // If a registration throws, the static stays uninitialised and the exception reaches the
    // caller; the next call builds again from an empty registry.
    CommandRegistry r;
    RegisterObjectStreamHandlers(r);
    RegisterSessionHandlers(r);
    RegisterMapChangeHandlers(r);
    RegisterWorldObjectHandlers(r);
    RegisterGoodsHandlers(r);
    RegisterTaskHandlers(r);
    RegisterChatHandlers(r);
    RegisterFriendHandlers(r);
    RegisterMailHandlers(r);
    RegisterWelfareHandlers(r);
    RegisterEventHandlers(r);
    RegisterCombatMessageHandlers(r);
    RegisterBulletHandlers(r);
    RegisterSkillResultHandlers(r);
    RegisterTradeHandlers(r);
    RegisterTeamHandlers(r);
    RegisterGuildHandlers(r);
    RegisterFamilyHandlers(r);
    RegisterCompanionHandlers(r);
    RegisterEnhancementHandlers(r);
    RegisterRoleAppearanceHandlers(r);
    RegisterNameAndTitleHandlers(r);
    RegisterNoticeHandlers(r);
    RegisterDialogHandlers(r);
    RegisterServerWindowHandlers(r);
    RegisterOtherPlayerHandlers(r);
    RegisterDuelHandlers(r);
    RegisterCraftingHandlers(r);
    RegisterWheelHandlers(r);
    RegisterRankingHandlers(r);
    RegisterSectHandlers(r);
    return r;
  }();
  return game;
}

}  // namespace game
