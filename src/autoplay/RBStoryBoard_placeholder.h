#pragma once

// The calls the storyboard stand-ins received, for the scene's tests; goes with them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Enum.h"
#include "engine/Math.h"

namespace game {

class GSprite;

struct StoryBoardCalls {
  struct Call {
    std::string Name;
    std::shared_ptr<GSprite> Sprite;
    std::string PathString;
    engine::Vector2 From{};
    engine::Vector2 To{};
    std::function<void()> Done;
    Enum::KE_NPC_DOING Action = Enum::KE_NPC_DOING::do_none;
    bool SkipFirst = false;
  };
  static inline std::vector<Call> Log;
};

}  // namespace game
