/*
 * Loads a map and keeps its picture parts laid out around the leader, through sequences that Load
 * sets going. If the files are not ready, StartDownload fetches and unpacks the archive or waits
 * for another view doing so. ReadMapData then makes the cells, reads music, parts and minimap,
 * calls Finish and starts FollowLeader. The layout hands parts not yet cached to LoadPart, and
 * PartLoaded brings pictures back to the cells still waiting for them. Views share the name and
 * progress of a running download in Global::Data, so a claim must be given up on success or
 * destruction.
 */
#include "world/Map.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "audio/AudioPlayer.h"
#include "autoplay/RBSystemSetting.h"
#include "data/Loader.h"
#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBDownloadManager.h"
#include "shell/RBResourceChecker.h"
#include "shell/RBZipFileManager.h"
#include "shell/ResourceLoader.h"
#include "shell/Super.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFatalTitle = "Lỗi nghiêm trọng";
constexpr const char* kDownloadTitle = "Lỗi tải tài nguyên";
constexpr const char* kUnpackTitle = "Lỗi giải nén";
constexpr const char* kDownloading = "Đang tải tài nguyên bản đồ, xin chờ giây lát...";
constexpr const char* kReadingParts = "Đang đọc dữ liệu thành phần bản đồ";
// Seconds a retry message stays up before the next try.
constexpr float kRetryWait = 2;
constexpr int kMaxDownloads = 6;
static_assert(std::is_same_v<Super::MessageBoxToken, std::uint64_t>, "Map.h keeps the token as its plain type");

// Whole pixels of a coordinate, truncated toward zero; what no map holds gives 0.
std::int64_t Trunc(float v) {
  // Tested before the clamp, because std::clamp does not turn NaN into a number and converting it
  // to an integer is undefined.
  if (!std::isfinite(v)) return 0;
  // Well inside the range of int64, so the conversion below cannot overflow.
  constexpr float kLimit = 1e15f;
  return static_cast<std::int64_t>(std::clamp(v, -kLimit, kLimit));
}

// Column or row of a coordinate, dividing toward zero.
std::int64_t CellOf(float v, int size) { return size > 0 ? Trunc(v) / size : 0; }

// The result points into the list itself: Download writes the new checksum through it. It is null
// when the list or the name is missing. Look it up again after a wait instead of keeping it.
UpdateZipFile* FindZip(const std::shared_ptr<UpdateFiles>& list, const std::string& fileName) {
  if (!list) return nullptr;
  auto it = std::ranges::find(list->ZipFiles, fileName, &UpdateZipFile::FileName);
  return it == list->ZipFiles.end() ? nullptr : &*it;
}

// Gives an empty path while no application is running.
fs::path DataFolder() {
  auto* app = engine::Application::Current();
  return app ? app->persistentDataPath() : fs::path();
}

// The error_code form does not throw, so a file that is already gone or cannot be removed does not
// break off the calling sequence.
void RemoveFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

void UnloadUnusedAssets() {
  if (auto* app = engine::Application::Current()) app->UnloadUnusedAssets();
}

// The texture is reached through the sprite, so it is destroyed first. A null sprite is accepted,
// which lets callers pass a picture that was never read.
void DestroyPicture(const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite) return;
  if (engine::Picture* texture = sprite->texture()) texture->Destroy();
  sprite->Destroy();
}

// What a read of one archive gave: the first sub-asset of the name, or what went wrong (empty when
// the archive already logged it).
struct FirstAsset {
  // Set by both outcomes, success and failure; the waits in ReadMapData end on it.
  bool done = false;
  std::shared_ptr<engine::Asset> asset;
  std::string failure;
  bool opened = false;  // the archive opened, whatever it held
};

