/*
 * Draws one tooltip panel from stored properties. The text setters write to their labels at once,
 * while the icon, stars, buttons and bottom block wait for Build. Fill writes a whole set of
 * values and ends in Build. Build keeps handles to the stars and buttons it makes, so that the
 * next Build can destroy them before making new ones.
 */
#include "ui/core/UISuperToolTip_Component.h"

#include <climits>
#include <cmath>
#include <optional>


#include "data/ActionSets.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIEquipStarIcon.h"
#include "ui/core/UIItemBox.h"

namespace game {

namespace {

// A new copy of a part template under its row; null, with an error line naming it, when the
// template is unknown or lacks the component.
template <class T>
T* Copy(const std::string& name, engine::SceneObject* row) {
  engine::SceneObject* object = engine::Templates::Instantiate(name, row);
  T* part = object ? object->GetComponent<T>() : nullptr;
  if (!part) {
    // An instance without the wanted component is destroyed, so that a failed copy leaves no stray
    // object under the row.
    if (object) engine::Destroy(object);
    engine::Log::Error("tooltip part template '" + name + "' is missing or lacks its component");
    return nullptr;
  }
  object->SetActive(true);
  return part;
}

}  // namespace

void UISuperToolTip_Component::SetTitle(std::string title) {
  if (UIText_Title) UIText_Title->SetText(std::move(title));
}

void UISuperToolTip_Component::SetTitleColor(const std::string& color) {
  // Text that is too short or has no '#', such as "#fff", is ignored silently and the title keeps
  // its colour. Only text that passes this test and still fails to parse is logged.
  if (!UIText_Title || color.size() < 7 || color[0] != '#') return;
  std::optional<RgbaColor> parsed = ParseHtmlColor(color);
  if (!parsed) {
    engine::Log::Error("tooltip title colour '" + color + "' is not #rrggbb");
    return;
  }
  UIText_Title->color = parsed->ToColor();
}

void UISuperToolTip_Component::SetShortDesc(std::string text) {
  if (UIText_ShortDesc) UIText_ShortDesc->SetText(std::move(text));
}

void UISuperToolTip_Component::SetContent(const std::string& text) {
  if (UIText_Content) UIText_Content->SetText(text.empty() ? text : utf8::Nfc(text));
}

void UISuperToolTip_Component::SetAuthorName(std::string text) {
  if (UIText_AuthorName) UIText_AuthorName->SetText(std::move(text));
}

void UISuperToolTip_Component::SetPriceText(std::string text) {
  if (UIText_Price) UIText_Price->SetText(std::move(text));
}

void UISuperToolTip_Component::SetShowItemBoxBackground(bool show) {
  showItemBoxBackground_ = show;
  // Only the alpha changes, so the image object stays active and keeps the rest of its colour.
  if (UIImage_ItemBoxBackground) UIImage_ItemBoxBackground->color.a = show ? 1.0f : 0.0f;
}

void UISuperToolTip_Component::AddStar(int type) {
  auto* star = Copy<UIEquipStarIcon>(StarTemplate, StarRow.get());
  if (!star) return;
  const auto color = static_cast<std::int32_t>(EquipStarColor);
  // The type is worked out from the colour, so it is applied only for colours 0 to 4. With another
  // value, such as 7, the star keeps the type its template has.
  if (color >= 0 && color <= 4) star->SetType(static_cast<EquipStarType>(type));
  stars_.emplace_back(star);
}

void UISuperToolTip_Component::Build() {
  for (auto& star : stars_)
    if (star) engine::Destroy(&star->gameObject());
  stars_.clear();
  float total = TotalStar;
  // NaN counts as no stars. Other values are held inside the int32 range, because casting a float
  // outside it is undefined; 2147483520 is the largest float below 2^31.
  if (std::isnan(total)) total = 0;
  total = std::fmin(std::fmax(total, static_cast<float>(INT32_MIN)), 2147483520.0f);
  if (total > 0 && StarRow) {
    const auto whole = static_cast<std::int32_t>(total);
    const int color = static_cast<int>(EquipStarColor);
    // Each colour owns two types, 2 * color + 1 for a whole star and 2 * color for the half one:
    // 3.5 stars in colour 2 give 5, 5, 5, 4. kMaxStars limits the whole stars only, so 12.5 gives
    // 12 whole stars and a half one.
    for (int i = 0; i < std::min(kMaxStars, whole); ++i) AddStar(2 * color + 1);
    if (total - static_cast<float>(whole) >= 0.5f) AddStar(2 * color);
  }

  if (BottomDesc) BottomDesc->SetActive(ShowBottomDesc);

  // Without a registered button template this block is passed over, and the row and its present
  // buttons stay as they are.
  if (!ButtonTemplate.empty() && engine::Templates::Contains(ButtonTemplate)) {
    if (ButtonFrame) ButtonFrame->SetActive(ShowFunctionButtons);
    if (ButtonRow) ButtonRow->SetActive(ShowFunctionButtons);
    for (auto& button : buttons_)
      if (button) engine::Destroy(&button->gameObject());
    buttons_.clear();
    if (ShowFunctionButtons) {
      for (const auto& [caption, action] : Buttons) {
        auto* button = Copy<UIButtonSprite>(ButtonTemplate, ButtonRow.get());
        // The buttons share one template, so the first failure ends the loop instead of logging
        // the same error for each button.
        if (!button) break;
        button->SetName(caption);
        button->Click = action;
        buttons_.emplace_back(button);
      }
    }
  }

  StartSequence(RebuildStarsLater());

  if (UIImage_Icon) {
    SpriteFromArchive& icon = *UIImage_Icon;
    icon.BundleDir = IconBundleDir;
    icon.AtlasName = IconAtlasName;
    icon.SpriteName = IconSpriteName;
    icon.PixelPerfect = IconPixelPerfect;
    // If the named sprite does not load, the fallback that UIItemBox defines is tried.
    if (!icon.Load()) {
      icon.Load(UIItemBox::kFallbackBundleDir, UIItemBox::kFallbackAtlasName, UIItemBox::kFallbackSpriteName);
    }
  }
}

void UISuperToolTip_Component::Fill(ToolTipPanelValues values) {
  SetTitle(std::move(values.Title));
  SetTitleColor(values.TitleColor);
  SetShortDesc(std::move(values.ShortDesc));
  IconBundleDir = std::move(values.IconBundleDir);
  IconAtlasName = std::move(values.IconAtlasName);
  IconSpriteName = std::move(values.IconSpriteName);
  IconPixelPerfect = values.IconPixelPerfect;
  SetShowItemBoxBackground(values.ShowItemBoxBackground);
  Buttons = std::move(values.Buttons);
  ShowFunctionButtons = values.ShowFunctionButtons;
  ShowBottomDesc = values.ShowBottomDesc;
  TotalStar = values.TotalStar;
  EquipStarColor = values.EquipStarColor;
  SetAuthorName(std::move(values.AuthorName));
  SetPriceText(std::move(values.PriceText));
  SetContent(values.Content);
  // Close holds a handle, so a copy of it called after the panel is destroyed does nothing.
  Close = [self = engine::Handle<UISuperToolTip_Component>(this)] {
    if (self) self->ResetContent();
  };
  // Build comes last, because it reads the icon, star, button and bottom block properties written
  // above.
  Build();
}

// The labels and the box background change at once. The cleared flags, icon names and button list
// take effect at the next Build, as none is started here.
void UISuperToolTip_Component::ResetContent() {
  SetContent("");
  SetTitle("");
  SetShortDesc("");
  IconBundleDir.clear();
  IconAtlasName.clear();
  IconSpriteName.clear();
  SetShowItemBoxBackground(false);
  IconPixelPerfect = false;
  ShowFunctionButtons = false;
  ShowBottomDesc = false;
  Buttons.clear();
}

engine::Sequence UISuperToolTip_Component::RebuildStarsLater() {
  co_await engine::WaitForFrames{3};
  // The row is tested after the wait, because it can be destroyed during those three frames.
  if (StarRow)
    if (auto* layout = StarRow->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
