#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/proto/LoginStateRecords.pb.h"

namespace game {

// The login data of a cross-server game and of the home server, which the connection code asks
// where to connect, whether to enter directly with a known role, and what to append to the login
// text. Changed on the main thread only, before the connection that reads it is started.
class KuaFuLoginManager {
 public:
  using Record = ::game::KuaFuServerLoginData;

  // The current login data; none at start.
  static inline std::shared_ptr<Record> KuaFuServerLoginData;
  // The cross-server record last received; none at start.
  static inline std::shared_ptr<Record> KuaFuServerLoginDataKuaFu;
  // The home server's record, kept for the whole run; only its RoleId changes.
  static inline std::shared_ptr<Record> KuaFuServerLoginDataOriginal = std::make_shared<Record>();

  // Filled by the game session: the role id of its current role record, none without one.
  static inline std::function<std::optional<std::int32_t>()> GetSessionRoleID;
  // Filled by the game session: writes the role to enter into Session.RoleID.
  static inline std::function<void(std::int32_t)> SetSessionRoleID;

  // The cross-server address and port while a cross-server login is in force; else false, "", 0.
  static bool LoginKuaFuServer(std::string& address, std::int32_t& port);
  static void ChangeToKuaFuServer(const std::shared_ptr<Record>& record);
  static void ChangeToOriginalServer();
  static void OnChangeServerComplete();
  static void ClearLoginInfo();
  static bool DirectLogin();
  // text:RoleId:GameId:GameType:ServerId:ServerIp:ServerPort, or text:0:0:0:0::0.
  static std::string GetKuaFuLoginString(std::string_view text);

  // Back to the state at start, with a fresh home record; the session hooks stay connected.
  static void Reset();

 private:
  // The current record is the cross-server record and names a role.
  static bool InKuaFuLogin();
};

}  // namespace game
