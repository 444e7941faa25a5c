/*
 * Opens the forge and crafting windows and wires their buttons to the server. Each method opens
 * its window, gives up if none comes back, and fills in the window's callbacks. The request
 * callbacks capture nothing: they hand the player's picks straight to RB_TCPHandler, and where a
 * request takes the bound flag, ForgeFrame::MoneyType first turns it into a money type. The close
 * callbacks do need the screen, so they hold a handle to it and go through the screen's own Close
 * method for that window.
 */
#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/forge/ForgeFrame.h"
#include "ui/forge/UICrafting.h"
#include "ui/forge/UICrystalStoneSynthesis.h"
#include "ui/forge/UIEStone.h"
#include "ui/forge/UIEnhance.h"
#include "ui/forge/UIEnhanceTA.h"
#include "ui/forge/UIEquipLevelUp.h"
#include "ui/forge/UIEquipRefineToFS.h"
#include "ui/forge/UISignetEnhance.h"
#include "ui/forge/UISplitCrystalStone.h"
#include "ui/forge/UISplitEquipCrystalStones.h"
#include "ui/forge/UIStoneNang.h"

namespace game {

// ---- the forge frame, enhancement and signet windows

void PlayZone::OpenUIEnhance() {
  ::game::UIEnhance* window = UIEnhance.Open();
  // Inside PlayZone the plain name UIEnhance is the screen's member, which is why the window type
  // is written ::game::UIEnhance. With no window there is nothing to bind, so the method ends
  // here.
  if (!window) return;
  // The window keeps its callback after this method returns, so the callback holds a handle
  // instead of a bare this and tests it on each call; with the screen gone, closing does nothing.
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUIEnhance();
  };
  window->Enhance = [](const GoodsData& equip, const std::vector<GoodsData>& stones, bool bound) {
    RB_TCPHandler::SendEquipEnhance(equip, stones, ForgeFrame::MoneyType(bound));
  };
}

void PlayZone::OpenUISignetEnhance() {
  ::game::UISignetEnhance* window = UISignetEnhance.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUISignetEnhance();
  };
  // The third argument is already a type number here, not a bound flag, so it is sent unchanged
  // and must not go through MoneyType.
  window->Enhance = [](const GoodsData& signet, const std::vector<GoodsData>& stones, std::int32_t type) {
    RB_TCPHandler::SendSignetEnhance(signet, stones, type);
  };
}

// ---- end of the forge frame, enhancement and signet windows

// ---- the crystal-stone synthesis and split windows

void PlayZone::OpenUICrystalStoneSynthesis() {
  ::game::UICrystalStoneSynthesis* window = UICrystalStoneSynthesis.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUICrystalStoneSynthesis();
  };
  window->Synthesis = [](const std::vector<GoodsData>& stones, bool bound) {
    RB_TCPHandler::SendComposeCrystalStones(stones, ForgeFrame::MoneyType(bound));
  };
}

// The split request's MoneyType carries the kind of split: -1 an equipment, -2 a crystal stone.
void PlayZone::OpenUISplitEquipCrystalStones(std::int32_t minLevelToSplit, float productRate) {
  ::game::UISplitEquipCrystalStones* window = UISplitEquipCrystalStones.Open();
  if (!window) return;
  window->MinLevelToSplit = minLevelToSplit;
  window->ProductRate = productRate;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUISplitEquipCrystalStones();
  };
  window->Split = [](const GoodsData& equip) { RB_TCPHandler::SendSplitCrystalStones(equip, -1); };
}

void PlayZone::OpenUISplitCrystalStone(std::int32_t minLevelToSplit, float productRate) {
  ::game::UISplitCrystalStone* window = UISplitCrystalStone.Open();
  if (!window) return;
  window->MinLevelToSplit = minLevelToSplit;
  window->ProductRate = productRate;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUISplitCrystalStone();
  };
  // This is the same request as for an equipment; only the -2 tells the two apart, so swapping it
  // for -1 would name the stone as an equipment.
  window->Split = [](const GoodsData& stone) { RB_TCPHandler::SendSplitCrystalStones(stone, -2); };
}

// ---- end of the crystal-stone synthesis and split windows

// ---- the soul-stone, equipment and gem refining windows

void PlayZone::OpenUIEquipRefineToFS() {
  ::game::UIEquipRefineToFS* window = UIEquipRefineToFS.Open();
  if (!window) return;
  window->Refine = [](const GoodsData& equip) { RB_TCPHandler::SendEquipRefineIntoFS(equip); };
}

void PlayZone::OpenUIEquipLevelUp() {
  ::game::UIEquipLevelUp* window = UIEquipLevelUp.Open();
  if (!window) return;
  window->EquipLevelUp = [](const GoodsData& equip, const GoodsData& recipe, const std::vector<GoodsData>& materials,
                            std::int32_t product) { RB_TCPHandler::SendEquipRefine(equip, recipe, materials, product); };
}

