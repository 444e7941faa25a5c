#pragma once

#include <memory>

namespace engine {

// Base of everything a Handle can point at: its life token expires when the object is freed.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;

  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

// A weak reference to a scene object or component: resolves to nullptr once its target is freed.
// Main thread only, like its targets.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Tracked*>(target)->LifeToken();
  }
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool Alive() const { return get() != nullptr; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  template <class U>
  friend class Handle;
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
