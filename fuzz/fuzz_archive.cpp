// Packed archives from bytes: the first byte says whether they come scrambled (the configuration
// and map archives) or plain; then every entry is listed and read, as bytes, as XML and by the typed
// loads the resource cache makes. ArchiveError is the only way a bad archive may fail; anything
// else escaping is a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/Archive.h"
#include "engine/Log.h"
#include "engine/SafePath.h"
#include "engine/Settings.h"
#include "shell/RBResourceCrypto.h"

namespace {

using engine::Archive;
using engine::ArchiveError;
using engine::AssetKind;
using game::RBResourceCrypto;

// The client un-scrambles with the key of the shipped settings before it opens the bytes.
std::vector<std::uint8_t> Unscramble(std::vector<std::uint8_t> bytes) {
  const std::vector<std::uint8_t> scrambled = bytes;
  RBResourceCrypto::Decrypt(bytes);
  std::size_t header = std::min(bytes.size(), RBResourceCrypto::kHeaderBytes);
  FuzzCheck(std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(header), scrambled.begin()),
            "un-scrambling changed the header");
  std::vector<std::uint8_t> again = bytes;
  RBResourceCrypto::Encrypt(again);
  FuzzCheck(again == scrambled, "scrambling the un-scrambled bytes did not give them back");
  return bytes;
}

bool EndsWith(const std::string& name, const char* suffix) { return name.ends_with(suffix); }

void ReadEntry(Archive& archive, const std::string& name) {
  bool safe = engine::IsSafeRelativeName(name);
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = archive.ReadBytes(name);
  } catch (const ArchiveError&) {
    if (safe) SeedRejected("an entry cannot be read");
    return;
  }
  FuzzCheck(safe, "a refused name was read");
  if (!bytes) return;
  FuzzCheck(bytes->size() <= Archive::kMaxEntryBytes, "an entry larger than the reader takes was read");
  FuzzCheck(archive.Contains(name), "a read entry is not contained");
  try {
    archive.ReadXml(name);
  } catch (const ArchiveError&) {
  }
  // Pictures and sounds are asked for by name without their extension; bad ones are logged.
  std::string stem = name.substr(0, name.size() - 4);
  if (EndsWith(name, ".png")) archive.LoadAssetWithSubAssets(stem, AssetKind::Sprite);
  if (EndsWith(name, ".wav")) archive.LoadAsset(stem, AssetKind::Sound);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);  // a bad entry logs a line
  engine::Settings::Instance().Load(CLIENT_SETTINGS, {});
  RBResourceCrypto::SetKey(engine::Settings::Instance().GetString("resourceKey"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if (data[0] & 1) bytes = Unscramble(std::move(bytes));

  std::shared_ptr<Archive> archive;
  try {
    archive = Archive::OpenBytes(std::move(bytes), "fuzz.rpk");
  } catch (const ArchiveError&) {
    SeedRejected("the archive does not open");
    return 0;
  }
  FuzzCheck(archive != nullptr, "an archive opened as nothing");
  for (const std::string& name : archive->EntryNames()) ReadEntry(*archive, name);
  archive->Unload(true);
  FuzzCheck(archive->EntryNames().empty(), "an unloaded archive still lists entries");
  return 0;
}
