// The role screen on its own template: the role-list answer into ListRole and the slots, the
// selection rules of the slots' exclusive group, entering with and without a role record, role
// creation's entry, and the requests it sends. The pre-game session's events are fed to it.

#include "ui/login/UIRoleManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/ActionQueue.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/Toggle.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/StandInServer.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacket.h"
#include "net/proto/LoginRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/Object2DFactory.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/login/UICreateRole.h"
#include "ui/login/UISelectRole.h"
#include "ui/login/XuanFuServerData.h"
#include "world/objects/CharacterPreview.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// A packet as it left the client, without its header, so that tests can compare the command number
// and the plain text.
struct SentLine {
  int cmd;
  std::string payload;
};

// Each test gets a fresh canvas, session and role window. Server answers are injected as events,
// outgoing packets are collected in sent, and the window's two callbacks leave their names in
// raised, in the order they fire.
class RoleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Super::RegisterTemplates();
    Object2DFactory::RegisterTemplates();
    // Work handed to the dispatcher waits in queue_ until a test drains it, so it runs on the
    // test's own thread at a known point.
    TCPGame::Dispatcher = [this](std::function<void()> a) { queue_.Enqueue(std::move(a)); };
    TCPGame::PacketObserver = [this](const TCPOutPacket& p) {
      auto bytes = p.GetPacketBytes();
      // The cast keeps the ID in 0..65535, so 40000 cannot turn negative. PacketDataSize is used
      // as an end offset from the packet's start, which means it includes the header.
      sent.push_back({static_cast<std::uint16_t>(p.PacketCmdID), std::string(bytes.begin() + TCPOutPacket::kHeaderSize,
                                                 bytes.begin() + p.PacketDataSize())});
    };
    GameInstance::Init();
    // Both values come back in the expected payloads, as in "88:1" and "88:acc".
    GameInstance::Game->CurrentSession.UserID = "88";
    GameInstance::Game->CurrentSession.UserName = "acc";
    // Sect 3 is the one loaded here; records naming sect 7 exercise the unknown case.
    FactionXML nga;
    nga.ID = 3;
    nga.Name = "Nga My";
    nga.Elemental = Enum::Elemental::WATER;
    Loader::Factions.Set(3, nga);
    // The session has to exist before the window starts, because Start and Refresh skip their
    // wiring when Instance() is null.
    pregame = loop.scene().CreateObject("pregame")->AddComponent<PreGameTCPCmdHandler>();
    Super::ShowRoleManager();
    screen = Shown();
    ASSERT_NE(screen, nullptr);
    // These replace whatever ShowRoleManager assigned, so a test sees the raise itself and not the
    // screen change behind it.
    screen->StartGameByRole = [this] { raised.push_back("StartGameByRole"); };
    screen->GoBack = [this] { raised.push_back("GoBack"); };
    loop.Step();
    list = screen->UISelectRole.get();
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override {
    if (pregame) {
      // Cleared first, so that closing the socket does not call back into the window during
      // teardown. The queue is drained before the global state its actions may use is reset.
      pregame->SocketClosed = nullptr;
      pregame->CloseSocket(false);
    }
    queue_.Drain();
    ResetGameState();
    engine::Templates::Reset();
  }

  UIRoleManager* Shown() const {
    for (engine::Transform* child : canvas->DynamicUIRoot->transform().children()) {
      // A removed window can still hang under the root for a while, so destroyed children are
      // passed over.
      if (child->gameObject().destroyed()) continue;
      if (auto* w = child->gameObject().GetComponent<UIRoleManager>()) return w;
    }
    return nullptr;
  }
  // Feeds an answer in at the point where a parsed server command is raised. The fields are the
  // wire text split at its colons: "1:12$0" arrives as "1" and "12$0".
  void Command(TCPGameServerCmds cmd, std::vector<std::string> fields) {
    SocketConnectEventArgs e;
    e.NetSocketType = NetSocketTypes::SOCKT_CMD;
    e.CmdID = CmdId(cmd);
    e.fields = std::move(fields);
    GameInstance::Game->SocketCommand.Invoke(*GameInstance::Game, e);
  }
  // The role text goes in as the second field, the one OnRoles reads; the step lets the slots
  // catch up.
  void RoleList(const std::string& text) {
    Command(CMD_ROLE_LIST, {"1", text});
    loop.Step();
  }
  UI::MessageBox::UIMessageBox& Box() { return *canvas->UIMessageBox; }
  // A hidden box gives an empty string, so a text left over from an earlier message cannot satisfy
  // a check.
  std::string BoxText() { return Box().Visible() ? Box().Title + " / " + Box().Content : ""; }
  // "1" for each slot shown.
  std::string ShownSlots() const {
    std::string s;
    for (int i = 0; i < UISelectRole::kSlots; ++i) s += list->SlotAt(i)->gameObject().activeSelf() ? '1' : '0';
    return s;
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const RoleSelectorData& r : list->ListRole) ids.push_back(r.ID);
    return ids;
  }
  // Stands for no choice with -1, which no record in these tests uses as an ID.
  int Selected() const { return list->LastSelectedRole ? list->LastSelectedRole->ID : -1; }
  // Callers assert the result where the tap matters, so a toggle that refuses the click fails
  // there and not in a later check.
  bool Tap(int slot) { return list->SlotAt(slot)->UIToggle->UIToggle->Click(); }

  engine::ActionQueue queue_;
  engine::TestLoop loop;
  // The initializer uses loop, so this member must stay declared after it.
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
  PreGameTCPCmdHandler* pregame = nullptr;
  UIRoleManager* screen = nullptr;
  UISelectRole* list = nullptr;
  std::vector<std::string> raised;
  std::vector<SentLine> sent;
};

