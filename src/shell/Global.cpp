/*
 * Holds the process-wide state that could not be defined in the header, and the helpers that read
 * it. The port getters go through the launch parameters and then through the lenient integer
 * conversion. A role record survives a reconnection in two steps: CopyRoleData stores it, and
 * SetGameRoleData later moves it into the current session.
 */
#include "shell/Global.h"

#include <climits>

#include "engine/Application.h"
#include "engine/Settings.h"
#include "net/GameInstance.h"
#include "net/MyDateTime.h"
#include "net/TCPGame.h"
#include "net/proto/LoginRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/ConvertExt.h"
#include "shell/GData.h"
#include "shell/PathUtils.h"
#include "shell/RBDebug.h"

namespace game {

// The header only forward-declares these element types, and the members need them complete, so
// they are defined here.
std::vector<LineData> Global::LineDataList;
std::optional<LineData> Global::CurrentListData;
std::unique_ptr<GData> Global::Data;
std::optional<RoleData> Global::RoleDataBackUp;

// The default is used only for an absent name; a value stored as empty is returned empty.
std::string Global::GetXapParamByName(std::string_view name, std::string_view defaultValue) {
  auto it = RootParams.find(name);
  return it == RootParams.end() ? std::string(defaultValue) : it->second;
}

// An unreadable stored value does not fall back to the default: "abc" gives port 0, not 4502.
int Global::GetUserLoginPort() { return SafeConvertToInt32(GetXapParamByName("loginport", "4502")); }
int Global::GetGameServerPort() { return SafeConvertToInt32(GetXapParamByName("gameport", "4503")); }
int Global::GetLineServerPort() { return SafeConvertToInt32(GetXapParamByName("lineserverport", "4504")); }

std::string Global::WebPath(std::string_view relativePath, bool isFolder) { return PathUtils::WebPath(relativePath, isFolder); }

std::string Global::GetDeviceForWebURL() {
  auto* app = engine::Application::Current();
  // With no application running the result is the folder for other platforms.
  bool iphone = app && app->platform() == engine::RuntimePlatform::IPhonePlayer;
  return engine::Settings::Instance().GetString(iphone ? "downloadFolderIPhone" : "downloadFolderOther");
}

std::int64_t Global::GetMyTimer() {
  auto elapsed = engine::Time::Monotonic() - MyDateTime::StartMonotonic();
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

int Global::GetBitValue(int n) {
  if (n < 1) return 0;        // a fraction, cut to 0
  if (n > 31) return INT_MIN;  // does not fit an int
  // n is 1 to 31 here, so the largest shift is 30 and the sign bit is never touched.
  return 1 << (n - 1);
}

bool Global::GetBitValue(const std::vector<int>& list, int index) {
  if (index < 0) return false;
  // Index 37 is bit 5 of element 1.
  std::size_t element = static_cast<std::size_t>(index / 32);
  if (element >= list.size()) return false;
  return (static_cast<unsigned>(list[element]) >> (index % 32)) & 1u;
}

std::string Global::StringReplaceAll(std::string_view text, std::string_view oldValue, std::string_view newValue) {
  std::string out;
  // An empty pattern matches at every position without advancing, so the loop below would not end.
  if (oldValue.empty()) return std::string(text);
  std::size_t at = 0;
  for (;;) {
    std::size_t hit = text.find(oldValue, at);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(at, hit - at));
    out.append(newValue);
    // Continues behind the match, so inserted text is not searched again.
    at = hit + oldValue.size();
  }
  out.append(text.substr(at));
  return out;
}

int Global::SafeConvertToInt32(std::string_view text) { return ConvertExt::SafeConvertToInt32(text); }

void Global::CopyRoleData(const RoleData& role) {
  RBDebug::Log("CopyRoleData");
  RoleDataBackUp = role;
}

void Global::SetGameRoleData() {
  if (GameInstance::Game) {
    GameInstance::Game->CurrentSession.roleData =
        RoleDataBackUp ? std::make_shared<RoleData>(std::move(*RoleDataBackUp)) : nullptr;
  }
  // Moving out of the optional leaves it engaged, so it is cleared explicitly. This also drops the
  // backup when no game exists.
  RoleDataBackUp.reset();
}

// A new static member that holds state needs its line here, or its value leaks into the next test.
void Global::Reset() {
  ObjectPreviewCameraTemplate.Reset();
  RenderPipeline2D.Reset();
  RadarMapCamera.Reset();
  MainCamera.Reset();
  MainCanvas.Reset();
  MinimapCanvas.Reset();
  Recorder.Reset();
  RootParams.clear();
  LineDataList.clear();
  CurrentListData.reset();
  Data.reset();
  CurrentMap.Reset();
  CurrentMapData.reset();
  RoleDataBackUp.reset();
  g_bReconnRoleManager = false;
}

}  // namespace game
