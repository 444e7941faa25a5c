#include "data/Table.h"

#include <gtest/gtest.h>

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

  table.Clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.Find(7), nullptr);
  table.Set(7, "new");
  EXPECT_EQ(*table.Find(7), "new");
}

}  // namespace
}  // namespace game
