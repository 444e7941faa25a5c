#include <libsecret/secret.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/CredentialStore.h"
#include "engine/Log.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// One call's answer: whoever settles it first (the call or the time limit) answers, once.
template <class R>
struct Pending {
  std::shared_ptr<MainThreadLink> link;
  std::function<void(R)> answer;
  std::atomic<bool> settled{false};
};

template <class R>
void Settle(const std::shared_ptr<Pending<R>>& pending, R value) {
  if (pending->settled.exchange(true)) return;
  // Dropped once the application has begun to go: there is no one left to answer.
  pending->link->Post([pending, value = std::move(value)]() mutable { pending->answer(std::move(value)); });
}

// Fires each time limit on a thread of its own, so that a stuck call cannot hold its own limit
// back. Whatever is still waiting when it goes fires at once.
class Deadlines {
 public:
  Deadlines() : thread_([this] { Run(); }) {}
  ~Deadlines() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (auto& [at, fire] : items_) fire();
  }
  Deadlines(const Deadlines&) = delete;
  Deadlines& operator=(const Deadlines&) = delete;

  void Add(SteadyClock::time_point at, std::function<void()> fire) {
    {
      std::lock_guard lock(mutex_);
      items_.emplace(at, std::move(fire));
    }
    wake_.notify_all();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (items_.empty()) {
        wake_.wait(lock);
        continue;
      }
      auto first = items_.begin();
      if (SteadyClock::now() < first->first) {
        wake_.wait_until(lock, first->first);
        continue;
      }
      auto fire = std::move(first->second);
      items_.erase(first);
      lock.unlock();
      fire();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<SteadyClock::time_point, std::function<void()>> items_;
  bool stopping_ = false;
  std::thread thread_;
};

class WorkerCredentialStore : public CredentialStore {
 public:
  WorkerCredentialStore(CredentialBackend backend, std::chrono::milliseconds limit)
      : backend_(std::make_shared<CredentialBackend>(std::move(backend))), limit_(limit) {}

  void Find(const std::string& account, Found answer) override {
    Start<std::optional<std::string>>(std::move(answer), [b = backend_, account] { return b->find(account); });
  }
  void Store(const std::string& account, const std::string& secret, Done answer) override {
    Start<bool>(std::move(answer), [b = backend_, account, secret] { return b->store(account, secret); });
  }
  void Remove(const std::string& account, Done answer) override {
    Start<bool>(std::move(answer), [b = backend_, account] { return b->remove(account); });
  }

 private:
  // R{} is the answer "nothing": nullopt, false.
  template <class R, class Answer, class Call>
  void Start(Answer answer, Call call) {
    Application* app = Application::Current();
    if (!app) {
      Log::Warning("credential store: an answer was dropped because no application is running");
      return;
    }
    auto pending = std::make_shared<Pending<R>>();
    pending->link = app->mainThreadLink();
    pending->answer = std::move(answer);
    deadlines_.Add(SteadyClock::now() + limit_, [pending] { Settle(pending, R{}); });
    InTurn([pending, call = std::move(call)] {
      try {
        Settle<R>(pending, call());
      } catch (const std::exception& e) {
        Log::Warning(std::string("credential store: ") + e.what());
        Settle(pending, R{});
      }
    });
  }

  // The calls run one at a time, in the order made: a Find after a Store sees what was stored.
  // They run on a thread of the store's own that nothing joins, started when a call comes to an
  // idle store and gone when none is left: a backend that never comes back keeps that thread, and
  // only it, so neither the application's workers nor its shutdown wait for the backend.
  struct Turns {
    std::mutex mutex;
    std::deque<std::function<void()>> waiting;
    bool running = false;
  };
  void InTurn(std::function<void()> call) {
    {
      std::lock_guard lock(turns_->mutex);
      turns_->waiting.push_back(std::move(call));
      if (turns_->running) return;
      turns_->running = true;
    }
    try {
      std::thread([turns = turns_] {
        while (true) {
          std::function<void()> next;
          {
            std::lock_guard lock(turns->mutex);
            if (turns->waiting.empty()) {
              turns->running = false;
              return;
            }
            next = std::move(turns->waiting.front());
            turns->waiting.pop_front();
          }
          next();
        }
      }).detach();
    } catch (const std::system_error& e) {
      // No thread to be had: the calls waiting are answered as nothing by their time limits.
      Log::Warning(std::string("credential store: ") + e.what());
      std::lock_guard lock(turns_->mutex);
      turns_->waiting.clear();
      turns_->running = false;
    }
  }

