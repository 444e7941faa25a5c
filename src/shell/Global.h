#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace pugi {
class xml_node;
}

namespace game {

class AudioRecorderAndPlayer;
class GData;
class GTeleport;
class LineData;
class Map;
class RoleData;
struct GMapData;

// Process-wide access points and small helpers every subsystem reads.
class Global {
 public:
  // The first scene's cameras, canvases, voice recorder and rendering set-up, handed over by
  // MainGame when it is created.
  static inline engine::Handle<engine::Camera> ObjectPreviewCameraTemplate;
  static inline engine::Handle<engine::SceneObject> RenderPipeline2D;
  static inline engine::Handle<engine::Camera> RadarMapCamera;
  static inline engine::Handle<engine::Camera> MainCamera;
  static inline engine::Handle<engine::Canvas> MainCanvas;
  static inline engine::Handle<engine::Canvas> MinimapCanvas;
  static inline engine::Handle<AudioRecorderAndPlayer> Recorder;
  // Launch parameters: the command line's key=value values, then what the login and server
  // screens add ("serverip", "gameport", "loginport", the login values).
  static inline std::map<std::string, std::string, std::less<>> RootParams;
  // The game-server lines known to the client, and the one in use (none before one is chosen).
  static std::vector<LineData> LineDataList;
  static std::optional<LineData> CurrentListData;
  static std::unique_ptr<GData> Data;
  // The world scene's map view; none before the first map-loading screen made one.
  static inline engine::Handle<Map> CurrentMap;
  // The loaded map's data, the scene's own; none between maps.
  static inline std::shared_ptr<GMapData> CurrentMapData;
  // The role record kept across a reconnection; none when nothing is kept.
  static std::optional<RoleData> RoleDataBackUp;
  static inline bool g_bReconnRoleManager = false;

  // The end time that marks an item without expiry.
  static constexpr const char* ConstGoodsEndTime = "1900-01-01 12:00:00";

  static std::string GetXapParamByName(std::string_view name, std::string_view defaultValue);
  static int GetUserLoginPort();
  static int GetGameServerPort();
  static int GetLineServerPort();

  static std::string WebPath(std::string_view relativePath, bool isFolder);
  // The download server's folder for this platform.
  static std::string GetDeviceForWebURL();
  // Milliseconds of the monotonic clock since the corrected clock started.
  static std::int64_t GetMyTimer();
  // 2 to the power n-1 (n = 1 gives 1); below 1 gives 0, beyond the int range the smallest int.
  static int GetBitValue(int n);
  // Whether bit (index mod 32) of element index/32 is set; false past the end of the list.
  static bool GetBitValue(const std::vector<int>& list, int index);
  static std::string StringReplaceAll(std::string_view text, std::string_view oldValue, std::string_view newValue);
  template <class Any>
  static std::string FormatRoleName(const Any&, std::string_view name) {
    return std::string(name);
  }
  static int SafeConvertToInt32(std::string_view text);
  // A gate of the map's teleport list, not started; none for Code -1. A missing or malformed
  // attribute throws GameDataError naming it (world).
  static std::shared_ptr<GTeleport> GetTeleport(const pugi::xml_node& element);

  // Keeps the role record across a reconnection.
  static void CopyRoleData(const RoleData& role);
  // Puts the kept record (or none) into the current session and clears the backup.
  static void SetGameRoleData();

  static void Reset();
};

}  // namespace game
