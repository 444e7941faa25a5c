/*
 * Passes the server's forge replies on to the forge window they concern.
 * RegisterEnhancementHandlers ties each command to a handler, which reads its fields if it has
 * any, asks the PlayZone slot for the window, and then has that window clear, redraw or play its
 * success effect. A closed window gives a null pointer and the reply has no further effect. The
 * handlers hold no state of their own; what is on show lives in the windows.
 */
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "ui/forge/UICrystalStoneSynthesis.h"
#include "ui/forge/UIEStone.h"
#include "ui/forge/UIEnhance.h"
#include "ui/forge/UIEnhanceTA.h"
#include "ui/forge/UIEquipRefineToFS.h"
#include "ui/forge/UISignetEnhance.h"
#include "ui/forge/UISplitCrystalStone.h"
#include "ui/forge/UISplitEquipCrystalStones.h"
#include "ui/forge/UIStoneNang.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The forge's replies only tell the open window to refresh: the items themselves change through
// the bag commands. Each reads its fields first, so a malformed reply changes nothing; the steps
// of each window wait for its class.

void ReceiveEquipEnhance(PlayZone& zone, const FieldView& fields) {
  const int result = fields.Number(0);
  UIEnhance* window = zone.UIEnhance.Get();
  // A result of -1 leaves even the stone grid as it was. Any other result empties the grid, and
  // only 1 goes on to the effect and the refresh, so 0 clears the stones and stops.
  if (result == -1 || !window) return;
  // The stones are spent either way; the server has written the new level into the same record.
  window->EmptyCrystalStoneGrid();
  if (result != 1) return;
  window->PlayEquipEnhanceSuccessEffect();
  window->RefreshEnhanceEquip();
}

// 50164 and 50180.
void ReceiveEquipTayAn(PlayZone& zone, const FieldView& fields) {
  // This reply has no result number: its first field is already the text to show, so every
  // readable reply is treated as a success.
  const std::string& props = fields.Text(0);
  UIEnhanceTA* window = zone.UIEnhanceTA.Get();
  if (!window) return;
  window->PlayEquipEnhanceSuccessEffect();
  window->RefreshEnhanceEquip();
  window->ViewEnhanceEquipDetailsView(props);
  window->RecaculationPercentProps(props);
  window->EmptyCrystalStoneGrid();
}

void ReceiveEquipTayAnDY(PlayZone& zone, const FieldView& fields) {
  const int result = fields.Number(0);
  // Read before the result is judged, so "-1:p" is accepted and ignored, while a lone "1" is
  // dropped for its missing field.
  const std::string& props = fields.Text(1);
  UIEnhanceTA* window = zone.UIEnhanceTA.Get();
  if (result == -1 || !window) return;
  window->PlayEquipEnhanceSuccessEffect();
  window->RefreshEnhanceEquip();
  window->ViewEnhanceEquipDetailsView1(props);
  window->ViewEnhanceEquipDetailsViewDelete();
}

// Answers SendEquipEnhanceTALoad. It only shows the text, with no success effect and no change to
// the stones.
void ReceiveEquipTayAnLoad(PlayZone& zone, const FieldView& fields) {
  const std::string& props = fields.Text(0);
  if (UIEnhanceTA* window = zone.UIEnhanceTA.Get()) window->ViewEnhanceEquipDetailsSave(props);
}

void ReceiveEquipKham(PlayZone& zone, const FieldView& fields) {
  // Only the second field is used. A reply of "1" has none and is dropped before the window is
  // touched.
  const std::string& props = fields.Text(1);
  UIStoneNang* window = zone.UIStoneNang.Get();
  if (!window) return;
  window->HienThiKhamNam(props);
  window->CalculateProduct();
  window->PlayEquipStoneNangSuccessEffect();
  window->RefreshStoneNangEquip();
}

// Same fields and same window steps as ReceiveEquipKham, so a change there changes this command
// too.
void ReceiveEquipGoKham(PlayZone& zone, const FieldView& fields) { ReceiveEquipKham(zone, fields); }

// Differs from ReceiveEquipKham in one step: the product is not calculated again.
void ReceiveEquipDucLo(PlayZone& zone, const FieldView& fields) {
  const std::string& props = fields.Text(1);
  UIStoneNang* window = zone.UIStoneNang.Get();
  if (!window) return;
  window->HienThiKhamNam(props);
  window->PlayEquipStoneNangSuccessEffect();
  window->RefreshStoneNangEquip();
}

