/*
 * Drives the chat window inside a replayed game screen and checks what it shows, stores and sends.
 * Incoming lines enter as server records, clicks go to the window's own buttons, toggles and
 * links, and results are read back from shown lines, message boxes, notifications and recorded
 * outgoing packets. The fixture owns the screen. The chat history and the last whisper target are
 * static, so they outlive any one window and are reset around each test. The engine works frame by
 * frame, so most helpers step the loop after acting, and a check placed before that step could
 * read old state. The voice tests add a fake microphone and a real recorder, so a clip's bytes can
 * be predicted.
 */
#include "ui/social/UIChat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioRecorderAndPlayer.h"
#include "data/Loader.h"
#include "engine/Microphone.h"
#include "engine/Toggle.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "ui/core/UIMessageBox.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "ui/social/SocialTemplates.h"
#include "world/GMapData.h"

namespace game {
namespace {

using Channel = Enum::ChatChannel;

// The game screen with its HUD and the chat window's templates; the leader is "Tôi".
struct ChatWindowScreen : testing::HudReplay {
  // The base class has built the screen by now. History and target are static, so both are emptied
  // before a window can read them, and the templates are registered before a test opens the
  // window.
  ChatWindowScreen() {
    UIChat::Reset();
    RBGlobal::LastPrivateToRoleName.clear();
    RegisterSocialTemplates();
  }
  // Static state is cleared again on the way out, so tests of other fixtures in the same process
  // don't inherit lines or a target.
  ~ChatWindowScreen() {
    UIChat::Reset();
    RBGlobal::LastPrivateToRoleName.clear();
  }
  // Usable only while the window is open, so call Open, or open it another way, first.
  UIChat& window() const { return *zone().UIChat.Get(); }
  // Opens the window and lets its All tab come on.
  UIChat& Open() {
    zone().ShowUIChat();
    // The All tab is switched on by a sequence that runs over frames, not inside ShowUIChat.
    // Reading Tabs or Lines right after opening would catch the window half set up.
    w.Step(6);
    return window();
  }
  // Takes the channel as a plain number, which goes into the record unchanged, so cases such as -1
  // and 11 can be fed in too. An empty sender gives a line with no name link.
  void Chat(int channel, const std::string& from, const std::string& content, const std::string& to = "") {
    nlohmann::json item = {
        {"cmd", 159},
        {"record", "SpriteChat"},
        {"fields", {{"Channel", channel}, {"FromRoleName", from}, {"ToRoleName", to}, {"Content", content}}}};
    Run(nlohmann::json::array({item}).dump());
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    // A handle whose object is gone gives "<gone>", so a stale entry in the window's queue shows
    // up as a failed comparison and not as a bad dereference.
    for (const auto& line : window().Lines()) out.push_back(line ? line->Text() : "<gone>");
    return out;
  }
  void SwitchTab(Channel channel) {
    // A fatal assertion in a void helper leaves only the helper, so the calling test carries on
    // after a failure here. The same holds for Press and PressBox.
    ASSERT_TRUE(window().Tabs().at(channel)->Click());
    w.Step();
  }
  void Type(const std::string& text) {
    window().UIInput_ChatMessage->SetText(text);
    w.Step();  // the send button follows the input a frame later
  }
  void Press(engine::Handle<engine::Button> button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->Click());
    // The frame lets the click take effect, for example a box opening or a frame hiding, before
    // the caller looks.
    w.Step();
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (UIMessageBox* box : Boxes()) out.push_back(box->UIText_Content->text());
    return out;
  }
  void PressBox(bool ok) {
    std::vector<UIMessageBox*> boxes = Boxes();
    // Exactly one box may be open. A test that raises several must dismiss each before the next,
    // or it is unclear which one is pressed.
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE((ok ? boxes[0]->UIButton_OK : boxes[0]->UIButton_Cancel)->Click());
    w.Step();
  }
  // The chat lines sent, as records.
  std::vector<SpriteChat> SentChats() const {
    // Decodes each chat packet recorded so far in order, so tests that count lines clear w.sent
    // first.
    std::vector<SpriteChat> out;
    for (const auto& sent : w.SentOf(TCPGameServerCmds::CMD_SPR_CHAT)) out.emplace_back().ParseFromString(sent.payload);
    return out;
  }
  std::string LastChatNote() const {
    const std::vector<std::string> notes = Notifications();
    // No notification gives an empty string, since back() on an empty vector is undefined.
    return notes.empty() ? std::string() : notes.back();
  }
  // Clicks the first character of the n-th link, counted from 0, and gives false when the line has
  // fewer links. In a line with a sender, link 0 is the name and links in the content follow from
  // 1.
  static bool ClickLink(UIRichText& line, std::size_t n) {
    const auto& links = line.UIText->parsed().links;
    return n < links.size() && line.ClickAt(links[n].begin);
  }
};

// The rendered form of a Near line: coloured channel tag, then the sender as a SelectRole link,
// then the content as it came.
std::string NearLine(const std::string& from, const std::string& content) {
  return "<color=#bdfffe>[Lân cận]</color> <link=\"SelectRole\"><color=#5dabfd>" + from + "</color></link>: " + content;
}

TEST(ChatWindowTest, ChannelLabels) {
  struct Case {
    Channel channel;
    const char* tab;
    const char* frame;
  } cases[] = {
      {Channel::Default, nullptr, nullptr},     {Channel::System, "Hệ thống", nullptr},
      {Channel::System_Broad_Chat, nullptr, nullptr}, {Channel::Near, "Lân cận", "Lân cận"},
      {Channel::Private, "Mật", "Mật"},          {Channel::KuaFuLine, "Liên máy chủ", "Liên máy chủ"},
      {Channel::All, "Tất cả", nullptr},
  };
  for (const Case& c : cases) {
    // EXPECT_STREQ treats two null pointers as equal and null as different from "", so a channel
    // without a label must give null and not an empty string.
    EXPECT_STREQ(ChatChannelTabLabel(c.channel), c.tab) << static_cast<int>(c.channel);
    EXPECT_STREQ(ChatChannelFrameLabel(c.channel), c.frame) << static_cast<int>(c.channel);
  }
}

TEST(ChatWindowTest, TheHistoryKeepsFiftyLinesAChannelAndMergedTabsFollowArrival) {
  ChatWindowScreen s;
  // Lines while the window is closed are stored; a line of no stored channel is dropped.
  s.Chat(1, "", "Bảo trì");
  s.Chat(-1, "", "mất");
  UIChat& chat = s.Open();
  EXPECT_EQ(chat.currentChannel, Channel::All);
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{"<color=#fd58fd>[Hệ thống]</color>: Bảo trì"}));

  // Sends 51 lines, numbered 0 to 50, into a queue that holds 50. The oldest, number 0, falls out,
  // which leaves number 1 at the front.
  for (int i = 0; i < 51; ++i) s.Chat(5, "Ba", "câu " + std::to_string(i));
  const auto& near = UIChat::chatListData.at(Channel::Near);
  ASSERT_EQ(near.size(), 50u);
  EXPECT_EQ(near.front().chat.content(), "câu 1");
  s.w.Step();
  // The All tab has 51 stored lines to draw on, one System and 50 Near, yet shows 50. The System
  // line is cut from this view but stays in its own queue, as the last check of the test confirms.
  ASSERT_EQ(s.Texts().size(), 50u);
  EXPECT_EQ(s.Texts().back(), NearLine("Ba", "câu 50"));
  EXPECT_EQ(chat.UIScrollView_Chat->normalizedPosition().y, 0) << "the newest line in view";
  // Position 0 alone could also come from a list that never scrolled, so the offset is checked as
  // well.
  EXPECT_GT(chat.UIScrollView_Chat->contentOffset().y, 0);

  // Three channels within one millisecond: the merged tabs keep arrival order.
  s.Chat(8, "Ba", "thế giới");
  s.Chat(2, "Ba", "bang");
  s.Chat(5, "Ba", "gần");
  // The channels arrive as 8, 2, 5. A merge that walked the queues by channel number would end in
  // 2, 5, 8, so this order shows that the arrival number decides. The capped Near queue and the
  // two new lines already make 52 candidates, so the merged view is trimmed from its old end.
  for (Channel tab : {Channel::Special, Channel::All}) {
    s.SwitchTab(tab);
    const std::vector<std::string> texts = s.Texts();
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{
                  "<color=#5dfd6b>[Thế giới]</color> <link=\"SelectRole\"><color=#5dabfd>Ba</color></link>: thế giới",
                  "<color=#feb07c>[Bang hội]</color> <link=\"SelectRole\"><color=#5dabfd>Ba</color></link>: bang",
                  NearLine("Ba", "gần")}));
  }
  s.SwitchTab(Channel::Guild);
  EXPECT_EQ(s.Texts().size(), 1u);
  s.SwitchTab(Channel::System);
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{"<color=#fd58fd>[Hệ thống]</color>: Bảo trì"}));
}

