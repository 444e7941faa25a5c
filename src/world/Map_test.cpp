/*
 * Drives the Map view through whole loads on a hand-stepped loop and checks what it shows, logs,
 * reports and leaves behind. The fixtures build on each other: MapLoadTest goes through the
 * loading screen, MapView opens views directly over a generated 4 x 3 map, and MapDownload adds a
 * served archive and the update lists. A test sets up files and records, opens a view, steps until
 * Finish has run and no part is loading, then compares the cells with the expected part names.
 * Records, settings and session are global, so the fixture destructors reset them.
 */
#include "world/Map.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Pack.h"

#include "audio/AudioPlayer.h"
#include "autoplay/RBSystemSetting.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/AtomicFile.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/testdata/AssetTestSupport.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/DownloadServerTestSupport.h"
#include "shell/FirstScene.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MD5Core.h"
#include "shell/MainGame.h"
#include "shell/RBDownloadManager.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/core/PopupTemplates.h"
#include "world/SceneTestSupport.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

// The map-loading screen of the role's map 5, its map finishing into a counter.
struct MapLoadTest : ::testing::Test {
  // The map to load is not passed to ShowLoadingMap; it comes from the session role's map code, so
  // 5 here must match the record ID the tests register and the ID in the fatal box.
  MapLoadTest() {
    Super::RegisterTemplates();
    RegisterPopupTemplates();
    canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
    GameInstance::Game = std::make_shared<TCPGame>();
    auto role = std::make_shared<RoleData>();
    role->set_mapcode(5);
    GameInstance::Game->CurrentSession.roleData = role;
  }
  // This body runs before the members are destroyed, so the global state is dropped while the loop
  // and its scene still exist.
  ~MapLoadTest() override {
    ResetGameState();
    engine::Templates::Reset();
  }
  void Show() {
    Super::ShowLoadingMap([this](engine::Component*, const EventArgs&) { ++finished; });
    loop.Step(0.01f);  // the load starts
  }

  // Declared before the loop because the loop's configuration reads this path while it is being
  // built; the folder also outlives the loop that way.
  engine::TempFolder data;
  engine::TestLoop loop{[this] {
    engine::ApplicationConfig c;
    c.persistentDataPath = data.path();
    return c;
  }()};
  CanvasManager* canvas = nullptr;
  // A count, so a second finish would show up as 2.
  int finished = 0;
};

// The record gives a name and an image folder but no part size or counts, which is enough for the
// load to reach 100% and finish.
TEST_F(MapLoadTest, AMapWithItsRecordFinishesAfterATenthOfASecondAndClosesItsScreen) {
  Config::Map record;
  record.ID = 5;
  record.Name = "Trấn Nam Phong";
  record.ImageFolder = "Resources/Map/NamPhong/Image";
  Loader::Maps.Set(5, record);
  std::filesystem::create_directories(data / "Data/Resources/Map/NamPhong");  // its files are present
  Show();
  ASSERT_TRUE(Global::CurrentMap);
  // A plain pointer into the screen that Super holds; it is not used again after the screen closes
  // near the end of the test.
  UILoadingMap* screen = Super::CurrentLoadingMap.get();
  ASSERT_NE(screen, nullptr);
  // The map's pictures and music are missing: read in a few frames, with error lines.
  ASSERT_TRUE(engine::testsupport::StepUntil(
      loop, [&] { return screen->UIText_ProgresBarPercentText->text() == "100%"; }, std::chrono::seconds(20)));
  EXPECT_EQ(Global::CurrentMap->Name, "Trấn Nam Phong");
  EXPECT_EQ(screen->UIText_DecorationText->text(), "Trấn Nam Phong");
  EXPECT_EQ(screen->UIText_ProgresBarPercentText->text(), "100%");
  EXPECT_EQ(screen->UIText_ProgressBarText->text(), "Đọc dữ liệu bản đồ hoàn tất");
  // The delay counts from the moment 100% is shown: 0.05 s is too early, and the three steps after
  // it bring the total to 0.05 + 0.09 = 0.14 s, past the 0.1 s limit.
  loop.Step(0.05f);
  EXPECT_EQ(finished, 0) << "not before 0.1 s";
  loop.Steps(3, 0.03f);
  EXPECT_EQ(finished, 1);
  loop.Step(0.01f);
  EXPECT_FALSE(Super::CurrentLoadingMap) << "the screen closes once the map is done";
  // One more second of stepping, in which a repeated finish would raise the count.
  loop.Steps(20, 0.05f);
  EXPECT_EQ(finished, 1);
}

