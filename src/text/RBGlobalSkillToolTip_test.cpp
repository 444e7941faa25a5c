/*
 * Checks the panel values that SkillToolTipValues works out for a skill, chiefly its body text.
 * The fixture loads skills and factions into the shared Loader tables and installs a leader, whose
 * faction and branch decide the requirement lines. Content returns the body for a learned and an
 * effective level, and two table-driven tests vary the level blocks and the head separately. Tests
 * may change the tables or the leader, because the fixture resets the global state before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"
#include "text/ToolTipPanelValues.h"

namespace game {
namespace {

// The catalogue of testdata/SkillToolTip.xml, elements Kim..Thổ, and a leader of faction 3,
// branch 31.
class SkillToolTipTest : public ::testing::Test {
 protected:
  SkillToolTipTest() {
    // Clears what earlier tests left before the tables and the leader are set up.
    ResetGameState();
    const auto file = std::filesystem::path(std::getenv("CLIENT_TESTDATA")) / "text/testdata/SkillToolTip.xml";
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    const pugi::xml_node root = doc.document_element();
    Loader::LoadPropertyDictionary(root.child("PropertyDictionary"));
    Loader::LoadSkillAttribute(root.child("SkillPropertiesLua"));
    Loader::LoadSkillData(root.child("SkillData"));
    Loader::LoadFaction(root.child("Factions"));
    // The document has no part for elements in this load, so their names are set by a helper; the
    // requirement and series lines need them for name and colour.
    testing::SetElementNames();
    GameInstance::Game = std::make_shared<TCPGame>();
    auto leader = std::make_shared<RoleData>();
    leader->set_factionid(3);
    leader->set_subid(31);
    GameInstance::Game->CurrentSession.roleData = leader;
  }
  ~SkillToolTipTest() override { ResetGameState(); }

  // learned is the level without bonuses, effective the one whose properties are shown; they are
  // passed separately because the top note and the next level block depend on different ones.
  static std::string Content(int skill, int learned, int effective) {
    const SkillDataEx* s = Loader::Skills.Find(skill);
    if (s == nullptr) return "no skill";
    return RBGlobal::SkillToolTipValues(*s, learned, effective).Content;
  }

  pugi::xml_document doc;
};

constexpr const char* kFist = "<color=#b8f2ff>Một quyền phá núi.</color>\n\n";

// The property text of Thiết Quyền at a level: its cost, its range from the template, its life.
std::string FistLevel(int level) {
  // Life grows by 10 a level, so level 4 reads +40. That makes a block with the wrong level's
  // properties visible, while cost and range are the same throughout.
  return "Tiêu hao nội lực: 5\n<color=#3d9eff>Cự ly thi triển: 250</color>\nSinh lực tối đa: +" +
         std::to_string(10 * level);
}

TEST_F(SkillToolTipTest, LevelBlocksByLearnedAndEffectiveLevel) {
  // Left open after the colour tag so that each case can add its own numbers, as in "4/10".
  const std::string current = "<color=#3dfff5>Cấp hiện tại: <color=#ffdd00>";
  struct Case {
    const char* what;
    // The skill has 10 levels. With 9 and 11 there is no top note, as 9 is below 10, and no next
    // level, as 11 is not. With 10 and 9 both appear.
    int learned, effective;
    std::string content;
  } cases[] = {
      {"not learned: the learning line and level 1, no next level", 0, 0,
       kFist + std::string("<color=#3dfff5>Cấp học: <color=#ffdd00>1/10</color></color>\n") + FistLevel(1)},
      {"9 and 2 of 10: above the top by the bonus, but not learned to it", 9, 11,
       kFist + current + "11/10</color></color>\n" + FistLevel(11)},
      {"3 and 1: the next level with the cast range", 3, 4,
       kFist + current + "4/10</color></color>\n" + FistLevel(4) +
           "\n\n<color=#3dfff5>Cấp kế tiếp: <color=#ffdd00>5/10</color></color>\n"
           "<color=#3d9eff>Cự ly thi triển:</color> <color=#ffff1a>250</color>\n" +
           FistLevel(5)},
      {"learned to the top", 10, 10,
       kFist + current + "10/10</color></color>\n<color=#ff0f0f>Đã đạt cấp cao nhất</color>\n" + FistLevel(10)},
      {"learned to the top, effective below it", 10, 9,
       kFist + current + "9/10</color></color>\n<color=#ff0f0f>Đã đạt cấp cao nhất</color>\n" + FistLevel(9) +
           "\n\n<color=#3dfff5>Cấp kế tiếp: <color=#ffdd00>10/10</color></color>\n"
           "<color=#3d9eff>Cự ly thi triển:</color> <color=#ffff1a>250</color>\n" +
           FistLevel(10)},
      // Levels past the 8-bit keys have no properties, never those of a wrapped level (257 is 1).
      {"a level past the table", 5, 257, kFist + current + "257/10</color></color>"},
      {"a level the table lacks", 5, 120, kFist + current + "120/10</color></color>"},
      {"no levels shown", -1, 4, "<color=#b8f2ff>Một quyền phá núi.</color>"},
  };
  // A level without properties leaves the level line as the end of the text, since the body is
  // trimmed.
  for (const Case& c : cases) EXPECT_EQ(Content(301, c.learned, c.effective), c.content) << c.what;

  // Without a cast range the next level has no range line.
  EXPECT_EQ(Content(302, 1, 1),
            "<color=#b8f2ff>Ngồi yên.</color>\n\n"
            "<color=#3dfff5>Cấp hiện tại: <color=#ffdd00>1/10</color></color>\n"
            "Tiêu hao nội lực: 5\nSinh lực tối đa: +10\n\n"
            "<color=#3dfff5>Cấp kế tiếp: <color=#ffdd00>2/10</color></color>\n"
            "Tiêu hao nội lực: 5\nSinh lực tối đa: +20");
}

TEST_F(SkillToolTipTest, FactionAndBranchRequirementAndLimitLines) {
  // The engine's data never sets a skill's element; the tooltip shows it when one is set.
  SkillDataEx water = *Loader::Skills.Find(315);
  // The loaded skill is const, so a copy is changed and put back under its id; the case for 315
  // then finds it in the table.
  water.ElementalSeries = 3;
  Loader::Skills.Set(315, water);
  const std::string learn = "<color=#3dfff5>Cấp học: <color=#ffdd00>1/10</color></color>";
  struct Case {
    const char* what;
    int skill;
    // Empty when neither a requirement nor a limit is shown. Otherwise it ends in exactly one
    // blank line, whichever of the two wrote last.
    std::string head;  // between the description block and the level block
  } cases[] = {
      {"another faction, whose branch differs too", 310, "<color=red>Yêu cầu môn phái: Đường Môn</color>\n\n"},
      {"the leader's faction, no branch", 311, "Yêu cầu môn phái: <color=#FFFF1A>Thiếu Lâm</color>\n\n"},
      {"the leader's branch, in the faction's element colour", 312,
       "Yêu cầu hệ phái: <color=#FFFF1A>Quyền Thiếu Lâm</color>\n\n"},
      {"another branch of the leader's faction", 313, "<color=red>Yêu cầu hệ phái: Côn Thiếu Lâm</color>\n\n"},
      {"an unknown branch, with a limit line", 314, "Không thể thi triển khi cưỡi\n\n"},
      {"no faction, every limit line", 315,
       "Ngũ hành: <color=#61d7ff>Thủy</color>\nVũ khí: <color=#ffd70f>Kiếm</color>\nKhông thể thi triển khi cưỡi\n\n"},
      {"no faction, no limit line", 316, ""},
      {"an unknown faction, no limit line", 317, ""},
      {"an unknown faction, with a limit line", 318, "Không thể thi triển khi cưỡi\n\n"},
  };
  for (const Case& c : cases) {
    const SkillDataEx* skill = Loader::Skills.Find(c.skill);
    // Stops before the null would be dereferenced for its description.
    ASSERT_NE(skill, nullptr) << c.what;
    // Learned 0 gives the learning line, and the expected text ends there, so these skills must
    // have no property text at level 1.
    EXPECT_EQ(Content(c.skill, 0, 0), "<color=#b8f2ff>" + skill->FullDesc + "</color>\n\n" + c.head + learn) << c.what;
  }

  // Skill 311 was met by the leader in the table above; with the leader gone the same skill turns
  // to the red line.
  GameInstance::Game->CurrentSession.roleData = nullptr;
  EXPECT_EQ(Content(311, 0, 0), "<color=#b8f2ff>Tâm pháp.</color>\n\n<color=red>Yêu cầu môn phái: Thiếu Lâm</color>\n\n" +
                                    learn)
      << "without a leader no faction is met";
}

TEST_F(SkillToolTipTest, PanelShowsTheSkillWithoutItemParts) {
  ToolTipPanelValues values = RBGlobal::SkillToolTipValues(*Loader::Skills.Find(301), 0, 0);
  EXPECT_EQ(values.Title, "Thiết Quyền");
  EXPECT_EQ(values.TitleColor, "#FFFFFF");
  EXPECT_EQ(values.ShortDesc, "Quyền pháp");
  EXPECT_EQ(values.IconBundleDir, "MainGame/SkillIcon.rpk");
  EXPECT_EQ(values.IconAtlasName, "SkillIcon");
  EXPECT_EQ(values.IconSpriteName, "thiet_quyen");
  EXPECT_FALSE(values.ShowItemBoxBackground);
  EXPECT_FALSE(values.ShowFunctionButtons);
  // The buttons, author and price are not assigned by SkillToolTipValues, so these checks hold it
  // to the defaults of the panel values.
  EXPECT_TRUE(values.Buttons.empty());
  EXPECT_TRUE(values.ShowBottomDesc);
  EXPECT_EQ(values.TotalStar, 0);
  EXPECT_EQ(values.EquipStarColor, SuperToolTipEquipStarColor::Basic);
  EXPECT_EQ(values.AuthorName, "");
  EXPECT_EQ(values.PriceText, "");
}

}  // namespace
}  // namespace game
