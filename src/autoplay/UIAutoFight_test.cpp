/*
 * Replays the auto-fight settings window on a loaded game screen and checks what it shows, what a
 * save writes and what goes to the server. A test fills the static record
 * RBAutoAttackSetting::AutoConfig, opens the window through the zone or the skill bar, works its
 * toggles, boxes and choosers, then presses save or close. Results are read back from that record,
 * from the skill slots kept beside it and from the packets the replay collected. Since the record
 * is static and outlives a replay, building a replay puts the defaults back.
 */
#include "autoplay/UIAutoFight.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayTemplates.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/UIAutoFight_AutoFarmTab.h"
#include "autoplay/UIAutoFight_AutoPKTab.h"
#include "autoplay/UIAutoFight_AutoPickUpItemTab.h"
#include "autoplay/UIAutoFight_NumberBox.h"
#include "autoplay/UIAutoFight_SelectItem.h"
#include "autoplay/UIAutoFight_SelectSkill.h"
#include "autoplay/UIAutoFight_SkillButton.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/PropertyDictionary.h"
#include "data/SkillData.h"
#include "engine/Toggle.h"
#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/AutoPlayRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIItemBox.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

// The game screen on its map with the settings record's defaults in place.
struct AutoFightWindowReplay : testing::HudReplay {
  // The sent list is emptied last, so nothing sent while the map loads or during the three steps
  // is counted as a save by a test.
  AutoFightWindowReplay() {
    RegisterAutoplayTemplates();
    w.LoadMap();
    w.Step(3);
    RBAutoAttackSetting::SetDefaultConfig();
    w.sent.clear();
  }
  // The handle is followed without a check, so the zone must have opened the window by the end of
  // the step. A save or a close ends that window, and a test that goes on has to call this again
  // for a new reference.
  UIAutoFight& Open() {
    zone().OpenUIAutoFight();
    w.Step();
    return *zone().UIAutoFight.Get();
  }
  UISkillBar& Bar() const { return *zone().UIBottomBar.Get()->_UISkillBar; }
  // Shows a tab through its switch, as a tap does.
  void ShowTab(UIAutoFight& window, const char* toggle) {
    // The switch is looked up by object name and the result is not tested, so the name has to
    // match an object inside the window.
    window.gameObject().Find(toggle)->GetComponent<engine::Toggle>()->SetIsOn(true);
    w.Step();
  }
  // Every record the window sent with 50015, decoded.
  std::vector<AutoSettingConfig> Saved() const {
    std::vector<AutoSettingConfig> records;
    for (const auto& s : w.SentOf(TCPGameServerCmds::CMD_RB_C2G_SAVEAUTOSETTINGS)) {
      std::optional<std::vector<std::uint8_t>> bytes = DataHelper::FromBase64(s.payload);
      AutoSettingConfig config;
      // The payload is base64 text around a serialized record. One that fails to decode fails the
      // test but still adds an entry, so the number of records equals the number of packets.
      EXPECT_TRUE(bytes && config.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) << s.payload;
      records.push_back(config);
    }
    return records;
  }
  std::vector<std::string> Notices() const { return NotificationsOf(*canvas); }
  // A skill the leader has learned at level 1 and may cast, unless made otherwise.
  const SkillDataEx& Skill(int id, bool aura = false, int factionID = 0, int level = 1) {
    // Two places are filled: the template table, and the leader's list of learned skills. Level 0
    // still adds the learned entry, which is how a test gets a skill that is listed but not yet
    // learned.
    SkillDataEx s;
    s.ID = id;
    s.Type = static_cast<Enum::SkillType>(5);
    s.IsArua = aura;
    s.FactionID = factionID;
    s.Icon = "skill" + std::to_string(id);
    s.Properties[1] = std::make_shared<const PropertyDictionary>();
    // The reference is to the table's own entry, not to the local that was moved from, so tests
    // can compare its address with the pointers the buttons and slots hold.
    const SkillDataEx& stored = Loader::Skills.Set(id, std::move(s));
    SkillData& learned = *w.role->add_skilldatalist();
    learned.set_skillid(id);
    learned.set_skilllevel(level);
    return stored;
  }
};

