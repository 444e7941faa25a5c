/*
 * Drives the login window through its own controls against a local web server whose replies are
 * files in a temporary folder. A test writes the reply for a request, points the service address
 * at it or at an error page, clicks, and pumps frames until a message box or a success ends the
 * attempt. The server keeps each posted body as a ".request" file next to the reply, which lets
 * tests check what was sent. Most behaviour is laid out as tables of reply and expected box. The
 * network runs in real time and the window in frames, so waiting has to advance both.
 */
#include "ui/login/UILoginGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Button.h"
#include "engine/CredentialStore.h"
#include "engine/InputField.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Toggle.h"
#include "engine/testdata/AssetTestSupport.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TimeManager.h"
#include "net/proto/LoginRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBResourceCrypto.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/SDKSession.h"

namespace game {
namespace {

constexpr const char* kWaitText = "Đang kiểm tra thông tin tài khoản, xin đợi giây lát...";
constexpr const char* kConnect[] = {"Lỗi kết nối", "Không thể đăng nhập. Hãy kiểm tra kết nối mạng."};
constexpr const char* kUndecodable[] = {"Lỗi đăng nhập", "Đăng nhập thất bại, vui lòng thử lại sau."};

// Computes the expected digest through OpenSSL, independently of the helper the window uses. Each
// byte becomes two capital hex digits, so the 16 bytes of an MD5 give 32 characters; the padding
// keeps a byte such as 0x0A as "0A".
std::string Md5Upper(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02X}", digest[i]);
  return hex;
}

// Only the id varies, since it decides between failure and success. The other fields are the
// values a successful check has to carry into the session and the launch parameters.
std::string VerifyReply(const std::string& userId) {
  ServerVerifySIDData r;
  r.set_strplatformuserid(userId);
  r.set_straccountname("demo");
  r.set_ltime(123456789012LL);
  r.set_strcm("1");
  r.set_strtoken("gs-token");
  return r.SerializeAsString();
}

// Fixture with a web server, a game loop and the game's globals. The members are built in the
// order declared: the folder, its subfolders, the server that reads from them, then the loop and
// the canvas. Only then does the constructor's body set up the globals.
struct UILoginGameTest : ::testing::Test {
  UILoginGameTest() {
    // The digest text set here is the one the session check test puts in front of the time.
    engine::Settings::Instance().LoadTexts(R"({"accountDigestText": "Q1w2E3r4T5", "inflateCapBytes": 4194304})");
    RBResourceCrypto::SetKey(std::string(256, '7'));
    // An in-memory store keeps the passwords used here out of the machine's own store.
    engine::CredentialStore::SetCurrent(engine::MakeMemoryCredentialStore());
    Super::RegisterTemplates();
    GameInstance::Game = std::make_shared<TCPGame>();
    auto info = std::make_shared<GameInfo>();
    info->LoginAccountSDK = server.Url("/reply/login");
    info->VerifyAccountSDK = server.Url("/reply/verify");
    info->RegisterAccountSDK = server.Url("/reply/register");
    MainGame::GameInfo = info;
    // By default the login request succeeds, so tests about the session check need to write only
    // the "verify" reply.
    LoginRep login;
    login.set_errorcode(0);
    login.set_accesstoken("access-1");
    login.set_lastlogintime("2026-12-30 10:00:00");
    login.set_lastloginip("10.0.0.9");
    Write("login", login.SerializeAsString());
  }
  ~UILoginGameTest() override {
    ResetGameState();
    engine::Templates::Reset();
    engine::Settings::Instance().Reset();
    // Drops the in-memory store, so that passwords kept by one test are not found by the next.
    engine::CredentialStore::SetCurrent(nullptr);
  }

  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the server can be asked for it. Binary mode keeps record bytes from being changed as line
    // ends.
    std::ofstream(folder / "web" / name, std::ios::binary) << bytes;
  }
  UILoginGame* Open() {
    auto* window = CanvasManager::LoadUITemplate<UILoginGame>(UILoginGame::kTemplate);
    // The step lets Start run, which subscribes the buttons; a click before it would do nothing.
    canvas->AddUI(window);
    window->LoginSuccess = [this] { ++successes; };
    loop.Step(0.001f);
    return window;
  }
  // Frames of 1 ms (of `dt` where a time-out is wanted) until the box asks for OK or the login
  // succeeded.
  bool Pump(float dt = 0.001f) {
    // A limit in real time, whatever the frame length, so that a login that never ends makes the
    // test fail instead of hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The wait box has no OK button, so it does not end the loop. A success left from an earlier
    // attempt would end it at once, which is why tests that log in repeatedly set successes back
    // to 0.
    while (!(box().ShowButtonOK || successes > 0)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      loop.Step(dt);
      // Gives the server real time to answer; simulated frames alone would run ahead of it.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Login(UILoginGame* window, const std::string& name, const std::string& password) {
    window->Input_LoginUserName->SetText(name);
    window->Input_LoginPassword->SetText(password);
    window->Button_Login->Click();
    // Checked straight after the click, before any frame, so the wait has to appear at once.
    EXPECT_EQ(box().Content, kWaitText);
  }
  UI::MessageBox::UIMessageBox& box() { return *canvas->UIMessageBox; }

  engine::TempFolder folder;
  // Exists for its side effect: as an initialiser between folder and server it creates both
  // subfolders before the server is pointed at "web".
  bool made = std::filesystem::create_directories(folder / "web") && std::filesystem::create_directories(folder / "persistent");
  engine::testsupport::WebServer server{folder / "web"};
  engine::TestLoop loop{engine::ConfigUnder(folder.path())};
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*root);
  int successes = 0;
};

