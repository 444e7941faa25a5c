#include "shell/RBPoolManager.h"

#include <algorithm>

#include "shell/RBDebug.h"
#include "shell/ResourceLoader.h"

namespace game {

namespace {
bool Gone(const engine::SceneObject* o) { return !o || o->destroyed(); }
}  // namespace

// ---- the record of handed-out objects

RBPoolManager::SpawnRecords::Order::const_iterator RBPoolManager::SpawnRecords::Lookup(
    const engine::SceneObject* object) const {
  auto it = index_.find(object);
  // An address can come back for a new object once the recorded one is freed.
  if (it == index_.end() || it->second->Object.get() != object) return order_.end();
  return it->second;
}

bool RBPoolManager::SpawnRecords::Contains(const engine::SceneObject* object) const {
  return object && Lookup(object) != order_.end();
}

void RBPoolManager::SpawnRecords::Add(Spawn spawn) {
  const engine::SceneObject* key = spawn.Object.get();
  if (!key) return;
  if (auto it = index_.find(key); it != index_.end()) order_.erase(it->second);  // a freed one's
  order_.push_back(std::move(spawn));
  index_[key] = std::prev(order_.end());
}

std::optional<RBPoolManager::Spawn> RBPoolManager::SpawnRecords::Remove(const engine::SceneObject* object) {
  auto it = index_.find(object);
  if (it == index_.end()) return std::nullopt;
  auto record = it->second;
  bool live = record->Object.get() == object;
  std::optional<Spawn> taken;
  if (live) taken = std::move(*record);
  order_.erase(record);
  index_.erase(it);
  return taken;
}

std::vector<engine::SceneObject*> RBPoolManager::SpawnRecords::Objects() const {
  std::vector<engine::SceneObject*> live;
  live.reserve(order_.size());
  for (const Spawn& s : order_) {
    if (engine::SceneObject* o = s.Object.get()) live.push_back(o);
  }
  return live;
}

void RBPoolManager::SpawnRecords::Sweep() {
  for (auto it = index_.begin(); it != index_.end();) {
    if (Gone(it->second->Object.get())) {
      order_.erase(it->second);
      it = index_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- filling

void RBPoolManager::Start() { StartSequence(Fill()); }

engine::SceneObject* RBPoolManager::Build(const Model& model) {
  engine::SceneObject* o = ResourceLoader::LoadTemplateFromResources(model.Object, &gameObject());
  if (!o) return nullptr;
  // Named after its template by the template itself.
  o->SetActive(false);
  return o;
}

engine::Sequence RBPoolManager::Fill() {
  int built = 0;
  for (std::size_t m = 0; m < Models.size(); ++m) {
    listSpawns[Models[m].Name] = {};
    for (int i = 0; i < Models[m].SpawnCount; ++i) {
      engine::SceneObject* o = Build(Models[m]);
      if (!o) break;  // an unknown template: one error line, not one per object
      listSpawns[Models[m].Name].push_back(Spawn{Models[m].Name, o});
      if (MaxSpawnEachFrame != -1 && ++built >= MaxSpawnEachFrame) {
        built = 0;
        co_await engine::NextFrame{};
      }
    }
  }
}

// ---- handing out and taking back

engine::SceneObject* RBPoolManager::TakeSpawn(std::string_view name) {
  auto list = listSpawns.find(name);
  if (list == listSpawns.end()) {
    RBDebug::LogError("No object named '{0}' inside Pool!", name);
    return nullptr;
  }
  auto& spawns = list->second;
  while (!spawns.empty() && Gone(spawns.front().Object.get())) spawns.pop_front();  // destroyed outright
  if (!spawns.empty()) {
    Spawn s = std::move(spawns.front());
    spawns.pop_front();
    engine::SceneObject* o = s.Object.get();
    listUnavailableSpawns.Add(std::move(s));
    return o;
  }
  auto model = std::find_if(Models.begin(), Models.end(), [&](const Model& m) { return m.Name == name; });
  if (model == Models.end()) {
    RBDebug::LogError("No model named '{0}' inside Pool!", name);
    return nullptr;
  }
  if (model->MaxSpawn != -1 && model->SpawnCount >= model->MaxSpawn) return nullptr;
  // An object handed out without a record could never come back.
  if (!model->Expandable) return nullptr;
  engine::SceneObject* o = Build(*model);
  if (!o) return nullptr;
  ++model->SpawnCount;
  listUnavailableSpawns.Add(Spawn{model->Name, o});
  return o;
}

engine::SceneObject* RBPoolManager::Instantiate(std::string_view name) {
  engine::SceneObject* o = TakeSpawn(name);
  if (o) o->SetActive(true);
  return o;
}

bool RBPoolManager::TakeBack(engine::SceneObject* object) {
  std::optional<Spawn> s = listUnavailableSpawns.Remove(object);
  if (!s) return false;
  if (object->destroyed()) return true;
  object->transform().localPosition = {};
  object->SetActive(false);
  listSpawns[s->Name].push_back(std::move(*s));
  return true;
}

bool RBPoolManager::Holds(const engine::SceneObject* object) const {
  for (const auto& [name, spawns] : listSpawns) {
    for (const Spawn& s : spawns) {
      if (s.Object.get() == object) return true;
    }
  }
  return false;
}

}  // namespace game
