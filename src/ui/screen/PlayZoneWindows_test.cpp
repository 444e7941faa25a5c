#include "ui/screen/PlayZone.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/SkillData.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIReviveFrame.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIOtherRoleFace.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/screen/WindowSlotTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using Layer = WindowSlotBase::Layer;

// The game screen on its map with the main canvas, the popups and the tooltip.
struct Windows : Replay {
  Windows() {
    WithCanvas();
    RegisterWidgetTemplates();
    // The tooltip tests show goods with id 1, which is this item.
    ItemData item;
    item.ItemID = 1;
    item.Name = "Kiếm";
    Loader::Items.Set(1, item);
    w.LoadMap();
    w.Step();
    // Taken last, after a frame, when the screen's own windows stand. During this call others is
    // still 0, so DynamicWindows returns the full count, which becomes the baseline for later
    // calls.
    others = DynamicWindows();
  }
  // The windows on the dynamic layer besides those the screen had before the test.
  std::size_t others = 0;
  // Counts the live windows above the baseline. Destroyed children are skipped, as they can still
  // hang under the root until the frame ends their life.
  std::size_t DynamicWindows() const {
    std::size_t n = 0;
    for (engine::Transform* child : canvas->DynamicUIRoot->transform().children())
      n += !child->gameObject().destroyed();
    // The min keeps the unsigned subtraction from wrapping. With others at 3, four live children
    // give 1, and two live children give 2 - 2 = 0 and not a huge number.
    return n - std::min(n, others);
  }
  // The leader is dead, as when the frame shows: a living leader's frame closes.
  void LeaderDead() { w.role->set_currenthp(0); }
  PlayZone& zone() const { return *w.zone; }
  // Fills a slot without the window's real opener, for tests that need only something open there.
  engine::Component* StandInOn(WindowSlotBase& slot) { return PutStandInWindow(w.loop.scene(), slot); }
  // The payloads come in the order they were sent, so one comparison checks both the choices and
  // their order.
  std::vector<std::string> Revives() const {
    std::vector<std::string> payloads;
    for (const Sent& s : w.SentOf(CMD_RB_C2G_CLIENTREVIVE)) payloads.push_back(s.payload);
    return payloads;
  }
};

// One way to open a window, with the slot it belongs to and its closer. The open function returns
// whatever window the slot holds afterwards, so calling it twice shows whether the first one was
// kept.
struct Opener {
  const char* name;
  std::function<engine::Component*(PlayZone&)> open;
  std::function<WindowSlotBase&(PlayZone&)> slot;
  std::function<void(PlayZone&)> close;
  bool leaderDead;
};

const Opener kOpeners[] = {
    {"revive frame",
     [](PlayZone& z) -> engine::Component* {
       // ShowReviveFrame returns nothing, so the window is read back from the slot.
       z.ShowReviveFrame("first", true);
       return z.UIReviveFrame.Get();
     },
     [](PlayZone& z) -> WindowSlotBase& { return z.UIReviveFrame; }, [](PlayZone& z) { z.CloseReviveFrame(); }, true},
    {"tooltip", [](PlayZone& z) -> engine::Component* { return z.OpenUISuperToolTip(); },
     [](PlayZone& z) -> WindowSlotBase& { return z.UISuperToolTip; }, [](PlayZone& z) { z.CloseUISuperToolTip(); },
     false},
};

