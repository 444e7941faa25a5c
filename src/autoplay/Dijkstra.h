#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

// Shortest routes over one directed graph of maps. The node order and the heap's moves decide
// between routes of equal cost.
class Dijkstra {
 public:
  struct Edge {
    std::int32_t FromNode = 0;
    std::int32_t ToNode = 0;
    std::int32_t Weight = 0;
  };

  Dijkstra() = default;
  explicit Dijkstra(const std::vector<Edge>& edges);

  // The route from `from` to `to`, both included; empty when there is none. A node to itself is
  // the one-node route, also for a node without edges.
  std::vector<std::int32_t> FindPath(std::int32_t from, std::int32_t to) const;
  // The route to the nearest of the targets by cost, the earlier one in the list on ties.
  std::vector<std::int32_t> FindPath(std::int32_t from, const std::vector<std::int32_t>& targets) const;

  std::map<std::int32_t, std::vector<Edge>> Edges;  // outgoing edges, in the order given
  std::vector<std::int32_t> NodesIndex;             // every node once, in order of first appearance

 private:
  struct Search;
};

}  // namespace game
