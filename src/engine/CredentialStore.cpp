#include "engine/CredentialStore.h"

#include <map>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Answers go through the completion queue, never inline; without an application they are dropped.
template <class F>
void Answer(F&& f) {
  if (Application* app = Application::Current()) {
    app->PostToMainThread(std::forward<F>(f));
  } else {
    Log::Warning("credential store: an answer was dropped because no application is running");
  }
}

class MemoryCredentialStore : public CredentialStore {
 public:
  void Find(const std::string& account, Found answer) override {
    auto it = secrets_.find(account);
    std::optional<std::string> secret;
    if (it != secrets_.end()) secret = it->second;
    Answer([answer = std::move(answer), secret = std::move(secret)] { answer(secret); });
  }
  void Store(const std::string& account, const std::string& secret, Done answer) override {
    secrets_[account] = secret;
    Answer([answer = std::move(answer)] { answer(true); });
  }
  void Remove(const std::string& account, Done answer) override {
    bool had = secrets_.erase(account) > 0;
    Answer([answer = std::move(answer), had] { answer(had); });
  }

 private:
  std::map<std::string, std::string> secrets_;
};

class NoCredentialStore : public CredentialStore {
 public:
  void Find(const std::string&, Found answer) override {
    Answer([answer = std::move(answer)] { answer(std::nullopt); });
  }
  void Store(const std::string&, const std::string&, Done answer) override {
    Answer([answer = std::move(answer)] { answer(false); });
  }
  void Remove(const std::string&, Done answer) override {
    Answer([answer = std::move(answer)] { answer(false); });
  }
};

std::unique_ptr<CredentialStore>& CurrentStore() {
  static std::unique_ptr<CredentialStore> store;
  return store;
}

}  // namespace

std::unique_ptr<CredentialStore> MakeMemoryCredentialStore() { return std::make_unique<MemoryCredentialStore>(); }
std::unique_ptr<CredentialStore> MakeNoCredentialStore() { return std::make_unique<NoCredentialStore>(); }

CredentialStore& CredentialStore::Current() {
  auto& store = CurrentStore();
  if (!store) {
    if (SecretServiceAnswers(std::chrono::seconds(2))) {
      store = MakeSecretServiceCredentialStore();
    } else {
      Log::Warning("credential store: no Secret Service answers on the session bus; passwords are not kept");
      store = MakeNoCredentialStore();
    }
  }
  return *store;
}

void CredentialStore::SetCurrent(std::unique_ptr<CredentialStore> store) { CurrentStore() = std::move(store); }

}  // namespace engine
