/*
 * Builds the player's answer to an NPC or item dialog as a protobuf record and sends it only while
 * the game is playing. Each sender fills in the ids of its own dialog and leaves the choice, the
 * item and the parameters to CopyAnswer.
 */
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"

namespace game {

using enum TCPGameServerCmds;

namespace {

// Serves both answer types because they have the same three members. A null selectedItem leaves
// the member unset, so it takes no bytes in the payload; the item and the parameters are copied,
// and the caller's own stay unchanged.
template <class Record>
void CopyAnswer(Record& record, int selectionID, const DialogItemSelectionInfo* selectedItem,
                const google::protobuf::RepeatedPtrField<DialogEntry>& otherParams) {
  record.set_selectionid(selectionID);
  if (selectedItem) *record.mutable_selecteditem() = *selectedItem;
  *record.mutable_otherparams() = otherParams;
}

}  // namespace

// The answers wait for the game: the dialogs only show while playing.

void RB_TCPHandler::SendNPCSelection(int npcID, int dialogID, int selectionID,
                                     const DialogItemSelectionInfo* selectedItem,
                                     const google::protobuf::RepeatedPtrField<DialogEntry>& otherParams) {
  C2G_LuaNPCDialog answer;
  answer.set_id(dialogID);
  answer.set_npcid(npcID);
  CopyAnswer(answer, selectionID, selectedItem, otherParams);
  SendPlaying(CMD_RB_C2G_NPCDIALOG, answer);
}

void RB_TCPHandler::SendItemSelection(int itemDbID, int itemID, int dialogID, int selectionID,
                                      const DialogItemSelectionInfo* selectedItem,
                                      const google::protobuf::RepeatedPtrField<DialogEntry>& otherParams) {
  C2G_LuaItemDialog answer;
  // The parameters come in a different order from the record's members: a call with 500, 20, 9
  // sets dbid 500, itemid 20 and id 9.
  answer.set_id(dialogID);
  answer.set_itemid(itemID);
  answer.set_dbid(itemDbID);
  CopyAnswer(answer, selectionID, selectedItem, otherParams);
  SendPlaying(CMD_RB_C2G_ITEMDIALOG, answer);
}

}  // namespace game
