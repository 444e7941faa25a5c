/*
 * Keeps the parts of a sprite that change with time: coloured or crippling states, buffs, named
 * timers, queued head texts, scripted actions, death and revival. Most of it is polled: each pass
 * compares stored ticks with the game clock, while series states add up the frame's delta and
 * named timers run as sequences on RBTimerManager. Death passes through three methods sharing
 * IsDeath and deathDelay: DoDeath sets them, ProcessDead counts from them until the object is
 * removed, and DoRevive clears them. The scene view may be absent, so state is updated whether or
 * not there is one to show it.
 */
#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "autoplay/RBLeaderMovingManager.h"
#include "autoplay/RBStoryBoard.h"
#include "data/ActionSets.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBTimerManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/RBMath.h"
#include "world/objects/GSprite.h"
#include "world/objects/SpriteView.h"

namespace game {

using Enum::KE_NPC_DOING;
using Enum::KE_STATE;

namespace {

// In milliseconds: buff durations, the head text gap and the death delays are all compared in this
// unit.
std::int64_t Now() { return Global::GetMyTimer(); }

struct StateTints {
  RgbaColor poison, burn, slow;
};

const StateTints& Tints() {
  static const StateTints tints{*ParseHtmlColor("#149900"), *ParseHtmlColor("#ffa229"), *ParseHtmlColor("#52bfff")};
  return tints;
}

// An empty callback is skipped. Going through Guarded lets a timer routine reach its ForgetTimer
// step even when the callback throws.
void RunCaught(const std::function<void()>& action) {
  if (action) RBDebug::Guarded(action);
}

// The vector runs from the first sprite to the second: with from at (0, 0) and to at (0, -100) it
// is (0, -100), which gives DOWN.
Enum::Direction Towards(const GSprite& from, const GSprite& to) {
  engine::Vector2 d{static_cast<float>(to.PosX() - from.PosX()), static_cast<float>(to.PosY() - from.PosY())};
  return RBMath::GetDirectionByAngle360(RBMath::GetAngle360WithXAxis(d));
}

// Both TempChangeDir variants use this one name, so starting either replaces the other and only
// one turn-back is pending.
constexpr const char* kTempChangeDir = "SpriteTempChangeDir";

}  // namespace

// A duration of -1 never ends. Otherwise the end is inclusive: 300 ms added at tick 0 is over at
// tick 300.
bool GSprite::SpriteBuff::IsOver() const { return Duration != -1 && Now() - AddTick >= Duration; }

// Series states.

void GSprite::AddSeriesState(KE_STATE state, float durationSeconds) {
  SpriteSeriesState fresh{state, durationSeconds, 0};
  // A state already present is overwritten where it stands, with its lifetime back at 0. Its place
  // matters, because RefreshSeriesStateDisplay lets the last tinting state win.
  auto it = std::find_if(seriesStates.begin(), seriesStates.end(), [state](const auto& s) { return s.State == state; });
  if (it != seriesStates.end()) {
    *it = fresh;
  } else {
    seriesStates.push_back(fresh);
  }
  // Asked after the state is stored, so an answer that depends on seriesStates already counts the
  // new one.
  if (!CanMove()) {
    if (IsLeader()) {
      RBLeaderMovingManager::StopMoveImmediately();
    } else {
      StopMove(true);
    }
  }
}

// Only drops the entry. The tint and a paused action are put right by the next
// RefreshSeriesStateDisplay, which starts from white and notices that the stun is gone.
void GSprite::RemoveSeriesState(KE_STATE state) {
  std::erase_if(seriesStates, [state](const SpriteSeriesState& s) { return s.State == state; });
}

// Rebuilds the look from scratch on each pass: white first, then every live tinting state in list
// order, so the last one decides the colour. Expired entries are skipped in the loop and erased
// after it, which keeps the indexes steady while walking.
void GSprite::RefreshSeriesStateDisplay() {
  if (SpriteView* view = View()) view->MixColor(1, 1, 1, 1);
  bool incapacitated = false;
  float dt = engine::Time::deltaTime();
  for (std::size_t i = 0; i < seriesStates.size(); ++i) {
    seriesStates[i].LifeTime += dt;
    if (!seriesStates[i].IsAlive()) continue;
    const RgbaColor* tint = nullptr;
    switch (seriesStates[i].State) {
      case KE_STATE::emSTATE_POISON:
        tint = &Tints().poison;
        break;
      case KE_STATE::emSTATE_BURN:
        tint = &Tints().burn;
        break;
      case KE_STATE::emSTATE_SLOWALL:
      case KE_STATE::emSTATE_SLOWRUN:
        tint = &Tints().slow;
        break;
      case KE_STATE::emSTATE_HURT:
        // The check keeps a running hurt action from being restarted on each pass while the state
        // lasts.
        if (_CurrentAction != KE_NPC_DOING::do_hurt) DoHurt(seriesStates[i].Duration);
        break;
      case KE_STATE::emSTATE_STUN:
        incapacitated = true;
        PauseCurrentAction();
        break;
      default:
        break;
    }
    if (tint) {
      if (SpriteView* view = View()) view->MixColor(tint->r, tint->g, tint->b, tint->a);
    }
  }
  std::erase_if(seriesStates, [](const SpriteSeriesState& s) { return !s.IsAlive(); });
  // Resumes only on the pass where the stun has just gone, whether it expired or was removed;
  // other passes leave the action alone.
  if (lastIsIncapacitated && !incapacitated) ResumeCurrentAction();
  lastIsIncapacitated = incapacitated;
}

// Buffs.

void GSprite::AddBuff(std::int32_t id, std::int64_t durationMs) {
  // Adding a buff again takes the old effect off the view first, so effects don't pile up and the
  // time starts anew. For a new id this does nothing.
  RemoveBuff(id);
  Buffs[id] = SpriteBuff{id, Now(), durationMs};
  if (SpriteView* view = View()) view->AddEffect(id, Enum::EffectType::Buff);
}

void GSprite::RemoveBuff(std::int32_t id) {
  if (Buffs.erase(id) == 0) return;
  if (SpriteView* view = View()) view->RemoveEffect(id);
}

void GSprite::ProcessBuffs() {
  if (Buffs.empty()) return;
  // Ids are collected first because RemoveBuff erases from Buffs, which would invalidate the
  // iterator of a loop still walking it.
  std::vector<std::int32_t> over;
  for (const auto& [id, buff] : Buffs) {
    if (buff.IsOver()) over.push_back(id);
  }
  for (std::int32_t id : over) RemoveBuff(id);
}

// Named timers.

void GSprite::StartTimer(const std::string& name, engine::Sequence sequence, std::shared_ptr<engine::SequenceId> id) {
  // Without a timer manager the timer is dropped and its callbacks don't run.
  RBTimerManager* host = RBTimerManager::Instance();
  if (!host) return;
  *id = host->StartSequence(std::move(sequence));
  // The sequence takes its first step inside StartSequence, and an id of 0 means it already ended
  // there. Then a stopped entry left under this name is cleared, while a running one was set by
  // the callback itself and stays.
  if (*id != 0) {
    SpriteTimers[name] = SpriteTimer{name, SequenceHandle{engine::Handle<engine::Component>(host), *id}};
  } else if (auto it = SpriteTimers.find(name); it != SpriteTimers.end() && !it->second.Sequence.Running()) {
    SpriteTimers.erase(it);  // it ended within its first step
  }
}

void GSprite::ForgetTimer(const std::string& name, engine::SequenceId id) {
  auto it = SpriteTimers.find(name);
  // A callback may have set a new timer of the same name; that one stays.
  if (it != SpriteTimers.end() && it->second.Sequence.Id == id) SpriteTimers.erase(it);
}

// The callback runs even if the sprite has gone; only the bookkeeping needs it, hence the weak
// pointer. The id comes through a shared pointer because the routine is created before
// StartSequence can supply it.
engine::Sequence GSprite::TimerRoutine(std::weak_ptr<GSprite> weak, std::string name, float seconds,
                                       std::function<void()> done, std::shared_ptr<engine::SequenceId> id) {
  co_await engine::WaitForSeconds{seconds};
  RunCaught(done);
  if (auto self = weak.lock()) self->ForgetTimer(name, *id);
}

// Ticks at once and then after each wait, counting nominal periods rather than real time. A
// duration of 1.0 with period 0.25 ticks at elapsed 0, 0.25, 0.5 and 0.75, and done follows the
// fourth wait. With a duration of 0 there is no tick and done runs immediately. The period must be
// above 0, as elapsed grows by nothing else.
engine::Sequence GSprite::PeriodicTimerRoutine(std::weak_ptr<GSprite> weak, std::string name, float duration,
                                               float period, std::function<void()> tick, std::function<void()> done,
                                               std::shared_ptr<engine::SequenceId> id) {
  for (float elapsed = 0; elapsed < duration; elapsed += period) {
    RunCaught(tick);
    co_await engine::WaitForSeconds{period};
  }
  RunCaught(done);
  if (auto self = weak.lock()) self->ForgetTimer(name, *id);
}

void GSprite::SetTimer(const std::string& name, float seconds, std::function<void()> done) {
  // Stops the former holder of the name, so at most one timer runs under it.
  StopTimer(name);
  auto id = std::make_shared<engine::SequenceId>(0);
  StartTimer(name, TimerRoutine(Weak(), name, seconds, std::move(done), id), id);
}

void GSprite::SetTimer(const std::string& name, float duration, float period, std::function<void()> tick,
                       std::function<void()> done) {
  StopTimer(name);
  auto id = std::make_shared<engine::SequenceId>(0);
  StartTimer(name, PeriodicTimerRoutine(Weak(), name, duration, period, std::move(tick), std::move(done), id), id);
}

// Neither callback is called for a stopped timer. Its entry stays in the map until a later timer
// of the same name replaces or clears it.
void GSprite::StopTimer(const std::string& name) {
  if (auto it = SpriteTimers.find(name); it != SpriteTimers.end()) it->second.Sequence.Stop();
}

// ChangeDirection turns the view but leaves _CurrentDir alone. The end callback reads that field
// when it fires, so a facing set in the meantime is the one restored.
void GSprite::TempChangeDir(Enum::Direction direction, float seconds) {
  ChangeDirection(direction);
  SetTimer(kTempChangeDir, seconds, [weak = Weak()] {
    if (auto self = weak.lock()) self->ChangeDirection(self->_CurrentDir);
  });
}

// Turns towards the target at once and again every 0.2 s, so a moving target is followed. Weak
// pointers keep the timer from prolonging either life; a tick with one of them gone does nothing.
void GSprite::TempChangeDirFollowTarget(const std::shared_ptr<GSprite>& target, float seconds) {
  SetTimer(
      kTempChangeDir, seconds, 0.2f,
      [weak = Weak(), weakTarget = std::weak_ptr<GSprite>(target)] {
        auto self = weak.lock();
        auto to = weakTarget.lock();
        if (self && to) self->ChangeDirection(Towards(*self, *to));
      },
      [weak = Weak()] {
        if (auto self = weak.lock()) self->ChangeDirection(self->_CurrentDir);
      });
}

// Head texts and scripted actions.

void GSprite::ProcessHeadText() {
  if (queueFlyingText.empty()) return;
  std::int64_t now = Now();
  // TextFlyAddTime is in seconds, hence the factor 1000. At most one text is shown per pass.
  if (now - lastProcessHeadTextTick < static_cast<std::int64_t>(TextFlyAddTime * 1000)) return;
  lastProcessHeadTextTick = now;
  // Taken out of the queue before it runs, so the text's own code may queue another.
  std::function<void()> show = std::move(queueFlyingText.front());
  queueFlyingText.pop_front();
  if (show) show();
}

void GSprite::QueueOthersAction(std::function<void()> process, std::function<bool()> isDone,
                                std::function<void()> finish) {
  othersAction.push_back(OthersAction{std::move(process), std::move(isDone), std::move(finish)});
}

// An action without IsDone counts as done as soon as it has started. Finish of the current action
// runs just before the next one's Process, so it waits until another action is queued.
void GSprite::ProcessOthersAction() {
  if (currentOthersAction && currentOthersAction->IsDone && !currentOthersAction->IsDone()) return;
  if (othersAction.empty()) return;
  if (currentOthersAction && currentOthersAction->Finish) currentOthersAction->Finish();
  currentOthersAction = std::move(othersAction.front());
  othersAction.pop_front();
  if (currentOthersAction->Process) currentOthersAction->Process();
}

// Death and revival.

void GSprite::DoDeath() {
  SpriteView* monster = _ComponentMonster.get();
  if (_SpriteType == GSpriteTypes::TraderCarriage) {
    // The record is emptied before UpdateHP, so that the bar is refreshed after the life is 0.
    if (TraderCarriageData) TraderCarriageData->set_hp(0);
    if (monster) monster->UpdateHP();
    if (Global::Data) Global::Data->TraderCarriages.erase(RoleID);
  } else if (_SpriteType == GSpriteTypes::Pet) {
    if (PetData) PetData->set_hp(0);
    if (monster) monster->UpdateHP();
    if (Global::Data) Global::Data->SystemPets.erase(RoleID);
    std::shared_ptr<::game::RoleData> leader = GData::RoleData();
    // A pet's RoleID is its own id plus the pet base, so the base is taken off before comparing:
    // base + 5 matches a current pet of 5.
    if (leader && RoleID - static_cast<std::int64_t>(Enum::ObjectBaseID::Pet) == leader->currentpetid()) {
      leader->set_currentpetid(-1);
    }
  }
  // Stands below the companion branches on purpose of order: their life and global entries are
  // cleared even when the sprite is already dead.
  if (IsDeath) {
    RBDebug::LogError("Already dead, nothing to do!");
    return;
  }
  ClearActions();
  if (SpriteView* view = View()) {
    view->UnlockRender();
    view->Die();
  }
  // Set before ProcessDead, which takes its dead branch and, with the delay just started, does not
  // yet remove the object.
  IsDeath = true;
  deathDelay = Now();
  ProcessDead();
  StopMove(true);
}

void GSprite::DeathDisplay() {
  if (!IsDeath) {
    DoDeath();
  } else {
    // DoDeath would only log an error for a sprite already dead, so the companion's life and bar
    // are refreshed here instead.
    if (_SpriteType == GSpriteTypes::Pet || _SpriteType == GSpriteTypes::TraderCarriage) {
      if (PetData) PetData->set_hp(0);
      if (TraderCarriageData) TraderCarriageData->set_hp(0);
      if (SpriteView* monster = _ComponentMonster.get()) monster->UpdateHP();
    }
    // Players stay until revived; every other kind counts down to its removal.
    if (_SpriteType != GSpriteTypes::Leader && _SpriteType != GSpriteTypes::Other) ProcessDead();
  }
  if (_SpriteType == GSpriteTypes::Leader) ShowLeaderReviveFrame();
}

void GSprite::ShowLeaderReviveFrame() const {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  // An open frame is left as it is, so repeated death messages don't open it again.
  if (!zone || zone->UIReviveFrame.IsOpen()) return;
  std::shared_ptr<::game::RoleData> role = GData::RoleData();
  const Config::Map* map = role ? Loader::Maps.Find(role->mapcode()) : nullptr;
  if (!map) return;
  const engine::Vector2 cell = RBGlobal::WorldPositionToGridPosition(static_cast<float>(_PosX), static_cast<float>(_PosY));
  // The map's own rule until the server's frame says otherwise.
  bool here = false;
  if (Global::Data && Global::Data->GameScene && Global::Data->GameScene->CurrentMapData) {
    here = Global::Data->GameScene->CurrentMapData->Setting.AllowReviveAtPos;
  }
  // Shows the map's name and the grid cell of the leader; the attacker line is fixed text saying
  // it is not yet known.
  zone->ShowReviveFrame(fmt::format("Địa điểm trọng thương: <color=green>{0}</color>, vị trí <color=#42efff>({1}, "
                                    "{2})</color>.\nĐối tượng đả thương: <color=yellow>Chưa rõ</color>.",
                                    map->Name, static_cast<int>(cell.x), static_cast<int>(cell.y)),
                        here);
}

// Returns whether the sprite was already dead on entry. The pass that first marks a leader dead
// still returns false.
bool GSprite::ProcessDead() {
  std::int64_t now = Now();
  if (IsDeath) {
    if (_SpriteType == GSpriteTypes::Leader || _SpriteType == GSpriteTypes::Other ||
        _SpriteType == GSpriteTypes::FakeRole) {
      // Player kinds are never removed here; the delay only runs out and is armed again while life
      // stays at 0.
      if (deathDelay == 0) {
        if (HP() <= 0) deathDelay = now + 1000;
      } else if (now - deathDelay >= 1000) {
        deathDelay = 0;
      }
      return true;
    }
    // Removal comes once 3000 ms have passed: dead at 100, gone at 3100. Nothing of the sprite is
    // touched after the call, since it may have been the last owner's release.
    if (now - deathDelay >= 3000) RBGlobal::RemoveObject(Self(), true);
    return true;
  }
  if (_SpriteType == GSpriteTypes::Leader && HP() <= 0 && _CurrentAction != KE_NPC_DOING::do_death) {
    IsDeath = true;
    deathDelay = now;
  }
  return false;
}

void GSprite::DoRevive() {
  if (!IsDeath) return;
  // Cleared first, so the calls below already work on a living sprite. Life is not raised here: a
  // leader whose HP() is still 0 can be marked dead again by ProcessDead.
  IsDeath = false;
  deathDelay = 0;
  ClearActions();
  if (SpriteView* view = View()) view->UnlockRender();
  AddAction(KE_NPC_DOING::do_stand, -1, nullptr, nullptr, -1);
  StopMove(true);
}

}  // namespace game
