#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/Enum.h"

namespace game {

class IObject;

// The static helper every subsystem uses.
class RBGlobal {
 public:
  enum class DebugConsoleLogType { Log = 0, Success = 1, Info = 2, Warning = 3, Error = 4, Exception = 5 };

  // Adds a line to the debug console when one exists.
  static void WriteDebugConsoleLog(DebugConsoleLogType kind, std::string_view text);
  // The console line of a kind, with its rich-text tag.
  static std::string DebugConsoleLine(DebugConsoleLogType kind, std::string_view text);

  // Server clock minus local clock, in milliseconds; written by the clock synchronisation.
  static inline std::int64_t LastDiffTimeToServer = 0;
  // Local date and time now, in milliseconds since the start of year 1.
  static std::int64_t GetCurrentTimeMilis();
  // The corrected clock (MyDateTime: it follows the monotonic clock from its start) plus the
  // server's offset.
  static std::int64_t GetServerTime();

  // The device's unique identifier, set at start-up.
  static inline std::string DeviceInfo;
  static const std::string& GetDeviceInfo() { return DeviceInfo; }
  static std::string GetDeviceGeneration();
  static std::string GetDeviceModel();

  // A byte count as "{0}TB", "{0}GB", "{0}MB", "{0}KB" or "{0}B", rounded to `decimals` places.
  static std::string ToPrettySize(std::int64_t bytes, int decimals);
  static std::string BytesToString(std::int64_t bytes) { return ToPrettySize(bytes, 2); }

  // The main canvas's resident widgets; without a main canvas, an error line and nothing else.
  static void ShowLoadingFrame(std::string_view hint);
  static void HideLoadingFrame();
  static void AddSystemMessage(std::string_view text);
  static void AddNotification(std::string_view text);

  // A move speed as world units per second (world/combat).
  static int MoveSpeedToPixel(int moveSpeed);
  // The seconds one attack or cast lasts at an attack speed (world/combat).
  static float AttackSpeedToFrameDuration(int attackSpeed);
  // The element of a faction; NONE for a faction the game data does not have (text).
  static Enum::Elemental GetFactionElement(int factionID);
  // Takes a world object out of the scene: stops a sprite's movement, unregisters it when asked,
  // then destroys it; nothing for no object (world).
  static void RemoveObject(const std::shared_ptr<IObject>& object, bool unregister);

  static void Reset();
};

// Effect ids of the client's own effects.
struct RBConstants {
  static constexpr int EFFECT_LEVELUP = 100000;
  static constexpr int EFFECT_RANKUP = 100001;
  static constexpr int EFFECT_TARGET = 100002;
};

}  // namespace game
