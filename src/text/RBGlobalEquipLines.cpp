/*
 * Builds the rich-text lines that describe a piece of equipment: sockets, base attributes, green
 * entries and hidden entries with their activation. Props that are empty or carry the error marker
 * lead to texts from the item template; other props are decoded and read as the current record,
 * with the legacy record as fallback. The legacy lists hold bare numbers, so they are matched to
 * template entries by position. Attribute rows at the stored and the enhanced level turn rolled
 * values into the shown ones. The hidden part also reads the leader's faction and goods to decide
 * how many entries are active.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "engine/Log.h"
#include "engine/ParseInteger.h"
#include "net/DataHelper.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"
#include "text/EquipLineText.h"

namespace game {

namespace {

using L = EquipLineText;
using Values = EquipLineText::Values;

// Rolled records name an attribute by number and template entries by symbol, so skill level and
// series resistance are kept here in both forms, which must stay in step.
constexpr std::int32_t kSkillLevelID = 1801;  // magic_skilladdition_addskilllevel
constexpr std::int32_t kActiveSuitID = 2306;  // magic_equip_active_suit
constexpr std::int32_t kSeriesResistID = 775;  // magic_damage_series_resist
constexpr std::string_view kSkillLevel = "magic_skilladdition_addskilllevel";
constexpr std::string_view kSeriesResist = "damage_series_resist";
constexpr std::string_view kSocketHead = "<color=#057aff>Thuộc tính Bảo Thạch:</color>\n";
constexpr std::string_view kNotDrilled = "<color=#2df600>Chưa đục lỗ</color>\n";

const Property* BySymbol(std::string_view symbol) { return L::BySymbol(symbol); }
const Property* ByID(std::int32_t id) { return L::ByID(id); }

// Template props, text that is not base64 and data that cannot be unpacked all end as nullopt.
// Only the last of these is logged here.
std::optional<std::vector<std::uint8_t>> RecordBytes(std::string_view props) {
  if (RBGlobal::IsTemplateProps(props)) return std::nullopt;
  auto decoded = DataHelper::FromBase64(props);
  if (!decoded) return std::nullopt;
  // Plain bytes are the record's as they are; PrepareRecordBytes would copy them.
  if (!decoded->empty() && !DataHelper::LooksCompressed(*decoded)) return decoded;
  try {
    return DataHelper::PrepareRecordBytes(*decoded, 0, static_cast<int>(decoded->size()));
  } catch (const DecodeError& e) {
    engine::Log::Warning(fmt::format("Rolled properties not read: {}", e.what()));
    return std::nullopt;
  }
}

// Protobuf keeps a field whose wire type differs from the schema among the unknown fields. A plain
// varint under one of these tags therefore shows that numbers were written where this record
// expects something else.
bool SignedList(const google::protobuf::UnknownFieldSet& unknown) {
  for (int i = 0; i < unknown.field_count(); ++i) {
    const auto& field = unknown.field(i);
    const int n = field.number();
    if ((n == 2 || n == 6 || n == 8 || n == 10) && field.type() == google::protobuf::UnknownField::TYPE_VARINT)
      return true;
  }
  return false;
}

bool IsWeaponToPendant(std::int32_t detailType) { return detailType >= 1 && detailType <= 11; }

// Stands in for the socket part of items of kinds 1 to 11 that list no sockets, both for a
// template and for a rolled item.
std::string EmptySocketBlock() {
  std::string out(kSocketHead);
  for (int i = 0; i < 5; ++i) out += kNotDrilled;
  out += "\n";
  return out;
}

// The label follows the item's element and not a catalogue description: element 1 gives "Kháng độc
// công", and an element outside 1 to 5 gets the generic label.
std::string ResistLine(std::int32_t element, std::int64_t value) {
  return fmt::format("<color=#05ffe6>{0}</color>: <color=#ffee38>{1}</color>\n", RBGlobal::GetResValue(element),
                     RBGlobal::AttributeToString(value));
}

// Only the bounds of the first value are shown, even when the line itself prints more values.
std::string RangeOf(const MagicAttribLevel& row) {
  return fmt::format("<color=#ff4de4>({0} - {1})</color>", row.MA1Min, row.MA1Max);
}

struct RangeRows {
  const MagicAttribLevel* low = nullptr;
  const MagicAttribLevel* high = nullptr;
};

// The rows of a template entry's levels, raised by the enhancement; none when one is missing.
std::optional<RangeRows> TemplateRows(const PropMagic& entry, std::int64_t enh) {
  // The enhancement moves both ends: levels 1 and 10 with an enhancement of 2 read rows 3 and 12.
  const auto levels = L::Levels(entry.MagicLevel);
  if (!levels) return std::nullopt;
  RangeRows rows{L::Row(entry.MagicName, (*levels)[0] + enh), L::Row(entry.MagicName, (*levels)[1] + enh)};
  if (!rows.low || !rows.high) return std::nullopt;
  return rows;
}

// A base attribute of the template at its minimums.
std::string TemplateBaseLine(const BasicProp& entry, std::int32_t element, bool skipDurability) {
  if (skipDurability && entry.BasicPropType == "durability_v") return "";
  if (entry.BasicPropType == kSeriesResist) return ResistLine(element, entry.BasicPropPA1Min);
  const Property* property = BySymbol(entry.BasicPropType);
  // A symbol missing from the catalogue leaves the NotFound text in the output, while a
  // description that cannot be filled drops its line.
  if (!property) return L::NotFound(entry.BasicPropType);
  const auto text = L::Describe(*property, {entry.BasicPropPA1Min, entry.BasicPropPA2Min, entry.BasicPropPA3Min});
  return text ? fmt::format("<color=#05ffe6>{}</color>\n", *text) : "";
}

// withSkill switches two things at once: it adds the skill line and hides durability. The basic
// view of InitEquipBaseAttributes1 passes false, so durability is shown there.
std::string TemplateBase(const ItemData& item, std::int32_t element, bool withSkill) {
  if (!item.ListBasicProp) return "";
  std::string out;
  for (const BasicProp* entry : L::ByIndex(*item.ListBasicProp)) {
    if (withSkill && entry->BasicPropType == kSkillLevel)
      out += L::SkillLine(entry->BasicPropPA1Min, entry->BasicPropPA1Max) + "\n";
    // The skill line comes in addition to the entry's ordinary line, as in RolledBaseLine.
    out += TemplateBaseLine(*entry, element, withSkill);
  }
  return out + "\n";
}

// The stored socket value as shown, its gem level and picture.
struct Gem {
  std::int64_t shown = 0;
  std::int64_t level = 0;
  int picture = 0;
};

// Turns a stored socket value into the shown one and derives the gem level from that. For
// attribute 85 a stored 4000 is two steps of 2000, so it shows 2 * 500 = 1000, and 1000 / 500
// gives level 2 with picture 302.
Gem GemOf(std::int32_t attribute, std::int64_t stored) {
  struct Rule {
    std::int32_t id;
    std::int64_t storedStep, shownStep;  // storedStep 0: stored values are shown as they are
    std::int64_t low, high, divisor;
    int picture;
  };
  static constexpr Rule kRules[] = {
      {85, 2000, 500, 500, 5499, 500, 302},  {90, 750, 250, 250, 2749, 250, 303}, {114, 50, 25, 25, 274, 25, 306},
      {119, 12, 6, 6, 65, 6, 299},           {120, 12, 6, 6, 65, 6, 298},         {134, 100, 50, 50, 549, 50, 296},
      {143, 50, 25, 25, 274, 25, 305},       {183, 0, 0, 20, 219, 20, 304},       {187, 7, 2, 2, 21, 2, 297},
      {201, 2, 1, 1, 10, 1, 300},            {769, 50, 25, 25, 274, 25, 301},
  };
  // A stored -1 counts as no value and is shown as 0.
  Gem gem{stored == -1 ? 0 : stored};
  const Rule* rule = nullptr;
  for (const Rule& r : kRules)
    if (r.id == attribute) rule = &r;
  // An attribute without a rule keeps its stored value, with level and picture 0.
  if (!rule) return gem;
  // Only exact multiples of one to ten steps are converted. Any other value is taken as already in
  // shown units: 1200 for attribute 85 stays 1200 and is level 2. The test for a positive step
  // also prevents a division by zero for attribute 183.
  if (rule->storedStep > 0 && gem.shown % rule->storedStep == 0) {
    const std::int64_t k = gem.shown / rule->storedStep;
    if (k >= 1 && k <= 10) gem.shown = k * rule->shownStep;
  }
  // In each rule low equals the divisor and high is one short of eleven divisors (5499 = 11 * 500
  // - 1), which keeps the level between 1 and 10. Outside that range level and picture stay 0.
  if (gem.shown >= rule->low && gem.shown <= rule->high) {
    gem.level = gem.shown / rule->divisor;
    gem.picture = rule->picture;
  }
  return gem;
}

std::string SocketLine(const KMagicInfo& info) {
  const MagicAttribLevel* row = L::Row(info.nattribtype(), info.nlevel());
  if (!row) return L::NotFound(info.nattribtype());
  // The row's name tells an undrilled or empty socket apart from a filled one. Both are answered
  // before the catalogue lookup, so they need no property of their own.
  if (row->MagicName == "chuaduclo") return std::string(kNotDrilled);
  if (row->MagicName == "chuakham") return "<color=yellow>Có thể khảm (Đang trống)</color>\n";
  const Property* property = ByID(info.nattribtype());
  if (!property) return L::NotFound(info.nattribtype());
  const Gem gem = GemOf(info.nattribtype(), info.value_1());
  // One value is passed, so a description that asks for {1} cannot be filled and the socket gets
  // no line.
  const std::array<std::string, 1> shown{RBGlobal::AttributeToString(gem.shown)};
  const auto text = RBGlobal::FormatDescription(property->Description, shown, property->ID);
  if (!text) return "";
  return fmt::format("<sprite={0}>Cấp {1}/10  <color=#2df600>{2}</color>\n", gem.picture, gem.level, *text);
}

// An unknown suite gives an empty name, so its line then shows just the label.
const char* SuiteName(std::int64_t suite) {
  switch (suite) {
    case 1:
    case 2: return "Bộ Tiêu Dao";
    case 3: return "Bộ Vũ Uy";
    case 4: return "Bộ Trục Lộc";
    case 5: return "Bộ Thủy Hoàng";
    default: return "";
  }
}

// The skill and suit lines are extras, after which the entry still goes through the catalogue.
// Series resistance returns early because its text depends on the element instead.
std::string RolledBaseLine(const KMagicInfo& info, std::int32_t element) {
  std::string out;
  const std::int32_t id = info.nattribtype();
  if (id == kSkillLevelID) out += L::SkillLine(info.value_1(), info.value_2()) + "\n";
  if (id == kActiveSuitID)
    out += fmt::format("<color=#05ffe6>Kích hoạt toàn bộ thuộc tính</color>: <color=#ffee38>{0}</color>\n",
                       SuiteName(info.value_1()));
  if (id == kSeriesResistID) return out + ResistLine(element, info.value_1());
  const Property* property = ByID(id);
  if (!property) return out + L::NotFound(id);
  const auto text = L::Describe(*property, {info.value_1(), info.value_2(), info.value_3()});
  // An empty text is skipped too, as it would otherwise leave a blank coloured line.
  if (text && !text->empty()) out += fmt::format("<color=#05ffe6>{}</color>\n", *text);
  return out;
}

Values Triple(const KMagicInfo& info) { return {info.value_1(), info.value_2(), info.value_3()}; }

// Entry i of a legacy list: three values, -1 past the list's end.
Values Triple(const google::protobuf::RepeatedField<std::int32_t>& list, std::size_t i) {
  // Starting from -1 marks what the list does not hold. For i = 1 the places 3, 4 and 5 are read,
  // so a list of four numbers gives its last one followed by -1 and -1.
  Values out{-1, -1, -1};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t at = 3 * i + k;
    if (at < static_cast<std::size_t>(list.size())) out[k] = list.Get(static_cast<int>(at));
  }
  return out;
}

// The range is taken from the row at the enhanced level, so it matches values that were already
// mapped to that row.
std::string GreenLine(const Property& property, const Values& shown, const MagicAttribLevel& final) {
  const auto text = L::Describe(property, shown);
  return text ? fmt::format("<color=#2df600>{0}</color> {1}\n", *text, RangeOf(final)) : "";
}

// A level that does not parse as a number counts as 0, so an enhancement of 3 then looks up row 3.
std::int64_t PlainLevel(std::string_view magicLevel) {
  return engine::ParseInteger<std::int64_t>(magicLevel).value_or(0);
}

// The three parts of the activation line and how many are met.
struct Activation {
  std::string line;
  int met = 0;
};

// Tests the three conditions for hidden entries: the series of the goods worn at both paired
// positions and the character's own element. Each part is yellow when met and grey when not, and
// met ranges from 0 to 3. ownAlsoByOrnament makes the third one count whatever ownElement is.
Activation ActivationParts(const ActiveByItem& pair, std::int32_t element, std::int32_t ownElement,
                           bool ownAlsoByOrnament) {
  const std::string accrue = RBGlobal::GetAccrueByName(element);
  auto part = [&](bool met, const std::string& text) {
    return fmt::format("<color={0}>{1}</color>", met ? "#ffff05" : "#c2c2c2", text);
  };
  // A position with nothing worn yields series 0, which goes through the same test.
  const bool p1 = Loader::g_IsAccrue(RBGlobal::GetItemSeriesByPostion(pair.Pos1), element);
  const bool p2 = Loader::g_IsAccrue(RBGlobal::GetItemSeriesByPostion(pair.Pos2), element);
  const bool p3 = ownAlsoByOrnament || Loader::g_IsAccrue(ownElement, element);
  Activation out;
  out.met = int{p1} + int{p2} + int{p3};
  out.line = part(p1, RBGlobal::GetEquipPositionString(pair.Pos1) + " " + accrue) + " - " +
             part(p2, RBGlobal::GetEquipPositionString(pair.Pos2) + " " + accrue) + " - " +
             part(p3, "Nhân vật " + accrue) + "\n";
  return out;
}

// The table is keyed by position, so the item's kind is converted first. Callers must handle null,
// which means that this position has no activation pair.
const ActiveByItem* ActivationPair(const ItemData& item) {
  return Loader::g_anEquipActive.Find(Loader::EquipPos(item.DetailType));
}

// Gives 0 when there is no leader. The local shared_ptr keeps the role alive while its faction is
// read.
std::int32_t LeaderElement() {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  return leader ? static_cast<std::int32_t>(RBGlobal::GetFactionElement(leader->factionid())) : 0;
}

// The second number counts hidden entries, not conditions: two conditions met on an item with four
// entries reads (2/4).
std::string HiddenHead(int met, std::int64_t entries, const Activation& parts) {
  return fmt::format("<color=#057aff>Kích hoạt ngũ hành: ({0}/{1})</color>\n", met, entries) + parts.line;
}

// A hidden entry mapped to its final row; `symbol` decides the resistance and sign rules.
std::string HiddenLine(std::string_view symbol, const Property* property, const Values& shown,
                       const MagicAttribLevel& final, std::int32_t element, bool active) {
  const char* colour = active ? "#2df600" : "#c2c2c2";
  // property may be null for series resistance, so this branch has to return before anything reads
  // it.
  if (symbol == kSeriesResist)
    return fmt::format("<color={0}>{1}: {2}</color> {3}\n", colour, RBGlobal::GetResValue(element),
                       RBGlobal::AttributeToString(shown[0]), RangeOf(final));
  Values values = shown;
  // The first value changes sign here, before Describe, for symbols that are stored with the
  // opposite sign.
  if (L::NegatesFirstValue(property->SymbolName)) values[0] = L::Negated(values[0]);
  const auto text = L::Describe(*property, values);
  if (!text) return "";
  // Tags inside an inactive text are removed, since a nested colour would override the grey around
  // it.
  return fmt::format("<color={0}>{1}</color> {2}\n", colour, active ? *text : Utils::RemoveAllHTMLTags(*text),
                     RangeOf(final));
}

template <class Record>
std::optional<Record> ReadRolledRecord(std::string_view props, const char* name) {
  // Template props and empty data return quietly. Only bytes that fail to parse are logged, under
  // the given record name.
  const auto bytes = RecordBytes(props);
  if (!bytes || bytes->empty()) return std::nullopt;
  Record record;
  // ParseFromArray takes its size as an int, so the size is compared with the limit before the
  // cast.
  if (bytes->size() > static_cast<std::size_t>(INT32_MAX) ||
      !record.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
    engine::Log::Warning(std::string("Rolled properties do not read as ") + name);
    return std::nullopt;
  }
  return record;
}

}  // namespace

// The marker is matched anywhere in the text and exactly as spelled here. It counts the same as an
// empty string: there is no rolled record to read.
bool RBGlobal::IsTemplateProps(std::string_view props) {
  return props.empty() || props.find("ERORR") != std::string_view::npos;
}

// A nullopt makes the Init functions turn to the legacy reader, so it does not yet mean that the
// props are unreadable.
std::optional<ItemGenByteData> RBGlobal::ReadItemGenByteData(std::string_view props) {
  auto record = ReadRolledRecord<ItemGenByteData>(props, "ItemGenByteData");
  // Varints at the array tags mean the legacy form was read as this one.
  if (record && SignedList(record->GetReflection()->GetUnknownFields(*record))) return std::nullopt;
  return record;
}

std::optional<ItemGenByteDataa> RBGlobal::ReadItemGenByteDataa(std::string_view props) {
  return ReadRolledRecord<ItemGenByteDataa>(props, "ItemGenByteDataa");
}

// Builds the sockets first, then the base attributes, then the green entries. The enhancement
// raises socket and green levels of a template but only the green ones of a rolled item; base
// attributes stay as they are.
std::string RBGlobal::InitEquipBaseAttributes(std::string_view props, const ItemData* item, std::int32_t element,
                                              std::int32_t enh) {
  if (!item) return "";
  std::string out;
  if (IsTemplateProps(props)) {
    if (item->StoneProp) {
      for (const PropMagic* entry : L::ByIndex(*item->StoneProp)) out += L::RangeLine(*entry, enh, "#2df600");
      out += "\n";
    } else if (IsWeaponToPendant(item->DetailType)) {
      out += EmptySocketBlock();
    }
    out += TemplateBase(*item, element, true);
    if (item->GreenProp) {
      for (const PropMagic* entry : L::ByIndex(*item->GreenProp)) out += L::RangeLine(*entry, enh, "#2df600");
      out += "\n";
    }
    return out;
  }
  const auto record = ReadItemGenByteData(props);
  // The legacy reader decodes props again from the start and returns an empty string if it cannot
  // read them either.
  if (!record) return InitEquipBaseAttributesold(props, item, element, enh);
  // The stored count decides whether a part appears, while the loop runs over the list itself.
  if (record->stonepropcount() > 0) {
    out += kSocketHead;
    for (const KMagicInfo& info : record->stonepropvalue()) out += SocketLine(info);
    out += "\n";
  } else if (IsWeaponToPendant(item->DetailType)) {
    out += EmptySocketBlock();
  }
  if (record->basicpropcount() > 0)
    for (const KMagicInfo& info : record->basicpropvalue()) out += RolledBaseLine(info, element);
  if (record->greenpropcount() > 0) {
    out += "\n";
    for (const KMagicInfo& info : record->greenpropvalue()) {
      // Widened to 64 bits before the addition, so a large level cannot overflow. A stored level 5
      // with an enhancement of 3 is shown by row 8.
      const MagicAttribLevel* final = L::Row(info.nattribtype(), std::int64_t{info.nlevel()} + enh);
      const Property* property = ByID(info.nattribtype());
      if (!final || !property) {
        out += L::NotFound(info.nattribtype());
        continue;
      }
      // This row may be missing and is passed to Map as null; only the final row has to exist.
      const MagicAttribLevel* stored = L::Row(info.nattribtype(), info.nlevel());
      out += GreenLine(*property, L::Map(Triple(info), stored, *final), *final);
    }
    out += "\n";
  }
  return out;
}

// Legacy base values are offsets from the template's minimums: a minimum of 50 with a stored 7
// shows 57. Sockets are not part of this text. Once a record has been read, the result ends in a
// newline even if no line was written.
std::string RBGlobal::InitEquipBaseAttributesold(std::string_view props, const ItemData* item, std::int32_t element,
                                                 std::int32_t enh) {
  if (!item) return "";
  const auto record = ReadItemGenByteDataa(props);
  if (!record) return "";
  std::string out;
  if (record->basicpropcount() > 0 && item->ListBasicProp) {
    const auto entries = L::ByIndex(*item->ListBasicProp);
    // Limited by both sides, since the count from the record may be larger than the template's
    // list.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(record->basicpropcount()), entries.size());
    for (std::size_t i = 0; i < count; ++i) {
      const BasicProp& entry = *entries[i];
      const Values stored = Triple(record->basicpropvalue(), i);
      const Values mins{entry.BasicPropPA1Min, entry.BasicPropPA2Min, entry.BasicPropPA3Min};
      Values value{};
      // A stored -1 adds nothing. The sum is made in unsigned arithmetic, where an overflow wraps,
      // because overflow in signed addition is undefined.
      for (std::size_t k = 0; k < 3; ++k)
        value[k] = static_cast<std::int64_t>(static_cast<std::uint64_t>(mins[k]) +
                                             static_cast<std::uint64_t>(stored[k] == -1 ? 0 : stored[k]));
      if (entry.BasicPropType == kSeriesResist) {
        out += ResistLine(element, value[0]);
        continue;
      }
      const Property* property = BySymbol(entry.BasicPropType);
      if (!property) {
        out += L::NotFound(entry.BasicPropType);
        continue;
      }
      if (const auto text = L::Describe(*property, value)) out += fmt::format("<color=#05ffe6>{}</color>\n", *text);
    }
  }
  if (record->greenpropcount() > 0 && item->GreenProp) {
    out += "\n";
    const auto entries = L::ByIndex(*item->GreenProp);
    // The same index serves the template entry and its stored triple. A skipped entry still
    // advances it, so the entries that follow keep their own values.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const PropMagic& entry = *entries[i];
      const std::int64_t level = PlainLevel(entry.MagicLevel);
      const MagicAttribLevel* final = L::Row(entry.MagicName, level + enh);
      // An entry without a row at the enhanced level is dropped without a NotFound text, unlike in
      // the current format.
      if (!final) continue;
      const Property* property = BySymbol(entry.MagicName);
      if (!property) {
        out += L::NotFound(entry.MagicName);
        continue;
      }
      const MagicAttribLevel* stored = L::Row(entry.MagicName, level);
      out += GreenLine(*property, L::Map(Triple(record->greenpropvalue(), i), stored, *final), *final);
    }
  }
  return out + "\n";
}

// Props and enhancement are ignored: this view shows the template's minimums under a heading, with
// durability and without the extra skill line.
std::string RBGlobal::InitEquipBaseAttributes1(std::string_view, const ItemData* item, std::int32_t element,
                                               std::int32_t) {
  if (!item) return "";
  return "<color=#057aff>Thuộc tính cơ bản:</color>\n" + TemplateBase(*item, element, false);
}

std::string RBGlobal::InitEquipHiddenProbs(std::string_view props, const ItemData* item, std::int32_t element,
                                           std::int32_t enh, bool allOrnament) {
  if (!item) return "";
  const ActiveByItem* pair = ActivationPair(*item);
  // Without an activation pair the part shrinks to a newline, whatever props holds.
  if (!pair) return "\n";
  if (IsTemplateProps(props)) {
    if (!item->HiddenProp) return "";
    // A template has no rolled state, so the head shows 0 met and every entry is grey. The two
    // position parts are still coloured by what the leader wears.
    const Activation parts = ActivationParts(*pair, element, 0, false);
    std::string out = HiddenHead(0, static_cast<std::int64_t>(item->HiddenProp->size()), parts);
    for (const PropMagic* entry : L::ByIndex(*item->HiddenProp)) {
      if (entry->MagicName != kSeriesResist) {
        out += L::RangeLine(*entry, enh, "#c2c2c2");
        continue;
      }
      // When either end has no row, the whole line is left out.
      if (const auto rows = TemplateRows(*entry, enh))
        out += fmt::format("<color=#c2c2c2>{0}: {1} đến {2}</color>\n", GetResValue(element),
                           AttributeToString(std::int64_t{rows->low->MA1Min}), rows->high->MA1Max);
    }
    return out + "\n";
  }
  const auto record = ReadItemGenByteData(props);
  // A record without hidden entries takes the same way as an unreadable one, since the legacy
  // reader does its own parsing and returns an empty string if it finds none.
  if (!record || record->hiddenprobscount() <= 0) return InitEquipHiddenProbsold(props, item, element, enh, allOrnament);
  const Activation parts = ActivationParts(*pair, element, LeaderElement(), false);
  std::string out = HiddenHead(parts.met, record->hiddenprobscount(), parts);
  // Each condition met activates one entry in stored order: with two met, the first two entries
  // written are coloured. Entries that end as NotFound do not use up the budget, and allOrnament
  // makes all of them active even after it has gone below zero.
  int budget = parts.met;
  for (const KMagicInfo& info : record->hiddenprobsvalue()) {
    const MagicAttribLevel* final = L::Row(info.nattribtype(), std::int64_t{info.nlevel()} + enh);
    if (!final) {
      out += L::NotFound(info.nattribtype());
      continue;
    }
    const MagicAttribLevel* stored = L::Row(info.nattribtype(), info.nlevel());
    // The stored row names the symbol when it exists; otherwise the final row does, which was
    // checked above.
    const std::string& symbol = (stored ? stored : final)->MagicName;
    const Property* property = ByID(info.nattribtype());
    // Series resistance is let through without a catalogue entry because HiddenLine takes its
    // label from the element.
    if (symbol != kSeriesResist && !property) {
      out += L::NotFound(info.nattribtype());
      continue;
    }
    const bool active = allOrnament || budget > 0;
    out += HiddenLine(symbol, property, L::Map(Triple(info), stored, *final), *final, element, active);
    if (active) --budget;
  }
  return out + "\n";
}

// Works like the current form, but the template entries drive the loop and supply symbol and
// level, while the record gives just the values. An item without HiddenProp still gets the head.
std::string RBGlobal::InitEquipHiddenProbsold(std::string_view props, const ItemData* item, std::int32_t element,
                                              std::int32_t enh, bool allOrnament) {
  if (!item) return "";
  const auto record = ReadItemGenByteDataa(props);
  if (!record || record->hiddenprobscount() <= 0) return "";
  const ActiveByItem* pair = ActivationPair(*item);
  if (!pair) return "\n";
  // allOrnament also counts as the third condition here, so it raises the number in the head as
  // well as activating the entries.
  const Activation parts = ActivationParts(*pair, element, LeaderElement(), allOrnament);
  std::string out = HiddenHead(parts.met, record->hiddenprobscount(), parts);
  int budget = parts.met;
  if (item->HiddenProp) {
    const auto entries = L::ByIndex(*item->HiddenProp);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const PropMagic& entry = *entries[i];
      const std::int64_t level = PlainLevel(entry.MagicLevel);
      const MagicAttribLevel* final = L::Row(entry.MagicName, level + enh);
      if (!final) continue;
      const Property* property = BySymbol(entry.MagicName);
      if (entry.MagicName != kSeriesResist && !property) {
        out += L::NotFound(entry.MagicName);
        continue;
      }
      const bool active = allOrnament || budget > 0;
      const Values shown = L::Map(Triple(record->hiddenprobsvalue(), i), L::Row(entry.MagicName, level), *final);
      // The sign rule reads the template's symbol here.
      Property named = property ? *property : Property{};
      // named is a copy, so the catalogue keeps its own symbol. For series resistance without an
      // entry it is a blank Property, of which HiddenLine reads nothing.
      named.SymbolName = entry.MagicName;
      out += HiddenLine(entry.MagicName, &named, shown, *final, element, active);
      if (active) --budget;
    }
  }
  return out + "\n";
}

// One worn item is enough, and it is the template's enhancement list that is searched, not the
// rolled data.
bool RBGlobal::IsActive_all_ornament() {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return false;
  for (const GoodsData& goods : leader->goodsdatalist()) {
    // A negative value is no worn position, so those goods are passed over before the item lookup.
    if (goods.using_() < 0) continue;
    const ItemData* item = Loader::Items.Find(goods.goodsid());
    if (!item || !item->ListEnhance) continue;
    for (const ENH& enh : *item->ListEnhance)
      if (enh.EnhMAName == "active_all_ornament") return true;
  }
  return false;
}

namespace {

struct ElementRow {
  const char* colour;
  const char* resist;
  // These are element numbers from 1 to 5, which callers pass back to GetSeriesText.
  std::int32_t accrue, enhance, conquer;
};

// Row order is the element number minus one, so rows must not be rearranged. Null for anything
// outside 1 to 5 is what lets each caller choose its own fallback.
const ElementRow* ElementOf(std::int32_t element) {
  static constexpr ElementRow kRows[] = {
      {"#ffe552", "Kháng độc công", 5, 2, 4}, {"#77ff33", "Kháng lôi công", 3, 5, 1},
      {"#61d7ff", "Kháng hỏa công", 1, 4, 5}, {"#ff4242", "Kháng vật công", 2, 1, 3},
      {"#debba0", "Kháng băng công", 4, 3, 2},
  };
  return element >= 1 && element <= 5 ? &kRows[element - 1] : nullptr;
}

}  // namespace

std::string RBGlobal::GetSeriesText(std::int32_t element) {
  const ElementRow* row = ElementOf(element);
  if (!row) return "<color=#cccccc>Vô</color>";
  const ElementData* data = Loader::Elements.Find(static_cast<Enum::Elemental>(element));
  // A valid element that has no loaded data still keeps its colour and reads "Vô".
  return fmt::format("<color={0}>{1}</color>", row->colour, data ? std::string_view(data->Name) : "Vô");
}

// An unknown element gives an empty string without brackets. For element 1 the name in the
// brackets is that of element 5.
std::string RBGlobal::GetAccrueByName(std::int32_t element) {
  const ElementRow* row = ElementOf(element);
  return row ? "(" + GetSeriesText(row->accrue) + ")" : "";
}

std::string RBGlobal::GetSeriesEnhanceByName(std::int32_t element, engine::Color& color) {
  // Cleared first, so the caller gets a zero colour and not a leftover one when the element is
  // unknown.
  color = engine::Color{0, 0, 0, 0};
  const ElementRow* row = ElementOf(element);
  if (!row) return "";
  // Called for the colour it writes; its returned text is not used.
  GetElementString(row->enhance, color);
  return GetSeriesText(row->enhance);
}

std::string RBGlobal::GetSeriesConqueByName(std::int32_t element, engine::Color& color) {
  color = engine::Color{0, 0, 0, 0};
  const ElementRow* row = ElementOf(element);
  if (!row) return "";
  GetElementString(row->conquer, color);
  return GetSeriesText(row->conquer);
}

std::string RBGlobal::GetResValue(std::int32_t element) {
  const ElementRow* row = ElementOf(element);
  return row ? row->resist : "Kháng ngũ hành tương ứng";
}

// The index is the position number, so the order of the names is fixed. Positions 0 to 30 have a
// name; any other gives "Chưa mở".
std::string RBGlobal::GetEquipPositionString(std::int32_t position) {
  static constexpr const char* kNames[] = {
      "Mũ",     "Áo",       "Lưng",     "Vũ Khí",  "Giày",      "Tay",     "Phù",       "Nhẫn",
      "Hạng Liên", "Bội",   "Ngựa",     "Mặt Nạ",  "Mật Tịch",  "Trận pháp", "Ấn",      "Phi Phong",
      "Quan Ấn", "Cánh",    "Ngoại Y",  "Ngoại Mão", "Trang sức", "Chi Nhẫn", "Chiến Y", "Giới Chỉ",
      "Hộ Uyển", "Hộ Phù",  "Thiên Liên", "Yêu Đái", "Lữ Hài",  "Ngọc Bội", "Thiên Mão",
  };
  return position >= 0 && position < static_cast<std::int32_t>(std::size(kNames)) ? kNames[position] : "Chưa mở";
}

// Kinds 1 to 11 map irregularly onto positions 0 to 9. Kinds 12 to 32 follow on from there, so 12
// is position 10 and 32 is position 30, the last one with a name. Any other kind falls back to
// position 3, which kinds 1 and 2 also use.
std::int32_t RBGlobal::GetEquipPositionByEquipType(std::int32_t detailType) {
  static constexpr std::int32_t kPositions[] = {3, 3, 1, 7, 8, 6, 4, 2, 0, 5, 9};  // kinds 1..11
  if (detailType >= 1 && detailType <= 11) return kPositions[detailType - 1];
  if (detailType >= 12 && detailType <= 32) return detailType - 2;
  return 3;
}

// Returns the series of the first match in list order, passing over goods whose item is not
// loaded. 0 stands for no leader as well as for nothing worn there.
std::int32_t RBGlobal::GetItemSeriesByPostion(std::int32_t position) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return 0;
  for (const GoodsData& goods : leader->goodsdatalist())
    if (goods.using_() == position && Loader::Items.Contains(goods.goodsid())) return goods.series();
  return 0;
}

// min and max give only the width of the range, and current is taken as it is: 10, 60 and 30 give
// 3000 / 50 = 60. Equal bounds return 0, which avoids a division by zero.
std::int64_t RBGlobal::RecaculationPercent(std::int64_t min, std::int64_t max, std::int64_t current) {
  if (max == min) return 0;
  // Both the product and the difference can exceed 64 bits, so they are computed in 128 bits and
  // the quotient is clamped to the 64-bit range afterwards.
  const __int128 value = static_cast<__int128>(current) * 100 / (static_cast<__int128>(max) - min);
  return value > INT64_MAX ? INT64_MAX : value < INT64_MIN ? INT64_MIN : static_cast<std::int64_t>(value);
}

}  // namespace game
