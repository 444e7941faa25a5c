/*
 * Chooses the login data by pointing KuaFuServerLoginData at either the home record or the
 * cross-server record; which pointer it equals, not its content, tells which one is in force.
 * ChangeToKuaFuServer stores the role to return to in the home record, ChangeToOriginalServer
 * makes that record current, and OnChangeServerComplete then clears the role and drops the
 * cross-server record.
 */
#include "ui/login/KuaFuLoginManager.h"

#include <fmt/format.h>

namespace game {

bool KuaFuLoginManager::InKuaFuLogin() {
  // The null test is needed because at start both pointers are null and would compare equal.
  return KuaFuServerLoginData && KuaFuServerLoginData == KuaFuServerLoginDataKuaFu &&
         KuaFuServerLoginData->roleid() >= 1;
}

bool KuaFuLoginManager::LoginKuaFuServer(std::string& address, std::int32_t& port) {
  address.clear();
  port = 0;
  if (!InKuaFuLogin()) return false;
  address = KuaFuServerLoginData->serverip();
  port = KuaFuServerLoginData->serverport();
  return true;
}

void KuaFuLoginManager::ChangeToKuaFuServer(const std::shared_ptr<Record>& record) {
  if (!record) return;
  KuaFuServerLoginDataKuaFu = record;
  KuaFuServerLoginData = record;
  // Without a role record in the session there is no role to come back to: 0 shows the role list
  // on the return instead of entering a stale role.
  std::optional<std::int32_t> role = GetSessionRoleID ? GetSessionRoleID() : std::nullopt;
  KuaFuServerLoginDataOriginal->set_roleid(role.value_or(0));
}

void KuaFuLoginManager::ChangeToOriginalServer() { KuaFuServerLoginData = KuaFuServerLoginDataOriginal; }

void KuaFuLoginManager::OnChangeServerComplete() {
  // Arriving on the cross-server also ends up here and must keep the home role for the way back.
  if (KuaFuServerLoginData != KuaFuServerLoginDataOriginal) return;
  KuaFuServerLoginDataOriginal->set_roleid(0);
  KuaFuServerLoginDataKuaFu.reset();
}

void KuaFuLoginManager::ClearLoginInfo() {
  KuaFuServerLoginDataOriginal->set_roleid(0);
  KuaFuServerLoginDataKuaFu.reset();
  KuaFuServerLoginData.reset();
}

bool KuaFuLoginManager::DirectLogin() {
  if (!KuaFuServerLoginData || KuaFuServerLoginData->roleid() < 1) return false;
  if (SetSessionRoleID) SetSessionRoleID(KuaFuServerLoginData->roleid());
  return true;
}

std::string KuaFuLoginManager::GetKuaFuLoginString(std::string_view text) {
  // Called on the socket thread: hold the record for the whole formatting.
  std::shared_ptr<const Record> current = KuaFuServerLoginData;
  // Repeats the test of InKuaFuLogin on the held record, because calling it would read the current
  // record anew.
  if (!current || current != KuaFuServerLoginDataKuaFu || current->roleid() < 1) {
    return fmt::format("{0}:{1}:{2}:{3}:{4}:{5}:{6}", text, 0, 0, 0, 0, "", 0);
  }
  return fmt::format("{0}:{1}:{2}:{3}:{4}:{5}:{6}", text, current->roleid(), current->gameid(), current->gametype(),
                     current->serverid(), current->serverip(), current->serverport());
}

void KuaFuLoginManager::Reset() {
  KuaFuServerLoginData.reset();
  KuaFuServerLoginDataKuaFu.reset();
  KuaFuServerLoginDataOriginal = std::make_shared<Record>();
}

}  // namespace game
