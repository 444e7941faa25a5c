/*
 * Drives the companion detail windows through a replayed HUD: a test shows a window on the zone or
 * feeds it a server reply, steps frames, then reads labels, rows and stars. The catalogue is
 * filled with one known template and six known skills, so that template 42, skill 999 and item
 * 9999 stand for missing content. The windows treat such gaps differently, and several checks pin
 * that difference. Steps matter: some results are expected at once, others only after frames have
 * run, so moving a Step changes what a test proves.
 */
#include "ui/pet/UIPetInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Object2DFactory.h"
#include "ui/core/UIItemBox.h"
#include "ui/pet/PetCommon.h"
#include "ui/pet/PetTemplates.h"
#include "ui/pet/UIOtherRolePet.h"
#include "ui/pet/UIOtherRolePet_PetInfo.h"
#include "ui/pet/UIPet_StudySkill.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/objects/MonsterPreview.h"

namespace game {
namespace {

using enum TCPGameServerCmds;
using PetDetailStar = SuperToolTipEquipStarColor;

// Companion template 7 ("Hổ"), skills 100-105 in the catalogue, 999 not; levels need 10, 20, 30.
void PetDetailCatalogue() {
  PetDataXML tiger;
  tiger.ID = 7;
  tiger.ResID = "monster_tiger2";
  tiger.Name = "Hổ";
  tiger.TypeDesc = "Tấn công";
  Loader::ListPets.Set(7, tiger);
  for (int id = 100; id <= 105; ++id) {
    SkillDataEx skill;
    skill.ID = id;
    skill.Name = "Kỹ năng " + std::to_string(id);
    Loader::Skills.Set(id, skill);
  }
  auto config = std::make_shared<PetConfigXML>();
  config->MaxJoy = 100;
  config->MaxLife = 200;
  config->LevelUpExps = {10, 20, 30};
  Loader::PetConfig = config;
}

// Each current value differs from its limit (hp 50 of 80, joyful 60 of 100, life 150 of 200), so a
// label that mixes them up fails. A skill ID given twice keeps the last level, since skills is a
// map.
PetData PetDetailPet(int id, int level, std::vector<std::pair<int, int>> skills, int resID = 7) {
  PetData pet;
  pet.set_id(id);
  pet.set_resid(resID);
  pet.set_name("Bé " + std::to_string(id));
  pet.set_level(level);
  pet.set_exp(5);
  pet.set_hp(50);
  pet.set_maxhp(80);
  pet.set_joyful(60);
  pet.set_life(150);
  pet.set_pdef(33);
  for (const auto& [skill, skillLevel] : skills) (*pet.mutable_skills())[skill] = skillLevel;
  return pet;
}

// Templates and catalogue are in place before the test body runs, because the windows and rows it
// opens are built from them.
struct PetDetailReplay : testing::HudReplay {
  PetDetailReplay() {
    RegisterPetTemplates();
    Object2DFactory::RegisterTemplates();
    PetDetailCatalogue();
  }
};

TEST(PetDetailTest, TheWorthOfARowCountsCatalogueSkillsInRealDivision) {
  PetDetailCatalogue();
  struct Case {
    int level;
    std::vector<std::pair<int, int>> skills;
    std::int64_t worth;
  };
  // The first two rows differ only in skill levels, 36 against 18 in total. The last row has the
  // same 18 known levels as the second but three skills instead of six, and is worth 624, about a
  // third of 1873; its 36 levels of skill 999 add nothing to S.
  const Case cases[] = {
      {3, {{100, 6}, {101, 6}, {102, 6}, {103, 6}, {104, 6}, {105, 6}}, 2498},
      {3, {{100, 3}, {101, 3}, {102, 3}, {103, 3}, {104, 3}, {105, 3}}, 1873},
      // Four skills halve the base; the unknown one counts for the base, not for S.
      {3, {{100, 9}, {101, 9}, {102, 9}, {999, 9}}, 1093},
      {3, {{100, 9}, {101, 9}, {999, 36}}, 624},
  };
  for (const Case& c : cases) {
    PetData pet = PetDetailPet(1, c.level, c.skills);
    EXPECT_EQ(UIOtherRolePet_PetInfo::Worth(pet), c.worth) << pet.skills().size() << " skills";
  }
}

TEST(PetDetailTest, AChatLinkShowsEverySkillAndAnUnknownTemplateClosesTheWindow) {
  PetDetailReplay r;
  PlayZone& zone = r.zone();
  zone.ShowUIPetInfo(PetDetailPet(4, 2, {{100, 3}, {999, 4}}));
  UIPetInfo* info = zone.UIPetInfo.Get();
  ASSERT_TRUE(info);
  // Gives the window's start callbacks and pending layout a frame before the labels and cells are
  // read.
  r.w.Step();
  EXPECT_EQ(info->UIText_ResName->text(), "Hổ");
  EXPECT_EQ(info->UIText_Type->text(), "Tấn công");
  EXPECT_EQ(info->UIText_Name->text(), "Bé 4");
  EXPECT_EQ(info->UIText_Joyful->text(), "60") << "bare numbers in this window";
  EXPECT_EQ(info->UIText_PDef->text(), "33");
  std::vector<std::pair<int, int>> cells;
  for (UIPetInfo_Skill* cell : info->Skills()) cells.emplace_back(cell->SkillID, cell->SkillLevel);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{100, 3}, {999, 4}})) << "the unknown skill gets a cell";
  EXPECT_EQ(info->TotalStar, 3) << "and counts: 7 is a three-star total";
  EXPECT_EQ(info->EquipStarColor, PetDetailStar::Blue);
  EXPECT_EQ(info->stars.size(), 3u);
  ASSERT_TRUE(info->petPreview.Preview());
  EXPECT_EQ(info->petPreview.Preview()->ResID, "monster_tiger2") << "the preview takes the template's text id";

  zone.ShowUIPetInfo(PetDetailPet(5, 2, {}));
  EXPECT_EQ(info->Data()->id(), 4) << "a second link while open is ignored";
  // The first window has to go before the next case, because a link that arrives while one is open
  // is dropped.
  zone.CloseUIPetInfo();
  r.w.Step();

  // The catalogue holds template 7 only, so the lookup of 42 finds nothing and Refresh raises
  // Close from within SetData.
  zone.ShowUIPetInfo(PetDetailPet(6, 2, {{100, 1}}, 42));
  r.w.Step();
  EXPECT_FALSE(zone.UIPetInfo.IsOpen()) << "a template missing from the catalogue closes the window";
}

