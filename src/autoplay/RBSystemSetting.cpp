/*
 * Keeps the role record's settings text and an array of parsed values in step. Reads go through
 * Settings, which compares the record's text with the one last parsed and rebuilds the array on a
 * difference; Set changes the array alone, and SaveSettings turns it back into text for the record
 * and the server. Apply pushes effect quality and camera size to the engine objects. The array and
 * the remembered text are static, so all callers share them.
 */
#include "autoplay/RBSystemSetting.h"

#include <memory>
#include <string_view>
#include <vector>

#include "autoplay/RBBackgroundWorkManager.h"
#include "engine/Camera.h"
#include "engine/ParseInteger.h"
#include "engine/PostProcessing.h"
#include "engine/SceneObject.h"
#include "net/DataHelper.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"

namespace game {

namespace {

bool IsFlag(int index) {
  return index >= static_cast<int>(SystemSettingIndex::HideOtherName) &&
         index <= static_cast<int>(SystemSettingIndex::HideWeaponEnhanceEffect);
}

template <class T>
void EnableComponent(engine::SceneObject* object, bool on) {
  if (!object) return;
  if (T* component = object->GetComponent<T>()) component->SetEnabled(on);
}

}  // namespace

const RBSystemSetting::Values& RBSystemSetting::Settings() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  const std::string& text = role ? role->systemsettings() : std::string();
  if (text != settingData_) {
    settingData_ = text;
    BuildSettings(text);
  }
  return settings_;
}

void RBSystemSetting::Set(SystemSettingIndex index, int value) {
  // Takes in a changed text first; otherwise the next read would rebuild the array and lose the
  // value written here.
  Settings();
  settings_[static_cast<std::size_t>(index)] = value;
}

// A text of another count is ignored whole; a field that is no number takes the field's default.
void RBSystemSetting::BuildSettings(const std::string& text) {
  settings_ = kDefaults;
  const std::vector<std::string> fields = DataHelper::SplitFields(text, '|');
  if (static_cast<int>(fields.size()) != Count) return;
  for (int i = 0; i < Count; ++i) {
    const int value = engine::ParseInteger<int>(fields[static_cast<std::size_t>(i)]).value_or(kDefaults[static_cast<std::size_t>(i)]);
    // Flags become 0 or 1 here: "01" gives 1, while 2 and -1 give 0.
    settings_[static_cast<std::size_t>(i)] = IsFlag(i) ? (value == 1 ? 1 : 0) : value;
  }
}

void RBSystemSetting::SaveSettings() {
  std::string text;
  for (int i = 0; i < Count; ++i) {
    const auto index = static_cast<SystemSettingIndex>(i);
    int value = Get(index);
    if (index == SystemSettingIndex::MusicVolume || index == SystemSettingIndex::SkillVolume) value = Volume(index);
    if (index == SystemSettingIndex::FieldOfView) value = FieldOfView();
    if (i > 0) text += '|';
    text += std::to_string(value);
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  role->set_systemsettings(text);
  // Remembering the text as already parsed keeps the next read from rebuilding the array.
  settingData_ = text;
  RB_TCPHandler::SendSaveSystemSettings();
}

void RBSystemSetting::Apply() {
  const int quality = EffectQualitySetting();
  engine::Camera* camera = Global::MainCamera.get();
  engine::SceneObject* eye = camera ? &camera->gameObject() : nullptr;
  engine::SceneObject* pipeline = Global::RenderPipeline2D.get();
  const bool full = quality != 0 && quality != 1;
  if (pipeline) pipeline->SetActive(full);
  EnableComponent<engine::PostProcessLayer>(eye, full);
  EnableComponent<engine::MobilePostProcessing>(eye, quality == 1);
  // At quality 0 or 1 the pipeline is off and bloom keeps its former state. At full quality only 2
  // turns it on, so 3 turns it off.
  if (full) EnableComponent<engine::Bloom>(pipeline, quality == 2);
  if (camera) camera->orthographicSize = static_cast<float>(FieldOfView());
  if (RBBackgroundWorkManager* background = RBBackgroundWorkManager::Instance()) background->ExecuteSystemSetting();
}

void RBSystemSetting::Reset() {
  // The defaults pair with an empty text, so a role with a non-empty text is parsed at the next
  // read.
  settings_ = kDefaults;
  settingData_.clear();
}

}  // namespace game
