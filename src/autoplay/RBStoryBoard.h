#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace game {

class GSprite;

// The movement storyboard of world objects: the host of their path sequences. Only the host is
// here; the storyboards themselves come with automatic play.
class RBStoryBoard : public NXBehaviour {
 public:
  static RBStoryBoard* Instance() { return instance_.get(); }

  // Placeholders until the storyboards arrive (RBStoryBoard_placeholder.cpp).
  static void RemoveAllStoryBoards();
  static void AddOrUpdate(const std::shared_ptr<GSprite>& sprite, const std::string& pathString,
                          std::function<void()> done, Enum::KE_NPC_DOING action, bool skipFirst);
  static void Add(const std::shared_ptr<GSprite>& sprite, const std::string& pathString, std::function<void()> done,
                  Enum::KE_NPC_DOING action, bool skipFirst);
  static void Add(const std::shared_ptr<GSprite>& sprite, engine::Vector2 from, engine::Vector2 to,
                  std::function<void()> done, Enum::KE_NPC_DOING action);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<RBStoryBoard> instance_;
};

}  // namespace game
