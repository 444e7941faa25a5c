/*
 * Keeps a heap in an array of shared nodes, with a map from node to index that follows each move.
 * The map lets Update find an entry without a search after its weight was changed from outside.
 */
#include "autoplay/BinaryTree.h"

#include <utility>

namespace game {

// Positions count from 1 below: the root at 1, the children of i at 2i and 2i + 1.

void BinaryTree::Swap(std::size_t a, std::size_t b) {
  std::swap(Nodes[a - 1], Nodes[b - 1]);
  NodeIndexes[Nodes[a - 1].get()] = a - 1;
  NodeIndexes[Nodes[b - 1].get()] = b - 1;
}

// Lower accepts equal weights, so an entry also passes an equal parent.
void BinaryTree::MoveUp(std::size_t position) {
  while (position >= 2 && Lower(*Nodes[position - 1], *Nodes[position / 2 - 1])) {
    Swap(position, position / 2);
    position /= 2;
  }
}

void BinaryTree::Append(const std::shared_ptr<Node>& node) {
  // The same node appended twice is ignored.
  if (!node || NodeIndexes.contains(node.get())) return;
  Nodes.push_back(node);
  NodeIndexes[node.get()] = Nodes.size() - 1;
  if (Nodes.size() >= 2) MoveUp(Nodes.size());
}

void BinaryTree::Update(const std::shared_ptr<Node>& node) {
  if (!node) return;
  auto at = NodeIndexes.find(node.get());
  if (at != NodeIndexes.end()) MoveUp(at->second + 1);
}

std::shared_ptr<BinaryTree::Node> BinaryTree::Pop() {
  if (Nodes.empty()) return nullptr;
  std::shared_ptr<Node> root = Nodes.front();
  NodeIndexes.erase(root.get());
  // For a single entry this would put the removed root back into the index map.
  if (Nodes.size() >= 2) {
    Nodes.front() = Nodes.back();
    NodeIndexes[Nodes.front().get()] = 0;
  }
  Nodes.pop_back();
  const std::size_t count = Nodes.size();
  std::size_t current = 1;
  while (count >= 2) {
    std::size_t candidate = current;
    const std::size_t left = current * 2;
    const std::size_t right = left + 1;
    if (left <= count && Lower(*Nodes[left - 1], *Nodes[current - 1])) candidate = left;
    // Compared with the candidate, not the current entry, so of two equal children the right one
    // rises.
    if (right <= count && Lower(*Nodes[right - 1], *Nodes[candidate - 1])) candidate = right;
    if (candidate == current) break;
    Swap(current, candidate);
    current = candidate;
  }
  return root;
}

void BinaryTree::Dispose() {
  Nodes.clear();
  NodeIndexes.clear();
}

}  // namespace game
