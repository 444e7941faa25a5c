#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/TestSupport.h"

namespace game::testsupport {

// The repository's root, found from the test data folder the test build names.
inline std::filesystem::path Repository() { return std::filesystem::path(std::getenv("CLIENT_TESTDATA")).parent_path(); }

// The resource key of the built-in settings, which the packed sample data is scrambled with.
inline std::string SampleResourceKey() {
  return nlohmann::json::parse(engine::ReadWholeFile(Repository() / "data/settings.json")).at("resourceKey");
}

// Reads one file of the sample configuration (its source, not the packed archive) into a loader.
inline ::testing::AssertionResult LoadSampleConfigFile(const std::string& file, void (*reader)(const pugi::xml_node&)) {
  pugi::xml_document doc;
  if (!doc.load_file((Repository() / "data/sample/Config/Assets/Config" / file).c_str())) {
    return ::testing::AssertionFailure() << "cannot read the sample's " << file;
  }
  reader(doc.document_element());
  return ::testing::AssertionSuccess();
}

}  // namespace game::testsupport
