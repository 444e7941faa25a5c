#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class TimedSequenceBase;

// Per component: for each lock name, the sequences waiting for or holding it, in arrival order;
// the first one holds the lock.
class LockQueue {
 public:
  bool Contains(const std::string& name) const;
  bool First(const std::string& name, const TimedSequenceBase* sequence) const;
  void Add(const std::string& name, TimedSequenceBase* sequence);
  void Remove(const std::string& name, const TimedSequenceBase* sequence);

  std::unordered_map<std::string, std::vector<TimedSequenceBase*>> LockedSequences;
};

}  // namespace game
