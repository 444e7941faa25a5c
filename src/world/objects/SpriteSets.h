#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Sequence.h"
#include "shell/RBResourceManager.h"

namespace game {

// The archive reference one load took, so that its owner gives back exactly that one; a purge
// since then dropped it already.
struct ArchiveReference {
  std::string Archive;
  bool Taken = false;
  std::uint64_t PurgeCount = 0;
};

// The picture sets of the animators: one archive per set, cached until the scene changes.
namespace SpriteSets {

// The cached set's pictures by name (shared, not copied), or null.
std::shared_ptr<const SubAssetMap> Cached(const std::string& archive, const std::string& asset);
// Makes sure the set is cached and that `taken` holds one reference of its archive: a reference
// already holding this archive takes no second one, one holding another archive gives that back
// first. needToLoad runs before a set that is not cached yet is loaded.
engine::Sequence Load(std::string archive, std::string asset, std::function<void()> needToLoad,
                      std::shared_ptr<ArchiveReference> taken);
// Gives back what a load took; nothing when it took nothing or a purge has been since.
void Release(ArchiveReference& taken);
// Loads a sound clip from a sound archive the game keeps, when it is named and not cached yet.
void LoadClip(const std::string& archive, const std::string& name);

}  // namespace SpriteSets

}  // namespace game
