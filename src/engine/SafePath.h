#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Whether a name read from outside data (an archive entry, an archive's file name) stays inside
// the folder it is meant for: not empty, relative (no leading '/' or '\\', no drive letter), no
// ".." component with either separator, no NUL.
bool IsSafeRelativeName(std::string_view name);

// Whether writing `name` (either separator) under `folder` stays inside it as the disk is now: a
// safe relative name, and no link already on its way (the last part included, dangling or not)
// leads out of the folder.
bool LandsInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
