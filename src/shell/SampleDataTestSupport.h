#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/TestSupport.h"

namespace game::testsupport {

// The repository's root, found from the test data folder the test build names.
inline std::filesystem::path Repository() { return std::filesystem::path(std::getenv("CLIENT_TESTDATA")).parent_path(); }

// The resource key of the built-in settings, which the packed sample data is scrambled with.
inline std::string SampleResourceKey() {
  return nlohmann::json::parse(engine::ReadWholeFile(Repository() / "data/settings.json")).at("resourceKey");
}

}  // namespace game::testsupport
