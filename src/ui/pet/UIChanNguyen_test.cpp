/*
 * Opens the condensation window through a replayed play zone and checks it from the outside. A
 * fixture fills the catalogues and the leader's bag; the tests then click buttons or call the
 * reply methods, and read back notifications, message boxes, sent commands and label texts. The
 * bag has to be set before the window opens, because the window counts its items when the list is
 * refreshed.
 */
#include "ui/pet/UIChanNguyen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Object2DFactory.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/pet/PetTemplates.h"
#include "ui/pet/UIPet_PetChanNguyenInfo.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Registers the templates and the few content records the tests rely on. Skill 100 is a known
// skill without an element, 2380 to 2384 carry one, and an id left out here, such as 999, stays
// unknown to the catalogue.
struct ChanNguyenReplay : testing::HudReplay {
  ChanNguyenReplay() {
    RegisterPetTemplates();
    Object2DFactory::RegisterTemplates();
    PetDataXML tiger;
    tiger.ID = 7;
    tiger.ResID = "monster_tiger2";
    tiger.Name = "Hổ";
    Loader::ListPets.Set(7, tiger);
    for (int id : {100, 2380, 2381, 2382, 2383, 2384}) {
      SkillDataEx skill;
      skill.ID = id;
      Loader::Skills.Set(id, skill);
    }
  }
  // The leader's bag: (template, count) stacks.
  void Bag(const std::vector<std::pair<int, int>>& stacks) {
    auto role = GData::RoleData();
    // Clearing first makes a call replace the bag instead of adding to it.
    role->clear_goodsdatalist();
    // Ids count up from 1, so two stacks of one template stay separate items: {746, 4000} and
    // {746, 999} become ids 1 and 2.
    int id = 1;
    for (const auto& [goods, count] : stacks) {
      GoodsData* g = role->add_goodsdatalist();
      g->set_id(id++);
      g->set_goodsid(goods);
      g->set_gcount(count);
      g->set_using_(-1);
    }
  }
  // Goes through the play zone instead of building the window directly, so the window's requests
  // are already tied to the commands the button test reads. The window belongs to the zone, so the
  // reference must not be used once it has been closed.
  UIChanNguyen& Open(std::vector<PetData> pets) {
    zone().ShowUIChanNguyen(pets);
    w.Step(2);
    return *zone().UIChanNguyen.Get();
  }
};

// Gives every skill level 1 and uses resource id 7, the one companion record the fixture adds.
// Skills are keyed by id, so a repeated id would count once.
PetData ChanNguyenPet(int id, int level, std::vector<int> skills) {
  PetData pet;
  pet.set_id(id);
  pet.set_resid(7);
  pet.set_name("Bé " + std::to_string(id));
  pet.set_level(level);
  for (int skill : skills) (*pet.mutable_skills())[skill] = 1;
  return pet;
}

// A case expects either one refusal and no request, or one request for id 3 and no refusal. The
// two card cases hold enough Nguyên Khí but the other element's card, which shows that the cards
// cannot stand in for each other.
TEST(UIChanNguyenTest, CondensationNeedsNguyenKhiAndTheCardOfTheCompanionsQuality) {
  struct Case {
    const char* what;
    std::vector<int> skills;
    std::vector<std::pair<int, int>> bag;
    const char* refusal;  // null: condensed
  };
  // The first two cases sit on either side of the limit: 4000 + 999 = 4999 is refused and 4000 +
  // 1000 = 5000 passes, so the amount must be summed over stacks. The last one shows that skill
  // 100 does not hide the element of 2380.
  const Case cases[] = {
      {"4999 over two stacks", {}, {{746, 4000}, {746, 999}}, "Cần tối thiểu 5000 Nguyên Khí để Ngưng Tụ."},
      {"5000 over two stacks", {}, {{746, 4000}, {746, 1000}}, nullptr},
      {"gold with 506 only", {2380}, {{746, 5000}, {506, 1}}, "Ngưng Tụ Đồng Hành phẩm chất Ưu Việt cần 1 Thiệp Hoàng Kim."},
      {"wood with 1074 only", {2381}, {{746, 5000}, {1074, 1}}, "Ngưng Tụ Đồng Hành phẩm chất Trác Việt cần 1 Thiệp Bảo Dương."},
      {"no catalogue skill", {999}, {{746, 5000}}, nullptr},
      {"gold with an ordinary skill", {100, 2380}, {{746, 5000}, {1074, 1}}, nullptr},
  };
  for (const Case& c : cases) {
    // A new replay per case, since the notifications are compared as a whole list.
    ChanNguyenReplay r;
    r.Bag(c.bag);
    UIChanNguyen& window = r.Open({ChanNguyenPet(3, 1, c.skills)});
    ASSERT_TRUE(window.selectedPet()) << c.what;
    std::vector<std::int32_t> condensed;
    // Takes the place of the earlier handler, so the id is recorded here. It refers to a local
    // vector and must not run after this iteration ends.
    window.NgungTuPet = [&](std::int32_t id) { condensed.push_back(id); };
    ASSERT_TRUE(window.UIButton_NgungTu->Click());
    if (c.refusal) {
      EXPECT_EQ(r.Notifications(), std::vector<std::string>{c.refusal}) << c.what;
      EXPECT_TRUE(condensed.empty()) << c.what;
    } else {
      EXPECT_TRUE(r.Notifications().empty()) << c.what;
      EXPECT_EQ(condensed, std::vector<std::int32_t>{3}) << c.what;
    }
  }
}

