#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <memory_resource>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// A game-data table: records by key, walked in the order their keys were first stored. Storing
// under a key already present assigns into the record already there.
//
// Records never move: a pointer or reference from Find or Set stays valid, through any number of
// later Sets, until Clear (Loader::Reset), since runtime objects keep pointers to their records.
//
// A table that loads records with many small parts (a node per level) builds them on its memory():
// one arena, handed out by pointer bumps and given back at once with the records, by Clear.
template <class Key, class Record>
class Table {
 public:
  using Entry = std::pair<Key, Record>;

  Table() = default;
  // A copy has records of its own, so its index is built anew over them.
  Table(const Table& other) : entries_(other.entries_) { Reindex(); }
  Table& operator=(const Table& other) {
    if (this != &other) *this = Table(other);
    return *this;
  }
  // Moving hands the records over where they are, so the index stays right.
  Table(Table&& other) noexcept(std::is_nothrow_move_constructible_v<std::deque<Entry>>)
      : arena_(std::move(other.arena_)), entries_(std::move(other.entries_)), slots_(std::move(other.slots_)) {
    other.Clear();
  }
  Table& operator=(Table&& other) noexcept {
    if (this != &other) {
      Clear();  // the records first, then the arena they may be built on
      arena_ = std::move(other.arena_);
      entries_ = std::move(other.entries_);
      slots_ = std::move(other.slots_);
      other.Clear();
    }
    return *this;
  }

  const Record* Find(const Key& key) const {
    const Slot* s = Lookup(key);
    return s && s->entry ? &s->entry->second : nullptr;
  }
  Record* Find(const Key& key) {
    const Slot* s = Lookup(key);
    return s && s->entry ? &s->entry->second : nullptr;
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  Record& Set(const Key& key, Record record) {
    if (Record* present = Find(key)) return *present = std::move(record);
    // Grown before the record is added, so a failure to grow leaves the table as it was.
    if ((entries_.size() + 1) * kSlotsPerEntry > slots_.size()) Grow();
    Entry& e = entries_.emplace_back(key, std::move(record));
    Place(Hash(e.first), &e);
    return e.second;
  }

  void Clear() {
    entries_.clear();
    slots_.clear();
    arena_.reset();
  }
  // Where this table's records put their std::pmr containers, until Clear. A copy of such a record
  // takes the default heap, so only records stored here may be built on it. One thread at a time.
  std::pmr::memory_resource* memory() {
    if (!arena_) arena_ = std::make_unique<std::pmr::monotonic_buffer_resource>();
    return arena_.get();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  // The index: open addressing over a power-of-two array at most a quarter full (kSlotsPerEntry),
  // probed linearly from a place taken from the top bits of the mixed hash. A slot keeps that hash,
  // so most probes never touch a record, and for integral keys an equal hash is an equal key (the
  // mix is a bijection).
  //
  // A quarter, not a half: at a half, ids in steps (the items' 1000 + 7i) land a third of the
  // look-ups past their first slot, and each such one is a mispredicted branch in a loop of
  // independent look-ups, which costs what the machine's pipeline and caches make it (1.1x to 1.8x
  // a hash map here). At a quarter nearly every look-up ends at its first slot, for 64 to 128
  // bytes of index a record.
  static constexpr std::size_t kSlotsPerEntry = 4;
  struct Slot {
    std::size_t hash = 0;
    Entry* entry = nullptr;
  };
  template <class K, bool = std::is_enum_v<K>>
  struct Underlying {
    using type = K;
  };
  template <class K>
  struct Underlying<K, true> {
    using type = std::underlying_type_t<K>;
  };
  using Integer = typename Underlying<Key>::type;
  static constexpr bool kHashIsKey = std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> &&
                                     sizeof(Integer) <= sizeof(std::size_t);

  static std::size_t Hash(const Key& key) {
    std::size_t h;
    if constexpr (kHashIsKey) {
      h = static_cast<std::size_t>(static_cast<std::make_unsigned_t<Integer>>(key));
    } else {
      h = std::hash<Key>{}(key);
    }
    // Fibonacci hashing spreads ids that share their low bits; odd, so it loses nothing.
    return h * std::size_t{0x9E3779B97F4A7C15ull};
  }
  std::size_t Start(std::size_t hash) const {
    return hash >> (std::numeric_limits<std::size_t>::digits - std::countr_zero(slots_.size()));
  }

  // The slot holding key, or the empty one where it would go; null while there are no slots.
  const Slot* Lookup(const Key& key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t h = Hash(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Start(h);; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (!s.entry) return &s;
      if (s.hash == h) {
        if constexpr (kHashIsKey) {
          return &s;
        } else {
          if (s.entry->first == key) return &s;
        }
      }
    }
  }

  void Place(std::size_t hash, Entry* entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Start(hash);
    while (slots_[i].entry) i = (i + 1) & mask;
    slots_[i] = Slot{hash, entry};
  }

  void Grow() {
    std::vector<Slot> bigger(slots_.empty() ? 16 : slots_.size() * 2);
    slots_.swap(bigger);
    for (const Slot& s : bigger) {
      if (s.entry) Place(s.hash, s.entry);
    }
  }

  void Reindex() {
    slots_.clear();
    std::size_t n = 16;
    while (entries_.size() * kSlotsPerEntry > n) n *= 2;
    slots_.resize(n);
    for (Entry& e : entries_) Place(Hash(e.first), &e);
  }

  std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;  // before entries_, so it outlives them
  std::deque<Entry> entries_;  // grows at the end without moving what it holds
  std::vector<Slot> slots_;
};

}  // namespace game
