#pragma once

#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class SpriteFromArchive;

// The item-received hint: icon, name and "SL: n"; it rises, grows, then shrinks away and
// destroys itself.
class UIHintItemText : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIHintItemText";

  engine::Handle<SpriteFromArchive> UIImage_Icon;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Quantity;
  engine::Vector2 _UpPos;
  engine::Vector2 _EndPos;
  float _Delay = 0;
  float _ZoomInDuration = 0.3f;
  float _ZoomOutDuration = 0.6f;
  float _ScaleTo = 1.2f;

  const std::shared_ptr<GoodsData>& Data() const { return _Data; }
  // Name and icon of the item's template; nothing more for an unknown template.
  void SetData(std::shared_ptr<GoodsData> data);
  std::int32_t ItemQuantity() const { return _ItemQuantity; }
  void SetItemQuantity(std::int32_t quantity);
  void Play();

 private:
  engine::Sequence Animate();
  engine::Sequence Move(engine::Vector2 to, float duration);
  engine::Sequence ScaleTo(float to, float duration);

  std::shared_ptr<GoodsData> _Data;
  std::int32_t _ItemQuantity = 0;
};

}  // namespace game
