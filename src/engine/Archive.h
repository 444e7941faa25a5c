#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Asset.h"

struct zip;

namespace engine {

// A truncated, corrupt or unreadable archive, an entry that cannot be read, or a refused name.
class ArchiveError : public AssetError {
 public:
  using AssetError::AssetError;
};

// What a typed load asks for; an entry's kind comes from the request, never from its extension.
enum class AssetKind {
  Raw,     // the entry "<name>" as it is (TextAsset)
  Sprite,  // "<name>.png", cut by "<name>.sheet.xml" when there is one
  Sound,   // "<name>.wav"
};

// A packed ("rpk") archive: a zip read with libzip, from a file or from bytes held in memory.
// Scrambled archives are un-scrambled by the caller before OpenBytes. Entry names are matched
// exactly, case and all, as stored; a name that is absolute or climbs out with ".." is refused.
// Safe to use from several threads (one lock around libzip); the asynchronous calls run on the
// application's workers and call back on its completion queue.
class Archive final : public Asset, public std::enable_shared_from_this<Archive> {
 public:
  // Entries larger than this, once inflated, are refused rather than read.
  static constexpr std::uint64_t kMaxEntryBytes = 256ull * 1024 * 1024;

  // Raise ArchiveError naming the archive. `name` stands for the archive in messages.
  static std::shared_ptr<Archive> OpenBytes(std::vector<std::uint8_t> bytes, std::string name);
  static std::shared_ptr<Archive> OpenFile(const std::filesystem::path& path);

  // The archive, or null with what went wrong.
  using OpenDone = std::function<void(std::shared_ptr<Archive> archive, std::string error)>;
  static void OpenBytesAsync(std::vector<std::uint8_t> bytes, std::string name, OpenDone done);
  static void OpenFileAsync(std::filesystem::path path, OpenDone done);

  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  ~Archive() override;

  // Every entry name as stored, refused ones included (so that a tool can name them).
  std::vector<std::string> EntryNames() const;
  bool Contains(std::string_view entry) const;
  // Nothing when the entry is absent; ArchiveError when it is refused, too large or corrupt.
  std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view entry) const;
  std::optional<std::string> ReadText(std::string_view entry) const;
  // Also ArchiveError when the entry is not well-formed XML.
  std::unique_ptr<pugi::xml_document> ReadXml(std::string_view entry) const;

  // Writes every entry under `folder` ('\\' read as '/'), making folders as needed and replacing
  // files, streamed in blocks. Before anything is written the whole archive is refused
  // (ArchiveError naming the entry) when an entry is absolute, climbs out, is itself a link, or
  // would be written through a link that leads out of the folder. A failure while writing leaves
  // what was already written.
  void ExtractTo(const std::filesystem::path& folder) const;

  // One asset of the kind: for Sprite the sheet's first sprite (or the whole picture, named
  // <name>, without a sheet). Null when the entry is missing or cannot be read. An entry that does
  // not decode as the kind comes back as a TextAsset of its bytes, after an error line naming the
  // archive and the entry, so that a caller asking for a type finds another one.
  std::shared_ptr<Asset> LoadAsset(std::string_view name, AssetKind kind);
  // The same with every sub-asset: all sprites of the sheet, in its order. Empty when missing.
  std::vector<std::shared_ptr<Asset>> LoadAssetWithSubAssets(std::string_view name, AssetKind kind);
  void LoadAssetAsync(std::string name, AssetKind kind, std::function<void(std::shared_ptr<Asset>)> done);
  void LoadAssetWithSubAssetsAsync(std::string name, AssetKind kind,
                                   std::function<void(std::vector<std::shared_ptr<Asset>>)> done);

  // Closes the archive; with `unloadAllLoadedObjects` every asset taken out of it is destroyed too.
  // Later reads find nothing.
  void Unload(bool unloadAllLoadedObjects);
  bool unloaded() const { return destroyed(); }
  // Typed loads started on this archive, for tests and statistics.
  std::size_t assetLoads() const { return assetLoads_.load(); }

 protected:
  void ReleasePayload() override;

 private:
  struct Private {};

 public:
  Archive(Private, std::string name, zip* handle, std::vector<std::uint8_t> bytes);

 private:
  std::vector<std::shared_ptr<Asset>> Load(std::string_view name, AssetKind kind, bool all);
  std::optional<std::vector<std::uint8_t>> ReadLocked(std::string_view entry) const;
  std::string Where(std::string_view entry) const;

  mutable std::mutex mutex_;
  zip* zip_;
  std::vector<std::uint8_t> bytes_;  // what zip_ reads from, when opened from memory
  std::vector<std::weak_ptr<Asset>> given_;
  std::atomic<std::size_t> assetLoads_{0};
};

// Test hook: runs before an entry is read, on the reading thread (a worker for the asynchronous
// calls); what it throws, the read throws.
void SetArchiveReadHookForTesting(std::function<void(std::string_view entry)> hook);

}  // namespace engine
