#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/SequenceRunner.h"

namespace game {

class LockQueue;

using SequenceExceptionHandler = std::function<void()>;

// What every wrapped sequence has, whatever its result type.
class TimedSequenceBase {
 public:
  virtual ~TimedSequenceBase() = default;

  std::exception_ptr e;     // the captured failure, empty until one happens
  std::string lockID;       // lockable sequences only
  float waitTime = 0;       // seconds a lockable sequence may wait for its lock; 0: do not wait
  std::shared_ptr<LockQueue> lockQueue;
  bool lockable = false;
  engine::SequenceId sequence = 0;  // the running wrapper; 0 once it ended within its first step
  SequenceExceptionHandler sequenceException;
};

// A wrapped sequence that ends with the first value of type exactly T that its inner sequence yields.
template <class T>
class TimedSequence : public TimedSequenceBase {
 public:
  T returnVal{};

  // The result, or the captured failure raised to the reader.
  const T& Value() const {
    if (e) std::rethrow_exception(e);
    return returnVal;
  }
};

}  // namespace game
