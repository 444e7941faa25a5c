#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/ParseInteger.h"
#include "engine/RichText.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

constexpr int kPrivateChannel = 7;

// The tag of a channel whose lines name their sender; none for the others.
const char* SenderLineTag(int channel) {
  switch (channel) {
    case 2: return "<color=#feb07c>[Bang hội]</color>";
    case 3: return "<color=#b67cfe>[Gia tộc]</color>";
    case 4: return "<color=#a072fe>[Đội ngũ]</color>";
    case 5: return "<color=#bdfffe>[Lân cận]</color>";
    case 6: return "<color=#fef472>[Môn phái]</color>";
    case 8: return "<color=#5dfd6b>[Thế giới]</color>";
    case 9: return "<color=#f561e1>[Đặc biệt]</color>";
    case 10: return "<color=#9cff38>[Liên máy chủ]</color>";
    default: return nullptr;
  }
}

// The link ids a received line may keep, by the form of the id.
enum class ChatLinkKind { None, Item, Pet, Voice, Walk };

struct ChatLinkId {
  ChatLinkKind kind = ChatLinkKind::None;
  bool plainPlace = false;  // a walk id whose map, x and y are ASCII decimal within 32 bits
};

// \w and \d as the windows' link patterns take them (any script), so that every id those patterns
// find is judged here.
ChatLinkId ClassifyChatLinkId(std::string_view id) {
  static constexpr std::string_view kPrefixes[] = {"ITEM_", "PET_", "VoiceChat_", "GoTo_"};
  bool prefixed = false;
  for (std::string_view prefix : kPrefixes) prefixed = prefixed || id.starts_with(prefix);
  icu::UnicodeString text;
  if (!prefixed || !utf8::FromUtf8(id, text)) return {};
  static const std::unique_ptr<icu::RegexPattern> kForms =
      utf8::Compile(u"(ITEM_-?\\d+)|(PET_-?\\d+)|(VoiceChat_\\w+)|GoTo_(\\d+)_(\\d+)_(\\d+)");
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(kForms->matcher(text, status));
  if (U_FAILURE(status) || !matcher->matches(status) || U_FAILURE(status)) return {};
  if (matcher->start(1, status) >= 0) return {ChatLinkKind::Item};
  if (matcher->start(2, status) >= 0) return {ChatLinkKind::Pet};
  if (matcher->start(3, status) >= 0) return {ChatLinkKind::Voice};
  bool plain = true;
  for (int g = 4; g <= 6; ++g) {
    std::string part;
    matcher->group(g, status).toUTF8String(part);
    plain = plain && !U_FAILURE(status) && engine::ParseInteger<std::int32_t>(part).has_value();
  }
  return {ChatLinkKind::Walk, plain};
}

// The first place of a piece at or after a position. The positions asked grow from call to call,
// so the last result serves until it is passed and a line full of openings is scanned once.
class ChatTextFinder {
 public:
  ChatTextFinder(std::string_view text, std::string_view piece) : text_(text), piece_(piece) {}
  std::size_t From(std::size_t at) {
    if (!searched_ || at < from_ || (found_ != std::string_view::npos && found_ < at)) {
      found_ = text_.find(piece_, at);
      from_ = at;
      searched_ = true;
    }
    return found_;
  }

 private:
  std::string_view text_, piece_;
  std::size_t from_ = 0, found_ = 0;
  bool searched_ = false;
};

// One link unit: <link="ID">TEXT</link>, maybe directly inside <color=#RRGGBB>...</color>.
struct ChatLinkUnit {
  std::string_view colorOpen;  // the colour tag around it, or empty
  std::string_view id;
  std::string_view text;
  std::size_t end = 0;  // where the text after the whole unit starts
};

struct ChatLinkUnitReader {
  explicit ChatLinkUnitReader(std::string_view text) : s(text) {}

  // The unit starting at that '<', if one does.
  std::optional<ChatLinkUnit> At(std::size_t at) {
    static constexpr std::string_view kColor = "<color=#", kLink = "<link=\"", kColorEnd = "</color>";
    ChatLinkUnit unit;
    if (s.substr(at).starts_with(kColor)) {
      const std::size_t close = at + kColor.size() + 6;
      if (s.size() <= close || s[close] != '>') return std::nullopt;
      for (std::size_t i = at + kColor.size(); i < close; ++i) {
        const char c = s[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return std::nullopt;
      }
      unit.colorOpen = s.substr(at, close + 1 - at);
      at = close + 1;
    }
    if (!s.substr(at).starts_with(kLink)) return std::nullopt;
    at += kLink.size();
    const std::size_t idEnd = idEnds.From(at);
    if (idEnd == std::string_view::npos) return std::nullopt;
    unit.id = s.substr(at, idEnd - at);
    at = idEnd + 2;
    const std::size_t textEnd = linkEnds.From(at);
    if (textEnd == std::string_view::npos) return std::nullopt;
    unit.text = s.substr(at, textEnd - at);
    at = textEnd + 7;
    if (!unit.colorOpen.empty()) {
      if (!s.substr(at).starts_with(kColorEnd)) return std::nullopt;
      at += kColorEnd.size();
    }
    unit.end = at;
    return unit;
  }

  std::string_view s;
  ChatTextFinder idEnds{s, "\">"}, linkEnds{s, "</link>"};
};

}  // namespace

