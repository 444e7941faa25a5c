#pragma once

#include <functional>

#include "ui/hud/HudPart.h"

namespace game {

// The row of function buttons at the top of the screen.
class UITopFunctionButtons : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UITopFunctionButtons";

  std::function<void()> OpenTokenShop;
  std::function<void()> OpenSeashellCircle;
  std::function<void()> OpenWelfareFirstRecharge;
  std::function<void()> OpenWelfare;
  std::function<void()> OpenTopRanking;
  std::function<void()> OpenActivityList;
  std::function<void()> OpenRanking;
  std::function<void()> OpenDauGia;
  std::function<void()> OpenPlayerPray;
  std::function<void()> OpenLuckyCircle;
};

}  // namespace game
