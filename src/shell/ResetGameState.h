#pragma once

namespace game {

// Puts every static holder of the game back as it was at start. Main thread only, and only once
// no connection of the game can still post to the main thread (see ResetGameState.cpp).
void ResetGameState();

}  // namespace game
