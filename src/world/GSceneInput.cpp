// The scene's world input: clicks on objects, ground taps, the joystick and the target ring.
#include <cmath>
#include <utility>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"
#include "ui/screen/PlayZone.h"
#include "world/GGoodsPack.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/RBMath.h"
#include "world/SelectTargetDeco.h"
#include "world/combat/Effect.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

using Enum::KE_NPC_DOING;

namespace {

// A click acts within this reach; farther, the leader first walks to this much short of the target.
constexpr float kReach = 50;
// Kept below kReach, so a finished walk leaves the leader within reach and the repeated click acts
// instead of walking again. The gap of 5 also absorbs the fraction lost when WalkUpTo cuts the
// destination to whole units.
constexpr float kStopShort = 45;

constexpr const char* kStallAct = "Trong trạng thái bán hàng không thể thao tác!";
constexpr const char* kHeldAct = "Đang trong trạng thái bị khống chế, không thể thao tác!";
constexpr const char* kStallMove = "Trong trạng thái bán hàng không thể di chuyển!";
constexpr const char* kHeldMove = "Đang trong trạng thái bị khống chế, không thể di chuyển!";
constexpr const char* kUnreachable = "Vị trí này không đến được!";

std::int64_t Now() { return Global::GetMyTimer(); }
// Compares the squared length, which spares a square root: 1e-10 here means a stick pushed by at
// least 0.00001.
bool Deflected(engine::Vector2 v) { return v.x * v.x + v.y * v.y >= 1e-10f; }
bool InStall() { return Global::Data && Global::Data->StallDataItem.has_value(); }
bool Busy(const GSprite& leader) { return !leader.IsReadyToMove() || SkillManager::IsWaitingToUseSkill; }

void StopLeader() {
  RBLeaderMovingManager::StopMove(true, true);
  RBLeaderMovingManager::StopChasingTarget();
}

// A move of the player's own ends the automatic travel and quest.
void StopSceneTravelAndQuest() {
  AutoPathManager::Instance()->StopAutoPath();
  AutoQuest::Instance()->StopAutoQuest();
}

// A walk of the player's own ends the automatic errands too.
void StopSceneAutomaticPlay() {
  StopSceneTravelAndQuest();
  RBAutoFightManager::StopAutoFireCamp();
  RBAutoFightManager::StopAutoSell();
}

// The scene an action queued for later may still act on: the one the game runs now.
GScene* Current() { return Global::Data ? Global::Data->GameScene.get() : nullptr; }

}  // namespace

// These states refuse input without a notice, so callers test them before the stall and held
// checks, which do notify.
bool GScene::Incapable(const GSprite& leader) {
  return leader.CurrentAction() == KE_NPC_DOING::do_jump || leader.IsDeath || leader.HP() <= 0;
}

// Returns true once the leader is free to act and has been stopped. A stall or a held leader is
// told to the player; a null, dead, jumping or casting leader is refused silently.
bool GScene::PrepareWalkUp(const std::shared_ptr<GSprite>& leader) {
  if (!leader || Incapable(*leader)) return false;
  if (InStall()) {
    RBGlobal::AddNotification(kStallAct);
    return false;
  }
  if (!leader->CanPositiveMove()) {
    RBGlobal::AddNotification(kHeldAct);
    return false;
  }
  // The last skill action's own end waits for the skill timing.
  if (Busy(*leader)) return false;
  // Comes after every refusal, so a refused click leaves the leader's present walk and chase
  // alone.
  StopLeader();
  return true;
}

// True means the caller may act now. False covers both a refusal and a walk just started; in the
// second case the action is left to again, which is handed to the road finder. From (100, 100) to
// (150, 103) the distance is 50.09, so the leader walks 5.09 of it, to (105, 100) after
// truncation.
bool GScene::WalkUpTo(const std::shared_ptr<GSprite>& leader, engine::Vector2 target, bool notify,
                      std::function<void()> again) {
  engine::Vector2 from = leader->PositionInVector2();
  engine::Vector2 v{target.x - from.x, target.y - from.y};
  float d = std::sqrt(v.x * v.x + v.y * v.y);
  // Within reach no walk starts, so a leader that cannot act at this moment drops the click and
  // again is not kept.
  if (d <= kReach) return leader->CanDoLogic();
  if (!leader->CanMove()) return false;
  // Here d is above 50, so the distance to walk is more than 5 and the point lies between the
  // leader and the target.
  engine::Vector2 p = RBMath::FindPointInVectorWithDistance(from, v, d - kStopShort);
  // If the point short of the target is blocked, the target's own position is tried before giving
  // up, for example when an obstacle stands just in front of it.
  if (!CanMoveByWorldPos(p)) {
    p = target;
    if (!CanMoveByWorldPos(p)) {
      if (notify) RBGlobal::AddNotification(kUnreachable);
      return false;
    }
  }
  RBLeaderMovingManager::AutoFindRoad(Point(static_cast<int>(p.x), static_cast<int>(p.y)), std::move(again));
  return false;
}

