#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/DialogRecords.pb.h"
#include "shell/GData.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Both pages open the one dialog window; its answers go through SendNPCSelection and
// SendItemSelection. A page that does not decode opens nothing (the router logs it).

void ReceiveOpenNPCDialog(PlayZone& zone, G2C_LuaNPCDialog& page) {
  if (GData::PlayGame()) zone.ShowNPCLuaDialog(page);
}

void ReceiveOpenItemDialog(PlayZone& zone, G2C_LuaItemDialog& page) {
  if (GData::PlayGame()) zone.ShowNPCLuaDialog(page);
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
