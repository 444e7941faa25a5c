/*
 * Looks for the nearest NPC around the leader once a second and offers it on a button. Scan hands
 * its result to SetTargetNPC, which shows or hides the button, and a tap runs Talk on the
 * remembered NPC.
 */
#include "ui/hud/UIShortcutNPCTalk.h"

#include <cmath>
#include <limits>

#include "data/Enum.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBObjectsManager.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

void UIShortcutNPCTalk::Awake() {
  engine::Handle<UIShortcutNPCTalk> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (self) self->Talk();
  });
}

void UIShortcutNPCTalk::SetTargetNPC(const std::shared_ptr<GSprite>& npc) {
  // Held weakly, so an NPC that goes between two scans leaves Talk with nothing to do.
  _TargetNPC = npc;
  if (UIButton) UIButton->gameObject().SetActive(npc != nullptr);
  if (npc && UIText_NPCName) UIText_NPCName->SetText(npc->RoleName());
}

void UIShortcutNPCTalk::Talk() {
  std::shared_ptr<GSprite> npc = TargetNPC();
  if (!npc || !Global::Data) return;
  Global::Data->TargetNpcID = npc->RoleID - static_cast<std::int64_t>(Enum::ObjectBaseID::NPC);
  if (Global::Data->GameScene) Global::Data->GameScene->NPCClick(npc);
}

engine::Sequence UIShortcutNPCTalk::Scan() {
  while (true) {
    std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
    RBObjectsManager* registry = RBObjectsManager::Instance();
    if (!leader || !registry) {
      // Without a leader or registry it tries again next frame, not after a second.
      co_await engine::NextFrame{};
      continue;
    }
    std::shared_ptr<GSprite> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& sprite : registry->FindObjects<GSprite>(
             [](const GSprite& s) { return s.SpriteType() == GSpriteTypes::NPC; })) {
      const double d = std::hypot(static_cast<double>(sprite->PosX()) - leader->PosX(),
                                  static_cast<double>(sprite->PosY()) - leader->PosY());
      // A distance of exactly 100 still counts; of two equally near NPCs the first found wins.
      if (d <= ScanRange && d < best) {
        best = d;
        nearest = sprite;
      }
    }
    // Null when none is near, which hides the button.
    SetTargetNPC(nearest);
    co_await engine::WaitForSeconds{1};
  }
}

}  // namespace game
