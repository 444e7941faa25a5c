#pragma once

namespace game {

class CanvasManager;

// The canvas's resident widgets under its residents' root, back to front: the system notification
// queue, the notification tip, the loading frame and the pre-game message box (the two last
// hidden); each is set into its field of the manager.
void BuildCanvasResidents(CanvasManager& canvas);

}  // namespace game
