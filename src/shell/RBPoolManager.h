#pragma once

#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// What both pools share: pre-built, inactive objects per model name, built a few a frame from the
// models' templates when the pool starts, and the record of the objects handed out.
class RBPoolManager : public NXBehaviour {
 public:
  struct Model {
    std::string Object;   // the template's name
    std::string Name;     // the key callers use
    int SpawnCount = 50;  // built at start; an expandable model also counts those built later
    bool Expandable = true;
    int MaxSpawn = -1;  // -1: no limit
  };
  struct Spawn {
    std::string Name;  // its model's
    engine::Handle<engine::SceneObject> Object;
  };

  // Objects handed out and not yet returned, in hand-out order. A record whose object was
  // destroyed is forgotten: nothing finds it, and the next sweep drops it.
  class SpawnRecords {
   public:
    bool Contains(const engine::SceneObject* object) const;
    void Add(Spawn spawn);
    std::optional<Spawn> Remove(const engine::SceneObject* object);
    // The live objects, in hand-out order.
    std::vector<engine::SceneObject*> Objects() const;
    void Sweep();
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }

   private:
    using Order = std::list<Spawn>;
    Order::const_iterator Lookup(const engine::SceneObject* object) const;
    Order order_;
    std::unordered_map<const engine::SceneObject*, Order::iterator> index_;
  };

  std::vector<Model> Models;
  int MaxSpawnEachFrame = 10;  // -1: no limit
  std::map<std::string, std::deque<Spawn>, std::less<>> listSpawns;
  SpawnRecords listUnavailableSpawns;

  // The next object of that model, activated; null when the pool has none to give.
  engine::SceneObject* Instantiate(std::string_view name);
  template <class T>
  T* Instantiate(std::string_view name) {
    engine::SceneObject* o = Instantiate(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The next object of that model, still inactive, recorded as handed out.
  engine::SceneObject* TakeSpawn(std::string_view name);
  virtual void ReturnToPool(engine::SceneObject* object) = 0;

 protected:
  void Start() override;
  // Back into its model's list when it was handed out: true then (a destroyed one is forgotten).
  bool TakeBack(engine::SceneObject* object);
  // Whether it waits, returned, in one of the lists.
  bool Holds(const engine::SceneObject* object) const;

 private:
  engine::Sequence Fill();
  engine::SceneObject* Build(const Model& model);
};

}  // namespace game
