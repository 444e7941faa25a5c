/*
 * Keeps the live world objects by kind and id and drives their per-frame updates. Start launches
 * one sequence per rendered kind, and each sequence walks a copy of its kind's entries so that
 * updates may add or remove objects freely. Two shared members make that work: changes_ tells a
 * walk that its copied pointers may be stale, and released_ keeps removed objects alive while an
 * update is running. Code that changes objectsList has to raise changes_ and pass what it takes
 * out to Release.
 */
#include "shell/RBObjectsManager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"

namespace game {

const ObjectRender* RBObjectsManager::RenderOf(GSpriteTypes type) const {
  for (const ObjectRender& render : Renders) {
    if (render.Type == type) return &render;
  }
  return nullptr;
}

void RBObjectsManager::AddObject(std::shared_ptr<IObject> object) {
  if (!object) return;
  GSpriteTypes type = object->SpriteType();
  if (!RenderOf(type)) {
    // A configuration fault: shown whether or not the debug log is on.
    engine::Log::Error(fmt::format("RBObjectsManager: kind {} ({}) has no render entry; object {} is not registered",
                                   NameOf(type), static_cast<int>(type), object->BaseID()));
    return;
  }
  // Indexing creates the kind's map when an object is added before Start.
  std::shared_ptr<IObject>& entry = objectsList[type][object->BaseID()];
  ++changes_;
  Release(std::exchange(entry, std::move(object)));
}

void RBObjectsManager::Release(std::shared_ptr<IObject> object) {
  // Outside an update the parameter simply goes out of scope, and the registry's reference with
  // it.
  if (object && updating_ > 0) released_.push_back(std::move(object));
}

// The lookup uses the object's present kind and BaseID, so both must still be those it was added
// under.
void RBObjectsManager::RemoveObject(const IObject& object) {
  auto kind = objectsList.find(object.SpriteType());
  if (kind == objectsList.end()) return;
  auto entry = kind->second.find(object.BaseID());
  // A newer object registered under the same id stays.
  if (entry == kind->second.end() || entry->second.get() != &object) return;
  ++changes_;
  // Outside an update this can drop the last reference, so the object is not touched afterwards.
  Release(std::move(entry->second));
  kind->second.erase(entry);
}

std::vector<std::shared_ptr<IObject>> RBObjectsManager::GetObjects() const {
  std::vector<std::shared_ptr<IObject>> all;
  for (const ObjectRender& render : Renders) {
    auto kind = objectsList.find(render.Type);
    if (kind == objectsList.end()) continue;
    for (const auto& [id, object] : kind->second) all.push_back(object);
  }
  return all;
}

std::vector<std::shared_ptr<IObject>> RBObjectsManager::GetObjects(GSpriteTypes type) const {
  std::vector<std::shared_ptr<IObject>> all;
  auto kind = objectsList.find(type);
  if (kind == objectsList.end()) return all;
  for (const auto& [id, object] : kind->second) all.push_back(object);
  return all;
}

std::shared_ptr<IObject> RBObjectsManager::FindObject(int id) const {
  for (const ObjectRender& render : Renders) {
    auto kind = objectsList.find(render.Type);
    if (kind == objectsList.end()) continue;
    auto entry = kind->second.find(id);
    if (entry != kind->second.end() && entry->second) return entry->second;
  }
  return nullptr;
}

void RBObjectsManager::Clear() {
  ++changes_;
  for (auto& [type, objects] : objectsList) {
    for (auto& [id, object] : objects) Release(std::move(object));
    objects.clear();
  }
}

void RBObjectsManager::Start() {
  for (const ObjectRender& render : Renders) {
    // Leaves objects that were added before Start in place.
    objectsList.try_emplace(render.Type);
    if (render.EnableFrameRender) StartSequence(RenderKind(render.Type, render.MaxRenderPerFrame));
  }
}

engine::Sequence RBObjectsManager::RenderKind(GSpriteTypes type, int maxRenderPerFrame) {
  // The map of a kind lives as long as the registry: Clear empties it, nothing erases it.
  std::map<int, std::shared_ptr<IObject>>& objects = objectsList[type];
  std::vector<std::pair<int, IObject*>> pass;
  // Declared outside the loop, so a pass starts with what the one before it used up. Being 64-bit,
  // it can pass a budget of INT_MAX without overflowing.
  std::int64_t counter = 0;
  for (;;) {
    if (objects.empty()) {
      // Without this wait an empty kind would spin here and never give the frame back.
      co_await engine::NextFrame{};
      continue;
    }
    pass.clear();
    for (const auto& [id, object] : objects) pass.emplace_back(id, object.get());
    std::uint64_t snapshot = changes_;
    for (auto [id, object] : pass) {
      if (counter > maxRenderPerFrame) {
        counter = 0;
        co_await engine::NextFrame{};
      }
      // While nothing changed, the pass's pointers are the registry's own entries.
      if (changes_ != snapshot) {
        // Looking up by id again skips an object that was removed and updates a replacement in its
        // stead.
        auto entry = objects.find(id);
        if (entry == objects.end()) continue;
        object = entry->second.get();
      }
      if (!object) {
        objects.erase(id);
        continue;
      }
      ++updating_;
      try {
        object->OnFrameRender();
      } catch (...) {
        // One object's failure must not end the updates of its whole kind.
        engine::Log::Exception(std::current_exception(), "world object update failed");
      }
      --updating_;
      // Only here, after the update has returned, may an object it removed, perhaps itself, be
      // destroyed.
      if (updating_ == 0 && !released_.empty()) released_.clear();
      ++counter;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game
