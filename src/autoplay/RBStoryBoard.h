#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace game {

class GSprite;

// The movement storyboard of world objects: the host of their path sequences. A path text is the
// route's points as "x_y" (integers) joined by "|".
class RBStoryBoard : public NXBehaviour {
 public:
  static RBStoryBoard* Instance() { return instance_.get(); }

  // Moves the sprite along the path text from its second point (skipFirst) or its first; nothing
  // for no sprite, fewer than two points or any point that is not two integers.
  void AddOrUpdate(const std::shared_ptr<GSprite>& sprite, std::string_view path, std::function<void()> done,
                   Enum::KE_NPC_DOING action, bool skipFirst);
  // The same, the route starting at the sprite's current position.
  void Add(const std::shared_ptr<GSprite>& sprite, std::string_view path, std::function<void()> done,
           Enum::KE_NPC_DOING action, bool skipFirst);
  // Finds the route between two world positions itself; nothing when either is (0, 0) or the
  // route has fewer than two points.
  void Add(const std::shared_ptr<GSprite>& sprite, engine::Vector2 from, engine::Vector2 to, std::function<void()> done,
           Enum::KE_NPC_DOING action);
  // Stops every movement sequence running here.
  void RemoveAllStoryBoards() { StopAllSequences(); }

  // The points of a path text, from the second when skipFirst; none when it is not a route.
  static std::optional<std::deque<engine::Vector2>> ParsePath(std::string_view path, bool skipFirst);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<RBStoryBoard> instance_;
};

}  // namespace game
