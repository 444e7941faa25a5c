/*
 * Keeps a list per lock name: a sequence queues with Add, holds the lock while First is true for
 * it, and passes it on with Remove.
 */
#include "shell/LockQueue.h"

#include <algorithm>

namespace game {

bool LockQueue::Contains(const std::string& name) const { return LockedSequences.contains(name); }

bool LockQueue::First(const std::string& name, const TimedSequenceBase* sequence) const {
  auto it = LockedSequences.find(name);
  return it != LockedSequences.end() && !it->second.empty() && it->second.front() == sequence;
}

void LockQueue::Add(const std::string& name, TimedSequenceBase* sequence) {
  auto& list = LockedSequences[name];
  // Adding a sequence again keeps its original place.
  if (std::find(list.begin(), list.end(), sequence) == list.end()) list.push_back(sequence);
}

void LockQueue::Remove(const std::string& name, const TimedSequenceBase* sequence) {
  auto it = LockedSequences.find(name);
  if (it == LockedSequences.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), sequence), list.end());
  // Dropping the empty list keeps Contains false once the last sequence has left.
  if (list.empty()) LockedSequences.erase(it);
}

}  // namespace game
