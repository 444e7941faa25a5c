/*
 * Answers questions about items from the global Loader tables and the leader's goods list: names,
 * kinds, counts, sale, wearability and the coloured element texts used in tooltips. A goods record
 * carries only its template's ID, so the functions first find the template and give false, zero,
 * null or an empty or fallback text when it is unknown. Wearing is decided by Meets, one
 * requirement at a time, and element texts go through GetElementString, which returns the name and
 * sets the matching colour. Nothing here changes the tables or the leader.
 */
#include <fmt/format.h>

#include <memory>

#include "data/ContentRecords.h"
#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"

namespace game {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xffac47 gives 255, 172 and 71, each
// divided by 255. ToHexRGB turns the result back into "FFAC47".
constexpr engine::Color Rgb(std::uint32_t rgb) {
  return engine::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// Elements 1 to 5: metal, wood, water, fire, earth.
constexpr std::array<engine::Color, 5> kElementColors = {Rgb(0xffff1a), Rgb(0x00ff00), Rgb(0x8abdff), Rgb(0xffac47),
                                                         Rgb(0xc8bcbc)};

// Indexed by detail type. Entry 0 is null and must not be turned into a string, which is why
// GetEquipTypeString refuses anything below 1.
constexpr std::array<const char*, 33> kEquipTypeNames = {
    nullptr,     "Vũ Khí",    "Vũ Khí",     "Áo",         "Nhẫn",       "Hạng Liên", "Phù",      "Giày",
    "Lưng",      "Mũ",        "Tay",        "Bội",        "Ngựa",       "Mặt Nạ",    "Mật Tịch", "Trận pháp",
    "Ấn",        "Phi Phong", "Quan Ấn",    "Cánh",       "Ngoại Y",    "Ngoại Mão", "Trang Sức", "Chi Nhẫn",
    "Chiến Y",   "Giới Chỉ",  "Hộ Uyển",    "Hộ Phù",     "Thiên Liên", "Yêu Đái",   "Lữ Hài",   "Ngọc Bội",
    "Thiên Mão"};

// Indexed by pet slot from 0, unlike the table above, so slot 0 is a real entry.
constexpr std::array<const char*, 10> kPetSlotNames = {"Nón", "Giáp", "Lưng", "Vũ khí", "Giày",
                                                       "Hộ Uyển", "Liên", "Nhẫn", "Phù", "Bội"};

// Level is a minimum; branch, faction, element and sex must match exactly. Without a leader every
// known requirement fails.
bool Meets(const ReqProp& req, const RoleData* leader) {
  using Req = Enum::KE_ITEM_REQUIREMENT;
  const std::int64_t value = req.ReqPropValue;
  switch (static_cast<Req>(req.ReqPropType)) {
    case Req::emEQUIP_REQ_ROUTE: return leader && leader->subid() == value;
    case Req::emEQUIP_REQ_LEVEL: return leader && leader->level() >= value;
    case Req::emEQUIP_REQ_FACTION: return leader && leader->factionid() == value;
    case Req::emEQUIP_REQ_SERIES: {
      // The element belongs to the faction, not to the role, so the leader is read here before the
      // faction is found; an unknown faction also fails.
      if (!leader) return false;
      const FactionXML* faction = Loader::Factions.Find(leader->factionid());
      return faction && static_cast<std::int64_t>(faction->Elemental) == value;
    }
    case Req::emEQUIP_REQ_SEX: return leader && leader->rolesex() == value;
    default: return true;  // a requirement the client does not know never holds an item back
  }
}

// The recommended element of a kind for an item element 1 to 5; 0 outside the table.
std::int32_t Recommended(std::int32_t detailType, std::int32_t series) {
  // Keeps the index below in range: element 2 reads entry 1, while 0 would wrap round to a huge
  // index.
  if (series < 1 || series > 5) return 0;
  const auto& table = RBGlobal::SeriesFix();
  auto it = table.find(static_cast<Enum::KE_ITEM_EQUIP_DETAILTYPE>(detailType));
  return it == table.end() ? 0 : it->second[static_cast<std::size_t>(series - 1)];
}

// Looks the template up and applies the test, so an unknown ID is false for every question asked
// through it.
template <class Test>
bool KindOf(int itemID, Test test) {
  const ItemData* data = Loader::Items.Find(itemID);
  return data && test(*data);
}

}  // namespace

// Clamping keeps each channel to two digits. Adding 0.5 rounds to nearest, so 172 / 255, which may
// land just under 172 after multiplying, still gives AC. Alpha is dropped.
std::string RBGlobal::ToHexRGB(const engine::Color& color) {
  auto byte = [](float channel) {
    const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
    return static_cast<unsigned>(clamped * 255.0f + 0.5f);
  };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string RBGlobal::GetItemName(int itemID) {
  const ItemData* data = Loader::Items.Find(itemID);
  return data ? utf8::Nfc(data->Name) : "";
}

std::string RBGlobal::GetItemName(const GoodsData& goods, bool includeEnhancement) {
  const ItemData* data = Loader::Items.Find(goods.goodsid());
  if (!data) return "";
  std::string name = utf8::Nfc(data->Name);
  // Genre 7 is pet equipment, as in IsPetEquip. Kinds above 11 cannot be enhanced, so they keep
  // the bare name; the others end in " +3" at level 3 or in the not-enhanced text at level 0.
  if (includeEnhancement && (data->IsEquip() || data->Genre == 7) && data->DetailType <= 11) {
    if (goods.forge_level() >= 1) return name + fmt::format(" +{0}", goods.forge_level());
    return name + " - Chưa cường hóa";
  }
  return name;
}

bool RBGlobal::IsEquip(int itemID) {
  return KindOf(itemID, [](const ItemData& d) { return d.IsEquip(); });
}

bool RBGlobal::IsPetEquipItem(int itemID) {
  return KindOf(itemID, [](const ItemData& d) { return IsPetEquip(d.Genre); });
}

bool RBGlobal::IsEquipD(int itemID) {
  return KindOf(itemID, [](const ItemData& d) { return d.DetailType >= 1 && d.DetailType <= 4; });
}

bool RBGlobal::IsSignet(int itemID) {
  return KindOf(itemID, [](const ItemData& d) { return d.DetailType == 16; });
}

bool RBGlobal::IsItemCanUse(int itemID) {
  return KindOf(itemID, [](const ItemData& d) { return d.IsMedicine() || d.IsScriptItem(); });
}

bool RBGlobal::IsDiscountCoupon(int itemID) {
  return KindOf(itemID, [](const ItemData& d) { return d.ParticularType >= 1550 && d.ParticularType <= 1554; });
}

bool RBGlobal::IsItemEquip(int genre) { return genre >= 1 && genre <= 4; }
bool RBGlobal::IsPetEquip(int genre) { return genre == 7; }
bool RBGlobal::CanEquipEnhance(const ItemData& item) { return item.DetailType >= 1 && item.DetailType <= 11; }
// Has no lower limit, so kind 0 passes here but not in CanEquipEnhance; the two are not
// interchangeable.
bool RBGlobal::CanEquipBeEnhance(const ItemData& item) { return item.DetailType < 12; }

// Builds a free-standing record that is in no role's list: one piece, durability 100, with the
// template's element.
std::shared_ptr<GoodsData> RBGlobal::CreateItemPreview(const ItemData* item) {
  if (!item) return nullptr;
  auto goods = std::make_shared<GoodsData>();
  goods->set_goodsid(item->ItemID);
  goods->set_gcount(1);
  goods->set_strong(100);
  goods->set_series(item->Series);
  return goods;
}

// The result points into the role's own list, so it must not be kept beyond the role or a change
// to that list. The first record at the position wins.
const GoodsData* RBGlobal::GetEquipData(const RoleData* role, int position) {
  if (!role) return nullptr;
  for (const GoodsData& goods : role->goodsdatalist())
    if (goods.using_() == position) return &goods;
  return nullptr;
}

// A record whose count has dropped to 0 does not count as owned.
bool RBGlobal::HaveItem(int itemID) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return false;
  for (const GoodsData& goods : leader->goodsdatalist())
    if (goods.goodsid() == itemID && goods.gcount() > 0) return true;
  return false;
}

// Adds up separate stacks, so records of 5 and 3 give 8. The position is not checked, so a worn
// record is counted too.
std::int64_t RBGlobal::GetItemCountInBag(int itemID) {
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader) return 0;
  std::int64_t count = 0;
  for (const GoodsData& goods : leader->goodsdatalist())
    if (goods.goodsid() == itemID) count += goods.gcount();
  return count;
}