// The record as JSON under the .proto names, for field-by-field comparison.
nlohmann::json AutoFightWindowJson(const AutoSettingConfig& config) {
  return testing::RecordFields("AutoSettingConfig", config.SerializeAsString());
}

// Opens and saves the window without touching a widget, so a box that corrected its number on
// loading, or a field the save forgot, would show up as a difference from the snapshot.
TEST(UIAutoFightTest, TheSkillBarOpensOneWindowThatShowsTheRecordAndSavesItBackUnchanged) {
  AutoFightWindowReplay r;
  // Every field away from its default, stored numbers outside the boxes' limits among them.
  AutoSettingConfig& c = RBAutoAttackSetting::AutoConfig;
  // These references point into the live static record, so each setter changes what the window
  // will read when it opens.
  AutoTrainConfig& train = *c.mutable_autotrainconfig();
  train.set_isradius(false);
  // Typed input for this box stops at 1000, yet a stored 5000 has to be shown and saved as it is.
  train.set_raidus(5000);
  train.set_attackmode(2);
  train.set_isautofirecamp(true);
  train.set_islowhpselect(true);
  train.set_usenewbieskill(false);
  train.set_useskillbycombo(true);
  SupportAndPkConfig& pk = *c.mutable_autopkconfig();
  pk.set_hppercent(150);
  pk.set_mppercent(-3);
  pk.set_autonmpercent(35);
  pk.set_isautoeat(false);
  pk.set_autoaccect(true);
  pk.set_displayenemyui(true);
  pk.set_chasetarget(false);
  pk.set_usingbaseskill(true);
  pk.set_hpmedicine(777);  // no such template: an empty slot, saved as it is
  pk.set_autopethp(true);
  pk.set_pethpmedicine(0);
  PickItemConfig& pick = *c.mutable_pickitemconfig();
  pick.set_crytallevel(0);
  pick.set_starpick(11);
  pick.set_isonlypickcrytal(true);
  pick.set_isautosort(false);
  pick.set_pickupotheritems(true);
  // No widget used here stands for this part. It is set so that a save building a new record from
  // the tabs alone would be caught losing it.
  c.mutable_qickitemconfig()->set_quickkeyslot1(55);
  // This is a copy, while c stays a reference to the live record. Comparing the two after the save
  // shows whether the window altered anything.
  const AutoSettingConfig before = c;

  r.Bar().OpenAutoSetting();
  r.w.Step();
  UIAutoFight* window = r.zone().UIAutoFight.Get();
  ASSERT_TRUE(window);
  r.Bar().OpenAutoSetting();  // open already: the same window
  EXPECT_EQ(r.zone().UIAutoFight.Get(), window);
  // The stored mode is 2, and the single target switch shows on for mode 1.
  EXPECT_FALSE(window->UI_AutoFarmTab->SingleTarget->isOn());
  EXPECT_FALSE(window->UI_AutoFarmTab->FarmAround->isOn());
  EXPECT_EQ(window->UI_AutoFarmTab->ScanRange->UIText_Value->text(), "5000");
  EXPECT_EQ(window->UI_AutoPKTab->AutoUseMedicineMP->UIText_Value->text(), "-3");
  EXPECT_EQ(window->UI_AutoPickUpItemTab->PickUpCrystalStoneLevel->Value(), 0);
  EXPECT_FALSE(window->UI_AutoPKTab->UIItemBox_HPMedicine->Data());
  EXPECT_TRUE(window->UI_AutoPKTab->AutoAcceptTeamInvitation->isOn());

  window->UIButton_Save->Click();
  EXPECT_EQ(AutoFightWindowJson(c), AutoFightWindowJson(before));
  // Saved by the window and once more by the screen's apply, with the notice; the window closes.
  const std::vector<AutoSettingConfig> saved = r.Saved();
  // The two entries are indexed next, so a wrong count has to end the test here.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(AutoFightWindowJson(saved[0]), AutoFightWindowJson(before));
  EXPECT_EQ(AutoFightWindowJson(saved[1]), AutoFightWindowJson(before));
  EXPECT_EQ(r.Notices(), std::vector<std::string>{"Lưu thiết lập tự đánh thành công!"});
  EXPECT_FALSE(r.zone().UIAutoFight.IsOpen());

  // Switched on, single target saves mode 1.
  r.w.sent.clear();
  // The record still holds mode 2 at this point, so the 1 read after the save can only come from
  // the switch.
  UIAutoFight& again = r.Open();
  again.UI_AutoFarmTab->SingleTarget->SetIsOn(true);
  again.UIButton_Save->Click();
  ASSERT_FALSE(r.Saved().empty());
  EXPECT_EQ(r.Saved().back().autotrainconfig().attackmode(), 1);
}

