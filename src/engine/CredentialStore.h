#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The operating system's protected store of secrets, keyed by account name. Every call answers
// once, on the main thread through the running application's completion queue (never inline), so
// a caller holds a handle, not a pointer, to whatever the answer reaches. A store that cannot
// answer within its time limit answers as if it had nothing (Find: nullopt; Store, Remove: false).
class CredentialStore {
 public:
  using Found = std::function<void(std::optional<std::string> secret)>;
  using Done = std::function<void(bool ok)>;

  virtual ~CredentialStore() = default;

  virtual void Find(const std::string& account, Found answer) = 0;
  virtual void Store(const std::string& account, const std::string& secret, Done answer) = 0;
  virtual void Remove(const std::string& account, Done answer) = 0;

  // The client's store: the desktop's secret service when one answers on the session bus (asked
  // once, off the main thread, for at most kSecretServiceProbeLimit), else a store that keeps
  // nothing, with one log line; calls made before the bus has answered are held for the store it
  // picks. Tests put the in-memory one in place.
  static CredentialStore& Current();
  static void SetCurrent(std::unique_ptr<CredentialStore> store);  // null: back to the default
};

// Keeps the secrets in this process only.
std::unique_ptr<CredentialStore> MakeMemoryCredentialStore();
// Keeps nothing: Find answers nullopt, Store and Remove false.
std::unique_ptr<CredentialStore> MakeNoCredentialStore();
// Runs `probe` on a thread of its own that nothing joins (it must come back in bounded time), then,
// on the main thread, takes `pick(answer)` as the store; until then calls are held, not answered,
// and go to that store in the order made. Destroying the store first answers the held calls as
// nothing.
std::unique_ptr<CredentialStore> MakeProbedCredentialStore(
    std::function<bool()> probe, std::function<std::unique_ptr<CredentialStore>(bool answered)> pick);

// How long the session bus is given to say whether a Secret Service answers.
inline constexpr std::chrono::milliseconds kSecretServiceProbeLimit{2000};

// The blocking calls behind a store, run on a thread of the store's own.
struct CredentialBackend {
  std::function<std::optional<std::string>(const std::string& account)> find;
  std::function<bool(const std::string& account, const std::string& secret)> store;
  std::function<bool(const std::string& account)> remove;
};
// Runs the calls one at a time in the order made, on a thread that neither the application's
// workers nor its shutdown wait for. A call not back within `limit` is answered as nothing; what it
// returns later is dropped. A call that throws answers nothing. Destroying the store answers every
// call still out as nothing; nothing is answered once the application has begun to go.
std::unique_ptr<CredentialStore> MakeWorkerCredentialStore(CredentialBackend backend,
                                                           std::chrono::milliseconds limit = std::chrono::seconds(5));
// The desktop's Secret Service on the session bus, through libsecret, behind a worker store.
std::unique_ptr<CredentialStore> MakeSecretServiceCredentialStore();
// Whether a Secret Service answers on the session bus within `limit`; never takes much longer.
bool SecretServiceAnswers(std::chrono::milliseconds limit);

}  // namespace engine
