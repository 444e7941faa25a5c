#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

using SequenceId = std::uint64_t;

// The sequences of one component. Start runs the first step inside the call; Resume, once per
// frame, steps every sequence whose wait is over, at most once per frame each. A sequence that
// fails (its body or a wait's predicate) is written to the engine's error log and dropped. Stopping from inside a running sequence
// (itself included) is safe: its frame is freed once its step has returned.
class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  // Returns 0 when the sequence finished within its first step.
  SequenceId Start(Sequence sequence);
  bool Running(SequenceId id) const;
  void Stop(SequenceId id);
  void StopAll();
  void Resume();
  // Sequences not stopped or finished; read by the frame walk for every component.
  std::size_t Count() const { return running_; }

 private:
  struct Entry {
    SequenceId id;
    Sequence sequence;
    std::int64_t lastStepFrame;
    bool stopped = false;
  };
  // Steps it (when its wait is over, if asked); false when the entry is finished or failed.
  bool StepEntry(Entry& e, bool whenReady);
  void MarkStopped(Entry& e);
  void Compact();

  std::size_t running_ = 0;  // entries not stopped; first, as the frame walk reads it
  std::vector<std::unique_ptr<Entry>> entries_;
  SequenceId lastId_ = 0;
  int depth_ = 0;  // >0 while a step of ours is running
};

}  // namespace engine
