#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace game {

// The remembered account: its name in "SavedData.dat" (scrambled) in the persistent folder, its
// password in the platform's credential store under that name, never in the file.
class LoadSavedAccountInfo : public engine::Tracked {
 public:
  static constexpr const char* kFileName = "SavedData.dat";
  // A credential store that has not answered by then has no password for us.
  static constexpr double kStoreWaitSeconds = 5;

  std::function<void(const std::string& account, const std::string& password)> Done;
  std::function<void(const std::string& error)> Faild;

  // Reads the file (persistent copy first, else the built-in one) and deletes the persistent copy
  // once read, whatever it holds; then reports through Done or Faild. A file of an earlier build
  // may carry the password: it is offered and moved into the credential store.
  engine::Sequence ReadData();
  // Writes the file with the account name and keeps the password in the credential store.
  void SaveData(const std::string& account, const std::string& password);
  void DeleteData();
  // Drops the account's password from the credential store.
  static void RemovePassword(const std::string& account);

  // The account the last read offered; empty before.
  const std::string& OfferedAccount() const { return offeredAccount_; }

 private:
  std::string offeredAccount_;
};

}  // namespace game
