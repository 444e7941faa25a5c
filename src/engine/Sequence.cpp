/*
 * Decides when a suspended coroutine may go on and carries it there. An await records its wait and
 * the current frame in the promise, and Ready compares that record with the clock. Step does not
 * ask Ready itself, so a caller that wants waits kept must do so first. Failures travel as stored
 * exception_ptrs: from a predicate or child to the co_await, and from the body to the stepper.
 */
#include "engine/Sequence.h"

#include "engine/Clock.h"

namespace engine {

void Sequence::promise_type::SetWait(Wait::Kind kind) {
  wait.kind = kind;
  wait.fromFrame = Time::frameCount();
  wait.frames = 1;
  wait.predicate = nullptr;
  wait.failure = nullptr;
  wait.nested = nullptr;
}

std::suspend_always Sequence::promise_type::await_transform(WaitForSeconds w) {
  SetWait(Wait::Kind::Seconds);
  wait.untilTime = Time::time() + (w.seconds > 0 ? w.seconds : 0);
  return {};
}

bool Sequence::promise_type::NestedAwaiter::await_suspend(Handle) noexcept {
  Sequence* c = child ? child : &owned;
  // The child starts at once, as a sequence started from a component would.
  if (!c->Done()) {
    try {
      c->Step();
    } catch (...) {
      // Kept in the child; raised by await_resume.
    }
  }
  // Returning false resumes the parent at once, so a child that ends in its first step costs no
  // frame.
  if (c->Done()) return false;
  parent->SetWait(Wait::Kind::Nested);
  parent->wait.nested = c;
  return true;
}

void Sequence::promise_type::NestedAwaiter::await_resume() const {
  const Sequence* c = child ? child : &owned;
  if (auto e = c->Error()) std::rethrow_exception(e);
}

bool Sequence::Ready() const {
  if (Done()) return false;
  Wait& w = handle_.promise().wait;
  std::int64_t frame = Time::frameCount();
  switch (w.kind) {
    case Wait::Kind::Frame:
      return frame > w.fromFrame;
    case Wait::Kind::Frames:
      return frame >= w.fromFrame + w.frames;
    case Wait::Kind::Seconds:
      return frame > w.fromFrame && Time::time() >= w.untilTime;
    case Wait::Kind::Until:
      // Set by an earlier call; the predicate is not run again before the body resumes.
      if (w.failure) return true;
      if (frame <= w.fromFrame) return false;
      if (!w.predicate) return true;
      try {
        return w.predicate();
      } catch (...) {
        w.failure = std::current_exception();
        return true;
      }
    case Wait::Kind::Nested:
      return w.nested->Done() || w.nested->Ready();
  }
  return false;
}

void Sequence::Step() {
  if (Done()) return;
  promise_type& p = handle_.promise();
  p.hasYield = false;
  p.yielded.reset();
  if (p.wait.kind == Wait::Kind::Nested && p.wait.nested && !p.wait.nested->Done()) {
    try {
      p.wait.nested->Step();
    } catch (...) {
      // Kept in the child; raised inside this body at its co_await.
    }
    // When the child ends in this step, the parent goes on below in the same frame instead of one
    // later.
    if (!p.wait.nested->Done()) return;
  }
  handle_.resume();
  if (handle_.done() && p.error) std::rethrow_exception(p.error);
}

const std::any* Sequence::Yielded() const {
  if (!handle_ || !handle_.promise().hasYield) return nullptr;
  return &handle_.promise().yielded;
}

}  // namespace engine
