/*
 * Supplies the shared steps for describing equipment attributes: finding the level row, mapping a
 * rolled value to another row, formatting the three values and filling the property's description.
 * RangeLine shows the usual path: Levels reads the level text, Row finds the rows, BySymbol finds
 * the property and Describe fills the text. The rows, skills and properties are global tables of
 * Loader and PropertyDefine, which must be loaded first; the pointers returned here point into
 * those tables or into the caller's list.
 */
#include "text/EquipLineText.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/SkillData.h"
#include "engine/ParseInteger.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"

namespace game {

namespace {

// Any k other than 0 or 1 reads the third range, so callers must keep k below 3.
std::pair<std::int64_t, std::int64_t> Range(const MagicAttribLevel& row, std::size_t k) {
  switch (k) {
    case 0: return {row.MA1Min, row.MA1Max};
    case 1: return {row.MA2Min, row.MA2Max};
    default: return {row.MA3Min, row.MA3Max};
  }
}

// Brings a 128-bit result back to 64 bits by stopping at the nearest limit, as a plain cast would
// drop the high bits.
std::int64_t Clamped(__int128 value) {
  constexpr auto lo = std::numeric_limits<std::int64_t>::min(), hi = std::numeric_limits<std::int64_t>::max();
  return value < lo ? lo : value > hi ? hi : static_cast<std::int64_t>(value);
}

// Sorts pointers and leaves the list itself untouched; the list must outlive the result. Entries
// with the same Index keep their order in the list.
template <class Prop>
std::vector<const Prop*> SortedByIndex(const std::vector<Prop>& list) {
  std::vector<const Prop*> out;
  out.reserve(list.size());
  for (const Prop& p : list) out.push_back(&p);
  std::ranges::stable_sort(out, {}, [](const Prop* p) { return p->Index; });
  return out;
}

}  // namespace

std::string EquipLineText::Seconds(std::int64_t frames) {
  const float seconds = Utils::Truncate(static_cast<float>(frames) / 18.0f, 1);
  // The comparison also matches negative zero, which would otherwise print as "-0". 30 frames are
  // 1.66 seconds and give "1.6".
  return seconds == 0 ? "0" : fmt::format("{}", seconds);
}

std::int64_t EquipLineText::Negated(std::int64_t value) {
  // The lowest 64-bit value has no positive counterpart, and negating it would overflow.
  return value == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -value;
}

bool EquipLineText::NegatesFirstValue(std::string_view symbol) {
  return symbol.find("_resisttime") != std::string_view::npos || symbol.find("_resistrate") != std::string_view::npos;
}

std::optional<std::string> EquipLineText::Describe(const Property& property, const Values& values) {
  return Describe(property, RBGlobal::AttributeToString(values[0]), values);
}

// Takes the first text ready made, so values[0] is not read here; RangeLine uses this to put two
// numbers in one place.
std::optional<std::string> EquipLineText::Describe(const Property& property, std::string first, const Values& values) {
  const std::array<std::string, 3> texts{std::move(first), Seconds(values[1]), fmt::format("{}", values[2])};
  return RBGlobal::FormatDescription(property.Description, texts, property.ID);
}

const MagicAttribLevel* EquipLineText::Row(std::int32_t magicID, std::int64_t level) {
  for (const MagicAttribLevel& row : Loader::MagicAttribLevels)
    if (row.MAGIC_ID == magicID && row.Level == level) return &row;
  return nullptr;
}

const MagicAttribLevel* EquipLineText::Row(std::string_view magicName, std::int64_t level) {
  for (const MagicAttribLevel& row : Loader::MagicAttribLevels)
    if (row.MagicName == magicName && row.Level == level) return &row;
  return nullptr;
}

EquipLineText::Values EquipLineText::Map(const Values& rolled, const MagicAttribLevel* stored,
                                         const MagicAttribLevel& shown) {
  // Starts at zero, so a slot skipped for a rolled -1 stays 0.
  Values out{};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto [fMin, fMax] = Range(shown, k);
    if (rolled[k] == -1) continue;
    if (!stored) {
      out[k] = fMin;
      continue;
    }
    const auto [sMin, sMax] = Range(*stored, k);
    // A stored range of one value has a width of zero, which must not reach the division below.
    if (sMin == sMax) {
      out[k] = fMin;
      continue;
    }
    // Works in 128 bits so that neither multiplication overflows; Clamped then limits the sum.
    const __int128 p = static_cast<__int128>(rolled[k]) * 100 / (sMax - sMin);
    out[k] = p < 1 ? fMin : Clamped(fMin + static_cast<__int128>(fMax - fMin) * p / 100);
  }
  return out;
}

