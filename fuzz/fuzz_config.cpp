// Every configuration reader fed one file of XML, the way the load sequence hands it over: the first
// byte picks a file of the sample configuration (data/sample/Config, in name order), the rest stands
// in for it in a configuration archive that LoadConfig::ReadStep reads. A file no single reader takes
// belongs to a reader of the whole archive (the items), which gets the other files of its kind as
// empty tables. GameDataError is the only way bad data may fail; anything else escaping is a crash.
#include <zip.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "FuzzCheck.h"
#include "data/load/LoadConfig.h"
#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "engine/Archive.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using game::GameDataError;
using game::LoadConfig;
using game::Loader;
using XmlReader = void (*)(const pugi::xml_node&);
using ArchiveReader = void (*)(const engine::Archive&);

struct File {
  std::string path;
  XmlReader xml = nullptr;  // none: read by the archive readers
};

std::vector<File> gFiles;
std::vector<ArchiveReader> gArchiveReaders;
std::vector<std::string> gArchiveFiles;
// Readers that read a table an earlier reader fills (Loader.h says which), with that reader's sample.
std::map<XmlReader, std::pair<XmlReader, std::unique_ptr<pugi::xml_document>>> gBefore;

// A stored zip of the entries, written by libzip into memory.
std::vector<std::uint8_t> Zip(const std::vector<std::pair<std::string, std::string_view>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  FuzzCheck(buffer != nullptr, "no zip buffer");
  zip_source_keep(buffer);
  zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  FuzzCheck(z != nullptr, "no zip to write");
  for (const auto& [name, data] : entries) {
    zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
    zip_int64_t at = s ? zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE) : -1;
    FuzzCheck(at >= 0 && zip_set_file_compression(z, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0) == 0,
              "an entry could not be added");
  }
  FuzzCheck(zip_close(z) == 0, "the zip could not be written");
  std::vector<std::uint8_t> out;
  FuzzCheck(zip_source_open(buffer) == 0 && zip_source_seek(buffer, 0, SEEK_END) == 0, "the zip cannot be read back");
  out.resize(static_cast<std::size_t>(zip_source_tell(buffer)));
  zip_source_seek(buffer, 0, SEEK_SET);
  FuzzCheck(zip_source_read(buffer, out.data(), out.size()) == static_cast<zip_int64_t>(out.size()), "a short zip");
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  std::map<std::string, XmlReader> readers;
  for (const LoadConfig::TableStep& step : LoadConfig::TableSteps()) {
    for (const LoadConfig::TableFile& f : step.files)
      if (f.xml) readers[f.path] = f.xml;
    if (step.loadArchive) gArchiveReaders.push_back(step.loadArchive);
  }
  // The sequence reads the companions after the table steps.
  readers["Assets/Config/PetConfig.xml"] = &Loader::LoadPetConfig;
  readers["Assets/Config/Pet.xml"] = &Loader::LoadPets;

  const fs::path sample = CLIENT_SAMPLE_CONFIG;
  for (const auto& e : fs::recursive_directory_iterator(sample))
    if (e.is_regular_file()) gFiles.push_back({fs::relative(e.path(), sample).generic_string()});
  std::sort(gFiles.begin(), gFiles.end(), [](const File& a, const File& b) { return a.path < b.path; });
  FuzzCheck(!gFiles.empty() && gFiles.size() <= 256, "the sample configuration's files cannot be picked by a byte");
  std::size_t found = 0;
  for (File& f : gFiles) {
    auto r = readers.find(f.path);
    if (r == readers.end()) {
      gArchiveFiles.push_back(f.path);
      continue;
    }
    f.xml = r->second;
    ++found;
  }
  if (found != readers.size()) {
    std::fprintf(stderr, "fuzz: a configuration reader has no sample file in %s\n", CLIENT_SAMPLE_CONFIG);
    std::abort();
  }
  FuzzCheck(gArchiveFiles.empty() || !gArchiveReaders.empty(), "sample files that no reader reads");

  for (auto [after, before] : {std::pair{&Loader::LoadSkillData, &Loader::LoadSkillAttribute},
                               std::pair{&Loader::LoadAutoPaths, &Loader::LoadMapConfig}}) {
    for (const File& f : gFiles) {
      if (f.xml != before) continue;
      auto doc = std::make_unique<pugi::xml_document>();
      FuzzCheck(static_cast<bool>(doc->load_file((sample / f.path).c_str())), "a sample file is not XML");
      gBefore[after] = {before, std::move(doc)};
    }
    FuzzCheck(gBefore.count(after) == 1, "a reader's earlier table has no sample file");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const File& file = gFiles[data[0] % gFiles.size()];
  std::string_view xml(reinterpret_cast<const char*>(data + 1), size - 1);

  Loader::Reset();
  std::vector<std::pair<std::string, std::string_view>> entries{{file.path, xml}};
  LoadConfig::TableStep step{{}, -1};
  if (file.xml) {
    step.files.push_back({file.path.c_str(), file.xml});
    if (auto before = gBefore.find(file.xml); before != gBefore.end())
      before->second.first(before->second.second->document_element());
  } else {
    for (const std::string& other : gArchiveFiles)
      if (other != file.path) entries.emplace_back(other, "<Items/>");
  }
  auto archive = engine::Archive::OpenBytes(Zip(entries), LoadConfig::kArchiveName);
  try {
    if (file.xml) {
      LoadConfig::ReadStep(*archive, step);
    } else {
      for (ArchiveReader read : gArchiveReaders) {
        step.loadArchive = read;
        LoadConfig::ReadStep(*archive, step);
      }
    }
  } catch (const GameDataError&) {
    SeedRejected("a configuration file does not load");
  }
  return 0;
}