  std::shared_ptr<Turns> turns_ = std::make_shared<Turns>();
  std::shared_ptr<CredentialBackend> backend_;
  std::chrono::milliseconds limit_;
  Deadlines deadlines_;
};

// Our own schema: the account name is the one attribute that finds a secret.
const SecretSchema* AccountSchema() {
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "org.example.martialclient.Account";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0].name = "account";
    s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    return s;
  }();
  return &schema;
}

// Says what went wrong without the secret; the error is freed.
void LogSecretError(const char* what, GError* error) {
  if (!error) return;
  Log::Warning(std::string("credential store: ") + what + " failed: " + (error->message ? error->message : "?"));
  g_error_free(error);
}

CredentialBackend SecretServiceBackend() {
  CredentialBackend b;
  b.find = [](const std::string& account) -> std::optional<std::string> {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(AccountSchema(), nullptr, &error, "account", account.c_str(), nullptr);
    LogSecretError("look-up", error);
    if (!secret) return std::nullopt;
    std::string value(secret);
    secret_password_free(secret);
    return value;
  };
  b.store = [](const std::string& account, const std::string& secret) {
    GError* error = nullptr;
    std::string label = "Game account " + account;
    gboolean ok = secret_password_store_sync(AccountSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                             nullptr, &error, "account", account.c_str(), nullptr);
    LogSecretError("storing", error);
    return ok == TRUE;
  };
  b.remove = [](const std::string& account) {
    GError* error = nullptr;
    gboolean ok = secret_password_clear_sync(AccountSchema(), nullptr, &error, "account", account.c_str(), nullptr);
    LogSecretError("removal", error);
    return ok == TRUE;
  };
  return b;
}

// Connects to the session bus afresh (no shared connection, so nothing of it outlives the probe)
// and asks the Secret Service for a property of its own, which also starts one that is only
// activatable.
bool AskSessionBus(int timeoutMs) {
  GError* error = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!address) {
    if (error) g_error_free(error);
    return false;
  }
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  g_free(address);
  if (!bus) {
    if (error) g_error_free(error);
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.Secret.Service", "Collections"), nullptr, G_DBUS_CALL_FLAGS_NONE,
      timeoutMs, nullptr, &error);
  bool answered = reply != nullptr;
  if (reply) g_variant_unref(reply);
  if (error) g_error_free(error);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return answered;
}

}  // namespace

std::unique_ptr<CredentialStore> MakeWorkerCredentialStore(CredentialBackend backend, std::chrono::milliseconds limit) {
  return std::make_unique<WorkerCredentialStore>(std::move(backend), limit);
}

std::unique_ptr<CredentialStore> MakeSecretServiceCredentialStore() {
  return MakeWorkerCredentialStore(SecretServiceBackend());
}

bool SecretServiceAnswers(std::chrono::milliseconds limit) {
  // On a thread of its own: starting a bus or connecting to one can block past any call time-out.
  struct Probe {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool answered = false;
  };
  auto probe = std::make_shared<Probe>();
  int timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, limit.count()));
  std::thread([probe, timeoutMs] {
    bool answered = AskSessionBus(timeoutMs);
    std::lock_guard lock(probe->mutex);
    probe->finished = true;
    probe->answered = answered;
    probe->done.notify_all();
  }).detach();
  std::unique_lock lock(probe->mutex);
  probe->done.wait_for(lock, limit, [&] { return probe->finished; });
  return probe->finished && probe->answered;
}

}  // namespace engine