std::optional<std::array<std::int64_t, 2>> EquipLineText::Levels(std::string_view magicLevel) {
  const std::size_t bar = magicLevel.find('|');
  // Without a bar, find gives npos and substr takes the whole text: "4" becomes levels 4 and 4,
  // while "3|5" becomes 3 and 5.
  const auto low = engine::ParseInteger<std::int64_t>(magicLevel.substr(0, bar));
  if (!low) return std::nullopt;
  if (bar == std::string_view::npos) return std::array{*low, *low};
  const auto high = engine::ParseInteger<std::int64_t>(magicLevel.substr(bar + 1));
  if (!high) return std::nullopt;
  return std::array{*low, *high};
}

std::vector<const PropMagic*> EquipLineText::ByIndex(const std::vector<PropMagic>& list) { return SortedByIndex(list); }
std::vector<const BasicProp*> EquipLineText::ByIndex(const std::vector<BasicProp>& list) { return SortedByIndex(list); }

std::string EquipLineText::SkillLine(std::int64_t skillID, std::int64_t bonus) {
  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  if (!skill) return "";
  return fmt::format("<color=#2df600>Kỹ năng <color=#00d0f5>[{0}]</color>: <color=#ffee38>+{1}</color></color>",
                     skill->Name, bonus);
}

const Property* EquipLineText::BySymbol(std::string_view symbol) {
  // A null result means an unknown symbol, which RangeLine reports as a visible line instead of
  // dropping it.
  auto it = PropertyDefine::PropertiesBySymbolName.find(symbol);
  return it == PropertyDefine::PropertiesBySymbolName.end() ? nullptr : &it->second;
}

const Property* EquipLineText::ByID(std::int32_t id) {
  auto it = PropertyDefine::PropertiesByID.find(id);
  return it == PropertyDefine::PropertiesByID.end() ? nullptr : &it->second;
}

std::string EquipLineText::RangeLine(const PropMagic& entry, std::int64_t enh, std::string_view colour) {
  const auto levels = Levels(entry.MagicLevel);
  if (!levels) return "";
  // With levels "3|5" and enh 2 these are the rows of levels 5 and 7. A missing row at either end
  // drops the line.
  const MagicAttribLevel* low = Row(entry.MagicName, (*levels)[0] + enh);
  const MagicAttribLevel* high = Row(entry.MagicName, (*levels)[1] + enh);
  if (!low || !high) return "";
  const Property* property = BySymbol(entry.MagicName);
  if (!property) return NotFound(entry.MagicName);
  const std::string range = fmt::format("{0} đến {1}", RBGlobal::AttributeToString(std::int64_t{low->MA1Min}), high->MA1Max);
  // The 0 is a filler, since range already holds the first text. The second value comes from the
  // low row and the third from the high row.
  const auto text = Describe(*property, range, {0, low->MA2Min, high->MA3Min});
  return text ? fmt::format("<color={0}>{1}</color>\n", colour, *text) : "";
}

std::string EquipLineText::NotFound(std::string_view symbol) { return fmt::format("Symbol Not Found :{}\n", symbol); }
std::string EquipLineText::NotFound(std::int64_t id) { return fmt::format("Symbol Not Found :{}\n", id); }

}  // namespace game
