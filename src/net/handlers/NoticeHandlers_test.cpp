/*
 * Replays server commands for message boxes, notification tips, events and kill streaks into a
 * game screen with its head-up display, then checks the windows, the log and the answers sent
 * back. A test builds a NoticeReplay, feeds it payloads through Receive or Box, and reads the
 * result from the canvas, the event board or the streak notice. Clicks on a box's buttons take the
 * other direction and end up in the recorded sent commands. Timed behaviour moves just when the
 * test runs frames, so step counts times step length give the elapsed seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "net/CommandTable.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIInputString.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UINotificationTip.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The game screen with its head-up display; the notification tip keeps every line.
struct NoticeReplay : HudReplay {
  // The sent list is emptied and the log length taken last, so a test sees what its own commands
  // cause and not what building the screen caused. The raised tip capacity keeps early lines from
  // being pushed out before they are compared.
  NoticeReplay() {
    canvas->UINotificationTip->SetMaxCapacity(1000);
    w.sent.clear();
    setupErrors = w.log.Text("Error").size();
  }
  // A null params leaves the Params field out of the record, while an empty array is sent as a
  // field without entries; the cases below use both.
  void Box(int id, int type, const nlohmann::json& params, const std::string& text = "Nội dung") {
    nlohmann::json fields = {{"ID", id}, {"MessageType", type}, {"Title", "Tiêu đề"}, {"Text", text}};
    if (!params.is_null()) fields["Params"] = params;
    Receive(CMD_RB_SHOW_MESSAGEBOX, Rec("G2C_ShowMessageBox", fields));
  }
  // Payloads in the order they were sent, as id:type:answer:value, so a comparison of the whole
  // vector also checks the order of the clicks.
  std::vector<std::string> Answers() const {
    std::vector<std::string> texts;
    for (const Sent& s : w.SentOf(CMD_RB_SHOW_MESSAGEBOX)) texts.push_back(s.payload);
    return texts;
  }
  template <class T>
  std::vector<T*> Open() const {
    return OnTopOf<T>(*canvas);
  }
  // The errors since the display was made (its missing templates are not the cases').
  std::string Errors() const { return w.log.Text("Error").substr(setupErrors); }
  // A character offset into the error text, not a number of errors. Errors() cuts the text there,
  // which holds as long as the log just grows.
  std::size_t setupErrors = 0;
  UIEventBroadboardMini& board() const { return *w.zone->UIEventBroadboardMini.Get(); }
};

bool NoticeButtonShown(const engine::Handle<engine::Button>& button) { return button->gameObject().activeSelf(); }

TEST(NoticeHandlersTest, AMessageBoxShowsItsButtonsByTheFirstParameterAndAnswersWithItsOwnID) {
  // The first parameter decides: "1" brings a Cancel button, "2" and "0" leave OK alone, and the
  // "9" after "0" is ignored. With no first parameter, missing or empty, no box appears and no
  // error is logged.
  struct Case {
    nlohmann::json params;
    bool shown, cancel;
  } cases[] = {
      {{"1"}, true, true},
      {{"2"}, true, false},
      {{"0", "9"}, true, false},
      {nullptr, false, false},
      {nlohmann::json::array(), false, false},
  };
  for (const Case& c : cases) {
    NoticeReplay r;
    // Message type 0 is the plain box; types 1 and 2 in the later tests ask for a number and a
    // text.
    r.Box(7, 0, c.params);
    std::vector<UIMessageBox*> boxes = r.Boxes();
    ASSERT_EQ(boxes.size(), c.shown ? 1u : 0u) << c.params.dump();
    EXPECT_TRUE(r.Errors().empty()) << c.params.dump();
    if (!c.shown) continue;
    EXPECT_EQ(boxes[0]->UIText_Title->text(), "Tiêu đề");
    EXPECT_EQ(boxes[0]->UIText_Content->text(), "Nội dung");
    EXPECT_TRUE(NoticeButtonShown(boxes[0]->UIButton_OK));
    EXPECT_EQ(NoticeButtonShown(boxes[0]->UIButton_Cancel), c.cancel) << c.params.dump();
    EXPECT_TRUE(r.Answers().empty()) << "nothing before the player answers";
    // The answer 7:0:OK:-1 carries the box's ID 7, its type 0, the button, and -1 in the value
    // field, as this box has no input.
    ASSERT_TRUE(boxes[0]->UIButton_OK->Click());
    EXPECT_EQ(r.Answers(), std::vector<std::string>{"7:0:OK:-1"}) << c.params.dump();
  }

  // Two boxes answered the other way round: each answers its own message.
  NoticeReplay r;
  r.Box(11, 0, {"1"});
  r.Box(12, 0, {"1"});
  std::vector<UIMessageBox*> boxes = r.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  // Boxes() lists them by arrival, so index 1 is box 12. Answering it first shows that a box keeps
  // its own ID and does not take that of the latest or the oldest message.
  ASSERT_TRUE(boxes[1]->UIButton_Cancel->Click());
  ASSERT_TRUE(boxes[0]->UIButton_OK->Click());
  EXPECT_EQ(r.Answers(), (std::vector<std::string>{"12:0:Cancel:-1", "11:0:OK:-1"}));

  // A first parameter that is not a number, or a kind of box the client does not know: nothing.
  r.w.Step();
  // A frame has run and the earlier answers are dropped, so the empty checks below speak of boxes
  // 13 and 14 alone.
  r.w.sent.clear();
  r.Box(13, 0, {"một"});
  EXPECT_NE(r.Errors().find("Command 50060 CMD_RB_SHOW_MESSAGEBOX dropped: parameter 0 is not a number"),
            std::string::npos);
  // The parameter is a valid one here, so the unknown type 3 is the sole reason for showing
  // nothing.
  r.Box(14, 3, {"1"});
  EXPECT_TRUE(r.Boxes().empty());
  EXPECT_TRUE(r.Open<UIInputNumber>().empty() && r.Open<UIInputString>().empty());
  EXPECT_TRUE(r.w.sent.empty());
}

TEST(NoticeHandlersTest, ANumberInputKeepsTheBoundsReadBeforeTheFirstBadParameter) {
  // An input without readable bounds accepts the whole 32-bit range, and its initial value is then
  // 0.
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Parameters are read in the order minimum, maximum, initial value, and reading stops at the
  // first that is not a number. So 1, 10, x keeps 1 and 10 with initial value 0, while x, 10, 3
  // keeps nothing, although its later entries are good.
  struct Case {
    nlohmann::json params;
    std::int32_t min, max, init;
  } cases[] = {
      {{"5", "x"}, 5, kMax, 0},
      {nullptr, kMin, kMax, 0},
      {{"1", "10", "3"}, 1, 10, 3},
      {{"1", "10", "x"}, 1, 10, 0},
      {{"x", "10", "3"}, kMin, kMax, 0},
      {{"-4"}, -4, kMax, 0},
  };
  for (const Case& c : cases) {
    NoticeReplay r;
    r.Box(21, 1, c.params, "Số lượng");
    std::vector<UIInputNumber*> inputs = r.Open<UIInputNumber>();
    ASSERT_EQ(inputs.size(), 1u) << c.params.dump();
    EXPECT_EQ(inputs[0]->UIText_Text->text(), "Số lượng");
    EXPECT_EQ(inputs[0]->MinValue, c.min) << c.params.dump();
    EXPECT_EQ(inputs[0]->MaxValue, c.max) << c.params.dump();
    EXPECT_EQ(inputs[0]->InitValue, c.init) << c.params.dump();
    // A bad parameter is no error for a number input, unlike the plain box, which is dropped with
    // a log line.
    EXPECT_TRUE(r.Errors().empty()) << c.params.dump();
  }

  NoticeReplay r;
  r.Box(22, 1, {"1", "10", "3"});
  r.Box(23, 1, {"1", "10", "3"});
  r.w.Step();  // the boxes start
  std::vector<UIInputNumber*> inputs = r.Open<UIInputNumber>();
  ASSERT_EQ(inputs.size(), 2u);
  // 8 lies within 1 to 10 and differs from the initial 3, so the answer 22:1:OK:8 can come from
  // the typed text alone. The cancelled box answers -1, not its initial value.
  inputs[0]->UIInput_Value->SetText("8");
  ASSERT_TRUE(inputs[0]->UIButton_OK->Click());
  ASSERT_TRUE(inputs[1]->UIButton_Cancel->Click());
  EXPECT_EQ(r.Answers(), (std::vector<std::string>{"22:1:OK:8", "23:1:Cancel:-1"}));
}

TEST(NoticeHandlersTest, ATextInputAnswersTheTypedTextAsUtf8AndATextWithAColonAsCancel) {
  // The command table must mark this command as UTF-8 text, because a typed name can hold letters
  // outside ASCII, as the one below does.
  EXPECT_EQ(FindCommand(CmdId(CMD_RB_SHOW_MESSAGEBOX))->sent, SentKind::Utf8Text);
  // The first parameter becomes the initial text and the second is ignored; without parameters the
  // field starts empty.
  struct Case {
    nlohmann::json params;
    std::string initial;
  } cases[] = {{{"Tên cũ", "bỏ qua"}, "Tên cũ"}, {nullptr, ""}};
  for (const Case& c : cases) {
    NoticeReplay r;
    r.Box(31, 2, c.params, "Nhập tên");
    std::vector<UIInputString*> inputs = r.Open<UIInputString>();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0]->UIText_Description->text(), "Nhập tên");
    EXPECT_EQ(inputs[0]->UIInput_Text->text(), c.initial);
  }

  NoticeReplay r;
  for (int id : {32, 33, 34}) r.Box(id, 2, nullptr);
  std::vector<UIInputString*> inputs = r.Open<UIInputString>();
  ASSERT_EQ(inputs.size(), 3u);
  inputs[0]->UIInput_Text->SetText("Hiệp Khách");
  ASSERT_TRUE(inputs[0]->UIButton_OK->Click());
  // A colon separates the fields of an answer, so sending this text as it is would give
  // 33:2:OK:giờ 10:30, with one field too many. The box answers Cancel with -1 although OK was
  // clicked.
  inputs[1]->UIInput_Text->SetText("giờ 10:30");
  ASSERT_TRUE(inputs[1]->UIButton_OK->Click());
  ASSERT_TRUE(inputs[2]->UIButton_Cancel->Click());
  EXPECT_EQ(r.Answers(), (std::vector<std::string>{"32:2:OK:Hiệp Khách", "33:2:Cancel:-1", "34:2:Cancel:-1"}));
  const std::string errors = r.Errors();
  EXPECT_NE(errors.find("Box 33: an answer holding ':' cannot be sent; it goes as Cancel"), std::string::npos);
  EXPECT_EQ(errors.find("10:30"), std::string::npos) << "the typed text stays out of the log";
}

TEST(NoticeHandlersTest, ATipBecomesANotificationLineOnlyWhilePlaying) {
  NoticeReplay r;
  r.Receive(CMD_RB_SHOW_NOTIFICATIONTIP, "Sự kiện bắt đầu");
  // The payload is plain text, not a record. The byte FF cannot occur in UTF-8, so it is shown as
  // the replacement character U+FFFD, whose bytes are EF BF BD, and the rest of the line is kept.
  r.Receive(CMD_RB_SHOW_NOTIFICATIONTIP, "a\xFF");
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Sự kiện bắt đầu", "a\xEF\xBF\xBD"}));
  // Outside play the tip is dropped, so the count stays at the two lines received before.
  r.w.game->CurrentSession.PlayGame = false;
  r.Receive(CMD_RB_SHOW_NOTIFICATIONTIP, "Không hiện");
  EXPECT_EQ(r.Notifications().size(), 2u);
}

TEST(NoticeHandlersTest, AnEventStartingAndEndingSwitchesTheBoardTheFramesAndItsButton) {
  NoticeReplay r;
  PlayZone& zone = r.zone();
  // The nearby players' window is opened and old texts are put on the board, since hiding and
  // clearing could not be seen on a display that starts out hidden and empty.
  zone.ShowUINearbyPlayers();
  r.board().SetEventName("Cũ");
  r.board().SetShortDesc("cũ");
  r.board().SetCustomContents({"dòng cũ"});
  ASSERT_FALSE(r.board().Visible());

  // State 1 starts the event: the flag is set, the board comes up blank, the task frame and the
  // nearby players' window go away, and the button state of event 4 becomes true.
  r.Receive(CMD_RB_EVENT_STATE, Rec("G2C_EventState", {{"EventID", 4}, {"State", 1}}));
  EXPECT_TRUE(Global::Data->ShowUIMiniEventBroadboard);
  EXPECT_TRUE(r.board().Visible());
  EXPECT_EQ(r.board().EventName(), "");
  EXPECT_EQ(r.board().ShortDesc(), "");
  EXPECT_TRUE(r.board().CustomContents().empty());
  EXPECT_FALSE(zone.UIMiniTaskAndTeamFrame.Get()->Visible());
  EXPECT_FALSE(zone.UINearbyPlayer.Get()->Visible());
  EXPECT_EQ(zone.UISpecialEventButtons.Get()->ButtonStates, (std::map<int, bool>{{4, true}}));

  r.Receive(CMD_RB_EVENT_NOTIFICATION,
            Rec("G2C_EventNotification",
                {{"EventName", "Tống Kim"}, {"ShortDetail", "Còn 10 phút"}, {"TotalInfo", {"Hạng 1", "Điểm 20"}}}));
  EXPECT_EQ(r.board().EventName(), "Tống Kim");
  EXPECT_EQ(r.board().ShortDesc(), "Còn 10 phút");
  EXPECT_EQ(r.board().CustomContents(), (std::vector<std::string>{"Hạng 1", "Điểm 20"}));

  // The start of the event hid this window, so it is opened again to show that the end hides it
  // too.
  zone.ShowUINearbyPlayers();
  r.Receive(CMD_RB_EVENT_STATE, Rec("G2C_EventState", {{"EventID", 4}, {"State", 0}}));
  EXPECT_FALSE(Global::Data->ShowUIMiniEventBroadboard);
  EXPECT_FALSE(r.board().Visible());
  EXPECT_EQ(r.board().EventName(), "Tống Kim") << "an ending event leaves the board's texts";
  EXPECT_TRUE(zone.UIMiniTaskAndTeamFrame.Get()->Visible());
  EXPECT_FALSE(zone.UINearbyPlayer.Get()->Visible()) << "hidden in both states";
  EXPECT_EQ(zone.UISpecialEventButtons.Get()->ButtonStates, (std::map<int, bool>{{4, false}}));

  // Without the board, neither changes anything.
  zone.UIEventBroadboardMini.Close();
  // Event 5 has not been seen before, so its absence from the button states shows that the handler
  // left before touching them, and not that an old value happened to match.
  r.Receive(CMD_RB_EVENT_STATE, Rec("G2C_EventState", {{"EventID", 5}, {"State", 1}}));
  r.Receive(CMD_RB_EVENT_NOTIFICATION, Rec("G2C_EventNotification", {{"EventName", "Khác"}}));
  EXPECT_FALSE(Global::Data->ShowUIMiniEventBroadboard);
  EXPECT_TRUE(zone.UIMiniTaskAndTeamFrame.Get()->Visible());
  EXPECT_EQ(zone.UISpecialEventButtons.Get()->ButtonStates.count(5), 0u);
  EXPECT_TRUE(r.Errors().empty());
}

TEST(NoticeHandlersTest, AKillStreakShowsTheNoticeWithItsNumber) {
  NoticeReplay r;
  UIStreakKillNotification* notice = r.zone().UIStreakKillNotification.Get();
  ASSERT_FALSE(notice->Visible());
  r.Receive(CMD_RB_KILLSTREAK, Rec("G2C_KillStreak", {{"KillNumber", 12}}));
  EXPECT_TRUE(notice->Visible());
  EXPECT_EQ(notice->KillNumber(), 12);
}

// The board's short-description text as it draws.
std::string NoticeBoardDetail(const NoticeReplay& r) { return r.board().UIText_EventShortDetail->text(); }

// The event name stays fixed while the detail and the lines vary. A detail of the form
// TIME|seconds starts a countdown; other plain text is shown as it is.
std::string NoticeBoardNotification(const std::string& detail, const std::vector<std::string>& lines) {
  return Rec("G2C_EventNotification", {{"EventName", "Tống Kim"}, {"ShortDetail", detail}, {"TotalInfo", lines}});
}

TEST(NoticeHandlersTest, TheEventBoardCountsDownATimeTextAndShowsTheServersLines) {
  NoticeReplay r;
  r.Receive(CMD_RB_EVENT_STATE, Rec("G2C_EventState", {{"EventID", 4}, {"State", 1}}));
  const std::vector<std::string> seven = {"1", "2", "3", "4", "5", "6", "7"};
  // 90 seconds are drawn as 1:30 before a frame has run. Seven lines are sent so that a shorter
  // list can later show what happens to the surplus.
  r.Receive(CMD_RB_EVENT_NOTIFICATION, NoticeBoardNotification("TIME|90", seven));
  EXPECT_EQ(r.board().UIText_EventName->text(), "Tống Kim");
  EXPECT_EQ(NoticeBoardDetail(r), "Thời gian: <color=green>1:30</color>") << "at once";
  EXPECT_EQ(r.board().ShownLines(), seven);
  // Four steps of 0.25 s make one second, hence 1:29. A quarter has an exact binary form, so the
  // 356 steps that follow add up to exactly 89 s and reach 0:00 without drift.
  r.w.loop.Steps(4, 0.25f);
  EXPECT_EQ(NoticeBoardDetail(r), "Thời gian: <color=green>1:29</color>");
  r.w.loop.Steps(89 * 4, 0.25f);
  EXPECT_EQ(NoticeBoardDetail(r), "Thời gian: <color=green>0:00</color>");
  r.w.loop.Steps(8, 0.25f);
  EXPECT_EQ(NoticeBoardDetail(r), "Thời gian: <color=green>0:00</color>") << "stops there";

  // Away and back: the countdown starts again from the stored text.
  r.Receive(CMD_RB_EVENT_NOTIFICATION, NoticeBoardNotification("TIME|90", seven));
  // Ten seconds pass, which would leave 1:20, so the 1:30 after hiding and showing proves a
  // restart and not a resumed countdown.
  r.w.loop.Steps(40, 0.25f);
  r.board().SetVisible(false);
  r.board().SetVisible(true);
  EXPECT_EQ(NoticeBoardDetail(r), "Thời gian: <color=green>1:30</color>");

  // Five after seven: the first five rewritten, six and seven put away.
  r.Receive(CMD_RB_EVENT_NOTIFICATION, NoticeBoardNotification("Còn 10 phút", {"a", "b", "c", "d", "e"}));
  EXPECT_EQ(NoticeBoardDetail(r), "Còn 10 phút");
  EXPECT_EQ(r.board().ShownLines(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // The surplus lines are hidden and not destroyed: five are shown, but the container still has
  // seven children.
  EXPECT_EQ(r.board().transformCustomText->transform().childCount(), 7u);
  r.w.loop.Steps(8, 0.25f);
  EXPECT_EQ(NoticeBoardDetail(r), "Còn 10 phút") << "the countdown was stopped";
  // Neither a detail nor a list is in this record; a missing list counts as an empty one and does
  // not keep the old lines.
  r.Receive(CMD_RB_EVENT_NOTIFICATION, Rec("G2C_EventNotification", {{"EventName", "Tống Kim"}}));
  EXPECT_TRUE(r.board().ShownLines().empty()) << "no list clears the lines";
  EXPECT_EQ(r.Errors().find("template"), std::string::npos) << r.Errors();
}

TEST(NoticeHandlersTest, ATimeTextWithoutItsSecondsStopsTheCountdownAndStillAppliesTheLines) {
  // These fail in different ways: letters for a number, no separator, nothing after it, a value
  // above the 32-bit maximum of 2147483647, a trailing letter, and an empty field before the
  // number.
  for (const char* bad : {"TIME|abc", "TIME", "TIME|", "TIME|99999999999", "TIME|5s", "TIME||5"}) {
    SCOPED_TRACE(bad);
    NoticeReplay r;
    r.Receive(CMD_RB_EVENT_STATE, Rec("G2C_EventState", {{"EventID", 4}, {"State", 1}}));
    r.Receive(CMD_RB_EVENT_NOTIFICATION, NoticeBoardNotification("TIME|90", {"cũ"}));
    r.w.loop.Steps(4, 0.25f);
    r.Receive(CMD_RB_EVENT_NOTIFICATION, NoticeBoardNotification(bad, {"mới 1", "mới 2"}));
    EXPECT_EQ(r.board().ShownLines(), (std::vector<std::string>{"mới 1", "mới 2"}));
    // A countdown still running would show 1:27 after these two seconds; 1:29 means that it
    // stopped and that the bad text was not drawn.
    r.w.loop.Steps(8, 0.25f);
    EXPECT_EQ(NoticeBoardDetail(r), "Thời gian: <color=green>1:29</color>") << "stopped, the text as it was";
  }
}

TEST(NoticeHandlersTest, AnEventEndingWhileTheBoardIsSlidAwayBringsTheTaskFrameBack) {
  NoticeReplay r;
  r.Receive(CMD_RB_EVENT_STATE, Rec("G2C_EventState", {{"EventID", 4}, {"State", 1}}));
  UIEventBroadboardMini& board = r.board();
  // Hiding by this button slides the board to its invisible position and swaps the two buttons,
  // which is a different state from the one the end of an event brings.
  ASSERT_TRUE(board.UIButton_Hide->Click());
  r.w.loop.Steps(4, 0.25f);
  EXPECT_EQ(board.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition, board.InvisiblePosition);
  EXPECT_TRUE(board.UIButton_Show->gameObject().activeSelf());
  EXPECT_FALSE(board.UIButton_Hide->gameObject().activeSelf());
  r.Receive(CMD_RB_EVENT_STATE, Rec("G2C_EventState", {{"EventID", 4}, {"State", 0}}));
  EXPECT_FALSE(board.Visible());
  EXPECT_TRUE(r.zone().UIMiniTaskAndTeamFrame.Get()->Visible());

  ASSERT_TRUE(board.UIButton_OpenTeamFrame);
  // The end of the event hid the board, so its object is switched on again before the button on it
  // is clicked.
  board.gameObject().SetActive(true);
  r.w.sent.clear();
  ASSERT_TRUE(board.UIButton_OpenTeamFrame->Click());
  EXPECT_EQ(r.w.sent.size(), 1u) << "the team information is asked for";
}

// The picture names of the digits shown.
std::vector<std::string> NoticeStreakDigits(const UIStreakKillNotification& notice) {
  std::vector<std::string> names;
  for (const SpriteFromArchive* digit : notice.ShownDigits()) names.push_back(digit->SpriteName);
  return names;
}

TEST(NoticeHandlersTest, AKillStreakShowsItsDigitsHoldsThemAndFadesOut) {
  NoticeReplay r;
  UIStreakKillNotification& notice = *r.zone().UIStreakKillNotification.Get();
  // The number is set without a server command while the notice is hidden, and no digits may be
  // drawn for it.
  notice.SetKillNumber(99);
  EXPECT_TRUE(notice.ShownDigits().empty()) << "nothing drawn while hidden";
  r.Receive(CMD_RB_KILLSTREAK, Rec("G2C_KillStreak", {{"KillNumber", 345}}));
  EXPECT_EQ(NoticeStreakDigits(notice), (std::vector<std::string>{"streak_number_3", "streak_number_4", "streak_number_5"}));
  // Going from three digits to two must put the third away, or 12 would be followed by the 5 of
  // 345.
  r.Receive(CMD_RB_KILLSTREAK, Rec("G2C_KillStreak", {{"KillNumber", 12}}));
  EXPECT_EQ(NoticeStreakDigits(notice), (std::vector<std::string>{"streak_number_1", "streak_number_2"}));
  r.Receive(CMD_RB_KILLSTREAK, Rec("G2C_KillStreak", {{"KillNumber", -7}}));
  EXPECT_EQ(notice.KillNumber(), -7);
  EXPECT_EQ(NoticeStreakDigits(notice), (std::vector<std::string>{"streak_number_1", "streak_number_2"}))
      << "a negative streak keeps the digits";

  // Fully visible for 5 s from the last one, then gone within 1 s.
  auto alpha = [&] { return notice.UIImage_Background->color.a; };
  // 49 steps of 0.1 s reach 4.9 s, just short of the 5 s hold. Six more give 5.5 s, in the middle
  // of the fade, and seven more 6.2 s, past its end. The margins matter because 0.1 has no exact
  // binary form.
  r.w.loop.Steps(49, 0.1f);
  EXPECT_TRUE(notice.Visible());
  EXPECT_EQ(alpha(), 1);
  r.w.loop.Steps(6, 0.1f);
  EXPECT_TRUE(notice.Visible());
  EXPECT_LT(alpha(), 1);
  EXPECT_GT(alpha(), 0);
  r.w.loop.Steps(7, 0.1f);
  EXPECT_FALSE(notice.Visible());

  // A new streak shows again at full opacity.
  r.Receive(CMD_RB_KILLSTREAK, Rec("G2C_KillStreak", {{"KillNumber", 8}}));
  EXPECT_TRUE(notice.Visible());
  EXPECT_EQ(alpha(), 1);
  EXPECT_EQ(NoticeStreakDigits(notice), (std::vector<std::string>{"streak_number_8"}));
  EXPECT_EQ(r.Errors().find("streak"), std::string::npos) << r.Errors();
}

TEST(NoticeHandlersTest, AnUndecodableRecordIsLoggedAndChangesNothing) {
  // The tip command is not in this list because its payload is plain text and has no record to
  // decode.
  for (TCPGameServerCmds cmd : {CMD_RB_SHOW_MESSAGEBOX, CMD_RB_EVENT_NOTIFICATION, CMD_RB_EVENT_STATE, CMD_RB_KILLSTREAK}) {
    NoticeReplay r;
    r.Receive(cmd, "\x0A\x05");  // cut short
    EXPECT_NE(r.Errors().find("Command " + std::to_string(CmdId(cmd)) + " " + CommandName(CmdId(cmd)) +
                              " dropped: its record does not decode"),
              std::string::npos)
        << CmdId(cmd);
    // These checks cover what the four commands change when they succeed, so a handler that acted
    // on a half-read record would be caught here.
    EXPECT_TRUE(r.Boxes().empty());
    EXPECT_FALSE(r.board().Visible());
    EXPECT_FALSE(Global::Data->ShowUIMiniEventBroadboard);
    EXPECT_TRUE(r.zone().UIMiniTaskAndTeamFrame.Get()->Visible());
    EXPECT_TRUE(r.zone().UISpecialEventButtons.Get()->ButtonStates.empty());
    EXPECT_FALSE(r.zone().UIStreakKillNotification.Get()->Visible());
    EXPECT_TRUE(r.w.sent.empty());
  }
}

}  // namespace
}  // namespace game
