#pragma once

namespace game {

// The window templates of automatic play and quests: the dialog window, the task book and the
// automatic-play settings window.
void RegisterAutoplayTemplates();
void RegisterNPCDialogTemplates();
void RegisterTaskBoxTemplates();
void RegisterAutoFightTemplates();

}  // namespace game