// For each row the window is opened, one toggle is flipped and saved, and the record before is
// compared with the record after. A toggle wired to the wrong field, or to two fields, fails under
// the name of its row.
TEST(UIAutoFightTest, EachToggleWritesItsOwnFieldAndNoOther) {
  using Farm = UIAutoFight_AutoFarmTab;
  using PK = UIAutoFight_AutoPKTab;
  using Pick = UIAutoFight_AutoPickUpItemTab;
  struct Case {
    // Written as a JSON pointer, since it is used twice: to read the old value from the record,
    // and to match the path the diff reports.
    const char* field;  // part/field of the record
    // A lookup rather than a pointer, because each round works on a newly opened window and a
    // toggle from an earlier one would be gone.
    std::function<engine::Toggle*(UIAutoFight&)> toggle;
  };
  // Takes a pointer to a member of the tab and returns a lookup that follows it only when given a
  // window. This lets the table name widgets before any window exists.
  auto farm = [](engine::Handle<engine::Toggle> Farm::*t) {
    return [t](UIAutoFight& w) { return ((*w.UI_AutoFarmTab).*t).get(); };
  };
  auto pk = [](engine::Handle<engine::Toggle> PK::*t) { return [t](UIAutoFight& w) { return ((*w.UI_AutoPKTab).*t).get(); }; };
  auto pick = [](engine::Handle<engine::Toggle> Pick::*t) {
    return [t](UIAutoFight& w) { return ((*w.UI_AutoPickUpItemTab).*t).get(); };
  };
  const Case cases[] = {
      {"/AutoTrainConfig/IsRadius", farm(&Farm::FarmAround)},
      {"/AutoTrainConfig/IsAutoFireCamp", farm(&Farm::AutoFireCamp)},
      {"/AutoTrainConfig/IsSkipBoss", farm(&Farm::IgnoreBoss)},
      {"/AutoTrainConfig/IsLowHpSelect", farm(&Farm::LowHPTargetPriority)},
      {"/AutoTrainConfig/UseNewbieSkill", farm(&Farm::UseNewbieSkill)},
      {"/AutoTrainConfig/AutoDrinkWine", farm(&Farm::AutoUseWine)},
      {"/AutoTrainConfig/UseSkillByCombo", farm(&Farm::UseSkillByCombo)},
      {"/AutoPKConfig/IsAutoHp", pk(&PK::AutoUseMedicine)},
      {"/AutoPKConfig/IsAutoEat", pk(&PK::AutoEatFood)},
      {"/AutoPKConfig/AutoInviter", pk(&PK::AutoInviteToTeam)},
      {"/AutoPKConfig/AutoAccect", pk(&PK::AutoAcceptTeamInvitation)},
      {"/AutoPKConfig/IsBuffNM", pk(&PK::EMAutoBuff)},
      {"/AutoPKConfig/IsAutoReviceTeam", pk(&PK::EMAutoRevive)},
      {"/AutoPKConfig/IsAutoPKAgain", pk(&PK::AutoReflectAttack)},
      {"/AutoPKConfig/IsElementalSelect", pk(&PK::SeriesConquePriority)},
      {"/AutoPKConfig/IsLowHpSelect", pk(&PK::LowHPEnemyPriority)},
      {"/AutoPKConfig/DisplayEnemyUI", pk(&PK::ShowNearbyEnemy)},
      {"/AutoPKConfig/UsingBaseSkill", pk(&PK::UseNewbieSkill)},
      {"/AutoPKConfig/ChaseTarget", pk(&PK::ChaseTarget)},
      {"/AutoPKConfig/UseSkillByCombo", pk(&PK::UseSkillByCombo)},
      {"/PickItemConfig/IsAutoPickUp", pick(&Pick::AutoPickUpItem)},
      {"/PickItemConfig/IsOnlyPickCrytal", pick(&Pick::PickUpCrystalStone)},
      {"/PickItemConfig/IsOnlyPickEquip", pick(&Pick::PickUpEquip)},
      {"/PickItemConfig/IsAutoSort", pick(&Pick::AutoSortBag)},
      {"/PickItemConfig/IsAutoSellItem", pick(&Pick::AutoBackAndSellTrashes)},
      {"/PickItemConfig/PickUpOtherItems", pick(&Pick::PickUpOtherItems)},
  };
  // One replay serves all rows, so flips add up from round to round. The snapshot is taken anew in
  // each round, which keeps earlier flips out of the diff.
  AutoFightWindowReplay r;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const nlohmann::json before = AutoFightWindowJson(RBAutoAttackSetting::AutoConfig);
    UIAutoFight& window = r.Open();
    engine::Toggle* toggle = c.toggle(window);
    ASSERT_TRUE(toggle);
    // The toggle has to start from the stored value. If it showed the opposite, the flip would
    // write back what was there and the diff would be empty.
    EXPECT_EQ(toggle->isOn(), before.at(nlohmann::json::json_pointer(c.field)).get<bool>());
    // Flipping works for fields that default to on as well as for those that default to off.
    toggle->SetIsOn(!toggle->isOn());
    window.UIButton_Save->Click();
    r.w.Step();
    // The diff lists the operations that turn the old record into the new one. Flipping
    // IgnoreBoss, for example, must give a single entry with the path /AutoTrainConfig/IsSkipBoss.
    const nlohmann::json patch = nlohmann::json::diff(before, AutoFightWindowJson(RBAutoAttackSetting::AutoConfig));
    ASSERT_EQ(patch.size(), 1u) << patch.dump();
    EXPECT_EQ(patch[0]["path"], c.field);
  }
}

