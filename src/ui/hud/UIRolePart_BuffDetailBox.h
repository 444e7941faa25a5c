#pragma once

#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "ui/hud/HudPart.h"

namespace game {

class SpriteFromArchive;

// What a buff does, shown beside its icon when the icon is clicked.
class UIRolePart_BuffDetailBox : public HudPart {
 public:
  // Set in the template.
  engine::Handle<engine::Label> UIText_BuffName;
  engine::Handle<engine::Label> UIText_BuffDetail;
  engine::Handle<engine::Label> UIText_BuffLevel;
  engine::Handle<SpriteFromArchive> UIImage_BuffIcon;
  engine::Handle<engine::Button> UIButton_Close;
  // Moves the box from the clicked icon.
  engine::Vector2 Offset;

  // The clicked icon's centre on the canvas.
  engine::Vector2 Position;

  std::string BuffName;
  std::string BuffDetail;
  std::int32_t BuffLevel = 0;
  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string IconSpriteName;

  // Draws what it was given at Position moved by Offset; the detail's layout follows a frame later.
  void Show();
  void Hide() { SetVisible(false); }

 protected:
  void Awake() override;

 private:
  engine::Sequence RebuildDetailLater();
};

}  // namespace game
