#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/MapRecords.h"
#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "shell/NXBehaviour.h"
#include "shell/UpdateFiles.h"

namespace game {

class AudioPlayer;
class Downloader;

// The map view of the world scene: the map-loading screen creates it, gives it the map and the
// leader's place, and is told of its progress and of its end. It draws the map around the leader
// from picture parts (each part archive "Data/{ImageFolder}/{id}.rpk"), plays the map's music,
// loads the minimap and first downloads the map's archive when its files are missing.
//
// Part (column c, row r) has the id c + HorizontalCount * r + 1 and is drawn from its corner
// (PartWidth * c, PartHeight * r); rows rise with y.
class Map : public NXBehaviour {
 public:
  struct CellCount {
    int x = 10;
    int y = 6;
  };
  static constexpr int MaxTriedDownloadTimes = 5;
  // The map object's layer.
  static constexpr int kLayer = 8;

  int MapCode = 0;
  // The leader's position in world pixels at load time.
  engine::Vector2 LeaderPosition;
  std::function<void(int percent, const std::string& text)> ReportProgress;
  std::function<void()> Finish;
  // The minimap picture, once read.
  engine::AssetHandle<engine::Sprite> LocalMapSprite;
  // The map's name, known once its record is read.
  std::string Name;
  engine::Handle<AudioPlayer> MapMusic;
  // The loaded parts by id; the view owns them until it is destroyed.
  std::map<std::int64_t, std::shared_ptr<engine::Sprite>> ListMapSprites;
  // The view cells, column by column.
  std::vector<engine::Handle<engine::SpriteRenderer>> ListRenderers;
  CellCount DynamicViewCellSize;
  // The part under the leader when the cells were last laid out.
  std::int64_t LastLeaderLayerID = 0;
  int lastVolume = -1;
  int totalTriedDownloadTimes = 0;

  // Finds the map's record; reads the map at once when its files are present and its archive is
  // not waiting to be fetched, else downloads the archive first. A map without a record shows a
  // box whose OK quits, and never finishes.
  void Load();
  void BeginReadMapData(const Config::Map& record);
  // Lays the cells out around the position when it lies in another part than at the last layout.
  // `progress` (when given) runs once per cell that is out of range or had to be loaded, with the
  // cell's part id.
  void DoFollowLeaderLogic(engine::Vector2 position, std::function<void(std::int64_t)> progress);
  // Downloads and unpacks the map's archive, then runs the completion; the failures end in boxes.
  void StartDownload(const Config::Map& record, std::function<void()> completion);

  // The id of the part holding the point, or -1 outside the map (or for a map without a size).
  std::int64_t PartID(engine::Vector2 point) const;
  // The picture-archive address of a part or of "Minimap".
  std::string PartArchive(const std::string& name) const;
  // The map's archive as the update lists name it.
  static std::string MapArchiveName(const Config::Map& record);
  // The part each cell waits for (0: none), by cell.
  const std::vector<std::int64_t>& waitingParts() const { return waiting_; }
  // Parts whose archive is being read.
  std::size_t loadingParts() const { return loading_.size(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Waiter {
    std::size_t cell;
    std::function<void(std::int64_t)> progress;
  };

  engine::Sequence ReadMapData();
  engine::Sequence FollowLeader();
  engine::Sequence WatchVolume();
  engine::Sequence Download(std::function<void()> completion);
  engine::Sequence WaitForOtherDownload(std::string folder, std::function<void()> completion);
  // Shows a retry message for the wait before the next try, then hides it.
  engine::Sequence ShowRetryMessage(std::string title, std::string text);
  void Show(std::size_t cell, const std::shared_ptr<engine::Sprite>& sprite);
  void LoadPart(std::int64_t id, std::size_t cell, std::function<void(std::int64_t)> progress);
  void PartLoaded(std::int64_t id, std::shared_ptr<engine::Sprite> sprite);
  // A part archive that did not open: when its file is there, the map's archive is downloaded
  // again, once per view, and the cells are laid out anew.
  void FetchAgainIfDamaged(std::int64_t id);
  void Report(int percent, const std::string& text);
  void Fatal(const std::string& title, const std::string& text);
  // Whether the map's archive was fetched (or is not listed for later) and its files are present.
  bool MapFilesReady() const;
  // Gives up the shared downloading name when this view holds it.
  void ReleaseDownloadClaim();

  Config::Map record_;
  std::vector<std::int64_t> waiting_;
  std::map<std::int64_t, std::vector<Waiter>> loading_;
  std::shared_ptr<engine::SoundClip> music_;
  std::shared_ptr<engine::Sprite> minimap_;
  // The map folder whose download this view claimed in the shared state; empty when none.
  std::string claimedDownload_;
  // The transfer in flight, cancelled when the view goes.
  std::shared_ptr<Downloader> download_;
  // The token (Super::MessageBoxToken) of this view's retry message while it is up, else 0; the
  // view hides it when it goes, unless another box has replaced it.
  std::uint64_t retryMessage_ = 0;
  // A damaged part has had the map's archive fetched again.
  bool fetchedAgain_ = false;
};

}  // namespace game
