#pragma once

#include <string>

namespace game {

// What the scene sets on a view's head and minimap marks when it shows an object; the widgets
// that draw them read it. Colours are HTML colour texts.
struct SpriteViewSettings {
  std::string NameColor;
  bool ShowHPBar = false;
  std::string HPBarColor;
  bool ShowMPBar = false;
  bool ShowElemental = false;
  bool ShowMinimapIcon = false;
  bool ShowMinimapName = false;
  std::string MinimapNameColor;
  int MinimapIconSize = 0;
};

}  // namespace game