// Takes each opener's window through three ends in a row on the same screen, and last through the
// end of the screen itself. Each round leaves a fresh window open, which the next round closes in
// another way.
TEST(PlayZoneWindowsTest, AnOpenerKeepsOneWindowWhichEveryEndEmptiesForAFreshOne) {
  for (const Opener& o : kOpeners) {
    Windows r;
    if (o.leaderDead) r.LeaderDead();
    PlayZone& z = r.zone();
    WindowSlotBase& slot = o.slot(z);
    // A handle and not a raw pointer, because it turns false once the window is destroyed, which
    // is what the later checks read.
    engine::Handle<engine::Component> first(o.open(z));
    ASSERT_TRUE(first) << o.name;
    EXPECT_EQ(first->transform().parent(), &r.canvas->DynamicUIRoot->transform()) << o.name;
    EXPECT_EQ(o.open(z), first.get()) << o.name << ": open already";
    r.w.Step();
    EXPECT_EQ(r.DynamicWindows(), 1u) << o.name << ": one instance";

    const std::pair<const char*, std::function<void()>> ends[] = {
        {"the slot's Close", [&] { slot.Close(); }},
        {"the closer", [&] { o.close(z); }},
        {"the layer's end", [&] { r.canvas->DestroyDynamicUI(); }},
    };
    for (const auto& [how, end] : ends) {
      // After the first round the slot still holds the fresh window of the round before, so the
      // opener is called only if the slot is empty.
      engine::Handle<engine::Component> open(slot.IsOpen() ? first.get() : o.open(z));
      ASSERT_TRUE(open) << o.name << ", " << how;
      end();
      EXPECT_FALSE(slot.IsOpen()) << o.name << ", " << how << ": empty at once";
      o.close(z);  // closed: nothing
      // The fresh window is opened before any frame has passed since the close, while the old one
      // may still await its destruction. That late destruction must neither take the new window
      // along nor empty its slot.
      engine::Handle<engine::Component> fresh(o.open(z));
      ASSERT_TRUE(fresh) << o.name << ", " << how;
      r.w.Step();
      EXPECT_FALSE(open) << o.name << ", " << how << ": the old window is gone";
      EXPECT_TRUE(fresh) << o.name << ", " << how << ": the fresh one stays";
      // Passes the window on to the next round and, after the last round, to the check of the
      // screen's end below.
      first = fresh;
    }
    // The window hangs under the canvas and not under the screen, so it does not go with its
    // parent here; the screen has to close it.
    engine::Destroy(&z.gameObject());
    r.w.Step();
    EXPECT_FALSE(first) << o.name << ": the screen's end closes it";
  }
}

// Covers what the table test cannot see: the text and button state of a frame that is asked for
// twice, and the requests its three buttons send.
TEST(PlayZoneWindowsTest, ASecondReviveFrameChangesNothingAndItsButtonsAskTheServer) {
  Windows r;
  PlayZone& z = r.zone();
  z.ShowReviveFrame("Lần đầu", false);
  // Set before the first Step, since a frame that runs with a living leader would close the
  // window.
  r.LeaderDead();
  UIReviveFrame* frame = z.UIReviveFrame.Get();
  ASSERT_TRUE(frame);
  // Both arguments differ from the first call, so a change of either the message or the button
  // would show.
  z.ShowReviveFrame("Lần hai", true);
  EXPECT_EQ(frame->UIText_Message->text(), "Lần đầu");
  EXPECT_FALSE(frame->UIButton_ReviveAtPos->interactable);
  r.w.Step();
  frame->UIButton_UseRevivePill->onClick.Invoke();
  // This button is not interactable, but Invoke runs its handlers directly, so its request goes
  // out and is counted too.
  frame->UIButton_ReviveAtPos->onClick.Invoke();
  frame->UIButton_BackToCity->onClick.Invoke();
  // Each payload is one protobuf field: the byte 08 is the tag of field 1 as a varint, and the
  // value follows, 0 for the pill, 1 for the place and 2 for the city. The first string needs its
  // length of 2, because a plain literal would end at the zero byte.
  EXPECT_EQ(r.Revives(), (std::vector<std::string>{std::string("\x08\x00", 2), "\x08\x01", "\x08\x02"}));
  EXPECT_EQ(z.UIReviveFrame.Get(), frame) << "open until the server revives the leader";
}

