#include "net/proto/DialogRecords.pb.h"
#include "ui/screen/PlayZone.h"

namespace game {

// ---- the dialog window

void PlayZone::ShowNPCLuaDialog(const G2C_LuaNPCDialog&) {}

void PlayZone::ShowNPCLuaDialog(const G2C_LuaItemDialog&) {}

// ---- end of the dialog window

// ---- the task book

void PlayZone::ShowUITaskBox() {}

// ---- end of the task book

// ---- the automatic-play settings window

void PlayZone::OpenUIAutoFight() {}

void PlayZone::ExecuteAutoSettings() {}

// ---- end of the automatic-play settings window

}  // namespace game
