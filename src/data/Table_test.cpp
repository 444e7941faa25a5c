/*
 * Exercises Table through its public calls alone: record addresses while the index grows, look-ups
 * over key patterns that strain the hash, and copies against moves. Each test fills tables of its
 * own, so no state is shared. Comparing addresses, not just values, tells a kept record from an
 * equal one stored elsewhere.
 */
#include "data/Table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(TableTest, RecordsStayWhereFindFoundThemUntilClear) {
  Table<int, std::string> table;
  table.Set(7, std::string(40, 'a'));
  table.Set(3, "three");
  const std::string* seven = table.Find(7);
  const std::string* three = table.Find(3);
  ASSERT_TRUE(seven && three);

  // With four slots a record, 5002 records need 20008, so the index doubles from 16 slots up to
  // 32768 during this loop.
  for (int key = 100; key < 5100; ++key) table.Set(key, std::to_string(key));
  ASSERT_EQ(table.Find(7), seven);
  ASSERT_EQ(table.Find(3), three);
  EXPECT_EQ(*seven, std::string(40, 'a'));

  // Storing under a present key assigns into the same record and keeps its place in the walk.
  std::string& again = table.Set(7, "seven");
  ASSERT_EQ(&again, seven);
  EXPECT_EQ(*seven, "seven");
  EXPECT_EQ(table.size(), 5002u);
  std::vector<int> firstKeys;
  for (const auto& [key, record] : table) {
    if (firstKeys.size() == 3) break;
    firstKeys.push_back(key);
  }
  EXPECT_EQ(firstKeys, (std::vector<int>{7, 3, 100}));

  // From here seven, three and again dangle, so the checks below look the key up anew.
  table.Clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.Find(7), nullptr);
  table.Set(7, "new");
  EXPECT_EQ(*table.Find(7), "new");
}

// Keys that share their low bits, their high bits, or are negative must not crowd one another out.
TEST(TableTest, FindsEveryStoredKeyAndNoOther) {
  struct Case {
    const char* name;
    std::int64_t first, step;
  };
  // Multiples of 2^20 and 2^40 have all their low bits zero; the probe starts from the top bits of
  // the multiplied key, where they still differ.
  for (const Case& c : {Case{"consecutive", 0, 1}, Case{"multiples of 2^20", 0, 1 << 20},
                        Case{"negative", -1, -3}, Case{"multiples of 2^40", 0, std::int64_t{1} << 40}}) {
    SCOPED_TRACE(c.name);
    Table<std::int64_t, std::int64_t> table;
    for (int i = 0; i < 3000; ++i) table.Set(c.first + i * c.step, i);
    ASSERT_EQ(table.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
      const std::int64_t* found = table.Find(c.first + i * c.step);
      ASSERT_TRUE(found) << i;
      EXPECT_EQ(*found, i);
    }
    // The next 100 keys of the same progression: a miss ends only at an empty slot, perhaps after
    // passing stored neighbours.
    for (int i = 3000; i < 3100; ++i) EXPECT_FALSE(table.Contains(c.first + i * c.step)) << i;
  }

  // Different strings may share a hash, so here Lookup also compares the keys, a step it skips for
  // integers.
  Table<std::string, int> names;
  for (int i = 0; i < 500; ++i) names.Set("skill" + std::to_string(i), i);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(*names.Find("skill" + std::to_string(i)), i);
  EXPECT_FALSE(names.Contains("skill500"));
  EXPECT_FALSE(names.Contains(""));
}

// Records holding tables are copied and moved: a copy finds its own records, a move keeps them.
TEST(TableTest, CopiesFindTheirOwnRecordsAndMovesKeepThem) {
  Table<std::string, std::string> table;
  for (int i = 0; i < 100; ++i) table.Set("k" + std::to_string(i), std::to_string(i));
  const std::string* record = table.Find("k42");

  Table<std::string, std::string> copy = table;
  ASSERT_TRUE(copy.Find("k42"));
  // An index copied as it stood would still point into table's records.
  EXPECT_NE(copy.Find("k42"), record);
  copy.Set("k42", "changed");
  EXPECT_EQ(*table.Find("k42"), "42");
  copy = table;
  EXPECT_EQ(*copy.Find("k42"), "42");
  EXPECT_NE(copy.Find("k42"), record);

  Table<std::string, std::string> moved = std::move(table);
  EXPECT_EQ(moved.Find("k42"), record);
  EXPECT_EQ(moved.size(), 100u);
  EXPECT_EQ(moved.begin()->first, "k0");
  Table<std::string, std::string> assigned;
  assigned.Set("old", "gone");
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Find("k42"), record);
  EXPECT_FALSE(assigned.Contains("old"));
}

}  // namespace
}  // namespace game
