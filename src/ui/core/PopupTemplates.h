#pragma once

namespace game {

class CanvasManager;

// The popups' window templates (message box, number, text and second-password boxes, revive
// frame) under CanvasManager's template folder; those registered already stay.
void RegisterPopupTemplates();

// The canvas's resident widgets under its residents' root, back to front: the system notification
// queue, the notification tip, the loading frame and the pre-game message box (the two last
// hidden); each is set into its field of the manager.
void BuildCanvasResidents(CanvasManager& canvas);

}  // namespace game