// The nine appearance parts, all zero: a role with a bare look.
constexpr const char* kZeros = "0_0_0_0_0_0_0_0_0";

// Builds ID, sex, sect, name, level, tick and look, joined by "$". The level is the ID modulo 100,
// so Record(12, "Bach") gives "12$0$3$Bach$12$0$" followed by the look.
std::string Record(int id, const std::string& name, const std::string& look = kZeros) {
  return std::to_string(id) + "$0$3$" + name + "$" + std::to_string(id % 100) + "$0$" + look;
}

// Records are separated by "|", and a record's position decides its slot even when an earlier one
// is skipped: "a$b|12$..." shows "0100". The last accepted record that has a slot becomes the
// choice, so five roles select 4 and not 5. The value 9999999999 is refused as a level, being
// beyond 32 bits, but accepted as a tick.
TEST_F(RoleScreenTest, RoleListIntoListRoleAndSlots) {
  struct Case {
    const char* what;
    std::string before;  // an earlier answer
    std::string text;
    std::vector<int> ids;
    std::string shown;
    // The ID of the chosen role, which can survive from the earlier answer even when the new text
    // lists nobody.
    int selected;
    std::string look;  // armour_helm_weapon_enhance of the first record's preview
  } cases[] = {
      {"two roles", "", "12$0$3$Bach$45$0$101_201_301_5_0_0_0_0_0|13$1$7$Lan$10$0$0_0_0_0_0_0_0_0_0", {12, 13}, "1100",
       13, "101_201_301_5"},
      {"a short record keeps its place; three parts leave the look bare", "", "a$b|12$0$3$Bach$45$0$1_2_3", {12},
       "0100", 12, "0_0_0_0"},
      {"five: all listed, the last with a slot chosen", "",
       Record(1, "A") + "|" + Record(2, "B") + "|" + Record(3, "C") + "|" + Record(4, "D") + "|" + Record(5, "E"),
       {1, 2, 3, 4, 5}, "1111", 4, "0_0_0_0"},
      {"numbers that are not decimal skip the record, which keeps its place", "",
       "x$0$3$A$1$0$" + std::string(kZeros) + "|14$0$3$B$2$0$" + kZeros + "|15$0$3$C$$0$" + kZeros +
           "|16$0$3$D$9999999999$0$" + kZeros + "|17$0$3$E$7$0x1$" + kZeros,
       {14}, "0100", 14, "0_0_0_0"},
      {"a tick past 32 bits is kept", "", "18$1$3$F$60$9999999999$" + std::string(kZeros), {18}, "1000", 18,
       "0_0_0_0"},
      {"one bad appearance part zeroes all nine", "", Record(19, "G", "1_2_x_4_5_6_7_8_9"), {19}, "1000", 19,
       "0_0_0_0"},
      {"an empty text changes nothing", Record(20, "H", "7_8_9_1_0_0_0_0_0") + "|" + Record(21, "I"), "", {20, 21},
       "1100", 21, "7_8_9_1"},
      {"a text without a role empties the list and keeps the choice", Record(22, "J"), "bad", {}, "0000", 22, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The choice outlives a list without roles, so without this reset one case could pass on the
    // previous case's selection.
    list->LastSelectedRole.reset();
    if (!c.before.empty()) RoleList(c.before);
    RoleList(c.text);
    EXPECT_EQ(Ids(), c.ids);
    EXPECT_EQ(ShownSlots(), c.shown);
    EXPECT_EQ(Selected(), c.selected);
    // An empty look marks the case where no slot is shown; the search for '1' below would then
    // find no index to use.
    if (c.look.empty()) continue;
    // The first shown slot need not be slot 0: "0100" gives index 1.
    const UISelectRole_RoleInfoToggle* first = list->SlotAt(static_cast<int>(c.shown.find('1')));
    ASSERT_NE(first->Preview(), nullptr);
    const RoleDataMini& d = first->Preview()->Data;
    EXPECT_EQ(std::to_string(d.armorid()) + "_" + std::to_string(d.helmid()) + "_" + std::to_string(d.weaponid()) +
                  "_" + std::to_string(d.weaponenhancelevel()),
              c.look);
  }
}

// Each part of the look has its own value, so a swapped pair of appearance fields would show up.
// In 101_201_301_5_6_7_8_9_10 the last four parts, 7 to 10, must arrive as wind, garment, outer
// hat and trangsuc in that order.
TEST_F(RoleScreenTest, SlotTextsAndPreview) {
  RoleList("12$1$3$Bach$45$0$101_201_301_5_6_7_8_9_10|13$0$7$Lan$10$0$" + std::string(kZeros));
  const UISelectRole_RoleInfoToggle& bach = *list->SlotAt(0);
  EXPECT_EQ(bach.UIText_RoleName->text(), "Bach");
  EXPECT_EQ(bach.UIText_RoleLevel->text(), "45");
  EXPECT_EQ(bach.UIText_RoleClass->text(), "<color=#FFEC92>Nga My</color>");
  // Sect 7 was never loaded, so the name is empty and the colour falls back to white.
  EXPECT_EQ(list->SlotAt(1)->UIText_RoleClass->text(), "<color=#FFFFFF></color>") << "an unknown sect";
  const RoleDataMini& d = bach.Preview()->Data;
  EXPECT_EQ(d.rolesex(), 1);
  EXPECT_EQ(d.windid(), 7);
  EXPECT_EQ(d.garmentid(), 8);
  EXPECT_EQ(d.outhatid(), 9);
  EXPECT_EQ(d.trangsucid(), 10);
  EXPECT_FALSE(d.has_mantleid()) << "the preview shows no mantle";
  EXPECT_FALSE(d.isriding());
  EXPECT_TRUE(bach.UIImage_RolePreview->gameObject().activeSelf());
  // The camera exists only once the preview has started, which takes one step.
  loop.Step();  // the preview starts
  ASSERT_TRUE(bach.PreviewCamera);
  EXPECT_EQ(bach.PreviewCamera.get(), bach.Preview()->ReferenceCamera.get());

  // A new list reuses each slot's preview; the previews go with the screen.
  CharacterPreview* preview = bach.Preview();
  RoleList(Record(30, "K"));
  EXPECT_EQ(list->SlotAt(0)->Preview(), preview);
  // The raw pointer could not tell that the preview is gone; the handle turns false.
  engine::Handle<CharacterPreview> kept(preview);
  canvas->RemoveUI(screen);
  loop.Step();
  EXPECT_FALSE(kept);
}

// The default choice sets LastSelectedRole without switching a toggle on. That is why the first
// tap reports only "0 on", with no "off" from slot 2 before it.
TEST_F(RoleScreenTest, SlotsAreOneGroupThatAllowsAllOff) {
  RoleList(Record(1, "A") + "|" + Record(2, "B") + "|" + Record(3, "C"));
  loop.Step();
  std::vector<std::string> reports;
  for (int i = 0; i < 3; ++i) {
    UISelectRole_RoleInfoToggle* slot = list->SlotAt(i);
    // The original handler is kept and called from the wrapper, so the selection still follows the
    // taps while they are being logged.
    auto select = slot->OnSelected;
    slot->OnSelected = [&reports, i, select](bool on) {
      reports.push_back(std::to_string(i) + (on ? " on" : " off"));
      select(on);
    };
  }
  EXPECT_EQ(Selected(), 3) << "the last record, without a tap";
  ASSERT_TRUE(Tap(0));
  EXPECT_EQ(Selected(), 1);
  ASSERT_TRUE(Tap(2));
  EXPECT_EQ(reports, (std::vector<std::string>{"0 on", "0 off", "2 on"})) << "the previous one reports off first";
  EXPECT_EQ(Selected(), 3);
  ASSERT_TRUE(Tap(2));
  EXPECT_FALSE(list->SlotAt(2)->Active()) << "all off is allowed";
  EXPECT_EQ(Selected(), 3) << "the slot that changed last";

  // Three roles are listed, so 4 matches none of them. The choice must stay as it was, and the
  // message comes up without buttons.
  list->SelectRole(4);
  EXPECT_EQ(BoxText(), "Lỗi / Thông tin nhân vật được chọn bị lỗi.");
  EXPECT_FALSE(Box().ShowButtonOK || Box().ShowButtonCancel);
  EXPECT_EQ(Selected(), 3);
}

TEST_F(RoleScreenTest, EnterNeedsAChoiceThenSendsTheRole) {
  // Packets sent while the window was set up are dropped, so the empty check below covers the
  // click alone.
  sent.clear();
  list->UIButton_EnterGame->Click();
  EXPECT_EQ(BoxText(), "Lỗi / Xin hãy chọn một nhân vật.");
  EXPECT_TRUE(Box().ShowButtonOK);
  EXPECT_TRUE(sent.empty());

  RoleList(Record(12, "Bach") + "|" + Record(13, "Lan"));
  // The list has already chosen 13, its last role; tapping slot 0 proves that the player's choice
  // of 12 is the one sent.
  ASSERT_TRUE(Tap(0));
  sent.clear();
  // The server picked in the server list is recorded as the account's latest.
  Global::Data = std::make_unique<GData>();
  Global::Data->ServerData = std::make_shared<XuanFuServerData>();
  Global::Data->ServerData->LastServer.emplace().set_nserverid(7);
  list->UIButton_EnterGame->Click();
  EXPECT_EQ(engine::PlayerPrefs::Shared().GetInt("NewLastServerInfoID"), 7);
  const Session& s = GameInstance::Game->CurrentSession;
  EXPECT_EQ(s.RoleID, 12);
  EXPECT_EQ(s.RoleName, "Bach");
  EXPECT_EQ(BoxText(), "Thông báo / Đang vào game...");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cmd, 104);
  // User ID and role ID lead the payload; what follows them is not compared.
  EXPECT_EQ(sent[0].payload.substr(0, 6), "88:12:");

  // The clock reply ends the screen and opens the game.
  Command(CMD_SYNC_TIME, {"12", "0", "0"});
  EXPECT_EQ(raised, std::vector<std::string>{"StartGameByRole"});
  loop.Step();
  EXPECT_EQ(Shown(), nullptr) << "the quiet close removes the screen";
}

