/*
 * Drives the companion window from server replies to drawn text and sent requests. A replay
 * fixture fills the catalogues and the role, feeds in command payloads, and reads back widgets,
 * message boxes and the recorded requests. Drawing and opening are spread over frames, so tests
 * step the loop before they check such results. The record of sent requests is cleared between
 * stages, so that each comparison covers one stage alone.
 */
#include "ui/pet/UIPet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/Object2DFactory.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIInputItems.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/pet/PetTemplates.h"
#include "ui/pet/UIPet_StudySkill.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The health of 150 lies above its maximum of 100 so that the window's clamping shows: the text
// must read 100/100. The experience of 50 at level 1 gives half a bar against the 100 set in
// LevelUpExps.
PetData PetWindowEntry(int id, const std::string& name, int resID) {
  PetData p;
  p.set_id(id);
  p.set_name(name);
  p.set_resid(resID);
  p.set_level(1);
  p.set_exp(50);
  p.set_hp(150);
  p.set_maxhp(100);
  p.set_joyful(70);
  p.set_life(900);
  p.set_str(10);
  p.set_patk(33);
  p.set_pdef(44);
  return p;
}

// Companion 1 (a catalogue tiger with two catalogue skills and one unknown) and companion 2 (no
// catalogue entry), the window opened by the roster reply.
struct PetWindowReplay : testing::CanvasReplay {
  // Pass false to leave the window closed, for a test that sends its own first roster; the
  // catalogues and the role are filled in either way.
  explicit PetWindowReplay(bool open = true) {
    RegisterWidgetTemplates();
    Object2DFactory::RegisterTemplates();
    RegisterPetTemplates();
    auto config = std::make_shared<PetConfigXML>();
    // The first entry belongs to level 1: level 2 needs 200, and level 0 has no entry, which the
    // tests show as a need of 0.
    config->LevelUpExps = {100, 200, 300};
    config->MaxJoy = 100;
    config->MaxLife = 1000;
    // Item 12 is set before 11 on purpose: the gift window's text is expected to name them in this
    // order, and to leave out 14, which has no name to show.
    config->FeedEnlightenmentItems.Set(12, {12, 5});
    config->FeedEnlightenmentItems.Set(11, {11, 5});
    config->FeedEnlightenmentItems.Set(14, {14, 5});  // not in the item catalogue
    Loader::PetConfig = config;
    ItemData fruit;
    fruit.Name = "Quả Lĩnh Ngộ";
    Loader::Items.Set(11, fruit);
    fruit.Name = "Đan Lĩnh Ngộ";
    Loader::Items.Set(12, fruit);
    // A plain item that is not in FeedEnlightenmentItems; it serves as the equipment piece and as
    // the gift that must be refused.
    Loader::Items.Set(500, ItemData{});
    PetDataXML tiger;
    tiger.ID = 5;
    tiger.ResID = "tiger";
    tiger.Name = "Bạch Hổ";
    tiger.TypeDesc = "Công";
    Loader::ListPets.Set(5, tiger);
    // Skill 999, which the first companion also has, is left out here, so its level of 20 must not
    // reach the cells or the stars.
    for (int id : {2380, 2381}) {
      SkillDataEx skill;
      skill.ID = id;
      Loader::Skills.Set(id, skill);
    }
    // -1 stands for no companion out.
    w.role->set_currentpetid(-1);
    roster = {PetWindowEntry(1, "TieuHo", 5), PetWindowEntry(2, "MeoCon", 99)};
    (*roster[0].mutable_skills())[2381] = 4;
    (*roster[0].mutable_skills())[2380] = 3;
    (*roster[0].mutable_skills())[999] = 20;
    if (!open) return;
    Receive(CMD_RB_GET_PET_LIST, testing::ListPayload(roster));
    // The rows are there first and the first companion is shown a frame later, so one step would
    // be too few.
    w.Step(2);
    // Drops what opening the window may have sent, so that tests compare their own requests only.
    w.sent.clear();
  }
  UIPet* window() const { return zone().UIPet.Get(); }
  PlayZone& zone() const { return *w.zone; }
  // Takes a pointer to a label member of UIPet, so one helper serves all labels. The window must
  // be open, since nothing here checks for null.
  std::string Text(const engine::Handle<engine::Label> UIPet::*label) const { return (window()->*label)->text(); }
  bool Shown(const engine::Handle<engine::Button> UIPet::*button) const {
    return (window()->*button)->gameObject().activeSelf();
  }
  bool Usable(const engine::Handle<engine::Button> UIPet::*button) const {
    return (window()->*button)->interactable;
  }
  // False when the button is hidden or disabled.
  bool Click(const engine::Handle<engine::Button> UIPet::*button) {
    const bool clicked = (window()->*button)->Click();
    // Gives the loop a frame to carry out what the click started, such as opening a box.
    w.Step();
    return clicked;
  }
  // Confirms the newest message box. A failed ASSERT leaves this helper but not the test that
  // called it.
  void Ok() {
    ASSERT_FALSE(Boxes().empty());
    ASSERT_TRUE(Boxes().back()->UIButton_OK->Click());
    w.Step();
  }
  // Pairs of command number and payload text, in the order they were sent.
  std::vector<std::pair<int, std::string>> Sent() const { return w.SentPairs(); }
  std::string Role() const { return std::to_string(w.role->roleid()); }

