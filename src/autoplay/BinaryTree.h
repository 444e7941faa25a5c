#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace game {

// A binary heap of weighted entries, the root first. Its exact moves are part of the route search's
// result: with equal weights they decide which of two equal routes wins.
class BinaryTree {
 public:
  enum class SortMode : std::int32_t { Ascending = 0, Descending = 1 };

  struct Node {
    std::int32_t Data = 0;
    std::int32_t Weight = 0;
  };

  explicit BinaryTree(SortMode mode) : sortMode_(mode) {}

  // Adds the entry at the end and moves it up.
  void Append(const std::shared_ptr<Node>& node);
  // Moves an entry up after its weight fell; an entry not in the heap is left alone.
  void Update(const std::shared_ptr<Node>& node);
  // The root, removed; none when empty.
  std::shared_ptr<Node> Pop();
  // The root without removing it; none when empty.
  std::shared_ptr<Node> Peak() const { return Nodes.empty() ? nullptr : Nodes.front(); }
  bool IsEmpty() const { return Nodes.empty(); }
  std::size_t Count() const { return Nodes.size(); }
  void Dispose();

  std::vector<std::shared_ptr<Node>> Nodes;
  std::unordered_map<const Node*, std::size_t> NodeIndexes;  // index in Nodes

 private:
  // "Lower" holds for equal weights too, so an entry sinks below equal children.
  bool Lower(const Node& a, const Node& b) const {
    return sortMode_ == SortMode::Ascending ? a.Weight <= b.Weight : a.Weight >= b.Weight;
  }
  void Swap(std::size_t a, std::size_t b);
  void MoveUp(std::size_t index);

  SortMode sortMode_;
};

}  // namespace game