// Opens the plain archive, takes the first sub-asset of `name` of the kind, closes the archive
// (keeping the asset) and hands on what it got.
void LoadFirstAsset(const std::string& address, std::string name, engine::AssetKind kind,
                    std::function<void(FirstAsset)> done) {
  ResourceLoader::LoadArchiveAsync(
      address, false,
      [name, kind, done](std::shared_ptr<engine::Archive> archive) {
        archive->LoadAssetWithSubAssetsAsync(
            name, kind, [archive, name, done](std::vector<std::shared_ptr<engine::Asset>> assets) {
              FirstAsset got{true, assets.empty() ? nullptr : assets.front(), {}, true};
              if (!got.asset) got.failure = "it holds no " + name;
              archive->Unload(false);
              done(std::move(got));
            });
      },
      [done](const std::string& error) { done(FirstAsset{true, nullptr, error}); });
}

// Null while there is no game state, scene or leader. The plain pointer is for use at once;
// FollowLeader asks anew after each of its waits.
GSprite* Leader() {
  if (!Global::Data || !Global::Data->GameScene) return nullptr;
  return Global::Data->GameScene->GetLeader().get();
}

}  // namespace

// This one name serves as the key in both update lists, as the download address and as the path
// under Temp, so a change here affects all of these.
std::string Map::MapArchiveName(const Config::Map& record) {
  return fmt::format("Data/Resources/Map/{0}.zip", RBResourceChecker::MapFolderName(record.ImageFolder));
}

std::string Map::PartArchive(const std::string& name) const {
  return Global::WebPath(fmt::format("Data/{0}/{1}.rpk", record_.ImageFolder, name), false);
}

// The volume watch runs independently of Load. It finds no player to set until ReadMapData has
// filled MapMusic.
void Map::Start() { StartSequence(WatchVolume()); }

void Map::Load() {
  engine::Log::Info(fmt::format("Map.Load: map {0}, leader at ({1}, {2})", MapCode, LeaderPosition.x, LeaderPosition.y));
  Name.clear();
  const Config::Map* record = Loader::Maps.Find(MapCode);
  if (!record) {
    Fatal(kFatalTitle, fmt::format("Không thể tải bản đồ ID = {0}. Hãy thoát Game, thử lại hoặc liên hệ với hỗ trợ "
                                   "để được giúp đỡ!",
                                   MapCode));
    return;
  }
  // Copied, because the sequences started from here go on reading the record across many frames.
  record_ = *record;
  if (MapFilesReady()) {
    BeginReadMapData(record_);
    return;
  }
  totalTriedDownloadTimes = 0;
  // The completion may run long after this call, so it holds a handle and does nothing if the view
  // has gone.
  engine::Handle<Map> self(this);
  StartDownload(record_, [self] {
    if (Map* map = self.get()) map->BeginReadMapData(map->record_);
  });
}

bool Map::MapFilesReady() const {
  const std::string archive = MapArchiveName(record_);
  const UpdateZipFile* later = FindZip(MainGame::ListUpdateLaterFiles, archive);
  const UpdateZipFile* local = FindZip(MainGame::UpdateFiles, archive);
  // Fetched once the local entry holds the listed checksum; before, it only marks the archive pending.
  bool fetched = !later || (local && local->MD5 == later->MD5);
  // Equal checksums alone are not enough: the resource check must also find the map, otherwise
  // Load downloads the archive again.
  return fetched && RBResourceChecker::IsMapResExist(MapCode);
}

// Also accepts record_ itself, as Load passes it, and then skips the copy.
void Map::BeginReadMapData(const Config::Map& record) {
  if (&record != &record_) record_ = record;
  Name = record_.Name;
  Report(0, "Đang đọc dữ liệu bản đồ, xin chờ giây lát...");
  StartSequence(ReadMapData());
}