void RBGlobal::FilterChatContent(SpriteChat& chat) {
  // The server's own lines keep their mark-up.
  if (chat.channel() == 0 || chat.channel() == 1) return;
  std::unordered_set<std::string> carried;  // the ids of the items and companions the line carries
  for (const GoodsData& goods : chat.items()) carried.insert("ITEM_" + std::to_string(goods.id()));
  for (const PetData& pet : chat.pets()) carried.insert("PET_" + std::to_string(pet.id()));
  const std::string content = chat.content();
  ChatLinkUnitReader units(content);
  std::string out;
  out.reserve(content.size());
  // The windows take only the first voice and the first walk link of a line: later ones are text.
  bool voiceSeen = false, walkSeen = false;
  std::size_t at = 0;
  while (at < content.size()) {
    const std::size_t lt = content.find('<', at);
    const std::string_view before = std::string_view(content).substr(at, lt == std::string::npos ? lt : lt - at);
    out += engine::EscapeRichText(before);
    if (lt == std::string::npos) break;
    std::optional<ChatLinkUnit> unit = units.At(lt);
    const ChatLinkId kind = unit ? ClassifyChatLinkId(unit->id) : ChatLinkId{};
    if (kind.kind == ChatLinkKind::None) {
      out += engine::EscapeRichText("<");
      at = lt + 1;
      continue;
    }
    bool keep = false;
    switch (kind.kind) {
      case ChatLinkKind::Item:
      case ChatLinkKind::Pet: keep = carried.contains(std::string(unit->id)); break;
      case ChatLinkKind::Voice:
        keep = !voiceSeen;
        voiceSeen = true;
        break;
      case ChatLinkKind::Walk:
        // The first walk unit decides: one whose place does not parse is not the line's place.
        keep = !walkSeen && kind.plainPlace;
        walkSeen = true;
        break;
      case ChatLinkKind::None: break;
    }
    if (keep) {
      out += unit->colorOpen;
      out += fmt::format("<link=\"{0}\">{1}</link>", unit->id, engine::EscapeRichText(unit->text));
      if (!unit->colorOpen.empty()) out += "</color>";
    } else {
      out += engine::EscapeRichText(unit->text);
    }
    at = unit->end;
  }
  chat.set_content(std::move(out));
}

std::string RBGlobal::DisplayChat(const SpriteChat& chat) {
  const int channel = chat.channel();
  if (channel == 0 || channel == 1) return fmt::format("<color=#fd58fd>[Hệ thống]</color>: {0}", chat.content());
  if (channel == kPrivateChannel) {
    const std::shared_ptr<RoleData> role = GData::RoleData();
    const std::string own = role ? role->rolename() : std::string();
    // The sender test first: a line to oneself reads as sent.
    if (role && chat.fromrolename() == own)
      return fmt::format(
          "<color=#fe9a9a>[Mật]</color> Bạn nói với <link=\"SelectRole\"><color=#5dabfd>{0}</color></link>: {1}",
          engine::EscapeRichText(chat.torolename()), chat.content());
    if (role && chat.torolename() == own)
      return fmt::format(
          "<color=#fe9a9a>[Mật]</color> <link=\"SelectRole\"><color=#5dabfd>{0}</color></link> nói với bạn: {1}",
          engine::EscapeRichText(chat.fromrolename()), chat.content());
    return std::string();
  }
  if (const char* tag = SenderLineTag(channel))
    return fmt::format("{0} <link=\"SelectRole\"><color=#5dabfd>{1}</color></link>: {2}", tag,
                       engine::EscapeRichText(chat.fromrolename()), chat.content());
  return chat.content();
}

void RBGlobal::AddChatBoxMiniLine(std::string content) {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  UIChatBoxMini* mini = zone ? zone->UIChatBoxMini.Get() : nullptr;
  if (!mini) return;
  SpriteChat line;
  line.set_channel(-1);
  line.set_content(std::move(content));
  mini->AddMessage(line);
}

void RBGlobal::AddNotificationChatBoxMini(std::string_view message) {
  AddChatBoxMiniLine(fmt::format("<color=red>{0}</color>", message));
}

void RBGlobal::OpenPrivateChatBoxWith(std::string_view roleName) {
  LastPrivateToRoleName = roleName;
  // An open window keeps its target; the name is taken at its next opening.
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->ShowUIChat();
}

}  // namespace game
