/*
 * Runs the life of the world scene: it loads a map and its leader, shows waiting objects a few at
 * a time, keeps the session alive from timers and tears everything down again. Construction starts
 * the three timers, but their ticks do nothing until GData::PlayGame() holds. LoadScene opens a
 * map and ClearScene returns to the state between maps, with EnableChangMap telling the two apart
 * for position reports and server clock answers. OnRenderScene handles input every frame and
 * drains the waiting lists at a slower pace.
 */
#include "world/GScene.h"

#include <chrono>

#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBAutoPetManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "autoplay/RBStoryBoard.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "net/GameInstance.h"
#include "net/MyDateTime.h"
#include "net/TCPGame.h"
#include "shell/DispatcherTimer.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBRolePreviewManager.h"
#include "ui/core/UIBottomTextManager.h"
#include "ui/core/UIHintItemManager.h"
#include "ui/hud/UIRolePart.h"
#include "ui/screen/PlayZone.h"
#include "world/GMapData.h"
#include "world/GTeleport.h"
#include "world/SelectTargetDeco.h"
#include "world/combat/Effect.h"
#include "world/SelectTargetDeco.h"
#include "world/combat/Effect.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// A monotonic clock, so that setting the system time neither delays nor hastens the heartbeat.
std::int64_t MonotonicMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
}

// The handler is in place before Start, so no tick can find the timer without one.
std::unique_ptr<DispatcherTimer> MakeTimer(const char* name, TimeSpan interval, std::function<void()> tick) {
  auto timer = std::make_unique<DispatcherTimer>(name);
  timer->SetInterval(interval);
  // Set, not added: the timer has this one handler.
  timer->Tick.Clear();
  timer->Tick.Subscribe([tick = std::move(tick)](DispatcherTimer*, const EventArgs&) { tick(); });
  timer->Start();
  return timer;
}

// The action is taken by value: a coroutine copies its parameters into its own frame, whereas a
// reference would dangle after the first wait.
engine::Sequence RunLaterRoutine(std::function<void()> action, float skipForSeconds, int totalSkipFrames) {
  co_await engine::WaitForFrames{totalSkipFrames};
  if (skipForSeconds > 0) co_await engine::WaitForSeconds{skipForSeconds};
  if (action) action();
}

}  // namespace

GScene::GScene() { Scene_Loaded(); }

// Defined here because the header only forward declares DispatcherTimer, and unique_ptr needs the
// complete type to delete it.
GScene::~GScene() = default;

void GScene::Scene_Loaded() {
  using namespace std::chrono_literals;
  // The callbacks hold a bare this, which works because the scene owns the timers and can be
  // neither copied nor moved.
  ClientHeartTimer = MakeTimer("ClientHeartTimer", 10s, [this] { SendClientHeart(); });
  LeaderMovingTimer = MakeTimer("LeaderMovingTimer", 800ms, [this] { LeaderMovingTick(); });
  PingTimer = MakeTimer("PingTimer", 2000ms, [this] { PingTimeTick(); });
}

void GScene::SendClientHeart() {
  if (!GData::PlayGame()) return;
  std::int64_t now = MonotonicMillis();
  // The timer looks every 10 s, but a heartbeat goes out only once 60000 ms have passed since the
  // last. kNever lets the first one through at once.
  if (LastClientHearTicks != kNever && now - LastClientHearTicks <= 59999) return;
  LastClientHearTicks = now;
  GameInstance::Game->SpriteHeart();
}

void GScene::LeaderMovingTick() {
  // Positions are reported only with a map open and a leader on it.
  if (!EnableChangMap || !GData::PlayGame() || !Leader) return;
  GameInstance::Game->SpritePosition();
}

