/*
 * Drives the captcha window from a received record to the packets sent back, stepping frames
 * through a replay harness. CaptchaRecord serialises the server's record, and the fixture
 * registers the window templates, finds the open window and collects the sent answers. The tests
 * cover choosing and submitting, running out of time, missing answers or picture bytes, and an
 * answer that is not sent.
 */
#include "ui/events/UICaptcha.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/DialogRecords.pb.h"
#include "ui/events/EventTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// A 3x2 grey picture.
const std::string kCaptchaPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x00\x00\x00"
    "\x00\xb8\x1f\x39\xc6\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\x60\x64\x62\x66\x60\x61\x65\x03\x00\x00\x46\x00"
    "\x16\x77\xf5\xc8\x7f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);

// The size is set to 3 by 2 whatever the picture holds, even when its bytes are empty or cut
// short.
std::string CaptchaRecord(const std::string& picture, const std::vector<std::string>& answers) {
  G2C_Captcha captcha;
  captcha.set_data(picture);
  for (const std::string& a : answers) captcha.add_answers(a);
  captcha.set_width(3);
  captcha.set_height(2);
  return captcha.SerializeAsString();
}

struct CaptchaTest : ::testing::Test {
  testing::CanvasReplay r;
  CaptchaTest() { RegisterEventTemplates(); }
  UICaptcha* Window() const { return r.w.zone->UICaptcha.Get(); }
  // Collects the payloads sent under the captcha command; an empty list means that no answer went
  // out.
  std::vector<std::string> Answered() const {
    std::vector<std::string> texts;
    for (const auto& s : r.w.SentOf(CMD_RB_CAPTCHA)) texts.push_back(s.payload);
    return texts;
  }
};

TEST_F(CaptchaTest, TheFirstAnswerStartsChosenAndGoesOutAsUtf8) {
  r.Receive(CMD_RB_CAPTCHA, CaptchaRecord(kCaptchaPng, {"Hổ", "Rồng", "Mèo"}));
  UICaptcha* window = Window();
  ASSERT_TRUE(window);
  r.w.Step();
  EXPECT_EQ(window->UIText_Countdown->text(), "0:29") << "the first step runs at once";
  EXPECT_TRUE(window->PictureShown());
  EXPECT_EQ(window->UIImage_Captcha->sprite->texture()->width(), 3);
  std::vector<std::string> answers;
  for (UICaptcha_ToggleAnswer* a : window->Answers()) answers.push_back(a->Text());
  EXPECT_EQ(answers, (std::vector<std::string>{"Hổ", "Rồng", "Mèo"}));
  // The first answer is selected a frame after the draw, so selectedAnswer is checked only after
  // further steps.
  r.w.Step(2);
  ASSERT_TRUE(window->selectedAnswer);
  EXPECT_EQ(window->selectedAnswer->Text(), "Hổ") << "untouched, the first answer is chosen";
  ASSERT_TRUE(window->UIButton_Submit->Click());
  // The accented letter takes three bytes in UTF-8, so the expected payload is four bytes long.
  EXPECT_EQ(Answered(), std::vector<std::string>{"H\xE1\xBB\x95"});
  r.w.Step();
  EXPECT_FALSE(r.w.zone->UICaptcha.IsOpen());
}

TEST_F(CaptchaTest, AnotherAnswerCanBeChosenAndTheTimeRunsOutWithoutSending) {
  r.Receive(CMD_RB_CAPTCHA, CaptchaRecord(kCaptchaPng, {"một", "hai"}));
  r.w.Step(3);
  UICaptcha* window = Window();
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->Answers()[1]->UIToggle->Click());
  EXPECT_EQ(window->selectedAnswer->Text(), "hai");
  EXPECT_FALSE(window->Answers()[0]->UIToggle->isOn()) << "one answer at a time";
  // 116 steps of 0.25 seconds add 29 seconds, which brings the label to 0 while the last
  // one-second wait still runs. The 8 steps further down add 2 seconds and pass the end.
  r.w.loop.Steps(29 * 4, 0.25f);
  ASSERT_TRUE(r.w.zone->UICaptcha.IsOpen()) << "still within the 30 seconds";
  EXPECT_EQ(window->UIText_Countdown->text(), "0:00");
  r.w.loop.Steps(8, 0.25f);
  EXPECT_FALSE(r.w.zone->UICaptcha.IsOpen());
  EXPECT_TRUE(Answered().empty());
}

TEST_F(CaptchaTest, NoAnswersOrABadPictureLeaveTheWindowAndNoPictureBytesOpenNothing) {
  // The record has an answer, so the empty picture alone keeps the window from opening.
  r.Receive(CMD_RB_CAPTCHA, CaptchaRecord("", {"một"}));
  EXPECT_FALSE(r.w.zone->UICaptcha.IsOpen()) << "no picture bytes";

  r.Receive(CMD_RB_CAPTCHA, CaptchaRecord(kCaptchaPng, {}));
  r.w.Step(3);
  UICaptcha* empty = Window();
  ASSERT_TRUE(empty);
  // With no rows nothing is ever selected, so the button stays disabled. Calling SubmitAnswer
  // directly reaches its own check, which notifies and returns without closing.
  EXPECT_FALSE(empty->UIButton_Submit->Click()) << "nothing to submit";
  empty->SubmitAnswer();
  EXPECT_EQ(r.LastNotification(), "Hãy chọn một đáp án!");

  // A second captcha replaces the first; its picture does not decode.
  r.Receive(CMD_RB_CAPTCHA, CaptchaRecord(kCaptchaPng.substr(0, 40), {"một", "hai"}));
  // These steps let the delayed first selection run, which is what enables the submit button
  // checked below.
  r.w.Step(3);
  UICaptcha* bad = Window();
  ASSERT_TRUE(bad);
  // The second record gets a window of its own instead of redrawing the first, and so counts from
  // a full 30 seconds again.
  EXPECT_NE(bad, empty);
  EXPECT_FALSE(bad->PictureShown());
  EXPECT_FALSE(bad->UIImage_Captcha->gameObject().activeSelf());
  EXPECT_EQ(bad->Answers().size(), 2u);
  EXPECT_TRUE(bad->UIButton_Submit->interactable) << "usable without its picture";
  EXPECT_EQ(bad->UIText_Countdown->text(), "0:29");
}

TEST_F(CaptchaTest, AnAnswerTheWireRefusesStillClosesTheWindow) {
  r.Receive(CMD_RB_CAPTCHA, CaptchaRecord(kCaptchaPng, {"a:b"}));
  r.w.Step(3);
  ASSERT_TRUE(Window());
  ASSERT_TRUE(Window()->UIButton_Submit->Click());
  r.w.Step();
  // Nothing goes out for this text, yet the window closes, because SubmitAnswer raises Close
  // without regard to the outcome of Submit.
  EXPECT_TRUE(Answered().empty());
  EXPECT_FALSE(r.w.zone->UICaptcha.IsOpen());
}

}  // namespace
}  // namespace game