engine::Sequence Map::ReadMapData() {
  engine::SceneObject& self = gameObject();
  self.SetName(record_.Name);
  self.AddComponent<engine::AudioSource>();
  AudioPlayer* player = self.AddComponent<AudioPlayer>();
  MapMusic = player;
  Report(1, "Đang khởi tạo bản đồ");
  self.SetLayer(kLayer);
  self.transform().SetPosition({0, 0, 0});
  int number = 0;
  // Columns outside, rows inside: DoFollowLeaderLogic walks the cells in this same order, so both
  // loops must change together. With the default 10 by 6, cell 13 is the third column's second
  // row.
  for (int x = 0; x < DynamicViewCellSize.x; ++x) {
    for (int y = 0; y < DynamicViewCellSize.y; ++y) {
      engine::SceneObject* cell = scene().CreateObject(fmt::format("Map dynamic image - {0}", ++number), &self);
      cell->SetLayer(kLayer);
      ListRenderers.emplace_back(cell->AddComponent<engine::SpriteRenderer>());
    }
  }
  // Kept as long as ListRenderers, since the layout checks its index against that list alone
  // before writing here.
  waiting_.assign(ListRenderers.size(), 0);
  co_await engine::NextFrame{};

  Report(10, "Đang đọc dữ liệu nhạc nền bản đồ");
  // Shared with the callback, so the result has a place to go even if this sequence has ended by
  // then.
  auto music = std::make_shared<FirstAsset>();
  LoadFirstAsset(Global::WebPath("Data/" + record_.MusicBundle, false), "Music", engine::AssetKind::Sound,
                 [music](FirstAsset got) { *music = std::move(got); });
  {
    engine::WaitUntil loaded{[music] { return music->done; }};
    co_await std::move(loaded);
  }
  music_ = std::dynamic_pointer_cast<engine::SoundClip>(music->asset);
  // The plain pointer was taken before a wait. Comparing it with the handle shows that the player
  // still exists before it is used.
  if (music_ && player == MapMusic.get()) {
    player->ActivateAfter = 0;
    player->IsRepeat = true;
    player->RepeatTimer = 10;
    // Missing music is logged and loading goes on; the handle's clip is also kept in music_ for
    // OnDestroy to destroy.
    player->Sound = engine::AssetHandle<engine::SoundClip>(music_);
  } else {
    engine::Log::Error("Load asset bundle -> " + record_.MusicBundle + " - FAILD");
  }

  Report(20, kReadingParts);
  auto count = std::make_shared<std::size_t>(0);
  const std::size_t total = ListRenderers.size();
  engine::Handle<Map> handle(this);
  // PartID never gives 0, so this forces the next layout, wherever the leader stands.
  LastLeaderLayerID = 0;
  DoFollowLeaderLogic(LeaderPosition, [handle, count, total](std::int64_t) {
    // Counted before the view is looked up, so the count does not depend on the view. With 60
    // cells, the 30th report gives 30 * 75 / 60 + 20 = 57 percent and the last gives 95.
    ++*count;
    if (Map* map = handle.get()) map->Report(static_cast<int>(*count * 75 / total) + 20, kReadingParts);
  });
  {
    // Off-map cells and failed reads report too, so a missing part does not hold up the loading.
    // Cells filled from ListMapSprites do not report, so this wait relies on the cache being empty
    // at the first layout.
    engine::WaitUntil parts{[count, total] { return *count >= total; }};
    co_await std::move(parts);
  }

  Report(95, "Đang đọc dữ liệu bản đồ thu nhỏ");
  if (record_.ShowMiniMap) {
    auto minimap = std::make_shared<FirstAsset>();
    const std::string address = PartArchive("Minimap");
    LoadFirstAsset(address, "Minimap", engine::AssetKind::Sprite,
                   [minimap](FirstAsset got) { *minimap = std::move(got); });
    {
      engine::WaitUntil loaded{[minimap] { return minimap->done; }};
      co_await std::move(loaded);
    }
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(minimap->asset)) {
      // Destroys the picture of an earlier read before its owner is overwritten.
      DestroyPicture(minimap_);
      minimap_ = std::move(sprite);
      LocalMapSprite = engine::AssetHandle<engine::Sprite>(minimap_);
    } else {
      // A map without a readable minimap still finishes loading.
      engine::Log::Warning("Map minimap " + address + " not read" +
                           (minimap->failure.empty() ? std::string() : ": " + minimap->failure));
    }
  } else {
    LocalMapSprite.Reset();
  }

  if (AudioPlayer* p = MapMusic.get()) p->Play();
  Report(100, "Đọc dữ liệu bản đồ hoàn tất");
  co_await engine::WaitForSeconds{0.1f};
  // Copied: the handler may destroy this map's screen, and with a new map this object.
  if (auto finish = Finish) finish();
  Super::DestroyLoadingMap();
  // Started last, so that following the leader does not move the cells while the first layout is
  // being counted.
  StartSequence(FollowLeader());
}

