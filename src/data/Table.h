#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A game-data table: records by key, walked in the order their keys were first stored. Storing
// under a key already present replaces the record in its place.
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
  std::vector<Entry> entries_;
  std::unordered_map<Key, std::size_t> index_;
};

}  // namespace game
