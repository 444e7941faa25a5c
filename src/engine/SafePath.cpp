/*
 * Decides whether a name may be written under a folder, first from its text alone and then against
 * the links on disk. The disk check runs the text check before it touches the filesystem, then
 * resolves the folder and walks the name one component at a time.
 */
#include "engine/SafePath.h"

#include <string>

namespace engine {

namespace fs = std::filesystem;

bool IsSafeRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." reads as absolute on some systems
  std::size_t start = 0;
  // Runs one step past the end so that the last component is compared too: in "a/.." it is checked
  // at i == 4.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] == '\0') return false;
    if (i == name.size() || name[i] == '/' || name[i] == '\\') {
      if (name.substr(start, i - start) == "..") return false;
      start = i + 1;
    }
  }
  return true;
}

namespace {

// Compares whole components, so /a/bc does not count as within /a/b.
bool Within(const fs::path& root, const fs::path& p) {
  auto r = root.begin(), q = p.begin();
  for (; r != root.end(); ++r, ++q) {
    if (q == p.end() || *r != *q) return false;
  }
  return true;
}

}  // namespace

bool LandsInside(const fs::path& folder, std::string_view name) {
  if (!IsSafeRelativeName(name)) return false;
  std::error_code ec;
  fs::path root = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  fs::path at = root;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] != '/' && name[i] != '\\') continue;
    std::string_view part = name.substr(start, i - start);
    start = i + 1;
    if (part.empty() || part == ".") continue;
    at /= fs::path(std::u8string(part.begin(), part.end()));
    fs::file_status st = fs::symlink_status(at, ec);
    // Tested before ec, which may also be set when the entry is merely missing.
    if (st.type() == fs::file_type::not_found) return true;  // the rest is made fresh, inside
    if (ec) return false;
    if (fs::is_symlink(st)) {
      // A dangling link would still be written through, so it must resolve, and inside.
      at = fs::canonical(at, ec);
      if (ec || !Within(root, at)) return false;
    }
  }
  return true;
}

}  // namespace engine