engine::Sequence Map::FollowLeader() {
  for (;;) {
    co_await engine::WaitForSeconds{0.5f};
    // Polling twice a second costs little: the layout returns at once while the leader stays in
    // the same part.
    if (GSprite* leader = Leader()) DoFollowLeaderLogic(leader->PositionInVector2(), nullptr);
  }
}

engine::Sequence Map::WatchVolume() {
  for (;;) {
    AudioPlayer* player = MapMusic.get();
    // lastVolume starts at -1 and changes only when a player exists, so a player that appears
    // later still gets the setting. A setting of 80 becomes a volume of 0.8.
    if (player && RBSystemSetting::MusicVolume() != lastVolume) {
      player->Volume = static_cast<float>(RBSystemSetting::MusicVolume()) / 100.f;
      lastVolume = RBSystemSetting::MusicVolume();
    }
    co_await engine::WaitForSeconds{0.2f};
  }
}

// With parts of 400 by 300 and 20 columns, the point (1000, 700) lies in column 2, row 2 and gives
// 2 + 20 * 2 + 1 = 43. Ids start at 1, which leaves 0 free to mean "none" in waiting_ and
// LastLeaderLayerID.
std::int64_t Map::PartID(engine::Vector2 point) const {
  const int w = record_.PartWidth, h = record_.PartHeight, columns = record_.HorizontalCount,
            rows = record_.VerticalCount;
  if (w <= 0 || h <= 0 || columns <= 0 || rows <= 0) return -1;
  std::int64_t column = CellOf(point.x, w), row = CellOf(point.y, h);
  if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
  return column + static_cast<std::int64_t>(columns) * row + 1;
}

