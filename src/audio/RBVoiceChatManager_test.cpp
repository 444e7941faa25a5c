/*
 * Drives voice uploads and downloads against a test web service and checks what reaches the
 * service, the chat and the notifications. Requests are answered while the frame loop runs, so a
 * test starts one and then steps frames until the expected effect shows. The id that an upload
 * carried is read back from the service's request list and used to ask for the clip again. A
 * second, parameterised suite starts the same fixture with a failing service, one kind of failure
 * at a time.
 */
#include "audio/RBVoiceChatManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "audio/AudioRecorderAndPlayer.h"
#include "engine/Scene.h"
#include "net/DataHelper.h"
#include "net/NetTestSupport.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/GameInfo.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/WebServiceTestSupport.h"
#include "ui/core/UIRichText.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIChat.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string VoiceHex(const Bytes& bytes) { return DataHelper::Bytes2HexString(bytes); }
Bytes VoiceBytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A clip of n bytes running up from 0 and round again.
Bytes VoiceRamp(std::size_t n) {
  Bytes clip(n);
  // The cast keeps the index modulo 256, so byte 256 is 0 again and a clip of 1024 bytes holds
  // four equal runs.
  for (std::size_t i = 0; i < n; ++i) clip[i] = static_cast<std::uint8_t>(i);
  return clip;
}

// A game screen (and its manager) talking to a stand-in voice service at the version file's two
// addresses. The frames are short, so that the loopback answers come long before a time-out.
struct VoiceChatTest : ::testing::Test {
  explicit VoiceChatTest(const std::vector<std::string>& options = {}) : web(options) {
    // The zone is part of the text that the chat id is hashed from, so the id worked out by hand
    // below depends on this 3.
    r.w.role->set_zoneid(3);
    MainGame::GameInfo = std::make_shared<GameInfo>();
    // The manager looks the addresses up at each send, so setting them here, after the screen is
    // built, is early enough.
    MainGame::GameInfo->PushVoiceUrl = web.Url("PushVoice.aspx");
    MainGame::GameInfo->GetVoiceUrl = web.Url("GetVoice.aspx");
  }

  // Instance() is null once the screen's object is destroyed, so this may be called only while the
  // screen lives.
  RBVoiceChatManager& manager() { return *RBVoiceChatManager::Instance(); }

