/*
 * Replays the server's window commands against a play zone and checks which windows open or close,
 * with what values, and what the client answers. Most tests feed a payload through Receive and
 * then read the window slots, the sent commands or the log text. The input tests go the whole way:
 * a request opens a box, the test fills and confirms it, and the answer is read back from what was
 * sent. A command whose payload does not fit has to leave an error line and no window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/InputField.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/Object2DFactory.h"
#include "ui/core/UIInputItems.h"
#include "ui/core/UIInputSecondPassword.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/CrystalStoneSplitWindow.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UICrystalStoneSynthesis.h"
#include "ui/forge/UISplitCrystalStone.h"
#include "ui/forge/UISplitEquipCrystalStones.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/WindowSlotTestSupport.h"
#include "world/DebugObject.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

void OpenUIByName(Replay& r, const std::string& name, const std::vector<int>& parameters = {}) {
  r.Receive(CMD_RB_G2C_OPEN_UI, Rec("G2C_OpenUI", {{"UIName", name}, {"Parameters", parameters}}));
}

// Builds a bare item with just its two ids; the answers are later matched by dbID, which is stored
// as id.
std::shared_ptr<GoodsData> ServerWindowItem(int dbID, int goodsID) {
  auto item = std::make_shared<GoodsData>();
  item->set_id(dbID);
  item->set_goodsid(goodsID);
  return item;
}

TEST(ServerWindowHandlersTest, TheFamilyListNameAsksForTheListAndWaitingNamesAreLogged) {
  CanvasReplay r;
  r.w.sent.clear();
  OpenUIByName(r, "UIFamilyList");
  ASSERT_EQ(r.w.SentOf(CMD_RB_FAMILY_GETLISTFAMILY).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_FAMILY_GETLISTFAMILY)[0].payload, "1");

  OpenUIByName(r, "UICreateGuild");
  // A name that is neither opened nor waiting is passed over without a log line.
  OpenUIByName(r, "UINoSuchWindow");
  const std::string lines = r.w.log.Text("Log");
  EXPECT_NE(lines.find("Open UI UICreateGuild: its window is not built yet"), std::string::npos);
  EXPECT_EQ(lines.find("UINoSuchWindow"), std::string::npos);
  // Still just the family list request: the two later names sent nothing.
  EXPECT_EQ(r.w.sent.size(), 1u);
}

TEST(ServerWindowHandlersTest, ASplitWindowWithoutBothParametersIsLoggedAndNothingElse) {
  CanvasReplay r;
  // One parameter where two are needed: the handler throws before it reaches the window, and the
  // command is dropped with an error line.
  OpenUIByName(r, "UISplitEquipCrystalStones", {3});
  EXPECT_NE(r.w.log.Text("Error").find("Command 50044 CMD_RB_G2C_OPEN_UI dropped: UISplitEquipCrystalStones without "
                                       "its two parameters"),
            std::string::npos);
  EXPECT_EQ(r.w.log.Text("Log").find("Open UI UISplitEquipCrystalStones"), std::string::npos);
  EXPECT_FALSE(r.w.zone->UISplitEquipCrystalStones.IsOpen());
}

TEST(ServerWindowHandlersTest, TheCrystalStoneWindowsOpenOnceWithTheirParametersAndCloseByName) {
  CanvasReplay r;
  // The windows are really built in this test, so their templates are registered before the first
  // one opens.
  RegisterWidgetTemplates();
  RegisterInventoryTemplates();
  RegisterForgeTemplates();
  struct Case {
    const char* name;
    std::vector<int> parameters;
    engine::Component* (*window)(PlayZone&);
  } cases[] = {
      {"UICrystalStoneSynthesis", {}, [](PlayZone& z) -> engine::Component* { return z.UICrystalStoneSynthesis.Get(); }},
      {"UISplitCrystalStone", {3, 250}, [](PlayZone& z) -> engine::Component* { return z.UISplitCrystalStone.Get(); }},
      {"UISplitEquipCrystalStones", {12, 150},
       [](PlayZone& z) -> engine::Component* { return z.UISplitEquipCrystalStones.Get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second opening leaves the window as it is, parameters included.
    engine::Component* first = nullptr;
    // Opens each window with its own values and then with 1 and 100. For UISplitCrystalStone with
    // 3 and 250, level 3 and rate 2.5 must still stand after the second pass, not 1 and 1.0.
    for (const std::vector<int>& parameters : {c.parameters, std::vector<int>{1, 100}}) {
      OpenUIByName(r, c.name, parameters);
      engine::Component* window = c.window(*r.w.zone);
      ASSERT_NE(window, nullptr);
      if (!first) first = window;
      EXPECT_EQ(window, first);
      // The synthesis case has no parameters to index, so the cast has to keep it out of this
      // block.
      if (auto* split = dynamic_cast<CrystalStoneSplitWindow*>(window)) {
        EXPECT_EQ(split->MinLevelToSplit, c.parameters[0]);
        EXPECT_EQ(split->ProductRate, static_cast<float>(c.parameters[1]) / 100.0f);
      }
    }
  }
  // Closing starts once all three are open, so each name has to find its own window among them.
  for (const Case& c : cases) {
    // The close command carries the bare name as its bytes, whereas the open command carries a
    // record.
    r.Receive(CMD_RB_G2C_CLOSE_UI, c.name);
    EXPECT_EQ(c.window(*r.w.zone), nullptr) << c.name;
  }
}

TEST(ServerWindowHandlersTest, TheServerClosesOnlyItsFiveWindowsByName) {
  struct Case {
    const char* name;
    // Picks the slot separately from the name, since the two can differ: UITayAn belongs to the
    // slot UIEnhanceTA.
    WindowSlotBase& (*slot)(PlayZone&);
    bool closed;
  } cases[] = {
      {"UIEnhance", [](PlayZone& z) -> WindowSlotBase& { return z.UIEnhance; }, true},
      {"UITayAn", [](PlayZone& z) -> WindowSlotBase& { return z.UIEnhanceTA; }, true},
      {"UICrystalStoneSynthesis", [](PlayZone& z) -> WindowSlotBase& { return z.UICrystalStoneSynthesis; }, true},
      {"UISplitEquipCrystalStones", [](PlayZone& z) -> WindowSlotBase& { return z.UISplitEquipCrystalStones; }, true},
      {"UISplitCrystalStone", [](PlayZone& z) -> WindowSlotBase& { return z.UISplitCrystalStone; }, true},
      {"UIGiftCode", [](PlayZone& z) -> WindowSlotBase& { return z.UIGiftCode; }, false},
      {"UIEquipRefineToFS", [](PlayZone& z) -> WindowSlotBase& { return z.UIEquipRefineToFS; }, false},
  };
  for (const Case& c : cases) {
    CanvasReplay r;
    WindowSlotBase& slot = c.slot(*r.w.zone);
    PutStandInWindow(r.w.loop.scene(), slot);
    // UIEStone stays open beside each case as a bystander, which shows that a close command
    // reaches no further than the window it names.
    PutStandInWindow(r.w.loop.scene(), r.w.zone->UIEStone);
    r.Receive(CMD_RB_G2C_CLOSE_UI, c.name);
    // UIGiftCode and UIEquipRefineToFS can be opened by the server but not closed by it, so their
    // slots must still be open here.
    EXPECT_EQ(slot.IsOpen(), !c.closed) << c.name;
    EXPECT_TRUE(r.w.zone->UIEStone.IsOpen()) << c.name;
  }
}

// Registers the widget templates for the input boxes and clears what was sent so far, so that
// counts of answers start at zero.
struct ServerWindowInputReplay : CanvasReplay {
  ServerWindowInputReplay() {
    RegisterWidgetTemplates();
    w.sent.clear();
  }
};

TEST(ServerWindowHandlersTest, TheItemsWindowsAnswerWithTheTagAsTheServerGaveIt) {
  ServerWindowInputReplay r;
  // The colon, bar, underscore, accented letters and trailing space would suffer if the tag were
  // split, trimmed or re-encoded on its way; it must come back byte for byte.
  const std::string tag = "Nâng cấp:7|x_y ";
  r.Receive(CMD_RB_SHOW_INPUTITEMS,
            Rec("G2C_InputItems", {{"Title", "Ghép"}, {"Description", "Mô tả"}, {"OtherDetail", "Gợi ý"}, {"Tag", tag}}));
  UIInputItems* box = r.w.zone->UIInputItems.Get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->UIText_Title->text(), "Ghép");
  EXPECT_EQ(box->UIText_OtherDetail->text(), "Gợi ý");
  r.w.Step();
  ASSERT_EQ(box->MaterialSlots().size(), 15u);
  box->MaterialSlots()[0]->SetData(ServerWindowItem(41, 1));
  // Slot 1 is left empty between the two filled slots: the answer must hold just the two items, in
  // slot order, with no gap entry.
  box->MaterialSlots()[2]->SetData(ServerWindowItem(42, 1));
  box->UIButton_OK->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_SHOW_INPUTITEMS).size(), 1u);
  C2G_InputItems answer;
  ASSERT_TRUE(answer.ParseFromString(r.w.SentOf(CMD_RB_SHOW_INPUTITEMS)[0].payload));
  EXPECT_EQ(answer.tag(), tag);
  ASSERT_EQ(answer.items_size(), 2);
  EXPECT_EQ(answer.items(0).id(), 41);
  EXPECT_EQ(answer.items(1).id(), 42);
  r.w.Step();
  EXPECT_FALSE(r.w.zone->UIInputItems.IsOpen());

  // This request leaves out the description and the other detail; the box opens all the same.
  r.Receive(CMD_RB_SHOW_INPUTEQUIPANDMATERIALS,
            Rec("G2C_InputEquipAndMaterials", {{"Title", "Luyện"}, {"MustIncludeMaterials", true}, {"Tag", "t2"}}));
  UIInputEquipAndMaterials* equipBox = r.w.zone->UIInputEquipAndMaterials.Get();
  ASSERT_NE(equipBox, nullptr);
  EXPECT_TRUE(equipBox->MustIncludeMaterials);
  r.w.Step();
  equipBox->EquipSlot()->SetData(ServerWindowItem(50, 2));
  equipBox->MaterialSlots()[0]->SetData(ServerWindowItem(51, 1));
  equipBox->UIButton_OK->Click();
  ASSERT_EQ(r.w.SentOf(CMD_RB_SHOW_INPUTEQUIPANDMATERIALS).size(), 1u);
  C2G_InputEquipAndMaterials equipAnswer;
  ASSERT_TRUE(equipAnswer.ParseFromString(r.w.SentOf(CMD_RB_SHOW_INPUTEQUIPANDMATERIALS)[0].payload));
  // The equipment travels in a field of its own, so the material list below counts one item and
  // not two.
  EXPECT_EQ(equipAnswer.equip().id(), 50);
  ASSERT_EQ(equipAnswer.materials_size(), 1);
  EXPECT_EQ(equipAnswer.materials(0).id(), 51);
  EXPECT_EQ(equipAnswer.tag(), "t2");
}

TEST(ServerWindowHandlersTest, AnInputRequestThatDoesNotDecodeOpensNothing) {
  ServerWindowInputReplay r;
  r.Receive(CMD_RB_SHOW_INPUTITEMS, "\x22\x09x");
  r.Receive(CMD_RB_SHOW_INPUTEQUIPANDMATERIALS, "\x2A\x09x");
  // Both handlers open their box without looking at the fields, so a closed box shows that they
  // never ran.
  EXPECT_FALSE(r.w.zone->UIInputItems.IsOpen());
  EXPECT_FALSE(r.w.zone->UIInputEquipAndMaterials.IsOpen());
  EXPECT_NE(r.w.log.Text("Error").find("Command 50079 CMD_RB_SHOW_INPUTEQUIPANDMATERIALS dropped"), std::string::npos);
}

TEST(ServerWindowHandlersTest, TheSecondPasswordGoesAsTypedAndANonAsciiOneIsRefused) {
  CanvasReplay r;
  r.w.sent.clear();
  r.Receive(CMD_RB_INPUT_SECONDPASSWORD, "");
  UIInputSecondPassword* box = r.w.zone->UIInputSecondPassword.Get();
  ASSERT_NE(box, nullptr);
  // The spaces around the digits are gone from the payload checked below, although
  // SendInputSecondPassword itself trims nothing.
  box->UIInput_Password->SetText(" 012345 ");
  box->UIButton_Accept->Click();
  r.w.Step();
  EXPECT_FALSE(r.w.zone->UIInputSecondPassword.IsOpen());

  RB_TCPHandler::SendInputSecondPassword("0123");
  // The last letter is two UTF-8 bytes, both 0x80 or above, so the whole text is refused. With the
  // box's answer and 0123, that makes three attempts and two commands.
  RB_TCPHandler::SendInputSecondPassword("01234\xC3\xA9");  // "01234é"
  const auto sent = r.w.SentOf(CMD_RB_INPUT_SECONDPASSWORD);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].payload, "012345");
  EXPECT_EQ(sent[1].payload, "0123");
  const std::string warnings = r.w.log.Text("Warning");
  EXPECT_NE(warnings.find("SendInputSecondPassword: not sent, the password is not ASCII"), std::string::npos);
  // Searches for the start of the refused text, so even a partly quoted password would fail the
  // test.
  EXPECT_EQ(warnings.find("01234"), std::string::npos) << "the password is never logged";
}

TEST(ServerWindowHandlersTest, GiftCodeAndTestPacketTexts) {
  CanvasReplay r;
  r.w.sent.clear();
  // The code follows the leader's role id, 1, after a colon. This sender has no ASCII check, so
  // the accented letter goes through.
  RB_TCPHandler::SendInputGiftCode("QUÀ2027");
  RB_TCPHandler::SendTestFromClient("ping 1");
  ASSERT_EQ(r.w.sent.size(), 2u);
  EXPECT_EQ(r.w.sent[0].cmd, CmdId(CMD_SPR_GETSONGLIGIFT));
  EXPECT_EQ(r.w.sent[0].payload, "1:QUÀ2027");
  EXPECT_EQ(r.w.sent[1].cmd, CmdId(CMD_RB_TESTPACKET));
  EXPECT_EQ(r.w.sent[1].payload, "ping 1");

  // The two colons in a row enclose an empty field, which must be logged as a line of its own:
  // four fields, so five lines with the heading.
  r.Receive(CMD_RB_TESTPACKET, "a:b::c");
  // Each line after its time stamp, from the heading on.
  std::vector<std::string> lines;
  std::istringstream errors(r.w.log.Text("Error"));
  for (std::string line; std::getline(errors, line);) {
    // Cuts behind the first colon followed by a space. The heading ends in a colon without a
    // space, so it stays whole.
    std::string text = line.substr(line.find(": ") + 2);
    // Once the heading is stored, lines is no longer empty and each later error line is taken too.
    if (text == "Receive from GS:" || !lines.empty()) lines.push_back(text);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Receive from GS:", "a", "b", "", "c"}));
}

TEST(ServerWindowHandlersTest, MarkersShowInOrderAndOnesThatCannotLiveOrBeSeenAreSkipped) {
  CanvasReplay r;
  Object2DFactory::RegisterTemplates();
  // The x value merely numbers the markers; the check at the end compares size and life time.
  auto marker = [](int x, int size, float life) {
    G2C_ShowDebugObject m;
    m.set_posx(x);
    m.set_posy(7);
    m.set_size(size);
    m.set_lifetime(life);
    return m;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Markers 2 and 6 fail on a life time that is not finite, 5 on a negative one and 4 on size 0.
  // Marker 3 has life time 0, the lowest allowed, and is still shown.
  r.Receive(CMD_RB_G2C_SHOWDEBUGOBJECTS,
            ListPayload(std::vector<G2C_ShowDebugObject>{marker(1, 5, 1.5f), marker(2, 6, nan), marker(3, 8, 0),
                                                         marker(4, 0, 2), marker(5, 9, -1), marker(6, 9, inf),
                                                         marker(7, 12, 3)}));
  std::vector<std::pair<int, float>> shown;
  // The loop relies on Find passing over inactive objects: each marker is turned off once read, so
  // the next search yields the next one, until none is left.
  while (engine::SceneObject* o = r.w.loop.scene().Find("DebugObject")) {
    const DebugObject* d = o->GetComponent<DebugObject>();
    ASSERT_NE(d, nullptr);
    shown.emplace_back(d->Size(), d->LifeTime());
    o->SetActive(false);
  }
  EXPECT_EQ(shown, (std::vector<std::pair<int, float>>{{5, 1.5f}, {8, 0.0f}, {12, 3.0f}}));
}

}  // namespace
}  // namespace game
