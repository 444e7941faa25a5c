#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The server's clock as the client sees it: MyDateTime minus the offset measured by the clock
// synchronisation (commands 105, 831 and 832). RBGlobal::LastDiffTimeToServer is a separate offset,
// set by the in-game heartbeat; nothing here reads or writes it.
class TimeManager {
 public:
  // Local clock minus server clock, in 100-nanosecond ticks; 0 until the first synchronisation.
  static inline std::int64_t LocalTimeSubServerTime = 0;

  // The server's time in milliseconds since 0001-01-01, on the server's own scale.
  static std::int64_t GetCorrectLocalTime();
  // Milliseconds since 2000-01-01 00:00:00 on the corrected clock.
  static std::int64_t GetTimeStamp();

  // Handles the text fields of a synchronisation reply: field 2 is the client's ticks echoed by
  // the server, field 3 the server's ticks. Returns false, with one log line and the offset
  // unchanged, when the reply is short, a tick field is not a 64-bit integer, or a tick count lies
  // outside the calendar (where the offset could overflow). Never throws.
  static bool OnTimeSynchronization(const std::vector<std::string>& fields);
  // OnTimeSynchronization for a reply the receiver goes on with whatever its ticks: false only when
  // the reply lacks its tick fields (the receiver stops there); refused ticks leave the offset.
  static bool OnSyncTimeReply(const std::vector<std::string>& fields);

  // A sample the client asked for: as OnTimeSynchronization, then field 4, when present, is the
  // largest round trip in ticks accepted (kMaxRoundTrip without it). A sample whose round trip is
  // not below the limit is ignored (false, no log line); checks and log lines as above.
  static constexpr std::int64_t kMaxRoundTrip = 6000000;  // 0.6 s
  static bool OnTimeSynchronizationByClient(const std::vector<std::string>& fields);
  // A sample the server sent on its own: field 2 must be a 64-bit integer (not used), field 3 the
  // server's ticks; the offset becomes now minus them, with no round-trip correction.
  static bool OnTimeSynchronizationByServer(const std::vector<std::string>& fields);

  static void Reset() { LocalTimeSubServerTime = 0; }
};

}  // namespace game
