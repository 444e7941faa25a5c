// The game screen's windows opened on demand: the item tooltip, the revive frame and the server's
// input requests.
#include <vector>

#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/UIInputItems.h"
#include "ui/core/UIInputSecondPassword.h"
#include "ui/core/UIReviveFrame.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

// Copies the items by value, in order, and leaves out null entries: {a, null, b} becomes {a, b},
// so the result can be shorter than the input.
std::vector<GoodsData> Copies(const ::game::UIInputItems::ItemList& items) {
  std::vector<GoodsData> copies;
  for (const auto& item : items)
    if (item) copies.push_back(*item);
  return copies;
}

}  // namespace

::game::UISuperToolTip* PlayZone::OpenUISuperToolTip() {
  // Open hands out a window only when the slot is empty, so an open tooltip is fetched with Get,
  // for the caller to refill.
  if (::game::UISuperToolTip* open = UISuperToolTip.Get()) return open;
  return UISuperToolTip.Open();
}

void PlayZone::ShowReviveFrame(const std::string& message, bool allowReviveAtPos) {
  ::game::UIReviveFrame* frame = UIReviveFrame.Open();
  // A frame that is open already ends the call here as well, so its first message and its button
  // state stay as they are.
  if (!frame) return;
  frame->SetMessage(message);
  frame->SetAllowReviveAtPos(allowReviveAtPos);
  // The frame stays until the server's revive closes it.
  frame->UseRevivePill = [] { RB_TCPHandler::ClientRevive(RB_TCPHandler::ReviveByPill); };
  frame->ReviveAtPos = [] { RB_TCPHandler::ClientRevive(RB_TCPHandler::ReviveAtPos); };
  frame->BackToCity = [] { RB_TCPHandler::ClientRevive(RB_TCPHandler::ReviveBackToCity); };
}

// The boxes close themselves after OK.
void PlayZone::OpenUIInputItems(const std::string& title, const std::string& description,
                                const std::string& otherDetail, const std::string& tag) {
  ::game::UIInputItems* box = UIInputItems.Open();
  if (!box) return;
  box->SetTitle(title);
  box->SetDescription(description);
  box->SetOtherDetail(otherDetail);
  // The tag is captured by value because OK runs after this call's arguments are gone; it goes
  // back to the server together with the items.
  box->OK = [tag](const ::game::UIInputItems::ItemList& items) { RB_TCPHandler::SendInputItems(Copies(items), tag); };
}

void PlayZone::OpenUIInputEquipAndMaterials(const std::string& title, const std::string& description,
                                            const std::string& otherDetail, bool mustIncludeMaterials,
                                            const std::string& tag) {
  ::game::UIInputEquipAndMaterials* box = UIInputEquipAndMaterials.Open();
  if (!box) return;
  box->SetTitle(title);
  box->SetDescription(description);
  box->SetOtherDetail(otherDetail);
  box->MustIncludeMaterials = mustIncludeMaterials;
  box->OK = [tag](const ::game::UIInputItems::ItemPtr& equip, const ::game::UIInputItems::ItemList& materials) {
    // The equip is dereferenced for the request, so without one nothing is sent, whatever the
    // materials.
    if (equip) RB_TCPHandler::SendInputEquipAndMaterials(*equip, Copies(materials), tag);
  };
}

void PlayZone::OpenUIInputSecondPassword() {
  ::game::UIInputSecondPassword* box = UIInputSecondPassword.Open();
  if (!box) return;
  // The box itself stays open after Accept; a wrong password brings a new request.
  box->Accept = [self = engine::Handle<PlayZone>(this)](const std::string& password) {
    RB_TCPHandler::SendInputSecondPassword(password);
    // The box leaves its closing to the screen, which empties the slot here after the password has
    // gone out. With the screen gone the password is still sent and nothing is closed.
    if (self) self->CloseUIInputSecondPassword();
  };
}

}  // namespace game