// Each row opens one tab, feeds one line and gives the expected text. A Near line stays off the
// System and Team tabs, and Special takes in a team line. The lines of channels -1 and 11 appear
// on the open tab as bare red text, without tag or sender.
TEST(ChatWindowTest, WhichTabShowsANewLineAtOnce) {
  struct Case {
    Channel tab;
    int channel;
    const char* shown;  // null: not shown
  } cases[] = {
      {Channel::System, 1, "<color=#fd58fd>[Hệ thống]</color>: x"},
      {Channel::System, 5, nullptr},
      {Channel::Team, 5, nullptr},
      {Channel::Near, 5, "<color=#bdfffe>[Lân cận]</color> <link=\"SelectRole\"><color=#5dabfd>Ba</color></link>: x"},
      {Channel::Special, 4, "<color=#a072fe>[Đội ngũ]</color> <link=\"SelectRole\"><color=#5dabfd>Ba</color></link>: x"},
      {Channel::Team, -1, "<color=#ff2e2e>x</color>"},
      {Channel::System, 11, "<color=#ff2e2e>x</color>"},
  };
  for (const Case& c : cases) {
    // Puts tab and channel in one number for the failure message: the Near tab with a channel 5
    // line gives 505.
    SCOPED_TRACE(static_cast<int>(c.tab) * 100 + c.channel);
    // A fresh screen for each row, so the history of one row can't add lines to the next.
    ChatWindowScreen s;
    s.Open();
    s.SwitchTab(c.tab);
    s.Chat(c.channel, "Ba", "x");
    EXPECT_EQ(s.Texts(), c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    // A line of no stored channel is gone after a switch; the others come back.
    s.SwitchTab(Channel::All);
    // Switching rebuilds the view from the stored queues. A Near line hidden on the Team tab
    // therefore appears now, while a line that was only displayed is lost.
    EXPECT_EQ(s.Texts().size(), c.channel == -1 || c.channel == 11 ? 0u : 1u);
  }
}

TEST(ChatWindowTest, ClearingEmptiesEveryChannelAndTheMiniChatThenNewLinesShow) {
  ChatWindowScreen s;
  UIChat& chat = s.Open();
  s.Chat(5, "Ba", "một");
  s.Chat(0, "", "hai");
  ASSERT_EQ(s.zone().UIChatBoxMini.Get()->Lines().size(), 2u);
  s.Press(chat.UIButton_Clear);
  EXPECT_EQ(s.BoxTexts(), std::vector<std::string>{"Xác nhận xóa toàn bộ tin nhắn?"});
  s.PressBox(false);
  EXPECT_EQ(s.Texts().size(), 2u) << "cancel keeps all";
  s.Press(chat.UIButton_Clear);
  s.PressBox(true);
  EXPECT_TRUE(s.Texts().empty());
  EXPECT_TRUE(s.zone().UIChatBoxMini.Get()->Lines().empty());
  // Clearing empties the queues but keeps all 11 keys. Storing depends on a channel having a
  // queue, so erased keys would leave nowhere for later lines to go.
  EXPECT_EQ(UIChat::chatListData.size(), 11u);
  for (const auto& [channel, queue] : UIChat::chatListData) EXPECT_TRUE(queue.empty());
  s.Chat(5, "Ba", "ba");
  EXPECT_EQ(s.Texts(), std::vector<std::string>{NearLine("Ba", "ba")});
}

TEST(ChatWindowTest, NameClicksChooseTheWhisperTargetAndWalkLinksArePaced) {
  ChatWindowScreen s;
  UIChat& chat = s.Open();
  EXPECT_EQ(chat.UIText_SelectChatChannel->text(), "Lân cận");
  s.Chat(5, "Tôi", "của mình");
  s.Chat(5, "Ba", "<link=\"GoTo_5_10_20\">Đi</link>");
  // The click does hit the link, hence true. Only the outcome is ignored, because the sender is
  // the player's own role.
  ASSERT_TRUE(ChatWindowScreen::ClickLink(*chat.Lines()[0], 0));
  EXPECT_EQ(chat.selectedChatChannel, Channel::Near) << "one's own name does nothing";
  EXPECT_EQ(chat.selectedPlayerName, "");

  UIRichText& line = *chat.Lines()[1];
  ASSERT_TRUE(ChatWindowScreen::ClickLink(line, 0));
  EXPECT_EQ(chat.selectedChatChannel, Channel::Private);
  EXPECT_EQ(chat.selectedPlayerName, "Ba");
  EXPECT_EQ(chat.UI_SelectChannelFrame->lastSelectedChanned, Channel::Private);
  EXPECT_EQ(chat.UIText_SelectChatChannel->text(), "Mật - <color=#6bc4ff>[Ba]</color>");

  // A changed tick value is the sign that a walk search started.
  const std::int64_t before = s.zone().LastClickMoveTicks;
  ASSERT_TRUE(ChatWindowScreen::ClickLink(line, 1));
  const std::int64_t first = s.zone().LastClickMoveTicks;
  EXPECT_NE(first, before);
  // One frame of 0.25 s. The click at 250 ms is refused and the one at 500 ms accepted, and the
  // tick then reads first + 500, so a refused click doesn't restart the wait.
  s.w.loop.Steps(1, 0.25f);
  ASSERT_TRUE(ChatWindowScreen::ClickLink(line, 1));
  EXPECT_EQ(s.zone().LastClickMoveTicks, first) << "250 ms later: one search only";
  s.w.loop.Steps(1, 0.25f);
  ASSERT_TRUE(ChatWindowScreen::ClickLink(line, 1));
  EXPECT_EQ(s.zone().LastClickMoveTicks, first + 500);
}

TEST(ChatWindowTest, SendingRefusesEmptyAndTargetlessLinesAndCleansTheText) {
  ChatWindowScreen s;
  UIChat& chat = s.Open();
  // Drops whatever opening the screen and window sent, so only this test's packets are counted.
  s.w.sent.clear();
  // The second row holds nothing but tags and a space. It must count as empty, so the emptiness
  // check has to come after the tags are stripped.
  struct Refusal {
    const char* typed;
    const char* box;
  } refusals[] = {
      {"  ", "Hãy nhập vào nội dung chat."},
      {"<b></b> <color=red></color>", "Hãy nhập vào nội dung chat."},
  };
  for (const Refusal& r : refusals) {
    s.Type(r.typed);
    s.Press(chat.UIButton_SendChat);
    EXPECT_EQ(s.BoxTexts(), std::vector<std::string>{r.box}) << r.typed;
    s.PressBox(true);
  }
  EXPECT_TRUE(s.SentChats().empty());

  // A target set, then a non-private line: no addressee; tags hidden behind tags go too.
  chat.selectedPlayerName = "Ba";
  // Removing the inner <b> from "<<b>b>" leaves a new "<b>", so a single pass would let a tag
  // through. The three spaces shrink to one, and the byte ff, which is not valid UTF-8, becomes
  // the replacement character ef bf bd.
  s.Type("<<b>b>xin   chào\xff");
  s.Press(chat.UIButton_SendChat);
  ASSERT_EQ(s.SentChats().size(), 1u);
  EXPECT_EQ(s.SentChats()[0].torolename(), "");
  EXPECT_EQ(s.SentChats()[0].content(), "xin chào\xef\xbf\xbd");
  EXPECT_EQ(s.SentChats()[0].channel(), 5);
  EXPECT_EQ(chat.UIInput_ChatMessage->text(), "");
  EXPECT_TRUE(s.Texts().empty()) << "the line shows when the server sends it back";
}

TEST(ChatWindowTest, PrivateBeforeATargetShowsThePlaceholderAndSendsNothing) {
  ChatWindowScreen s;
  UIChat& chat = s.Open();
  s.w.sent.clear();
  // Sets the toggle directly. The change still travels through the channel frame to the window,
  // which redraws its channel button.
  chat.UI_SelectChannelFrame->channelToggles.at(Channel::Private)->SetIsOn(true);
  EXPECT_EQ(chat.UIText_SelectChatChannel->text(), "Mật - <color=#6bc4ff>[Chưa có]</color>");
  // The placeholder lives only in the button's text. Were it stored as the target, the empty-name
  // check would pass and the line would go to a player called "Chưa có".
  EXPECT_EQ(chat.selectedPlayerName, "");
  s.Type("xin chào");
  s.Press(chat.UIButton_SendChat);
  EXPECT_EQ(s.BoxTexts(), std::vector<std::string>{"Không có tên người chơi cần gửi tin mật!"});
  EXPECT_TRUE(s.SentChats().empty());
}

TEST(ChatWindowTest, ASentLineCarriesTheFourFieldsAndNothingElse) {
  ChatWindowScreen s;
  // Set after the fixture, whose constructor clears it, and before Open, when the window picks it
  // up.
  RBGlobal::LastPrivateToRoleName = "Ba";
  UIChat& chat = s.Open();
  EXPECT_EQ(chat.selectedChatChannel, Channel::Private) << "the last target is taken on opening";
  EXPECT_EQ(chat.UIText_SelectChatChannel->text(), "Mật - <color=#6bc4ff>[Ba]</color>");
  s.w.sent.clear();
  s.Type("hi");
  s.Press(chat.UIButton_SendChat);
  const auto sent = s.w.SentOf(TCPGameServerCmds::CMD_SPR_CHAT);
  ASSERT_EQ(sent.size(), 1u);
  // FromRoleID 1 (the session's), FromRoleName "Tôi", ToRoleName "Ba", Content "hi", Channel 7.
  EXPECT_EQ(sent[0].payload, std::string("\x08\x01\x12\x04T\xc3\xb4i\x1a\x02" "Ba\x22\x02hi\x28\x07", 18));
}

TEST(ChatWindowTest, TheChannelFrameRefusesBadTargetsAndConfirmsAGoodOne) {
  ChatWindowScreen s;
  UIChat& chat = s.Open();
  UIChat_SelectChannelFrame& frame = *chat.UI_SelectChannelFrame;
  EXPECT_FALSE(frame.Visible());
  s.Press(chat.UIButton_SelectChatChannel);
  ASSERT_TRUE(frame.Visible());
  // The second row is the player's own name with spaces around it, so it is refused only if the
  // name is trimmed before it is compared.
  struct Case {
    const char* typed;
    const char* box;
  } cases[] = {
      {"   ", "Hãy nhập vào tên người chơi muốn chat cùng, sau đó ấn OK!"},
      {" Tôi ", "Không thể tự chat mật với bản thân mình!"},
  };
  for (const Case& c : cases) {
    frame.UIInput_ChatTo->SetText(c.typed);
    s.Press(frame.UIButton_OKChatTo);
    EXPECT_EQ(s.BoxTexts(), std::vector<std::string>{c.box});
    s.PressBox(true);
    EXPECT_EQ(frame.PrivateChatToPlayerName, "");
  }
  // One OK has to update the remembered target, the window's target, its channel and the Private
  // toggle together.
  frame.UIInput_ChatTo->SetText(" Ba ");
  s.Press(frame.UIButton_OKChatTo);
  EXPECT_EQ(RBGlobal::LastPrivateToRoleName, "Ba");
  EXPECT_EQ(chat.selectedPlayerName, "Ba");
  EXPECT_EQ(chat.selectedChatChannel, Channel::Private);
  EXPECT_TRUE(frame.channelToggles.at(Channel::Private)->gameObject().activeSelf());
  EXPECT_FALSE(frame.Visible()) << "a choice closes the frame";

  // Choosing the channel already chosen raises nothing.
  int raised = 0;
  // Replaces the window's own handler, so from here on the window no longer follows the frame's
  // choice.
  frame.ChannelSelected = [&](Channel) { ++raised; };
  frame.SelectChannel(Channel::Private);
  EXPECT_EQ(raised, 0);
  frame.SelectChannel(Channel::Special);
  EXPECT_EQ(raised, 1);
}

TEST(ChatWindowTest, TokensKeepBelowTheInputLimit) {
  ChatWindowScreen s;
  s.w.LoadMap();
  // Fixes the map number that the location token must carry, here "@GOTO_5_".
  s.w.role->set_mapcode(5);
  s.w.Step(2);
  UIChat& chat = s.Open();
  ASSERT_TRUE(chat.UI_SelectStickerFrame->Buttons().size() > 1);
  s.Press(chat.UIButton_SelectSticker);
  ASSERT_TRUE(chat.UI_SelectStickerFrame->Visible());
  s.Press(chat.UI_SelectStickerFrame->Buttons()[0]->UIButton);
  EXPECT_EQ(chat.UIInput_ChatMessage->text(), "#0");
  EXPECT_TRUE(chat.UI_SelectStickerFrame->Visible()) << "a pick leaves the frame open";

  s.Press(chat.UIButton_SendCurrentLocation);
  const std::string typed = chat.UIInput_ChatMessage->text();
  // rfind with position 0 matches only at the start, so this is a prefix check. The "#0" in front
  // shows that a token is appended to the text and doesn't replace it.
  ASSERT_EQ(typed.rfind("#0@GOTO_5_", 0), 0u) << typed;
  // Length in characters, not bytes: the token goes on only while the sum stays below the limit.
  const int limit = chat.UIInput_ChatMessage->characterLimit;
  ASSERT_GT(limit, 0);
  std::string fill;
  // The typed text is plain ASCII, so its size equals its character count, and the fill brings the
  // total to limit - 2. With a limit of 50 and 15 typed characters, that is 33 letters and 48 in
  // all. The two characters of "#1" then reach 50 exactly, which is refused.
  for (int i = static_cast<int>(typed.size()); i < limit - 2; ++i) fill += "\xc4\x83";  // ă, two bytes
  chat.UIInput_ChatMessage->SetText(typed + fill);
  s.Press(chat.UI_SelectStickerFrame->Buttons()[1]->UIButton);
  EXPECT_EQ(s.LastChatNote(), "Độ dài tin nhắn đã vượt quá giới hạn!");
  EXPECT_EQ(chat.UIInput_ChatMessage->text(), typed + fill) << "at the limit: refused";
  // Removes two bytes, which is one ă, so the token now ends at limit - 1.
  fill.resize(fill.size() - 2);
  chat.UIInput_ChatMessage->SetText(typed + fill);
  s.Press(chat.UI_SelectStickerFrame->Buttons()[1]->UIButton);
  EXPECT_EQ(chat.UIInput_ChatMessage->text(), typed + fill + "#1") << "one below: taken";

  chat.UIInput_ChatMessage->SetText("");
  Global::CurrentMapData->Setting.IsCopyScene = true;
  s.Press(chat.UIButton_SendCurrentLocation);
  EXPECT_EQ(s.LastChatNote(), "Bản đồ hiện tại không cho phép lấy vị trí!");
  // The copy-scene flag is still set, yet the other message is expected: the map lookup is checked
  // before the flag.
  s.w.role->set_mapcode(987654);
  s.Press(chat.UIButton_SendCurrentLocation);
  EXPECT_EQ(s.LastChatNote(), "Không tìm thấy bản đồ hiện tại!");
  EXPECT_EQ(chat.UIInput_ChatMessage->text(), "");
}

TEST(ChatWindowTest, ClosingWithTextAsksAndTheVoiceFrameTakesTheTextAddressee) {
  ChatWindowScreen s;
  UIChat& chat = s.Open();
  std::vector<std::string> voices;
  // Stands in for the window's real sender and flattens each call to "addressee|channel|clip".
  chat.SendVoiceChat = [&](const std::string& to, Channel channel, const std::string& clip) {
    voices.push_back(to + "|" + std::to_string(static_cast<int>(channel)) + "|" + clip);
  };
  UIChat_VoiceChatFrame& voice = *chat.UI_VoiceChatFrame;
  s.Press(chat.UIButton_VoiceChat);
  ASSERT_TRUE(voice.Visible());
  s.Press(voice.UIButton_Send);
  EXPECT_EQ(s.BoxTexts(), std::vector<std::string>{"Không có đoạn thu âm nào, không thể gửi đi!"});
  s.PressBox(true);
  // A finished recording stands in for the recorder's; a target set, a non-private channel.
  chat.selectedPlayerName = "Ba";
  voice.VoiceData = "clip";
  s.Press(voice.UIButton_Send);
  // Nothing stands before the first bar: the channel is Near, so the clip goes without the chosen
  // target's name.
  EXPECT_EQ(voices, std::vector<std::string>{"|5|clip"});
  EXPECT_FALSE(voice.Visible());
  s.Press(chat.UIButton_VoiceChat);
  EXPECT_FALSE(voice.VoiceData) << "shown with no recording";

  s.Type("chưa gửi");
  s.Press(chat.UIButton_Close);
  EXPECT_EQ(s.BoxTexts(),
            std::vector<std::string>{"Nội dung Chat vẫn chưa được gửi. Xác nhận <color=yellow>thoát</color>?"});
  s.PressBox(false);
  EXPECT_TRUE(s.zone().UIChat.IsOpen());
  s.Press(chat.UIButton_Close);
  s.PressBox(true);
  EXPECT_FALSE(s.zone().UIChat.IsOpen());
  // The mini chat opens it again, with the history.
  s.zone().UIChatBoxMini.Get()->OpenChatBox();
  EXPECT_TRUE(s.zone().UIChat.IsOpen());
}

// A microphone reading 0.5 (byte 191) for the life of a test.
struct ChatVoiceMicrophone {
  ChatVoiceMicrophone() { engine::Microphone::SetSampleSource([](std::int64_t) { return 0.5f; }); }
  ~ChatVoiceMicrophone() {
    // Any running recording ends before its sample source is taken away. The source is global, so
    // leaving it set would feed later tests.
    engine::Microphone::End("");
    engine::Microphone::SetSampleSource(nullptr);
  }
};

TEST(ChatWindowTest, TheVoiceFrameRecordsPlaysBackAndSendsThroughTheRecorder) {
  // Declared before the screen, so it is destroyed after it and the sample source outlasts the
  // recorder in the scene.
  ChatVoiceMicrophone microphone;
  ChatWindowScreen s;
  Global::Recorder = AudioRecorderAndPlayer::AddTo(*s.w.loop.scene().CreateObject("Recorder"));
  AudioRecorderAndPlayer& recorder = *Global::Recorder;
  UIChat& chat = s.Open();
  std::vector<std::string> clips;
  chat.SendVoiceChat = [&](const std::string&, Channel, const std::string& clip) { clips.push_back(clip); };
  UIChat_VoiceChatFrame& voice = *chat.UI_VoiceChatFrame;
  s.Press(chat.UIButton_VoiceChat);

  ASSERT_TRUE(voice.UIToggle_Record->Click());
  EXPECT_EQ(s.LastChatNote(), "Bắt đầu thu âm!");
  s.w.Step(20);
  // Still recording: nothing to send yet.
  s.Press(voice.UIButton_Send);
  EXPECT_EQ(s.BoxTexts(), std::vector<std::string>{"Không có đoạn thu âm nào, không thể gửi đi!"});
  s.PressBox(true);
  EXPECT_TRUE(clips.empty());
  ASSERT_TRUE(voice.UIToggle_Record->Click());  // 22 frames of 0.05 s in all
  EXPECT_EQ(s.LastChatNote(), "Ngừng thu âm!");
  ASSERT_TRUE(voice.VoiceData);
  // One byte per sample: 1.1 s at 44100 samples a second is 48510 bytes, give or take one for
  // rounding. The 22 frames are the 20 stepped plus one each for the Send press and the box press,
  // during which recording goes on.
  EXPECT_NEAR(static_cast<double>(voice.VoiceData->size()), 1.1 * 44100, 1.0);
  EXPECT_EQ(*voice.VoiceData, std::string(voice.VoiceData->size(), '\xbf'));
  EXPECT_EQ(recorder.ResultData(), voice.VoiceData);

  s.w.Step();
  EXPECT_TRUE(voice.UIButton_Play->interactable);
  s.Press(voice.UIButton_Play);
  EXPECT_TRUE(recorder.Player->IsPlaying());
  // Compares pointers: the player holds the recorder's own clip, not a copy.
  EXPECT_EQ(recorder.Player->Sound.get(), recorder.Result().get());

  // Copied before sending, so the comparison doesn't rely on what the frame keeps once it has
  // hidden.
  const std::string recorded = *voice.VoiceData;
  s.Press(voice.UIButton_Send);
  EXPECT_EQ(clips, std::vector<std::string>{recorded});
  EXPECT_FALSE(voice.Visible());
  EXPECT_FALSE(recorder.Result()) << "released with the frame";
  EXPECT_FALSE(recorder.Player->IsPlaying());
  EXPECT_FALSE(recorder.Player->Sound);

  // Closing the window lets a held recording go too.
  recorder.Record();
  s.w.Step(2);
  recorder.StopRecording();
  ASSERT_TRUE(recorder.Result());
  // This recording was made directly on the recorder with the voice frame hidden. The input line
  // is empty, so the window closes without asking.
  s.Press(chat.UIButton_Close);
  EXPECT_FALSE(s.zone().UIChat.IsOpen());
  EXPECT_FALSE(recorder.Result());
}

TEST(ChatWindowTest, TheVoiceFrameClosesAtOnceWithoutARecordingAndAsksWithOne) {
  ChatVoiceMicrophone microphone;
  ChatWindowScreen s;
  Global::Recorder = AudioRecorderAndPlayer::AddTo(*s.w.loop.scene().CreateObject("Recorder"));
  AudioRecorderAndPlayer& recorder = *Global::Recorder;
  UIChat& chat = s.Open();
  UIChat_VoiceChatFrame& voice = *chat.UI_VoiceChatFrame;
  int closes = 0;
  // Counts calls to tell the two ways out apart: with no recording, closing hides the frame and
  // calls Close, while confirming the box hides it without the call.
  voice.Close = [&closes] { ++closes; };
  s.Press(chat.UIButton_VoiceChat);
  s.Press(voice.UIButton_Close);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(voice.Visible());
  EXPECT_TRUE(s.BoxTexts().empty());

  s.Press(chat.UIButton_VoiceChat);
  ASSERT_TRUE(voice.UIToggle_Record->Click());
  s.w.Step(4);
  ASSERT_TRUE(voice.UIToggle_Record->Click());
  ASSERT_TRUE(voice.VoiceData);
  s.Press(voice.UIButton_Close);
  EXPECT_EQ(s.BoxTexts(), std::vector<std::string>{"Tin nhắn vẫn chưa được gửi đi, xác nhận đóng khung?"});
  s.PressBox(false);
  EXPECT_TRUE(voice.Visible());
  EXPECT_TRUE(recorder.Result()) << "kept on Cancel";
  s.Press(voice.UIButton_Close);
  s.PressBox(true);
  EXPECT_FALSE(voice.Visible());
  EXPECT_FALSE(recorder.Result()) << "released on OK";
  EXPECT_EQ(closes, 1) << "OK only hides";
}

TEST(ChatWindowTest, AnotherRoleEnteringStartsWithoutHistoryOrTarget) {
  ChatWindowScreen s;
  // The fixture's reset also forgot the last role, so this is a first entry and gives the second
  // call something to compare with.
  UIChat::EnterWithRole(1);
  // No window is open here, so the line goes straight to the stored history.
  s.Chat(5, "Ba", "một");
  RBGlobal::LastPrivateToRoleName = "Ba";
  UIChat::EnterWithRole(1);  // the same role reconnects
  EXPECT_EQ(UIChat::chatListData.at(Channel::Near).size(), 1u);
  EXPECT_EQ(RBGlobal::LastPrivateToRoleName, "Ba");
  UIChat::EnterWithRole(2);
  EXPECT_TRUE(UIChat::chatListData.at(Channel::Near).empty());
  EXPECT_EQ(RBGlobal::LastPrivateToRoleName, "");
}

}  // namespace
}  // namespace game
