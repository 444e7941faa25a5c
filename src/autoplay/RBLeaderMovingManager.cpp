#include "autoplay/RBLeaderMovingManager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBStoryBoard.h"
#include "engine/Sequence.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBTimerManager.h"
#include "world/GScene.h"
#include "world/RBMath.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"
#include "ui/screen/PlayZone.h"

namespace game {

using Enum::KE_NPC_DOING;

namespace {

constexpr float kGridSize = 20;
constexpr const char* kUnreachable = "Vị trí đích không thể đến được!";

GSprite::SequenceHandle gChase;

std::shared_ptr<GScene> Scene() { return Global::Data ? Global::Data->GameScene : nullptr; }
std::shared_ptr<GSprite> TheLeader() { return Global::Data ? Global::Data->Leader() : nullptr; }
Point Truncated(engine::Vector2 v) { return Point(static_cast<int>(v.x), static_cast<int>(v.y)); }

void HidePathText() {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->HideTextAutoFindPath();
}

// A route that never leaves the start's integer point is no walk.
bool StaysAtStart(const std::vector<engine::Vector2>& route, engine::Vector2 start) {
  for (const engine::Vector2& p : route)
    if (Truncated(p) != Truncated(start)) return false;
  return true;
}

// The leader to move with its start position, off a blocked cell first; none when it cannot move now.
std::shared_ptr<GSprite> Prepare(GScene& scene, engine::Vector2& start) {
  std::shared_ptr<GSprite> leader = TheLeader();
  if (!leader || leader->CurrentAction() == KE_NPC_DOING::do_jump) return nullptr;
  // Moving cancels a timed action in progress.
  if (PlayZone* zone = PlayZone::GlobalPlayZone(); zone && zone->IsProgressBarVisible()) zone->HideProgressBar();
  if (!scene.CanMoveByWorldPos(leader->PositionInVector2())) {
    Point cell(static_cast<int>(leader->PosX() / kGridSize), static_cast<int>(leader->PosY() / kGridSize));
    Point free = RBGlobal::GetRandomNoObsPointAroundPos(cell);
    leader->SetCoordinate(Point(static_cast<int>(free.X * kGridSize), static_cast<int>(free.Y * kGridSize)));
  }
  start = leader->PositionInVector2();
  return leader;
}

// Gait, report and storyboard, shared by both kinds of move.
void Walk(const std::shared_ptr<GSprite>& leader, engine::Vector2 start, engine::Vector2 destination,
          const std::vector<engine::Vector2>& route) {
  std::string text = RBLeaderMovingManager::PathText(route);
  std::int32_t max = leader->StaminaMax();
  std::int32_t percent = max == 0 ? 0 : static_cast<std::int32_t>(std::int64_t{leader->Stamina()} * 100 / max);
  if (percent <= 5) {
    leader->DoWalk();
  } else {
    leader->DoRun();
  }
  if (GameInstance::Game) GameInstance::Game->RBLeaderMoveTo(Truncated(start), Truncated(destination), text);
  if (RBStoryBoard* board = RBStoryBoard::Instance())
    board->AddOrUpdate(leader, text, &RBLeaderMovingManager::MoveDone, KE_NPC_DOING::do_run, true);
}

engine::Sequence Chase(std::weak_ptr<GSprite> weakLeader, std::weak_ptr<GSprite> weakTarget, float distance,
                       std::function<void()> done) {
  constexpr int kStaleLegs = 5;
  float closest = std::numeric_limits<float>::infinity();
  int stale = 0;
  // Gives up without the action: the cast that waited for the chase is dropped.
  auto giveUp = [] {
    gChase = {};
    SkillManager::LastWaitingTarget.reset();
  };
  for (;;) {
    {
      std::shared_ptr<GSprite> leader = weakLeader.lock();
      std::shared_ptr<GSprite> target = weakTarget.lock();
      // A leader or target gone ends the chase: there is nothing left to walk to.
      if (!leader || !target) {
        gChase = {};
        co_return;
      }
      engine::Vector2 from = leader->PositionInVector2();
      engine::Vector2 to = target->PositionInVector2();
      engine::Vector2 v{to.x - from.x, to.y - from.y};
      const float gap = std::sqrt(v.x * v.x + v.y * v.y);
      if (gap <= distance) {
        // Forgotten before the action runs, so that an action starting another chase keeps it.
        gChase = {};
        if (done) done();
        co_return;
      }
      if (gap < closest) {
        closest = gap;
        stale = 0;
      } else if (++stale >= kStaleLegs) {
        giveUp();
        co_return;
      }
      float speed = static_cast<float>(RBGlobal::MoveSpeedToPixel(leader->MoveSpeed()));
      if (leader->CurrentAction() == KE_NPC_DOING::do_walk) speed /= 2;
      if (!RBLeaderMovingManager::AutoFindRoad(
              Truncated(RBMath::FindPointInVectorWithDistance(from, v, 0.2f * speed)))) {
        giveUp();
        co_return;
      }
    }
    co_await engine::WaitForSeconds{0.2f};
  }
}

}  // namespace

std::string RBLeaderMovingManager::PathText(const std::vector<engine::Vector2>& points) {
  std::string text;
  for (const engine::Vector2& p : points) {
    if (!text.empty()) text += '|';
    text += std::to_string(static_cast<int>(p.x)) + "_" + std::to_string(static_cast<int>(p.y));
  }
  return text;
}

bool RBLeaderMovingManager::AutoFindRoad(Point target, std::function<void()> done) {
  std::shared_ptr<GScene> scene = Scene();
  if (!scene) return false;
  engine::Vector2 start;
  std::shared_ptr<GSprite> leader = Prepare(*scene, start);
  if (!leader) return false;
  engine::Vector2 destination{static_cast<float>(target.X), static_cast<float>(target.Y)};
  std::vector<engine::Vector2> route;
  if (RBGlobal::HasPath(start, destination)) route = scene->FindPath(leader.get(), start, destination);
  if (!route.empty() && StaysAtStart(route, start)) {
    // Already there: a walk still under way is ended (its Done dropped), and done runs at once.
    if (leader->IsMoving) StopMove(true, true);
    Done = nullptr;
    if (done) done();
    return true;
  }
  if (route.empty()) {
    // The running fight takes an unreachable spot for a stuck target.
    if (RBAutoFightManager::IsAutoFighting) RBAutoFightManager::BugPostion = 1000;
    RBGlobal::AddNotification(kUnreachable);
    return false;
  }
  Walk(leader, start, destination, route);
  LeaderMoveToPos = destination;
  Done = std::move(done);
  return true;
}

void RBLeaderMovingManager::MoveByDirVector(engine::Vector2 direction, float distance) {
  if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return;
  std::shared_ptr<GScene> scene = Scene();
  if (!scene) return;
  engine::Vector2 start;
  std::shared_ptr<GSprite> leader = Prepare(*scene, start);
  if (!leader) return;
  engine::Vector2 destination = RBMath::FindPointInVectorWithDistance(start, direction, distance);
  if (!RBGlobal::HasPath(start, destination)) {
    destination = RBGlobal::FindLinearNoObsPoint(start, destination);
    if (!RBGlobal::HasPath(start, destination)) {
      RBGlobal::AddNotification(kUnreachable);
      return;
    }
  }
  std::vector<engine::Vector2> route = scene->FindPath(leader.get(), start, destination);
  if (route.empty()) return;
  Walk(leader, start, destination, route);
  LeaderMoveToPos = LeaderPositiveMoveToPos = destination;
}

void RBLeaderMovingManager::MoveDone() {
  // The sprite runs this at arrival and at every stop; Done is for arrival only, so that a stopped
  // or replaced walk does not start its follow-up where the leader never got to. At arrival the
  // route is used up; a stop or a hand-over leaves points.
  // The walk's own traces go first, so that a walk the action starts keeps its destination.
  std::shared_ptr<GSprite> leader = TheLeader();
  const bool arrived = leader && leader->MovePaths.empty();
  std::function<void()> done = std::exchange(Done, nullptr);
  LeaderMoveToPos = {};
  HidePathText();
  if (std::shared_ptr<GScene> scene = Scene()) scene->RemoveClickMovePos();
  if (done && arrived) done();
}

void RBLeaderMovingManager::StopMove(bool stopSprite, bool tellServer) {
  std::shared_ptr<GSprite> leader = TheLeader();
  if (!leader || !leader->IsMoving) return;
  LeaderMoveToPos = LeaderPositiveMoveToPos = {};
  if (stopSprite) leader->StopMove(true);
  HidePathText();
  if (std::shared_ptr<GScene> scene = Scene()) scene->RemoveClickMovePos();
  if (tellServer && GameInstance::Game) GameInstance::Game->SpriteStopMove();
}

void RBLeaderMovingManager::ChaseTarget(const std::shared_ptr<GSprite>& target, float distance,
                                        std::function<void()> done) {
  StopChasingTarget();
  RBTimerManager* host = RBTimerManager::Instance();
  if (!host) return;
  engine::SequenceId id = host->StartSequence(Chase(TheLeader(), target, distance, std::move(done)));
  // The first step may have ended the chase already.
  if (host->sequences().Running(id)) gChase = {engine::Handle<engine::Component>(host), id};
}

void RBLeaderMovingManager::StopChasingTarget() {
  GSprite::SequenceHandle chase = std::exchange(gChase, {});
  chase.Stop();
}

bool RBLeaderMovingManager::IsChasing() { return gChase.Running(); }

void RBLeaderMovingManager::Reset() {
  Done = nullptr;
  LeaderMoveToPos = LeaderPositiveMoveToPos = {};
  LastMoveTick = 0;
  StopChasingTarget();
}

}  // namespace game
