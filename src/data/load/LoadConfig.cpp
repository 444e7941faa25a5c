#include "data/load/LoadConfig.h"

#include <cstdint>
#include <exception>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "data/ActionSets.h"
#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBGlobal.h"
#include "shell/RBResourceChecker.h"
#include "shell/RBResourceManager.h"
#include "shell/ResourceLoader.h"
#include "shell/Super.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace game {

namespace {

constexpr const char* kReading = "Đang đọc dữ liệu, xin đợi giây lát...";
constexpr const char* kFinished = "Tải xuống dữ liệu hoàn tất...";
constexpr const char* kSkillCastSounds = "Resources/Sound/SkillCastSound.rpk";
constexpr const char* kMapSprites = "Resources/Item/MapSprite.rpk";

}  // namespace

// Steps 3 to 39 of the sequence; the skill-cast sounds are loaded after the step so marked.
const std::vector<LoadConfig::TableStep>& LoadConfig::TableSteps() {
  static const std::vector<TableStep> steps = {
      {{{"Assets/Config/Activity/PlayerPray.xml", &Loader::LoadPlayerPray}}, 2},
      {{{"Assets/Config/ColonyMap.xml", &Loader::LoadColonyMaps}}, 3},
      {{{"Assets/Config/CrossServerMap.xml", &Loader::LoadCrossServerMap}}, 4},
      {{{"Assets/Config/WorldMap.xml", &Loader::LoadWorldMap}}, 5},
      {{{"Assets/Config/MapConfig.xml", &Loader::LoadMapConfig}}, 6},
      {{{"Assets/Config/AutoPath.xml", &Loader::LoadAutoPaths}}, 10},
      {{{"Assets/Config/MonsterActionSet.xml", &Loader::LoadMonsterActionSetXML}}, 12},
      {{{"Assets/Config/Monster.xml", &Loader::LoadMonsters}}, 16},
      {{{"Assets/Config/Npc.xml", &Loader::LoadNPCs}}, 18},
      {{{"Assets/Config/RoleAvarta.xml", &Loader::LoadRoleAvarta}}, 20},
      {{{"Assets/Config/StateEffect.xml", &Loader::LoadEffects}}, 23},
      {{{"Assets/Config/Faction.xml", &Loader::LoadFaction}, {"Assets/Config/FactionIntro.xml", &Loader::LoadFactionIntro}}, 24},
      {{{"Assets/Config/WeaponEnhanceConfig.xml", &Loader::LoadWeaponEnhanceEffectConfig}}, 25},
      {{{"Assets/Config/PropertyDictionary.xml", &Loader::LoadPropertyDictionary}}, 30},
      {{{"Assets/Config/SkillPropertiesLua.xml", &Loader::LoadSkillAttribute}}, 31},
      {{{"Assets/Config/EnchantSkill.xml", &Loader::LoadEnchantSkill}}, 32},
      {{{"Assets/Config/AutoSkill.xml", &Loader::LoadAutoSkill}}, 33},
      {{{"Assets/Config/SkillData.xml", &Loader::LoadSkillData}}, 35},
      {{{"Assets/Config/Element.xml", &Loader::LoadElement}}, 36},
      {{{"Assets/Config/Activity/ActivityList.xml", &Loader::LoadActivities}}, 37},
      {{{"Assets/Config/SkillActionSet/BulletActionSetSound.xml", nullptr, &Loader::LoadBulletActionSetSound}}, 38},
      {{{"Assets/Config/CharacterActionSet.xml", &Loader::LoadCharacterActionSetXML}}, 39},
      {{{"Assets/Config/AnimatedTitle/MantleTItle.xml", &Loader::LoadMantleTitles},
        {"Assets/Config/AnimatedTitle/OfficeTitle.xml", &Loader::LoadOfficeTitles},
        {"Assets/Config/Title.xml", &Loader::LoadRoleTitles},
        {"Assets/Config/SpecialTitle.xml", &Loader::LoadSpecialTitles}},
       40},
      {{{"Assets/Config/Activity/RBSeashellCircle.xml", &Loader::LoadSeashellCircle}}, 41},
      {{{"Assets/Config/BulletConfig.xml", &Loader::LoadBulletConfig}}, 42},
      {{{"Assets/Config/BulletActionSet.xml", &Loader::LoadBulletActionSetXML}}, -1, nullptr, true},
      {{}, 45},
      {{{"Assets/Config/CharacterActionSet/CharacterActionSetLayerSort.xml", &Loader::LoadCharacterActionSetLayerSort}}, 50},
      {{}, 90, &Loader::LoadItems},
      {{{"Assets/Config/Items/ItemValueCaculation.xml", &Loader::LoadItemValue},
        {"Assets/Config/Items/ItemExp/SignnetExp.xml", &Loader::LoadSignetExp},
        {"Assets/Config/Items/Refine.xml", &Loader::LoadEquipRefine},
        {"Assets/Config/Items/RefineStone.xml", &Loader::LoadEquipRefineStone}},
       94},
      {{{"Assets/Config/SystemTasks.xml", &Loader::LoadTasks}}, 95},
      {{{"Assets/Config/CharacterActionSet/ActionConfig.xml", nullptr, &Loader::LoadActionConfig}}, 96},
      {{{"Assets/Config/CharacterActionSet/CharacterActionSetSound.xml", nullptr, &Loader::LoadCharacterActionSetSound}}, 97},
      {{{"Assets/Config/MonsterActionSet/MonsterActionSetSound.xml", nullptr, &Loader::LoadMonsterActionSetSound}}, 98},
      {{{"Assets/Config/Items/LifeSkill.xml", &Loader::LoadLifeSkills}}, 99},
      {{{"Assets/Config/repute.xml", &Loader::LoadReputes}}, 100},
  };
  return steps;
}

