/*
 * Runs a login as a chain of two web requests: the form post yields an access token, and a session
 * check with that token yields the user id. Each reply is sorted in the same order, transport
 * failure, unreadable record, refusal by the service, and the first that applies ends the chain
 * with a message box. The steps share the current Session, while Global::RootParams is filled only
 * after the check has passed. Replies reach the window through a handle, so one that arrives after
 * it has closed is dropped. LoginCallBack ends the chain from a local copy, because the member
 * goes with the window. Registration is a single post and does not log in.
 */
#include "ui/login/UILoginGame.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Toggle.h"
#include "engine/Log.h"
#include "engine/ParseInteger.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"
#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TimeManager.h"
#include "net/proto/LoginRecords.pb.h"
#include "shell/Global.h"
#include "shell/MD5Helper.h"
#include "shell/MainGame.h"
#include "shell/RequestOutcome.h"
#include "shell/Super.h"
#include "ui/login/SDKSession.h"
#include "ui/login/SimpleHttpTask.h"

namespace game {

namespace {

constexpr const char* kLoginError = "Lỗi đăng nhập";
constexpr const char* kRegisterError = "Lỗi đăng ký";

// A control missing from the template counts as empty text, so the request still goes out with an
// empty value.
std::string TextOf(const engine::InputField* field) { return field ? field->text() : std::string(); }

// Creates the game on first use. The reference points into GameInstance::Game, so it must not be
// kept across a replacement of that object.
Session& CurrentSession() {
  if (!GameInstance::Game) GameInstance::Init();
  return GameInstance::Game->CurrentSession;
}

// The service's address from the version file; empty without one.
std::string ServiceAddress(std::string GameInfo::*member) {
  return MainGame::GameInfo ? (*MainGame::GameInfo).*member : std::string();
}

// Turns a decoding exception into an empty result, so that callers have one case for bytes that
// are no such record.
template <class Record>
std::optional<Record> Decode(const std::vector<std::uint8_t>& bytes) {
  try {
    return DataHelper::BytesToObject<Record>(bytes, 0, static_cast<int>(bytes.size()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The failure text of a session check's result code, or nothing when the code is a user id.
std::optional<std::string> VerifyFailure(std::string_view code, bool& undecodable) {
  // Cleared on each call. When it is set, the returned text is empty and the caller has to go by
  // the flag.
  undecodable = false;
  if (code == "-1") return "Sai tài khoản hoặc mật khẩu.";
  if (code == "-2") return "Phiên đăng nhập đã hết hạn, hãy thử đăng nhập lại.";
  if (code == "-10") return "Sai cấu trúc dữ liệu.";
  // Matches by prefix because the seconds may follow a colon: "-3:300" gives 300. "-3", "-3:x" and
  // "-30" have no readable number and give 0.
  if (code.starts_with("-3")) {
    std::size_t colon = code.find(':');
    std::optional<int> seconds;
    if (colon != std::string_view::npos) seconds = engine::ParseInteger<int>(code.substr(colon + 1));
    return "Tài khoản hiện bị khóa đăng nhập, hãy thử lại sau " + std::to_string(seconds.value_or(0)) + " giây nữa.";
  }
  if (code == "-4") return "Tài khoản hiện đang bị khóa, vui lòng liên hệ bộ phận hỗ trợ để được giúp đỡ.";
  // No user id is empty or negative: a code the client does not know fails.
  if (code.empty() || code.starts_with("-")) {
    // The known codes have to be tested before this point, since all of them start with a minus
    // and would be caught here.
    undecodable = true;
    return "";
  }
  // No failure: a value such as "100234" is the user id itself.
  return std::nullopt;
}

}  // namespace

void UILoginGame::Start() {
  // The handlers hold this handle instead of the bare pointer; get() gives null once the window is
  // gone, and the event is then ignored.
  engine::Handle<UILoginGame> self(this);
  if (Button_Login) {
    Button_Login->onClick.Subscribe([self] {
      if (UILoginGame* w = self.get()) w->ButtonLogin_Click();
    });
  }
  if (Button_Register) {
    Button_Register->onClick.Subscribe([self] {
      if (UILoginGame* w = self.get()) w->ButtonRegister_Click();
    });
  }
  if (UIToggle_SaveAccountInfo) {
    // Takes over the toggle's present state first; the subscription then carries later changes.
    SetSaveAccountInfo(UIToggle_SaveAccountInfo->isOn());
    UIToggle_SaveAccountInfo->onValueChanged.Subscribe([self](bool on) {
      if (UILoginGame* w = self.get()) w->SetSaveAccountInfo(on);
    });
  }
  // Set before ReadData is started below, so that a saved account cannot arrive without a
  // receiver.
  accountInfoManager->Done = [window = self](const std::string& account, const std::string& password) {
    UILoginGame* w = window.get();
    if (!w) return;
    if (w->Input_LoginUserName) w->Input_LoginUserName->SetText(account);
    if (w->Input_LoginPassword) w->Input_LoginPassword->SetText(password);
  };
  StartSequence(accountInfoManager->ReadData());
}

void UILoginGame::ButtonLogin_Click() {
  // The wait stays up across both requests. Each failure path takes it down; success leaves it to
  // whoever set LoginSuccess.
  Super::ShowNetWaiting("Đang kiểm tra thông tin tài khoản, xin đợi giây lát...");
  // LoginSuccess is looked up when the login ends, not here, so a handler set in the meantime is
  // used. RequestLogin does not touch this callback, and a caller using it directly has to set its
  // own.
  LoginCallBack = [window = engine::Handle<UILoginGame>(this)] {
    if (UILoginGame* w = window.get(); w && w->LoginSuccess) w->LoginSuccess();
  };
  RequestLogin(TextOf(Input_LoginUserName), TextOf(Input_LoginPassword));
}

void UILoginGame::RequestLogin(const std::string& userName, const std::string& password) {
  auto request = engine::WebRequest::PostForm(ServiceAddress(&GameInfo::LoginAccountSDK),
                                              {{"UserName", userName}, {"Password", password}, {"LoginType", "0"}});
  request->timeout = kPostTimeOut;
  request->Send([window = engine::Handle<UILoginGame>(this)](engine::WebRequest& reply) {
    if (UILoginGame* w = window.get()) w->OnLoginReply(reply);
  });
}

// The wait and the messages use the same box, so the wait is hidden before the message is shown;
// the other order could take the message down.
void UILoginGame::LoginFailedToConnect() {
  Super::HideNetWaiting();
  Super::ShowMessageBox("Lỗi kết nối", "Không thể đăng nhập. Hãy kiểm tra kết nối mạng.", true);
}

void UILoginGame::LoginFailedToDecode() {
  Super::HideNetWaiting();
  Super::ShowMessageBox(kLoginError, "Đăng nhập thất bại, vui lòng thử lại sau.", true);
}

// Nothing is written to the session until the reply has passed all three tests, so a refused login
// leaves the earlier values alone.
void UILoginGame::OnLoginReply(engine::WebRequest& request) {
  if (std::optional<std::string> failure = RequestFailure(request)) {
    engine::Log::Warning("login: " + *failure);
    LoginFailedToConnect();
    return;
  }
  std::optional<LoginRep> reply = Decode<LoginRep>(request.bytes());
  if (!reply) {
    LoginFailedToDecode();
    return;
  }
  if (reply->errorcode() != 0) {
    Super::HideNetWaiting();
    Super::ShowMessageBox(kLoginError, reply->erorrmsg(), true);
    return;
  }
  Session& session = CurrentSession();
  SDKSession::AccessToken = reply->accesstoken();
  // RequestVerify reads the token from here, so it has to be stored before that call. It stays
  // even if the check then fails.
  session.UserToken = reply->accesstoken();
  session.LastLoginIP = reply->lastloginip();
  session.LastLoginTime = reply->lastlogintime();
  RequestVerify();
}

void UILoginGame::RequestVerify() {
  ClientVerifySIDData check;
  try {
    // Set first, because the digest is built from the time read back out of the record. The
    // service gets the very number that was hashed; a second look at the clock could differ.
    check.set_ltime(TimeManager::GetTimeStamp());
    // The service expects the shared text and the time only, not the session id.
    check.set_strmd5(
        MD5Helper::get_md5_string(engine::Settings::Instance().GetString("accountDigestText") + std::to_string(check.ltime())));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("login: no session check: ") + e.what());
    LoginFailedToConnect();
    return;
  }
  check.set_strsid(CurrentSession().UserToken);
  std::vector<std::uint8_t> body = DataHelper::EncodeRecord(check);
  auto task = SimpleHttpTask::HttpPost(
      ServiceAddress(&GameInfo::VerifyAccountSDK), std::nullopt, std::move(body),
      [window = engine::Handle<UILoginGame>(this)](engine::WebRequest* reply) {
        if (UILoginGame* w = window.get()) w->OnVerifyReply(reply);
      },
      kVerifyTimeOut);
  // Without a task the login ends here, which also takes the wait down.
  if (!task) LoginFailedToConnect();
}

void UILoginGame::OnVerifyReply(engine::WebRequest* request) {
  // A time-out and a transport failure read alike to the player: the login's connection box.
  if (!request) {
    engine::Log::Warning("login: the session check timed out");
    LoginFailedToConnect();
    return;
  }
  if (std::optional<std::string> failure = RequestFailure(*request)) {
    engine::Log::Warning("login: session check: " + *failure);
    LoginFailedToConnect();
    return;
  }
  // Tested before decoding to give the maintenance text. Otherwise an empty body would end in the
  // general failure box, whether it was refused as a record or read as one with an empty id.
  if (request->bytes().empty()) {
    Super::HideNetWaiting();
    Super::ShowMessageBox(kLoginError, "Server đang bảo trì, vui lòng thử lại sau.", true);
    return;
  }
  std::optional<ServerVerifySIDData> reply = Decode<ServerVerifySIDData>(request->bytes());
  if (!reply) {
    LoginFailedToDecode();
    return;
  }
  bool undecodable = false;
  if (std::optional<std::string> failure = VerifyFailure(reply->strplatformuserid(), undecodable)) {
    engine::Log::Warning("login: the session check answered code \"" + reply->strplatformuserid() + "\"");
    if (undecodable) {
      LoginFailedToDecode();
    } else {
      Super::HideNetWaiting();
      Super::ShowMessageBox(kLoginError, *failure, true);
    }
    return;
  }

  Session& session = CurrentSession();
  // The same five values go into the launch parameters and the session. Both are written only at
  // this point, so a failed check never leaves a "uid" behind.
  Global::RootParams["uid"] = reply->strplatformuserid();
  Global::RootParams["n"] = reply->straccountname();
  Global::RootParams["t"] = std::to_string(reply->ltime());
  Global::RootParams["cm"] = reply->strcm();
  Global::RootParams["token"] = reply->strtoken();
  session.UserID = reply->strplatformuserid();
  session.UserName = reply->straccountname();
  session.TimeActive = reply->ltime();
  session.Cm = reply->strcm();
  session.TokenGS = reply->strtoken();

  if (SaveAccountInfo) {
    accountInfoManager->SaveData(TextOf(Input_LoginUserName), TextOf(Input_LoginPassword));
  } else if (!accountInfoManager->OfferedAccount().empty()) {
    // Not to be remembered: the password kept for the account offered goes too.
    LoadSavedAccountInfo::RemovePassword(accountInfoManager->OfferedAccount());
  }
  // Last: the screen chain removes this window.
  if (std::function<void()> done = LoginCallBack) done();
}

void UILoginGame::ButtonRegister_Click() {
  Super::ShowNetWaiting("Đang đăng ký tài khoản, xin đợi giây lát...");
  std::string password = TextOf(Input_RegisterPassword);
  // Compared before anything is posted; RequestRegister does not compare, so a caller using it
  // directly has to.
  if (password != TextOf(Input_RegisterRepassword)) {
    Super::ShowMessageBox(kRegisterError, "Mật khẩu nhập vào không khớp!", true);
    return;
  }
  RequestRegister(TextOf(Input_RegisterUserName), password, kRegisterEmail, kRegisterPhoneNumber);
}

void UILoginGame::RequestRegister(const std::string& userName, const std::string& password, const std::string& email,
                                  const std::string& phoneNumber) {
  auto request = engine::WebRequest::PostForm(
      ServiceAddress(&GameInfo::RegisterAccountSDK),
      {{"UserName", userName}, {"Password", password}, {"Email", email}, {"PhoneNumber", phoneNumber}});
  request->timeout = kPostTimeOut;
  request->Send([window = engine::Handle<UILoginGame>(this)](engine::WebRequest& reply) {
    if (UILoginGame* w = window.get()) w->OnRegisterReply(reply);
  });
}

void UILoginGame::OnRegisterReply(engine::WebRequest& request) {
  // One call serves all the outcomes below, each of which ends in a message box.
  Super::HideNetWaiting();
  if (std::optional<std::string> failure = RequestFailure(request)) {
    engine::Log::Warning("registration: " + *failure);
    Super::ShowMessageBox(kRegisterError, "Đăng ký thất bại, vui lòng kiểm tra lại mạng.", true);
    return;
  }
  std::optional<RegisterRep> reply = Decode<RegisterRep>(request.bytes());
  if (!reply) {
    Super::ShowMessageBox(kRegisterError, "Đăng ký thất bại, vui lòng thử lại sau.", true);
    return;
  }
  if (reply->errorcode() != 0) {
    Super::ShowMessageBox(kRegisterError, reply->erorrmsg(), true);
    return;
  }
  // Runs only for an accepted registration; without a callback the player still gets the success
  // box.
  if (RegisterCallBack) RegisterCallBack();
  Super::ShowMessageBox("Đăng ký", "Đăng ký thành công!", true);
}

}  // namespace game
