/*
 * Assembles the complete tooltip of an item: title, icon, stars, body text, price and the author
 * line. ItemToolTipValues gathers everything into one value, and BuildToolTipItemInfo hands it to
 * the panel. The body grows from top to bottom as rich text, with AttributeLines choosing the
 * attribute blocks by kind of equipment and Append keeping a failing block from ending the rest.
 * Requirements, reputation and wealth are compared with the leader from GData, so the same item
 * can read differently from one call to the next. A missing leader counts as meeting no
 * requirement that is compared with the leader.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "engine/Color.h"
#include "engine/Log.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip_Component.h"

namespace game {

namespace {

// Opens the colour for an unmet requirement. Each format string that uses it has to close the tag
// itself.
constexpr const char* kUnmet = "<color=#5d8bda>";

// A builder's text; one that fails is left out with a log line, so the rest of the tooltip stays.
template <class Build>
void Append(std::string& body, const char* what, std::int32_t itemID, Build build) {
  // The text is complete before it is added, so a builder that throws leaves no half block in the
  // body. Everything inside one call stands or falls together.
  try {
    body += build();
  } catch (const std::exception& e) {
    engine::Log::Warning(fmt::format("Tooltip of item {}: the {} lines are left out ({})", itemID, what, e.what()));
  }
}

// The wealth as the tooltip shows it: the real's shortest text with at least four decimals.
std::string WealthText(const std::optional<StarLevelStruct>& star) {
  if (!star) return "0.0000";
  std::string text = RBGlobal::DescriptionReal(static_cast<float>(star->Value) / 10000.0f);
  // The real is the value divided by 10000, so 15000 gives "1.5" and is padded to "1.5000". Text
  // with four or more decimals is left as it is.
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text + ".0000";
  while (text.size() - point - 1 < 4) text += '0';
  return text;
}

// The star table names its colours in words. An unknown word gives nothing, so the caller keeps
// the panel's own default.
std::optional<SuperToolTipEquipStarColor> StarColor(const std::string& name) {
  if (name == "green") return SuperToolTipEquipStarColor::Basic;
  if (name == "blue") return SuperToolTipEquipStarColor::Blue;
  if (name == "purple") return SuperToolTipEquipStarColor::Purple;
  if (name == "orange") return SuperToolTipEquipStarColor::Orange;
  if (name == "yellow") return SuperToolTipEquipStarColor::Yellow;
  return std::nullopt;
}

// Red up to 30, orange from 31 to 70, green from 71. The number is printed as stored, without a
// clamp.
std::string DurabilityLine(std::int32_t strong) {
  if (strong < 31) return fmt::format("Độ bền: <color=#ff3029>{0}/100</color>\n", strong);
  if (strong < 71) return fmt::format("Độ bền: <color=#ffb224>{0}/100</color>\n", strong);
  return fmt::format("Độ bền: <color=#3aff24>{0}/100</color>\n", strong);
}

// The attribute lines by the kind of equipment.
std::string AttributeLines(const GoodsData& goods, const ItemData& item) {
  const std::string& props = goods.props();
  const std::int32_t element = goods.series(), enh = goods.forge_level();
  // These kinds replace the common list of blocks below and return at once. Mounts and formations
  // put their own block after the base attributes; books and signets use one builder for
  // everything.
  switch (item.DetailType) {
    case 12:
      return RBGlobal::InitEquipBaseAttributes1(props, &item, element, enh) + RBGlobal::InitHorseProperty(&item);
    case 14: return RBGlobal::InitBookProperty(goods, &item);
    case 15: return RBGlobal::InitEquipBaseAttributes(props, &item, element, enh) + RBGlobal::InitZhenProperty(&item);
    case 16: return RBGlobal::InitEquipBaseAttributesAn(goods, props, &item, 0, enh);
    default: break;
  }
  // Kinds 12, 14, 15 and 16 have returned by now, so the range covers the remaining equipment.
  if (item.DetailType < 1 || item.DetailType > 32) return "";
  std::string text = RBGlobal::InitEquipBaseAttributes(props, &item, element, enh);
  // The blocks are added in the order shown on screen. Each builder returns an empty text where it
  // does not apply; the enhancement ladder, for example, does so for kinds above 11.
  text += RBGlobal::InitEquipHiddenProbs(props, &item, element, enh, RBGlobal::IsActive_all_ornament());
  text += RBGlobal::InitActiveSuite(&item);
  text += RBGlobal::InitEquipEnhance(goods, &item);
  return text;
}

std::string ExpiryLine(const GoodsData& goods) {
  if (goods.endtime().empty()) return "";
  const std::int32_t s = UIItemBox::RemainingSeconds(goods.endtime(), RBGlobal::GetServerTime());
  if (s < 0) return "";  // past, or not a date
  std::string left;
  // Up to and including 3600 seconds counts as under an hour. Above that the division rounds down:
  // 7199 seconds give 1 hour, 86399 give 23 hours and 86400 give 1 day.
  if (s < 3601)
    left = "dưới 1 giờ";
  else if (s < 86400)
    left = fmt::format("{0} giờ", s / 3600);
  else
    left = fmt::format("{0} ngày", s / 86400);
  return fmt::format("<color=#ffee2e>Thời gian sử dụng còn <color=#ff42e0>{0}</color></color>\n", left);
}

// Without a shop entry this is the price for selling, otherwise the price for buying.
std::string PriceText(const GoodsData& goods, const ItemData& item, const ShopEntry* shop) {
  if (!shop) {
    const auto kind = goods.binding() == 1 ? Enum::MoneyType::BacKhoa : Enum::MoneyType::Bac;
    // Half the template price, rounded down: 101 gives 50. Goods with binding 1 are paid in the
    // bound currency.
    return fmt::format("Giá bán: {0} {1}", RBGlobal::GetDisplayMoney(std::max(0, item.Price / 2)),
                       RBGlobal::GetMoneyName(kind));
  }
  const ShopItem& entry = shop->Item;
  // The order of the checks sets the precedence: guild contribution first, then an item given in
  // exchange, then money.
  if (entry.tongfund() >= 1) return fmt::format("Giá mua: {0} Bang cống", entry.tongfund());
  if (entry.goodsindex() >= 1) {
    // If the exchange item has no template there is nothing to name, and the price stays empty.
    if (!Loader::Items.Find(entry.goodsindex())) return "";
    return fmt::format("Giá mua: {0} {1}", entry.goodsprice(), RBGlobal::GetItemName(entry.goodsindex()));
  }
  const std::int32_t moneyType = shop->Tab.moneytype();
  // For money types 2 and 3 the shop entry sets the price; for the others it comes from the item's
  // template.
  const std::int32_t price = moneyType == 2 || moneyType == 3 ? entry.goodsprice() : item.Price;
  return fmt::format("Giá mua: {0} {1}", RBGlobal::GetDisplayMoney(std::max(0, price)),
                     RBGlobal::GetMoneyName(static_cast<Enum::MoneyType>(moneyType)));
}

// Requirement values have 64 bits, while the functions that name them take an int. A value such as
// 3000000000 becomes -1 and does not wrap to some other valid number.
int AsInt(std::int64_t value) {
  return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() ? -1
                                                                                           : static_cast<int>(value);
}

}  // namespace

// Works in two steps. Level and sex are written in the order of the list, while branch, faction
// and element are collected and written afterwards in a fixed order, because the first and last of
// them need the faction's row.
std::string RBGlobal::BuildEquipRequiration(const std::vector<ReqProp>& requirements) {
  using Req = Enum::KE_ITEM_REQUIREMENT;
  const std::shared_ptr<RoleData> leader = GData::RoleData();
  std::string text;
  // Left empty when the list does not mention them. If one appears twice, the last value counts.
  std::optional<std::int64_t> branch, faction, element;
  for (const ReqProp& req : requirements) {
    const std::int64_t value = req.ReqPropValue;
    switch (static_cast<Req>(req.ReqPropType)) {
      // A met requirement is plain: a closing tag with nothing open would show as text.
      case Req::emEQUIP_REQ_LEVEL:
        if (leader && leader->level() >= value)
          text += fmt::format("Yêu cầu cấp độ: {0}\n", value);
        else
          text += fmt::format("Yêu cầu cấp độ: <color=#5d8bda>{0}</color>\n", value);
        break;
      case Req::emEQUIP_REQ_SEX: {
        const std::string name = SexToString(AsInt(value));
        if (leader && leader->rolesex() == value)
          text += fmt::format("Giới tính: {0}\n", name);
        else
          text += fmt::format("Giới tính: <color=#5d8bda>{0}</color>\n", name);
        break;
      }
      case Req::emEQUIP_REQ_ROUTE: branch = value; break;
      case Req::emEQUIP_REQ_FACTION: faction = value; break;
      case Req::emEQUIP_REQ_SERIES: element = value; break;
      default: break;
    }
  }
  const FactionXML* required = faction ? Loader::Factions.Find(*faction) : nullptr;
  // Without a faction requirement, or with an id the table does not have, the branch and the
  // element are left out too.
  if (!required) return text;
  if (leader && leader->factionid() == *faction)
    text += fmt::format("Yêu cầu phái: {0}\n", required->Name);
  else
    text += fmt::format("Yêu cầu phái: {0}{1}</color>\n", kUnmet, required->Name);
  // The branch id is looked up within the required faction, and one it does not have gives no
  // line.
  if (const FactionXML::Sub* sub = branch ? required->Subs.Find(*branch) : nullptr) {
    if (leader && leader->subid() == sub->ID)
      text += fmt::format("Yêu cầu nhánh: {0}\n", sub->Name);
    else
      text += fmt::format("Yêu cầu nhánh: {0}{1}</color>\n", kUnmet, sub->Name);
  }
  if (element) {
    engine::Color color;
    // The call fills color as well as returning the name, so it has to come before ToHexRGB.
    const std::string name = GetElementString(AsInt(*element), color);
    if (*element == static_cast<std::int64_t>(required->Elemental))
      text += fmt::format("Yêu cầu ngũ hành: <color=#{0}>{1}</color>\n", ToHexRGB(color), name);
    else
      text += fmt::format("Yêu cầu ngũ hành: {0}{1}</color>\n", kUnmet, name);
  }
  return text;
}

// Gives a single line: the reputation requirement if there is one that can be named, else the
// wealth rank, else nothing. Red marks what the leader has not reached.
std::string RBGlobal::GetShopItemRequiration(const ShopItem& shop) {
  const std::shared_ptr<RoleData> leader = GData::RoleData();
  if (shop.reputedbid() > 0 && shop.reputelevel() > 0 && Loader::Reputes) {
    // The id packs both parts in decimal: 305 means camp 3 and class 5.
    const std::int32_t campID = shop.reputedbid() / 100, classID = shop.reputedbid() % 100;
    const ReputeLevel* level = nullptr;
    const ReputeClass* repute = nullptr;
    for (const ReputeCamp& camp : Loader::Reputes->Camp) {
      if (camp.Id != campID) continue;
      for (const ReputeClass& c : camp.Class) {
        if (c.Id != classID) continue;
        repute = &c;
        for (const ReputeLevel& l : c.Level)
          if (l.Id == shop.reputelevel()) {
            level = &l;
            break;
          }
        break;
      }
      // The search ends with the first camp of that id, whether or not the class and level were
      // found in it.
      break;
    }
    // Both rows are needed for the text. If one is missing the function goes on to the wealth
    // rank.
    if (repute && level) {
      bool reached = false;
      // The leader's entry is matched by the full packed id. Without an entry the level counts as
      // not reached.
      if (leader)
        for (const ReputeInfo& info : leader->repute())
          if (info.dbid() == shop.reputedbid()) {
            reached = info.level() >= shop.reputelevel();
            break;
          }
      if (reached) return fmt::format("Danh vọng {0} (Cấp {1}) - {2}", repute->Name, shop.reputelevel(), level->Name);
      return fmt::format("<color=red>Danh vọng {0} (Cấp {1}) - {2}</color>", repute->Name, shop.reputelevel(),
                         level->Name);
    }
  }
  if (shop.honor() <= 0) return "";
  // The leader's rank: the highest title the wealth reaches (the earlier of equal ones), counted
  // from 1 in the table's order; 0 below every title.
  const std::int64_t wealth = leader ? leader->totalvalue() / 10000 : 0;
  std::int32_t rank = 0;
  std::int64_t best = 0;
  for (std::size_t i = 0; i < Loader::MantleTitles.size(); ++i) {
    const std::int64_t value = Loader::MantleTitles[i].RoleValue;
    // The test for rank 0 lets the first reachable title in whatever its value. With values 10,
    // 30, 30 and a wealth of 35 the rank goes to 1 and then 2; the strict comparison keeps the
    // third from replacing it.
    if (value <= wealth && (rank == 0 || value > best)) {
      rank = static_cast<std::int32_t>(i + 1);
      best = value;
    }
  }
  if (rank >= shop.honor()) return fmt::format("Vinh dự tài phú cấp {0}", shop.honor());
  return fmt::format("<color=red>Vinh dự tài phú cấp {0}</color>", shop.honor());
}

// Gives nullopt when the goods have no template. The shop pointer may be null, which selects the
// selling price and leaves out the shop requirement.
std::optional<ToolTipPanelValues> RBGlobal::ItemToolTipValues(const GoodsData& goods,
                                                              std::vector<ToolTipButton> buttons,
                                                              const ShopEntry* shop) {
  const ItemData* item = Loader::Items.Find(goods.goodsid());
  if (!item) return std::nullopt;
  ToolTipPanelValues v;
  v.Title = GetItemName(goods, true);
  v.ShowItemBoxBackground = true;
  v.IconBundleDir = item->IconBundleDir;
  v.IconAtlasName = item->IconAtlasName;
  v.IconSpriteName = item->Icon;
  v.IconPixelPerfect = true;
  // Has to be read before the next statement moves the buttons away.
  v.ShowFunctionButtons = !buttons.empty();
  v.Buttons = std::move(buttons);
  v.ShowBottomDesc = true;

  const std::int32_t id = item->ItemID;
  const char* binding = goods.binding() == 1 ? "Đã khóa" : "Không khóa";
  const char* selling = IsItemCanBeSold(item->BindType) ? "Có thể bán" : "Không thể bán";
  const bool refinable = IsEquipAbleToRefineIntoFS(goods);
  std::string body;
  if (!item->IsEquip()) {
    v.TitleColor = "#FFFFFF";
    body += fmt::format("{0} - {1}\n", binding, selling);
  } else {
    v.TitleColor = "#" + ToHexRGB(GetItemColor(goods));
    const std::optional<StarLevelStruct> star = StarCalculation(goods);
    if (star) {
      // Levels count half stars, so a level of 7 gives 3.5.
      v.TotalStar = static_cast<float>(star->StarLevel) * 0.5f;
      if (std::optional<SuperToolTipEquipStarColor> color = StarColor(star->NameColor)) v.EquipStarColor = *color;
    }
    body += fmt::format("<color=#05ffe6>Tài phú:</color> <color=#50ff29>{0}</color>\n", WealthText(star));
    body += fmt::format("{0} - {1} - {2} - {3}\n", GetEquipTypeString(item->DetailType), binding, selling,
                        refinable ? "Có thể phân giải" : "Không thể phân giải");
    body += "\n<color=#057aff>Yêu cầu trang bị:</color>\n";
    if (item->ListReqProp) Append(body, "requirement", id, [&] { return BuildEquipRequiration(*item->ListReqProp); });
    body += "\n";
    // The line break is added just for a text that is not empty, so goods without a recommendation
    // leave no blank line.
    Append(body, "recommended element", id, [&] {
      std::string text = GetRecommendSeriesText(goods);
      return text.empty() ? text : text + "\n";
    });
    body += DurabilityLine(goods.strong());
    body += fmt::format("Cấp trang bị: <color=#ffc124>{0}</color>\n", item->Level);
    engine::Color color;
    const std::string element = GetElementString(goods.series(), color);
    body += fmt::format("Ngũ hành trang bị: <color=#{0}>{1}</color>\n", ToHexRGB(color), element);
    body += "\n";
    Append(body, "attribute", id, [&] { return AttributeLines(goods, *item); });
  }
  // Stands outside the equipment branch because the answer comes from IsEquipAbleToRefineIntoFS,
  // whatever the kind of item.
  if (refinable)
    body += fmt::format("\n<color=#64ff0a>Phân giải thu được <color=yellow>{0} Ngũ Hành Hồn Thạch</color></color>\n",
                        CalculateTotalFSByRefiningEquip(goods));
  body += ExpiryLine(goods);

  // The creator and the shop requirement share one field of the panel, and the creator comes
  // first.
  const std::string creator = Creator(goods);
  if (!creator.empty())
    v.AuthorName = creator;
  else if (shop)
    v.AuthorName = GetShopItemRequiration(shop->Item);
  v.PriceText = PriceText(goods, *item, shop);

  if (!item->Intro.empty()) {
    // The introductions use "<color>" as a closing tag, along with "gold" and "<enter>"; these are
    // rewritten into the tags used by the rest of the body. The first replacement does not touch
    // "<color=gold>", since it needs the bracket right after the word.
    std::string intro = Global::StringReplaceAll(item->Intro, "<color>", "</color>");
    intro = Global::StringReplaceAll(intro, "<color=gold>", "<color=yellow>");
    body += Global::StringReplaceAll(intro, "<enter>", "<br>") + "\n";
  }
  if (item->ReqLevel > 0) body += fmt::format("<color=#ffaa00>Cấp yêu cầu: {0}</color>\n", item->ReqLevel);
  // The blocks end in line breaks of their own, so the outer ones are trimmed once, after the last
  // block is in.
  v.Content = std::string(utf8::TrimWhiteSpace(body));
  return v;
}

void RBGlobal::BuildToolTipItemInfo(UISuperToolTip_Component& panel, const GoodsData& goods,
                                    std::vector<ToolTipButton> buttons, const ShopEntry* shop) {
  std::optional<ToolTipPanelValues> values = ItemToolTipValues(goods, std::move(buttons), shop);
  // For goods without a template the panel is not touched and keeps what it showed before.
  if (values) panel.Fill(std::move(*values));
}

}  // namespace game
