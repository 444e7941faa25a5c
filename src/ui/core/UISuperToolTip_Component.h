#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"
#include "text/ToolTipPanelValues.h"

namespace game {

class SpriteFromArchive;
class UIButtonSprite;
class UIEquipStarIcon;

// One panel of the tooltip: icon, title, stars, texts and the caller's function buttons, laid out
// again by each Build.
class UISuperToolTip_Component : public NXBehaviour {
 public:
  using Button = std::pair<std::string, std::function<void()>>;
  static constexpr int kMaxStars = 12;

  // Set where the panel is built. Stars and buttons are made from their templates (full template
  // names) under their rows; the bottom block holds the maker and price lines.
  engine::Handle<SpriteFromArchive> UIImage_Icon;
  engine::Handle<engine::Image> UIImage_ItemBoxBackground;
  engine::Handle<engine::Label> UIText_Title;
  engine::Handle<engine::Label> UIText_ShortDesc;
  engine::Handle<engine::Label> UIText_Content;
  engine::Handle<engine::Label> UIText_AuthorName;
  engine::Handle<engine::Label> UIText_Price;
  engine::Handle<engine::SceneObject> StarRow;
  std::string StarTemplate;
  engine::Handle<engine::SceneObject> BottomDesc;
  engine::Handle<engine::SceneObject> ButtonFrame;
  engine::Handle<engine::SceneObject> ButtonRow;
  std::string ButtonTemplate;

  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string IconSpriteName;
  bool IconPixelPerfect = false;
  float TotalStar = 0;
  SuperToolTipEquipStarColor EquipStarColor = SuperToolTipEquipStarColor::Basic;
  bool ShowBottomDesc = false;
  bool ShowFunctionButtons = false;
  std::vector<Button> Buttons;
  std::function<void()> Close;

  void SetTitle(std::string title);
  void SetTitleColor(const std::string& color);  // "#rrggbb" or "#rrggbbaa"
  void SetShortDesc(std::string text);
  // Put into normalization form C before it is shown.
  void SetContent(const std::string& text);
  void SetAuthorName(std::string text);
  void SetPriceText(std::string text);
  void SetShowItemBoxBackground(bool show);
  bool ShowItemBoxBackground() const { return showItemBoxBackground_; }

  void Build();

  // Writes every panel property from the values, sets Close to empty the panel again, and builds.
  void Fill(ToolTipPanelValues values);
  // Empties the texts and icon names, clears the flags and drops the buttons.
  void ResetContent();

  const std::vector<engine::Handle<UIEquipStarIcon>>& Stars() const { return stars_; }
  const std::vector<engine::Handle<UIButtonSprite>>& FunctionButtons() const { return buttons_; }

 private:
  engine::Sequence RebuildStarsLater();
  void AddStar(int type);

  bool showItemBoxBackground_ = true;
  std::vector<engine::Handle<UIEquipStarIcon>> stars_;
  std::vector<engine::Handle<UIButtonSprite>> buttons_;
};

}  // namespace game