  std::vector<PetData> roster;
};

TEST(UIPetTest, TheRosterOpensTheWindowAndTheFirstCompanionShowsAFrameLater) {
  PetWindowReplay r(false);
  r.Receive(CMD_RB_GET_PET_LIST, testing::ListPayload(r.roster));
  ASSERT_TRUE(r.window());
  r.w.Step(2);
  ASSERT_TRUE(r.window()->SelectedPet());
  EXPECT_EQ(r.window()->SelectedPet()->id(), 1);
  EXPECT_EQ(r.window()->Rows().size(), 2u);
  // Resource id 99 has no entry in ListPets, so the row falls back to its placeholder text.
  EXPECT_EQ(r.window()->Rows()[1]->UIText_PetResName->text(), "Chưa cập nhật");
  EXPECT_EQ(r.window()->Rows()[0]->UIText_Status->text(), "<color=purple>[Nghỉ ngơi]</color>");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetResName), "Bạch Hổ");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetType), "Công");
  EXPECT_EQ(r.window()->UIInput_PetName->text(), "TieuHo");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetExp), "50/100");
  EXPECT_FLOAT_EQ(r.window()->UISlider_PetExp->value(), 0.5f);
  // 150 of 100 is cut to the maximum.
  EXPECT_EQ(r.Text(&UIPet::UIText_PetHP), "100/100");
  EXPECT_EQ(r.Text(&UIPet::UIText_Joyful), "70/100");
  EXPECT_EQ(r.Text(&UIPet::UIText_Life), "900/1000");
  EXPECT_EQ(r.Text(&UIPet::UIText_Str), "10");
  EXPECT_EQ(r.Text(&UIPet::UIText_Def), "44");
  ASSERT_EQ(r.window()->SkillCells().size(), 2u) << "catalogue skills only";
  // Skill 2381 was put into the record first, yet 2380 must come first: the cells go by id.
  EXPECT_EQ(r.window()->SkillCells()[0]->SkillID, 2380);
  EXPECT_EQ(r.Text(&UIPet::UIText_SkillLevelText), "4") << "the last skill's level";
  // Levels 3 and 4 make the 7; the 20 of the unknown skill is not added.
  EXPECT_EQ(r.window()->TotalStar, 3) << "7 levels of catalogue skills";
  EXPECT_EQ(r.window()->Stars().size(), 3u);
  EXPECT_TRUE(r.window()->Preview().Preview());
  EXPECT_TRUE(r.Usable(&UIPet::UIButton_FeedJoy));
  EXPECT_TRUE(r.Shown(&UIPet::UIButton_OpenStudySkill));
  EXPECT_FALSE(r.Usable(&UIPet::UIButton_OpenStudySkill)) << "the study button stays disabled";
  EXPECT_NE(r.window()->UI_ExpandedHint->Text().find("Xuất chiến"), std::string::npos);

  // The second companion has no template: fallback texts, no preview.
  r.window()->Rows()[1]->SetActive(true);
  r.w.Step();
  EXPECT_EQ(r.window()->SelectedPet()->id(), 2);
  EXPECT_EQ(r.Text(&UIPet::UIText_PetResName), "Chưa cập nhật");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetType), "Không rõ");
  EXPECT_FALSE(r.window()->UIImage_PetPreview->gameObject().activeSelf());
  EXPECT_TRUE(r.window()->Stars().size() == 1u) << "no skills: one star";
}