TEST(UIChanNguyenTest, RowsShowWorthAndElementAndOnlyLowLevelsCanBePicked) {
  ChanNguyenReplay r;
  r.Bag({{746, 120}, {1074, 2}});
  UIChanNguyen& window = r.Open({ChanNguyenPet(4, 2, {2381}), ChanNguyenPet(5, 1, {100, 2380, 2381, 2382, 2383, 2384})});
  ASSERT_EQ(window.Rows().size(), 2u);
  EXPECT_FALSE(window.selectedPet()) << "a first row of level 2 selects nothing";
  EXPECT_FALSE(window.Rows()[0]->UIToggle->gameObject().activeSelf());
  EXPECT_EQ(window.LoadIDNK, 120);
  EXPECT_EQ(window.LoadThiepV, 2);
  EXPECT_EQ(window.LoadThiepX, 0);
  UIPet_PetChanNguyenInfo& row = *window.Rows()[1];
  // The figure depends on the number of skills: six at level 1 give 1 x 1000 = 1000, while two at
  // level 3 give 3 x 1000 / 2 = 1500.
  EXPECT_EQ(row.UIText_TaiPhu->text(), "1000") << "six skills: the full level x 1000";
  EXPECT_EQ(UIPet_PetChanNguyenInfo::Worth(ChanNguyenPet(9, 3, {100, 2380})), 1500) << "fewer: half";
  EXPECT_EQ(row.UIText_Status->text(), "<color=purple>[Nghỉ ngơi]</color>");

  // Nothing was selected up to here, so the label and the six skill cells checked below come from
  // this selection.
  row.SetActive(true);
  ASSERT_TRUE(window.selectedPet());
  EXPECT_EQ(window.selectedPet()->id(), 5);
  EXPECT_EQ(window.UIText_NguyenKhi->text(), "120");
  EXPECT_EQ(window.Skills().size(), 6u);
  // The role changes without a call on the window, so the new status can come only from the row's
  // own refresh.
  GData::RoleData()->set_currentpetid(5);
  r.w.Step(20);
  EXPECT_EQ(row.UIText_Status->text(), "<color=green>[Xuất chiến]</color>") << "within a second";
}