// No record is registered for ID 5, so the load stops at once: the finish callback is not run, and
// the current map exists but has an empty name.
TEST_F(MapLoadTest, AMapWithoutARecordShowsTheFatalBoxAndNeverFinishes) {
  Show();
  loop.Steps(10, 0.05f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(Super::CurrentLoadingMap) << "the screen stays behind the box";
  UI::MessageBox::UIMessageBox* box = canvas->UIMessageBox.get();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(box->Title, "Lỗi nghiêm trọng");
  EXPECT_EQ(box->Content,
            "Không thể tải bản đồ ID = 5. Hãy thoát Game, thử lại hoặc liên hệ với hỗ trợ để được giúp đỡ!");
  EXPECT_TRUE(box->ShowButtonOK);
  EXPECT_EQ(Global::CurrentMap->Name, "");
}

// ---- the map view over a small generated map

namespace fs = std::filesystem;
using UI::MessageBox::UIMessageBox;

// A map of 4 x 3 parts of 100 x 50 pixels, its picture archives under "Resources/Map/Tiny/Image".
constexpr int kPartWidth = 100, kPartHeight = 50, kColumns = 4, kRows = 3;
// This path and the music path are relative to the "Data" folder, unlike the archive name below,
// which starts with "Data/" and is relative to the folder above it.
constexpr const char* kImageFolder = "Resources/Map/Tiny/Image";
constexpr const char* kMusic = "Resources/Sound/Music/tiny.rpk";
constexpr const char* kZipName = "Data/Resources/Map/Tiny.zip";
// The step text stays the same while the parts are read; only the percentage moves.
constexpr const char* kReadingParts = "Đang đọc dữ liệu thành phần bản đồ";

// The ID can vary while the image folder stays the same, so records 5 and 6 can stand for two maps
// that need the same archive.
Config::Map TinyMap(int id = 5) {
  Config::Map m;
  m.ID = id;
  m.Name = "Làng Nhỏ";
  m.Code = "Tiny";
  m.MusicBundle = kMusic;
  m.ImageFolder = kImageFolder;
  m.PartWidth = kPartWidth;
  m.PartHeight = kPartHeight;
  m.HorizontalCount = kColumns;
  m.VerticalCount = kRows;
  m.ShowMiniMap = true;
  return m;
}

// The tiny map's parts, minimap and music under a data folder's "Data".
void WriteTinyMap(const fs::path& data) {
  pack::WriteMapImages(data / kImageFolder, kColumns, kRows, kPartWidth, kPartHeight);
  // The wave file's name becomes the clip's name: the playback check expects "Music". The working
  // folder is only needed until the pack is written.
  engine::TempFolder work("map_music");
  pack::WriteTone(work.path() / "Music.wav", 440, 0.5, 8000);
  fs::create_directories((data / kMusic).parent_path());
  pack::PackFolder(work.path(), data / kMusic, false);
}

// Lower-case hex with two digits a byte, so 10 becomes "0a" and the 16 bytes of an MD5 give 32
// characters. The result stands in the update lists as the archive's checksum.
std::string Md5Of(const fs::path& file) {
  std::string hex;
  const std::optional<MD5Core::Digest> digest = MD5Core::GetFileHash(file);
  for (std::uint8_t b : *digest) hex += fmt::format("{:02x}", b);
  return hex;
}

// Map views made directly under "Scene 2D Root", reporting into `reports`, on a manual clock with a
// persistent data folder; every box shown is recorded as "title|content".
struct MapView : ::testing::Test {
  // One call of the progress callback. The equality operator lets a test search the reports for a
  // given step.
  struct Progress {
    int percent;
    std::string text;
    bool operator==(const Progress&) const = default;
  };

  // The members, box included, are already built when this body runs. Boxes are recorded as they
  // are shown, so a retry notice that is hidden or replaced later still counts in the sequence a
  // test compares.
  MapView() {
    Global::Data = std::make_unique<GData>();
    Loader::Maps.Set(5, TinyMap());
    box.Shown.Subscribe([this](const UIMessageBox& b) { boxes.push_back(b.Title + "|" + b.Content); });
  }
  // Resets while the loop and scene are still alive, as the members go after this body. The
  // settings are included because MapDownload loads its own texts into the shared instance.
  ~MapView() override {
    ResetGameState();
    engine::Templates::Reset();
    engine::Settings::Instance().Reset();
  }

  // The fields and callbacks are set before Load, which starts from them. All views of a test
  // share one finish count and one report list, so two open views bring the count to 2. The
  // default leader position lies in part 6.
  Map* Open(int code = 5, engine::Vector2 leader = {150, 75}) {
    Map* map = loop.scene().CreateObject("Empty Scene", sceneRoot)->AddComponent<Map>();
    map->MapCode = code;
    map->LeaderPosition = leader;
    map->DynamicViewCellSize = {3, 2};
    map->ReportProgress = [this](int percent, const std::string& text) { reports.push_back({percent, text}); };
    map->Finish = [this] { ++finished; };
    map->Load();
    return map;
  }
  bool StepUntil(const std::function<bool()>& done) {
    return engine::testsupport::StepUntil(loop, done, std::chrono::seconds(60));
  }
  // Waits first for Finish and then for the last part still loading, each for at most 60 seconds.
  // The count has to be back at 0 before another view is opened, or the first wait is already met
  // by the earlier view.
  bool Read(Map* map) {
    return StepUntil([&] { return finished > 0; }) && StepUntil([&] { return map->loadingParts() == 0; });
  }
  // The part each cell shows, "" for none.
  static std::vector<std::string> Shown(const Map& map) {
    std::vector<std::string> shown;
    for (const auto& r : map.ListRenderers) shown.push_back(r && r->sprite ? r->sprite->name() : "");
    return shown;
  }
  // Lines of the log kind holding the text.
  int Lines(const std::string& kind, const std::string& text) const {
    // The log is not emptied between the cases of a test, so looped tests take a count beforehand
    // and compare the difference.
    std::istringstream all(log.Text(kind));
    int n = 0;
    for (std::string line; std::getline(all, line);) n += line.find(text) != std::string::npos;
    return n;
  }
  fs::path Data() const { return dir / "Data"; }

  engine::TempFolder temp;
  // The order of declaration matters from here on: the folder needs temp, the loop needs the
  // folder, the scene objects need the loop, the canvas needs root, and the box reference needs
  // the canvas.
  const fs::path dir = [this] {
    fs::create_directories(temp.path() / "data");
    return temp.path() / "data";
  }();
  engine::TestLoop loop{[this] {
    engine::ApplicationConfig c;
    c.persistentDataPath = dir;
    return c;
  }()};
  engine::CapturedLog log{"map_view"};
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*root);
  UIMessageBox& box = *canvas->UIMessageBox;
  engine::SceneObject* sceneRoot = loop.scene().CreateObject("Scene 2D Root");
  std::vector<Progress> reports;
  std::vector<std::string> boxes;
  int finished = 0;
};