// Each row presses a number box, types into the prompt that opens, confirms, and reads the box
// again. One save at the end then shows that the kept numbers, not the typed ones, reach the
// record.
TEST(UIAutoFightTest, NumberBoxesAskWithTheirPromptAndKeepTheirLimits) {
  using Farm = UIAutoFight_AutoFarmTab;
  using PK = UIAutoFight_AutoPKTab;
  using Pick = UIAutoFight_AutoPickUpItemTab;
  using Box = engine::Handle<UIAutoFight_NumberBox>;
  struct Case {
    const char* tab;
    std::function<UIAutoFight_NumberBox*(UIAutoFight&)> box;
    const char* prompt;
    // Typed and confirmed values are text, as they are compared with what the field and the label
    // show.
    const char* typed;
    const char* confirmed;  // the field once the box has kept it in its limits
  };
  auto farm = [](Box Farm::*b) { return [b](UIAutoFight& w) { return ((*w.UI_AutoFarmTab).*b).get(); }; };
  auto pk = [](Box PK::*b) { return [b](UIAutoFight& w) { return ((*w.UI_AutoPKTab).*b).get(); }; };
  auto pick = [](Box Pick::*b) { return [b](UIAutoFight& w) { return ((*w.UI_AutoPickUpItemTab).*b).get(); }; };
  // Most rows type one past a limit: 13 becomes 12, -1 becomes 0. Others type a limit itself, such
  // as 100, which must stay. Crystal level has two rows, and the later one decides what is saved.
  const Case cases[] = {
      {"UIToggle_AutoPickUpItem", pick(&Pick::PickUpCrystalStoneLevel), "Nhập cấp độ Huyền Tinh sẽ nhặt.", "0", "1"},
      {"UIToggle_AutoPickUpItem", pick(&Pick::PickUpCrystalStoneLevel), "Nhập cấp độ Huyền Tinh sẽ nhặt.", "13", "12"},
      {"UIToggle_AutoPK", pk(&PK::AutoUseMedicineHP), "Nhập mức sinh lực tối thiểu sẽ tự dùng thuốc.", "0", "0"},
      {"UIToggle_AutoPK", pk(&PK::AutoUseMedicineMP), "Nhập mức nội lực tối thiểu sẽ tự dùng thuốc.", "100", "100"},
      {"UIToggle_AutoPK", pk(&PK::EMAutoHP), "Nhập mức nội lực tối thiểu của đồng đội mà Nga My sẽ tự Buff.", "101", "100"},
      {"UIToggle_AutoFarm", farm(&Farm::ScanRange), "Nhập phạm vi tìm mục tiêu.", "1001", "1000"},
      {"UIToggle_AutoPickUpItem", pick(&Pick::PickUpRange), "Nhập phạm vi nhặt.", "-1", "0"},
      {"UIToggle_AutoPickUpItem", pick(&Pick::PickUpEquipStar), "Nhập số sao trang bị sẽ nhặt.", "11", "10"},
      {"UIToggle_AutoPickUpItem", pick(&Pick::AutoSellTrashEquipBelowStar), "Nhập số sao trang bị sẽ tự bán khi về thành.", "0", "1"},
  };
  AutoFightWindowReplay r;
  UIAutoFight& window = r.Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prompt) + " " + c.typed);
    UIAutoFight_NumberBox* box = c.box(window);
    ASSERT_TRUE(box);
    // The tab goes first because the press on the box has to be accepted, which the next line
    // asserts.
    r.ShowTab(window, c.tab);
    ASSERT_TRUE(box->UIButton->Click());
    std::vector<UIInputNumber*> asks = OnTopOf<UIInputNumber>(*r.canvas);
    // Exactly one prompt also means that the one from the round before has closed.
    ASSERT_EQ(asks.size(), 1u);
    UIInputNumber* ask = asks[0];
    r.w.Step();
    EXPECT_EQ(ask->UIText_Text->text(), c.prompt);
    ask->UIInput_Value->SetText(c.typed);
    r.w.Step();
    // The limit is applied in the prompt's own field before OK is pressed: after typing 1001 it
    // already reads 1000.
    EXPECT_EQ(ask->UIInput_Value->text(), c.confirmed);
    ask->UIButton_OK->Click();
    r.w.Step();
    EXPECT_EQ(box->UIText_Value->text(), c.confirmed);
  }
  // The window stayed open through all the rounds, so this single save carries every box. The
  // values below come from the rows that typed 13, -1, 101 and 1001.
  window.UIButton_Save->Click();
  const PickItemConfig& saved = RBAutoAttackSetting::AutoConfig.pickitemconfig();
  EXPECT_EQ(saved.crytallevel(), 12);
  EXPECT_EQ(saved.radiuspick(), 0);
  EXPECT_EQ(RBAutoAttackSetting::AutoConfig.autopkconfig().autonmpercent(), 100);
  EXPECT_EQ(RBAutoAttackSetting::AutoConfig.autotrainconfig().raidus(), 1000);
}