void ReceiveSignetEnhance(PlayZone& zone, const FieldView& fields) {
  UISignetEnhance* window = zone.UISignetEnhance.Get();
  // The number stands on the left of the test so that it is read even when the window is closed.
  // With the operands swapped, a malformed reply would go unnoticed whenever there is no window.
  if (fields.Number(0) != 1 || !window) return;
  window->EmptyFSGrid();
  window->PlayEnhanceSuccessEffect();
  window->RefreshSignet();
}

void ReceiveComposeCrystalStones(PlayZone& zone, const FieldView& fields) {
  // Any result but 1 leaves the frame filled as the player had it.
  if (fields.Number(0) != 1) return;
  if (UICrystalStoneSynthesis* window = zone.UICrystalStoneSynthesis.Get()) window->EmptyFrame();
}

// With both split windows open the reply names neither: only a window that sent a split since its
// last reply takes it, so the other keeps its record and its products.
void ReceiveSplitCrystalStones(PlayZone& zone, const FieldView& fields) {
  if (fields.Number(0) != 1) return;
  if (UISplitEquipCrystalStones* window = zone.UISplitEquipCrystalStones.Get(); window && window->TakeSentSplit()) {
    window->EmptyCrystalStoneGrid();
    window->RefreshEquip();
  }
  if (UISplitCrystalStone* window = zone.UISplitCrystalStone.Get(); window && window->TakeSentSplit()) {
    window->EmptyCrystalStoneGrid();
    window->RemoveSourceCrystalStone();
  }
}

// Needs no check for an open window, since a repeated reply finds it closed and does nothing.
void ReceiveEquipRefine(PlayZone& zone) { zone.CloseUIEquipLevelUp(); }

void ReceiveEquipRefineIntoFS(PlayZone& zone) {
  if (auto* window = zone.UIEquipRefineToFS.Get()) window->ClearData();
}

void ReceiveEquipRefineStone(PlayZone& zone) {
  if (auto* window = zone.UIEStone.Get()) window->RefreshStoneNangEquip();
}

}  // namespace

// The cases of the forge.
void RegisterEnhancementHandlers(CommandRegistry& registry) {
  // The default rule is the same for every handler here, so a missing field shows up when the
  // handler reads it: "1" is enough for CMD_RB_EQUIP_ENHANCE but gets CMD_RB_EQUIP_KHAM dropped.
  registry.OnFields(CMD_RB_EQUIP_ENHANCE, {}, ReceiveEquipEnhance);
  registry.OnFields(CMD_RB_EQUIP_TAYAN, {}, ReceiveEquipTayAn);
  registry.OnFields(CMD_RB_EQUIP_TAYAN1, {}, ReceiveEquipTayAn);
  registry.OnFields(CMD_RB_EQUIP_TAYANDY, {}, ReceiveEquipTayAnDY);
  registry.OnFields(CMD_RB_EQUIP_TAYANLOAD, {}, ReceiveEquipTayAnLoad);
  registry.OnFields(CMD_RB_EQUIP_KHAM, {}, ReceiveEquipKham);
  registry.OnFields(CMD_RB_EQUIP_GOKHAM, {}, ReceiveEquipGoKham);
  registry.OnFields(CMD_RB_EQUIP_DUCLO, {}, ReceiveEquipDucLo);
  registry.OnFields(CMD_RB_SIGNET_ENHANCE, {}, ReceiveSignetEnhance);
  registry.OnFields(CMD_RB_COMPOSE_CRYSTALSTONES, {}, ReceiveComposeCrystalStones);
  registry.OnFields(CMD_RB_SPLIT_CRYSTALSTONES, {}, ReceiveSplitCrystalStones);
  // The last three are registered without fields, so whatever the reply carries is ignored and
  // can't make it malformed.
  registry.OnNothing(CMD_RB_CLIENT_DO_REFINE, ReceiveEquipRefine);
  registry.OnNothing(CMD_RB_C2G_SPLIT_EQUIP_INTO_FS, ReceiveEquipRefineIntoFS);
  registry.OnNothing(CMD_RB_CLIENT_DO_REFINESTONE, ReceiveEquipRefineStone);
}

}  // namespace game