// An item's tooltip and a skill's share one window. The skill is shown while the item's tooltip is
// open, so the handle must stay the same while the title changes.
TEST(PlayZoneWindowsTest, TheSkillTooltipUsesTheScreensSlot) {
  Windows r;
  auto goods = std::make_shared<GoodsData>();
  goods->set_goodsid(1);
  RBGlobal::ShowItemInfo(goods);
  engine::Handle<UISuperToolTip> tip(r.zone().UISuperToolTip.Get());
  ASSERT_TRUE(tip);
  SkillDataEx skill;
  skill.Name = "Thiết Quyền";
  RBGlobal::ShowSkillItemInfo(skill, -1, 0);
  EXPECT_EQ(r.zone().UISuperToolTip.Get(), tip.get()) << "refilled, not a second";
  // Current is the other place a tooltip can be held. It stays empty here, because the screen's
  // slot holds this one.
  EXPECT_FALSE(UISuperToolTip::Current);
  EXPECT_EQ(tip->MainToolTip()->UIText_Title->text(), "Thiết Quyền");
  r.w.Step();
  EXPECT_EQ(r.DynamicWindows(), 1u);
  RBGlobal::CloseItemInfo();
  EXPECT_FALSE(r.zone().UISuperToolTip.IsOpen());
}

// Follows the item tooltip from a leftover outside the slot, through a refill with a button, to
// its two ways of closing: its own button and CloseItemInfo.
TEST(PlayZoneWindowsTest, TheItemTooltipLivesInTheScreensSlotAndIsRefilled) {
  Windows r;
  auto goods = std::make_shared<GoodsData>();
  goods->set_goodsid(1);
  // One left from before the screen does not stay beside the screen's.
  engine::Handle<UISuperToolTip> early(CanvasManager::LoadUITemplate<UISuperToolTip>(UISuperToolTip::kTemplate));
  // Puts a tooltip where one opened without the screen would be. The first ShowItemInfo has to let
  // go of it and open another in the slot.
  UISuperToolTip::Current = early;
  RBGlobal::ShowItemInfo(goods);
  engine::Handle<UISuperToolTip> tip(r.zone().UISuperToolTip.Get());
  ASSERT_TRUE(tip);
  EXPECT_NE(tip.get(), early.get());
  EXPECT_FALSE(UISuperToolTip::Current) << "the slot holds it";
  // A button is a caption with an action. The first call gave none and this one gives a single
  // pair, so the refilled tooltip must show exactly one.
  RBGlobal::ShowItemInfo(goods, {{"Dùng", [] {}}});
  EXPECT_EQ(r.zone().UISuperToolTip.Get(), tip.get()) << "refilled, not a second";
  EXPECT_EQ(tip->MainToolTip()->Buttons.size(), 1u);
  r.w.Step();
  ASSERT_TRUE(tip->UIButton_Close);
  tip->UIButton_Close->onClick.Invoke();
  EXPECT_FALSE(r.zone().UISuperToolTip.IsOpen()) << "its own close button empties the slot";
  RBGlobal::ShowItemInfo(goods);
  RBGlobal::CloseItemInfo();
  EXPECT_FALSE(r.zone().UISuperToolTip.IsOpen());
  // Frames have run since the first ShowItemInfo replaced this tooltip, so by now the object
  // itself must be gone and not just released from Current.
  EXPECT_FALSE(early);
}

// The table of windows opened on demand: each slot's template, layer and closer.
struct Row {
  const char* name;
  // A function that returns the common base, because the slots have different types and the test
  // treats them all alike.
  std::function<WindowSlotBase&(PlayZone&)> slot;
  void (PlayZone::*closer)();
  const char* templateName;
  Layer layer;
};
// The slot's name is used twice: as the label for failure messages and as the member the lambda
// returns. ROW(UIBag, HideUIBag, "MainGame/UIBag", Dynamic) gives the label "UIBag", the slot
// z.UIBag, the closer &PlayZone::HideUIBag and Layer::Dynamic.
#define ROW(slot, closer, tpl, layer)                                                                   \
  {                                                                                                     \
#slot, [](PlayZone & z) -> WindowSlotBase& { return z.slot; }, &PlayZone::closer, tpl, Layer::layer \
  }