  // Steps frames until the condition holds. The condition is tested first, so one that is already
  // true costs no frame. The deadline runs on the wall clock and turns a missing answer into false
  // instead of an endless loop.
  bool Pump(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      r.w.loop.Step(0.001f);
      // The sleep gives the service time to answer; without it the frames would run ahead of the
      // wall clock and use up the request's time-out early.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The notification the next finished request shows.
  std::string NextNotification() {
    const std::size_t before = r.Notifications().size();
    // The placeholder makes the caller's text comparison fail readably when nothing is shown in
    // time.
    if (!Pump([&] { return r.Notifications().size() > before; })) return "(none)";
    return r.Notifications().back();
  }
  std::vector<SpriteChat> ChatLines() const {
    std::vector<SpriteChat> lines;
    for (const testing::Sent& s : r.w.SentOf(TCPGameServerCmds::CMD_SPR_CHAT)) {
      SpriteChat line;
      // A payload that does not parse fails the test but still adds a line, so the count stays
      // that of the packets.
      EXPECT_TRUE(line.ParseFromString(s.payload));
      lines.push_back(line);
    }
    return lines;
  }
  // What a download hands its callback, or nothing when it is not called.
  std::optional<Bytes> Download(const std::string& id, std::string* notice = nullptr) {
    std::optional<Bytes> got;
    bool called = false;
    manager().SendGetVoiceChatContent(id, [&](const Bytes& clip) {
      called = true;
      got = clip;
    });
    const std::size_t before = r.Notifications().size();
    // A download ends in one of two ways: the callback on success, or a new notification without a
    // call on failure. Waiting for either keeps a failed download from running into the deadline.
    EXPECT_TRUE(Pump([&] { return called || r.Notifications().size() > before; }));
    // The notice stays empty when the download succeeded, because success shows no notification.
    if (notice) *notice = r.Notifications().size() > before ? r.Notifications().back() : std::string();
    return got;
  }

  // Members are built in the order they are declared and destroyed in reverse, so the game exists
  // before the service starts and is still there when it stops.
  testing::HudReplay r;
  testsupport::WebService web;
};

TEST_F(VoiceChatTest, TheUploadRecordReadsAsWorkedOutByHand) {
  ChatVoiceData record = RBVoiceChatManager::MakeVoiceChat("Bạn", Enum::ChatChannel::Private, Bytes{0x7F, 0x00, 0xFF});
  // MD5 of "1|3|2019-12-20 00:00:00|1": role 1 of zone 3, the test clock's local time, the first clip.
  const std::string id = "CCC41F65F4D5AC893886BD6DDA8590F5";
  EXPECT_EQ(record.chatid(), id);
  // Each field opens with a tag, the field number times 8 plus the wire type. 0A is field 1 with a
  // length, and hex 20 is the id's 32 characters; 20 is field 4 as a plain number, followed by 07.
  // The clip is a record inside the record, so its 3 bytes carry an inner header and make an outer
  // length of 5.
  EXPECT_EQ(VoiceHex(DataHelper::ObjectToBytes(record)),
            "0A20" + VoiceHex(VoiceBytesOf(id)) +  // 1 ChatID
                "1204" "54C3B469"                   // 2 FromRoleName "Tôi"
                "1A05" "42E1BAA16E"                 // 3 ToRoleName "Bạn"
                "2007"                              // 4 Channel 7, private
                "2A05" "0A03" "7F00FF");            // 5 VoiceData {1 arrAudioChat}

  // Past 256 bytes the upload goes compressed and inflates to the record's own bytes.
  ChatVoiceData large = RBVoiceChatManager::MakeVoiceChat("", Enum::ChatChannel::System, Bytes(400, 127));
  // The clock has not moved, so the hashed text differs only in its last part, the counter, which
  // is now 2.
  EXPECT_NE(large.chatid(), id) << "the second clip of the same second";
  EXPECT_FALSE(large.has_channel()) << "0 is left out";
  Bytes sent = DataHelper::ObjectToBytes(large);
  ASSERT_GE(sent.size(), 2u);
  // 78 9C opens a zlib stream written at the default compression level.
  EXPECT_EQ(VoiceHex({sent[0], sent[1]}), "789C");
  EXPECT_LT(sent.size(), 256u);
  Bytes plain(1024);
  // uncompress reads the buffer's size from length and writes the inflated size back. The record
  // is some 450 bytes, so 1024 is room enough.
  uLongf length = plain.size();
  ASSERT_EQ(uncompress(plain.data(), &length, sent.data(), sent.size()), Z_OK);
  plain.resize(length);
  EXPECT_EQ(VoiceHex(plain), VoiceHex(DataHelper::EncodeRecord(large)));
}

TEST_F(VoiceChatTest, AStoredClipGoesOutAsAChatLineAndComesBackByItsId) {
  // Two in one frame, one of them long enough to travel compressed both ways.
  const Bytes first = VoiceRamp(1024), second{127, 127, 1};
  manager().SendVoiceChat("", Enum::ChatChannel::Guild, first);
  // No frame runs between the two calls, so both uploads are under way together.
  manager().SendVoiceChat("Bạn", Enum::ChatChannel::Private, second);
  ASSERT_TRUE(Pump([&] { return r.Notifications().size() == 2; }));
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Gửi tin nhắn thành công!", "Gửi tin nhắn thành công!"}));

  std::vector<SpriteChat> lines = ChatLines();
  ASSERT_EQ(lines.size(), 2u);
  std::vector<std::string> ids;
  for (const nlohmann::json& request : web.Requests()) ids.push_back(request.value("ChatID", ""));
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]) << "two clips of one second";
  // The answers may come in either order; each line names its own clip.
  for (const SpriteChat& line : lines) {
    SCOPED_TRACE(line.content());
    ASSERT_TRUE(line.content().starts_with("@VOICE_"));
    // "@VOICE_" is 7 characters long; what follows is the bare id that a download asks with.
    const std::string id = line.content().substr(7);
    const bool isFirst = id == ids[0];
    EXPECT_TRUE(isFirst || id == ids[1]);
    EXPECT_EQ(line.fromrolename(), "Tôi");
    EXPECT_EQ(line.torolename(), isFirst ? "" : "Bạn");
    EXPECT_EQ(line.channel(), isFirst ? 2 : 7);
    std::optional<Bytes> clip = Download(id);
    ASSERT_TRUE(clip);
    EXPECT_EQ(VoiceHex(*clip), VoiceHex(isFirst ? first : second));
  }
}