TEST(UIPetTest, RosterUpdatesRebuildAnOpenWindowOnlyAndBadRostersOpenNothing) {
  PetWindowReplay r;
  // The new list replaces the old one whole: companion 7 is the sole row and becomes the selected
  // one, though companion 1 was selected before.
  r.Receive(CMD_RB_PET_UPDATE_PETLIST, testing::ListPayload(std::vector{PetWindowEntry(7, "Moi", 5)}));
  r.w.Step(2);
  ASSERT_EQ(r.window()->Rows().size(), 1u);
  EXPECT_EQ(r.window()->SelectedPet()->id(), 7);
  r.Receive(CMD_RB_GET_PET_LIST, testing::ListPayload(r.roster));
  r.w.Step(2);
  EXPECT_EQ(r.window()->Rows().size(), 2u) << "an open window takes the roster";
  r.zone().CloseUIPet();
  r.Receive(CMD_RB_PET_UPDATE_PETLIST, testing::ListPayload(r.roster));
  EXPECT_FALSE(r.window()) << "a closed one stays closed";

  PetWindowReplay bad(false);
  // A payload that does not decode as a list must leave the window closed, while the empty payload
  // below decodes to a list without entries and opens it.
  bad.Receive(CMD_RB_GET_PET_LIST, "\x0A\x09\x08");
  EXPECT_FALSE(bad.window());
  bad.Receive(CMD_RB_GET_PET_LIST, "");
  ASSERT_TRUE(bad.window()) << "an empty roster is a roster";
  bad.w.Step(2);
  EXPECT_FALSE(bad.window()->SelectedPet());
  EXPECT_EQ(bad.Text(&UIPet::UIText_PetResName), "Chưa xuất chiến");
  EXPECT_FALSE(bad.Shown(&UIPet::UIButton_Dispute));
  EXPECT_FALSE(bad.Shown(&UIPet::UIButton_Call));
  EXPECT_FALSE(bad.Click(&UIPet::UIButton_GiveItems)) << "disabled";
  EXPECT_TRUE(bad.Notifications().empty());
  bad.w.sent.clear();
  // Switched on by hand so that the click gets past the disabled state and reaches the handler's
  // own check, which must show a notice and send nothing.
  bad.window()->UIButton_FeedJoy->interactable = true;
  EXPECT_TRUE(bad.Click(&UIPet::UIButton_FeedJoy));
  EXPECT_EQ(bad.LastNotification(), "Hãy chọn một Đồng Hành!");
  EXPECT_TRUE(bad.Sent().empty());
}

TEST(UIPetTest, TheSummonStateRedrawsTheButtons) {
  // Each reply is a companion id and its state, 1 for out and 0 for called back. The window shows
  // companion 1 throughout, so with "2:1" the role's current companion becomes 2 while the shown
  // one can still be called and released.
  struct PetSummonCase {
    const char* reply;
    int current;
    bool call, callBack, releaseUsable;
  } cases[] = {{"1:1", 1, false, true, false}, {"1:0", -1, true, false, true}, {"2:1", 2, true, false, true}};
  PetWindowReplay r;
  for (const PetSummonCase& c : cases) {
    r.Receive(CMD_RB_DO_PET_COMMAND, c.reply);
    EXPECT_EQ(r.w.role->currentpetid(), c.current) << c.reply;
    EXPECT_EQ(r.Shown(&UIPet::UIButton_Call), c.call) << c.reply;
    EXPECT_EQ(r.Shown(&UIPet::UIButton_CallBack), c.callBack) << c.reply;
    EXPECT_TRUE(r.Shown(&UIPet::UIButton_Release)) << c.reply;
    EXPECT_EQ(r.Usable(&UIPet::UIButton_Release), c.releaseUsable) << c.reply;
  }
  r.Receive(CMD_RB_DO_PET_COMMAND, "1:1");
  // The row's status text is checked only after more than a second of steps, whereas the buttons
  // above changed with the reply itself.
  r.w.Step(21);  // past a second
  EXPECT_EQ(r.window()->Rows()[0]->UIText_Status->text(), "<color=green>[Xuất chiến]</color>");
}

