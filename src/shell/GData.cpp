/*
 * Answers questions about the current game run from the session's role record, the world scene and
 * the tables in Global::Data. The lookups return null, false or an empty string when the session
 * or record is absent, so callers have to check. BuildCompletedTasks is the one method here that
 * changes state.
 */
#include "shell/GData.h"

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/PlayerPrefs.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/Global.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

int GData::GameServerID() const {
  int id = engine::PlayerPrefs::Shared().GetInt("NewLastServerInfoID", 0);
  return id == 0 ? 1 : id;
}

void GData::BuildCompletedTasks() {
  CompletedTasks.clear();
  // The type is written with its namespace because the method RoleData hides it inside the class.
  std::shared_ptr<::game::RoleData> role = RoleData();
  if (!role) return;
  for (const QuestInfo& quest : role->questinfo()) {
    // Made before the walk, so a quest whose current task is unknown still leaves an empty set.
    CompletedTasks.try_emplace(quest.taskclass());
    for (int id = quest.curtaskindex();;) {
      const TaskDataXML* task = Loader::Tasks.Find(id);
      if (!task) break;
      // A failed insert means a cycle or a line that an earlier quest already walked, whose
      // predecessors are in too.
      if (!CompletedTasks[task->TaskClass].insert(id).second) break;
      id = task->PrevTask;
    }
  }
}

std::shared_ptr<GSprite> GData::Leader() const { return GameScene ? GameScene->Leader : nullptr; }

std::shared_ptr<::game::RoleData> GData::RoleData() {
  return GameInstance::Game ? GameInstance::Game->CurrentSession.roleData : nullptr;
}

std::shared_ptr<::game::RoleData> GData::LeaderRecord(std::int64_t roleID) {
  std::shared_ptr<::game::RoleData> leader = RoleData();
  return leader && leader->roleid() == roleID ? leader : nullptr;
}

std::shared_ptr<::game::RoleData> GData::OtherRoleRecord(std::int64_t roleID) {
  if (!Global::Data) return nullptr;
  auto it = Global::Data->OtherRoles.find(roleID);
  return it == Global::Data->OtherRoles.end() ? nullptr : it->second;
}

std::shared_ptr<::game::RoleData> GData::KnownRole(std::int64_t roleID) {
  std::shared_ptr<::game::RoleData> leader = LeaderRecord(roleID);
  return leader ? leader : OtherRoleRecord(roleID);
}

bool GData::PlayGame() { return GameInstance::Game && GameInstance::Game->CurrentSession.PlayGame; }

std::string GData::UserID() { return GameInstance::Game ? GameInstance::Game->CurrentSession.UserID : std::string(); }

}  // namespace game
