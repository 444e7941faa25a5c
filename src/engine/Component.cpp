/*
 * Delivers the awake, enable and disable callbacks of a component, each behind flags that keep
 * them from running twice and keep enable and disable in pairs. Exceptions from them are logged
 * and go no further.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
template <class F>
void Guard(const char* what, F&& f) {
  try {
    f();
  } catch (...) {
    Log::Exception(std::current_exception(), what);
  }
}
}  // namespace

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const {
  return walk_.enabled && owner_ && owner_->activeInHierarchy() && !walk_.destroyPending;
}

void Component::SetEnabled(bool on) {
  if (walk_.enabled == on) return;
  walk_.enabled = on;
  // Before Awake or on an inactive object only the flag changes; no callback runs.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_ || walk_.destroyPending) return;
  if (on)
    DeliverEnable();
  else
    DeliverDisable();
}

void Component::DeliverAwake() {
  if (awoken_) return;
  awoken_ = true;
  Guard("Awake failed", [&] { Awake(); });
}

void Component::DeliverEnable() {
  if (enableDelivered_ || !walk_.enabled || walk_.destroyPending || !owner_->activeInHierarchy()) return;
  // Set before the call, so that an OnEnable which disables its own component still gets the
  // matching OnDisable.
  enableDelivered_ = true;
  Guard("OnEnable failed", [&] { OnEnable(); });
  // Start is queued with the scene, not run here, and only until it has run once.
  if (!walk_.started) owner_->scene().QueueStart(this);
}

void Component::DeliverDisable() {
  if (!enableDelivered_) return;
  enableDelivered_ = false;
  Guard("OnDisable failed", [&] { OnDisable(); });
}

}  // namespace engine
