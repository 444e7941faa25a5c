/*
 * Pins down the pop order of the heap and the routes built on it, above all for equal weights. A
 * change to the heap's comparisons or moves can leave the costs right and still fail here, because
 * another of two equal routes would win.
 */
#include "autoplay/Dijkstra.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "autoplay/BinaryTree.h"

namespace game {
namespace {

using MapRoute = std::vector<std::int32_t>;

TEST(BinaryTreeTest, EqualWeightsSinkBelowTheirChildrenAndTheRightChildIsPreferred) {
  auto order = [](BinaryTree::SortMode mode, const std::vector<std::pair<int, int>>& entries) {
    BinaryTree heap(mode);
    std::vector<std::shared_ptr<BinaryTree::Node>> kept;
    for (auto [data, weight] : entries) {
      kept.push_back(std::make_shared<BinaryTree::Node>(BinaryTree::Node{data, weight}));
      heap.Append(kept.back());
    }
    std::vector<int> popped;
    while (auto node = heap.Pop()) popped.push_back(node->Data);
    EXPECT_TRUE(heap.IsEmpty());
    // Pop must take the node out of the index map as well as the array.
    EXPECT_TRUE(heap.NodeIndexes.empty());
    return popped;
  };
  using Mode = BinaryTree::SortMode;
  // The array grows to 2, 1 and then 3, 1, 2, as each new entry passes its equal parent. After 3
  // is popped, 2 takes the root and sinks below 1.
  EXPECT_EQ(order(Mode::Ascending, {{1, 1}, {2, 1}, {3, 1}}), (std::vector<int>{3, 1, 2}));
  // After 4 is popped, 1 sits above 3 and 2; the right child, 2, rises.
  EXPECT_EQ(order(Mode::Ascending, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}), (std::vector<int>{4, 2, 3, 1}));
  EXPECT_EQ(order(Mode::Ascending, {{1, 5}, {2, 3}, {3, 8}, {4, 1}}), (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(order(Mode::Descending, {{1, 5}, {2, 3}, {3, 8}, {4, 1}}), (std::vector<int>{3, 1, 2, 4}));

  // A weight lowered in place moves up; the root is only looked at.
  BinaryTree heap(Mode::Ascending);
  auto a = std::make_shared<BinaryTree::Node>(BinaryTree::Node{1, 10});
  auto b = std::make_shared<BinaryTree::Node>(BinaryTree::Node{2, 20});
  heap.Append(a);
  heap.Append(b);
  // The weight changes first, since Update compares the stored weights; 5 then passes the root's
  // 10.
  b->Weight = 5;
  heap.Update(b);
  EXPECT_EQ(heap.Peak(), b);
  EXPECT_EQ(heap.Count(), 2u);
  heap.Dispose();
  EXPECT_EQ(heap.Pop(), nullptr);
}

TEST(DijkstraTest, RoutesOnHandBuiltGraphs) {
  using E = Dijkstra::Edge;
  // Two routes of cost 20 from 1 to 4: the heap's moves (worked out by hand) pick the one over 3.
  const Dijkstra square({E{1, 2, 10}, E{1, 3, 10}, E{2, 4, 10}, E{3, 4, 10}});
  EXPECT_EQ(square.NodesIndex, (MapRoute{1, 2, 3, 4}));
  struct Case {
    const char* what;
    std::int32_t from, to;
    MapRoute route;
  } cases[] = {
      {"equal costs by the heap", 1, 4, {1, 3, 4}},
      {"one hop", 1, 2, {1, 2}},
      {"against the edges", 4, 1, {}},
      {"a map to itself", 2, 2, {2}},
      {"a map without links to itself", 9, 9, {9}},
      {"from outside the graph", 9, 4, {}},
  };
  // Node 9 is in no edge: it has a route to itself and none to 4.
  for (const Case& c : cases) EXPECT_EQ(square.FindPath(c.from, c.to), c.route) << c.what;

  // A cheap hop beats fewer dear ones.
  const Dijkstra cheap({E{1, 3, 100}, E{1, 2, 10}, E{2, 3, 10}});
  // Two hops cost 20, the direct one 100.
  EXPECT_EQ(cheap.FindPath(1, 3), (MapRoute{1, 2, 3}));

  // Groups: the nearest member by cost; on a tie the earlier in the list.
  const Dijkstra groups({E{1, 2, 10}, E{1, 3, 10}, E{1, 4, 100}});
  // Targets 3 and 2 both cost 10; 3 is listed first.
  EXPECT_EQ(groups.FindPath(1, MapRoute{4, 3, 2}), (MapRoute{1, 3}));
  EXPECT_EQ(groups.FindPath(1, MapRoute{2, 3}), (MapRoute{1, 2}));
  // The unknown 9 counts as unreached, so the dear 4 still wins.
  EXPECT_EQ(groups.FindPath(1, MapRoute{4, 9}), (MapRoute{1, 4}));
  EXPECT_EQ(groups.FindPath(1, MapRoute{9}), MapRoute{});
  EXPECT_EQ(groups.FindPath(1, MapRoute{4, 1}), MapRoute{1}) << "already in the group";
  // Outside the graph, 7 is found just when it is itself a target.
  EXPECT_EQ(groups.FindPath(7, MapRoute{7}), MapRoute{7});
  EXPECT_EQ(groups.FindPath(7, MapRoute{1}), MapRoute{});
}

}  // namespace
}  // namespace game