bool RBGlobal::IsCanBeSold(const GoodsData& goods) {
  const ItemData* data = Loader::Items.Find(goods.goodsid());
  if (!data) return false;
  // Enhanced equipment is refused whatever its binding; otherwise the template's bind type
  // decides, not the record's.
  if (data->IsEquip() && goods.forge_level() > 0) return false;
  return IsItemCanBeSold(data->BindType);
}

bool RBGlobal::IsCanUseEquip(const GoodsData& item) {
  const ItemData* data = Loader::Items.Find(item.goodsid());
  if (!data || !data->IsEquip()) return false;
  // A template without a requirement list can be worn by anyone, even with no leader present.
  if (!data->ListReqProp) return true;
  // Holding the shared pointer keeps the leader alive while Meets works on the raw one.
  std::shared_ptr<RoleData> leader = GData::RoleData();
  for (const ReqProp& req : *data->ListReqProp)
    if (!Meets(req, leader.get())) return false;
  return true;
}

std::string RBGlobal::GetEquipTypeString(int detailType) {
  if (detailType < 1 || detailType >= static_cast<int>(kEquipTypeNames.size())) return "Chưa mở";
  return kEquipTypeNames[static_cast<std::size_t>(detailType)];
}

std::string RBGlobal::GetPetEquipTypeString(int petSlot) {
  if (petSlot < 0 || petSlot >= static_cast<int>(kPetSlotNames.size())) return "Chưa rõ";
  return kPetSlotNames[static_cast<std::size_t>(petSlot)];
}

