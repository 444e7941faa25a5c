/*
 * Draws one item into the slot's controls. SetData, Refresh and Start all end in DoRefresh, which
 * looks the item up in Loader::Items and then picks icon, marks, count, durability and time badge
 * from the item and its template. The setters store their value where the class has a field for it
 * and change the control directly, so a later DoRefresh can override what they showed. Controls
 * are optional: a missing one is skipped.
 */
#include "ui/core/UIItemBox.h"

#include <chrono>
#include <climits>
#include <cstdio>

#include <fmt/format.h>

#include "net/proto/RoleRecords.pb.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/SceneObject.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIAnimatedImage.h"

namespace game {

namespace {

void Show(const engine::Component* control, bool on) {
  if (control) control->gameObject().SetActive(on);
}

}  // namespace

// Read as written, in the clock of the caller.
std::optional<std::int64_t> UIItemBox::EndTimeMillis(std::string_view text) {
  int y, mo, d, h, mi, s, used = 0;
  const std::string copy(text);
  // %n stores how many characters were read and is not counted among the six results, so comparing
  // it with the length refuses trailing text such as "12:00:00x".
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
      static_cast<std::size_t>(used) != copy.size())
    return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() also refuses days the month does not have, such as 02-30, and must come before the
  // conversion to sys_days below.
  if (y < 1 || !date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  constexpr std::int64_t kYearOneToUnixDays = 719162;
  const std::int64_t days = sys_days(date).time_since_epoch().count() + kYearOneToUnixDays;
  // For 1970-01-01 00:00:00 the days are 719162 and the result is 62135596800000.
  return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL;
}

UIItemBox::UIItemBox() = default;
UIItemBox::~UIItemBox() = default;

std::int32_t UIItemBox::RemainingSeconds(std::string_view endtime, std::int64_t serverNowMillis) {
  if (endtime.empty()) return -1;
  std::optional<std::int64_t> end = EndTimeMillis(endtime);
  if (!end || *end <= serverNowMillis) return -1;
  // The division drops the fraction: 1999 ms give 1, and less than a second gives 0, which still
  // counts as time left because only negative values hide the badge.
  const std::int64_t seconds = (*end - serverNowMillis) / 1000;
  return seconds > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(seconds);
}

std::string UIItemBox::DurationBadge(std::int32_t seconds) {
  if (seconds < 0) return {};
  // Exactly 3600 still reads "< 1h"; 3601 gives "1h", 86399 "23h" and 86400 "1d".
  if (seconds <= 3600) return "< 1h";
  if (seconds < 86400) return fmt::format("{}h", seconds / 3600);
  return fmt::format("{}d", seconds / 86400);
}

void UIItemBox::Awake() {
  // An action set before Awake is kept. The closure holds a handle, not this, so a click after the
  // slot is gone does nothing.
  if (!Click) {
    engine::Handle<UIItemBox> self(this);
    Click = [self] {
      if (self) RBGlobal::ShowItemInfo(self->_Data);
    };
  }
}

void UIItemBox::Start() {
  DoRefresh();
  if (UIButton) {
    engine::Handle<UIItemBox> self(this);
    UIButton->onClick.Subscribe([self] {
      if (!self) return;
      auto click = self->Click;  // the action may replace itself
      if (click) click();
    });
  }
}

void UIItemBox::SetData(std::shared_ptr<GoodsData> data) {
  _Data = std::move(data);
  DoRefresh();
}

void UIItemBox::RefreshQuantity() { SetQuantity(_Data ? _Data->gcount() : 0); }

void UIItemBox::SetQuantity(std::int32_t quantity) {
  _Quantity = quantity;
  if (!UIText_Quantity) return;
  UIText_Quantity->SetText(std::to_string(quantity));
  Show(UIText_Quantity.get(), quantity > 1);
}

void UIItemBox::SetShowQuantity(bool show) { Show(UIText_Quantity.get(), show); }

void UIItemBox::SetDuration(std::int32_t seconds) {
  _Duration = seconds;
  RedrawDuration();
}

void UIItemBox::SetDurability(std::int32_t durability) {
  _Durability = durability;
  RedrawDurability();
}

void UIItemBox::SetEnhanceType(std::int32_t type) {
  _EnhanceType = type;
  // Glow n belongs to type n; 0 or any value outside 1 to 4 hides all four.
  const engine::Handle<UIAnimatedImage>* glows[] = {&UIAnimatedImage_EnhanceEffect_1, &UIAnimatedImage_EnhanceEffect_2,
                                                    &UIAnimatedImage_EnhanceEffect_3, &UIAnimatedImage_EnhanceEffect_4};
  for (int level = 1; level <= 4; ++level) Show(glows[level - 1]->get(), type == level);
}

void UIItemBox::SetCanBeUsed(bool usable) { Show(UIImage_LockIcon.get(), !usable); }

void UIItemBox::SetBound(bool bound) { Show(UIImage_UnboundIcon.get(), !bound); }

bool UIItemBox::IsOpened() const { return UIImage_UnopenedIcon && UIImage_UnopenedIcon->gameObject().activeSelf(); }

void UIItemBox::SetIsOpened(bool opened) { Show(UIImage_UnopenedIcon.get(), opened); }

// This and the next two setters only store the name without calling Load, and a refresh with a
// known item overwrites them.
void UIItemBox::SetIconBundleDir(const std::string& dir) {
  if (UIImage_ItemIcon) UIImage_ItemIcon->BundleDir = dir;
}

void UIItemBox::SetIconAtlasName(const std::string& atlas) {
  if (UIImage_ItemIcon) UIImage_ItemIcon->AtlasName = atlas;
}

void UIItemBox::SetIconSpriteName(const std::string& sprite) {
  if (UIImage_ItemIcon) UIImage_ItemIcon->SpriteName = sprite;
}

void UIItemBox::SetTypeText(std::string text) {
  typeText_ = std::move(text);
  if (UIText_ItemType) UIText_ItemType->SetText(typeText_);
}

void UIItemBox::PlayUseItemSuccessfullyEffect() {
  if (!UIAnimatedImage_UseItemSuccessfully) return;
  Show(UIAnimatedImage_UseItemSuccessfully.get(), true);
  UIAnimatedImage_UseItemSuccessfully->Play();
}

void UIItemBox::RedrawDurability() {
  if (!UIText_Durability) return;
  // -1 means no durability to warn about; 29 is written as "29%" and 30 hides the label.
  const bool low = _Durability != -1 && _Durability < 30;
  UIText_Durability->SetText(low ? fmt::format("<color={0}>{1}%</color>", kLowDurabilityColor, _Durability) : "");
  Show(UIText_Durability.get(), low);
}

void UIItemBox::RedrawDuration() {
  if (!UIText_Duration) return;
  UIText_Duration->SetText(DurationBadge(_Duration));
  Show(UIText_Duration.get(), _Duration >= 0);
}

void UIItemBox::LoadIcon(const std::string& dir, const std::string& atlas, const std::string& sprite) {
  if (!UIImage_ItemIcon) return;
  SpriteFromArchive& icon = *UIImage_ItemIcon;
  icon.BundleDir = dir;
  icon.AtlasName = atlas;
  icon.SpriteName = sprite;
  if (icon.Load()) return;
  icon.Load(kFallbackBundleDir, kFallbackAtlasName, kFallbackSpriteName);
}

void UIItemBox::DoRefresh() {
  // Cleared first because only the equipment branch sets it again; a slot reused for another item
  // would otherwise keep the old glow.
  SetEnhanceType(0);
  const ItemData* item = _Data ? Loader::Items.Find(_Data->goodsid()) : nullptr;
  if (!item) {
    Show(UIText_ItemType.get(), true);
    for (const engine::Component* c :
         std::initializer_list<const engine::Component*>{UIImage_LockIcon.get(), UIImage_ItemIcon.get(),
                                                         UIText_Quantity.get(), UIText_Duration.get(),
                                                         UIText_Durability.get(), UIImage_UnboundIcon.get(),
                                                         UIImage_BindIcon.get()})
      Show(c, false);
    // Only the controls are hidden here; the stored quantity, duration and durability keep their
    // last values.
    return;
  }
  Show(UIImage_LockIcon.get(), false);
  Show(UIImage_ItemIcon.get(), true);
  Show(UIText_ItemType.get(), false);
  Show(UIText_Duration.get(), true);
  LoadIcon(item->IconBundleDir, item->IconAtlasName, item->Icon);

  const bool equip = item->IsEquip();
  SetCanBeUsed(!equip || RBGlobal::IsCanUseEquip(*_Data));
  if (equip) {
    // SetDurability and SetQuantity below decide visibility from the value, so they have to follow
    // these calls; equipment gets quantity 1, which hides the count whatever gcount says.
    Show(UIText_Quantity.get(), true);
    Show(UIText_Durability.get(), true);
    SetDurability(_Data->strong());
    SetQuantity(1);
    SetEnhanceType(RBGlobal::GetWeaponEnhanceType(*_Data));
    RedrawDurability();
  } else {
    Show(UIText_Quantity.get(), false);
    Show(UIText_Durability.get(), false);
    SetQuantity(_Data->gcount());
  }

  _Duration = _Data->endtime().empty() ? -1 : RemainingSeconds(_Data->endtime(), RBGlobal::GetServerTime());
  RedrawDuration();

  const bool bound = _Data->binding() == 1;
  if (equip) {
    // Equipment never shows the unbound mark, while other items show it when binding is not 1.
    Show(UIImage_UnboundIcon.get(), false);
  } else {
    SetBound(bound);
  }
  if (HasBindMark()) Show(UIImage_BindIcon.get(), bound);
  RedrawDuration();
}

}  // namespace game
