/*
 * Unpacks an archive into a folder and turns any exception on the way into a logged line and
 * false.
 */
#include "shell/RBZipFileManager.h"

#include <exception>
#include <filesystem>
#include <string>

#include "engine/Archive.h"
#include "engine/Log.h"
#include "shell/Utf8Text.h"

namespace game {

bool RBZipFileManager::UnZipFile(std::string_view archivePath, std::string_view folder) {
  // The trimmed copy is used for opening and in both error lines; the folder is taken as given.
  std::string path(utf8::TrimWhiteSpace(archivePath));
  try {
    engine::Archive::OpenFile(path)->ExtractTo(std::filesystem::path(std::string(folder)));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("cannot unpack " + path + ": " + e.what());
  } catch (...) {
    // Exceptions not derived from std::exception carry no text to add.
    engine::Log::Error("cannot unpack " + path);
  }
  return false;
}

}  // namespace game