TEST(UIPetTest, UpdatesRedrawTheShownCompanionOnly) {
  PetWindowReplay r;
  // Companion 2 is not the one shown: its stored name changes, but the name box keeps that of
  // companion 1.
  r.Receive(CMD_RB_PET_CHANGENAME, "2:MeoLon");
  EXPECT_EQ(r.window()->UIInput_PetName->text(), "TieuHo");
  EXPECT_EQ(r.window()->Data()->at(1).name(), "MeoLon");
  r.Receive(CMD_RB_PET_CHANGENAME, "1:HoLonLon");
  EXPECT_EQ(r.window()->UIInput_PetName->text(), "HoLonLon");

  r.Receive(CMD_RB_PET_UPDATE_BASE_ATTRIBUTES, "2:1:2:3:4:5");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetLevel), "1");
  // After the id come joy 60, life 800, level 2, experience 150 and enlightenment 9. Level 2 needs
  // 200, hence 150/200.
  r.Receive(CMD_RB_PET_UPDATE_BASE_ATTRIBUTES, "1:60:800:2:150:9");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetLevel), "2");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetExp), "150/200");
  EXPECT_EQ(r.Text(&UIPet::UIText_Joyful), "60/100");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetEnlightenment), "9");
  // With no need to divide by, the slider must stand at 0.
  r.Receive(CMD_RB_PET_UPDATE_BASE_ATTRIBUTES, "1:60:800:0:150:9");
  EXPECT_EQ(r.Text(&UIPet::UIText_PetExp), "150/0") << "level 0 needs nothing";
  EXPECT_FLOAT_EQ(r.window()->UISlider_PetExp->value(), 0);

  r.Receive(CMD_RB_PET_UPDATE_ATTRIBUTES, "2:1:1:1:1:1");
  EXPECT_EQ(r.Text(&UIPet::UIText_Str), "10");
  // 5000000000 does not fit in 32 bits, so this checks that the value stays whole from the payload
  // through the role's record to the label.
  r.Receive(CMD_RB_PET_UPDATE_ATTRIBUTES, "1:5000000000:11:12:13:7");
  EXPECT_EQ(r.Text(&UIPet::UIText_Str), "5000000000");
  EXPECT_EQ(r.Text(&UIPet::UIText_RemainPoints), "7");
  EXPECT_EQ(r.w.role->pets(0).str(), 5000000000);

  PetData record = PetWindowEntry(1, "x", 5);
  record.set_str(21);
  record.set_iceres(5);
  // The same update by a whole record instead of text fields; it also brings iceres, which must
  // land in the window's stored entry.
  r.window()->UpdateAttributes(record, 1);
  EXPECT_EQ(r.Text(&UIPet::UIText_Str), "21");
  EXPECT_EQ(r.window()->Data()->at(0).iceres(), 5);
}

TEST(UIPetTest, TheLeadersCompanionArrivingShowsItsHealth) {
  PetWindowReplay r;
  r.w.role->set_currentpetid(1);
  PetDataMini other;
  // On the map a companion's id is its own id plus kPetBase. This one belongs to another role, so
  // its health of 1/2 must not be drawn.
  other.set_id(static_cast<std::int32_t>(testing::kPetBase + 2));
  other.set_roleid(r.w.role->roleid() + 1);
  other.set_hp(1);
  other.set_maxhp(2);
  r.Receive(CMD_RB_NEW_PET, other.SerializeAsString());
  EXPECT_EQ(r.Text(&UIPet::UIText_PetHP), "100/100") << "another player's companion";
  PetDataMini own;
  own.set_id(static_cast<std::int32_t>(testing::kPetBase + 1));
  own.set_roleid(r.w.role->roleid());
  own.set_hp(30);
  // Health 30 against a maximum of 0 is cut to 0/0.
  own.set_maxhp(0);
  r.Receive(CMD_RB_NEW_PET, own.SerializeAsString());
  EXPECT_EQ(r.Text(&UIPet::UIText_PetHP), "0/0");
  EXPECT_FLOAT_EQ(r.window()->UISlider_PetHP->value(), 0) << "no maximum: no bar";
  own.set_maxhp(60);
  r.Receive(CMD_RB_NEW_PET, own.SerializeAsString());
  EXPECT_EQ(r.Text(&UIPet::UIText_PetHP), "30/60");
}

TEST(UIPetTest, EquipAndUnequipRefreshTheSlots) {
  PetWindowReplay r;
  GoodsData* saddle = r.w.role->add_goodsdatalist();
  saddle->set_id(70);
  saddle->set_goodsid(500);
  // -1 marks the piece as lying in the bag, not worn.
  saddle->set_using_(-1);
  saddle->set_site(0);
  // Plays the server's change of item 70: type 1 with a position puts it on, type 2 with -1 takes
  // it off. The window must follow from the reply alone.
  const auto mod = [&](int modType, int position) {
    SCModGoods m;
    m.set_state(0);
    m.set_modtype(modType);
    m.set_id(70);
    m.set_isusing(position);
    m.set_count(1);
    r.Receive(CMD_SPR_MOD_GOODS, m.SerializeAsString());
  };
  mod(1, 26);
  // Wearing position 26 is drawn in slot 5.
  ASSERT_TRUE(r.window()->Slots.Slots[5]->Data()) << "worn as necklace";
  EXPECT_EQ(r.window()->Slots.Slots[5]->Data()->id(), 70);
  mod(2, -1);
  EXPECT_FALSE(r.window()->Slots.Slots[5]->Data());
}