// Parts are numbered from 1, row by row from the bottom: row * 4 + column + 1. The leader at (150,
// 75) is in column 150 / 100 = 1 and row 75 / 50 = 1, so part 6. The 3 x 2 cells are listed column
// by column, lower row first: 5 and 9, 6 and 10, 7 and 11.
const std::vector<std::string> kAroundPart6{"5", "9", "6", "10", "7", "11"};

TEST_F(MapView, ReadingReportsItsStepsInOrderAndFinishesOnceWithMusicAndMinimap) {
  WriteTinyMap(Data());
  // Set before the view opens, so the music starts with 40 / 100 = 0.4; the change to 70 at the
  // end has to reach the player that already exists.
  RBSystemSetting::SetMusicVolume(40);
  Map* map = Open();
  ASSERT_TRUE(Read(map));
  // The six parts share the span from 20 to 95, which is 12.5 each, cut to whole numbers: 32.5
  // gives 32, 57.5 gives 57 and 82.5 gives 82. The minimap step repeats 95 before the closing 100.
  const std::vector<Progress> expected{{0, "Đang đọc dữ liệu bản đồ, xin chờ giây lát..."},
                                       {1, "Đang khởi tạo bản đồ"},
                                       {10, "Đang đọc dữ liệu nhạc nền bản đồ"},
                                       {20, kReadingParts},
                                       {32, kReadingParts},
                                       {45, kReadingParts},
                                       {57, kReadingParts},
                                       {70, kReadingParts},
                                       {82, kReadingParts},
                                       {95, kReadingParts},
                                       {95, "Đang đọc dữ liệu bản đồ thu nhỏ"},
                                       {100, "Đọc dữ liệu bản đồ hoàn tất"}};
  ASSERT_EQ(reports.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reports[i].percent, expected[i].percent) << i;
    EXPECT_EQ(reports[i].text, expected[i].text) << i;
  }
  // Further steps after the load, so that a second call of Finish would be seen.
  loop.Steps(8);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Shown(*map), kAroundPart6);
  EXPECT_EQ(map->LastLeaderLayerID, 6);
  EXPECT_EQ(map->gameObject().name(), "Làng Nhỏ");
  EXPECT_EQ(map->gameObject().layer(), 8);
  // Cell objects are named from 1 while the list is indexed from 0, so index 1 is image 2.
  EXPECT_EQ(map->ListRenderers[1]->gameObject().name(), "Map dynamic image - 2");
  EXPECT_EQ(map->ListRenderers[1]->gameObject().layer(), 8);
  ASSERT_TRUE(map->LocalMapSprite);
  EXPECT_EQ(map->LocalMapSprite->name(), "Minimap");
  AudioPlayer* music = map->MapMusic.get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsRepeat);
  EXPECT_FLOAT_EQ(music->RepeatTimer, 10);
  EXPECT_FLOAT_EQ(music->Volume, 0.4f);
  const auto* speaker = map->gameObject().GetComponent<engine::AudioSource>();
  // Looks up this view's own speaker among the audible sources and returns an empty entry when it
  // is silent, so an empty clip name means nothing is playing.
  auto heard = [speaker] {
    for (const engine::AudioSource::Heard& h : engine::AudioSource::Audible()) {
      if (h.source == speaker) return h;
    }
    return engine::AudioSource::Heard{};
  };
  EXPECT_EQ(heard().clip, "") << "the first play waits for nine seconds of silence";
  // Moves the clock past the opening silence so the first play has begun.
  loop.Steps(28);
  EXPECT_EQ(heard().clip, "Music");
  EXPECT_FLOAT_EQ(heard().volume, 0.4f);
  RBSystemSetting::SetMusicVolume(70);
  loop.Step();
  EXPECT_FLOAT_EQ(music->Volume, 0.7f);
}

// The leader at (350, 125) is in column 3 and row 2, so part 2 * 4 + 3 + 1 = 12. The cells want
// columns 2 to 4 and rows 2 to 3, of which only parts 11 and 12 exist; the other four are out of
// range.
TEST_F(MapView, CellsBeyondTheEdgesStayEmptyAndAreLoggedOnceEach) {
  WriteTinyMap(Data());
  engine::SceneObject* eye = loop.scene().CreateObject("Camera");
  // The middle of part 11, with a view size large against the 400 x 150 map, so the two filled
  // cells are in sight of the camera when the draw list is captured.
  eye->transform().SetPosition({250, 125, -10});
  eye->AddComponent<engine::Camera>()->orthographicSize = 400;
  Map* map = Open(5, {350, 125});  // part 12, the top-right corner
  ASSERT_TRUE(Read(map));
  std::vector<std::string> drawn;
  const engine::DrawList list = engine::DrawList::Capture(loop.scene());
  for (const engine::DrawItem& item : list.items()) {
    if (item.object.find("Map dynamic image") == std::string::npos) continue;
    drawn.push_back(fmt::format("{} | {} | ({}, {}) | {} x {} | z {}", item.object, item.picture.sprite,
                                item.position.x, item.position.y, item.size.x, item.size.y, item.depth));
  }
  // The position is the part's lower corner: part 11 in column 2 and row 2 sits at (2 * 100, 2 *
  // 50). The cell numbers 1 and 3 are the lower cells of the first two columns.
  EXPECT_EQ(drawn, (std::vector<std::string>{
                       "Scene 2D Root/Làng Nhỏ/Map dynamic image - 1 | 11 | (200, 100) | 100 x 50 | z 0",
                       "Scene 2D Root/Làng Nhỏ/Map dynamic image - 3 | 12 | (300, 100) | 100 x 50 | z 0",
                   }));
  // Near the edge this is no failure: an ordinary line, none on the error log.
  EXPECT_EQ(Lines("Log", "Out of range => "), 4);
  // The same four lines again: a cell past the edge is logged with -1, not with the number it
  // would have had.
  EXPECT_EQ(Lines("Log", "Out of range => -1"), 4);
  EXPECT_EQ(Lines("Error", "Out of range => "), 0);
}