// Sets up one skill for each reason to be left out of the chooser, next to two that belong in it.
// It then makes one choice and drops it by closing, and makes another and saves it, to show that
// only the save has an effect.
TEST(UIAutoFightTest, TheSkillChooserListsOnlyUsableLearnedSkillsAndOnlySaveWritesTheSlots) {
  AutoFightWindowReplay r;
  const SkillDataEx& first = r.Skill(201);
  r.Skill(202, true);        // an aura
  r.Skill(203, false, 0, 0);  // not learned yet
  r.Skill(204, false, 9);    // another faction's
  const SkillDataEx& second = r.Skill(205);
  r.w.role->add_skilldatalist()->set_skillid(999);  // unknown to the table
  // The level is set to 1 so that the absent template is the only thing that can keep this skill
  // out of the list.
  r.w.role->mutable_skilldatalist(r.w.role->skilldatalist_size() - 1)->set_skilllevel(1);
  // In these lists -1 stands for an empty slot. Slot 4 holds an id without a template, to see how
  // the window shows it.
  RBAutoAttackSetting::SetSkillTrain({201, -1, -1, 999, -1});
  // A copy of the pointers the fight uses, kept to prove that choosing without saving leaves them
  // alone.
  const std::vector<const SkillDataEx*> slotsBefore = RBAutoAttackSetting::SkillAutoTrain;

  UIAutoFight& window = r.Open();
  std::vector<UIAutoFight_SkillButton*> slots = window.UI_AutoFarmTab->SkillButtons();
  ASSERT_EQ(slots.size(), 5u);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Slot counts from 1 while the list counts from 0, so slots[2] is slot 3. The fifth and last
    // button has no arrow.
    EXPECT_EQ(slots[i]->Slot, static_cast<int>(i) + 1);
    EXPECT_EQ(slots[i]->ShowArrow(), i < 4) << i;
  }
  EXPECT_EQ(slots[0]->Data(), &first);
  EXPECT_EQ(slots[3]->Data(), nullptr);  // an id the table does not know: an empty slot

  slots[2]->UIButton->Click();
  UIAutoFight_SelectSkill& chooser = *window.UI_SelectSkillFrame;
  EXPECT_TRUE(chooser.gameObject().activeSelf());
  EXPECT_EQ(chooser.Shown(), (std::vector<const SkillDataEx*>{&first, &second}));
  // The argument is a position in the shown list, not a skill id: position 1 is skill 205.
  chooser.Choose(1);
  EXPECT_FALSE(chooser.gameObject().activeSelf());
  EXPECT_EQ(slots[2]->Data(), &second);

  // Closed without saving: neither the record nor the fight's slots have changed, nor was it sent.
  window.UIButton_Close->Click();
  r.w.Step();
  EXPECT_FALSE(r.zone().UIAutoFight.IsOpen());
  EXPECT_EQ(std::vector<int>(RBAutoAttackSetting::AutoConfig.autotrainconfig().skillselect().begin(),
                             RBAutoAttackSetting::AutoConfig.autotrainconfig().skillselect().end()),
            (std::vector<int>{201, -1, -1, 999, -1}));
  EXPECT_EQ(RBAutoAttackSetting::SkillAutoTrain, slotsBefore);
  EXPECT_TRUE(r.Saved().empty());

  // Opened again it shows the record; a choice then saved reaches the record, the slots and the wire.
  UIAutoFight& again = r.Open();
  // The record still holds -1 for slot 3, so the choice of 205 made before closing must not come
  // back.
  EXPECT_EQ(again.UI_AutoFarmTab->SkillButtons()[2]->Data(), nullptr);
  r.ShowTab(again, "UIToggle_AutoPK");
  std::vector<UIAutoFight_SkillButton*> pkSlots = again.UI_AutoPKTab->SkillButtons();
  ASSERT_EQ(pkSlots.size(), 5u);
  pkSlots[4]->UIButton->Click();
  // Position 0 is skill 201, which goes to the fifth PK slot because that button opened the
  // chooser.
  again.UI_SelectSkillFrame->Choose(0);
  again.UIButton_Save->Click();
  EXPECT_EQ(std::vector<int>(RBAutoAttackSetting::AutoConfig.autopkconfig().skillpkselect().begin(),
                             RBAutoAttackSetting::AutoConfig.autopkconfig().skillpkselect().end()),
            (std::vector<int>{-1, -1, -1, -1, 201}));
  EXPECT_EQ(RBAutoAttackSetting::SkillAutoPK[4], &first);
  ASSERT_FALSE(r.Saved().empty());
  // Closing sent nothing, so the first packet belongs to this save.
  EXPECT_EQ(r.Saved().front().autopkconfig().skillpkselect(4), 201);
}

