#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The clickable links a chat line's content names; only the first of each kind counts.
struct ChatVoiceLink {
  std::string id;    // the link's id, "VoiceChat_..."
  std::string clip;  // the clip's id after the prefix
};
struct ChatWalkLink {
  std::string id;  // "GoTo_map_x_y"
  std::int32_t map = 0, x = 0, y = 0;
};

// None for ill-formed UTF-8.
std::optional<ChatVoiceLink> FirstChatVoiceLink(std::string_view content);
// None also when the first walk link's numbers are not plain decimal within 32 bits.
std::optional<ChatWalkLink> FirstChatWalkLink(std::string_view content);

}  // namespace game
