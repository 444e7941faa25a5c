/*
 * Builds the rich-text blocks of an item's tooltip that go beyond its plain attributes: set bonus,
 * enhancement ladder, signet, book, mount and formation. The builders look up templates in the
 * Loader tables, turn a symbol or id into a Property, fill its description and append coloured
 * lines to a string. The set block also reads the leader's goods through GData, and so depends on
 * what is worn at the moment of the call. Builders return an empty string where their block does
 * not apply, so a caller can join the results without checking them. Tables and goods are read
 * here and not changed.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/SkillData.h"
#include "engine/Color.h"
#include "engine/Log.h"
#include "engine/ParseInteger.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"
#include "text/EquipLineText.h"

namespace game {

namespace {

using L = EquipLineText;
using Values = EquipLineText::Values;

const Property* BySymbol(std::string_view symbol) { return L::BySymbol(symbol); }
const Property* ByID(std::int32_t id) { return L::ByID(id); }

// A linear scan in which the first row with the id wins. The pointer refers into the Loader table,
// so it must not be kept past a reload of that table.
const SuiteActiveProp* Suite(std::int32_t suiteID) {
  for (const SuiteActiveProp& suite : Loader::SuiteActiveProps)
    if (suite.SuiteID == suiteID) return &suite;
  return nullptr;
}

// Each worn item's template that says "active_suit" forces the set it names.
std::set<std::int64_t> ForcedSuites() {
  std::set<std::int64_t> out;
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return out;
  for (const GoodsData& goods : leader->goodsdatalist()) {
    // A negative position means the piece is not worn. There is no upper bound here, while
    // CountAllSuiteID stops at position 99.
    if (goods.using_() < 0) continue;
    const ItemData* item = Loader::Items.Find(goods.goodsid());
    if (!item || !item->ListBasicProp) continue;
    for (const BasicProp& prop : *item->ListBasicProp)
      if (prop.BasicPropType == "active_suit") out.insert(prop.BasicPropPA1Min);
  }
  return out;
}

// A bonus of the set; none for a missing row, an unknown symbol or a description that cannot be filled.
std::optional<std::string> SuiteBonus(const SuiteActiveProp& suite, std::size_t row) {
  // An empty text is still a value, so InitActiveSuite prints the tier line with its prefix alone.
  // The line is dropped when FormatDescription gives nullopt.
  if (row >= suite.ListActive.size()) return "";
  const SuiteActive& active = suite.ListActive[row];
  const Property* property = BySymbol(active.SuiteName);
  if (!property) return "";
  // For some symbols the first value is shown with its sign turned, so that a resistance to
  // slowing reads "-10%". The second and third values are never turned.
  const std::int64_t first = L::NegatesFirstValue(active.SuiteName) ? L::Negated(active.SuiteMAPA1) : active.SuiteMAPA1;
  // The first text goes through AttributeToString, which gives it a sign, as in "+100". The other
  // two are plain numbers.
  const std::array<std::string, 3> texts{RBGlobal::AttributeToString(first), fmt::format("{}", active.SuiteMAPA2),
                                         fmt::format("{}", active.SuiteMAPA3)};
  return RBGlobal::FormatDescription(property->Description, texts, property->ID);
}

std::optional<std::string> Param(const GoodsData& goods, ItemPramenter key) {
  // The map is keyed by the number of the enum. An absent key gives nullopt, which callers can
  // tell from a parameter that is present but empty.
  auto it = goods.otherparams().find(static_cast<std::int32_t>(key));
  if (it == goods.otherparams().end()) return std::nullopt;
  return it->second;
}

// The signet's two sides: level, experience and the experience of the level, read in this order;
// what a bad or missing parameter stops before stays 0.
struct SignetSides {
  std::array<std::int64_t, 3> enhance{};
  std::array<std::int64_t, 3> weaken{};
};

std::int64_t UpgradeExp(std::int64_t level) {
  // The level was parsed as 64 bits while the table key has 32. Without this check 2147483651
  // would wrap to -2147483645 and could hit an unrelated row; here it gives 0.
  if (level < INT32_MIN || level > INT32_MAX) return 0;
  const SingNetExp* row = Loader::SignetExps.Find(static_cast<std::int32_t>(level));
  return row ? row->UpgardeExp : 0;
}

SignetSides ReadSignet(const GoodsData& goods) {
  SignetSides sides;
  // The order matters: the first side that fails ends the reading, so a bad Pram_1 leaves the
  // weaken side at zeros even when Pram_2 is good.
  const std::pair<ItemPramenter, std::array<std::int64_t, 3>*> params[] = {{ItemPramenter::Pram_1, &sides.enhance},
                                                                           {ItemPramenter::Pram_2, &sides.weaken}};
  for (const auto& [key, side] : params) {
    const auto text = Param(goods, key);
    const std::string name = key == ItemPramenter::Pram_1 ? "Pram_1" : "Pram_2";
    if (!text) {
      engine::Log::Error(fmt::format("Signet {0}: {1} is missing", goods.id(), name));
      return sides;
    }
    const std::size_t bar = text->find('|');
    // Without a bar, find gives npos and substr takes the whole text. "3" therefore yields level 3
    // and fails at the experience below.
    const auto level = engine::ParseInteger<std::int64_t>(std::string_view(*text).substr(0, bar));
    if (!level) {
      engine::Log::Error(fmt::format("Signet {0}: {1} \"{2}\" is not a level and experience", goods.id(), name, *text));
      return sides;
    }
    (*side)[0] = *level;
    // The test for npos must come before bar + 1, which would wrap to 0 and read the level a
    // second time as the experience.
    const auto exp = bar == std::string::npos ? std::nullopt
                                              : engine::ParseInteger<std::int64_t>(std::string_view(*text).substr(bar + 1));
    // The level is already stored at this point, but the experience of the level is not. "3|x"
    // thus keeps level 3 and shows 0/0.
    if (!exp) {
      engine::Log::Error(fmt::format("Signet {0}: {1} \"{2}\" is not a level and experience", goods.id(), name, *text));
      return sides;
    }
    (*side)[1] = *exp;
    (*side)[2] = UpgradeExp(*level);
  }
  return sides;
}

// The checks run upward, so each band starts where the one before ends: up to 7, 8 to 14, 15 to
// 26, and above 26. The bracket holds the range of the table row, not the rolled value.
std::string SignetGrade(std::int32_t level, const MagicAttribLevel& row) {
  if (level <= 7) return fmt::format("<color=#6699FF>(Thuộc tính Thường: {0} - {1})</color>", row.MA1Min, row.MA1Max);
  if (level <= 14) return fmt::format("<color=#FF66FF>(Thuộc tính Tốt: {0} - {1})</color>", row.MA1Min, row.MA1Max);
  if (level <= 26) return fmt::format("<color=#FF9900>(Thuộc tính Hiếm: {0} - {1})</color>", row.MA1Min, row.MA1Max);
  return fmt::format("<color=#FFFF00>(Thuộc tính Vô Song: {0} - {1})</color>", row.MA1Min, row.MA1Max);
}

// The labels pair by index with the result of BookStats and with the rolled offsets of a book, so
// all three must keep the order strength, agility, vitality, energy.
constexpr const char* kStatLabels[] = {"Sức:", "Thân:", "Ngoại:", "Nội:"};

std::array<std::pair<std::int64_t, std::int64_t>, 4> BookStats(const BookAttr& book) {
  return {{{book.StrInitMin, book.StrInitMax},
           {book.DexInitMin, book.DexInitMax},
           {book.VitInitMin, book.VitInitMax},
           {book.EngInitMin, book.EngInitMax}}};
}

// A skill's property text at a level as one line; nothing for a level without properties.
std::string SkillLevelLine(const SkillDataEx& skill, std::int64_t level) {
  // Without text no blank line is added either, and the heading a caller has already written stays
  // alone.
  const auto text = RBGlobal::SkillLevelPropertyInfo(skill, level);
  return text ? *text + "\n" : "";
}

// The skill blocks of a book, each at levels 1 and 10.
std::string BookSkills(const BookAttr& book) {
  std::string out;
  const std::int64_t ids[] = {book.SkillID1, book.SkillID2, book.SkillID3, book.SkillID4};
  for (std::size_t i = 0; i < std::size(ids); ++i) {
    const SkillDataEx* skill = Loader::Skills.Find(ids[i]);
    // An empty slot is skipped without renumbering: a book with skills in slots 1 and 3 shows
    // numbers 1 and 3.
    if (!skill) continue;
    out += "\n";
    out += fmt::format("<color=#057aff>Kỹ năng {0}: <color=#f5e400>{1}</color></color>\n", i + 1, skill->Name);
    out += "\n";
    out += fmt::format("<color=#b8f2ff>{0}</color>\n", skill->FullDesc);
    out += "\n";
    out += fmt::format("<color=#00f2fa>[Cấp {0}]</color>\n", 1);
    out += SkillLevelLine(*skill, 1);
    out += "\n";
    out += fmt::format("<color=#00f2fa>[Cấp {0}]</color>\n", 10);
    out += SkillLevelLine(*skill, 10);
  }
  return out;
}

// The formation effects at one level.
std::string ZhenLevel(const ItemData& item, std::int64_t level) {
  std::string out;
  if (const SkillDataEx* skill = Loader::Skills.Find(item.NearbyZhenSkill))
    out += "<color=#3aff33>Hiệu quả toàn bản đồ</color>\n" + SkillLevelLine(*skill, level);
  if (const SkillDataEx* skill = Loader::Skills.Find(item.ZhenSkillID))
    out += "<color=#3aff33>Hiệu quả lân cận</color>\n" + SkillLevelLine(*skill, level);
  return out;
}

}  // namespace

// Counts pieces and not distinct items, so two worn pieces with the same template count twice.
// Pieces in the bag have a negative position and are left out.
std::int32_t RBGlobal::CountAllSuiteID(std::int32_t suiteID) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return 0;
  std::int32_t count = 0;
  for (const GoodsData& goods : leader->goodsdatalist()) {
    if (goods.using_() < 0 || goods.using_() > 99) continue;
    const ItemData* item = Loader::Items.Find(goods.goodsid());
    if (item && item->SuiteID == suiteID) ++count;
  }
  return count;
}

// The position must match exactly, and one piece of the set there is enough.
bool RBGlobal::GetActiveSuteIDByPos(std::int32_t suiteID, std::int32_t position) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return false;
  for (const GoodsData& goods : leader->goodsdatalist()) {
    if (goods.using_() != position) continue;
    const ItemData* item = Loader::Items.Find(goods.goodsid());
    if (item && item->SuiteID == suiteID) return true;
  }
  return false;
}

// Writes the heading, one line for each labelled member, then the bonuses for two and three
// pieces. The item itself need not be worn: its SuiteID alone selects the set.
std::string RBGlobal::InitActiveSuite(const ItemData* item) {
  if (!item || item->SuiteID <= 0) return "";
  const SuiteActiveProp* suite = Suite(item->SuiteID);
  if (!suite) return "";
  const bool forced = ForcedSuites().contains(item->SuiteID);
  const std::int32_t count = CountAllSuiteID(item->SuiteID);
  // The tier is capped at 3 for choosing the bonuses, but the heading shows the raw count, so five
  // worn pieces read "(5/3)". A forced set reads "(3/3)" whatever is worn.
  const std::int32_t tier = forced ? 3 : std::min(count, 3);
  std::string out = fmt::format("<color=#6060ff>{0}({1}/3)</color>\n", suite->Name, forced ? 3 : count);
  // The index in this array is the worn position handed to GetActiveSuteIDByPos. Reordering it
  // would light the wrong labels.
  const std::string* members[] = {&suite->Head, &suite->Body,   &suite->Belt, &suite->Weapon,   &suite->Foot,
                                  &suite->Cuff, &suite->Amulet, &suite->Ring, &suite->Necklace, &suite->Pendant};
  // Counts down the worn pieces still to be found. Every position that can light holds a counted
  // piece, so reaching 0 just spares the remaining lookups. A piece at position 10 or above counts
  // toward the tier but has no label to light.
  std::int32_t remaining = count;
  for (std::int32_t position = 0; position < static_cast<std::int32_t>(std::size(members)); ++position) {
    const std::string& label = *members[position];
    // A member the set does not have is skipped while the position still advances, so later labels
    // keep their own position.
    if (label.empty()) continue;
    const bool lit = forced || (remaining > 0 && GetActiveSuteIDByPos(item->SuiteID, position));
    if (lit) --remaining;
    out += fmt::format("<color={0}>{1}</color>\n", lit ? "#fff200" : "#c2c2c2", label);
  }
  // Row 0 is the bonus for two pieces and row 1 the one for three. Both are shown at any tier,
  // grey until reached.
  if (const auto two = SuiteBonus(*suite, 0))
    out += fmt::format("<color={0}>(2 cái){1}</color>\n", tier >= 2 ? "#2df600" : "#c2c2c2", *two);
  if (const auto three = SuiteBonus(*suite, 1))
    out += fmt::format("<color={0}>(3 cái){1}</color>\n", tier == 3 ? "#2df600" : "#c2c2c2", *three);
  return out + "\n";
}

std::string RBGlobal::InitEquipEnhance(const GoodsData& goods, const ItemData* item) {
  // The empty ladder has to be ruled out here, because std::ranges::max below needs at least one
  // element.
  if (!item || item->DetailType < 1 || item->DetailType > 11 || !item->ListEnhance || item->ListEnhance->empty())
    return "";
  const auto& ladder = *item->ListEnhance;
  // The maximum is searched for, so the ladder need not be sorted by EnhTimes. A step with an
  // unknown symbol still counts toward it.
  const int max = std::ranges::max(ladder, {}, &ENH::EnhTimes).EnhTimes;
  std::string out = fmt::format("<color=#057aff>Cường hóa: ({0}/{1})</color>\n", goods.forge_level(), max);
  for (const ENH& step : ladder) {
    // The name may carry a suffix after a bar; "magic_nothing|1" is looked up as "magic_nothing".
    // The message for an unknown symbol keeps the full name.
    const std::string_view symbol = std::string_view(step.EnhMAName).substr(0, step.EnhMAName.find('|'));
    const Property* property = BySymbol(symbol);
    if (!property) {
      out += L::NotFound(step.EnhMAName);
      continue;
    }
    std::optional<std::string> text;
    if (symbol == "magic_skilladdition_addskilllevel") {
      text = L::SkillLine(step.EnhMAPA1Min, step.EnhMAPA1Max);
    } else if (symbol == "ignoreresist_p") {
      // This description takes the element of the goods as its first value and the number as its
      // second: series 2 gives "Bỏ qua kháng Mộc: +3%".
      const std::array<std::string, 2> values{GetSeriesText(goods.series()), AttributeToString(step.EnhMAPA1Min)};
      text = FormatDescription(property->Description, values, property->ID);
    } else {
      // As in SuiteBonus, just the first of the three values can have its sign turned.
      const std::int64_t first = L::NegatesFirstValue(symbol) ? L::Negated(step.EnhMAPA1Min) : step.EnhMAPA1Min;
      text = L::Describe(*property, {first, step.EnhMAPA2Min, step.EnhMAPA3Min});
    }
    if (!text) continue;
    // Two extra spaces make up for the missing digit when the ladder reaches 10 or more: "(+9)"
    // gets three spaces in all and "(+11)" gets one. A ladder that ends at 8 is not padded.
    const std::string prefix = fmt::format("(+{0}) {1}", step.EnhTimes, step.EnhTimes <= 9 && max >= 10 ? "  " : "");
    // Reached steps keep the colours inside their text. For the others the tags are removed first,
    // since an inner colour would show through the grey.
    if (goods.forge_level() >= step.EnhTimes)
      out += fmt::format("<color=#2df600>{0}{1}</color>\n", prefix, *text);
    else
      out += fmt::format("<color=#c2c2c2>{0}{1}</color>\n", prefix, Utils::RemoveAllHTMLTags(*text));
  }
  return out;
}

// Takes one of three ways: template props give the ranges without signet lines, props that cannot
// be read give the signet lines alone, and a readable record gives its rolled lines followed by
// the signet lines.
std::string RBGlobal::InitEquipBaseAttributesAn(const GoodsData& goods, std::string_view props, const ItemData* item,
                                                std::int32_t, std::int32_t enh) {
  if (!item) return "";
  if (IsTemplateProps(props)) {
    std::string out = "\n";
    if (item->GreenProp)
      for (const PropMagic* entry : L::ByIndex(*item->GreenProp)) out += L::RangeLine(*entry, enh, "#2df600");
    return out + "\n";
  }
  const auto record = ReadItemGenByteData(props);
  if (!record) return InitSignetProperty(goods, item);
  std::string out;
  // The count just decides whether the block appears; the loop walks the entries themselves.
  if (record->greenpropcount() > 0) {
    out += "<color=#057aff>Thuộc tính dưỡng thành:</color>\n";
    for (const KMagicInfo& info : record->greenpropvalue()) {
      // Levels above 30 are dropped without a message, before the lookup that would report a
      // missing row.
      if (info.nlevel() > 30) continue;
      const MagicAttribLevel* row = L::Row(info.nattribtype(), info.nlevel());
      const Property* property = ByID(info.nattribtype());
      if (!row || !property) {
        out += L::NotFound(info.nattribtype());
        continue;
      }
      // The rolled values are placed within the range of the row: 50 against 300 to 400 shows 350,
      // and 0 against 40 to 60 shows 40.
      const Values shown = L::Map({info.value_1(), info.value_2(), info.value_3()}, row, *row);
      if (const auto text = L::Describe(*property, shown))
        out += fmt::format("<color=#FFFFCC>{0}</color> {1}\n", *text, SignetGrade(info.nlevel(), *row));
    }
    out += "\n";
  }
  return out + InitSignetProperty(goods, item);
}

// Needs at least one parameter on the goods. With some present but unreadable, both headings still
// appear with zeros for what could not be read.
std::string RBGlobal::InitSignetProperty(const GoodsData& goods, const ItemData*) {
  if (goods.otherparams().empty()) return "";
  const SignetSides sides = ReadSignet(goods);
  // A series outside 1 to 5 has no element to restrain, so both faction lines are left out.
  const bool element = goods.series() >= 1 && goods.series() <= 5;
  engine::Color color;
  std::string out = fmt::format(
      "<color=#58e600>Cường hóa ngũ hành tương khắc:</color> <color=#ffdd1f>{0}</color> "
      "<color=#1ffff8>(Luyện thành: {1}/{2})</color>\n",
      AttributeToString(sides.enhance[0]), sides.enhance[1], sides.enhance[2]);
  if (element) {
    // The call also fills color, so it must finish before ToHexRGB reads it. As arguments of one
    // fmt::format call, their order would not be fixed.
    const std::string name = GetSeriesEnhanceByName(goods.series(), color);
    out += fmt::format("  Tăng cường hiệu quả khắc chế đối với <color=#{0}>Môn phái hệ {1}</color>\n",
                       ToHexRGB(color), name);
  }
  out += "\n";
  out += fmt::format(
      "<color=#58e600>Nhược hóa ngũ hành tương khắc:</color> <color=#ffdd1f>{0}</color> "
      "<color=#1ffff8>(Luyện thành: {1}/{2})</color>\n",
      AttributeToString(sides.weaken[0]), sides.weaken[1], sides.weaken[2]);
  if (element) {
    const std::string name = GetSeriesConqueByName(goods.series(), color);
    out += fmt::format("  Giảm thiểu hiệu quả khắc chế của <color=#{0}>Môn phái hệ {1}</color>\n", ToHexRGB(color),
                       name);
  }
  return out;
}

// Empty props show the template's ranges at level 1. A readable record with book properties and a
// Pram_1 shows the rolled values. Anything else shows the skill blocks alone.
std::string RBGlobal::InitBookProperty(const GoodsData& goods, const ItemData* item) {
  if (!item) return "";
  const BookAttr book = item->BookProperty.value_or(BookAttr{});
  const auto stats = BookStats(book);
  std::string out;
  if (goods.props().empty()) {
    out += fmt::format("Cấp: <color=#ffda05>{0}</color>\n", 1);
    out += fmt::format("Luyện: <color=#ffda05>{0}/{1}</color>\n", 0, item->Level < 2 ? 200 : 240);
    out += "\n<color=#057aff>Thuộc tính cơ bản:</color>\n";
    // The ranges are stored in hundredths and cut to whole numbers, so a minimum of 500 shows as
    // +5. A stat whose minimum is below 100 would show as 0 and gets no line.
    for (std::size_t i = 0; i < stats.size(); ++i)
      if (stats[i].first >= 100)
        out += fmt::format("<color=#93f500>{0}</color> <color=#ffda05>{1} đến {2}</color>\n", kStatLabels[i],
                           AttributeToString(stats[i].first / 100), stats[i].second / 100);
  } else if (const auto record = ReadItemGenByteData(goods.props());
             record && record->havebookproperties() && Param(goods, ItemPramenter::Pram_1)) {
    const std::string level = *Param(goods, ItemPramenter::Pram_1);
    // The level is printed as its raw text, but counts as 0 in the sums when it is not a number.
    const std::int64_t bookLevel = engine::ParseInteger<std::int64_t>(level).value_or(0);
    out += fmt::format("Cấp: <color=#ffda05>{0}</color>\n", level);
    out += fmt::format("Luyện: <color=#ffda05>{0}/{1}</color>\n", Param(goods, ItemPramenter::Pram_2).value_or(""),
                       Param(goods, ItemPramenter::Pram_3).value_or(""));
    out += "\n<color=#057aff>Thuộc tính cơ bản:</color>\n";
    for (std::size_t i = 0; i < stats.size(); ++i) {
      // An offset the record does not have is treated like a stored -1, which means no line for
      // that stat.
      const std::int64_t offset =
          i < static_cast<std::size_t>(record->bookpropertyvalue_size()) ? record->bookpropertyvalue(static_cast<int>(i)) : -1;
      if (offset == -1) continue;
      // The level comes from text and can be any 64-bit number, so its product with FightPower is
      // formed in 128 bits and clamped after. With a minimum of 500, offset 4, level 3 and
      // FightPower 2 the result is 5 + 4 + 6 = 15.
      const __int128 sum = static_cast<__int128>(stats[i].first / 100) + offset +
                           static_cast<__int128>(bookLevel) * item->FightPower;
      const std::int64_t shown = sum > INT64_MAX ? INT64_MAX : sum < INT64_MIN ? INT64_MIN : static_cast<std::int64_t>(sum);
      out += fmt::format("<color=#93f500>{0}</color> <color=#ffda05>{1}</color>\n", kStatLabels[i],
                         AttributeToString(shown));
    }
  }
  return out + BookSkills(book);
}

std::string RBGlobal::InitHorseProperty(const ItemData* item) {
  if (!item) return "";
  std::string out = "\n<color=#057aff>Thuộc tính thú cưỡi:</color>\n";
  // Without mount properties the heading still appears, followed by the closing blank line.
  if (item->RiderProp)
    for (const RiderProp& prop : *item->RiderProp) {
      const Property* property = BySymbol(prop.RidePropType);
      if (!property) {
        out += L::NotFound(prop.RidePropType);
        continue;
      }
      // All three values are plain numbers without a sign, so the text reads "Sức mạnh: 7" and not
      // "+7".
      const std::array<std::string, 3> values{fmt::format("{}", prop.RidePropPA1Min),
                                              fmt::format("{}", prop.RidePropPA2Min),
                                              fmt::format("{}", prop.RidePropPA3Min)};
      if (const auto text = FormatDescription(property->Description, values, property->ID))
        out += fmt::format("<color=#05ffe6>{}</color>\n", *text);
    }
  return out + "\n";
}

// Shows levels 1 and 5 as fixed samples. Both level headings are written even when ZhenLevel has
// nothing to add under them.
std::string RBGlobal::InitZhenProperty(const ItemData* item) {
  if (!item) return "";
  std::string out = "\n<color=#ff0ad2>Hiệu quả trận pháp:</color>\n<color=#52f1ff>Cấp 1</color>\n";
  out += ZhenLevel(*item, 1);
  out += "\n<color=#52f1ff>Cấp 5</color> [<color=red>Cấp cao nhất</color>]\n";
  out += ZhenLevel(*item, 5);
  return out + "\n";
}

}  // namespace game