TEST(UIPetTest, EachButtonSendsItsRequest) {
  PetWindowReplay r;
  const std::string role = r.Role();
  using Sends = std::vector<std::pair<int, std::string>>;

  // Trimmed, this name has 5 characters and is too short; with its spaces it would have 8 and
  // pass, so the check must come after trimming.
  r.window()->UIInput_PetName->SetText("  HoNho ");
  r.Click(&UIPet::UIButton_ChangeName);
  EXPECT_EQ(r.LastNotification(), "Tên Đồng Hành phải có từ 6 đến 16 ký tự!");
  r.window()->UIInput_PetName->SetText("  HoNhoXiu ");
  r.Click(&UIPet::UIButton_ChangeName);
  EXPECT_EQ(r.Sent(), (Sends{{69, "1:HoNhoXiu"}}));
  r.w.sent.clear();

  ASSERT_TRUE(r.Click(&UIPet::UIButton_FeedJoy));
  ASSERT_TRUE(r.Click(&UIPet::UIButton_FeedLife));
  ASSERT_TRUE(r.Click(&UIPet::UIButton_Call));
  // The server's reply, not the click, swaps the call button for the call-back one, so it has to
  // arrive before the next clicks.
  r.Receive(CMD_RB_DO_PET_COMMAND, "1:1");
  EXPECT_FALSE(r.Click(&UIPet::UIButton_Release)) << "the companion out is not released";
  ASSERT_TRUE(r.Click(&UIPet::UIButton_CallBack));
  // Puts the companion back in, or the release button below would stay disabled.
  r.Receive(CMD_RB_DO_PET_COMMAND, "1:0");
  // Command 76 feeds joy with 0 and life with 1; command 68 calls with 1 and calls back with 0.
  EXPECT_EQ(r.Sent(), (Sends{{76, "1:0"}, {76, "1:1"}, {68, "1:1"}, {68, "1:0"}}));
  r.w.sent.clear();

  r.Click(&UIPet::UIButton_Release);
  r.Click(&UIPet::UIButton_ResetAttributes);
  EXPECT_TRUE(r.Sent().empty()) << "not before OK";
  ASSERT_EQ(r.Boxes().size(), 2u);
  EXPECT_EQ(r.Boxes()[0]->UIText_Title->text(), "Sa thải Đồng Hành");
  // The newest box is confirmed first, so the reset's request goes out ahead of the release's,
  // though release was clicked first.
  r.Ok();
  r.Ok();
  EXPECT_EQ(r.Sent(), (Sends{{75, "1"}, {78, "1"}}));
  r.w.sent.clear();

  r.Click(&UIPet::UIButton_Dispute);
  UIPet_AssignAttributes* panel = r.window()->UI_AssignAttributes.get();
  ASSERT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->UIText_Str->text(), "10");
  // Hands the panel two free points, one for each of the two clicks below.
  panel->SetRemainPoint(2);
  ASSERT_TRUE(panel->UIButton_AddDex->Click());
  ASSERT_TRUE(panel->UIButton_AddInt->Click());
  ASSERT_TRUE(panel->UIButton_Accept->Click());
  r.Ok();
  // The companion's id comes first, then the points added; dexterity is the second of the four
  // values and intelligence the last.
  EXPECT_EQ(r.Sent(), (Sends{{74, "1:0:1:0:1"}})) << "the companion's spread only, no role points";
  EXPECT_FALSE(panel->gameObject().activeSelf());
  r.w.sent.clear();

  ASSERT_TRUE(r.window()->UIButton_GiveItems->Click());
  r.w.Step();
  // The gift window has no handle of its own here, so it is looked up by its component among the
  // canvas's dynamic windows.
  UIInputItems* gift = nullptr;
  for (engine::Transform* child : r.canvas->DynamicUIRoot->transform().children())
    if (auto* box = child->gameObject().GetComponent<UIInputItems>()) gift = box;
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->UIText_Description->text(),
            "Các vật phẩm có thể <color=orange>tặng</color> cho <color=green>Đồng Hành</color> để "
            "<color=yellow>tăng</color> điểm <color=green>lĩnh ngộ</color>: <color=yellow>[Đan Lĩnh Ngộ]</color>, "
            "<color=yellow>[Quả Lĩnh Ngộ]</color>");
  GoodsData fruit;
  fruit.set_goodsid(11);
  // The filter goes by the item's catalogue id: 11 is a feed item, 500 is not.
  EXPECT_TRUE(gift->Predicate(fruit));
  fruit.set_goodsid(500);
  EXPECT_FALSE(gift->Predicate(fruit));
  auto a = std::make_shared<GoodsData>();
  a->set_id(11);
  auto b = std::make_shared<GoodsData>();
  b->set_id(12);
  // The request carries instance ids joined by a bar, so here id 11 and 12 are set as instance
  // ids, not as catalogue ids.
  gift->OK({a, b});
  EXPECT_EQ(r.Sent(), (Sends{{77, "1:11|12"}}));
  r.w.sent.clear();

  // Unequip: the piece goes back, then the bag is sorted while it holds anything.
  GoodsData* saddle = r.w.role->add_goodsdatalist();
  saddle->set_id(70);
  saddle->set_goodsid(500);
  saddle->set_using_(26);
  // The role's record was changed directly, with no server reply to trigger a redraw, so the slots
  // are refreshed by hand.
  r.window()->RefreshEquip();
  r.window()->Slots.Slots[5]->Click();
  r.w.Step();
  ASSERT_TRUE(r.zone().UISuperToolTip.Get());
  auto& buttons = r.zone().UISuperToolTip.Get()->MainToolTip()->FunctionButtons();
  ASSERT_EQ(buttons.size(), 1u);
  ASSERT_TRUE(buttons[0]->Click);
  buttons[0]->Click();
  r.w.Step();
  // The saddle is still in the role's goods list, as no reply has removed it, so the sort request
  // follows.
  EXPECT_EQ(r.Sent(), (Sends{{131, role + ":2:70:500:-1:0:1:-1:"}, {237, role}}));
  r.w.sent.clear();
  Global::Data->ShowReserveEquip = true;
  // Position 126 is slot 5 of the reserve set. Its request carries 1126, the position plus 1000,
  // where the main set sends -1.
  saddle->set_using_(126);
  r.window()->RefreshEquip();
  // Emptied after the refresh, so the slot still has its piece to click while the role holds no
  // items.
  r.w.role->clear_goodsdatalist();
  r.window()->Slots.Slots[5]->Click();
  r.w.Step();
  ASSERT_TRUE(r.zone().UISuperToolTip.Get());
  r.zone().UISuperToolTip.Get()->MainToolTip()->FunctionButtons()[0]->Click();
  EXPECT_EQ(r.Sent(), (Sends{{131, role + ":2:70:500:1126:0:1:-1:"}})) << "an empty bag is not sorted";
}

