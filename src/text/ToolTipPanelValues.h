#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

enum class SuperToolTipEquipStarColor : std::int32_t { Basic = 0, Blue = 1, Purple = 2, Orange = 3, Yellow = 4 };

// Everything a tooltip panel shows, worked out without a window, so that the assembly can be
// tested and measured headlessly; UISuperToolTip_Component::Fill writes it into a panel.
struct ToolTipPanelValues {
  using Button = std::pair<std::string, std::function<void()>>;

  std::string Title;
  std::string TitleColor = "#FFFFFF";  // "#" and six upper-case hex digits
  std::string ShortDesc;
  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string IconSpriteName;
  bool IconPixelPerfect = false;
  bool ShowItemBoxBackground = false;
  std::vector<Button> Buttons;
  bool ShowFunctionButtons = false;
  bool ShowBottomDesc = false;
  float TotalStar = 0;
  SuperToolTipEquipStarColor EquipStarColor = SuperToolTipEquipStarColor::Basic;
  std::string AuthorName;
  std::string PriceText;
  std::string Content;
};

}  // namespace game