TEST(PlayZoneWindowsTest, EverySlotHasItsTemplateAndLayerAndItsCloserEmptiesIt) {
  const Row rows[] = {
      ROW(UIExchange, CloseUIExchange, "MainGame/UIExchange", Dynamic),
      ROW(UIPlayerShop_SetShopName, CloseUIPlayerShop_SetShopName, "MainGame/PlayerShop/UIPlayerShop_SetShopName",
          Dynamic),
      ROW(UIPlayerShop_Sell, CloseUIPlayerShop_Sell, "MainGame/PlayerShop/UIPlayerShop_Sell", Dynamic),
      ROW(UIPlayerShop_Buy, CloseUIPlayerShop_Buy, "MainGame/PlayerShop/UIPlayerShop_Buy", Dynamic),
      ROW(UIGiftCode, CloseUIGiftCode, "MainGame/UIGiftCode", Dynamic),
      ROW(UICargoCarriageTaskInfo, CloseUICargoCarriageTaskInfo, "MainGame/SpecialEvents/UICargoCarriageTaskInfo",
          Dynamic),
      ROW(UISongJinRankingBoard, CloseUISongJinRankingBoard, "MainGame/SpecialEvents/UISongJinRankingBoard", Dynamic),
      ROW(UIFactionBattle_Ranking, CloseUIFactionBattleRanking, "MainGame/SpecialEvents/UIFactionBattle_Ranking",
          Dynamic),
      ROW(UIFactionBattle_Round, CloseUIFactionBattleRoundInfo, "MainGame/SpecialEvents/UIFactionBattle_Round",
          Dynamic),
      ROW(UISeashellCircle, CloseSeashellCircle, "MainGame/UISeashellCircle", Dynamic),
      ROW(UILuckyCircle, CloseUILuckyCircle, "MainGame/UILuckyCircle", Dynamic),
      ROW(UIYouLong, CloseUIYouLong, "MainGame/UIYouLong", Dynamic),
      ROW(UIColonyDispute_Achievement, CloseUIColonyDisputeAchievement,
          "MainGame/SpecialEvents/UIColonyDispute_Achievement", Dynamic),
      ROW(UIPlayerPray, CloseUIPlayerPray, "MainGame/UIPlayerPray", Dynamic),
      ROW(UITeamBattle_RankingBoard, CloseUITeamBattleRankingBoard, "MainGame/SpecialEvents/UITeamBattle_RankingBoard",
          Dynamic),
      ROW(UIActivityList, CloseActivityList, "MainGame/UIActivityList", Dynamic),
      ROW(UIActivityTongKim, CloseActivityTongKim, "MainGame/UIActivityTongKim", Dynamic),
      ROW(UICaptcha, CloseUICaptcha, "MainGame/UICaptcha", Dynamic),
      ROW(UIBag, HideUIBag, "MainGame/UIBag", Dynamic),
      ROW(UIPortableBag, CloseUIPortableBag, "MainGame/UIPortableBag", Dynamic),
      ROW(UIBrowsePlayer, CloseUIBrowsePlayer, "MainGame/UIBrowsePlayer", Dynamic),
      ROW(UIPlayerInfo, CloseUIPlayerInfo, "MainGame/UIPlayerInfo", Dynamic),
      ROW(UIChat, CloseUIChat, "MainGame/UIChat", Dynamic),
      ROW(UIWelcomeDialog, CloseWelcomeDialog, "MainGame/WelcomeDialog/UIWelcomeDialog", OnTop),
      ROW(UITopDauGia, CloseUITopDauGia, "MainGame/UITopDauGia", Dynamic),
      ROW(UISelectAvarta, CloseUISelectAvarta, "MainGame/UISelectAvarta", Dynamic),
      ROW(UICreateFamily, ClosUICreateFamily, "MainGame/Family/UICreateFamily", Dynamic),
      ROW(UIFamily, ClosUIFamily, "MainGame/Family/UIFamily", Dynamic),
      ROW(UIFamily_UIFamilyList, ClosUIFamilyList, "MainGame/Family/UIFamilyList", Dynamic),
      ROW(UIFriendBox, CloseUIFriendBox, "MainGame/UIFriendBox", Dynamic),
      ROW(UIGameResDownload, CloseGameResDownload, "MainGame/UIGameResDownload", Dynamic),
      ROW(UICreateGuild, CloseUICreateGuild, "MainGame/Guild/UICreateGuild", Dynamic),
      ROW(UIGuild, CloseUIGuild, "MainGame/Guild/UIGuild", Dynamic),
      ROW(UIGuildMemberList, CloseUIGuildMemberList, "MainGame/Guild/UIGuildMemberList", Dynamic),
      ROW(UIGuildShare, CloseUIGuildShare, "MainGame/Guild/UIGuildShare", Dynamic),
      ROW(UIGuildOfficialRank, CloseUIGuildOfficialRank, "MainGame/Guild/UIGuildOfficialRank", Dynamic),
      ROW(UIGuildVote, CloseUIGuildVote, "MainGame/Guild/UIGuildVote", Dynamic),
      ROW(UIGuildDedication, CloseUIGuildDedication, "MainGame/Guild/UIGuildDedication", Dynamic),
      ROW(UIGuildActivity, CloseUIGuildActivity, "MainGame/Guild/UIGuildActivity", Dynamic),
      ROW(UIInputItems, CloseUIInputItems, "MainGame/UIInputItems", Dynamic),
      ROW(UISelectPet, CloseUISelectPet, "MainGame/Pet/UISelectPet", Dynamic),
      ROW(UIInputEquipAndMaterials, CloseUIInputEquipAndMaterials, "MainGame/UIInputEquipAndMaterials", Dynamic),
      ROW(UIInputSecondPassword, CloseUIInputSecondPassword, "MainGame/UIInputSecondPassword", Dynamic),
      ROW(UIAdvertiseItem, CloseUIAdvertiseItem, "MainGame/UIAdvertiseItem", Dynamic),
      ROW(UISignetEnhance, CloseUISignetEnhance, "MainGame/UISignetEnhance", Dynamic),
      ROW(UIStoneNang, CloseUIStoneNang, "MainGame/Stone/UIStoneNang", Dynamic),
      ROW(UIEnhanceTA, CloseUIEnhanceTA, "MainGame/An/UITayAn", Dynamic),
      ROW(UIEnhance, CloseUIEnhance, "MainGame/UIEnhance", Dynamic),
      ROW(UICrystalStoneSynthesis, CloseUICrystalStoneSynthesis, "MainGame/UICrystalStoneSynthesis", Dynamic),
      ROW(UISplitEquipCrystalStones, CloseUISplitEquipCrystalStones, "MainGame/UISplitEquipCrystalStones", Dynamic),
      ROW(UISplitCrystalStone, CloseUISplitCrystalStone, "MainGame/UISplitCrystalStone", Dynamic),
      ROW(UIEStone, CloseUIEStone, "MainGame/Stone/UIEStone", Dynamic),
      ROW(UIEquipLevelUp, CloseUIEquipLevelUp, "MainGame/UIEquipLevelUp", Dynamic),
      ROW(UIEquipRefineToFS, CloseUIEquipRefineToFS, "MainGame/UIEquipRefineToFS", Dynamic),
      ROW(UICrafting, CloseUICrafting, "MainGame/UICrafting", Dynamic),
      ROW(UIMailBox, CloseUIMailBox, "MainGame/UIMailBox", Dynamic),
      ROW(UINPCDialog, CloseNPCDialog, "MainGame/UINPCDialog", Dynamic),
      ROW(UIAdvertisePet, CloseUIAdvertisePet, "MainGame/Pet/UIAdvertisePet", Dynamic),
      ROW(UIOtherRolePet, CloseUIOtherRolePet, "MainGame/Pet/UIOtherRolePet", Dynamic),
      ROW(UIPet, CloseUIPet, "MainGame/Pet/UIPet", Dynamic),
      ROW(UIPet_StudySkill, CloseUIPetStudySkill, "MainGame/Pet/UIPet_StudySkill", Dynamic),
      ROW(UIPetInfo, CloseUIPetInfo, "MainGame/Pet/UIPetInfo", Dynamic),
      ROW(UITopRanking, CloseUITopRanking, "MainGame/UITopRanking", Dynamic),
      ROW(UIRanking, CloseUIRanking, "MainGame/UIRanking", Dynamic),
      ROW(UIReviveFrame, CloseReviveFrame, "MainGame/UIReviveFrame", Dynamic),
      ROW(UIOtherRoleInfo, CloseUIOtherRoleInfo, "MainGame/UIOtherRoleInfo", Dynamic),
      ROW(UIRoleInfo, CloseUIRoleInfo, "MainGame/RoleInfo/UIRoleInfo", Dynamic),
      ROW(UIRoleRemainPoint, CloseUIRoleRemainPoint, "MainGame/RoleInfo/UIRoleRemainPoint", Dynamic),
      ROW(UIAutoFight, CloseUIAutoFight, "MainGame/UIAutoFight", Dynamic),
      ROW(UISystemSetting, CloseSystemSetting, "MainGame/UISystemSetting", OnTop),
      ROW(UIShop, CloseUIShop, "MainGame/UIShop", Dynamic),
      ROW(UITokenShop, CloseTokenShop, "MainGame/UITokenShop", Dynamic),
      ROW(UISkillQuickKeyChooser, CloseUIQuickKeyChooser, "MainGame/UISkillQuickKeyChooser", Dynamic),
      ROW(UISkillTree, CloseUISkillTree, "MainGame/UISkillTree", Dynamic),
      ROW(UISetHandSkill, CloseUISetHandSkill, "MainGame/UISetHandSkill", Dynamic),
      ROW(UISuperToolTip, CloseUISuperToolTip, "MainGame/UISuperToolTip", Dynamic),
      ROW(UITaskBox, CloseUITaskBox, "MainGame/UITaskBox", Dynamic),
      ROW(UITeamFrame, HideTeamFrame, "MainGame/UITeamFrame", Dynamic),
      ROW(UIWelfare, HideUIWelfare, "MainGame/Welfare/UIWelfare", Dynamic),
  };
  // Makes a row added or lost show up, so the count has to be changed together with the table.
  ASSERT_EQ(std::size(rows), 79u);  // the map window's and the GM console's closers only hide them
  Windows r;
  for (const Row& row : rows) {
    WindowSlotBase& slot = row.slot(r.zone());
    EXPECT_EQ(slot.TemplateName(), row.templateName) << row.name;
    EXPECT_EQ(slot.WindowLayer(), row.layer) << row.name;
    engine::Handle<engine::Component> window(r.StandInOn(slot));
    // The two OnTop rows, the welcome dialog and the system settings, must hang under the other
    // root, so the expected parent follows the row's layer.
    const engine::Handle<engine::SceneObject>& root =
        row.layer == Layer::OnTop ? r.canvas->OnTopUIRoot : r.canvas->DynamicUIRoot;
    EXPECT_EQ(window->transform().parent(), &root->transform()) << row.name;
    ASSERT_TRUE(slot.IsOpen()) << row.name;
    (r.zone().*row.closer)();
    EXPECT_FALSE(slot.IsOpen()) << row.name;
    (r.zone().*row.closer)();  // closed: nothing
    r.w.Step();
    EXPECT_FALSE(window) << row.name;
  }
}