void Map::DoFollowLeaderLogic(engine::Vector2 position, std::function<void(std::int64_t)> progress) {
  std::int64_t under = PartID(position);
  // -1 is compared like a real part: a leader who stays outside the map causes one layout, not one
  // per poll.
  if (under == LastLeaderLayerID) return;
  LastLeaderLayerID = under;
  const int w = record_.PartWidth, h = record_.PartHeight;
  const std::int64_t columns = record_.HorizontalCount, rows = record_.VerticalCount;
  const int cx = DynamicViewCellSize.x, cy = DynamicViewCellSize.y;
  // Starts half of (cx - 1) parts left of the leader. With 10 columns of width 400 and the leader
  // at x = 5000, 5000 - 1800 = 3200 gives column 8, so columns 8 to 17 are shown and the leader's
  // column 12 is near the middle.
  const std::int64_t startColumn =
      CellOf(position.x - static_cast<float>(static_cast<std::int64_t>(cx - 1) * w / 2), w);
  const std::int64_t startRow = CellOf(position.y - static_cast<float>(static_cast<std::int64_t>(cy - 1) * h / 2), h);
  const bool sized = w > 0 && h > 0 && columns > 0 && rows > 0;
  std::size_t cell = 0;
  for (std::int64_t column = startColumn; column < startColumn + cx; ++column) {
    for (std::int64_t row = startRow; row < startRow + cy; ++row) {
      // Stops when there are fewer cells than the view size asks for, for example before
      // ReadMapData has made them.
      if (cell >= ListRenderers.size()) return;
      const std::size_t k = cell++;
      const bool inside = sized && column >= 0 && column < columns && row >= 0 && row < rows;
      const std::int64_t id = inside ? column + columns * row + 1 : -1;
      // Cancels the cell's earlier wait, so a part that arrives late is not shown at the new
      // place.
      waiting_[k] = 0;
      engine::SpriteRenderer* renderer = ListRenderers[k].get();
      if (!renderer) continue;
      // Cleared before the move, so the old picture does not stand at the new position while the
      // next one is read.
      renderer->sprite.Reset();
      renderer->gameObject().transform().SetPosition(
          {static_cast<float>(w * column), static_cast<float>(h * row), 0});
      if (id < 1 || id > columns * rows) {
        // Cells beyond the map's edge are a normal sight near it; a record without part sizes is not.
        const std::string line = fmt::format("Out of range => {0}", id);
        if (sized) {
          engine::Log::Info(line);
        } else {
          engine::Log::Error(line);
        }
        // Reported although nothing is loaded, because ReadMapData counts this cell too.
        if (progress) progress(id);
        continue;
      }
      if (auto cached = ListMapSprites.find(id); cached != ListMapSprites.end()) {
        Show(k, cached->second);
        continue;
      }
      // Set before LoadPart: PartLoaded shows a picture only in a cell whose entry here equals the
      // part's id.
      waiting_[k] = id;
      LoadPart(id, k, progress);
    }
  }
}

// Does nothing when the index is out of range or the renderer is gone, so callers need not check.
void Map::Show(std::size_t cell, const std::shared_ptr<engine::Sprite>& sprite) {
  engine::SpriteRenderer* renderer = cell < ListRenderers.size() ? ListRenderers[cell].get() : nullptr;
  if (!renderer) return;
  renderer->sprite = engine::AssetHandle<engine::Sprite>(sprite);
  renderer->drawMode = engine::SpriteDrawMode::Sliced;
  // The size comes from the record, not from the picture, and so matches the step between cell
  // positions in the layout.
  renderer->size = {static_cast<float>(record_.PartWidth), static_cast<float>(record_.PartHeight)};
}

void Map::LoadPart(std::int64_t id, std::size_t cell, std::function<void(std::int64_t)> progress) {
  // Requests for the same part share one read: the first starts it, and later ones only join the
  // list. The reference is not used after the read starts, because PartLoaded removes the entry.
  std::vector<Waiter>& waiters = loading_[id];
  waiters.push_back({cell, std::move(progress)});
  if (waiters.size() > 1) return;  // already on its way
  const std::string address = PartArchive(std::to_string(id));
  engine::Handle<Map> self(this);
  LoadFirstAsset(address, std::to_string(id), engine::AssetKind::Sprite, [self, id, address](FirstAsset got) {
    // A view already gone only lets its archive close.
    Map* map = self.get();
    if (!map) return;
    auto sprite = std::dynamic_pointer_cast<engine::Sprite>(got.asset);
    if (!sprite && !got.failure.empty()) engine::Log::Error("Map part " + address + " not read: " + got.failure);
    // Comes before the damage check because it takes the id out of loading_. Were the id still
    // there, the layout after the new download would join the finished read and never start
    // another.
    map->PartLoaded(id, std::move(sprite));
    // An archive that opened but held no fitting picture is not fetched again.
    if (!got.opened) map->FetchAgainIfDamaged(id);
  });
}

