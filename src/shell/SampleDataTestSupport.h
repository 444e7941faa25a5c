#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/Archive.h"
#include "engine/TestSupport.h"
#include "shell/RBResourceCrypto.h"

namespace game::testsupport {

// The repository's root, found from the test data folder the test build names.
inline std::filesystem::path Repository() { return std::filesystem::path(std::getenv("CLIENT_TESTDATA")).parent_path(); }

// The resource key of the built-in settings, which the packed sample data is scrambled with.
inline std::string SampleResourceKey() {
  return nlohmann::json::parse(engine::ReadWholeFile(Repository() / "data/settings.json")).at("resourceKey");
}

#ifdef CLIENT_SAMPLE_DATA
// The packed sample data, laid out as the client's data folder; data/CMakeLists.txt names it for
// the tests that read it.
inline std::filesystem::path SampleData() { return CLIENT_SAMPLE_DATA; }

// The packed sample's configuration archive, un-scrambled with the sample's key.
inline std::shared_ptr<engine::Archive> SampleConfigArchive() {
  const std::string packed = engine::ReadWholeFile(SampleData() / "Data/Config.rpk");
  std::vector<std::uint8_t> bytes(packed.begin(), packed.end());
  RBResourceCrypto::SetKey(SampleResourceKey());
  RBResourceCrypto::Decrypt(bytes);
  RBResourceCrypto::Reset();
  return engine::Archive::OpenBytes(std::move(bytes), "Config.rpk");
}
#endif

// The sample configuration's source files as archive entries ("Assets/Config/..."), by name; only
// those under `folder` of it when one is given.
inline std::map<std::string, std::string> SampleConfigFiles(std::string_view folder = {}) {
  const std::filesystem::path root = Repository() / "data/sample/Config";
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root / folder)) {
    if (e.is_regular_file())
      files[std::filesystem::relative(e.path(), root).generic_string()] = engine::ReadWholeFile(e.path());
  }
  return files;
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