// A failed connection still raises EnterGame, and OnEnterGame decides by the role record alone:
// with one the game starts, without one the error is shown and OK leads back.
TEST_F(RoleScreenTest, AFailedConnectionEntersOnlyWithARoleRecord) {
  for (bool withRecord : {false, true}) {
    SCOPED_TRACE(withRecord);
    raised.clear();
    // The fresh session the failure makes keeps the old one's record.
    GameInstance::Game->CurrentSession.roleData = withRecord ? std::make_shared<RoleData>() : nullptr;
    SocketConnectEventArgs e;
    e.ErrorMsg = "Máy chủ hiện tại đang bảo trì, xin hãy quay lại sau!";
    e.ShowMsgBox = true;
    // Called directly in place of a real network failure. Its ErrorMsg is the text the box has to
    // repeat.
    pregame->GameSocketFailed(*GameInstance::Game, e);
    if (withRecord) {
      EXPECT_EQ(raised, std::vector<std::string>{"StartGameByRole"});
      continue;
    }
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(BoxText(), "Lỗi đăng nhập / Máy chủ hiện tại đang bảo trì, xin hãy quay lại sau!");
    Box().ClickOK();
    EXPECT_EQ(raised, std::vector<std::string>{"GoBack"});
  }
}

TEST_F(RoleScreenTest, CreationAnswersEnterAtOnce) {
  RoleList(Record(12, "Bach"));
  sent.clear();
  // The answer lists the old role and the new one. The last, 40, is entered without a tap, and the
  // slot filled by the earlier list is switched off.
  Command(CMD_CREATE_ROLE, {"1", Record(12, "Bach") + "|" + Record(40, "Moi")});
  EXPECT_EQ(Ids(), (std::vector<int>{12, 40}));
  EXPECT_EQ(ShownSlots(), "0000") << "a creation answer fills no slot";
  EXPECT_EQ(GameInstance::Game->CurrentSession.RoleID, 40);
  EXPECT_EQ(GameInstance::Game->CurrentSession.RoleName, "Moi");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cmd, 104);

  // Without a role in the answer an earlier list must not stand in for it.
  sent.clear();
  // "a$b" yields no accepted role, so OnRoles clears 12 and 40 from the list. DirectEnterGame then
  // has nobody to enter with and shows the error instead of sending a packet.
  Command(CMD_CREATE_ROLE, {"1", "a$b"});
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(BoxText(), "Lỗi / Không thể khởi tạo dữ liệu đăng nhập hệ thống.");
  Box().ClickOK();
  EXPECT_EQ(raised, std::vector<std::string>{"GoBack"});
}