void GScene::NPCClick(const std::shared_ptr<GSprite>& sprite) {
  if (!sprite || !PrepareWalkUp(Leader)) return;
  std::shared_ptr<GSprite> leader = Leader;
  // Selected before the distance is known, so the ring is already on the NPC while the leader
  // walks up.
  SetSelectTarget(sprite);
  RBGlobal::IsClickOnTarget = true;
  // Hiding the target faces waits for the game screen.
  std::weak_ptr<GSprite> weak = sprite;
  // Repeats the whole click, so the leader's state and the distance are checked afresh. The weak
  // pointer lets a removed NPC be freed during the walk, and the scene is looked up again in case
  // it was replaced.
  auto again = [weak] {
    if (GScene* scene = Current(); scene && !weak.expired()) scene->NPCClick(weak.lock());
  };
  if (!WalkUpTo(leader, sprite->PositionInVector2(), false, again)) return;
  leader->TempChangeDirFollowTarget(sprite, 10);
  StopLeader();
  if (Global::Data) RB_TCPHandler::NPCClick(Global::Data->TargetNpcID);
}

// Unlike an NPC, a grow point is not selected. The callback travels with the queued repeat and
// runs once the gather request has been sent, so a refused or abandoned walk does not call it.
void GScene::GrowPointClick(const std::shared_ptr<GSprite>& sprite, std::function<void()> callback) {
  if (!sprite || !PrepareWalkUp(Leader)) return;
  std::shared_ptr<GSprite> leader = Leader;
  std::weak_ptr<GSprite> weak = sprite;
  auto again = [weak, callback] {
    if (GScene* scene = Current(); scene && !weak.expired()) scene->GrowPointClick(weak.lock(), callback);
  };
  if (!WalkUpTo(leader, sprite->PositionInVector2(), true, again)) return;
  StopLeader();
  // The request carries the id without the base that marks grow points among the scene's role ids:
  // base + 9 is sent as 9.
  RB_TCPHandler::GrowPointClick(sprite->RoleID - kGrowPointBaseID);
  if (callback) callback();
}

void GScene::GrowPointClick(const std::shared_ptr<GSprite>& growPoint) { GrowPointClick(growPoint, nullptr); }

void GScene::DropItemClick(const std::shared_ptr<GGoodsPack>& goodsPack) {
  if (!goodsPack || !PrepareWalkUp(Leader)) return;
  std::weak_ptr<GGoodsPack> weak = goodsPack;
  auto again = [weak] {
    if (GScene* scene = Current(); scene && !weak.expired()) scene->DropItemClick(weak.lock());
  };
  if (!WalkUpTo(Leader, engine::Vector2{static_cast<float>(goodsPack->PosX()), static_cast<float>(goodsPack->PosY())}, true, again)) return;
  if (GameInstance::Game) GameInstance::Game->SpriteGetThing(goodsPack->AutoID, goodsPack->GoodsID);
}

void GScene::PlayerShopClick(const std::shared_ptr<GSprite>& sprite) {
  if (!sprite || !sprite->ComponentCharacter()) return;
  if (Leader && Leader->RoleID == sprite->RoleID) return;
  if (!PrepareWalkUp(Leader)) return;
  std::weak_ptr<GSprite> weak = sprite;
  // Opens the stall directly rather than repeating the click, so the leader's state and the
  // distance are not checked again on this path.
  auto open = [weak] {
    if (GScene* scene = Current(); scene && !weak.expired()) scene->OpenPlayerShop(weak.lock());
  };
  if (!WalkUpTo(Leader, sprite->PositionInVector2(), true, open)) return;
  StopLeader();
  OpenPlayerShop(sprite);
}

void GScene::OpenPlayerShop(const std::shared_ptr<GSprite>& sprite) {
  if (PlayZone* zone = PlayZone::GlobalPlayZone(); zone && sprite) zone->RequestOpenTargetShop(sprite->RoleID);
}