TEST_F(VoiceChatTest, AnUnknownIdIsAFailedDownload) {
  std::string notice;
  // The id has the right form, but no clip was uploaded under it.
  EXPECT_FALSE(Download("0123456789ABCDEF0123456789ABCDEF", &notice));
  EXPECT_EQ(notice, "Tải nội dung tin nhắn thoại thất bại. Mã lỗi: 'Error code: 404'.");
}

TEST_F(VoiceChatTest, NoLineWhileNotPlayingAndNothingOnceTheScreenIsGone) {
  r.w.game->CurrentSession.PlayGame = false;
  manager().SendVoiceChat("", Enum::ChatChannel::Near, Bytes{1});
  // The upload itself succeeded here. Only the chat line was refused, and the sender is told of a
  // failure because no listener could find the clip without it.
  EXPECT_EQ(NextNotification(), "Gửi tin nhắn thoại thất bại. Mã lỗi: 'Not in game'.");
  EXPECT_TRUE(ChatLines().empty());

  r.w.game->CurrentSession.PlayGame = true;
  manager().SendVoiceChat("", Enum::ChatChannel::Near, Bytes{1});
  // The request is under way when the screen goes. Its completion holds a handle to the manager,
  // finds it empty and does nothing.
  engine::Destroy(&r.w.zone->gameObject());
  ASSERT_TRUE(Pump([&] { return web.Requests().size() == 2; }));
  for (int i = 0; i < 50; ++i) r.w.loop.Step(0.001f);  // the answer's completion, and more frames
  // The one notification is that of the first upload, above.
  EXPECT_EQ(r.Notifications().size(), 1u);
  EXPECT_TRUE(ChatLines().empty());
}

TEST_F(VoiceChatTest, TheChatWindowSendsThroughTheServiceAndBothChatsFetchAVoiceLine) {
  // The templates must be registered before the chat window is shown, since the window is built
  // from them.
  RegisterSocialTemplates();
  r.zone().ShowUIChat();
  r.w.Step(6);
  ::game::UIChat* chat = r.zone().UIChat.Get();
  ASSERT_NE(chat, nullptr);
  ASSERT_TRUE(chat->SendVoiceChat);
  chat->SendVoiceChat("", Enum::ChatChannel::Guild, std::string("\x7f\x01", 2));
  EXPECT_EQ(NextNotification(), "Gửi tin nhắn thành công!");
  ASSERT_EQ(web.Requests().size(), 1u);
  const std::string id = web.Requests()[0].value("ChatID", "");
  EXPECT_EQ(web.Requests()[0].value("clip_bytes", 0), 2);

  // The server hands the line back as a link; a tap on it in either chat asks for the clip.
  const std::string link = "VoiceChat_" + id;
  r.Run(nlohmann::json::array({{{"cmd", 159},
                                {"record", "SpriteChat"},
                                {"fields", {{"Channel", 2}, {"FromRoleName", "Ba"},
                                            {"Content", "<link=\"" + link + "\">V</link>"}}}}})
            .dump());
  r.w.Step(2);
  ::game::UIChatBoxMini* mini = r.zone().UIChatBoxMini.Get();
  ASSERT_NE(mini, nullptr);
  // The fetched clip plays through the recorder.
  Global::Recorder = AudioRecorderAndPlayer::AddTo(*r.w.loop.scene().CreateObject("Recorder"));
  for (UIRichText* line : {chat->Lines().back().get(), mini->Lines().back().get()}) {
    ASSERT_NE(line, nullptr);
    // Checked before the at() below, which throws for a missing link.
    ASSERT_TRUE(line->ClickEvents.contains(link));
    // The wait further down is for a sound on the player, so the clip of the turn before must be
    // gone first.
    Global::Recorder->Release();
    const std::size_t before = web.Requests().size();
    line->ClickEvents.at(link)("V");
    ASSERT_TRUE(Pump([&] { return web.Requests().size() > before; }));
    EXPECT_EQ(web.Requests().back().value("request", ""), "get_voice");
    EXPECT_EQ(web.Requests().back().value("ChatID", ""), id);
    EXPECT_EQ(web.Requests().back().value("status", 0), 200);
    ASSERT_TRUE(Pump([&] { return Global::Recorder->Player->Sound.get() != nullptr; }));
    // One byte is one sample, so two samples also show that the clip is decoded as mono.
    EXPECT_EQ(Global::Recorder->Player->Sound->samples(), 2) << "the uploaded two bytes";
  }
  // Further frames give a late failure the chance to show. The single notification is the upload's
  // success.
  for (int i = 0; i < 50; ++i) r.w.loop.Step(0.001f);
  EXPECT_EQ(r.Notifications().size(), 1u) << "the downloads fail nothing";
}