TEST_F(UILoginGameTest, TheSessionCheckTable) {
  struct Case {
    const char* name;
    std::string body;
    const char* path;  // the check's address; the reply file otherwise
    const char* title;  // nullptr: success
    std::string text;
  } cases[] = {
      {"-1", VerifyReply("-1"), nullptr, "Lỗi đăng nhập", "Sai tài khoản hoặc mật khẩu."},
      {"-2", VerifyReply("-2"), nullptr, "Lỗi đăng nhập", "Phiên đăng nhập đã hết hạn, hãy thử đăng nhập lại."},
      {"-10", VerifyReply("-10"), nullptr, "Lỗi đăng nhập", "Sai cấu trúc dữ liệu."},
      {"-3:300", VerifyReply("-3:300"), nullptr, "Lỗi đăng nhập",
       "Tài khoản hiện bị khóa đăng nhập, hãy thử lại sau 300 giây nữa."},
      {"-3", VerifyReply("-3"), nullptr, "Lỗi đăng nhập", "Tài khoản hiện bị khóa đăng nhập, hãy thử lại sau 0 giây nữa."},
      {"-30", VerifyReply("-30"), nullptr, "Lỗi đăng nhập",
       "Tài khoản hiện bị khóa đăng nhập, hãy thử lại sau 0 giây nữa."},
      {"-3:x", VerifyReply("-3:x"), nullptr, "Lỗi đăng nhập",
       "Tài khoản hiện bị khóa đăng nhập, hãy thử lại sau 0 giây nữa."},
      {"-4", VerifyReply("-4"), nullptr, "Lỗi đăng nhập",
       "Tài khoản hiện đang bị khóa, vui lòng liên hệ bộ phận hỗ trợ để được giúp đỡ."},
      {"empty id", VerifyReply(""), nullptr, kUndecodable[0], kUndecodable[1]},
      {"-9", VerifyReply("-9"), nullptr, kUndecodable[0], kUndecodable[1]},
      {"empty body", "", nullptr, "Lỗi đăng nhập", "Server đang bảo trì, vui lòng thử lại sau."},
      {"not a record", "\xFF\xFF\xFF", nullptr, kUndecodable[0], kUndecodable[1]},
      {"status 500", "", "/status/500", kConnect[0], kConnect[1]},
      {"time-out", "", "/hang", kConnect[0], kConnect[1]},
      {"a user id", VerifyReply("100234"), nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parameters are global, so they are emptied to make the "uid" check on failures and the
    // exact comparison on success speak for this case alone.
    Global::RootParams.clear();
    successes = 0;
    box().Hide();
    MainGame::GameInfo->VerifyAccountSDK = server.Url(c.path ? c.path : "/reply/verify");
    Write("verify", c.body);
    UILoginGame* window = Open();
    Login(window, "demo", "secret-pw");
    // Frame time counts towards the check's time-out: with frames of 0.25 s, 10 s are reached
    // after 40 frames, against 10000 frames of 1 ms.
    ASSERT_TRUE(Pump(c.path && std::string(c.path) == "/hang" ? 0.25f : 0.001f));
    const Session& session = GameInstance::Game->CurrentSession;
    // The login reply's values are kept whatever the check says.
    EXPECT_EQ(session.UserToken, "access-1");
    EXPECT_EQ(SDKSession::AccessToken, "access-1");
    EXPECT_EQ(session.LastLoginIP, "10.0.0.9");
    EXPECT_EQ(session.LastLoginTime, "2026-12-30 10:00:00");
    if (c.title) {
      EXPECT_EQ(successes, 0);
      EXPECT_EQ(box().Title, c.title);
      EXPECT_EQ(box().Content, c.text);
      EXPECT_TRUE(box().Visible());
      // A failed check must not leave launch parameters that look like a login.
      EXPECT_FALSE(Global::RootParams.contains("uid"));
    } else {
      EXPECT_EQ(successes, 1);
      EXPECT_EQ(box().Content, kWaitText) << "the wait box stays for the screen chain";
      EXPECT_FALSE(box().ShowButtonOK);
      std::map<std::string, std::string, std::less<>> launch = {
          {"uid", "100234"}, {"n", "demo"}, {"t", "123456789012"}, {"cm", "1"}, {"token", "gs-token"}};
      // Compares the whole map, so an extra parameter fails as well as a missing one.
      EXPECT_EQ(Global::RootParams, launch);
      EXPECT_EQ(session.UserID, "100234");
      EXPECT_EQ(session.UserName, "demo");
      EXPECT_EQ(session.TimeActive, 123456789012LL);
      EXPECT_EQ(session.Cm, "1");
      EXPECT_EQ(session.TokenGS, "gs-token");

      // What the check sent: the login's token, the time and the digest of the shared text and time.
      ClientVerifySIDData sent;
      auto bytes = engine::testsupport::ReadBytes(folder / "web" / "verify.request");
      ASSERT_TRUE(sent.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
      EXPECT_EQ(sent.strsid(), "access-1");
      // The time sent is only near the present, since the clock has moved on since then. The
      // digest in turn is recomputed from the time sent and has to match exactly.
      EXPECT_NEAR(static_cast<double>(sent.ltime()), static_cast<double>(TimeManager::GetTimeStamp()), 60000.0);
      EXPECT_EQ(sent.strmd5(), Md5Upper("Q1w2E3r4T5" + std::to_string(sent.ltime())));
    }
    canvas->RemoveUI(window);
    // Lets the removal take effect, so the old window is gone before the next case opens its own.
    loop.Step(0.001f);
  }
}

TEST_F(UILoginGameTest, TheLoginReplyTable) {
  // The text of a refusal comes from the service and has to reach the box unchanged.
  LoginRep refused;
  refused.set_errorcode(3);
  refused.set_erorrmsg("Tài khoản không tồn tại.");
  struct Case {
    const char* name;
    std::string body;
    const char* path;
    const char* title;
    const char* text;
  } cases[] = {
      {"refused", refused.SerializeAsString(), nullptr, "Lỗi đăng nhập", "Tài khoản không tồn tại."},
      {"empty", "", nullptr, kUndecodable[0], kUndecodable[1]},
      {"not a record", "\xFF\xFF", nullptr, kUndecodable[0], kUndecodable[1]},
      {"status 400", "", "/status/400", kConnect[0], kConnect[1]},
      {"no such page", "", "/reply/none", kConnect[0], kConnect[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box().Hide();
    Write("login", c.body);
    MainGame::GameInfo->LoginAccountSDK = server.Url(c.path ? c.path : "/reply/login");
    UILoginGame* window = Open();
    // Both fields are left empty on purpose. The last case asks for "/reply/none", so its body is
    // kept as "none.request" and is compared after the loop, even though there is no reply file of
    // that name.
    Login(window, "", "");
    ASSERT_TRUE(Pump());
    EXPECT_EQ(box().Title, c.title);
    EXPECT_EQ(box().Content, c.text);
    EXPECT_EQ(successes, 0);
    // Each case here fails, so the token has to stay empty throughout: it is taken only from an
    // accepted reply.
    EXPECT_EQ(GameInstance::Game->CurrentSession.UserToken, "");
    canvas->RemoveUI(window);
    loop.Step(0.001f);
  }
  // Empty fields are still sent, with LoginType 0.
  EXPECT_EQ(engine::testsupport::ReadBytes(folder / "web" / "none.request"),
            (std::vector<std::uint8_t>{'U', 's', 'e', 'r', 'N', 'a', 'm', 'e', '=', '&', 'P', 'a', 's', 's', 'w', 'o', 'r',
                                       'd', '=', '&', 'L', 'o', 'g', 'i', 'n', 'T', 'y', 'p', 'e', '=', '0'}));
}

TEST_F(UILoginGameTest, ALoginThatGetsNoAnswerEndsAfterTenSecondsAsATransportFailure) {
  // The server accepts this request but does not answer, so only the window's own time-out can end
  // it.
  MainGame::GameInfo->LoginAccountSDK = server.Url("/hang");
  UILoginGame* window = Open();
  auto start = std::chrono::steady_clock::now();
  Login(window, "demo", "pw");
  ASSERT_TRUE(Pump());
  // This post's time-out runs in real time, unlike the one of the session check, so the test
  // really waits. The bound is 9 s rather than 10 to leave some margin, and the limit in Pump caps
  // it from above.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(9));
  EXPECT_EQ(box().Title, kConnect[0]);
  EXPECT_EQ(box().Content, kConnect[1]);
}

TEST_F(UILoginGameTest, TheRegistrationTable) {
  RegisterRep refused;
  refused.set_errorcode(2);
  refused.set_erorrmsg("Tên tài khoản đã tồn tại.");
  RegisterRep accepted;
  accepted.set_errorcode(0);
  struct Case {
    const char* name;
    const char* repeated;
    std::string body;
    const char* path;
    const char* title;
    const char* text;
    // Whether "register.request" exists afterwards. It is false for differing passwords because
    // nothing is posted, and for status 503 because that request goes to another address and
    // leaves no file of this name.
    bool sent;
  } cases[] = {
      {"differing passwords", "other", "", nullptr, "Lỗi đăng ký", "Mật khẩu nhập vào không khớp!", false},
      {"refused", "pw", refused.SerializeAsString(), nullptr, "Lỗi đăng ký", "Tên tài khoản đã tồn tại.", true},
      {"not a record", "pw", "\xFF", nullptr, "Lỗi đăng ký", "Đăng ký thất bại, vui lòng thử lại sau.", true},
      {"status 503", "pw", "", "/status/503", "Lỗi đăng ký", "Đăng ký thất bại, vui lòng kiểm tra lại mạng.", false},
      {"accepted", "pw", accepted.SerializeAsString(), nullptr, "Đăng ký", "Đăng ký thành công!", true},
  };
  // One window serves all cases, so a failed registration must leave it usable for the next
  // attempt.
  UILoginGame* window = Open();
  int registered = 0;
  window->RegisterCallBack = [&] { ++registered; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box().Hide();
    // Removed each time; otherwise a file from an earlier case would make it look as if this one
    // had been sent.
    std::filesystem::remove(folder / "web" / "register.request");
    Write("register", c.body);
    MainGame::GameInfo->RegisterAccountSDK = server.Url(c.path ? c.path : "/reply/register");
    window->Input_RegisterUserName->SetText("new one");
    window->Input_RegisterPassword->SetText("pw");
    window->Input_RegisterRepassword->SetText(c.repeated);
    window->Button_Register->Click();
    // For differing passwords the box is already up after the click, so this returns without a
    // frame; the others wait for the server.
    ASSERT_TRUE(Pump());
    EXPECT_EQ(box().Title, c.title);
    EXPECT_EQ(box().Content, c.text);
    EXPECT_EQ(std::filesystem::exists(folder / "web" / "register.request"), c.sent);
  }
  // Only the accepted case may raise the callback; the four before it must not.
  EXPECT_EQ(registered, 1);
  EXPECT_EQ(successes, 0) << "registration does not log in";
  // The accepted case is last in the table, so this file holds its form. The blank in "new one"
  // arrives as %20 and the @ of the fixed address as %40.
  auto form = engine::testsupport::ReadBytes(folder / "web" / "register.request");
  EXPECT_EQ(std::string(form.begin(), form.end()),
            "UserName=new%20one&Password=pw&Email=player%40client.invalid&PhoneNumber=01234567891");
}

TEST_F(UILoginGameTest, TheRememberedAccountIsOfferedAndTheSwitchDecidesWhatIsKept) {
  Write("verify", VerifyReply("100234"));
  // What is expected after a login with the switch on or off: whether the saved file exists and
  // which password the store holds.
  struct Case {
    bool remember;
    bool fileAfter;
    std::optional<std::string> storedAfter;
  } cases[] = {{true, true, "pw-2"}, {false, false, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remember);
    successes = 0;
    // The account offered: remembered with its password in the store.
    LoadSavedAccountInfo().SaveData("demo", "pw-1");
    loop.Step(0.001f);
    UILoginGame* window = Open();
    // The password arrives some frames after the window opens, so the test steps until the field
    // is filled.
    ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return window->Input_LoginPassword->text() == "pw-1"; }));
    EXPECT_EQ(window->Input_LoginUserName->text(), "demo");
    EXPECT_FALSE(std::filesystem::exists(folder / "persistent" / "SavedData.dat")) << "offered once";

    ASSERT_NE(window->UIToggle_SaveAccountInfo, nullptr);
    EXPECT_TRUE(window->SaveAccountInfo) << "the switch starts on";
    window->UIToggle_SaveAccountInfo->SetIsOn(c.remember);
    // The password differs from the stored "pw-1" so that the outcomes can be told apart: "pw-2"
    // means the new one was saved, "pw-1" that nothing was done, and no entry that the old one was
    // removed.
    Login(window, "demo", "pw-2");
    ASSERT_TRUE(Pump());
    EXPECT_EQ(successes, 1);
    loop.Step(0.001f);
    EXPECT_EQ(std::filesystem::exists(folder / "persistent" / "SavedData.dat"), c.fileAfter);
    // The outer optional tells whether the store has answered, the inner one whether it holds a
    // password. With a single optional, no answer would look the same as no password.
    std::optional<std::optional<std::string>> stored;
    engine::CredentialStore::Current().Find("demo", [&](std::optional<std::string> s) { stored = s; });
    // The store's answer is delivered by the loop, so a frame has to pass before it is read.
    loop.Step(0.001f);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, c.storedAfter);
    canvas->RemoveUI(window);
    loop.Step(0.001f);
  }
}

}  // namespace
}  // namespace game