// Covers both sides of the check in OnCreateRole: an answer without roles opens creation while the
// list is empty and is ignored once a role is listed.
TEST_F(RoleScreenTest, NoRolesOpensCreationOnce) {
  sent.clear();
  Command(CMD_ROLE_LIST, {"0", ""});
  EXPECT_FALSE(list->gameObject().activeSelf());
  EXPECT_TRUE(screen->createRolePanel->activeSelf());
  ASSERT_EQ(sent.size(), 1u);
  // Opening the creation panel sends exactly one request, the one for the starting villages.
  EXPECT_EQ(sent[0].cmd, 40000);
  EXPECT_EQ(sent[0].payload, "88:acc");

  // Puts the list back in front of the creation panel, so the second empty answer starts from a
  // visible list.
  screen->ShowSelectRole();
  RoleList(Record(12, "Bach"));
  sent.clear();
  Command(CMD_ROLE_LIST, {"0", ""});
  EXPECT_TRUE(list->gameObject().activeSelf()) << "roles are listed";
  EXPECT_FALSE(screen->createRolePanel->activeSelf());
  EXPECT_TRUE(sent.empty());

  // Without a game object the village request cannot be sent, and the message box with its way
  // back takes its place.
  GameInstance::Game.reset();
  screen->ShowCreateRole();
  EXPECT_EQ(BoxText(), "Lỗi / Có lỗi xảy ra, hãy thử đăng nhập lại trò chơi!");
  Box().ClickOK();
  EXPECT_EQ(raised, std::vector<std::string>{"GoBack"});
}