void Map::FetchAgainIfDamaged(std::int64_t id) {
  // A missing part stays missing; one that is there but does not open was damaged on the device.
  const std::string part = fmt::format("Data/{0}/{1}.rpk", record_.ImageFolder, id);
  if (fetchedAgain_ || !RBResourceChecker::IsDataFilePresent(part)) return;
  // Only a map the local list names can be fetched; the others keep the cell empty.
  if (!FindZip(MainGame::UpdateFiles, MapArchiveName(record_))) return;
  // Set before the download starts, so further damaged parts of the same map do not start a second
  // one.
  fetchedAgain_ = true;
  engine::Log::Warning(fmt::format("Map part {0} is damaged: the map's archive {1} is fetched again", part,
                                   MapArchiveName(record_)));
  totalTriedDownloadTimes = 0;
  engine::Handle<Map> self(this);
  StartDownload(record_, [self] {
    Map* map = self.get();
    if (!map) return;
    // Every cell laid out again: the cached parts at once, the damaged ones read from the new files.
    GSprite* leader = Leader();
    // Forces a full layout even though the leader may still stand in the same part.
    map->LastLeaderLayerID = 0;
    map->DoFollowLeaderLogic(leader ? leader->PositionInVector2() : map->LeaderPosition, nullptr);
  });
}

void Map::PartLoaded(std::int64_t id, std::shared_ptr<engine::Sprite> sprite) {
  // The entry is taken out before any callback runs, so a callback that asks for the same part
  // starts a new read and does not disturb this loop.
  auto node = loading_.extract(id);
  if (node.empty()) return;
  // A failed part is not cached, so the next layout that needs it tries to read it again.
  if (sprite) ListMapSprites[id] = sprite;
  for (Waiter& waiter : node.mapped()) {
    // A cell laid out again since waits for another part.
    if (waiter.cell < waiting_.size() && waiting_[waiter.cell] == id) {
      waiting_[waiter.cell] = 0;
      if (sprite) Show(waiter.cell, sprite);
    }
    // Runs even when the picture is missing or the cell has moved on, since the loading count
    // needs an answer for each request.
    if (waiter.progress) waiter.progress(id);
  }
}

void Map::Report(int percent, const std::string& text) {
  // Calls a copy, so the handler stays alive even if it replaces or clears ReportProgress while it
  // runs.
  if (auto report = ReportProgress) report(percent, text);
}

// Only shows the box, whose action quits. It does not stop the caller, which must return by
// itself.
void Map::Fatal(const std::string& title, const std::string& text) {
  Super::ShowMessageBox(title, text, Super::Action(MainGame::QuitAfterFatalError));
}

void Map::StartDownload(const Config::Map& record, std::function<void()> completion) {
  if (&record != &record_) record_ = record;
  const std::string folder = RBResourceChecker::MapFolderName(record_.ImageFolder);
  GData* data = Global::Data.get();
  // An empty name means nobody is downloading: a folder that names no map never waits on it.
  if (data && !folder.empty() && data->CurrentDownloadingMapName == folder) {
    // The other view's download is used instead of starting a second one into the same temporary
    // file.
    StartSequence(WaitForOtherDownload(folder, std::move(completion)));
    return;
  }
  if (data) {
    // The name is written to the shared state and remembered in this view, so ReleaseDownloadClaim
    // can tell its own claim from another view's.
    data->CurrentDownloadingMapName = folder;
    claimedDownload_ = folder;
  }
  // An entry in the later list alone is not enough: the local list must name the archive, since
  // its checksum is what marks the map as fetched.
  if (!FindZip(MainGame::UpdateFiles, MapArchiveName(record_))) {
    Fatal(kFatalTitle, fmt::format("Thông tin bản đồ ID '{0}' không tìm thấy, hãy thoát game và liên hệ với hỗ trợ để "
                                   "được xử lý!",
                                   record_.ID));
    return;
  }
  StartSequence(Download(std::move(completion)));
}