namespace {

RBResourceManager& Cache() {
  RBResourceManager* cache = RBResourceManager::Instance();
  if (!cache) throw std::logic_error("LoadConfig: no resource cache (RBResourceManager) in the scene");
  return *cache;
}

}  // namespace

void LoadConfig::Start() {
  // The engine keeps one scene for the whole run, so the object already survives every screen.
  StartDownloadGameRes();
}

void LoadConfig::StartDownloadGameRes() {
  engine::Handle<LoadConfig> self(this);
  timed_ = StartSequence<bool>(InitGameRes(), [self] {
    if (auto* c = self.get()) c->Failed();
  });
}

void LoadConfig::Report(int percent, const std::string& text) {
  auto listener = OnProgressBarReport;
  if (listener) listener(percent, text);
}

void LoadConfig::ReadStep(const engine::Archive& archive, const TableStep& step) {
  for (const TableFile& f : step.files) {
    if (f.xml) ReadXml(archive, f.path, f.xml);
    if (f.bytes) ReadBytes(archive, f.path, f.bytes);
  }
  if (step.loadArchive) ReadArchive(archive, step.loadArchive);
}

void LoadConfig::ReadStep(const TableStep& step) {
  if (!archive_) throw std::logic_error("LoadConfig: no configuration archive");
  ReadStep(*archive_, step);
}

namespace {

[[noreturn]] void Unreadable(const engine::Archive& archive, const char* file, const char* what) {
  throw GameDataError(fmt::format("{0}: {1}: {2}", LoadConfig::kArchiveName, file,
                                  archive.Contains(file) ? what : "the file is not in the archive"));
}

}  // namespace

void LoadConfig::ReadBytes(const engine::Archive& archive, const char* file,
                           void (*load)(std::span<const std::uint8_t>)) {
  std::optional<std::vector<std::uint8_t>> bytes = ResourceLoader::LoadBytesFromBundle(&archive, file);
  if (!bytes) Unreadable(archive, file, "the file cannot be read");
  try {
    load(*bytes);
  } catch (const GameDataError& e) {
    throw GameDataError(fmt::format("{0}: {1}: {2}", kArchiveName, file, e.what()));
  }
}

void LoadConfig::ReadXml(const engine::Archive& archive, const char* file, void (*load)(const pugi::xml_node&)) {
  std::unique_ptr<pugi::xml_document> doc = ResourceLoader::LoadXMLFromBundle(&archive, file);
  if (!doc) Unreadable(archive, file, "the file is not well-formed XML");
  try {
    load(doc->document_element());
  } catch (const GameDataError& e) {
    throw GameDataError(fmt::format("{0}: {1}: {2}", kArchiveName, file, e.what()));
  }
}

void LoadConfig::ReadArchive(const engine::Archive& archive, void (*load)(const engine::Archive&)) {
  try {
    load(archive);
  } catch (const GameDataError& e) {
    throw GameDataError(fmt::format("{0}: {1}", kArchiveName, e.what()));
  }
}

engine::Sequence LoadConfig::KeepArchive(std::string name) {
  RBResourceManager& cache = Cache();
  co_await cache.LoadArchiveAsync(name, RBResourceCacheType::CachedPermenently);
  // Missing sounds or pictures cost the game its looks, not its data: logged, not fatal. One that
  // is there but does not open is fetched again by the next start.
  if (RBResourceManager* now = RBResourceManager::Instance(); !now || !now->HasBundle(name)) {
    engine::Log::Error(fmt::format("LoadConfig: the resident archive {0} could not be loaded", name));
    const std::string dataName = "Data/" + name;
    if (now && RBResourceChecker::IsDataFilePresent(dataName)) RBResourceChecker::MarkForDownloadAgain(dataName);
  }
}