TEST_F(RoleScreenTest, TheCreationPanelsBackButtonLeavesTheRoleScreen) {
  // The panel's GoBack is assigned in ShowCreateRole, so creation has to be opened before the
  // callback can be tested.
  Command(CMD_ROLE_LIST, {"0", ""});
  auto* panel = screen->createRolePanel->GetComponent<UICreateRole>();
  ASSERT_NE(panel, nullptr);
  // Calling an empty std::function would throw, so its presence is asserted first.
  ASSERT_TRUE(panel->GoBack);
  panel->GoBack();
  EXPECT_EQ(raised, std::vector<std::string>{"GoBack"});
}

TEST_F(RoleScreenTest, TheConnectionAsksForRolesOrEntersDirectly) {
  for (bool direct : {false, true}) {
    SCOPED_TRACE(direct);
    screen->DirectLogin = direct;
    // A direct login skips PressEnter, which normally fills in the session's role, so the test
    // supplies one itself.
    GameInstance::Game->CurrentSession.RoleID = 7;
    sent.clear();
    SocketConnectEventArgs e;
    pregame->GameSocketSuccess(*GameInstance::Game, e);
    ASSERT_FALSE(sent.empty());
    // Only the first packet is compared: 104 enters the game, 101 asks for the role list.
    EXPECT_EQ(sent[0].cmd, direct ? 104 : 101);
    if (direct) {
      EXPECT_EQ(BoxText(), "Thông báo / Đang vào game...");
    } else {
      // The user ID from the fixture, then the server ID, which is 1 here.
      EXPECT_EQ(sent[0].payload, "88:1");
    }
  }
}

