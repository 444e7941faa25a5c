/*
 * Steps a component's sequences and drops the ended ones without freeing a coroutine that is still
 * executing. Stopping only marks an entry; Compact frees the marked ones, and runs only when
 * depth_ is 0, as each step and Compact's own freeing raise it. Entries sit behind unique_ptr, so
 * an Entry reference held during a step outlives a growth of the vector when the body starts
 * another sequence.
 */
#include "engine/SequenceRunner.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Marks a step of ours as running until the scope ends, however it ends.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};
}  // namespace

SequenceRunner::~SequenceRunner() { entries_.clear(); }

bool SequenceRunner::StepEntry(Entry& e, bool whenReady) {
  Nesting nesting(depth_);
  try {
    if (whenReady && !e.sequence.Ready()) return true;
    // Noted before the step, so a Resume reached from inside the body skips this entry instead of
    // resuming a running coroutine.
    e.lastStepFrame = Time::frameCount();
    e.sequence.Step();
  } catch (...) {
    Log::Exception(std::current_exception(), "timed sequence failed");
    return false;
  }
  return !e.stopped && !e.sequence.Done();
}

void SequenceRunner::MarkStopped(Entry& e) {
  // An entry that stops itself comes here twice, from the stop and again when its step returns
  // false; counting it once keeps running_ right.
  if (e.stopped) return;
  e.stopped = true;
  --running_;
}

SequenceId SequenceRunner::Start(Sequence sequence) {
  if (!sequence.Valid()) return 0;
  auto entry = std::make_unique<Entry>(Entry{++lastId_, std::move(sequence), Time::frameCount()});
  Entry* e = entry.get();
  entries_.push_back(std::move(entry));
  ++running_;
  if (!StepEntry(*e, false)) {
    MarkStopped(*e);
    if (depth_ == 0) Compact();
    return 0;
  }
  return e->id;
}

bool SequenceRunner::Running(SequenceId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == id && !e->stopped; });
}

void SequenceRunner::Stop(SequenceId id) {
  for (auto& e : entries_) {
    if (e->id == id) MarkStopped(*e);
  }
  if (depth_ == 0) Compact();
}

void SequenceRunner::StopAll() {
  for (auto& e : entries_) MarkStopped(*e);
  if (depth_ == 0) Compact();
}

void SequenceRunner::Resume() {
  std::int64_t frame = Time::frameCount();
  {
    Nesting nesting(depth_);
    // Entries started during this pass are beyond the count taken here.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
      Entry& e = *entries_[i];
      if (e.stopped || e.lastStepFrame >= frame) continue;
      if (!StepEntry(e, true)) MarkStopped(e);
    }
  }
  if (depth_ == 0) Compact();
}

void SequenceRunner::Compact() {
  // Moved out first: freeing a frame may run destructors that stop further sequences here.
  std::vector<std::unique_ptr<Entry>> dead;
  auto it = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
  std::move(it, entries_.end(), std::back_inserter(dead));
  entries_.erase(it, entries_.end());
  {
    Nesting nesting(depth_);
    dead.clear();
  }
  // Entries stopped by those destructors were only marked, as depth_ was above 0; this pass frees
  // them.
  if (depth_ == 0 && std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->stopped; }))
    Compact();
}

}  // namespace engine