// The sprite must not be null; the click handlers that call this test it first. The other faces
// are hidden before this one is shown, as the reverse order would hide it too.
void GScene::SelectAndShowFace(const std::shared_ptr<GSprite>& sprite) {
  SetSelectTarget(sprite);
  RBGlobal::IsClickOnTarget = true;
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) {
    zone->HideAllFace();
    zone->NotifyRoleFace(sprite->RoleID, -1, true);
  }
}

void GScene::OtherRoleClick(const std::shared_ptr<GSprite>& sprite) {
  if (!sprite) return;
  SelectAndShowFace(sprite);
  // A role with a stall name is treated as selling, so the same click both selects it and goes to
  // its stall.
  if (sprite->RoleData && !sprite->RoleData->stallname().empty()) PlayerShopClick(sprite);
}

void GScene::MonsterClick(const std::shared_ptr<GSprite>& sprite) {
  if (sprite) SelectAndShowFace(sprite);
}

void GScene::PetClick(const std::shared_ptr<GSprite>& sprite) {
  if (sprite) SelectAndShowFace(sprite);
}

void GScene::SetSelectTarget(const std::shared_ptr<GSprite>& sprite) {
  // The field SelectTargetDeco hides the type of the same name inside the class, hence the game::
  // in front of the type.
  if (game::SelectTargetDeco* ring = SelectTargetDeco.get()) ring->TargetSprite = sprite;
}

void GScene::RemoveSelectTarget() {
  game::SelectTargetDeco* ring = SelectTargetDeco.get();
  if (!ring) return;
  ring->TargetSprite = nullptr;
  ring->transform().localPosition = {};
}

// Compares object identity, not role id. A null sprite gives false even when the ring has no
// target.
bool GScene::IsSpriteSelected(const std::shared_ptr<GSprite>& sprite) const {
  const game::SelectTargetDeco* ring = SelectTargetDeco.get();
  return ring && sprite && ring->TargetSprite == sprite;
}

// Acts on the press itself, off the interface. Travel and quest end at once, even if the press
// proves to be on an object; the walk is decided later in HandleClickMove.
void GScene::UpdateSelectedObject() {
  if (!engine::Input::GetPointerDown() || Utils::IsClickOnGUI()) return;
  StopSceneTravelAndQuest();
  // Read now, because the pointer may have moved by the time the queued action runs.
  engine::Vector2 screen = engine::Input::pointerPosition();
  // Later, so that the click of an object under the same press marks itself first.
  RunLater(
      [self = this, screen] {
        // The scene may have been replaced in the meantime, so the pointer is compared with the
        // current scene before it is used.
        if (Current() == self) self->HandleClickMove(screen);
      },
      0.1f, 0);
}

void GScene::HandleClickMove(engine::Vector2 screenPosition) {
  std::shared_ptr<GSprite> leader = Leader;
  if (!leader || !EnableChangMap || Incapable(*leader)) return;
  if (InStall()) {
    RBGlobal::AddNotification(kStallMove);
    return;
  }
  if (!leader->CanPositiveMove()) {
    RBGlobal::AddNotification(kHeldMove);
    return;
  }
  if (Busy(*leader) || leader->FlyingSequence.Running()) return;
  // From here to the stop of automatic play the steps also run for a press on an object, since
  // IsClickOnTarget is tested further down.
  RBLeaderMovingManager::StopChasingTarget();
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->HideTextAutoFindPath();
  StopSceneAutomaticPlay();
  engine::Camera* camera = Global::MainCamera.get();
  if (!camera) return;
  engine::Vector3 w = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
  engine::Vector2 world{w.x, w.y};
  // An object has claimed this press: the leader does not walk, and the selection that the
  // object's click has just made is kept.
  if (RBGlobal::IsClickOnTarget) return;
  SkillManager::LastWaitingTarget.reset();
  RBLeaderMovingManager::Done = nullptr;
  std::int64_t now = Now();
  // The throttle covers just the walk and its mark. A tap that comes too soon still clears the
  // waiting target above and the selection below.
  if (now - LastClickTick >= ClickCheckPeriodMilis) {
    RBLeaderMovingManager::LeaderPositiveMoveToPos = world;
    Point target(static_cast<int>(world.x), static_cast<int>(world.y));
    RBLeaderMovingManager::AutoFindRoad(target);
    SetClickMovePos({static_cast<float>(target.X), static_cast<float>(target.Y)});
    LastClickTick = now;
  }
  SkillManager::SelectedTarget.reset();
  RemoveSelectTarget();
}

