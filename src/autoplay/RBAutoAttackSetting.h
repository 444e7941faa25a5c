#pragma once

#include <string>

namespace game {

class RoleData;

// The automatic-play settings of the leader, kept as the role record's settings text until they
// are decoded.
class RBAutoAttackSetting {
 public:
  // Takes the AutoSettings text of a role record that has just arrived.
  static void SetAutoConfig(const RoleData& role);
  static const std::string& AutoSettings() { return autoSettings_; }

  static void Reset() { autoSettings_.clear(); }

 private:
  static inline std::string autoSettings_;
};

}  // namespace game
