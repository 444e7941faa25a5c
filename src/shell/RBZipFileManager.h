#pragma once

#include <string_view>

namespace game {

// Unpacking of downloaded packed updates.
class RBZipFileManager {
 public:
  // Writes every entry of the archive (its path trimmed of surrounding blanks) under the folder;
  // false, with an error line naming the archive, when it cannot be read, an entry would land
  // outside the folder (nothing is written then) or a file cannot be written (what was written
  // stays).
  static bool UnZipFile(std::string_view archivePath, std::string_view folder);
};

}  // namespace game
