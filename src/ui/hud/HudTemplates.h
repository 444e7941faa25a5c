#pragma once

namespace game {

// The head-up display parts' templates (role panel, target faces, browse panel, decoration texts,
// progress bar) under CanvasManager's template folder; those registered already stay.
void RegisterHudTemplates();

}  // namespace game
