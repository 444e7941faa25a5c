#pragma once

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

  // The client's store: the desktop's secret service when one answers, else a store that keeps
  // nothing; tests put the in-memory one in place.
  static CredentialStore& Current();
  static void SetCurrent(std::unique_ptr<CredentialStore> store);  // null: back to the default
};

// Keeps the secrets in this process only.
std::unique_ptr<CredentialStore> MakeMemoryCredentialStore();
// Keeps nothing: Find answers nullopt, Store and Remove false.
std::unique_ptr<CredentialStore> MakeNoCredentialStore();

}  // namespace engine