// Both arguments are taken by value because the sequence outlives the call; references could
// dangle after the first wait.
engine::Sequence Map::WaitForOtherDownload(std::string folder, std::function<void()> completion) {
  // The shared state is looked up again each frame, as it may go away during the wait.
  while (Global::Data && Global::Data->CurrentDownloadingMapName == folder) {
    Report(Global::Data->CurrentDownloadingMapProgress, kDownloading);
    co_await engine::NextFrame{};
  }
  // The other view may have gone before its download ended: then this one fetches the archive.
  if (!MapFilesReady()) {
    // The name is free now, so this call claims it. If several views were waiting, the first to
    // run claims it and the others wait again.
    StartDownload(record_, std::move(completion));
    co_return;
  }
  if (completion) completion();
}

void Map::ReleaseDownloadClaim() {
  GData* data = Global::Data.get();
  // Clears the name only while it is still the one this view claimed. A second call does nothing,
  // because claimedDownload_ is then empty.
  if (data && !claimedDownload_.empty() && data->CurrentDownloadingMapName == claimedDownload_) {
    data->CurrentDownloadingMapName.clear();
    data->CurrentDownloadingMapProgress = 0;
  }
  claimedDownload_.clear();
}

engine::Sequence Map::Download(std::function<void()> completion) {
  // Nothing declared in a loop body lives across a wait (see UILoadingResources).
  const std::string fileName = MapArchiveName(record_);
  const std::string temp = "Temp/" + fileName;
  const fs::path folder = DataFolder();
  // The download is checked against the listed entry: the later list's, else the local one's.
  const UpdateZipFile* listed = FindZip(MainGame::ListUpdateLaterFiles, fileName);
  if (!listed) listed = FindZip(MainGame::UpdateFiles, fileName);
  // Size and checksum are copied before the first wait, so the list may change during the transfer
  // without leaving a stale pointer in use.
  const int size = listed ? listed->FileSize : 0;
  const std::string md5 = listed ? listed->MD5 : std::string();
  engine::Handle<Map> self(this);
  std::string failure;
  bool unpacked = false;
  for (;;) {
    // Failed transfers and failed unpackings share this counter. It is reset by Load and
    // FetchAgainIfDamaged, not here.
    ++totalTriedDownloadTimes;
    Report(0, kDownloading);
    RBDownloadManager* manager = RBDownloadManager::Instance();
    if (!manager) {
      engine::Log::Error("no RBDownloadManager in the scene to download " + fileName);
      Fatal(kDownloadTitle, fmt::format("Có lỗi khi tải xuống File {0}, liên hệ với Admin hoặc hõ trợ để được giúp đỡ.",
                                        fileName));
      co_return;
    }
    // Kept in a member so that OnDestroy can cancel a transfer in flight.
    download_ = manager->Create();
    download_->URL = RBDownloadManager::ResourceAddress(fileName);
    download_->OutputFileDir = temp;
    download_->PreportProgress = [self](float percent) {
      int shown = static_cast<int>(percent);
      Map* map = self.get();
      if (!map) return;
      map->Report(shown, kDownloading);
      // Passes the figure on to views in WaitForOtherDownload, which show it as their own
      // progress.
      if (Global::Data) Global::Data->CurrentDownloadingMapProgress = shown;
    };
    manager->Run(download_);
    co_await engine::WaitUntil{[d = download_.get()] { return d->Completed(); }};

    // Tested before the general failure: a file the server does not have is given up at once,
    // without retries.
    if (download_->ResponseCode() == 404) {
      RemoveFile(folder / temp);
      Fatal(kDownloadTitle, fmt::format("Có lỗi khi tải xuống File {0}, liên hệ với Admin hoặc hõ trợ để được giúp đỡ.",
                                        fileName));
      co_return;
    }
    // An empty text means success. The file's size and checksum are examined only when the
    // transfer itself reported no error.
    failure = download_->HasError() ? "download failed" : RBDownloadManager::CheckDownloaded(folder / temp, size, md5);
    download_.reset();
    if (!failure.empty()) {
      engine::Log::Warning(RBDownloadManager::ResourceAddress(fileName) + ": " + failure);
      RemoveFile(folder / temp);
      if (totalTriedDownloadTimes < kMaxDownloads) {
        co_await ShowRetryMessage(kDownloadTitle, fmt::format("Có lỗi khi tải xuống File {0}, đang thử lại {1}/{2} lần.",
                                                              fileName, totalTriedDownloadTimes, MaxTriedDownloadTimes));
        continue;
      }
      Fatal(kDownloadTitle,
            fmt::format("Có lỗi khi tải xuống File {0}, đã thử {1} lần nhưng không có tác dụng. Hãy liên hệ với Admin "
                        "hoặc hỗ trợ để được trợ giúp!",
                        fileName, MaxTriedDownloadTimes));
      co_return;
    }

    Report(100, "Đang giải nén tài nguyên bản đồ...");
    // Unpacking runs without a wait, so a frame passes first to give the message above a chance to
    // appear.
    co_await engine::NextFrame{};
    unpacked = RBZipFileManager::UnZipFile((folder / temp).string(), folder.string());
    // Removed whatever the outcome, so a retry after a failed unpacking downloads the whole
    // archive again.
    RemoveFile(folder / temp);
    if (unpacked) break;
    if (totalTriedDownloadTimes < MaxTriedDownloadTimes) {
      co_await ShowRetryMessage(kUnpackTitle, fmt::format("Giải nén {0} bị lỗi. Đang thử tải lại, số lần thử: {1}/{2}.",
                                                          fileName, totalTriedDownloadTimes, MaxTriedDownloadTimes));
      continue;
    }
    Fatal(kUnpackTitle, fmt::format("Giải nén {0} bị lỗi. Đã thử tải lại {1} lượt nhưng không có tác dụng. Hãy liên hệ "
                                    "với hỗ trợ để được xử lý.",
                                    fileName, MaxTriedDownloadTimes));
    co_return;
  }

  // Without a later entry the local one stays as it is.
  const UpdateZipFile* later = FindZip(MainGame::ListUpdateLaterFiles, fileName);
  if (UpdateZipFile* local = FindZip(MainGame::UpdateFiles, fileName); later && local) {
    // Makes MapFilesReady see equal checksums. It must happen before the claim is released,
    // because a waiting view calls MapFilesReady next and would fetch the archive again if it
    // found the old value.
    local->MD5 = later->MD5;
    MainGame::ExportUpdateList();
  }
  ReleaseDownloadClaim();
  UnloadUnusedAssets();
  co_await engine::NextFrame{};
  if (completion) completion();
}