void GScene::PingTimeTick() {
  if (!GData::PlayGame()) return;
  TCPGame& game = *GameInstance::Game;
  double real = engine::Time::realtimeSinceStartup();
  std::int64_t wall = RBGlobal::GetCurrentTimeMilis();
  // The same interval is measured on two clocks, both in milliseconds. Normally each gives about
  // 2000; if the wall clock is moved, only dateTimeSub jumps. The first tick has no earlier mark
  // and sends 0 for both.
  auto processSub = LastProcessTicks ? static_cast<std::int64_t>((real - *LastProcessTicks) * 1000) : 0;
  std::int64_t dateTimeSub = LastDateTimeTicks ? wall - *LastDateTimeTicks : 0;
  game.SpriteCheck(processSub, dateTimeSub);
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) {
    UIRolePart* panel = zone->UIRolePart.Get();
    if (panel && panel->_UIRolePart_PingInfo) panel->_UIRolePart_PingInfo->SendPing();
  }
  // Stored before the timeout check, which may return early, so the next tick still measures a
  // single interval.
  LastProcessTicks = real;
  LastDateTimeTicks = wall;

  if (!game.ActiveDisconnect()) {
    int waiting = ++PlayZone::InWaitPingCount;
    // Each waiting tick counts as 2000 ms, so this factor must change together with the PingTimer
    // interval. With a limit of 10000, for example, five ticks would still pass and the sixth
    // would time out.
    if (static_cast<std::int64_t>(waiting) * 2000 > PlayZone::PING_TIMEOUT) {
      RBDebug::Log("GameInstance.Game.PingTimeOut()");
      game.PingTimeOut();
      return;
    }
  }
  // Every 60th tick that gets this far, about two minutes at 2 s a tick.
  if (++TimeSyncCounter > 59) {
    TimeSyncCounter = 0;
    game.TimeSynchronizationByClient();
  }
}

void GScene::LoadScene(int mapCode, float x, float y, float direction) {
  // Set before LoadMapData, which loads the map of MapCode and turns EnableChangMap off again if
  // it fails.
  MapCode = mapCode;
  EnableChangMap = true;
  if (!LoadMapData()) {
    // A map that cannot be read leaves nothing half loaded.
    ClearScene();
    return;
  }
  LoadLeader(static_cast<int>(x), static_cast<int>(y), static_cast<int>(direction));
  if (RBAutoPetManager* pets = RBAutoPetManager::Instance()) pets->Restart();
}

void GScene::OnRenderScene() {
  OnFrameEvents();
  // Spreads the cost of making objects: at 60 frames a second each list gives up at most 12
  // entries a second.
  if (engine::Time::frameCount() % 5 != 0) return;
  // One of each kind, oldest first.
  auto next = [](auto& list, auto load) {
    if (list.empty()) return;
    // The entry leaves the list before it is loaded, so a load that appends to or clears the list
    // cannot invalidate it.
    auto entry = std::move(list.front());
    list.pop_front();
    load(entry);
  };
  next(waitToBeAddedMonster, [this](const BurstMonsterItem& e) { AddListMonster(e); });
  next(waitToBeAddedRole, [this](const OtherRoleItem& e) { AddListRole(e); });
  next(waitToBeAddedGrowPoint, [this](const auto& e) { AddListGrowPoint(e); });
  next(waitToBeAddedGoodsPack, [this](const auto& e) { AddListGoodsPack(e); });
  next(waitToBeAddedDynamicArea, [this](const auto& e) { AddListDynamicArea(e); });
  next(waitToBeAddedBot, [this](const auto& e) { AddListBot(e); });
  next(waitToBeAddedPets, [this](const auto& e) { AddListPet(e); });
  next(waitToBeAddedCarriages, [this](const auto& e) { AddListTraderCarriage(e); });
  next(waitToBeAddedStallBot, [this](const auto& e) { AddListStallBot(e); });
}