// The slot is read right after the call with no frame between, so the close has to happen inside
// ReLoadGame itself.
TEST(PlayZoneWindowsTest, AReloadFirstClosesTheCargoEscortWindow) {
  Windows r;
  engine::Handle<engine::Component> cargo(r.StandInOn(r.zone().UICargoCarriageTaskInfo));
  r.zone().ReLoadGame(2);
  EXPECT_FALSE(r.zone().UICargoCarriageTaskInfo.IsOpen());
}

// Opens windows and display parts of both kinds, those that belong to the place left and those
// that do not, and then sends the server's play start. What must stay is checked as well as what
// must go, so closing everything would fail too.
TEST(PlayZoneWindowsTest, PlayStartClosesTheWindowsOfThePlaceLeftAndHidesItsDisplay) {
  Windows r;
  // The templates come first, since the interface built on the next line needs them for its
  // display parts.
  RegisterHudTemplates();
  r.zone().InitializeGameInterface();
  PlayZone& z = r.zone();
  std::vector<WindowSlotBase*> ofThePlace = {&z.UINPCDialog,        &z.UISkillQuickKeyChooser, &z.UIRoleInfo,
                                             &z.UIRoleRemainPoint,  &z.UISkillTree,            &z.UISystemSetting,
                                             &z.UIPlayerShop_Buy,   &z.UIPlayerShop_Sell};
  for (WindowSlotBase* slot : ofThePlace) r.StandInOn(*slot);
  // The counterexample: a window that is not in the list above and must survive the play start.
  r.StandInOn(z.UIGiftCode);
  z.ShowUINearbyPlayers();
  // Made visible by hand, so that the hidden state checked at the end is a change and not just how
  // the part began.
  z.UIStreakKillNotification.Get()->SetVisible(true);
  // A child put on the event bar by the test. The play start must hide the bar's children and not
  // the bar, which the checks on the button and on the bar tell apart.
  engine::SceneObject* button = r.w.loop.scene().CreateObject("Button", &z.UISpecialEventButtons.Get()->gameObject());
  z.UIOtherRoleFace.Get()->SetVisible(true);

  r.Receive(CMD_PLAY_GAME, "1");
  for (WindowSlotBase* slot : ofThePlace) EXPECT_FALSE(slot->IsOpen()) << slot->TemplateName();
  EXPECT_TRUE(z.UIGiftCode.IsOpen()) << "a window of no place stays";
  EXPECT_FALSE(z.UINearbyPlayer.Get()->Visible());
  EXPECT_TRUE(z.UINearbyEnemyPlayer.Get()->Visible()) << "the enemy strip stays: it hides only its rows";
  EXPECT_FALSE(z.UIStreakKillNotification.Get()->Visible());
  // activeSelf reads the button's own flag, so hiding only its parent would not satisfy this
  // check.
  EXPECT_FALSE(button->activeSelf()) << "the event buttons hide";
  EXPECT_TRUE(z.UISpecialEventButtons.Get()->Visible()) << "their bar stays";
  EXPECT_FALSE(z.UIOtherRoleFace.Get()->Visible());
}

