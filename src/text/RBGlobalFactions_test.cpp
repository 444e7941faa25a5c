/*
 * Fills the faction table by hand and checks the lookups that read it, along with the weapon kind
 * names. Both tests store ids 1 and 2 with different elements, so each resets the game state at
 * its start and its end.
 */
#include <gtest/gtest.h>

#include <utility>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Color.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

TEST(RBGlobalFactions, NameAndColourByIdWhateverTheOrder) {
  ResetGameState();
  // Stored out of id order. Elements 0 and 5 are the ends of the coloured range, 6 and -1 the
  // values just past them.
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
  // The id (1 << 32) + 5 would become 5 if it were cut to 32 bits and would then return a name; it
  // has to find nothing.
  for (const Case& c : cases) {
    engine::Color color{0, 0, 0, 0};
    EXPECT_EQ(RBGlobal::GetFactionName(c.id, color), c.name) << c.id;
    EXPECT_EQ(color, c.color) << c.id;
  }
  ResetGameState();
}

TEST(RBGlobalFactions, WeaponKindsAndRestraintByFaction) {
  ResetGameState();
  // 0, 21 and 99 have no name and give an empty text, although 21 lies between named kinds.
  const std::pair<int, const char*> kinds[] = {{11, "Triền thủ"}, {12, "Kiếm"}, {16, "Chùy"}, {21, ""},
                                                {22, "Phi đao"},  {23, "Tụ tiễn"}, {0, ""},   {99, ""}};
  for (const auto& [kind, name] : kinds) EXPECT_EQ(RBGlobal::GetWeaponKind(kind), name) << kind;
  Loader::LoadAccrueSeries();
  for (auto [id, element] : {std::pair{1, Enum::Elemental::METAL}, {2, Enum::Elemental::WOOD}}) {
    FactionXML f;
    f.ID = id;
    f.Elemental = element;
    Loader::Factions.Set(id, f);
  }
  EXPECT_TRUE(RBGlobal::g_IsConquer(1, 2)) << "metal restrains wood";
  EXPECT_FALSE(RBGlobal::g_IsConquer(2, 1));
  EXPECT_TRUE(RBGlobal::g_IsConquer(7, 8)) << "unknown factions count as element 0, which restrains 0";
  EXPECT_FALSE(RBGlobal::g_IsConquer(1, 7));
  ResetGameState();
}

}  // namespace
}  // namespace game
