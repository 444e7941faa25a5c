#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Archive.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "shell/NXBehaviour.h"

namespace game {

// Every sprite of one UI sprite archive, decoded once and kept while images use it.
class SpriteBundle {
 public:
  std::string Name;
  std::int32_t ReferenceCount = 0;
  // "<asset name without extension, lower case>_<sprite name>"
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> Sprites;
  // Monotonic milliseconds of the last release; 0 until the first.
  std::int64_t LastUsedTicks = 0;

  // Decodes every picture of the archive with all its sprites; the archive itself is not kept.
  static SpriteBundle FromArchive(engine::Archive& archive, std::string name);
  // Destroys every sprite and its picture.
  void Free();
};

// The cache of UI sprite archives: each opened once, counted by the images holding it, and freed
// once nobody has held it for ten seconds. Main thread only.
class RBUIResourceManager : public NXBehaviour {
 public:
  static constexpr std::int64_t kIdleMilliseconds = 10000;
  static constexpr float kSweepSeconds = 10.0f;

  static RBUIResourceManager* Instance() { return instance_.get(); }
  static void Reset() { instance_ = {}; }

  std::map<std::string, SpriteBundle, std::less<>> listBundles;

  // Takes one reference, opening the archive on first use; null (logged, nothing cached) when it
  // cannot be opened.
  SpriteBundle* LoadBundle(std::string_view key);
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view key, std::string_view atlas, std::string_view sprite);
  void UnloadBundle(std::string_view key);
  std::int32_t GetBundleReferenceCount(std::string_view key) const;

  // Frees what has been idle long enough; the repeating sequence calls it every kSweepSeconds.
  void Sweep();
  // Archives decoded since start, for tests and measurements.
  std::size_t opened() const { return opened_; }

  static std::int64_t NowMilliseconds();

 protected:
  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  engine::Sequence SweepForever();

  std::size_t opened_ = 0;
  static inline engine::Handle<RBUIResourceManager> instance_;
};

}  // namespace game
