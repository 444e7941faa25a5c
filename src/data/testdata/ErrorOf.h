#pragma once

#include <functional>
#include <string>

#include "data/XmlAttributes.h"

namespace game::testsupport {

// The message of the GameDataError that `run` throws; empty when it throws none.
inline std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const GameDataError& e) {
    return e.what();
  }
  return {};
}

}  // namespace game::testsupport
