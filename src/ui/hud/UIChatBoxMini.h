#pragma once

#include <cstdint>
#include <functional>

#include "ui/hud/HudPart.h"

namespace game {

// The last chat lines, small, on the head-up display.
class UIChatBoxMini : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIChatBoxMini";

  // The player asks for the whole chat window.
  std::function<void()> OpenChatBox;
  // The player taps a place named in a line: map code, x, y.
  std::function<void(std::int32_t, std::int32_t, std::int32_t)> GoTo;
};

}  // namespace game
