#include "engine/CredentialStore.h"

#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// Asks its probe on a thread of its own and holds the calls made meanwhile; once the probe has
// answered, they go, in order, to the store its answer picks. Nothing is answered before that, and
// the main thread never waits for the probe.
class ProbedCredentialStore : public CredentialStore {
 public:
  ProbedCredentialStore(std::function<bool()> probe, std::function<std::unique_ptr<CredentialStore>(bool)> pick)
      : state_(std::make_shared<State>()) {
    state_->pick = std::move(pick);
    std::shared_ptr<MainThreadLink> link;
    if (Application* app = Application::Current()) link = app->mainThreadLink();
    // The thread holds only the answer and a weak way back, never the store.
    try {
      std::thread([probe = std::move(probe), probed = state_->probed, link, weak = std::weak_ptr<State>(state_)] {
        bool answered = false;
        try {
          answered = probe();
        } catch (...) {
          // A probe that fails says no.
        }
        {
          std::lock_guard lock(probed->mutex);
          probed->answered = answered;
        }
        if (link) link->Post([weak] {
          if (auto state = weak.lock()) state->HandOn();
        });
      }).detach();
    } catch (const std::system_error&) {
      std::lock_guard lock(state_->probed->mutex);
      state_->probed->answered = false;
    }
  }
  // Calls still held are answered as nothing.
  ~ProbedCredentialStore() override {
    if (state_->held.empty()) return;
    auto none = MakeNoCredentialStore();
    for (auto& call : state_->held) call(*none);
  }

  void Find(const std::string& account, Found answer) override {
    Call([account, answer = std::move(answer)](CredentialStore& s) mutable { s.Find(account, std::move(answer)); });
  }
  void Store(const std::string& account, const std::string& secret, Done answer) override {
    Call([account, secret, answer = std::move(answer)](CredentialStore& s) mutable {
      s.Store(account, secret, std::move(answer));
    });
  }
  void Remove(const std::string& account, Done answer) override {
    Call([account, answer = std::move(answer)](CredentialStore& s) mutable { s.Remove(account, std::move(answer)); });
  }

 private:
  struct Probed {
    std::mutex mutex;
    std::optional<bool> answered;
  };
  // The main thread's, apart from `probed`.
  struct State {
    std::shared_ptr<Probed> probed = std::make_shared<Probed>();
    std::function<std::unique_ptr<CredentialStore>(bool)> pick;
    std::unique_ptr<CredentialStore> picked;
    std::vector<std::function<void(CredentialStore&)>> held;

    // Once the probe has answered, every call held goes to the store picked, in the order made.
    void HandOn() {
      if (!picked) {
        std::optional<bool> answered;
        {
          std::lock_guard lock(probed->mutex);
          answered = probed->answered;
        }
        if (!answered) return;
        picked = pick(*answered);
        if (!picked) picked = MakeNoCredentialStore();
      }
      auto calls = std::move(held);
      held.clear();
      for (auto& call : calls) call(*picked);
    }
  };

  void Call(std::function<void(CredentialStore&)> call) {
    state_->held.push_back(std::move(call));
    // Also here: without an application at the start, the probe's answer has no way back.
    state_->HandOn();
  }

  std::shared_ptr<State> state_;
};

std::unique_ptr<CredentialStore>& CurrentStore() {
  static std::unique_ptr<CredentialStore> store;
  return store;
}

}  // namespace

std::unique_ptr<CredentialStore> MakeMemoryCredentialStore() { return std::make_unique<MemoryCredentialStore>(); }
std::unique_ptr<CredentialStore> MakeNoCredentialStore() { return std::make_unique<NoCredentialStore>(); }
std::unique_ptr<CredentialStore> MakeProbedCredentialStore(
    std::function<bool()> probe, std::function<std::unique_ptr<CredentialStore>(bool answered)> pick) {
  return std::make_unique<ProbedCredentialStore>(std::move(probe), std::move(pick));
}

CredentialStore& CredentialStore::Current() {
  auto& store = CurrentStore();
  if (!store) {
    store = MakeProbedCredentialStore([] { return SecretServiceAnswers(kSecretServiceProbeLimit); },
                                      [](bool answered) {
                                        if (answered) return MakeSecretServiceCredentialStore();
                                        Log::Warning(
                                            "credential store: no Secret Service answers on the session bus; "
                                            "passwords are not kept");
                                        return MakeNoCredentialStore();
                                      });
  }
  return *store;
}

void CredentialStore::SetCurrent(std::unique_ptr<CredentialStore> store) { CurrentStore() = std::move(store); }

}  // namespace engine
