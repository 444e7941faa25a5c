#pragma once

namespace game {

// The player's system settings. The client keeps none of its own yet, so applying them changes
// nothing.
class RBSystemSetting {
 public:
  // Applies the stored settings to the running client.
  static void Apply();
};

}  // namespace game
