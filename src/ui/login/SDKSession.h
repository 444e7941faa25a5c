#pragma once

#include <string>

namespace game {

// What the account web service gave the current login.
class SDKSession {
 public:
  static inline std::string AccessToken;

  static void Reset() { AccessToken.clear(); }
};

}  // namespace game
