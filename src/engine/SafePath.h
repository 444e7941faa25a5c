#pragma once

#include <string_view>

namespace engine {

// Whether a name read from outside data (an archive entry, an archive's file name) stays inside
// the folder it is meant for: not empty, relative (no leading '/' or '\\', no drive letter), no
// ".." component with either separator, no NUL.
bool IsSafeRelativeName(std::string_view name);

}  // namespace engine
