/*
 * Fills the numbered markers of a description with ready-made strings, and answers one that cannot
 * be filled with nullopt and a logged warning.
 */
#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/Log.h"
#include "shell/RBGlobal.h"

namespace game {

std::optional<std::string> RBGlobal::FormatDescription(std::string_view description,
                                                       std::span<const std::string> values, std::int32_t propertyID) {
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.reserve(values.size(), 0);
  for (const std::string& value : values) args.push_back(std::string_view(value));
  try {
    return fmt::vformat(description, args);
  } catch (const fmt::format_error& e) {
    // The insert succeeds only for an ID not yet in the set, so a description requested repeatedly
    // is logged once.
    if (WarnedDescriptionIDs.insert(propertyID).second) {
      engine::Log::Warning(fmt::format("Description of property {} cannot be filled with {} value(s): {} ({})",
                                       propertyID, values.size(), description, e.what()));
    }
    return std::nullopt;
  }
}

}  // namespace game