// Uses the template's element, whereas GetRecommendSeriesText uses the one on the goods record, so
// the two can differ for the same item.
std::int32_t RBGlobal::GetRecommendSeries(const ItemData& item) { return Recommended(item.DetailType, item.Series); }

std::string RBGlobal::GetRecommendSeriesText(const GoodsData& goods) {
  const ItemData* data = Loader::Items.Find(goods.goodsid());
  if (!data) return "";
  const std::int32_t element = Recommended(data->DetailType, goods.series());
  if (element == 0) return "";
  engine::Color color;
  // A statement of its own, because the call sets color and function arguments have no fixed order
  // of evaluation. For a ring of element 2 the text names Thổ in C8BCBC.
  std::string name = GetElementString(element, color);
  return fmt::format("Dùng cho <color=#{0}>Môn phái hệ {1}</color>", ToHexRGB(color), name);
}

std::string RBGlobal::GetElementString(int element, engine::Color& color) {
  // Reset first, so the caller never keeps an old colour when the element is unknown or lies
  // outside 1 to 5.
  color = engine::Color{};
  const ElementData* data = Loader::Elements.Find(static_cast<Enum::Elemental>(element));
  if (!data) return "Vô";
  if (element >= 1 && element <= 5) color = kElementColors[static_cast<std::size_t>(element - 1)];
  return data->Name;
}

std::string RBGlobal::GetFactionElementString(std::int64_t factionID, engine::Color& color) {
  // The early return below skips GetElementString, so the colour has to be reset here as well.
  color = engine::Color{};
  const FactionXML* faction = Loader::Factions.Find(factionID);
  if (!faction) return "Vô";
  return GetElementString(static_cast<int>(faction->Elemental), color);
}

}  // namespace game