void GScene::OnFrameEvents() {
  UpdateJoyStickDirection();
  UpdateSelectedObject();
  // IsClickOnTarget stays set for the 0.1 s wait, and isMarkClick keeps the frames in between from
  // scheduling another reset. The two flags are cleared together.
  if (RBGlobal::IsClickOnTarget && !isMarkClick) {
    isMarkClick = true;
    // The scene outlives the game screen's sequences only when the screen goes first, and then
    // the sequence goes with it.
    RunLater(
        [this] {
          isMarkClick = false;
          RBGlobal::IsClickOnTarget = false;
        },
        0.1f, 0);
  }
}

void GScene::RunLater(std::function<void()> action, float skipForSeconds, int totalSkipFrames) {
  PlayZone* host = PlayZone::GlobalPlayZone();
  if (!host) return;
  host->StartSequence(RunLaterRoutine(std::move(action), skipForSeconds, totalSkipFrames));
}

void GScene::ClearScene() {
  // Turned off first, so position ticks and server clock answers are ignored from here on.
  EnableChangMap = false;
  // The leader is stopped while it still exists; its pointer is dropped further down.
  if (Leader) {
    RBLeaderMovingManager::StopMove(true, true);
    RBLeaderMovingManager::StopChasingTarget();
  }
  RBAutoFightManager::Clear();
  if (RBAutoPetManager* pets = RBAutoPetManager::Instance()) pets->Clear();
  SkillManager::Refresh();
  Leader = nullptr;
  if (RBStoryBoard* board = RBStoryBoard::Instance()) board->RemoveAllStoryBoards();
  if (Global::Data) {
    Global::Data->OtherRoles.clear();
    Global::Data->OtherRolesByName.clear();
    Global::Data->Bots.clear();
    Global::Data->SystemPets.clear();
    Global::Data->SystemMonsters.clear();
  }
  PathFinder.reset();
  TeleportList.clear();
  // The qualified name is needed because the member SelectTargetDeco hides the class of the same
  // name. The ring's object is destroyed before the handle lets go of it.
  if (::game::SelectTargetDeco* ring = SelectTargetDeco.get()) engine::Destroy(&ring->gameObject());
  SelectTargetDeco.Reset();
  ClickMoveDeco.Reset();
  waitToBeAddedMonster.clear();
  waitToBeAddedRole.clear();
  waitToBeAddedGrowPoint.clear();
  waitToBeAddedGoodsPack.clear();
  waitToBeAddedDynamicArea.clear();
  waitToBeAddedBot.clear();
  waitToBeAddedPets.clear();
  // The stall bots wait for the next map as well; their records stay in StallBots.
  waitToBeAddedStallBot.clear();
  UIHintItemManager::Clear();
  UIBottomTextManager::Clear();
  if (RBRolePreviewManager* previews = RBRolePreviewManager::Instance()) previews->RemoveAllInstances();
  // StopAutoFight is skipped while an auto-sell is under way.
  if (!RBAutoFightManager::DoingAutoSell) RBAutoFightManager::StopAutoFight();
  // The data is shared, also through Global::CurrentMapData, so releasing this pointer alone might
  // leave the lists alive. Dispose empties them for every holder.
  if (CurrentMapData) CurrentMapData->Dispose();
  CurrentMapData = nullptr;
  MapCode = -1;
  RBGlobal::RemoveAllObjects();
}

void GScene::ServerPlayGame() {
  // Without a game instance there is no session to mark, and the call does nothing.
  if (GameInstance::Game) GameInstance::Game->CurrentSession.PlayGame = true;
}

void GScene::ServerStopGame() {
  if (GameInstance::Game) GameInstance::Game->CurrentSession.PlayGame = false;
}

void GScene::ServerClientHeart(std::int64_t, std::int64_t serverMilliseconds) {
  if (!EnableChangMap) return;
  // Against the clock GetServerTime adds the offset to.
  RBGlobal::LastDiffTimeToServer = serverMilliseconds - MyDateTime::NowTicks() / 10000;
}

}  // namespace game