// The bag is filled in another order than the catalogue, and with one empty stack, so the lists
// the chooser shows reveal both the order and the filter it uses.
TEST(UIAutoFightTest, TheMedicineChooserListsTheCataloguesItemsTheBagHoldsInCatalogueOrder) {
  AutoFightWindowReplay r;
  // Stores an item with a single effect. The effect's name is what separates the items offered for
  // the HP slot from those offered for the MP slot.
  auto medicine = [](int id, const char* effect) {
    ItemData item;
    item.ItemID = id;
    item.MedicineProp = std::vector<Medicine>{{effect, 100}};
    Loader::Items.Set(id, std::move(item));
  };
  medicine(31, "lifepotion_v");
  medicine(32, "manapotion_v");
  medicine(33, "lifepotion_v");
  medicine(34, "lifepotion_v");
  auto hold = [&r](int id, int count) {
    GoodsData& g = *r.w.role->add_goodsdatalist();
    g.set_goodsid(id);
    g.set_gcount(count);
  };
  // Item 34 goes into the bag before 31, yet the chooser must list 31 first. Bag order would give
  // the reverse.
  hold(34, 2);
  hold(32, 1);
  hold(31, 1);
  hold(33, 0);  // an empty stack is not held

  UIAutoFight& window = r.Open();
  r.ShowTab(window, "UIToggle_AutoPK");
  UIAutoFight_AutoPKTab& pk = *window.UI_AutoPKTab;
  pk.UIItemBox_HPMedicine->UIButton->Click();
  UIAutoFight_SelectItem& chooser = *window.UI_SelectItemFrame;
  ASSERT_TRUE(chooser.gameObject().activeSelf());
  EXPECT_EQ(chooser.Shown(), (std::vector<const ItemData*>{Loader::Items.Find(31), Loader::Items.Find(34)}));
  // Position 1 in the list of 31 and 34 is item 34.
  chooser.Choose(1);
  EXPECT_EQ(pk.HPMedicineID(), 34);
  ASSERT_TRUE(pk.UIItemBox_HPMedicine->Data());
  EXPECT_EQ(pk.UIItemBox_HPMedicine->Data()->goodsid(), 34);

  pk.UIItemBox_MPMedicine->UIButton->Click();
  EXPECT_EQ(chooser.Shown(), (std::vector<const ItemData*>{Loader::Items.Find(32)}));
  // The bag is emptied while the window is open. The next press must read it again instead of
  // showing item 32 from before.
  r.w.role->clear_goodsdatalist();
  pk.UIItemBox_MPMedicine->UIButton->Click();  // nothing held: an empty chooser
  EXPECT_TRUE(chooser.gameObject().activeSelf());
  EXPECT_TRUE(chooser.Shown().empty());

  window.UIButton_Save->Click();
  EXPECT_EQ(RBAutoAttackSetting::AutoConfig.autopkconfig().hpmedicine(), 34);
  // Nothing was chosen for this slot, so it keeps -1.
  EXPECT_EQ(RBAutoAttackSetting::AutoConfig.autopkconfig().mpmedicine(), -1);
}