TEST(UIChanNguyenTest, TheButtonsRaiseTheCompanionWindowsRequests) {
  ChanNguyenReplay r;
  r.Bag({});
  UIChanNguyen& window = r.Open({ChanNguyenPet(6, 1, {})});
  ASSERT_TRUE(window.UIButton_Call->gameObject().activeSelf());
  ASSERT_TRUE(window.UIButton_Call->Click());
  r.w.Step();
  ASSERT_EQ(r.w.SentOf(CMD_RB_DO_PET_COMMAND).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_DO_PET_COMMAND)[0].payload, "6:1");

  ASSERT_TRUE(window.UIButton_Release->Click());
  EXPECT_TRUE(r.w.SentOf(CMD_RB_PET_RELEASE).empty()) << "only after OK";
  ASSERT_EQ(r.Boxes().size(), 1u);
  ASSERT_TRUE(r.Boxes()[0]->UIButton_OK->Click());
  r.w.Step();
  ASSERT_EQ(r.w.SentOf(CMD_RB_PET_RELEASE).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_PET_RELEASE)[0].payload, "6");

  // Seven characters as typed but four once trimmed, so the refusal shows that the length is taken
  // after trimming.
  window.UIInput_PetName->SetText("  ngắn ");
  ASSERT_TRUE(window.UIButton_ChangeName->Click());
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Tên Đồng Hành phải có từ 6 đến 16 ký tự!"});
  window.UIInput_PetName->SetText("  TiểuHổVàng ");
  ASSERT_TRUE(window.UIButton_ChangeName->Click());
  r.w.Step();
  ASSERT_EQ(r.w.SentOf(CMD_RB_PET_CHANGENAME).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_PET_CHANGENAME)[0].payload, "6:TiểuHổVàng") << "the trimmed name";

  // The companion window's point panel and rules popup, on the selected companion.
  ASSERT_TRUE(window.UIButton_ShowMoreHint->Click());
  EXPECT_TRUE(window.UI_ExpandedHint->gameObject().activeSelf());
  ASSERT_TRUE(window.UIButton_Dispute->Click());
  UIPet_AssignAttributes* panel = window.UI_AssignAttributes.get();
  ASSERT_TRUE(panel->gameObject().activeSelf());
  // The companion has no points left; without this the add button would have nothing to spend.
  panel->SetRemainPoint(1);
  ASSERT_TRUE(panel->UIButton_AddSta->Click());
  ASSERT_TRUE(panel->UIButton_Accept->Click());
  for (auto* box : r.Boxes()) box->UIButton_OK->Click();
  r.w.Step();
  ASSERT_EQ(r.w.SentOf(CMD_RB_PET_ASSIGN_ATTRIBUTES).size(), 1u);
  // The id is followed by the added points in the order str, dex, sta, int, so the one Sta click
  // appears as the third of them.
  EXPECT_EQ(r.w.SentOf(CMD_RB_PET_ASSIGN_ATTRIBUTES)[0].payload, "6:0:0:1:0");
  EXPECT_FALSE(panel->gameObject().activeSelf());

  window.NgungTuPet = nullptr;
  r.zone().CloseUIChanNguyen();
  r.w.Step(25);
  EXPECT_FALSE(r.zone().UIChanNguyen.IsOpen());
}

TEST(UIChanNguyenTest, RepliesChangeTheListedCompanionAndRelabelOnlyTheSelectedOne) {
  ChanNguyenReplay r;
  r.Bag({});
  UIChanNguyen& window = r.Open({ChanNguyenPet(6, 1, {}), ChanNguyenPet(8, 1, {})});
  ASSERT_TRUE(window.selectedPet());
  ASSERT_EQ(window.selectedPet()->id(), 6);

  // The window holds the selection as a copy beside the list, and the row shows the name too. A
  // reply therefore has to reach all three, which the checks below read one by one.
  window.UpdateNewName(6, "TiểuHổVàng");
  window.UpdateBaseAttributesPoint(6, 11, 12, 13, 14, 5);
  window.UpdateBaseAttributes(6, 40, 50, 1, 0, 9);
  window.UpdateHP(6, 70, 100);
  EXPECT_EQ(window.UIInput_PetName->text(), "TiểuHổVàng");
  EXPECT_EQ(window.UIText_Str->text(), "11");
  EXPECT_EQ(window.UIText_Int->text(), "14");
  EXPECT_EQ(window.UIText_RemainPoints->text(), "5");
  EXPECT_EQ(window.UIText_PetEnlightenment->text(), "9");
  EXPECT_EQ(window.UIText_PetHP->text(), "70/100");
  EXPECT_EQ(window.Data()->at(0).name(), "TiểuHổVàng");
  EXPECT_EQ(window.Data()->at(0).maxhp(), 100);
  EXPECT_EQ(window.selectedPet()->str(), 11) << "the selection reads the change too";
  EXPECT_EQ(window.Rows()[0]->UIText_PetName->text(), "TiểuHổVàng");

  PetData record;
  record.set_str(21);
  record.set_remainpoints(2);
  record.set_maxhp(300);
  // The record carries no id of its own; the second argument decides which companion changes.
  window.UpdateAttributes(record, 8);
  EXPECT_EQ(window.Data()->at(1).str(), 21);
  EXPECT_EQ(window.Data()->at(1).maxhp(), 300);
  EXPECT_EQ(window.UIText_Str->text(), "11") << "another companion leaves the labels";
  window.UpdateHP(99, 1, 1);
  EXPECT_EQ(window.UIText_PetHP->text(), "70/100") << "an unlisted id changes nothing";

  // A reply that arrives after the list is gone must be ignored and must not bring a list back.
  window.SetData(std::nullopt);
  window.UpdateNewName(6, "KhôngCòn");
  EXPECT_FALSE(window.Data());
}

}  // namespace
}  // namespace game