// The dead leader's frame: where it fell, on a map of the table.
std::string FellAt(const GSprite& leader) {
  // The message gives the place as a grid cell, while the sprite holds world coordinates. The
  // casts below cut off the fraction, so a cell of 12.7 is shown as 12.
  const engine::Vector2 cell =
      RBGlobal::WorldPositionToGridPosition(static_cast<float>(leader.PosX()), static_cast<float>(leader.PosY()));
  return fmt::format(
      "Địa điểm trọng thương: <color=green>{0}</color>, vị trí <color=#42efff>({1}, {2})</color>.\n"
      "Đối tượng đả thương: <color=yellow>Chưa rõ</color>.",
      Loader::Maps.Find(5)->Name, static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// Each case kills the leader in a world of its own, waits for the frame and checks its text, then
// lets one thing happen. Closing the frame and reviving the leader are tested apart, because a
// frame can close while the leader is still dead.
TEST(PlayZoneWindowsTest, TheDeadLeaderGetsTheReviveFrameUntilItLivesAgain) {
  struct Case {
    const char* name;
    std::function<void(Windows&)> then;
    // closes says whether the slot is empty right after the step in then; revives says whether the
    // leader is alive by that time.
    bool closes, revives;
  } cases[] = {
      {"the leader's revive (119)",
       [](Windows& r) {
         r.Receive(CMD_SPR_REALIVE, Rec("MonsterRealiveData", {{"RoleID", 1}, {"CurrentHP", 80}}));
       },
       true, true},
      {"another's revive (119)",
       [](Windows& r) {
         r.Receive(CMD_SPR_REALIVE, Rec("MonsterRealiveData", {{"RoleID", 2}, {"CurrentHP", 80}}));
       },
       false, false},
      {"life given back another way, a frame later",
       [](Windows& r) {
         // Only the role record changes here, with no command from the server, so a frame has to
         // run before the screen can notice it.
         r.w.role->set_currenthp(50);
         r.w.Step();
       },
       true, true},
      {"a refused map change (123)",
       [](Windows& r) {
         // The refusal closes the frame but gives no life back, so this case has closes true and
         // revives false.
         r.Receive(CMD_SPR_MAPCHANGE, Rec("SCMapChange", {{"ErrorCode", 1}}));
       },
       true, false},
      {"a map change (123) that does not decode", [](Windows& r) { r.Receive(CMD_SPR_MAPCHANGE, "\xff"); }, true,
       false},
      {"the game data's end", [](Windows& r) { r.zone().ClearGameData(0); }, true, false},
      {"more frames", [](Windows& r) { r.w.Step(3); }, false, false},
  };
  for (const Case& c : cases) {
    Windows r;
    std::shared_ptr<GSprite> leader = r.w.scene().GetLeader();
    ASSERT_TRUE(leader);
    r.Receive(CMD_SPR_DEAD, "1");
    // The death reaches the screen over the following frames, so the frame is looked for only
    // after these.
    r.w.Step(3);
    UIReviveFrame* frame = r.zone().UIReviveFrame.Get();
    ASSERT_TRUE(frame) << c.name;
    EXPECT_EQ(frame->UIText_Message->text(), FellAt(*leader)) << c.name;
    c.then(r);
    EXPECT_EQ(r.zone().UIReviveFrame.IsOpen(), !c.closes) << c.name;
    // The leader is fetched again, because the server's revive replaces the sprite and the pointer
    // taken at the start would still show the dead one.
    EXPECT_EQ(r.w.scene().GetLeader()->IsDeath, !c.revives) << c.name << " (the server's revive loads the leader anew)";
    r.w.Step();
    // One more frame settles the count. After a refused map change the slot was just empty, but
    // the leader is still dead, so a frame is back and the count is 1. After a revive it is 0.
    EXPECT_EQ(r.DynamicWindows(), c.revives ? 0u : 1u) << c.name << ": a leader still dead has one frame again";
  }
}

// The frame's message names the map from the table, and this map has no entry there. The death
// itself must still be taken in, which the first check shows.
TEST(PlayZoneWindowsTest, ALeaderDeadOnAMapOutsideTheTableGetsNoFrame) {
  Windows r;
  r.w.role->set_mapcode(4242);
  r.Receive(CMD_SPR_DEAD, "1");
  r.w.Step(3);
  EXPECT_TRUE(r.w.scene().GetLeader()->IsDeath);
  EXPECT_FALSE(r.zone().UIReviveFrame.IsOpen());
}

}  // namespace
}  // namespace game
