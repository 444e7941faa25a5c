#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/NXBehaviour.h"
#include "ui/login/LoadSavedAccountInfo.h"

namespace engine {
class Button;
class InputField;
class Toggle;
class WebRequest;
}  // namespace engine

namespace game {

// The login window (template "LoginGame/UILoginGame"): logs an account in against the account
// web service (login, then the session check), registers accounts, and offers and remembers the
// last account.
class UILoginGame : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "LoginGame/UILoginGame";
  // Both posts give up after this, as a transport failure.
  static constexpr double kPostTimeOut = 10;
  static constexpr float kVerifyTimeOut = 10;
  // Sent with every registration; the service asks for an address the window does not.
  static constexpr const char* kRegisterEmail = "player@client.invalid";
  static constexpr const char* kRegisterPhoneNumber = "01234567891";

  // Controls of the template.
  engine::InputField* Input_LoginUserName = nullptr;
  engine::InputField* Input_LoginPassword = nullptr;
  engine::Button* Button_Login = nullptr;
  engine::InputField* Input_RegisterUserName = nullptr;
  engine::InputField* Input_RegisterPassword = nullptr;
  engine::InputField* Input_RegisterRepassword = nullptr;
  engine::Button* Button_Register = nullptr;
  // The remember-account switch (on by default); the window follows its toggle.
  engine::Toggle* UIToggle_SaveAccountInfo = nullptr;
  bool SaveAccountInfo = true;
  void SetSaveAccountInfo(bool isOn) { SaveAccountInfo = isOn; }

  std::unique_ptr<LoadSavedAccountInfo> accountInfoManager = std::make_unique<LoadSavedAccountInfo>();

  // Raised once the session check succeeded; the screen chain sets it.
  std::function<void()> LoginSuccess;
  std::function<void()> LoginCallBack;
  std::function<void()> RegisterCallBack;

  void ButtonLogin_Click();
  void ButtonRegister_Click();
  // The login request alone (LoginType 0): fields and callbacks untouched.
  void RequestLogin(const std::string& userName, const std::string& password);
  void RequestRegister(const std::string& userName, const std::string& password, const std::string& email,
                       const std::string& phoneNumber);

 protected:
  void Start() override;

 private:
  void OnLoginReply(engine::WebRequest& request);
  void RequestVerify();
  void OnVerifyReply(engine::WebRequest* request);
  void OnRegisterReply(engine::WebRequest& request);
  void LoginFailedToConnect();
  void LoginFailedToDecode();
};

}  // namespace game
