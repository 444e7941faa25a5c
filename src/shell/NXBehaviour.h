#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "shell/LockQueue.h"
#include "shell/RBDebug.h"
#include "shell/TimedSequence.h"

namespace game {

// Base of the game's own scene components: starts wrapped sequences that report a typed result,
// capture their failure and can be serialised under a lock name.
class NXBehaviour : public engine::Component {
 public:
  using engine::Component::StartSequence;

  template <class T>
  std::shared_ptr<TimedSequence<T>> StartSequence(engine::Sequence inner) {
    return Begin(std::make_shared<TimedSequence<T>>(), std::move(inner));
  }

  template <class T>
  std::shared_ptr<TimedSequence<T>> StartSequence(engine::Sequence inner, SequenceExceptionHandler handler) {
    auto ts = std::make_shared<TimedSequence<T>>();
    ts->sequenceException = std::move(handler);
    return Begin(std::move(ts), std::move(inner));
  }

  // Sequences that share a lock name on this component run one after another in arrival order.
  template <class T>
  std::shared_ptr<TimedSequence<T>> StartSequence(engine::Sequence inner, std::string lockName, float waitTime) {
    if (!LockedSequenceQueue) LockedSequenceQueue = std::make_shared<LockQueue>();
    auto ts = std::make_shared<TimedSequence<T>>();
    ts->lockID = std::move(lockName);
    ts->waitTime = waitTime;
    ts->lockQueue = LockedSequenceQueue;
    ts->lockable = true;
    return Begin(std::move(ts), std::move(inner));
  }

  // Created on the first lockable start.
  std::shared_ptr<LockQueue> LockedSequenceQueue;

 private:
  template <class T>
  std::shared_ptr<TimedSequence<T>> Begin(std::shared_ptr<TimedSequence<T>> ts, engine::Sequence inner) {
    ts->sequence = engine::Component::StartSequence(InternalRoutine<T>(ts, std::move(inner)));
    return ts;
  }

  // Holds a place in the lock's list until released or until the wrapper's frame is freed, so a
  // sequence that is stopped never keeps the lock from the ones behind it.
  class LockPlace {
   public:
    explicit LockPlace(TimedSequenceBase& ts) : ts_(ts) {}
    LockPlace(const LockPlace&) = delete;
    LockPlace& operator=(const LockPlace&) = delete;
    ~LockPlace() { Release(); }
    void Take() {
      ts_.lockQueue->Add(ts_.lockID, &ts_);
      held_ = true;
    }
    void Release() {
      if (held_) ts_.lockQueue->Remove(ts_.lockID, &ts_);
      held_ = false;
    }

   private:
    TimedSequenceBase& ts_;
    bool held_ = false;
  };

  static void Fail(TimedSequenceBase& ts, LockPlace& place, std::exception_ptr e) {
    ts.e = e;
    engine::Log::Exception(e, "timed sequence failed");
    RBDebug::LogException(e);
    place.Release();
    if (ts.sequenceException) ts.sequenceException();
  }

  template <class T>
  static engine::Sequence InternalRoutine(std::shared_ptr<TimedSequence<T>> ts, engine::Sequence inner) {
    LockPlace place(*ts);
    if (ts->lockable) {
      if (!ts->lockQueue->Contains(ts->lockID)) {
        place.Take();
      } else {
        if (ts->waitTime <= 0) co_return;
        double start = engine::Time::time();
        float waited = 0;
        place.Take();
        for (;;) {
          if (ts->lockQueue->First(ts->lockID, ts.get())) break;
          if (engine::Time::time() - start >= ts->waitTime) {
            std::string text = fmt::format("TimedSequence: coroutine {} bailing! due to timeout: {}", ts->lockID, waited);
            engine::Log::Error(text);
            RBDebug::LogError(text);
            ts->e = std::make_exception_ptr(std::runtime_error(text));
            place.Release();
            if (ts->sequenceException) ts->sequenceException();
            co_return;
          }
          co_await engine::NextFrame{};
          waited += engine::Time::deltaTime();
        }
      }
    }
    for (;;) {
      try {
        inner.Step();
      } catch (...) {
        Fail(*ts, place, std::current_exception());
        co_return;
      }
      if (inner.Done()) co_return;
      const std::any* yielded = inner.Yielded();
      if (yielded && yielded->type() == typeid(T)) {
        try {
          ts->returnVal = std::any_cast<T>(*yielded);
        } catch (...) {
          Fail(*ts, place, std::current_exception());
        }
        co_return;
      }
      co_await engine::WaitUntil{[&inner] { return inner.Ready(); }};
    }
  }
};

}  // namespace game