// The first companion mixes a known skill at level 2 with an unknown one at level 30, so counting
// the unknown one would rate 32 instead of 2. The second has a template missing from the catalogue
// but a known skill at level 20. Each equipment tuple is id, position, goods.
OtherRolePetData PetDetailOtherList() {
  OtherRolePetData data;
  data.set_rolename("Lan");
  *data.add_pets() = PetDetailPet(1, 1, {{100, 2}, {999, 30}});
  *data.add_pets() = PetDetailPet(2, 2, {{101, 20}}, 42);
  for (const auto& [id, position, goods] : std::vector<std::tuple<int, int, int>>{{1, 21, 700}, {2, 30, 700}, {3, 31, 700}, {4, 22, 9999}}) {
    GoodsData* g = data.add_petequips();
    g->set_id(id);
    g->set_goodsid(goods);
    g->set_using_(position);
  }
  return data;
}

// Covers three stages of one window: the reply fills title, rows and slots at once, the details
// follow when the first row is selected, and a second reply rebuilds the list in the same window.
TEST(PetDetailTest, TheOtherPlayersListOpensOnTheReplyAndShowsTheFirstCompanionAFrameLater) {
  PetDetailReplay r;
  ItemData item;
  item.ItemID = 700;
  item.Name = "Vòng";
  Loader::Items.Set(700, item);
  r.Receive(CMD_RB_PET_GET_PLAYER_LIST, PetDetailOtherList().SerializeAsString());
  UIOtherRolePet* window = r.zone().UIOtherRolePet.Get();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->UIText_Title->text(), "Đồng Hành của Lan");
  ASSERT_EQ(window->Rows().size(), 2u);
  EXPECT_EQ(window->Rows()[1]->UIText_PetResName->text(), "Chưa cập nhật");
  EXPECT_EQ(window->UIText_PetResName->text(), "Chưa xuất chiến") << "nothing is shown before the row is live";
  ASSERT_TRUE(window->SlotAt(21)->Data());
  EXPECT_EQ(window->SlotAt(21)->Data()->id(), 1);
  EXPECT_EQ(window->SlotAt(30)->Data()->id(), 2);
  EXPECT_FALSE(window->SlotAt(22)->Data()) << "an item missing from the catalogue is left out";

  // The selection of the first row waits for the row to be live, so the details are read only
  // after these frames.
  r.w.Step();
  r.w.Step();
  EXPECT_TRUE(window->Rows()[0]->Active());
  EXPECT_EQ(window->UIText_PetResName->text(), "Hổ");
  EXPECT_EQ(window->UIText_PetName->text(), "Bé 1");
  // Level 1 takes the first entry of LevelUpExps, so 5 experience reads 5/10; the joy and life
  // limits below come from the same config.
  EXPECT_EQ(window->UIText_PetExp->text(), "5/10");
  EXPECT_EQ(window->UIText_PetHP->text(), "50/80");
  EXPECT_EQ(window->UIText_Joyful->text(), "60/100");
  EXPECT_EQ(window->UIText_Life->text(), "150/200");
  EXPECT_EQ(window->UIText_Def->text(), "33");
  ASSERT_EQ(window->Skills().size(), 1u) << "the unknown skill gets no cell here";
  EXPECT_EQ(window->TotalStar, 1) << "nor counts";

  // Selecting a row redraws the details at once, with no Step. A missing template gives
  // placeholder texts here, where the chat link window closes instead.
  window->Rows()[1]->SetActive(true);
  EXPECT_EQ(window->UIText_PetResName->text(), "Chưa cập nhật");
  EXPECT_EQ(window->UIText_PetType->text(), "Không rõ");
  EXPECT_EQ(window->TotalStar, 6);
  EXPECT_EQ(window->EquipStarColor, PetDetailStar::Orange);

  // The second row is still selected at this point, and the changed name shows that the details
  // come from the new reply and not from the old record.
  OtherRolePetData again = PetDetailOtherList();
  again.mutable_pets(0)->set_name("Mới");
  r.Receive(CMD_RB_PET_GET_PLAYER_LIST, again.SerializeAsString());
  EXPECT_EQ(r.zone().UIOtherRolePet.Get(), window) << "an open window refreshes in place";
  r.w.Step();
  r.w.Step();
  ASSERT_EQ(window->Rows().size(), 2u);
  EXPECT_TRUE(window->Rows()[0]->Active());
  EXPECT_EQ(window->UIText_PetName->text(), "Mới") << "the first companion is selected again";
}

