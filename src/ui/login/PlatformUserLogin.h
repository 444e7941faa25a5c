#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "net/proto/LoginRecords.pb.h"

namespace engine {
class WebRequest;
}

namespace game {

// Keeps, in the player preferences, the five servers the user logged in on last (newest first)
// and tells the web service about a login on a server other than the newest one, or the first on
// this device. The report is started and not waited for.
class PlatformUserLogin {
 public:
  // Records the server of an enter-game or create-role request; returns at once.
  static void RecordLoginServerIDs(const BuffServerInfo& server);
  // The server picked in the server list (GData.ServerData.LastServer), when there is one.
  static void RecordChosenServer();
  // The comma-separated list with the id moved or added to the front, five entries at most.
  static std::string GetOrderServerIDs(std::string_view list, std::int32_t id);

  // Called with each finished report (tests watch it); the report itself only logs a failure.
  static inline std::function<void(engine::WebRequest&)> ReportFinished;

  static void Reset() { ReportFinished = nullptr; }
};

}  // namespace game
