#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace game {

// A game-data table: records by key, walked in the order their keys were first stored. Storing
// under a key already present assigns into the record already there.
//
// Records never move: a pointer or reference from Find or Set stays valid, through any number of
// later Sets, until Clear (Loader::Reset), since runtime objects keep pointers to their records.
template <class Key, class Record>
class Table {
 public:
  using Entry = std::pair<Key, Record>;

  const Record* Find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  Record* Find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const Key& key) const { return index_.contains(key); }

  Record& Set(const Key& key, Record record) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) return entries_.emplace_back(key, std::move(record)).second;
    return entries_[it->second].second = std::move(record);
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::deque<Entry> entries_;  // grows at the end without moving what it holds
  std::unordered_map<Key, std::size_t> index_;
};

}  // namespace game
