/*
 * Runs the sprite's timed actions and moves it along a path. The Do requests put entries in
 * QueueActions; ProcessAction, called once a frame, makes the front entry doingAction when the
 * current one is completed, and StartAction stamps it and hands it to the view. Movement runs
 * beside this as a sequence on the storyboard: MoveRoutine takes waypoints off MovePaths and
 * StepMove changes the position frame by frame. The two meet in doingAction, since walking and
 * running are endless actions of the same queue. moveSerial_ rises with each start and stop, so a
 * routine holding an older number ends itself.
 */
#include <cmath>
#include <limits>

#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "autoplay/RBStoryBoard.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "world/RBMath.h"
#include "world/objects/GSprite.h"
#include "world/objects/SpriteView.h"

namespace game {

using Enum::KE_NPC_DOING;
using Enum::KE_STATE;

namespace {

std::int64_t Now() { return Global::GetMyTimer(); }

// Seconds from the network as whole milliseconds: saturated, and 0 for NaN.
std::int64_t ToTicks(double milliseconds) {
  if (std::isnan(milliseconds)) return 0;
  // The bound lies just under the int64 limit of about 9.22e18, because casting a double outside
  // that range is undefined. 1234.9 becomes 1234, and 1e19 becomes the largest int64.
  constexpr double kMax = 9.2e18;
  if (milliseconds >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (milliseconds <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(milliseconds);
}

bool IsWalkOrRun(const GSprite::QueueActionInfo* action) {
  return action && (action->Action == KE_NPC_DOING::do_walk || action->Action == KE_NPC_DOING::do_run);
}

// A stand that may be cut short at once: an endless one, or one the queue made. A stand requested
// with a length, such as the 0.5 s of DoStand(true), has to run out first.
bool IsIdleStand(const GSprite::QueueActionInfo* action) {
  return action && action->Action == KE_NPC_DOING::do_stand && (action->DurationTick == -1 || action->IsAuto);
}

// Both run, in order.
std::function<void()> Then(std::function<void()> first, std::function<void()> second) {
  // An empty side returns the other unchanged, so the result is empty only when both are, and the
  // callers' tests before a call keep working.
  if (!first) return second;
  if (!second) return first;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

// Blocking states of the ability checks.
constexpr KE_STATE kMoveBlocks[] = {KE_STATE::emSTATE_HURT,   KE_STATE::emSTATE_STUN,  KE_STATE::emSTATE_FIXED,
                                    KE_STATE::emSTATE_PALSY,  KE_STATE::emSTATE_FREEZE, KE_STATE::emSTATE_KNOCK,
                                    KE_STATE::emSTATE_DRAG,   KE_STATE::emSTATE_FLOAT};
// Differs from the list above in two states: a sprite in emSTATE_FIXED cannot move but can do
// logic, and emSTATE_CONFUSE blocks logic here, while it blocks movement only in the positive
// check.
constexpr KE_STATE kLogicBlocks[] = {KE_STATE::emSTATE_HURT,    KE_STATE::emSTATE_STUN, KE_STATE::emSTATE_PALSY,
                                     KE_STATE::emSTATE_FREEZE,  KE_STATE::emSTATE_CONFUSE,
                                     KE_STATE::emSTATE_KNOCK,   KE_STATE::emSTATE_DRAG, KE_STATE::emSTATE_FLOAT};

// The one-hit actions: the attack or cast speed times them, a short one takes 0.2 s.
void DoStrike(GSprite& sprite, KE_NPC_DOING doing, bool byAttackSpeed, bool isShort) {
  if (sprite.IsDeath) return;
  double duration =
      isShort ? 0.2
              : RBGlobal::AttackSpeedToFrameDuration(byAttackSpeed ? sprite.AttackSpeed() : sprite.CastSpeed()) - 0.1;
  // What was running or queued is dropped without its Done callback, so the strike starts at the
  // next ProcessAction unless the sprite is paused.
  sprite.ClearActions();
  sprite.AddAction(doing, duration, nullptr, nullptr, -1);
}

}  // namespace

// An endless entry, or one not yet started, does not count as completed. Started at 5000 with a
// length of 700, an entry is completed from 5700 on.
bool GSprite::QueueActionInfo::IsCompleted() const {
  return StartTick != -1 && DurationTick != -1 && Now() - StartTick >= DurationTick;
}

// The leader's stall is known from the session's own stall data, another player's from a non-empty
// stall name in the role table. A sprite without a character view is not selling.
bool GSprite::IsStallSelling() const {
  if (!_ComponentCharacter || !Global::Data) return false;
  if (IsLeader()) return Global::Data->StallDataItem.has_value();
  auto other = Global::Data->OtherRoles.find(RoleID);
  return other != Global::Data->OtherRoles.end() && other->second && !other->second->stallname().empty();
}

bool GSprite::Blocked(bool positive, bool logic) const {
  for (const SpriteSeriesState& s : seriesStates) {
    if (!s.IsAlive()) continue;
    // With logic set, only kLogicBlocks counts and positive has no effect.
    if (logic) {
      for (KE_STATE b : kLogicBlocks) {
        if (s.State == b) return true;
      }
      continue;
    }
    if (positive && s.State == KE_STATE::emSTATE_CONFUSE) return true;
    for (KE_STATE b : kMoveBlocks) {
      if (s.State == b) return true;
    }
  }
  return false;
}

// Selling at a stall is not tested here, as it stops movement but not logic.
bool GSprite::CanDoLogic() const { return !IsDeath && HP() >= 1 && !Blocked(false, true); }

bool GSprite::CanMove() const {
  return !IsDeath && HP() >= 1 && !IsStallSelling() && !Blocked(false, false);
}

bool GSprite::CanPositiveMove() const {
  return !IsDeath && HP() >= 1 && !IsStallSelling() && !Blocked(true, false);
}

bool GSprite::IsReadyToMove() const {
  // An idle stand counts as completed, else a standing sprite could never be sent walking.
  return CanPositiveMove() && (IsWalkOrRun(doingAction.get()) || IsCurrentActionCompleted());
}

bool GSprite::IsCurrentActionCompleted() const {
  return !doingAction || IsIdleStand(doingAction.get()) || doingAction->IsCompleted();
}

// No Done callback of the dropped entries runs, and _CurrentAction keeps its value until the next
// action starts.
void GSprite::ClearActions() {
  QueueActions.clear();
  doingAction.reset();
}

void GSprite::AddAction(KE_NPC_DOING action, double duration, std::function<void()> start,
                        std::function<void()> done, int times) {
  // A times of -1 counts as one for the length but is stored as given in Param1. 0.35 s with times
  // 2 gives 700 ms.
  int count = times == -1 ? 1 : times;
  std::int64_t total = duration == -1 ? -1 : ToTicks(duration * 1000 * count);
  // Only a waiting entry is merged into, not the action already running. If 500 ms is queued, a
  // request of 800 ms raises it to 800, and one of 300 ms leaves it at 500 but still adds its
  // callbacks.
  if (!QueueActions.empty() && QueueActions.back()->Action == action) {
    QueueActionInfo& last = *QueueActions.back();
    if (total == -1) {
      last.DurationTick = -1;
      last.Param1 = times;
    } else if (last.DurationTick != -1 && total > last.DurationTick) {
      last.DurationTick = total;
      last.Param1 = times;
    }
    last.Start = Then(std::move(last.Start), std::move(start));
    last.Done = Then(std::move(last.Done), std::move(done));
    last.IsAuto = false;
    return;
  }
  auto entry = std::make_shared<QueueActionInfo>();
  entry->Action = action;
  entry->DurationTick = total;
  entry->Start = std::move(start);
  entry->Done = std::move(done);
  entry->Param1 = times;
  QueueActions.push_back(std::move(entry));
}

// Here duration is the whole length, where AddAction multiplies it by times. The view is not told
// and the replaced action's Done does not run. The start time is set here because StartAction is
// not called for this entry.
void GSprite::ReplaceCurrentActionWith(KE_NPC_DOING action, double duration, std::function<void()> start,
                                       std::function<void()> done, int times) {
  auto entry = std::make_shared<QueueActionInfo>();
  entry->Action = action;
  entry->DurationTick = duration == -1 ? -1 : ToTicks(duration * 1000);
  entry->StartTick = Now();
  entry->Start = std::move(start);
  entry->Done = std::move(done);
  entry->Param1 = times;
  doingAction = std::move(entry);
  _CurrentAction = action;
}

// Needs a current action. Both DoStand forms call it only after IsCurrentActionCompleted has
// returned false, which rules out a null doingAction.
void GSprite::ChainOnDone(std::function<void()> request) {
  doingAction->Done = Then(std::move(doingAction->Done), std::move(request));
}

void GSprite::DoStand(bool force) {
  if (IsDeath) return;
  if (!force && QueueActions.empty() && IsIdleStand(doingAction.get())) return;
  if (IsWalkOrRun(doingAction.get()) || IsCurrentActionCompleted()) {
    ClearActions();
    // Without the force flag the queue makes the stand itself.
    if (force) AddAction(KE_NPC_DOING::do_stand, 0.5, nullptr, nullptr, -1);
    return;
  }
  // The request repeats itself when the running action ends; that action then counts as completed,
  // so the second call takes the branch above. The weak pointer keeps the stored callback from
  // holding its own sprite alive.
  ChainOnDone([weak = Weak(), force] {
    if (auto self = weak.lock()) self->DoStand(force);
  });
}

void GSprite::DoStand(double duration, std::function<void()> done) {
  if (IsDeath) return;
  if (QueueActions.empty() && IsIdleStand(doingAction.get())) return;
  if (IsWalkOrRun(doingAction.get()) || IsCurrentActionCompleted()) {
    ClearActions();
    // With -1 nothing is queued and done is dropped; the empty queue then leads ProcessAction to a
    // stand of its own, except after a sit.
    if (duration != -1) AddAction(KE_NPC_DOING::do_stand, duration, nullptr, std::move(done), -1);
    return;
  }
  ChainOnDone([weak = Weak(), duration, done = std::move(done)] {
    if (auto self = weak.lock()) self->DoStand(duration, done);
  });
}

void GSprite::DoWalk() {
  if (IsDeath || (doingAction && doingAction->Action == KE_NPC_DOING::do_walk)) return;
  ClearActions();
  AddAction(KE_NPC_DOING::do_walk, -1, nullptr, nullptr, -1);
}

void GSprite::DoRun() {
  // MoveRoutine calls this at each waypoint. Without the test for a run already under way, every
  // waypoint would clear the queue and start the run on the view anew.
  if (IsDeath || (doingAction && doingAction->Action == KE_NPC_DOING::do_run)) return;
  ClearActions();
  AddAction(KE_NPC_DOING::do_run, -1, nullptr, nullptr, -1);
}

void GSprite::DoNormalAttack(bool byAttackSpeed, bool isShort) {
  DoStrike(*this, KE_NPC_DOING::do_attack, byAttackSpeed, isShort);
}
void GSprite::DoSpecialAttack(bool byAttackSpeed, bool isShort) {
  DoStrike(*this, KE_NPC_DOING::do_rushattack, byAttackSpeed, isShort);
}
void GSprite::DoMagic(bool byAttackSpeed, bool isShort) {
  DoStrike(*this, KE_NPC_DOING::do_magic, byAttackSpeed, isShort);
}

void GSprite::DoAttackMultipleTimes(int times) {
  if (IsDeath) return;
  if (times < 1) times = 1;
  ClearActions();
  // For two hits the duration is 0.35 s each, AddAction multiplies it back to 700 ms in all, and
  // HandToView divides by the hits again.
  AddAction(KE_NPC_DOING::do_manyattack, 0.7 / times, nullptr, nullptr, times);
}

void GSprite::DoSpecialAttackMultipleTimes(int times) {
  if (IsDeath) return;
  if (times < 1) times = 1;
  ClearActions();
  AddAction(KE_NPC_DOING::do_runattackmany, 0.7 / times, nullptr, nullptr, times);
}

void GSprite::DoRunAttack(double duration) {
  if (IsDeath) return;
  ClearActions();
  AddAction(KE_NPC_DOING::do_runattack, duration, nullptr, nullptr, -1);
}

void GSprite::DoFly(double duration) {
  if (IsDeath) return;
  ClearActions();
  AddAction(KE_NPC_DOING::do_jump, duration, nullptr, nullptr, -1);
}

void GSprite::DoSit() {
  if (IsDeath) return;
  ClearActions();
  AddAction(KE_NPC_DOING::do_sit, 1.0, nullptr, nullptr, -1);
}

void GSprite::DoHurt(double duration) {
  if (IsDeath) return;
  ClearActions();
  AddAction(KE_NPC_DOING::do_hurt, duration, nullptr, nullptr, -1);
}

// Does nothing while the current action still runs, so an entry queued behind an endless walk or
// run waits until that is cleared. Otherwise the finished action's Done runs and the front entry
// starts; with nothing queued the sprite falls back to a stand.
void GSprite::ProcessAction() {
  if (pauseCurrentAction || !IsCurrentActionCompleted()) return;
  if (!QueueActions.empty()) {
    if (doingAction && doingAction->Done) {
      // Called through a copy, because the callback may clear the actions and so destroy the entry
      // that owns it.
      std::function<void()> done = doingAction->Done;
      done();
    }
    // The callback may have cleared the queue (a chained stand); then the queue goes on below.
    if (!QueueActions.empty()) {
      doingAction = QueueActions.front();
      QueueActions.pop_front();
      StartAction(*doingAction);
      return;
    }
  }
  if (doingAction) {
    if (IsIdleStand(doingAction.get())) {
      // Changes an expired fighting stance into the endless normal one; Param1 stays 0 in the new
      // stand, so this happens once.
      if (doingAction->Param1 == 1 && Now() - lastProcessFightTick >= StandIdleChangeToNormalStandTime) {
        auto stand = std::make_shared<QueueActionInfo>();
        stand->Action = KE_NPC_DOING::do_stand;
        stand->IsAuto = true;
        doingAction = stand;
        StartAction(*stand);
      }
      return;
    }
    // The extra pointer keeps the entry alive through its callback. The comparison after it shows
    // whether the callback put another action in its place, which must then stay.
    std::shared_ptr<QueueActionInfo> finished = doingAction;
    if (finished->Done) finished->Done();
    if (doingAction == finished) doingAction.reset();
    // What its callback queued starts now rather than after a stand of one frame.
    if (!QueueActions.empty()) {
      if (!doingAction) {
        doingAction = QueueActions.front();
        QueueActions.pop_front();
        StartAction(*doingAction);
      }
      return;
    }
  }
  // After a sit has run out _CurrentAction is still do_sit, so no stand follows and the sprite
  // keeps its pose until a new action is queued.
  if (doingAction || _CurrentAction == KE_NPC_DOING::do_sit || IsDeath) return;
  auto stand = std::make_shared<QueueActionInfo>();
  stand->Action = KE_NPC_DOING::do_stand;
  stand->IsAuto = true;
  std::int64_t sinceFight = Now() - lastProcessFightTick;
  // The fighting stance gets what is left of the 10000 ms: with the last fight at 5000 and the
  // stand made at 8000, it lasts 7000 and gives way at 15000. kNever is far enough back to fail
  // this test, yet small enough that the subtraction does not overflow.
  if (sinceFight <= StandIdleChangeToNormalStandTime) {
    stand->Param1 = 1;
    stand->DurationTick = StandIdleChangeToNormalStandTime - sinceFight;
  }
  doingAction = stand;
  StartAction(*stand);
}

// State and start time are set before the view and the callback are called, so both find the new
// action in place. The callback comes last because it may clear the actions, after which the entry
// must not be touched.
void GSprite::StartAction(QueueActionInfo& action) {
  _CurrentAction = action.Action;
  action.StartTick = Now();
  HandToView(action);
  if (action.Start) {
    std::function<void()> start = action.Start;
    start();
  }
}

// The character view is preferred. With only a monster view, walking shows as running and magic as
// an attack, while jumping and sitting show nothing; the action still takes its time in the queue.
void GSprite::HandToView(const QueueActionInfo& action) {
  SpriteView* character = _ComponentCharacter.get();
  SpriteView* view = character ? character : _ComponentMonster.get();
  if (character) character->ResetModelPosition();
  float seconds = static_cast<float>(static_cast<double>(action.DurationTick) / 1000);
  // The mark is set as a fighting action starts, so the 10000 ms of fighting stance count from its
  // start and not its end. It is set even without a view.
  auto fought = [this] { lastProcessFightTick = Now(); };
  // Param1 is -1 for an action asked for once, and at least 1 is needed as the divisor below.
  int hits = action.Param1 < 1 ? 1 : action.Param1;
  switch (action.Action) {
    case KE_NPC_DOING::do_stand:
      if (!view) break;
      // The length alone picks the stance: an endless stand is the normal one, a timed stand the
      // fighting one unless the character rides. A length of 0 leaves the view as it is.
      if (action.DurationTick == -1) {
        view->Stand();
      } else if (action.DurationTick > 0) {
        if (character && RoleData && RoleData->isriding()) {
          view->Stand();
        } else {
          view->FightStand();
        }
      }
      break;
    case KE_NPC_DOING::do_walk:
      if (character) {
        character->Walk();
      } else if (view) {
        view->Run();
      }
      break;
    case KE_NPC_DOING::do_run:
      if (view) view->Run();
      break;
    case KE_NPC_DOING::do_jump:
      if (character) character->Jump(seconds);
      break;
    case KE_NPC_DOING::do_magic:
      if (character) {
        character->PlayMagicAction(seconds);
      } else if (view) {
        view->Attack(seconds);
      }
      fought();
      break;
    case KE_NPC_DOING::do_attack:
      if (view) view->Attack(seconds);
      fought();
      break;
    case KE_NPC_DOING::do_rushattack:
      if (view) view->SpecialAttack(seconds);
      fought();
      break;
    case KE_NPC_DOING::do_runattack:
      if (view) view->RunAttack(seconds);
      fought();
      break;
    case KE_NPC_DOING::do_manyattack:
      if (view) view->AttackMultipleTimes(seconds / static_cast<float>(hits), hits);
      fought();
      break;
    case KE_NPC_DOING::do_runattackmany:
      if (view) view->SpecialAttackMultipleTimes(seconds / static_cast<float>(hits), hits);
      fought();
      break;
    case KE_NPC_DOING::do_sit:
      if (character) character->Sit(seconds);
      break;
    case KE_NPC_DOING::do_hurt:
      if (view) view->Hurt(seconds);
      break;
    case KE_NPC_DOING::do_death:
      if (view) view->Die();
      break;
    default:
      break;
  }
}

void GSprite::PauseCurrentAction() {
  if (pauseCurrentAction) return;
  pauseCurrentAction = true;
  // Remembered so that ResumeCurrentAction can tell whether the same action is still current.
  pausedAction_ = doingAction;
  if (doingAction && doingAction->DurationTick != -1 && doingAction->StartTick != -1) {
    // The length shrinks to the rest: an action of 700 ms paused after 200 keeps 500, and resuming
    // sets the start time to now so that those 500 run in full. A rest below 0 would not be valid,
    // and exactly -1 would mean endless.
    std::int64_t left = doingAction->DurationTick - (Now() - doingAction->StartTick);
    doingAction->DurationTick = left > 0 ? left : 0;
  }
  if (SpriteView* view = View()) view->PauseAllActions();
}

void GSprite::ResumeCurrentAction() {
  if (!pauseCurrentAction) return;
  pauseCurrentAction = false;
  std::shared_ptr<QueueActionInfo> paused = std::exchange(pausedAction_, nullptr);
  // A request dropped the paused action meanwhile: what replaced it starts on its own.
  if (paused != doingAction) return;
  if (doingAction && doingAction->StartTick != -1) doingAction->StartTick = Now();
  if (SpriteView* view = View()) view->ResumeActions();
}

// Path movement.

void GSprite::StartMove(std::deque<engine::Vector2> path, KE_NPC_DOING action, std::function<void()> done) {
  if (IsLeader()) RBAutoFightManager::IsCallingPet = false;
  // Must precede the assignments below: it runs the earlier path's done callback and then clears
  // both MovePaths and moveDone.
  StopMove(true);
  MovePaths = std::move(path);
  moveDone = std::move(done);
  IsMoving = true;
  if (action == KE_NPC_DOING::do_walk) {
    DoWalk();
  } else if (action == KE_NPC_DOING::do_run) {
    DoRun();
  }
  StartMoving();
}

void GSprite::RefreshMove(KE_NPC_DOING action) {
  // Keeps the waypoints and moveDone for the restarted path. Its stand request also drops a
  // running walk or run, so that DoWalk or DoRun below queues a new one.
  StopMoving(false, false);
  IsMoving = true;
  bool leader = IsLeader();
  // The leader's marker on the ground follows here once the scene has it.
  if (leader && !MovePaths.empty()) {
    RBLeaderMovingManager::LeaderMoveToPos = MovePaths.back();
    PlayZone* zone = PlayZone::GlobalPlayZone();
    if (UILocalMap* map = zone ? zone->UILocalMap.Get() : nullptr; map && map->gameObject().activeInHierarchy())
      map->UpdateLocalMapFlagPos(MovePaths.back());
  }
  if (action == KE_NPC_DOING::do_walk) {
    DoWalk();
  } else if (action == KE_NPC_DOING::do_run) {
    DoRun();
  }
  StartMoving();
}

void GSprite::StopMove(bool clearPath) { StopMoving(clearPath, true); }

void GSprite::StopMoving(bool clearPath, bool runDone) {
  // Raised before anything else, so that a routine which still gets to run finds its number
  // outdated and ends.
  ++moveSerial_;
  movingSequence.Stop();
  IsMoving = false;
  if (runDone) {
    // Taken before it runs, so that it runs once whatever it starts.
    if (std::function<void()> done = std::exchange(moveDone, nullptr)) done();
  }
  DoStand(-1, nullptr);
  if (clearPath) {
    MovePaths.clear();
    moveDone = nullptr;
  }
  // For the leader the click-move marker and the movement manager are stopped here once they exist.
}

void GSprite::StartMoving() {
  RBStoryBoard* host = RBStoryBoard::Instance();
  if (!host) return;
  std::uint64_t serial = ++moveSerial_;
  engine::SequenceId id = host->StartSequence(MoveRoutine(Weak(), serial));
  // If the routine already ran inside StartSequence and its callbacks started or stopped a path,
  // the number has moved on, and this older id must not overwrite the newer handle.
  if (moveSerial_ == serial) movingSequence = {engine::Handle<engine::Component>(host), id};
}

// Handles one waypoint per round. The sprite is held only between waits, through a pointer locked
// anew each time, so a path under way does not keep a removed sprite alive.
engine::Sequence GSprite::MoveRoutine(std::weak_ptr<GSprite> weak, std::uint64_t serial) {
  for (;;) {
    engine::Vector2 next;
    float seconds = 0;
    {
      std::shared_ptr<GSprite> self = weak.lock();
      if (!self || self->moveSerial_ != serial) co_return;
      if (self->MovePaths.empty()) {
        // The stand and the flag come before the callback, which may start another path; done
        // afterwards, they would cancel its run and mark it as not moving.
        self->DoStand(-1, nullptr);
        self->IsMoving = false;
        if (std::function<void()> done = std::exchange(self->moveDone, nullptr)) done();
        co_return;
      }
      // A tired leader would walk here; the run below replaces it on the same waypoint, so only the
      // run is kept.
      next = self->MovePaths.front();
      int speed = RBGlobal::MoveSpeedToPixel(self->MoveSpeed());
      if (self->_CurrentAction == KE_NPC_DOING::do_walk) speed /= 2;
      // Released before the wait below, or a sprite with no speed would be held alive by its own
      // path.
      self.reset();
      // The speed is read once per waypoint; a change of speed restarts the path (RefreshMove).
      while (speed <= 0) {
        co_await engine::NextFrame{};
        if (weak.expired()) co_return;
      }
      self = weak.lock();
      if (!self || self->moveSerial_ != serial) co_return;
      self->DoRun();
      float dx = next.x - static_cast<float>(self->_PosX);
      float dy = next.y - static_cast<float>(self->_PosY);
      seconds = std::sqrt(dx * dx + dy * dy) / static_cast<float>(speed);
      // A step this short is finished at once without waiting a frame: at a speed of 400 a
      // distance of 3 takes 0.0075 s, so the sprite is put on the waypoint and the next one
      // follows in the same frame.
      if (seconds < 0.01f) {
        self->SetCoordinate(Point(static_cast<int>(next.x), static_cast<int>(next.y)));
        if (self->IsLeader()) RBLeaderMovingManager::LastMoveTick = Now();
        if (!self->MovePaths.empty()) self->MovePaths.pop_front();
        continue;
      }
      // Steps up to 0.025 s keep the old facing, as their direction says little: at a speed of 400
      // that is a distance of up to 10.
      if (seconds > 0.025f) {
        self->SetDirection(RBMath::GetDirectionByAngle360(RBMath::GetAngle360WithXAxis({dx, dy})));
      }
    }
    co_await StepMove(weak, next, seconds);
    std::shared_ptr<GSprite> self = weak.lock();
    // Checked again after the step, because a path started meanwhile has its own waypoints and
    // must not lose its first one.
    if (!self || self->moveSerial_ != serial) co_return;
    if (!self->MovePaths.empty()) self->MovePaths.pop_front();
  }
}

// Moves in a straight line from the position at the start of the step. The target is set exactly
// in the last frame, so truncation to whole coordinates does not add up along the path.
engine::Sequence GSprite::StepMove(std::weak_ptr<GSprite> weak, engine::Vector2 target, float seconds) {
  engine::Vector2 start;
  {
    std::shared_ptr<GSprite> self = weak.lock();
    if (!self) co_return;
    start = {static_cast<float>(self->_PosX), static_cast<float>(self->_PosY)};
  }
  // The frame time is added after the wait, so the first pass runs with 0 at the starting point.
  for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
    {
      std::shared_ptr<GSprite> self = weak.lock();
      if (!self) co_return;
      if (elapsed >= seconds) {
        self->SetCoordinate(Point(static_cast<int>(target.x), static_cast<int>(target.y)));
      } else {
        // From x 100 to 200 in 0.5 s, an elapsed time of 0.25 gives k 0.5 and x 150. The division
        // cannot meet a 0, since the caller handles steps under 0.01 s itself.
        float k = elapsed < 0 ? 0 : elapsed / seconds;
        self->SetCoordinate(Point(static_cast<int>(start.x + (target.x - start.x) * k),
                                  static_cast<int>(start.y + (target.y - start.y) * k)));
      }
      if (self->IsLeader()) RBLeaderMovingManager::LastMoveTick = Now();
      if (elapsed >= seconds) co_return;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game
