/*
 * Rates a piece of equipment and derives its display from the rating. StarCalculation turns an
 * item into a value, by CommonValue for common equipment or SignetValue for signets, compares it
 * with the thresholds for the item's type and level, and returns the matching star band.
 * GetItemColor and GetWeaponEnhanceType read their result from that band, and the chat text uses
 * the colour. The weights come from shared Loader tables, which must be loaded first; without them
 * there is no band.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "engine/ParseInteger.h"
#include "engine/Random.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"

namespace game {

namespace {

// A value of the calculation as a 64-bit integer: truncated, clamped to the range, NaN as 0.
std::int64_t ToInt64(double value) {
  // NaN must go first, because it fails both comparisons below and converting it to an integer is
  // undefined.
  if (std::isnan(value)) return 0;
  // As a double this literal rounds up to 2^63, the first value that no longer fits, so >= is the
  // exact limit.
  if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// value stays empty until a table row matches both id and level; an attribute without one is left
// out of the combinations too.
struct Attribute {
  std::int32_t id = 0;
  std::int32_t level = 0;
  std::string symbol;
  std::optional<double> value;
};

// A level written "n", or "low|high" drawn anew from low inclusive to high exclusive.
std::optional<std::int32_t> PropLevel(std::string_view text) {
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return engine::ParseInteger<std::int32_t>(text);
  auto low = engine::ParseInteger<std::int32_t>(text.substr(0, bar));
  auto high = engine::ParseInteger<std::int32_t>(text.substr(bar + 1));
  if (!low || !high) return std::nullopt;
  // Each calculation draws again, so an item with a ranged level can come out with another value
  // on the next call.
  return engine::Random::Range(*low, *high);
}

// Green properties come first, then hidden ones, and the index in this list later selects the
// position weight. A skipped property takes up no position: if the first one is unknown, the
// second counts as position 1.
std::vector<Attribute> Attributes(const ItemData& item) {
  std::vector<Attribute> list;
  auto add = [&](const std::optional<std::vector<PropMagic>>& props) {
    if (!props) return;
    for (const PropMagic& prop : *props) {
      auto known = PropertyDefine::PropertiesBySymbolName.find(prop.MagicName);
      if (known == PropertyDefine::PropertiesBySymbolName.end()) continue;
      std::optional<std::int32_t> level = PropLevel(prop.MagicLevel);
      if (!level) {
        RBDebug::LogError("Item {0}: the level '{1}' of {2} is not a number", item.ItemID, prop.MagicLevel,
                          prop.MagicName);
        continue;
      }
      Attribute a;
      a.id = known->second.ID;
      a.level = *level;
      auto byID = PropertyDefine::PropertiesByID.find(a.id);
      // The combination tables are searched by this symbol, so it is taken from the id's
      // definition, with the item's own spelling as fallback.
      a.symbol = byID == PropertyDefine::PropertiesByID.end() ? prop.MagicName : byID->second.SymbolName;
      list.push_back(std::move(a));
    }
  };
  add(item.GreenProp);
  add(item.HiddenProp);
  return list;
}

// The signet's two level entries, "level|experience": each adds the value of the row before its
// level. The first bad entry ends the sum with what it has reached.
double SignetValue(const GoodsData& goods, double value) {
  for (ItemPramenter key : {ItemPramenter::Pram_1, ItemPramenter::Pram_2}) {
    auto it = goods.otherparams().find(static_cast<std::int32_t>(key));
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> exp;
    if (it != goods.otherparams().end()) {
      std::string_view entry = it->second;
      const std::size_t bar = entry.find('|');
      if (bar != std::string_view::npos) {
        level = engine::ParseInteger<std::int64_t>(entry.substr(0, bar));
        // The experience is only checked to be a number; it does not enter the sum.
        exp = engine::ParseInteger<std::int64_t>(entry.substr(bar + 1));
      }
    }
    if (!level || !exp) {
      RBDebug::LogError("Signet {0}: level entry {1} is missing or malformed", goods.id(), static_cast<int>(key));
      return value;
    }
    // An entry "3|120" reads the row of level 2. The difference is kept in 64 bits and
    // range-checked before narrowing, so a huge level is reported as missing instead of wrapping
    // to another row.
    const std::int64_t key64 = *level - 1;
    const SingNetExp* row = key64 >= std::numeric_limits<std::int32_t>::min() &&
                                    key64 <= std::numeric_limits<std::int32_t>::max()
                                ? Loader::SignetExps.Find(static_cast<std::int32_t>(key64))
                                : nullptr;
    if (!row) {
      RBDebug::LogError("Signet {0}: no experience row for level {1}", goods.id(), *level);
      return value;
    }
    value += row->Value;
  }
  return value;
}

// level must be 1 to 16, as it indexes the array directly; StarCalculation checks this before
// calling.
std::int64_t Threshold(const Equip_StarLevel& row, int level) {
  const std::int64_t columns[] = {row.EQUIP_LEVEL_1,  row.EQUIP_LEVEL_2,  row.EQUIP_LEVEL_3,  row.EQUIP_LEVEL_4,
                                  row.EQUIP_LEVEL_5,  row.EQUIP_LEVEL_6,  row.EQUIP_LEVEL_7,  row.EQUIP_LEVEL_8,
                                  row.EQUIP_LEVEL_9,  row.EQUIP_LEVEL_10, row.EQUIP_LEVEL_11, row.EQUIP_LEVEL_12,
                                  row.EQUIP_LEVEL_13, row.EQUIP_LEVEL_14, row.EQUIP_LEVEL_15, row.EQUIP_LEVEL_16};
  return columns[level - 1];
}

// Common equipment: the attributes, their combinations, then the kind, level and enhancement weights.
double CommonValue(const ItemData& item, const GoodsData& goods, const ItemValueCaculation& tables) {
  // A missing row leaves its weight at 0. Without a type rate the whole result is 0, as both final
  // terms are multiplied by r.
  double r = 0, l = 0, s = 0;
  for (const Equip_Type_Rate& row : tables.List_Equip_Type_Rate)
    if (static_cast<std::int32_t>(row.EquipType) == item.DetailType) {
      r = row.Value;
      break;
    }
  for (const Equip_Level& row : tables.List_Equip_Level)
    if (row.Level == item.Level) {
      l = row.Value;
      break;
    }
  // Each step from 0 to the enhancement level counts its first row once.
  std::set<std::int32_t> counted;
  // Enhancement is cumulative: level 2 adds the rows for 0, 1 and 2. The insert stands last in the
  // condition so that only rows within the range are recorded.
  for (const Enhance_Value& row : tables.List_Enhance_Value)
    if (row.EnhanceTimes >= 0 && row.EnhanceTimes <= goods.forge_level() && counted.insert(row.EnhanceTimes).second)
      s += row.Value;

  double v = item.ItemValue;
  std::vector<Attribute> attributes = Attributes(item);
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    Attribute& a = attributes[i];
    double p = 1;  // a position without a weight counts in full
    for (const Equip_Random_Pos& row : tables.List_Equip_Random_Pos)
      if (row.MAGIC_POS == static_cast<std::int64_t>(i) + 1) {
        p = row.Value / 100.0;
        break;
      }
    for (const MagicAttribLevel& row : Loader::MagicAttribLevels)
      if (row.MAGIC_ID == a.id && row.Level == a.level) {
        // The weight is a percentage and the product is rounded down per attribute: weight 50 on a
        // value of 25 gives 12, not 12.5.
        a.value = std::floor(p * row.ItemValue);
        v += *a.value;
        break;
      }
  }

  const MagicCombine& combine = tables.Magic_Combine_Def;
  // This is a second pass because a pair needs the values of both attributes. Pairs are ordered,
  // with the factor in b's row at a's index, and an attribute is also paired with itself.
  for (const Attribute& a : attributes) {
    if (!a.value) continue;
    const MagicSource* source = nullptr;
    for (const MagicSource& row : combine.MagicSourceDef)
      if (row.MagicName == a.symbol) {
        source = &row;
        break;
      }
    // A negative index would turn into a huge one in the conversion to size_t below.
    if (!source || source->Index < 0) continue;
    for (const Attribute& b : attributes) {
      if (!b.value) continue;
      const MagicDesc* desc = nullptr;
      for (const MagicDesc& row : combine.MagicDescDef)
        if (row.MagicName == b.symbol) {
          desc = &row;
          break;
        }
      if (!desc || static_cast<std::size_t>(source->Index) >= desc->ListValue.size()) continue;
      const std::int32_t k = desc->ListValue[static_cast<std::size_t>(source->Index)];
      if (k < 0) continue;  // no square root: the pair adds nothing
      // k = 100 gives a factor of 0, and less than that lowers the value. With k = 400 the factor
      // is 20 / 10 - 1 = 1, so two attributes of level 20 add the sum of their values once.
      v += std::floor((std::sqrt(static_cast<double>(k)) / 10 - 1) * static_cast<double>(a.level) *
                      static_cast<double>(b.level) / 400 * (*a.value + *b.value));
    }
  }
  // Enhancement is scaled by the type rate only, the rest by level weight as well. For r = 100, s
  // = 50, l = 200 and v = 300 the terms are 50 and 600, together 650.
  return std::floor(r * s / 100) + std::floor(r * std::floor(l * v / 100) / 100);
}

engine::Color Hex(std::uint32_t rgb) {
  return engine::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

std::optional<StarLevelStruct> RBGlobal::StarCalculation(const GoodsData& goods) {
  const ItemData* item = Loader::Items.Find(goods.goodsid());
  if (!item || !item->IsEquip()) return std::nullopt;
  const ItemValueCaculation* tables = Loader::ItemValues.get();
  double v = item->ItemValue;
  // Types above 11 keep the plain item value, except 16, whose value grows with its signet
  // entries.
  if (item->DetailType > 11) {
    if (item->DetailType == 16) v = SignetValue(goods, v);
  } else if (tables) {
    v = CommonValue(*item, goods, *tables);
  } else {
    v = 0;  // no weights: every weight counts 0
  }
  const std::int64_t value = ToInt64(v);

  std::int32_t star = 0;
  // Outside these levels there is no threshold column, and the star stays 0.
  if (tables && item->Level >= 1 && item->Level <= 16) {
    // There is no break, so the last row reached in table order decides, not the highest star.
    // With rows at 100, 200 and 300 in that order, a value of 250 ends on the second.
    for (const Equip_StarLevel& row : tables->List_Equip_StarLevel)
      if (row.EQUIP_DETAIL_TYPE == item->DetailType && Threshold(row, item->Level) <= value) star = row.STAR_LEVEL;
  }
  if (!tables) return std::nullopt;
  for (const StarLevelStruct& band : tables->List_StarLevelStruct)
    if (band.StarLevel == star) {
      // The band is copied so that the item's value does not get written into the shared table.
      StarLevelStruct copy = band;
      copy.Value = value;
      return copy;
    }
  return std::nullopt;
}

engine::Color RBGlobal::GetItemColor(const GoodsData& goods) {
  const ItemData* item = Loader::Items.Find(goods.goodsid());
  // A pet item that is not IsEquip passes this test but gets no band, so it takes the green below.
  if (!item || (!item->IsEquip() && !IsPetEquip(item->Genre))) return engine::Color{};
  std::optional<StarLevelStruct> band = StarCalculation(goods);
  if (!band) return Hex(0x78ff1f);
  const std::string& name = band->NameColor;
  if (name == "green") return Hex(0x78ff1f);
  if (name == "blue") return Hex(0x14a9ff);
  if (name == "purple") return Hex(0xd82efa);
  if (name == "orange") return Hex(0xff8e3d);
  if (name == "yellow") return Hex(0xfffb29);
  return engine::Color{};
}

std::int32_t RBGlobal::GetWeaponEnhanceType(const GoodsData& goods) {
  std::optional<StarLevelStruct> band = StarCalculation(goods);
  if (!band) return 0;
  // Star levels count half stars: 19 is 9.5 and gives type 4, 13 is 6.5 and gives 1, and 12 gives
  // 0.
  const double stars = band->StarLevel * 0.5;
  if (stars >= 9.5) return 4;
  if (stars >= 8.5) return 3;
  if (stars >= 7.5) return 2;
  if (stars >= 6.5) return 1;
  return 0;
}

std::string RBGlobal::GetItemDescInfoStringForChat(const GoodsData* goods) {
  if (!goods) return "";
  // The link carries the id of this particular goods entry, whereas the colour is looked up
  // through its goodsid.
  return fmt::format("<color=#{0}><link=\"ITEM_{1}\">[{2}]</link></color>", ToHexRGB(GetItemColor(*goods)),
                     goods->id(), GetItemName(*goods, true));
}

}  // namespace game
