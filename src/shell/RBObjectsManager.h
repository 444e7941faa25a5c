#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"
#include "world/objects/GSpriteTypes.h"
#include "world/objects/IObject.h"

namespace game {

// How the registry treats one kind: a kind that has no entry cannot be registered.
struct ObjectRender {
  GSpriteTypes Type = GSpriteTypes::None;
  int MaxRenderPerFrame = 0;
  bool EnableFrameRender = false;
};

// Every live world object by kind and BaseID. Each kind with EnableFrameRender gets one sequence
// that calls OnFrameRender of its objects in ascending id, up to MaxRenderPerFrame + 1 a frame;
// a pass that ends under the budget leaves the rest of it to the next pass.
class RBObjectsManager : public NXBehaviour {
 public:
  static RBObjectsManager* Instance() { return instance_.get(); }

  // Set before the component starts.
  std::vector<ObjectRender> Renders;

  // Stores it under its kind and BaseID, replacing what was there. A kind without an entry in
  // Renders is refused with an error line naming kind and id.
  void AddObject(std::shared_ptr<IObject> object);
  // Removes the entry of its kind and BaseID when that entry is this object.
  void RemoveObject(const IObject& object);
  // Kind by kind in Renders order, each in ascending id.
  std::vector<std::shared_ptr<IObject>> GetObjects() const;
  std::vector<std::shared_ptr<IObject>> GetObjects(GSpriteTypes type) const;
  // The first object with that BaseID, kinds searched in Renders order; null when none.
  std::shared_ptr<IObject> FindObject(int id) const;
  // The same, only when it is a T.
  template <class T>
  std::shared_ptr<T> FindObject(int id) const {
    return std::dynamic_pointer_cast<T>(FindObject(id));
  }
  // The registered Ts that satisfy the predicate. A kind is searched only when its first object is
  // a T.
  template <class T>
  std::vector<std::shared_ptr<T>> FindObjects(const std::function<bool(const T&)>& predicate) const {
    std::vector<std::shared_ptr<T>> found;
    for (const ObjectRender& render : Renders) {
      auto kind = objectsList.find(render.Type);
      if (kind == objectsList.end() || kind->second.empty()) continue;
      if (!std::dynamic_pointer_cast<T>(kind->second.begin()->second)) continue;
      for (const auto& [id, object] : kind->second) {
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (typed && (!predicate || predicate(*typed))) found.push_back(std::move(typed));
      }
    }
    return found;
  }
  // Empties every kind.
  void Clear();

 protected:
  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  const ObjectRender* RenderOf(GSpriteTypes type) const;
  // An object taken out of the registry while an update runs is kept until the update returns.
  void Release(std::shared_ptr<IObject> object);
  engine::Sequence RenderKind(GSpriteTypes type, int maxRenderPerFrame);

  std::map<GSpriteTypes, std::map<int, std::shared_ptr<IObject>>> objectsList;
  // Raised by every change, so that a pass whose snapshot is still current skips the lookups.
  std::uint64_t changes_ = 0;
  int updating_ = 0;
  std::vector<std::shared_ptr<IObject>> released_;
  static inline engine::Handle<RBObjectsManager> instance_;
};

}  // namespace game