TEST_F(MapView, AMoveInsideAPartLoadsNothingAndCrossingReLaysEveryCellCachedOnesAtOnce) {
  WriteTinyMap(Data());
  Map* map = Open();
  ASSERT_TRUE(Read(map));
  EXPECT_EQ(map->ListMapSprites.size(), 6u);
  int calls = 0;
  auto progress = [&](std::int64_t) { ++calls; };
  // 199 / 100 is still column 1 and 99 / 50 still row 1, so the part number is unchanged and
  // neither a load nor the callback follows.
  map->DoFollowLeaderLogic({199, 99}, progress);  // still part 6
  EXPECT_EQ(map->loadingParts(), 0u);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Shown(*map), kAroundPart6);

  map->DoFollowLeaderLogic({250, 75}, progress);  // part 7
  EXPECT_EQ(map->LastLeaderLayerID, 7);
  // The cells now stand for columns 1 to 3. Parts 6, 10, 7 and 11 move to other cells straight
  // from the cache, while the last column waits for 8 and 12.
  EXPECT_EQ(Shown(*map), (std::vector<std::string>{"6", "10", "7", "11", "", ""})) << "cached parts at once";
  // One entry a cell, in cell order; 0 means the cell waits for nothing.
  EXPECT_EQ(map->waitingParts(), (std::vector<std::int64_t>{0, 0, 0, 0, 8, 12}));
  EXPECT_EQ(map->loadingParts(), 2u);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(StepUntil([&] { return map->loadingParts() == 0; }));
  EXPECT_EQ(Shown(*map), (std::vector<std::string>{"6", "10", "7", "11", "8", "12"}));
  EXPECT_EQ(calls, 2) << "progress runs for the parts that had to be loaded";
  // Cell 5 holds part 12, column 3 and row 2, so it has been moved to (300, 100).
  engine::Vector3 at = map->ListRenderers[5]->gameObject().transform().position();
  EXPECT_EQ(std::make_tuple(at.x, at.y, at.z), std::make_tuple(300.f, 100.f, 0.f));
  // The six parts of the first layout stay cached beside the two new ones.
  EXPECT_EQ(map->ListMapSprites.size(), 8u);
}

// A part that arrives late may only fill a cell that still wants it. Here 8 and 12 land after the
// view has gone back to part 6, so they go into the cache and no cell changes.
TEST_F(MapView, ALayoutChangedBeforeItsPartsArriveShowsNoStalePart) {
  WriteTinyMap(Data());
  Map* map = Open();
  ASSERT_TRUE(Read(map));
  map->DoFollowLeaderLogic({250, 75}, nullptr);  // parts 8 and 12 on their way to the last two cells
  map->DoFollowLeaderLogic({150, 75}, nullptr);  // back: every part cached
  EXPECT_EQ(Shown(*map), kAroundPart6);
  ASSERT_TRUE(StepUntil([&] { return map->loadingParts() == 0; }));
  EXPECT_EQ(Shown(*map), kAroundPart6);
  EXPECT_EQ(map->ListMapSprites.count(8), 1u) << "what arrived is kept for later";
}

