#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Archive.h"

namespace engine {
class SceneObject;
}

namespace game {

// Reads archives from an address into memory, un-scrambles them when asked and opens them; reads
// XML, text and bytes out of an opened archive. The archives it returns belong to the caller.
class ResourceLoader {
 public:
  // At once, for a local address ("file://" or a path), read directly from disk. A web address
  // gives nothing, with an error line naming it: a main-thread wait for a web completion, which
  // is queued to the main thread itself, would never end. Any failure: null, with an error line.
  static std::shared_ptr<engine::Archive> LoadArchive(std::string_view address, bool isScrambled);
  // Through a web request (local addresses included); `done` or `onError` runs on the main thread.
  static void LoadArchiveAsync(std::string address, bool isScrambled,
                               std::function<void(std::shared_ptr<engine::Archive>)> done,
                               std::function<void(const std::string&)> onError);

  // Null, with a debug line, when the archive does not contain the item or it cannot be read.
  static std::unique_ptr<pugi::xml_document> LoadXMLFromBundle(const engine::Archive* bundle, std::string_view itemName);
  static std::optional<std::vector<std::uint8_t>> LoadBytesFromBundle(const engine::Archive* bundle,
                                                                      std::string_view itemName);
  static std::optional<std::string> LoadTextFileFromBundle(const engine::Archive* bundle, std::string_view itemName);

  // A new instance of the built-in template of that name under `parent` (at the top of the scene
  // when null); null, with an error line, when there is no such template.
  static engine::SceneObject* LoadTemplateFromResources(std::string_view name, engine::SceneObject* parent);
};

}  // namespace game