void PlayZone::OpenUIEStone() {
  ::game::UIEStone* window = UIEStone.Open();
  if (!window) return;
  // The gem and its three companions share one type, so the compiler would accept them in a wrong
  // order; the lambda and SendEquipRefineStone have to list them alike.
  window->EStone = [](const GoodsData& gem, const GoodsData& gem1, const GoodsData& gem2, const GoodsData& gem3,
                      const GoodsData& recipe, const std::vector<GoodsData>& materials, std::int32_t product) {
    RB_TCPHandler::SendEquipRefineStone(gem, gem1, gem2, gem3, recipe, materials, product);
  };
}

// ---- end of the soul-stone, equipment and gem refining windows

// ---- the crafting window

void PlayZone::ShowUICrafting() {
  ::game::UICrafting* window = UICrafting.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUICrafting();
  };
  // Only the recipe's ID is sent, so the rest of the Recipe record has no effect on the request.
  window->Craft = [](const Recipe& recipe) { RB_TCPHandler::SendCraftItem(recipe.ID); };
}

// ---- end of the crafting window

// ---- the socket and gem window

void PlayZone::OpenUIStoneNang() {
  ::game::UIStoneNang* window = UIStoneNang.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUIStoneNang();
  };
  // The window's own request goes nowhere.
  window->StoneNang = [](const GoodsData&, const std::vector<GoodsData>&, bool) {};
  // Three socket requests follow, each with the same equipment, stones, money type, props text and
  // socket. This one names no gem.
  window->StoneNangOKham = [](const GoodsData& equip, const std::vector<GoodsData>& stones, bool bound,
                              const std::string& props, std::int32_t socket) {
    RB_TCPHandler::SendEquipEnhanOKham(equip, stones, ForgeFrame::MoneyType(bound), props, socket);
  };
  window->OKham1 = [](const GoodsData& equip, const std::vector<GoodsData>& stones, bool bound,
                      const std::string& props, std::int32_t socket, const GoodsData& gem) {
    RB_TCPHandler::SendEquipEnhanOKham1(equip, stones, ForgeFrame::MoneyType(bound), props, socket, gem);
  };
  // Takes just a number for the gem, where OKham1 takes the whole GoodsData record, so no item has
  // to be at hand for this call.
  window->OKham2 = [](const GoodsData& equip, const std::vector<GoodsData>& stones, bool bound,
                      const std::string& props, std::int32_t socket, std::int32_t gemID) {
    RB_TCPHandler::SendEquipEnhanOKham2(equip, stones, ForgeFrame::MoneyType(bound), props, socket, gemID);
  };
}

// ---- end of the socket and gem window

// ---- the seal washing window

void PlayZone::OpenUIEnhanceTA() {
  ::game::UIEnhanceTA* window = UIEnhanceTA.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->Close = [self] {
    if (self) self->CloseUIEnhanceTA();
  };
  // The six khoaO values are plain integers side by side, so a swapped pair would still compile.
  // Their order has to stay the same in the signature, in this lambda and in the send.
  window->Enhance = [](const GoodsData& seal, const std::vector<GoodsData>& stones, bool bound, std::int32_t khoaO1,
                       std::int32_t khoaO2, std::int32_t khoaO3, std::int32_t khoaO4, std::int32_t khoaO5,
                       std::int32_t khoaO6) {
    RB_TCPHandler::SendEquipEnhanceTA(seal, stones, ForgeFrame::MoneyType(bound), khoaO1, khoaO2, khoaO3, khoaO4,
                                      khoaO5, khoaO6);
  };
  // Has the same arguments as Enhance but goes out as a request of its own, so a change to the
  // argument list has to be made in both.
  window->Enhance1 = [](const GoodsData& seal, const std::vector<GoodsData>& stones, bool bound, std::int32_t khoaO1,
                        std::int32_t khoaO2, std::int32_t khoaO3, std::int32_t khoaO4, std::int32_t khoaO5,
                        std::int32_t khoaO6) {
    RB_TCPHandler::SendEquipEnhanceTA1(seal, stones, ForgeFrame::MoneyType(bound), khoaO1, khoaO2, khoaO3, khoaO4,
                                       khoaO5, khoaO6);
  };
  // One string stands in place of the six numbers, and it is passed on without being parsed here.
  window->EnhanceDY = [](const GoodsData& seal, const std::vector<GoodsData>& stones, bool bound,
                         const std::string& props) {
    RB_TCPHandler::SendEquipEnhanceTADY(seal, stones, ForgeFrame::MoneyType(bound), props);
  };
}

// ---- end of the seal washing window

}  // namespace game
