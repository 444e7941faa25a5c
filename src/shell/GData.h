#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace game {

// The client state of one game run (Global::Data), created by the shell's StartGame.
class GData {
 public:
  int LastPetID = -1;
  bool WaitingForMapChange = false;
  std::string CurrentDownloadingMapName;
  int CurrentDownloadingMapProgress = 0;
  // Task class -> ids of the tasks of that class already done.
  std::map<int, std::set<int>> CompletedTasks;
  std::int64_t TargetNpcID = -1;
  bool LockJoyStickMove = false;
  bool ShowUIMiniEventBroadboard = false;
  bool ShowReserveEquip = false;
  int ExchangeID = -1;

  // The last chosen server (preference "NewLastServerInfoID"), with 0 read as 1.
  int GameServerID() const;
};

}  // namespace game
