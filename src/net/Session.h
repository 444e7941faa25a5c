#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class RoleData;

// The login identity and the chosen role of one game session, filled by the login line and the
// role screens. Main thread only.
class Session {
 public:
  std::string UserID;
  std::string UserName;
  std::string UserToken;
  std::string LastLoginIP;
  std::string LastLoginTime;
  std::string Cm;
  std::int64_t TimeActive = 0;
  std::string TokenGS;
  int UserIsAdult = 0;
  // From the game server's login reply; sent back in every later login.
  int RoleRandToken = 0;
  // -1 until a role is chosen.
  int RoleID = -1;
  int RoleSex = 0;
  std::string RoleName;
  bool PlayGame = false;
  // The role record of command 104; none before it arrives.
  std::shared_ptr<RoleData> roleData;
  std::string RolePathString;
  int GameServerID = 0;
};

}  // namespace game
