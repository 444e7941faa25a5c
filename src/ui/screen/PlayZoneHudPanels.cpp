// The game screen's bindings of the HUD's panels: the nearby lists, the browse panel and the
// escort task frame.
#include "ui/screen/PlayZone.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>

#include "autoplay/RBAutoFightManager.h"
#include "net/proto/EventRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UICargoCarriageTaskInfo.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

// ---- nearby lists, shortcut NPC talk, browse panel ----

namespace {

// The player picked from a nearby list, while still in view and in the scene.
std::shared_ptr<GSprite> NearbyPlayerInView(std::int64_t roleID) {
  if (!Global::Data || !Global::Data->OtherRoles.contains(roleID)) return nullptr;
  return RBGlobal::FindSpriteByID(roleID);
}

// Targets the player for skills and the automatic fight, then taps it in the scene.
void TargetNearbyPlayer(const std::shared_ptr<GSprite>& sprite, GScene* scene) {
  SkillManager::SelectedTarget = sprite;
  RBAutoFightManager::ChangeAutoFightTarget(sprite);
  if (scene) scene->OtherRoleClick(sprite);
}

}  // namespace

void PlayZone::InitUINearbyPlayer() {
  ::game::UINearbyPlayer* list = UINearbyPlayer.Open();
  if (!list) return;
  engine::Handle<PlayZone> self(this);
  list->PlayerSelected = [self](const std::shared_ptr<RoleData>& role) {
    if (!self || !role) return;
    std::shared_ptr<GSprite> sprite = NearbyPlayerInView(role->roleid());
    if (sprite) TargetNearbyPlayer(sprite, self->scene.get());
  };
}

void PlayZone::InitUINearbyEnemyPlayer() {
  ::game::UINearbyEnemyPlayer* strip = UINearbyEnemyPlayer.Open();
  if (!strip) return;
  engine::Handle<PlayZone> self(this);
  strip->Click = [self](const std::shared_ptr<GSprite>& tapped) {
    if (!self || !tapped) return;
    std::shared_ptr<GSprite> sprite = NearbyPlayerInView(tapped->RoleID);
    if (!sprite) return;
    RBGlobal::AddNotification(fmt::format("Chọn mục tiêu {0}", tapped->RoleName()));
    TargetNearbyPlayer(sprite, self->scene.get());
  };
}

// ---- escort task frame ----

void PlayZone::OpenUICargoCarriageTaskInfo(const G2C_CargoCarriageTaskData& task) {
  ::game::UICargoCarriageTaskInfo* icon = UICargoCarriageTaskInfo.Open();
  if (!icon) return;
  icon->SetData(std::make_shared<G2C_CargoCarriageTaskData>(task));
  icon->SetCompleted(false);
}

}  // namespace game