void GScene::SetClickMovePos(engine::Vector2 p) {
  Effect* mark = ClickMoveDeco.get();
  if (!mark) return;
  // Depth follows the height on the map, so y 200 gives z 0.02.
  mark->transform().localPosition = {p.x, p.y, p.y / 10000};
  // Under a cover (an odd label) the mark shows through; a cell off the grid has no label to read.
  Point cell = GMapData::CellOf(p);
  // CanMove comes first so that the label is read just for a walkable cell. Label 3 is odd and
  // gives half alpha, label 2 full alpha; a blocked cell gets full alpha whatever its label.
  bool covered = CanMove(cell.X, cell.Y) && (CurrentMapData->BlurPositions.Get(cell.X, cell.Y) & 1) != 0;
  mark->SetAlpha(covered ? 0.5f : 1);
}

void GScene::RemoveClickMovePos() {
  Effect* mark = ClickMoveDeco.get();
  if (!mark) return;
  // The mark goes back to the origin, so GetClickMovePos then returns zero, the same as when there
  // is no mark.
  mark->transform().localPosition = {};
  mark->SetAlpha(1);
}

engine::Vector2 GScene::GetClickMovePos() const {
  const Effect* mark = ClickMoveDeco.get();
  if (!mark) return {};
  engine::Vector3 p = mark->transform().localPosition;
  return {p.x, p.y};
}

void GScene::UpdateJoyStickDirection() {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  engine::JoyStick* stick = zone ? zone->JoyStick.get() : nullptr;
  std::shared_ptr<GSprite> leader = Leader;
  if (!stick || !leader || Incapable(*leader)) return;
  engine::Vector2 direction = stick->direction();
  bool deflected = Deflected(direction);
  if (InStall()) {
    // Notified just while the stick is pushed; otherwise an idle stick would raise the notice on
    // each update.
    if (deflected) RBGlobal::AddNotification(kStallMove);
    return;
  }
  if (!leader->CanPositiveMove()) {
    if (deflected) RBGlobal::AddNotification(kHeldMove);
    return;
  }
  if (Busy(*leader) || leader->FlyingSequence.Running()) return;
  // Catches the change from pushed to released. LastJoyPosition is not updated while the leader is
  // busy or flying, so a release during that time still stops the leader on the first update after
  // it.
  if (Deflected(LastJoyPosition) && !deflected) StopLeader();
  LastJoyPosition = direction;
  if (!deflected) return;
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->HideTextAutoFindPath();
  StopSceneAutomaticPlay();
  RemoveClickMovePos();
  SkillManager::LastWaitingTarget.reset();
  std::int64_t now = Now();
  // Limits how often a move or a turn is handled. The steps above it run on every pushed update,
  // so automatic play ends without waiting for this period.
  if (now - LastJoyStickTick < JoyStickCheckDirectionChangePeriodMilis) return;
  RBLeaderMovingManager::Done = nullptr;
  float angle = RBMath::GetAngle360WithXAxis(direction);
  if (Global::Data && Global::Data->LockJoyStickMove) {
    Enum::Direction facing = RBMath::GetDirectionByAngle360(angle);
    if (facing != leader->Direction()) leader->SetDirection(facing);
    LastJoyStickTick = now;
    // No sector is remembered while locked, so the first push after unlocking counts as a new
    // direction and skips the longer wait for an unchanged one.
    LastJoyStickDir = static_cast<int>(Enum::Direction16::None);
    return;
  }
  int d16 = static_cast<int>(RBMath::GetDirection16ByAngle360(angle));
  // A direction in the same one of sixteen sectors is sent again after the longer period; a new
  // sector needs just the shorter check above.
  if (d16 == LastJoyStickDir && now - LastJoyStickTick < JoyStickChangePosEveryMilis) return;
  LastJoyStickDir = d16;
  LastJoyStickTick = now;
  // The move reaches 1.5 times the pixel speed, so a held stick sends the next one before the
  // leader arrives: at 150 a second it aims 225 units ahead.
  RBLeaderMovingManager::MoveByDirVector(RBMath::Dir16ToDirVector(d16),
                                         static_cast<float>(RBGlobal::MoveSpeedToPixel(leader->MoveSpeed())) * 1.5f);
}

}  // namespace game
