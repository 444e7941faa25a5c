#pragma once

namespace game {

// The head-up display parts' templates (role panel, target faces, browse panel, decoration texts,
// progress bar, radar map, joystick, bottom bar, function buttons, chat boxes, task frame, nearby
// lists, event board and buttons, kill-streak notice) under CanvasManager's template folder; those
// registered already stay.
void RegisterHudTemplates();

}  // namespace game