engine::Sequence LoadConfig::InitGameRes() {
  opened_ = 0;
  Report(0, kReading);
  co_await engine::NextFrame{};

  engine::Handle<LoadConfig> self(this);
  ResourceLoader::LoadArchiveAsync(
      Global::WebPath(fmt::format("Data/{0}", kArchiveName), false), true,
      [self](std::shared_ptr<engine::Archive> archive) {
        if (auto* c = self.get()) {
          c->archive_ = std::move(archive);
          ++c->opened_;
        }
      },
      [](const std::string& failure) {
        engine::Log::Error(fmt::format("LoadConfig: {0} cannot be loaded: {1}", kArchiveName, failure));
        // The box has no button and the load waits here for ever: whatever ends the run ends it
        // as a failure, and the next start downloads the archive again.
        RBResourceChecker::MarkForDownloadAgain(fmt::format("Data/{0}", kArchiveName));
        MainGame::KeepFatalExitCode();
        Super::ShowMessageBox("Lỗi tải dữ liệu", "Không thể tải dữ liệu từ file Config.rpk. Hãy kiểm tra!");
      });
  while (opened_ < 1) co_await engine::NextFrame{};
  Report(1, kReading);
  co_await engine::NextFrame{};

  for (const TableStep& step : TableSteps()) {
    ReadStep(step);
    if (step.report >= 0) Report(step.report, kReading);
    co_await engine::NextFrame{};
    if (step.thenSkillCastSounds) co_await KeepArchive(kSkillCastSounds);
  }

  ReadStep({{{"Assets/Config/PetConfig.xml", &Loader::LoadPetConfig}, {"Assets/Config/Pet.xml", &Loader::LoadPets}}, -1});
  co_await KeepArchive(kMapSprites);
  co_await Cache().LoadAssetWithSubAssetsAsync<engine::Sprite>(kMapSprites, "MapSprite", true, {},
                                                               RBResourceCacheType::CachedPermenently);
  for (const std::string* sounds : {&Loader::CharacterActionSetSoundBundleDir, &Loader::MonsterActionSetSoundBundleDir,
                                    &Loader::SkillCastSoundBundleDir}) {
    if (!sounds->empty()) co_await KeepArchive(*sounds);
  }
  if (Loader::BulletActionSetXML && !Loader::BulletActionSetXML->SoundBundleDir.empty())
    co_await KeepArchive(Loader::BulletActionSetXML->SoundBundleDir);
  co_await LoadInitResource();

  auto finished = OnLoadFinish;
  if (finished) finished();
  Report(100, kFinished);
  gameObject().scene().Destroy(&gameObject());
  CloseArchive();
  if (auto* app = engine::Application::Current()) app->UnloadUnusedAssets();
}

engine::Sequence LoadConfig::LoadInitResource() {
  struct Pending {
    bool done = false;
    std::shared_ptr<engine::Archive> archive;
  };
  auto pending = std::make_shared<Pending>();
  ResourceLoader::LoadArchiveAsync(
      Global::WebPath(fmt::format("Data/{0}/{1}", "Resources/UI", "Elemental.rpk"), false), false,
      [pending](std::shared_ptr<engine::Archive> archive) {
        pending->archive = std::move(archive);
        pending->done = true;
      },
      [pending](const std::string&) { pending->done = true; });  // no element pictures: not an error
  while (!pending->done) co_await engine::NextFrame{};
  if (pending->archive) Loader::BuildElements(*pending->archive);  // unloads it, keeping the pictures
}

void LoadConfig::CloseArchive() {
  if (archive_) archive_->Unload(true);
  archive_.reset();
}

void LoadConfig::Failed() {
  std::string text = "an unknown failure";
  try {
    if (timed_ && timed_->e) std::rethrow_exception(timed_->e);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  engine::Log::Error("LoadConfig: the game data did not load: " + text);
  CloseArchive();
  auto failed = OnLoadFailed;
  if (failed) failed(text);
}

void LoadConfig::ResetTables() {
  Loader::Reset();
  auto& character = CharacterAnimationManager::Instance();
  character.ActionNames.clear();
  character.MaleSounds.clear();
  character.FemaleSounds.clear();
  MonsterAnimationManager::Instance().Sounds.clear();
  BulletAnimationManager::Instance().Sounds.clear();
  RBGlobal::listCrystalStones.reset();
  RBGlobal::listCrystalStonesnew.reset();
  RBGlobal::listttla.reset();
}

}  // namespace game
