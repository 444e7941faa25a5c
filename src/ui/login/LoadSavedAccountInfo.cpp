/*
 * Saves, offers back and deletes the account remembered on this client. SaveData writes the
 * account name to an encrypted file and gives the password to the credential store. ReadData is a
 * coroutine that fetches that file, deletes it, decodes it, asks the store for the password and
 * reports through Done or Faild. Since reading removes the file, the account is offered again only
 * after another SaveData.
 */
#include "ui/login/LoadSavedAccountInfo.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "engine/Clock.h"
#include "engine/CredentialStore.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "net/DataHelper.h"
#include "shell/Global.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RequestOutcome.h"
#include "shell/Utils.h"

namespace game {

namespace {

// Turned into an XML comment by the "<!--" put in front of it when read; holds no "--".
constexpr const char* kCommentLine = "Saved account of this client; its password is kept by the system's credential store.";

// The separate flag tells a store that has no password from one that has not answered yet.
struct StoreAnswer {
  bool answered = false;
  std::optional<std::string> secret;
};

}  // namespace

engine::Sequence LoadSavedAccountInfo::ReadData() {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(Global::WebPath(kFileName, false));
  co_await SendRequest(request);
  if (std::optional<std::string> failure = RequestFailure(*request)) {
    if (Faild) Faild(*failure);
    co_return;
  }
  std::vector<std::uint8_t> bytes = request->TakeBytes();
  request.reset();
  // Offered once: gone before it is even looked at, so a broken file goes as well.
  DeleteData();

  std::string account;
  std::optional<std::string> legacyPassword;
  try {
    RBResourceCrypto::Decrypt(bytes);
    std::string text = DataHelper::DecodeUtf8(bytes);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // SaveData writes the closing mark of the comment but not the opening one, so the text parses
    // only with this put in front.
    text.insert(0, "<!--");
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) throw std::runtime_error(std::string("the saved account does not read as XML: ") + parsed.description());
    pugi::xml_node element = document.document_element();
    pugi::xml_attribute name = element.attribute("Account");
    if (!name) throw std::runtime_error("the saved account has no Account");
    account = name.value();
    // An attribute that is present but empty still counts as a password kept in the file.
    if (pugi::xml_attribute password = element.attribute("Password")) legacyPassword = password.value();
  } catch (const std::exception& e) {
    if (Faild) Faild(e.what());
    co_return;
  }
  // Reached only after a full parse, so a broken file leaves the previous value.
  offeredAccount_ = account;

  if (legacyPassword) {
    // An earlier build kept it in the file; from now on it lives in the credential store only.
    engine::CredentialStore::Current().Store(account, *legacyPassword, [](bool ok) {
      if (!ok) engine::Log::Warning("saved account: the credential store did not take the password");
    });
    // The password is already at hand, so the store's answer is not waited for.
    if (Done) Done(account, *legacyPassword);
    co_return;
  }

  // Shared with the callback, because the store may answer after the wait has ended and this
  // coroutine is gone.
  auto answer = std::make_shared<StoreAnswer>();
  engine::CredentialStore::Current().Find(account, [answer](std::optional<std::string> secret) {
    answer->answered = true;
    answer->secret = std::move(secret);
  });
  // Limits the wait, so a store that stays silent delays Done but does not block it.
  const double deadline = engine::Time::time() + kStoreWaitSeconds;
  while (!answer->answered && engine::Time::time() < deadline) co_await engine::NextFrame{};
  // No answer in time and no stored password both give an empty password; Done cannot tell them
  // apart.
  if (Done) Done(account, answer->answered && answer->secret ? *answer->secret : std::string());
}

void LoadSavedAccountInfo::SaveData(const std::string& account, const std::string& password) {
  pugi::xml_document document;
  document.append_child("AccountInfo").append_attribute("Account") = account.c_str();
  std::ostringstream element;
  // The declaration is left out because XML allows it only at the very start, and here the comment
  // comes first.
  document.save(element, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  std::string text = std::string(kCommentLine) + "\n\n\n-->" + element.str();
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  try {
    RBResourceCrypto::Encrypt(bytes);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("saved account not written: ") + e.what());
    // Leaves before the store is touched, so no password is stored for an account that was not
    // written.
    return;
  }
  Utils::SaveBytesToFile(bytes, kFileName);
  engine::CredentialStore::Current().Store(account, password, [](bool ok) {
    if (!ok) engine::Log::Warning("saved account: the credential store did not take the password");
  });
}

void LoadSavedAccountInfo::DeleteData() {
  std::optional<std::filesystem::path> path = Utils::SafePersistentPath(kFileName);
  if (!path) return;
  std::error_code ec;
  // With the error code this does not throw, and a file that is already absent is no error, so
  // neither case disturbs ReadData.
  std::filesystem::remove(*path, ec);
  if (ec) engine::Log::Warning("saved account: cannot delete " + path->string() + ": " + ec.message());
}

void LoadSavedAccountInfo::RemovePassword(const std::string& account) {
  // Only the password goes; the account file stays, and the store's result is ignored.
  engine::CredentialStore::Current().Remove(account, [](bool) {});
}

}  // namespace game