TEST(UIPetTest, TheAdvertAndStudyEventsOpenTheirWindows) {
  PetWindowReplay r;
  ASSERT_TRUE(r.Click(&UIPet::UIButton_Advertise));
  r.w.Step();
  EXPECT_TRUE(r.zone().UIAdvertisePet.IsOpen());
  ASSERT_TRUE(r.window()->OpenStudySkill);
  // The study button stays disabled; its event closes the window before the study window opens.
  r.window()->OpenStudySkill(r.roster[0]);
  r.w.Step();
  EXPECT_FALSE(r.zone().UIPet.IsOpen());
  ASSERT_TRUE(r.zone().UIPet_StudySkill.IsOpen());
  EXPECT_EQ(r.zone().UIPet_StudySkill.Get()->Data.id(), r.roster[0].id());
}

TEST(UIPetTest, AWindowClosedMidLayoutOrPreviewRunsNothing) {
  PetWindowReplay r(false);
  r.Receive(CMD_RB_GET_PET_LIST, testing::ListPayload(r.roster));
  r.w.Step(2);
  ASSERT_TRUE(r.window()->Preview().Preview()) << "the preview stands";
  r.zone().CloseUIPet();
  // Long enough for layout or preview work left waiting to come due after the window is gone; none
  // of it may log an error naming UIPet.
  r.w.Step(70);
  EXPECT_FALSE(r.window());
  EXPECT_FALSE(r.w.loop.scene().Find("MonsterPreview")) << "the preview went with the window";
  EXPECT_EQ(r.w.log.Text("Error").find("UIPet"), std::string::npos);
}

}  // namespace
}  // namespace game
