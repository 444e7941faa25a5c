#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/proto/ChatRecords.pb.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"

namespace game {

class GScene;
class GSprite;
class XuanFuServerData;

// The client state of one game run (Global::Data), created by the shell's StartGame.
// Tables share their records: a role is the same object by id and by name, and the world's
// objects see the updates the handlers make. An empty optional is a list or record not yet received.
class GData {
 public:
  int LastPetID = -1;
  std::map<std::int64_t, std::shared_ptr<PetDataMini>> SystemPets;
  std::map<std::int64_t, std::shared_ptr<TraderCarriageData>> TraderCarriages;
  // The world scene while the game screen runs.
  std::shared_ptr<GScene> GameScene;
  bool WaitingForMapChange = false;
  std::string CurrentDownloadingMapName;
  int CurrentDownloadingMapProgress = 0;
  // Task class -> ids of the tasks of that class already done.
  std::map<int, std::set<int>> CompletedTasks;
  std::vector<RoleDataMini> Teammates;
  std::map<std::int64_t, std::shared_ptr<StallBotData>> StallBots;
  std::map<std::int64_t, std::shared_ptr<::game::RoleData>> OtherRoles;
  std::map<std::int64_t, std::shared_ptr<::game::RoleData>> Bots;
  std::map<std::string, std::shared_ptr<::game::RoleData>, std::less<>> OtherRolesByName;
  std::map<std::int64_t, std::shared_ptr<MonsterData>> SystemMonsters;
  std::int64_t TargetNpcID = -1;
  bool LockJoyStickMove = false;
  bool ShowUIMiniEventBroadboard = false;
  bool ShowReserveEquip = false;
  std::optional<std::vector<GoodsData>> PortableGoodsDataList;
  std::optional<std::vector<MailData>> MailDataList;
  std::optional<std::vector<FriendData>> FriendDataList;
  std::vector<RoleDataMini> AskToBeFriendList;
  int ExchangeID = -1;
  std::optional<ExchangeData> ExchangeDataItem;
  std::optional<StallData> StallDataItem;
  std::optional<StallData> OtherStallDataItem;
  // The server list of this login; none before it was fetched.
  std::shared_ptr<XuanFuServerData> ServerData;

  // The world scene's leader object; none without a scene.
  std::shared_ptr<GSprite> Leader() const;
  // The last chosen server (preference "NewLastServerInfoID"), with 0 read as 1.
  int GameServerID() const;
  // Refills CompletedTasks from the role record's quests: each quest's class gets an entry, and
  // its current task and those before it (PrevTask, while Loader::Tasks has them) go into the set
  // of each task's own class. A walk stops at a task already in its set, so a cycle in the data
  // ends; without a role record the table stays empty.
  void BuildCompletedTasks();

  // Read through the current game session (GameInstance::Game) on every call.
  // Its role record; none without a session or before the record arrived.
  static std::shared_ptr<::game::RoleData> RoleData();
  // That record when roleID is the leader's; none otherwise.
  static std::shared_ptr<::game::RoleData> LeaderRecord(std::int64_t roleID);
  // The record of the other player the game run keeps under roleID; none without one.
  static std::shared_ptr<::game::RoleData> OtherRoleRecord(std::int64_t roleID);
  // The leader's record or another player's, by role id; none for a role the game run does not keep.
  static std::shared_ptr<::game::RoleData> KnownRole(std::int64_t roleID);
  // Its playing flag; false without a session.
  static bool PlayGame();
  // Its account identifier; empty without a session.
  static std::string UserID();
};

}  // namespace game
