/*
 * Runs one quest objective as a sequence on the game screen. StartAutoQuest ends an earlier run,
 * picks the fighting or the gathering loop by the template's TargetType and keeps the screen and
 * sequence id needed to stop it. Both loops read the quest record again after their waits and end
 * in Complete, which clears the state and then calls Done.
 */
#include "autoplay/AutoQuest.h"

#include <cmath>
#include <limits>
#include <utility>

#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

void StopLeader() {
  RBLeaderMovingManager::StopMove(true, true);
  RBLeaderMovingManager::StopChasingTarget();
}

// The nearest by real distance; on a tie the first in registry order.
std::shared_ptr<GSprite> NearestGrowPoint(int templateID) {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return nullptr;
  std::shared_ptr<GSprite> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const std::shared_ptr<GSprite>& point : RBGlobal::FindSpritesByResID(templateID)) {
    // Taken in doubles, so fractions count: from (100, 100), (107, 107) at about 9.9 beats (110,
    // 100) at 10.
    const double d = std::hypot(static_cast<double>(point->PosX()) - leader->PosX(),
                                static_cast<double>(point->PosY()) - leader->PosY());
    if (d < bestDistance) {
      bestDistance = d;
      best = point;
    }
  }
  return best;
}

}  // namespace

AutoQuest::~AutoQuest() { StopRunning(); }

TaskData* AutoQuest::Task() const { return TaskDbID == -1 ? nullptr : RBGlobal::GetTaskData(TaskDbID); }

// Goes through the live record: database id 4 leads to a record whose doingtaskid is 70, and 70 is
// the template's key.
const TaskDataXML* AutoQuest::TaskTemplate() const {
  const TaskData* task = Task();
  return task ? Loader::Tasks.Find(task->doingtaskid()) : nullptr;
}

void AutoQuest::StopRunning() {
  // The handle gives null once the screen is gone; then there is nothing to stop, and just the
  // fields are cleared.
  if (PlayZone* host = host_.get(); host && sequence_ != 0) host->StopSequence(sequence_);
  host_.Reset();
  sequence_ = 0;
}

void AutoQuest::StartAutoQuest() {
  StopRunning();
  const TaskDataXML* quest = TaskTemplate();
  PlayZone* zone = PlayZone::GlobalPlayZone();
  // Leaving here or for another TargetType keeps TaskDbID and Done, so a later start can still use
  // them.
  if (!quest || !zone) return;
  engine::Sequence run;
  if (quest->TargetType == 1 || quest->TargetType == 2) {
    run = Fight();
  } else if (quest->TargetType == 7) {
    run = Gather();
  } else {
    return;
  }
  host_ = zone;
  sequence_ = zone->StartSequence(std::move(run));
}

void AutoQuest::StopAutoQuest() {
  StopRunning();
  TaskDbID = -1;
  Done = nullptr;
}

engine::Sequence AutoQuest::Fight() {
  StopLeader();
  RBAutoFightManager::StartAutoFarm();
  while (true) {
    const TaskData* task = Task();
    if (!task) {
      // Handed in or given up meanwhile: the fight started for it ends with it.
      RBAutoFightManager::StopAutoFight();
      StopAutoQuest();
      co_return;
    }
    // Tested before the first wait, so a quest already met stops the fight without a frame
    // passing.
    if (RBGlobal::IsQuestCompleted(*task)) break;
    co_await engine::NextFrame{};
  }
  RBAutoFightManager::StopAutoFight();
  co_await Complete();
}

engine::Sequence AutoQuest::Gather() {
  StopLeader();
  while (true) {
    const TaskData* task = Task();
    const TaskDataXML* quest = TaskTemplate();
    if (!task || !quest) {
      StopAutoQuest();
      co_return;
    }
    if (RBGlobal::IsQuestCompleted(*task)) {
      co_await Complete();
      co_return;
    }
    // A gathering under way finishes before the next point is tapped.
    if (RBGlobal::IsCollecting()) {
      co_await engine::NextFrame{};
      continue;
    }
    // Copied before the wait, so the template pointer is not used after it.
    const int growPoint = quest->TargetNPC;
    co_await engine::WaitForSeconds{0.5f};
    // The quest may go during the half second; the top of the loop then ends the run.
    if (!Task()) continue;
    std::shared_ptr<GSprite> point = NearestGrowPoint(growPoint);
    GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
    if (point && scene) {
      scene->GrowPointClick(point);
    } else if (!point) {
      RBGlobal::AddNotification("Không tìm thấy mục tiêu nào xung quanh!");
    }
    // With the half second above, taps or notices come about 1.5 s apart.
    co_await engine::WaitForSeconds{1.0f};
  }
}

// Done is taken out before StopAutoQuest, which would otherwise clear it. A quest gone during the
// pause leaves it unused.
engine::Sequence AutoQuest::Complete() {
  StopLeader();
  co_await engine::WaitForSeconds{1.0f};
  // Cleared before Done runs, so whatever Done starts is not undone here.
  std::function<void()> done = Task() ? std::move(Done) : nullptr;
  StopAutoQuest();
  if (done) done();
}

}  // namespace game
