#include "shell/RBZipFileManager.h"

#include <exception>
#include <filesystem>
#include <string>

#include "engine/Archive.h"
#include "engine/Log.h"

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool RBZipFileManager::UnZipFile(std::string_view archivePath, std::string_view folder) {
  std::string path(Trim(archivePath));
  try {
    engine::Archive::OpenFile(path)->ExtractTo(std::filesystem::path(std::string(folder)));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("cannot unpack " + path + ": " + e.what());
  } catch (...) {
    engine::Log::Error("cannot unpack " + path);
  }
  return false;
}

}  // namespace game
