#pragma once

#include <memory>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "ui/hud/HudPart.h"

namespace game {

class GSprite;

// The button that talks to the nearest NPC within reach; it shows only while there is one.
class UIShortcutNPCTalk : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIShortcutNPCTalk";
  static constexpr double ScanRange = 100;

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText_NPCName;

  // None once the NPC has left the scene.
  std::shared_ptr<GSprite> TargetNPC() const { return _TargetNPC.lock(); }
  void SetTargetNPC(const std::shared_ptr<GSprite>& npc);

  // Walks to the target and opens its dialog; nothing without one.
  void Talk();

 protected:
  void Awake() override;
  void Start() override { StartSequence(Scan()); }

 private:
  engine::Sequence Scan();
  std::weak_ptr<GSprite> _TargetNPC;
};

}  // namespace game
