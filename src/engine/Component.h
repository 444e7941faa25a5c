#pragma once

#include <bit>
#include <cstdint>

#include "engine/Handle.h"
#include "engine/SequenceRunner.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;

// Base of every scene component. The engine calls, for each component:
//   Awake      once, when the component first exists on an object that is active in the hierarchy
//              (at AddComponent, or at the object's first activation);
//   OnEnable   after Awake, and whenever the component becomes enabled on an active object;
//   Start      once, at the start of the first frame in which the component is enabled and active;
//   Update     every frame while started, enabled and active; its sequences are resumed right after
//              it, also while the component is disabled, as long as its object is active;
//   LateUpdate every frame after all Updates, under the same conditions as Update;
//   OnDisable  when it stops being enabled and active (disabled, object deactivated, destroyed);
//   OnDestroy  at the end of the frame in which it (or its object) was destroyed, if it had awoken.
// Deactivating its object stops its sequences, as destroying it does. A failure escaping a
// callback is written to the engine's error log; the frame goes on.
// Aligned to a cache line so that what the frame walk reads (the vtable pointer, the flags and the
// count of sequences, all in the first 56 bytes) is one line per component.
class alignas(64) Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return walk_.enabled; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return walk_.destroyPending; }

  // Runs the sequence's first step inside the call; later steps once per frame after Update.
  SequenceId StartSequence(Sequence sequence) { return sequences_.Start(std::move(sequence)); }
  void StopSequence(SequenceId id) { sequences_.Stop(id); }
  void StopAllSequences() { sequences_.StopAll(); }
  const SequenceRunner& sequences() const { return sequences_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Scene;
  void DeliverAwake();
  void DeliverEnable();
  void DeliverDisable();

  // What the frame walk asks, in one word it can test at once.
  struct WalkState {
    bool enabled = true;
    bool started = false;
    bool destroyPending = false;
    bool ownerLive = false;  // the owner is active in the hierarchy and not destroyed; kept by it
  };
  static_assert(sizeof(WalkState) == sizeof(std::uint32_t));
  static constexpr std::uint32_t Word(WalkState s) { return std::bit_cast<std::uint32_t>(s); }

  SceneObject* owner_ = nullptr;
  WalkState walk_;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool startQueued_ = false;
  std::size_t orderIndex_ = 0;
  SequenceRunner sequences_;
};

}  // namespace engine
