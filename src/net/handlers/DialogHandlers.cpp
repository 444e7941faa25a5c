#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/DialogRecords.pb.h"
#include "shell/GData.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The dialog window (UINPCDialog) is not built yet: both pages open it with the record's fields
// (ShowNPCLuaDialog, its NPC and item forms) once it is; its answers go through SendNPCSelection
// and SendItemSelection. A page that does not decode opens nothing (the router logs it).

void ReceiveOpenNPCDialog(PlayZone&, G2C_LuaNPCDialog&) {
  if (!GData::PlayGame()) return;
  // ShowNPCLuaDialog(NPCID, ID, Text, Selections, Items, ItemSelectable, OtherParams) once built.
}

void ReceiveOpenItemDialog(PlayZone&, G2C_LuaItemDialog&) {
  if (!GData::PlayGame()) return;
  // ShowNPCLuaDialog(ItemID, DbID, ID, Text, Selections, Items, ItemSelectable, OtherParams) once built.
}

void ReceiveCloseDialog(PlayZone& zone) {
  if (GData::PlayGame()) zone.CloseNPCDialog();
}

}  // namespace

// The cases of the NPC and item dialogs.
void RegisterDialogHandlers(CommandRegistry& registry) {
  registry.OnRecord<G2C_LuaNPCDialog>(CMD_RB_G2C_NPCDIALOG, ReceiveOpenNPCDialog);
  registry.OnRecord<G2C_LuaItemDialog>(CMD_RB_G2C_ITEMDIALOG, ReceiveOpenItemDialog);
  registry.OnNothing(CMD_RB_G2C_CLOSENPCITEMDIALOG, ReceiveCloseDialog);
}

}  // namespace game