TEST(PetDetailTest, AnUndecodableReplyOpensNothing) {
  PetDetailReplay r;
  // The bytes end in the middle of a varint, so protobuf parsing fails. The player gets exactly
  // one notice and no window.
  r.Receive(CMD_RB_PET_GET_PLAYER_LIST, std::string("\xff\xff\xff", 3));
  r.w.Step();
  EXPECT_FALSE(r.zone().UIOtherRolePet.IsOpen());
  EXPECT_EQ(r.Notifications(),
            (std::vector<std::string>{"Truy vấn thông tin Đồng Hành của người chơi thất bại. Hãy thử lại sau!"}));
}

// No Step runs between opening and closing, so work queued by the windows is still pending when
// they go. The handles are taken before the close and read false once their objects are destroyed.
TEST(PetDetailTest, AWindowClosedBeforeItsLayoutOrPreviewStartsRunsNothingOfIt) {
  PetDetailReplay r;
  PlayZone& zone = r.zone();
  zone.ShowUIOtherRolePet(PetDetailOtherList());
  engine::Handle<UIOtherRolePet_PetInfo> row(zone.UIOtherRolePet.Get()->Rows()[0]);
  zone.CloseUIOtherRolePet();
  zone.ShowUIPetInfo(PetDetailPet(4, 2, {{100, 3}}));
  engine::Handle<MonsterPreview> preview(zone.UIPetInfo.Get()->petPreview.Preview());
  zone.CloseUIPetInfo();
  // Several frames, so that anything left pending would get its chance to run against a destroyed
  // window.
  for (int i = 0; i < 5; ++i) r.w.Step();
  EXPECT_FALSE(row) << "the rows go with their window";
  EXPECT_FALSE(preview) << "and so does the preview, before its start callback runs";
  EXPECT_FALSE(zone.UIOtherRolePet.IsOpen());
  EXPECT_FALSE(zone.UIPetInfo.IsOpen());
}

TEST(PetDetailTest, TheStudyWindowShowingTheCompanionTakesItsNewSkills) {
  PetDetailReplay r;
  PlayZone& zone = r.zone();
  zone.ShowUIPetStudySkill(PetDetailPet(4, 2, {{100, 3}}));
  UIPet_StudySkill* study = zone.UIPet_StudySkill.Get();
  ASSERT_TRUE(study);
  // The reply reads as companion ID, skills as id_level joined by a bar, then enlightenment. This
  // one names companion 5 while the window shows 4, so it must not refresh.
  r.Receive(CMD_RB_PET_STUDYSKILL, "5:101_2:9");
  EXPECT_EQ(study->Refreshes(), 0) << "another companion";
  r.Receive(CMD_RB_PET_STUDYSKILL, "4:101_2|102_1:9");
  EXPECT_EQ(study->Refreshes(), 1);
  EXPECT_EQ(study->Data.enlightenment(), 9);
  // The new list replaces the old one: skill 100 is gone and 101 and 102 remain, where a merge
  // would leave three.
  EXPECT_EQ(study->Data.skills().size(), 2u);
  EXPECT_EQ(study->Data.skills().at(102), 1);
}

}  // namespace
}  // namespace game
