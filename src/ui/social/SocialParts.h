#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Label.h"

namespace game {

// What the social windows share.

// The sect's name and colour; "Không rõ" for a sect the game data does not have.
std::string SocialFactionText(std::int64_t factionID, engine::Color& color);
// That name, in the sect's colour, on the label.
void ShowSocialFaction(engine::Label* label, std::int64_t factionID);

}  // namespace game
