#include <gtest/gtest.h>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Color.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

TEST(RBGlobalFactions, NameAndColourByIdWhateverTheOrder) {
  ResetGameState();
  struct Stored {
    int id;
    const char* name;
    int element;
  } stored[] = {{9, "Côn Lôn", 5}, {2, "Võ Đang", 6}, {5, "Thiếu Lâm", 0}, {1, "Đường Môn", -1}};
  for (const Stored& s : stored) {
    FactionXML f;
    f.ID = s.id;
    f.Name = s.name;
    f.Elemental = static_cast<Enum::Elemental>(s.element);
    Loader::Factions.Set(s.id, f);
  }
  const engine::Color faction{1.0f, 236 / 255.0f, 146 / 255.0f, 1.0f};
  const engine::Color white{};
  struct Case {
    std::int64_t id;
    const char* name;
    engine::Color color;
  } cases[] = {{5, "Thiếu Lâm", faction}, {9, "Côn Lôn", faction}, {2, "Võ Đang", white}, {1, "Đường Môn", white},
               {3, "", white},          {-1, "", white},           {(1LL << 32) + 5, "", white}};
  for (const Case& c : cases) {
    engine::Color color{0, 0, 0, 0};
    EXPECT_EQ(RBGlobal::GetFactionName(c.id, color), c.name) << c.id;
    EXPECT_EQ(color, c.color) << c.id;
  }
  ResetGameState();
}

}  // namespace
}  // namespace game
