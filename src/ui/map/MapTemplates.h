#pragma once

namespace game {

// The map window and its tabs.
void RegisterMapTemplates();

}  // namespace game
