// The file helpers of Utils.
#include <sstream>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "shell/Utils.h"

namespace game {

std::optional<std::filesystem::path> Utils::SafePersistentPath(std::string_view relativePath) {
  std::filesystem::path rel(relativePath);
  // Appending a path with a root would replace the data folder instead of extending it, so roots
  // are refused before the join below.
  bool refused = relativePath.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory();
  // Compares whole parts: "a/../b" is refused even though it stays inside, while "..a" passes.
  for (const auto& part : rel) refused = refused || part == "..";
  auto* app = engine::Application::Current();
  // Without a running application there is no data folder, so this case gives the same log line
  // and result.
  if (refused || !app) {
    engine::Log::Error("file path refused (empty, absolute or leaving the data folder): \"" + std::string(relativePath) +
                       "\"");
    return std::nullopt;
  }
  return app->persistentDataPath() / rel;
}

bool Utils::IsFolderExist(std::string_view path) {
  // Only "file://" goes: the absolute path after it keeps its leading '/'.
  std::error_code ec;
  // The error_code overload doesn't throw; a path that can't be examined counts as no folder.
  return std::filesystem::is_directory(engine::WebRequest::LocalPath(path), ec);
}

bool Utils::SaveXElementToFile(const pugi::xml_node& element, std::string_view relativePath) {
  std::ostringstream out;
  element.print(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  std::string text = out.str();
  return SaveBytesToFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), relativePath);
}

bool Utils::SaveBytesToFile(std::span<const std::uint8_t> bytes, std::string_view relativePath) {
  auto path = SafePersistentPath(relativePath);
  // The refusal is already logged by SafePersistentPath.
  if (!path) return false;
  try {
    engine::AtomicWriteFile(*path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
  } catch (const std::exception& e) {
    // Turns a failed write into a log line and false, so callers must check the result.
    engine::Log::Error("cannot save " + path->string() + ": " + e.what());
    return false;
  }
}

}  // namespace game