// One way for the service to fail. The two causes differ only for "status0", where the upload is
// refused and the later request for that clip ends in 404.
struct VoiceFailure {
  const char* kind;
  const char* upload;    // the cause between the quotes
  const char* download;
};

struct VoiceChatFailureTest : VoiceChatTest, ::testing::WithParamInterface<VoiceFailure> {
  // GetParam() is static, so it can be read here although the base that offers it is initialised
  // after VoiceChatTest.
  VoiceChatFailureTest() : VoiceChatTest({"--voice-fail", GetParam().kind}) {}
};

TEST_P(VoiceChatFailureTest, EachFailureIsOneNotificationAndNothingElse) {
  const VoiceFailure& f = GetParam();
  const bool silent = std::string(f.kind) == "silent";
  std::string upload;
  manager().SendVoiceChat("", Enum::ChatChannel::Team, Bytes{9, 9});
  if (silent) {
    // Ten seconds of frames on the manual clock, however long the wall clock takes.
    ASSERT_TRUE(Pump([&] { return !web.Requests().empty(); }));
    r.w.loop.Step(0.f);
    r.w.loop.Steps(38);  // 9.5 s and the few frames of the wait
    EXPECT_TRUE(r.Notifications().empty());
    // The steps are a quarter of a second each: 38 make 9.5 s, still within kTimeOut, and 3 more
    // make 10.25 s, past it. The request then ends as null.
    r.w.loop.Steps(3);
    ASSERT_EQ(r.Notifications().size(), 1u);
    upload = r.Notifications().back();
  } else {
    upload = NextNotification();
  }
  EXPECT_EQ(upload, std::string("Gửi tin nhắn thoại thất bại. Mã lỗi: '") + f.upload + "'.");
  // Each of these failures returns before the chat line is sent.
  EXPECT_TRUE(ChatLines().empty());

  bool called = false;
  const std::size_t before = r.Notifications().size();
  // The id is known from the upload's own request, even though that upload failed.
  manager().SendGetVoiceChatContent(web.Requests().front().value("ChatID", ""), [&](const Bytes&) { called = true; });
  if (silent) {
    // The upload's line may fade meanwhile: compare texts, not counts.
    ASSERT_TRUE(Pump([&] { return web.Requests().size() == 2; }));
    r.w.loop.Step(0.f);
    r.w.loop.Steps(38);
    // The loop also accepts an empty list, the case where the upload's line has faded.
    for (const std::string& shown : r.Notifications()) EXPECT_EQ(shown, upload) << "nothing yet";
    r.w.loop.Steps(3);
    ASSERT_FALSE(r.Notifications().empty());
  } else {
    ASSERT_TRUE(Pump([&] { return r.Notifications().size() > before; }));
    ASSERT_EQ(r.Notifications().size(), before + 1);
  }
  // The download's text differs from the upload's, so this tells the new line from the old one.
  EXPECT_EQ(r.Notifications().back(), std::string("Tải nội dung tin nhắn thoại thất bại. Mã lỗi: '") + f.download + "'.");
  EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VoiceChatFailureTest,
    ::testing::Values(VoiceFailure{"status0", "Server can not save data", "Error code: 404"},
                      VoiceFailure{"500", "Error code: 500", "Error code: 500"},
                      VoiceFailure{"empty", "ResponseData is null", "ResponseData is null"},
                      VoiceFailure{"junk", "ResponseData is not correct", "ResponseData is not correct"},
                      VoiceFailure{"silent", "Request is null", "Request is null"}),
    [](const ::testing::TestParamInfo<VoiceFailure>& info) {
      // The kind serves as the test's name, and googletest allows only letters, digits and
      // underscores there. A new kind with any other character needs a mapping like the one for
      // "500".
      return std::string(info.param.kind == std::string("500") ? "Status500" : info.param.kind);
    });

}  // namespace
}  // namespace game
