/*
 * Loads the game data in one coroutine spread over many frames, reporting progress on the way.
 * Start launches InitGameRes, which opens the data archive, walks two ordered lists of steps,
 * reads the files that have a loader, brings in the resident sound and picture archives and at the
 * end destroys its own object. ReadXml throws on bad data; Failed then takes the exception from
 * timed_, logs it and informs OnLoadFailed. archive_ is shared by all the table reads, so it has
 * to stay open until both lists are done.
 */
#include "data/LoadConfig.h"

#include <cstdint>
#include <exception>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "shell/Global.h"
#include "shell/RBResourceManager.h"
#include "shell/ResourceLoader.h"
#include "shell/Super.h"

namespace game {

namespace {

constexpr const char* kReading = "Đang đọc dữ liệu, xin đợi giây lát...";
constexpr const char* kFinished = "Tải xuống dữ liệu hoàn tất...";
constexpr const char* kSkillCastSounds = "Resources/Sound/SkillCastSound.rpk";
constexpr const char* kMapSprites = "Resources/Item/MapSprite.rpk";

using XmlLoader = void (*)(const pugi::xml_node&);

// One file of a step. A null loader is a table whose records are not read yet: nothing is read.
struct File {
  const char* path;
  XmlLoader load = nullptr;
};

// One step: its files, then its report (none when below 0), then a frame.
struct Step {
  std::vector<File> files;
  int report;
};

// Steps 3 to 28 of the sequence.
const std::vector<Step>& TablesBeforeSounds() {
  // The order of the entries is the order of loading, and the reports must rise with it. The last
  // step has -1, so the bar rests at 42 until the skill sounds are in and the next list reports
  // 45.
  static const std::vector<Step> steps = {
      {{{"Assets/Config/Activity/PlayerPray.xml"}}, 2},
      {{{"Assets/Config/ColonyMap.xml"}}, 3},
      {{{"Assets/Config/CrossServerMap.xml"}}, 4},
      {{{"Assets/Config/WorldMap.xml"}}, 5},
      {{{"Assets/Config/MapConfig.xml"}}, 6},
      {{{"Assets/Config/AutoPath.xml"}}, 10},
      {{{"Assets/Config/MonsterActionSet.xml"}}, 12},
      {{{"Assets/Config/Monster.xml", &Loader::LoadMonsters}}, 16},
      {{{"Assets/Config/Npc.xml", &Loader::LoadNPCs}}, 18},
      {{{"Assets/Config/RoleAvarta.xml"}}, 20},
      {{{"Assets/Config/StateEffect.xml"}}, 23},
      {{{"Assets/Config/Faction.xml"}, {"Assets/Config/FactionIntro.xml"}}, 24},
      {{{"Assets/Config/WeaponEnhanceConfig.xml"}}, 25},
      {{{"Assets/Config/PropertyDictionary.xml", &Loader::LoadPropertyDictionary}}, 30},
      {{{"Assets/Config/SkillPropertiesLua.xml"}}, 31},
      {{{"Assets/Config/EnchantSkill.xml"}}, 32},
      {{{"Assets/Config/AutoSkill.xml"}}, 33},
      {{{"Assets/Config/SkillData.xml"}}, 35},
      {{{"Assets/Config/Element.xml"}}, 36},
      {{{"Assets/Config/Activity/ActivityList.xml"}}, 37},
      {{{"Assets/Config/SkillActionSet/BulletActionSetSound.xml"}}, 38},  // bytes
      {{{"Assets/Config/CharacterActionSet.xml"}}, 39},
      {{{"Assets/Config/AnimatedTitle/MantleTItle.xml"},
        {"Assets/Config/AnimatedTitle/OfficeTitle.xml"},
        {"Assets/Config/Title.xml"},
        {"Assets/Config/SpecialTitle.xml"}},
       40},
      {{{"Assets/Config/Activity/RBSeashellCircle.xml"}}, 41},
      {{{"Assets/Config/BulletConfig.xml"}}, 42},
      {{{"Assets/Config/BulletActionSet.xml"}}, -1},
  };
  return steps;
}

// Steps 30 to 39.
const std::vector<Step>& TablesAfterSounds() {
  // A step without files only reports and gives up a frame. Every report here must be 0 or more,
  // since the loop over this list passes it on without a test.
  static const std::vector<Step> steps = {
      {{}, 45},
      {{{"Assets/Config/CharacterActionSet/CharacterActionSetLayerSort.xml"}}, 50},
      {{}, 90},  // the item files, read from the archive as a whole
      {{{"Assets/Config/Items/ItemValueCaculation.xml"},
        {"Assets/Config/Items/ItemExp/SignnetExp.xml"},
        {"Assets/Config/Items/Refine.xml"},
        {"Assets/Config/Items/RefineStone.xml"}},
       94},
      {{{"Assets/Config/SystemTasks.xml"}}, 95},
      {{{"Assets/Config/CharacterActionSet/ActionConfig.xml"}}, 96},                // bytes
      {{{"Assets/Config/CharacterActionSet/CharacterActionSetSound.xml"}}, 97},     // bytes
      {{{"Assets/Config/MonsterActionSet/MonsterActionSetSound.xml"}}, 98},         // bytes
      {{{"Assets/Config/Items/LifeSkill.xml"}}, 99},
      {{{"Assets/Config/repute.xml"}}, 100},
  };
  return steps;
}

// Throws instead of returning null, so a scene without the manager fails with a clear message.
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
  // A handle and not this: the callback may run after the object is gone, and get() is tested for
  // that.
  engine::Handle<LoadConfig> self(this);
  // The result is kept in timed_ because Failed reads the exception from there.
  timed_ = StartSequence<bool>(InitGameRes(), [self] {
    if (auto* c = self.get()) c->Failed();
  });
}

void LoadConfig::Report(int percent, const std::string& text) {
  // Called through a copy, so a listener that replaces or clears OnProgressBarReport does not
  // destroy the function that is running.
  auto listener = OnProgressBarReport;
  if (listener) listener(percent, text);
}

void LoadConfig::ReadXml(const char* file, XmlLoader load) {
  std::unique_ptr<pugi::xml_document> doc = ResourceLoader::LoadXMLFromBundle(archive_.get(), file);
  if (!doc) {
    // A null document can mean two things, so the archive is asked whether it has the file at all.
    // With no archive open the answer is "not in the archive".
    bool present = archive_ && archive_->Contains(file);
    throw GameDataError(fmt::format("{0}: {1}: {2}", kArchiveName, file,
                                    present ? "the file is not well-formed XML" : "the file is not in the archive"));
  }
  try {
    load(doc->document_element());
  } catch (const GameDataError& e) {
    // The loader knows only the element and attribute; the archive and file names are put in front
    // here.
    throw GameDataError(fmt::format("{0}: {1}: {2}", kArchiveName, file, e.what()));
  }
}

// The name is taken by value because the coroutine outlives the call expression, and a reference
// to a temporary string would dangle.
engine::Sequence LoadConfig::KeepArchive(std::string name) {
  RBResourceManager& cache = Cache();
  // The manager can disappear during this wait, so the check below asks for the instance again and
  // does not use cache.
  co_await cache.LoadArchiveAsync(name, RBResourceCacheType::CachedPermenently);
  // Missing sounds or pictures cost the game its looks, not its data: logged, not fatal.
  if (RBResourceManager* now = RBResourceManager::Instance(); !now || !now->HasBundle(name))
    engine::Log::Error(fmt::format("LoadConfig: the resident archive {0} could not be loaded", name));
}

engine::Sequence LoadConfig::InitGameRes() {
  // Set back to zero so that another run waits for its own archive and not for an earlier one.
  opened_ = 0;
  Report(0, kReading);
  co_await engine::NextFrame{};

  engine::Handle<LoadConfig> self(this);
  ResourceLoader::LoadArchiveAsync(
      Global::WebPath(fmt::format("Data/{0}", kArchiveName), false), true,
      [self](std::shared_ptr<engine::Archive> archive) {
        if (auto* c = self.get()) {
          // Stored before opened_ rises: the loop below goes on as soon as the count is 1, and
          // ReadXml needs the archive by then.
          c->archive_ = std::move(archive);
          ++c->opened_;
        }
      },
      [](const std::string&) {
        Super::ShowMessageBox("Lỗi tải dữ liệu", "Không thể tải dữ liệu từ file Config.rpk. Hãy kiểm tra!");
      });
  while (opened_ < 1) co_await engine::NextFrame{};
  Report(1, kReading);
  co_await engine::NextFrame{};

  for (const Step& step : TablesBeforeSounds()) {
    for (const File& f : step.files)
      if (f.load) ReadXml(f.path, f.load);
    if (step.report >= 0) Report(step.report, kReading);
    // One frame after each step lets the screen show the new percentage; the files of one step are
    // read without a pause.
    co_await engine::NextFrame{};
  }
  // Waited for here, so the second list starts only when this archive has loaded or its failure is
  // logged.
  co_await KeepArchive(kSkillCastSounds);
  for (const Step& step : TablesAfterSounds()) {
    for (const File& f : step.files)
      if (f.load) ReadXml(f.path, f.load);
    Report(step.report, kReading);
    co_await engine::NextFrame{};
  }

  // The companion tables come here, then the item sprites and their sheet.
  co_await KeepArchive(kMapSprites);
  co_await Cache().LoadAssetWithSubAssetsAsync<engine::Sprite>(kMapSprites, "MapSprite", true, {},
                                                               RBResourceCacheType::CachedPermenently);
  for (const std::string* sounds : {&Loader::CharacterActionSetSoundBundleDir, &Loader::MonsterActionSetSoundBundleDir,
                                    &Loader::SkillCastSoundBundleDir}) {
    // An empty name means there is no such archive to load.
    if (!sounds->empty()) co_await KeepArchive(*sounds);
  }
  // The bullet sounds' archive comes with the bullet action set.
  co_await LoadInitResource();

  // Listeners hear of the end before the report of 100 and while this object still exists.
  auto finished = OnLoadFinish;
  if (finished) finished();
  Report(100, kFinished);
  // CloseArchive below still uses members, so this relies on Destroy not freeing the component on
  // the spot.
  gameObject().scene().Destroy(&gameObject());
  CloseArchive();
  if (auto* app = engine::Application::Current()) app->UnloadUnusedAssets();
}

engine::Sequence LoadConfig::LoadInitResource() {
  struct Pending {
    bool done = false;
    std::shared_ptr<engine::Archive> archive;
  };
  // Shared with both callbacks, so whichever side ends last still finds it valid.
  auto pending = std::make_shared<Pending>();
  ResourceLoader::LoadArchiveAsync(
      Global::WebPath(fmt::format("Data/{0}/{1}", "Resources/UI", "Elemental.rpk"), false), false,
      [pending](std::shared_ptr<engine::Archive> archive) {
        // The archive is set before done, which is what releases the waiting loop.
        pending->archive = std::move(archive);
        pending->done = true;
      },
      [pending](const std::string&) { pending->done = true; });  // no element pictures: not an error
  while (!pending->done) co_await engine::NextFrame{};
  // The element records take their pictures from here once the elements load.
  if (pending->archive) pending->archive->Unload(false);
}

// Reached from the normal end and from Failed. The pointer is dropped after unloading, so a second
// call does nothing.
void LoadConfig::CloseArchive() {
  if (archive_) archive_->Unload(true);
  archive_.reset();
}

void LoadConfig::Failed() {
  std::string text = "an unknown failure";
  try {
    // An exception_ptr can be read only by rethrowing it. The default text stays when there is no
    // stored exception or it does not derive from std::exception.
    if (timed_ && timed_->e) std::rethrow_exception(timed_->e);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  engine::Log::Error("LoadConfig: the game data did not load: " + text);
  // Closed before the listener is told, so a listener that starts the load again finds no old
  // archive.
  CloseArchive();
  auto failed = OnLoadFailed;
  if (failed) failed(text);
}

}  // namespace game
