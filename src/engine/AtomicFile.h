#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// Writes a whole file so that it either keeps its old content or has the new one: the bytes go to
// a temporary file beside it, are flushed to disk, and the temporary file is renamed over the
// target. Missing parent folders are created. Raises std::system_error (or what the test hook
// raises) and leaves the target untouched on failure.
void AtomicWriteFile(const std::filesystem::path& target, std::string_view bytes);

// Test hook: runs after the temporary file is written and before the rename.
void SetAtomicWriteHookForTesting(std::function<void(const std::filesystem::path& temporary)> hook);

}  // namespace engine