// The window raises GoBack at once but disappears only with the next step, hence the step before
// looking for it.
TEST_F(RoleScreenTest, BackClosesTheSessionAndOpensTheServerList) {
  list->UIButton_Back->Click();
  EXPECT_EQ(raised, std::vector<std::string>{"GoBack"});
  loop.Step();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(pregame->SynsTimeEnterGame, nullptr) << "the session's events no longer reach the screen";
}

// Walks the whole path over a real local connection: login, role list, choice, entry and clock
// reply. The replies are keyed by the command they answer, so the client's own requests drive the
// sequence.
TEST_F(RoleScreenTest, ListsChoosesAndEntersAgainstTheStandInServer) {
  testing::StandInServer server(R"({"replies": {
    "100": [{"cmd": 100, "text": "5"}],
    "101": [{"cmd": 101, "text": "1:12$0$3$Bach$45$0$101_201_301_5_0_0_0_0_0|13$1$7$Lan$10$0$0_0_0_0_0_0_0_0_0"}],
    "104": [{"cmd": 104, "record": "RoleData", "fields": {"RoleID": 13, "RoleName": "Lan", "MapCode": 1}}],
    "105": [{"cmd": 105, "text": "{f1}:{f2}:{ticks}"}]}})");
  ASSERT_TRUE(server.Start());
  LineData line;
  line.set_gameserverip("127.0.0.1");
  // The port is read after Start, when the server is running.
  line.set_gameserverport(server.Port());
  Global::CurrentListData = line;
  // Each poll advances the scene and drains the queue. Without the drain, network events would
  // stay in queue_ and the condition could never come true.
  auto until = [&](const std::function<bool()>& done) {
    return testing::WaitUntil([&] {
      loop.Step(0.01f);
      queue_.Drain();
      return done();
    });
  };
  // The fixture had no server line, so its first Refresh did not connect; this one finds the line
  // and does.
  screen->Refresh();  // as the login line's success does
  ASSERT_TRUE(until([&] { return list->RolesCount() == 2; }));
  EXPECT_EQ(ShownSlots(), "1100");
  ASSERT_TRUE(Tap(1));
  list->UIButton_EnterGame->Click();
  ASSERT_TRUE(until([&] { return !raised.empty(); }));
  EXPECT_EQ(raised, std::vector<std::string>{"StartGameByRole"});
  // The record comes from the reply to 104, and its name shows that role 13 was entered.
  ASSERT_NE(GData::RoleData(), nullptr);
  EXPECT_EQ(GData::RoleData()->rolename(), "Lan");

  std::vector<std::string> received;
  // Command 675 is left out so that its packets cannot shift the positions checked below. Texts
  // are cut to six characters, enough for "88:13:", and a packet without text counts as empty.
  for (const auto& p : server.Received())
    if (p["cmd"] != 675) received.push_back(std::to_string(p["cmd"].get<int>()) + " " + p.value("text", "").substr(0, 6));
  ASSERT_GE(received.size(), 4u);
  EXPECT_EQ(received[1], "101 88:1");
  EXPECT_EQ(received[2], "104 88:13:");
  // The clock request must follow the entry request; its payload is not compared.
  EXPECT_EQ(received[3].substr(0, 3), "105");
}

}  // namespace
}  // namespace game
