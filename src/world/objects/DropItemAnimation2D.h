#pragma once

#include <functional>

#include "data/ItemData.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The still picture of an item lying on the ground, turned as it lands.
class DropItemAnimation2D : public NXBehaviour {
 public:
  engine::Handle<engine::SpriteRenderer> Body;
  ItemData Data;
  std::function<void()> OnStart;
  float Scale = 1.0f;
  bool justAwaken = false;
  // The picture's turn about the view axis, in degrees (the engine draws sprites unturned; the
  // turn is the object's state).
  float LocalAngle = 0;

  // The template of the item shown.
  void SetData(const ItemData& data) { Data = data; }
  // Loads the item's ground pictures, then shows its picture or the default one.
  engine::Sequence DoActionAsync();
  // Turns from fromAngle to toAngle over duration seconds in frameCount steps (0 or less: one per
  // frame).
  engine::Sequence DoRotateAsync(float fromAngle, float toAngle, float duration, int frameCount);

  // The default ground picture: "hoicham_nho" of "MapSprite" in the item sprite archive.
  static constexpr const char* kDefaultBundle = "Resources/Item/MapSprite.rpk";
  static constexpr const char* kDefaultAtlas = "MapSprite";
  static constexpr const char* kDefaultSprite = "hoicham_nho";

 protected:
  void Awake() override;
  void OnDisable() override;
};

}  // namespace game