engine::Sequence Map::ShowRetryMessage(std::string title, std::string text) {
  // The token is held in a member, not a local, so that OnDestroy can hide the box if the view
  // goes during the wait.
  retryMessage_ = Super::ShowMessageBox(title, text);
  co_await engine::WaitForSeconds{kRetryWait};
  // The member is set to 0 as the token is handed over, so OnDestroy does not hide the same box
  // again.
  Super::HideMessageBox(std::exchange(retryMessage_, 0));
}

void Map::OnDestroy() {
  // A view gone mid-download lets the next view of its map fetch the archive itself.
  if (download_) download_->Cancel();
  download_.reset();
  ReleaseDownloadClaim();
  // The sequence that would hide its retry message ends with the view.
  Super::HideMessageBox(std::exchange(retryMessage_, 0));
  // The view owns these pictures, so each sprite and its texture are destroyed explicitly before
  // the map is cleared.
  for (auto& [id, sprite] : ListMapSprites) DestroyPicture(sprite);
  ListMapSprites.clear();
  ListRenderers.clear();
  waiting_.clear();
  // A read that ends after this finds no entry, and PartLoaded returns without touching the cells.
  loading_.clear();
  if (music_) music_->Destroy();
  music_.reset();
  DestroyPicture(minimap_);
  minimap_.reset();
  LocalMapSprite.Reset();
  // Dropping the handlers also frees whatever they captured.
  Finish = nullptr;
  ReportProgress = nullptr;
  UnloadUnusedAssets();
}

}  // namespace game
