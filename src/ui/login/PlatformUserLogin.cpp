/*
 * Updates the recent-server list in the player preferences and posts a login record to the web
 * service when the server is not already the newest one. RecordLoginServerIDs compares the server
 * with the front of the stored list first, and only then lets GetOrderServerIDs move it there; the
 * other way round, each login would look known. The list is kept under the user's own key and
 * copied to a shared key, while the flag for a sent report is one for all users of the
 * preferences.
 */
#include "ui/login/PlatformUserLogin.h"

#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebRequest.h"
#include "net/DataHelper.h"
#include "net/TimeManager.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MD5Helper.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "ui/login/XuanFuServerData.h"

namespace game {

namespace {

constexpr std::string_view kSharedListKey = "LastServerInfoID";
constexpr int kKeptServers = 5;

void Report(std::int32_t serverId, const std::string& userId) {
  ClientServerListDataEx record;
  record.set_time(TimeManager::GetCorrectLocalTime());
  // The digest covers the time alone, as decimal text. It is taken from the record's own time, so
  // the two agree even if the clock moves on.
  record.set_md5(MD5Helper::get_md5_string(std::to_string(record.time())));
  record.set_serverid(serverId);
  record.set_userid(userId);
  auto bytes = DataHelper::ObjectToBytes(record);
  std::string base = MainGame::GameInfo ? MainGame::GameInfo->ServerListURL : std::string();
  if (base.empty()) {
    engine::Log::Warning("PlatformUserLogin: no server-list address; the login server was not reported");
    return;
  }
  // The body is the serialized record as it is, not key=value pairs, despite the form content
  // type. Building the string from a range keeps any zero bytes.
  auto request = engine::WebRequest::Post(base + "WriteUserLogInServerId.aspx", std::string(bytes.begin(), bytes.end()),
                                          "application/x-www-form-urlencoded");
  request->Send([](engine::WebRequest& r) {
    if (r.isError()) engine::Log::Warning("PlatformUserLogin: the login server report failed: " + r.error());
    if (PlatformUserLogin::ReportFinished) PlatformUserLogin::ReportFinished(r);
  });
}

}  // namespace

std::string PlatformUserLogin::GetOrderServerIDs(std::string_view list, std::int32_t id) {
  const std::string idText = std::to_string(id);
  // The id goes in first and the loop then copies the entries that differ from it. Whole entries
  // are compared, so with id 1 the list "12,1" becomes "1,12".
  std::vector<std::string> entries{idText};
  // Without this check an empty list would count as one empty entry, and id 7 would give "7,".
  if (!list.empty()) {
    std::size_t at = 0;
    while (true) {
      std::size_t comma = list.find(',', at);
      std::string_view entry = list.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
      if (entry != idText) entries.emplace_back(entry);
      if (comma == std::string_view::npos) break;
      at = comma + 1;
    }
  }
  // The oldest entries are at the end and fall off: "1,2,3,4,5" with 6 has six entries and is cut
  // to "6,1,2,3,4".
  if (entries.size() > kKeptServers) entries.resize(kKeptServers);
  std::string joined;
  for (const auto& e : entries) {
    if (!joined.empty()) joined += ',';
    joined += e;
  }
  return joined;
}

void PlatformUserLogin::RecordLoginServerIDs(const BuffServerInfo& server) {
  auto& prefs = engine::PlayerPrefs::Shared();
  std::string uid = Global::StringReplaceAll(Global::GetXapParamByName("uid", ""), ":", "");
  if (uid == "-1") RBDebug::LogError("strUID = -1");
  const std::string key = uid.empty() || uid == "-1" ? std::string(kSharedListKey) : uid;

  std::string list = prefs.GetString(key);
  if (list.empty()) {
    // A user without a list takes over a single number stored under the shared key, so 3 becomes
    // the list "3". Values below 1 mean there is none.
    int old = prefs.GetInt(kSharedListKey);
    if (old >= 1) list = std::to_string(old);
  }
  const std::string idText = std::to_string(server.nserverid());
  // Only the front entry counts: with "9,7" stored, a login on 7 is reported again. For a list
  // without a comma, find gives npos and substr takes the whole of it.
  const bool known = !list.empty() && prefs.GetInt("IsSendedToServer") == 1 && list.substr(0, list.find(',')) == idText;
  if (!known) {
    // The key doubles as the user id, so a login without a usable uid is reported under
    // "LastServerInfoID".
    Report(server.nserverid(), key);
    prefs.SetInt("IsSendedToServer", 1);
  }

  std::string ordered = GetOrderServerIDs(list, server.nserverid());
  prefs.SetString(key, ordered);
  prefs.SetString(kSharedListKey, ordered);
  prefs.SetInt("NewLastServerInfoID", server.nserverid());
}

void PlatformUserLogin::RecordChosenServer() {
  const GData* data = Global::Data.get();
  if (!data || !data->ServerData || !data->ServerData->LastServer) return;
  RecordLoginServerIDs(*data->ServerData->LastServer);
}

}  // namespace game
