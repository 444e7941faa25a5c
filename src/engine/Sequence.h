#pragma once

#include <any>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Timed sequences: C++20 coroutines resumed by the frame loop.
//
//   Sequence Blink(Sprite* s) {
//     for (int i = 0; i < 3; ++i) {
//       s->visible = !s->visible;
//       co_await WaitForSeconds{0.2f};   // game time
//     }
//   }
//
// Waits: NextFrame, WaitForFrames{n}, WaitForSeconds{s} (game time), WaitUntil{predicate}, or
// another Sequence (run to its end; its failure is raised at the co_await). A predicate that throws
// ends its wait, and its failure is raised at the co_await as well. Every wait lasts at
// least one frame, so waiting 0 frames or 0 seconds still yields a frame. `co_yield value` hands a
// value to whoever steps the sequence and waits a frame. A failure inside the body is kept and
// raised by Step to the stepper.
//
// Write sequences as free or member functions taking their arguments by value: a capturing lambda
// that is itself a coroutine dangles once the lambda object is gone.
//
// Name a wait whose predicate captures anything with a destructor before awaiting it
// (`WaitUntil w{[p] {...}}; co_await std::move(w);`): g++ 12 destroys a capturing lambda written
// inside the co_await expression twice, which frees what it captured under the waiting body.

struct NextFrame {};
struct WaitForFrames {
  int frames = 1;
};
struct WaitForSeconds {
  float seconds = 0;
};
struct WaitUntil {
  std::function<bool()> predicate;
};

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    enum class Kind { Frame, Frames, Seconds, Until, Nested };
    Kind kind = Kind::Frame;
    std::int64_t fromFrame = 0;
    std::int64_t frames = 1;
    double untilTime = 0;
    std::function<bool()> predicate;
    std::exception_ptr failure;  // what the predicate threw, raised when the body resumes
    Sequence* nested = nullptr;
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Finished (returned or failed), or empty.
  bool Done() const { return !handle_ || handle_.done(); }
  // Whether its current wait is over as of the current frame and game time. Never throws: a
  // failing predicate makes it ready, and the next step raises the failure in the body.
  bool Ready() const;
  // Runs to the next suspension (the first step runs the body from its start). Raises the body's
  // failure when it ends with one. Does nothing on a finished sequence.
  void Step();
  // What the last step handed out with co_yield, or nullptr when it did not yield.
  const std::any* Yielded() const;
  std::exception_ptr Error() const;

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }
  Handle handle_;
};

struct Sequence::promise_type {
  Wait wait;
  std::any yielded;
  bool hasYield = false;
  std::exception_ptr error;

  Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  template <class T>
  std::suspend_always yield_value(T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, std::any>) {
      // A yielded std::any is kept as such, so a stepper can tell it from the value it holds.
      yielded.emplace<std::any>(std::forward<T>(value));
    } else {
      yielded.emplace<V>(std::forward<T>(value));
    }
    hasYield = true;
    SetWait(Wait::Kind::Frame);
    return {};
  }

  std::suspend_always await_transform(NextFrame) {
    SetWait(Wait::Kind::Frame);
    return {};
  }
  std::suspend_always await_transform(WaitForFrames w) {
    SetWait(Wait::Kind::Frames);
    wait.frames = w.frames < 1 ? 1 : w.frames;
    return {};
  }
  std::suspend_always await_transform(WaitForSeconds w);
  struct UntilAwaiter {
    promise_type* self;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const {
      if (auto e = std::exchange(self->wait.failure, nullptr)) std::rethrow_exception(e);
    }
  };
  UntilAwaiter await_transform(WaitUntil w) {
    SetWait(Wait::Kind::Until);
    wait.predicate = std::move(w.predicate);
    return UntilAwaiter{this};
  }

  struct NestedAwaiter {
    Sequence* child;
    Sequence owned;  // set when the child was handed over as a temporary
    promise_type* parent;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle) noexcept;
    void await_resume() const;
  };
  NestedAwaiter await_transform(Sequence& child) { return NestedAwaiter{&child, Sequence(), this}; }
  NestedAwaiter await_transform(Sequence&& child) {
    return NestedAwaiter{nullptr, std::move(child), this};
  }

  void SetWait(Wait::Kind kind);
};

inline std::exception_ptr Sequence::Error() const { return handle_ ? handle_.promise().error : nullptr; }

}  // namespace engine
