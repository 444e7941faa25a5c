/*
 * Finds cheapest routes by giving each node a heap entry and lowering its weight as cheaper ways
 * turn up. Both FindPath overloads build a fresh Search, read its distances and rebuild the route
 * from the previous links, so the graph itself is not changed.
 */
#include "autoplay/Dijkstra.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>

#include "autoplay/BinaryTree.h"

namespace game {

namespace {
// Doubles as the starting weight of all nodes but the start, so it compares as dearer than real
// costs.
constexpr std::int32_t kUnreached = std::numeric_limits<std::int32_t>::max();
}  // namespace

// One run of the search from `from`; with `stopAt` it ends once that node is popped.
struct Dijkstra::Search {
  std::unordered_map<std::int32_t, std::shared_ptr<BinaryTree::Node>> entries;
  std::unordered_map<std::int32_t, std::int32_t> previous;

  Search(const Dijkstra& graph, std::int32_t from, const std::int32_t* stopAt) {
    BinaryTree heap(BinaryTree::SortMode::Ascending);
    // Appended in NodesIndex order, which shapes the heap and so the choice between equal routes.
    for (std::int32_t node : graph.NodesIndex) {
      auto entry = std::make_shared<BinaryTree::Node>(BinaryTree::Node{node, node == from ? 0 : kUnreached});
      heap.Append(entry);
      entries[node] = entry;
      previous[node] = -1;
    }
    while (std::shared_ptr<BinaryTree::Node> popped = heap.Pop()) {
      // The heap gives the lowest weight first, so nothing left in it can be reached either.
      if (popped->Weight == kUnreached) break;
      if (stopAt && popped->Data == *stopAt) break;
      auto out = graph.Edges.find(popped->Data);
      if (out == graph.Edges.end()) continue;
      for (const Edge& edge : out->second) {
        std::shared_ptr<BinaryTree::Node>& to = entries[edge.ToNode];
        // Summed in 64 bits, so a large total cannot wrap round and look cheap.
        const std::int64_t through = std::int64_t{popped->Weight} + edge.Weight;
        // Strict, so the first of two equal routes stays. With edges 1-2, 1-3, 2-4 and 3-4 of cost
        // 10, node 3 is popped before 2 and sets 4 to 20; the 20 through 2 changes nothing.
        if (to && to->Weight > through) {
          to->Weight = static_cast<std::int32_t>(through);
          previous[edge.ToNode] = edge.FromNode;
          heap.Update(to);
        }
      }
    }
    heap.Dispose();
  }

  std::int32_t Distance(std::int32_t node) const {
    auto at = entries.find(node);
    return at == entries.end() ? kUnreached : at->second->Weight;
  }

  // Follows the previous links back from the target until the start's -1, then reverses the list.
  std::vector<std::int32_t> Route(std::int32_t to) const {
    std::vector<std::int32_t> route;
    // The chain is at most as long as the graph; a longer one could only be a broken table.
    for (std::int32_t node = to; node != -1 && route.size() <= entries.size(); ) {
      route.push_back(node);
      auto at = previous.find(node);
      node = at == previous.end() ? -1 : at->second;
    }
    std::reverse(route.begin(), route.end());
    return route;
  }
};

Dijkstra::Dijkstra(const std::vector<Edge>& edges) {
  auto note = [this](std::int32_t node) {
    if (std::find(NodesIndex.begin(), NodesIndex.end(), node) == NodesIndex.end()) NodesIndex.push_back(node);
  };
  for (const Edge& edge : edges) {
    note(edge.FromNode);
    note(edge.ToNode);
    Edges[edge.FromNode].push_back(edge);
  }
}

std::vector<std::int32_t> Dijkstra::FindPath(std::int32_t from, std::int32_t to) const {
  if (from == to) return {from};
  Search search(*this, from, &to);
  // A start outside the graph has no entry, so its distance is not 0.
  if (search.Distance(from) != 0 || search.Distance(to) == kUnreached) return {};
  return search.Route(to);
}

std::vector<std::int32_t> Dijkstra::FindPath(std::int32_t from, const std::vector<std::int32_t>& targets) const {
  // A start without edges can reach just itself.
  if (std::find(NodesIndex.begin(), NodesIndex.end(), from) == NodesIndex.end()) {
    return std::find(targets.begin(), targets.end(), from) == targets.end() ? std::vector<std::int32_t>{}
                                                                            : std::vector<std::int32_t>{from};
  }
  // No stop node: the distances to all targets are compared afterwards.
  Search search(*this, from, nullptr);
  std::int32_t best = kUnreached;
  std::int32_t bestTarget = -1;
  for (std::int32_t target : targets) {
    if (const std::int32_t d = search.Distance(target); d < best) {
      best = d;
      bestTarget = target;
    }
  }
  // Also the result for an empty target list.
  if (best == kUnreached) return {};
  return search.Route(bestTarget);
}

}  // namespace game