// A part that cannot be read neither stops the load nor enters the cache. The cache entry must
// stay absent, since a later layout would otherwise take the part as loaded and not read it again.
TEST_F(MapView, AMissingOrCorruptPartLeavesItsCellEmptyWithOneLineAndALaterLayoutRetries) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
  };
  const Case cases[] = {
      {"missing", [](const fs::path& p) { fs::remove(p); }},
      {"corrupt", [](const fs::path& p) { engine::AtomicWriteFile(p, "not an archive"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case before one part is spoiled. Part 10 belongs to cell 3, the upper
    // cell of the middle column.
    WriteTinyMap(Data());
    c.spoil(Data() / kImageFolder / "10.rpk");
    finished = 0;
    reports.clear();
    const int before = Lines("Error", "10.rpk");
    Map* map = Open();
    ASSERT_TRUE(Read(map));
    EXPECT_EQ(Shown(*map), (std::vector<std::string>{"5", "9", "6", "", "7", "11"}));
    EXPECT_EQ(Lines("Error", "10.rpk") - before, 1);
    EXPECT_EQ(map->ListMapSprites.count(10), 0u);

    WriteTinyMap(Data());
    // A move within a part does nothing, so the leader has to cross over and back to lay out the
    // cells again. Part 10 is wanted by both layouts, in cell 1 around part 7 and in cell 3 around
    // part 6, and must end up in the cell that wants it last.
    map->DoFollowLeaderLogic({250, 75}, nullptr);
    map->DoFollowLeaderLogic({150, 75}, nullptr);
    ASSERT_TRUE(StepUntil([&] { return map->loadingParts() == 0; }));
    EXPECT_EQ(Shown(*map), kAroundPart6) << "read again by a later layout, into every cell waiting for it";
    engine::Destroy(&map->gameObject());
    // The step carries out the destruction, so the next case does not start beside the old view.
    loop.Step();
  }
}

// With a size or count of zero or less no part number can be worked out, so all six cells get -1.
// Unlike a cell past the edge of a proper map, this goes to the error log.
TEST_F(MapView, AMapWithoutASizeOpensWithEveryCellEmptyAndLogged) {
  struct Case {
    const char* name;
    std::function<void(Config::Map&)> set;
  };
  const Case cases[] = {
      {"PartWidth 0", [](Config::Map& m) { m.PartWidth = 0; }},
      {"PartHeight -1", [](Config::Map& m) { m.PartHeight = -1; }},
      {"HorizontalCount 0", [](Config::Map& m) { m.HorizontalCount = 0; }},
      {"VerticalCount -3", [](Config::Map& m) { m.VerticalCount = -3; }},
  };
  // The folder alone, without any pictures, counts as the map's files being there, so the load
  // goes on to the layout.
  fs::create_directories(Data() / "Resources/Map/Tiny");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config::Map record = TinyMap();
    c.set(record);
    Loader::Maps.Set(5, record);
    finished = 0;
    const int before = Lines("Error", "Out of range => -1");
    Map* map = Open();
    ASSERT_TRUE(Read(map));
    EXPECT_EQ(Shown(*map), std::vector<std::string>(6, ""));
    EXPECT_EQ(Lines("Error", "Out of range => -1") - before, 6);
    engine::Destroy(&map->gameObject());
    loop.Step();
  }
}

// Neither file is needed to open the map, but they are logged differently: the music as an error,
// the minimap as a warning. The player exists in either case; only its sound is empty.
TEST_F(MapView, MissingMusicAndMinimapAreLoggedAndTheMapOpens) {
  WriteTinyMap(Data());
  fs::remove(Data() / kMusic);
  fs::remove(Data() / kImageFolder / "Minimap.rpk");
  Map* map = Open();
  ASSERT_TRUE(Read(map));
  EXPECT_EQ(Lines("Error", "Load asset bundle -> Resources/Sound/Music/tiny.rpk - FAILD"), 1);
  EXPECT_EQ(Lines("Warning", "Minimap.rpk"), 1);
  EXPECT_FALSE(map->LocalMapSprite);
  EXPECT_FALSE(map->MapMusic->Sound);
  EXPECT_EQ(Shown(*map), kAroundPart6);
}

TEST_F(MapView, TearDownEmptiesEveryHandleAndALoadLandingAfterwardsTouchesNothing) {
  WriteTinyMap(Data());
  Map* map = Open();
  ASSERT_TRUE(Read(map));
  // Copies of the view's handles. They are expected to turn empty with the view's teardown, which
  // shows that the assets themselves were released and not just the view's own references.
  std::vector<engine::AssetHandle<engine::Sprite>> held;
  for (const auto& r : map->ListRenderers) held.push_back(r->sprite);
  held.push_back(map->LocalMapSprite);
  engine::AssetHandle<engine::SoundClip> music = map->MapMusic->Sound;
  ASSERT_TRUE(music);
  for (const auto& h : held) ASSERT_TRUE(h);
  map->DoFollowLeaderLogic({250, 75}, nullptr);  // two parts on their way
  engine::Destroy(&map->gameObject());
  loop.Step();
  for (const auto& h : held) EXPECT_FALSE(h);
  EXPECT_FALSE(music);
  // The condition is never true, so this steps the loop for the full 300 ms and gives the two
  // reads time to end after their view is gone. Its result is meant to be false and is not
  // checked.
  engine::testsupport::StepUntil(loop, [] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(Lines("Error", "Map part"), 0);
  EXPECT_EQ(sceneRoot->transform().childCount(), 0u);
}

// ---- the map's download, against the stand-in download server

// The tiny map packed as its download, served at "Android/Resources/Data/Resources/Map/Tiny.zip".
struct MapDownload : MapView {
  // Has to agree with the folder names in the settings loaded below and with kZipName, because
  // requests are counted under this exact path.
  static constexpr const char* kPath = "/Android/Resources/Data/Resources/Map/Tiny.zip";

  // The base fixture is complete before this runs. The archive is packed from the folder above
  // "Data", so its entries begin with "Data/" and unpack into place. Size and checksum are read
  // from the finished archive, so they come after the packing.
  MapDownload() {
    engine::Settings::Instance().LoadTexts(
        R"({"downloadFolderIPhone": "IOS", "downloadFolderOther": "Android", "downloadResourceFolder": "Resources"})");
    WriteTinyMap(unpacked.path() / "Data");
    fs::path zip = served.path() / "Android/Resources" / kZipName;
    fs::create_directories(zip.parent_path());
    pack::PackFolder(unpacked.path(), zip, false);
    entry.ID = 2;
    entry.FileName = kZipName;
    entry.FileSize = static_cast<int>(fs::file_size(zip));
    entry.Flag = 5;
    entry.IsMap = true;
    entry.MD5 = Md5Of(zip);
  }
  // The local list holds the archive as left for later, the later list as the server lists it.
  void List(const testsupport::DownloadServer& server, const std::string& listedMd5) {
    GameInfo info;
    info.CdnUrl = server.Url();
    info.FileUpdateURL = "UpdateList.xml";
    MainGame::GameInfo = std::make_shared<GameInfo>(info);
    // Both lists describe the same archive and differ only in checksum. As long as the local one
    // differs from the listed one the map counts as not yet fetched; a finished download writes
    // the listed checksum into the local entry.
    UpdateZipFile pending = entry, later = entry;
    pending.MD5 = "PENDING";
    later.MD5 = listedMd5;
    MainGame::UpdateFiles = std::make_shared<UpdateFiles>();
    MainGame::UpdateFiles->ZipFiles.push_back(pending);
    MainGame::ListUpdateLaterFiles = std::make_shared<UpdateFiles>();
    MainGame::ListUpdateLaterFiles->ZipFiles.push_back(later);
  }
  // Opened, or stopped at a box with OK.
  bool Settled() {
    // The OK button tells a final box from a retry notice, which is shown without one; stopping at
    // any visible box would end the wait at the first retry.
    return StepUntil([&] { return finished > 0 || (box.Visible() && box.ShowButtonOK); });
  }

  engine::TempFolder unpacked{"map_unpacked"};
  engine::TempFolder served{"map_served"};
  UpdateZipFile entry;
  RBDownloadManager* manager = loop.scene().CreateObject("RBDownloadManager", root)->AddComponent<RBDownloadManager>();
};

// The map's folder already exists, yet the archive is fetched, because the checksums decide and
// not the folder. Afterwards the local entry equals the listed one, so the second view opens
// without a request.
TEST_F(MapDownload, AnArchiveListedForLaterIsFetchedOverOlderFilesOnceAndNotOnTheNextVisit) {
  testsupport::DownloadServer server(served.path());
  List(server, entry.MD5);
  fs::create_directories(Data() / "Resources/Map/Tiny");  // older files
  Map* first = Open();
  ASSERT_TRUE(Read(first));
  EXPECT_EQ(server.RequestsFor(kPath), 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Shown(*first), kAroundPart6);
  EXPECT_EQ(reports.front().text, "Đang tải tài nguyên bản đồ, xin chờ giây lát...");
  EXPECT_NE(std::ranges::find(reports, Progress{100, "Đang giải nén tài nguyên bản đồ..."}), reports.end());
  EXPECT_EQ(MainGame::UpdateFiles->ZipFiles.at(0).MD5, entry.MD5);
  EXPECT_EQ(Global::Data->CurrentDownloadingMapName, "");
  EXPECT_EQ(Global::Data->CurrentDownloadingMapProgress, 0);
  // The downloaded archive is removed from the temporary folder once it is unpacked.
  EXPECT_FALSE(fs::exists(dir / "Temp" / kZipName));

  engine::Destroy(&first->gameObject());
  loop.Step();
  finished = 0;
  Map* second = Open();
  ASSERT_TRUE(Read(second));
  EXPECT_EQ(server.RequestsFor(kPath), 1) << "the local entry holds the listed checksum";
  EXPECT_EQ(Shown(*second), kAroundPart6);
}

// The two limits count differently. A failing transfer gets the first request plus five retries,
// six in all. An archive that will not unpack gets five downloads in all, so four retry notices
// come before the final box. A 404 ends at once without a retry.
TEST_F(MapDownload, FailedDownloadsAndUnpackingRetryUpToTheirLimits) {
  const std::string name = kZipName;
  auto retry = [&](int n) {
    return fmt::format("Lỗi tải tài nguyên|Có lỗi khi tải xuống File {0}, đang thử lại {1}/5 lần.", name, n);
  };
  auto unpackRetry = [&](int n) {
    return fmt::format("Lỗi giải nén|Giải nén {0} bị lỗi. Đang thử tải lại, số lần thử: {1}/5.", name, n);
  };
  const std::string gaveUp = "Lỗi tải tài nguyên|Có lỗi khi tải xuống File " + name +
                             ", đã thử 5 lần nhưng không có tác dụng. Hãy liên hệ với Admin hoặc hỗ trợ để được trợ giúp!";
  const std::string unpackGaveUp = "Lỗi giải nén|Giải nén " + name +
                                   " bị lỗi. Đã thử tải lại 5 lượt nhưng không có tác dụng. Hãy liên hệ với hỗ trợ để "
                                   "được xử lý.";
  const std::string notFound =
      "Lỗi tải tài nguyên|Có lỗi khi tải xuống File " + name + ", liên hệ với Admin hoặc hõ trợ để được giúp đỡ.";
  struct Case {
    // A status or "wrong" for bad bytes, with "xN" limiting it to the first N requests: "500x5"
    // fails five times and the sixth request succeeds, while plain "500" fails each time.
    std::string failure;
    bool listsMd5;  // else the later list gives no real checksum, and wrong bytes reach the unpacking
    std::vector<std::string> boxes;
    bool opens;
    int requests;
  };
  const Case cases[] = {
      {"500x5", true, {retry(1), retry(2), retry(3), retry(4), retry(5)}, true, 6},
      {"500", true, {retry(1), retry(2), retry(3), retry(4), retry(5), gaveUp}, false, 6},
      {"404", true, {notFound}, false, 1},
      {"wrongx1", true, {retry(1)}, true, 2},  // refused by its checksum before unpacking
      {"wrongx4", false, {unpackRetry(1), unpackRetry(2), unpackRetry(3), unpackRetry(4)}, true, 5},
      {"wrongx5",
       false,
       {unpackRetry(1), unpackRetry(2), unpackRetry(3), unpackRetry(4), unpackGaveUp},
       false,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    // Each case starts without map files, and below without a download name left over, since a
    // view that finds its map's name there waits for that download instead of starting one.
    fs::remove_all(Data());
    finished = 0;
    boxes.clear();
    Global::Data->CurrentDownloadingMapName.clear();
    testsupport::DownloadServer server(served.path(), {std::string(kPath) + "=" + c.failure});
    List(server, c.listsMd5 ? entry.MD5 : "unknown");
    Map* map = Open();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(finished > 0, c.opens);
    EXPECT_EQ(server.RequestsFor(kPath), c.requests);
    if (c.opens) {
      ASSERT_TRUE(Read(map));
      EXPECT_EQ(Shown(*map), kAroundPart6);
    } else {
      // A failed load leaves its last message on screen until it is hidden below.
      EXPECT_EQ(box.Title + "|" + box.Content, c.boxes.back());
    }
    EXPECT_FALSE(fs::exists(dir / "Temp" / kZipName));
    Super::HideMessageBox();
    engine::Destroy(&map->gameObject());
    loop.Step();
  }
}

// One folder names a map that is in no list, the other does not have the usual map path at all.
// Both end in the same box, and the server sees no request.
TEST_F(MapDownload, AMapMissingFromTheLocalListEndsInTheFatalBoxEvenWhenItsFolderNamesNoMap) {
  testsupport::DownloadServer server(served.path());
  List(server, entry.MD5);
  struct Case {
    const char* imageFolder;
  };
  for (const Case& c : {Case{"Resources/Map/Other/Image"}, Case{"Pictures/Tiny"}}) {
    SCOPED_TRACE(c.imageFolder);
    Config::Map record = TinyMap();
    record.ImageFolder = c.imageFolder;
    Loader::Maps.Set(5, record);
    boxes.clear();
    Map* map = Open();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(boxes, std::vector<std::string>{"Lỗi nghiêm trọng|Thông tin bản đồ ID '5' không tìm thấy, hãy thoát game "
                                              "và liên hệ với hỗ trợ để được xử lý!"});
    EXPECT_EQ(finished, 0);
    Super::HideMessageBox();
    Global::Data->CurrentDownloadingMapName.clear();
    engine::Destroy(&map->gameObject());
    loop.Step();
  }
  EXPECT_EQ(server.Requests().size(), 0u);
}

// Maps 5 and 6 have different IDs but the same image folder, so they resolve to one archive. The
// first view claims it by name, the second waits, and both finish: one request, a finish count of
// 2.
TEST_F(MapDownload, TwoViewsOfOneMapShareOneDownload) {
  Loader::Maps.Set(6, TinyMap(6));
  testsupport::DownloadServer server(served.path());
  List(server, entry.MD5);
  Map* first = Open(5);
  Map* second = Open(6);
  EXPECT_EQ(Global::Data->CurrentDownloadingMapName, "Tiny");
  ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
  ASSERT_TRUE(StepUntil([&] { return first->loadingParts() + second->loadingParts() == 0; }));
  EXPECT_EQ(server.RequestsFor(kPath), 1);
  EXPECT_EQ(Shown(*first), kAroundPart6);
  EXPECT_EQ(Shown(*second), kAroundPart6);
}

// Destroying a view must give up its claim on the map name and reset the progress, or the next
// view would wait for a download that no longer has an owner. The three cases destroy it during
// the transfer, during the retry wait, and with a second view queued behind it.
TEST_F(MapDownload, AViewGoneMidDownloadFreesTheMapForTheNextViewAndItsLateEndTouchesNothing) {
  struct Case {
    const char* when;
    std::vector<std::string> failures;
    bool waitForRetry;  // gone while it waits to try again, else with its transfer in flight
    bool secondWaiting;  // a second view of the map waits on the first
  };
  const Case cases[] = {
      {"in flight", {}, false, false},
      {"waiting to retry", {std::string(kPath) + "=500x1"}, true, false},
      {"in flight, another view waiting", {}, false, true},
  };
  Loader::Maps.Set(6, TinyMap(6));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    fs::remove_all(Data());
    finished = 0;
    boxes.clear();
    testsupport::DownloadServer server(served.path(), c.failures);
    List(server, entry.MD5);
    Map* gone = Open(5);
    Map* waiting = c.secondWaiting ? Open(6) : nullptr;
    // The claim is made inside Open, before the loop has stepped, so a view opened right after it
    // already sees the name.
    EXPECT_EQ(Global::Data->CurrentDownloadingMapName, "Tiny");
    if (c.waitForRetry) {
      ASSERT_TRUE(StepUntil([&] { return !boxes.empty(); }));
    } else {
      loop.Step();  // its transfer is sent
    }
    engine::Destroy(&gone->gameObject());
    loop.Step();
    EXPECT_FALSE(box.Visible()) << "a retry message goes with its view";
    Super::HideMessageBox();
    if (waiting) {
      // The count is still 0 here, since the destroyed view did not finish, so this really waits
      // for the second view.
      ASSERT_TRUE(Read(waiting)) << "the waiting view fetches the map itself";
      EXPECT_EQ(Shown(*waiting), kAroundPart6);
      engine::Destroy(&waiting->gameObject());
      loop.Step();
      finished = 0;
    } else {
      EXPECT_EQ(Global::Data->CurrentDownloadingMapName, "");
      EXPECT_EQ(Global::Data->CurrentDownloadingMapProgress, 0);
    }
    // Whatever the cancelled transfer still does lands nowhere.
    engine::testsupport::StepUntil(loop, [] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(Global::Data->CurrentDownloadingMapName, "");
    EXPECT_EQ(Global::Data->CurrentDownloadingMapProgress, 0);
    EXPECT_EQ(finished, 0);

    Map* next = Open(5);
    ASSERT_TRUE(Read(next)) << "the next view of the map does not wait for the one that went";
    EXPECT_EQ(Shown(*next), kAroundPart6);
    EXPECT_EQ(Global::Data->CurrentDownloadingMapName, "");
    engine::Destroy(&next->gameObject());
    loop.Step();
  }
}

// A damaged part shows that the files on disk are bad, so the map is fetched once more and the
// open view's cell is filled without a new layout. A part that is simply not there is logged and
// its cell stays empty, with no request.
TEST_F(MapDownload, ADamagedPartHasTheMapFetchedAgainAndItsCellFilledAMissingOneDoesNot) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    int requests;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"damaged", [](const fs::path& p) { engine::AtomicWriteFile(p, "not an archive"); }, 1, kAroundPart6},
      {"missing", [](const fs::path& p) { fs::remove(p); }, 0, {"5", "9", "6", "", "7", "11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Data());
    finished = 0;
    testsupport::DownloadServer server(served.path());
    List(server, entry.MD5);
    // With the local checksum equal to the listed one, opening the map asks for nothing, so any
    // request counted below comes from the damaged part.
    MainGame::UpdateFiles->ZipFiles.at(0).MD5 = entry.MD5;  // fetched before
    WriteTinyMap(Data());
    c.spoil(Data() / kImageFolder / "10.rpk");
    const int before = Lines("Error", "10.rpk not read: ");
    Map* map = Open();
    ASSERT_TRUE(Read(map));
    // Read can return while the repair download is still running; the name is cleared when that
    // ends, and the cells may then be loading again.
    ASSERT_TRUE(StepUntil([&] { return Global::Data->CurrentDownloadingMapName.empty() && map->loadingParts() == 0; }));
    engine::testsupport::StepUntil(loop, [] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(server.RequestsFor(kPath), c.requests);
    EXPECT_EQ(Shown(*map), c.shown);
    EXPECT_EQ(Lines("Error", "10.rpk not read: ") - before, 1);
    std::istringstream errors(log.Text("Error"));
    for (std::string line; std::getline(errors, line);) {
      if (line.find("10.rpk not read: ") == std::string::npos) continue;
      // The log line must go on after the colon, so that it gives a reason for the failed read.
      EXPECT_FALSE(line.ends_with(": ")) << line;
    }
    engine::Destroy(&map->gameObject());
    loop.Step();
  }
}

// The retry notice and the other message share one box, so when the wait ends or the view goes,
// the box may be hidden only if it still shows the notice.
TEST_F(MapDownload, ARetryMessageHidesOnlyItselfWhenItsWaitEndsOrItsViewGoes) {
  struct Case {
    const char* when;
    bool viewGoes;  // else the wait ends and the next try opens the map
  };
  for (const Case& c : {Case{"the wait ends", false}, Case{"the view goes", true}}) {
    SCOPED_TRACE(c.when);
    fs::remove_all(Data());
    finished = 0;
    boxes.clear();
    Global::Data->CurrentDownloadingMapName.clear();
    testsupport::DownloadServer server(served.path(), {std::string(kPath) + "=500x1"});
    List(server, entry.MD5);
    Map* map = Open();
    ASSERT_TRUE(StepUntil([&] { return !boxes.empty(); }));
    Super::ShowMessageBox("Thông báo", "Một hộp khác");  // shown over the retry message
    if (c.viewGoes) {
      engine::Destroy(&map->gameObject());
      loop.Step();
    } else {
      ASSERT_TRUE(Read(map));
    }
    // Three seconds more, in which a late hide from the retry would take the other box away.
    loop.Steps(3, 1.f);
    EXPECT_TRUE(box.Visible()) << "the other box stays";
    EXPECT_EQ(box.Content, "Một hộp khác");
    Super::HideMessageBox();
    // In the other case the view has been destroyed already.
    if (!c.viewGoes) engine::Destroy(&map->gameObject());
    loop.Step();
  }
}

// ---- the follow loop on the game screen's own scene and leader

// Map 5 is the sample's Nam Phong: 10 x 8 parts of 512 pixels, its pictures in the sample data.
TEST(MapFollow, TheLoopFollowsTheScenesLeaderReLayingTheCellsOnlyWhenItCrossesAPart) {
  // Uses its own scene world instead of the MapView fixture, taking only the static Shown helper
  // from it. The leader here is a real sprite, and nothing calls the follow logic directly: the
  // view's own loop has to notice the move.
  testing::SceneWorld w;
  w.LoadMap();  // the leader at (100, 200), in part 1
  std::shared_ptr<GSprite> leader = w.scene().GetLeader();
  ASSERT_TRUE(leader);
  engine::SceneObject* root = w.loop.scene().CreateObject("Scene 2D Root");
  Map* map = w.loop.scene().CreateObject("Empty Scene", root)->AddComponent<Map>();
  int finished = 0;
  map->MapCode = 5;
  map->LeaderPosition = leader->PositionInVector2();
  map->DynamicViewCellSize = {3, 2};
  map->Finish = [&] { ++finished; };
  map->Load();
  auto settled = [&] { return finished > 0 && map->loadingParts() == 0; };
  ASSERT_TRUE(engine::testsupport::StepUntil(w.loop, settled, std::chrono::seconds(60)));
  // At the lower left corner the cells start at the first column and row instead of reaching past
  // them, so all six are filled: columns 0 to 2 of rows 0 and 1.
  EXPECT_EQ(MapView::Shown(*map), (std::vector<std::string>{"1", "11", "2", "12", "3", "13"}));

  leader->SetCoordinate(Point(300, 400));  // still part 1
  w.Step(12);  // 0.6 s: the loop looked once
  EXPECT_EQ(map->LastLeaderLayerID, 1);
  EXPECT_EQ(map->loadingParts(), 0u);

  // 1100 / 512 gives column 2 and 700 / 512 gives row 1, so with ten columns the part is 1 * 10 +
  // 2 + 1 = 13.
  leader->SetCoordinate(Point(1100, 700));  // part 13
  w.Step(12);
  EXPECT_EQ(map->LastLeaderLayerID, 13);
  ASSERT_TRUE(engine::testsupport::StepUntil(w.loop, [&] { return map->loadingParts() == 0; },
                                             std::chrono::seconds(60)));
  // The rows shown are 0 and 1, the leader's own and the one below, as it stands only 188 of 512
  // pixels up its row. On the tiny map, halfway up the row, the second row was the one above.
  EXPECT_EQ(MapView::Shown(*map), (std::vector<std::string>{"2", "12", "3", "13", "4", "14"}));
  EXPECT_EQ(map->ListMapSprites.size(), 8u);
  // Cell 5 holds part 14, column 3 and row 1: 3 * 512 = 1536 and 1 * 512 = 512.
  engine::Vector3 at = map->ListRenderers[5]->gameObject().transform().position();
  EXPECT_EQ(std::make_tuple(at.x, at.y), std::make_tuple(1536.f, 512.f));

  // The world goes down with parts on their way: their reads end refused, not in a crash.
  leader->SetCoordinate(Point(3000, 2000));
  // Stops at the first step in which the loop has seen the new part, with 20 steps as the limit,
  // so the reads it started are still under way when the test ends and the world is destroyed.
  for (int i = 0; i < 20 && map->LastLeaderLayerID == 13; ++i) w.Step();
  EXPECT_GT(map->loadingParts(), 0u);
}

}  // namespace
}  // namespace game
