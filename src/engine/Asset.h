#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// A picture, sound, entry or sheet that cannot be decoded; the message names archive and entry.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything archives give out: sprites, sound clips, raw entries and archives themselves.
// Whoever caches an asset owns it through a shared_ptr; everyone else holds an AssetHandle.
// Destroy frees the payload at once, even while the object is still owned, so that an owner can
// tell "present but destroyed" from "absent".
class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  const std::string& name() const { return name_; }
  bool destroyed() const { return destroyed_.load(std::memory_order_acquire); }
  void Destroy() {
    if (!destroyed_.exchange(true, std::memory_order_acq_rel)) ReleasePayload();
  }

 protected:
  virtual void ReleasePayload() {}

 private:
  std::string name_;
  std::atomic<bool> destroyed_{false};
};

// A weak handle to an asset: resolves to nothing once its owner let it go or it was destroyed.
// It never keeps the asset alive. Main thread only, like the cache that owns what it points at.
template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  AssetHandle(std::nullptr_t) {}
  explicit AssetHandle(const std::shared_ptr<T>& target) : ref_(target) {}
  template <class U>
  AssetHandle(const AssetHandle<U>& other) : ref_(other.ref_) {}

  T* get() const {
    auto p = ref_.lock();
    return p && !p->destroyed() ? p.get() : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void Reset() { ref_.reset(); }

  // The same target as U, or an empty handle when it is not one.
  template <class U>
  AssetHandle<U> As() const {
    return AssetHandle<U>(std::dynamic_pointer_cast<U>(ref_.lock()));
  }

 private:
  template <class U>
  friend class AssetHandle;
  std::weak_ptr<T> ref_;
};

}  // namespace engine