// Starts a fight in one mode or none, saves the untouched window, and checks that the same state
// is running afterwards and that the bar agrees. The idle row shows that a save does not start a
// fight.
TEST(UIAutoFightTest, SavingRestartsARunningFightInTheModeTheSkillBarShows) {
  struct Case {
    bool fighting, onMonsters;
  } cases[] = {{true, false}, {true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fighting " << c.fighting << " on monsters " << c.onMonsters);
    AutoFightWindowReplay r;
    SkillDataEx hand;
    hand.ID = RBGlobal::NewbieHandAttackSkill;
    Loader::Skills.Set(hand.ID, std::move(hand));
    if (c.fighting) {
      if (c.onMonsters) {
        RBAutoFightManager::StartAutoFarm();
      } else {
        RBAutoFightManager::StartAutoPK();
      }
      // The flag is set to the opposite of the running mode, so the check after the save passes
      // only if something has written it again.
      RBAutoAttackSetting::IsTrainMode = !c.onMonsters;  // the restart sets it anew
    }
    UIAutoFight& window = r.Open();
    window.UIButton_Save->Click();
    r.w.Step();
    EXPECT_EQ(RBAutoFightManager::IsAutoFighting, c.fighting);
    EXPECT_EQ(r.Bar().AutoFarmEnable(), c.fighting && c.onMonsters);
    EXPECT_EQ(r.Bar().AutoPKEnable(), c.fighting && !c.onMonsters);
    if (c.fighting) {
      EXPECT_EQ(RBAutoAttackSetting::IsTrainMode, c.onMonsters);
    }
    // The fight's state is static and would carry over into the next row, where the idle case
    // expects no fight.
    RBAutoFightManager::StopAutoFight();
  }
}

}  // namespace
}  // namespace game
