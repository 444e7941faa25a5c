#pragma once

#include <cstdint>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// Preloads the map sprite set of a dropped item before its pile is shown.
class ItemCacheManager : public NXBehaviour {
 public:
  static ItemCacheManager* Instance() { return instance_.get(); }

  // Waits until the item's map sprite set is in the resource cache (until the next map change);
  // its archive, which must be cached already, is let go after loading. Ends at once for an item
  // the game data does not know or one without a map sprite archive.
  engine::Sequence LoadSprites(std::int32_t itemID);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<ItemCacheManager> instance_;
};

}  // namespace game
