#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one ordered list of sorting layers: a renderer on a later layer draws over one on an earlier
// layer. The first scene sets it; until then, and after Reset, it holds "Default" alone.
class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  // Refused, with an error line, unless the names are distinct and include "Default".
  static bool Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // The layer's place in the list, or -1 when there is no such layer.
  static int IndexOf(std::string_view name);
  static void Reset();
};

}  // namespace engine
