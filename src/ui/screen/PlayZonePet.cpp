#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/RBLeaderMovingManager.h"
#include "data/Enum.h"
#include "engine/Handle.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "ui/pet/UIAdvertisePet.h"
#include "ui/pet/UIChanNguyen.h"
#include "ui/pet/UIOtherRolePet.h"
#include "ui/pet/UIPet.h"
#include "ui/pet/UIPetInfo.h"
#include "ui/pet/UIPet_StudySkill.h"
#include "ui/pet/UISelectPet.h"

namespace game {

namespace {

// The companion window's requests, which the condensation window raises too; `close` ends the
// window before the study window opens.
template <class Window>
void BindCompanionRequests(Window& window, engine::Handle<PlayZone> self, void (PlayZone::*close)()) {
  window.ChangeName = [](std::int32_t id, const std::string& name) { RB_TCPHandler::SendChangePetName(id, name); };
  window.GiftItems = [](std::int32_t id, const std::vector<std::int32_t>& items) {
    RB_TCPHandler::SendGiftPetItems(id, items);
  };
  window.FeedJoy = [](std::int32_t id) { RB_TCPHandler::SendFeedPet(id, 0); };
  window.FeedLife = [](std::int32_t id) { RB_TCPHandler::SendFeedPet(id, 1); };
  window.Call = [](std::int32_t id) {
    RBLeaderMovingManager::StopMove(true, true);
    RB_TCPHandler::SendDoPetCommand(id, 1);
  };
  window.CallBack = [](std::int32_t id) { RB_TCPHandler::SendDoPetCommand(id, 0); };
  window.Release = [](std::int32_t id) { RB_TCPHandler::SendReleasePet(id); };
  window.AssignAttributes = [](std::int32_t id, std::int64_t str, std::int64_t dex, std::int64_t sta,
                               std::int64_t intel) { RB_TCPHandler::SendAssignPetAttributes(id, str, dex, sta, intel); };
  window.ResetAttributes = [](std::int32_t id) { RB_TCPHandler::SendResetPetAttributes(id); };
  window.Advertise = [self](const PetData& pet) {
    if (self) self->ShowUIAdvertisePet(pet);
  };
  window.OpenStudySkill = [self, close](const PetData& pet) {
    if (!self) return;
    ((*self).*close)();
    self->ShowUIPetStudySkill(pet);
  };
  // The reserve set's pieces go back to the reserve places of the bag.
  window.Unequip = [](const GoodsData& item) {
    if (!GameInstance::Game) return;
    const bool reserve = Global::Data && Global::Data->ShowReserveEquip;
    GameInstance::Game->SpriteModGoods(2, item.id(), item.goodsid(), reserve ? item.using_() + 1000 : -1, item.site(),
                                       1, -1, "");
  };
  window.Sort = [] {
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (role && role->goodsdatalist_size() > 0 && GameInstance::Game) GameInstance::Game->SpriteSortBag();
  };
}

}  // namespace

// ---- the companion window

void PlayZone::ShowUIPet(const std::vector<PetData>& list) {
  ::game::UIPet* pet = UIPet.Open();
  if (!pet) return;
  BindCompanionRequests(*pet, engine::Handle<PlayZone>(this), &PlayZone::CloseUIPet);
  pet->SetData(list);
}

// ---- end of the companion window

// ---- the companion details, other companions and condensation

void PlayZone::ShowUIPetInfo(const PetData& pet) {
  // Close is bound by the slot before the record, so a record that cannot be shown closes it.
  if (::game::UIPetInfo* info = UIPetInfo.Open()) info->SetData(pet);
}

void PlayZone::ShowUIOtherRolePet(const OtherRolePetData& data) {
  if (::game::UIOtherRolePet* window = UIOtherRolePet.Open()) window->SetData(data);
}

void PlayZone::ShowUIPetStudySkill(const PetData& pet) {
  ::game::UIPet_StudySkill* study = UIPet_StudySkill.Open();
  if (!study) return;
  study->Data = pet;
  engine::Handle<PlayZone> self(this);
  study->Study = [self](std::int32_t skillBookDbID, std::int32_t medicineDbID) {
    if (!self) return;
    if (::game::UIPet_StudySkill* open = self->UIPet_StudySkill.Get())
      RB_TCPHandler::SendPetStudySkill(open->Data.id(), skillBookDbID, medicineDbID);
  };
}

void PlayZone::ShowUIAdvertisePet(const PetData& pet) {
  ::game::UIAdvertisePet* advert = UIAdvertisePet.Open();
  if (!advert) return;
  advert->ItemGD = pet;
  engine::Handle<PlayZone> self(this);
  // The line goes out under the leader's name with the one companion attached; the window closes.
  advert->Send = [self](Enum::ChatChannel channel, const std::string& content, const std::string& addressee) {
    if (!self) return;
    ::game::UIAdvertisePet* open = self->UIAdvertisePet.Get();
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (!open || !role || !GameInstance::Game) return;
    const PetData advertised = open->ItemGD;
    GameInstance::Game->SpriteSendChat(role->rolename(), addressee, content, static_cast<int>(channel), {},
                                       {advertised});
    self->CloseUIAdvertisePet();
  };
}

void PlayZone::OpenUISelectPet(std::function<void(std::int32_t)> selected) {
  ::game::UISelectPet* chooser = UISelectPet.Open();
  if (!chooser) return;
  engine::Handle<PlayZone> self(this);
  // A choice ends the chooser.
  chooser->Select = [self, selected = std::move(selected)](std::int32_t petID) {
    if (selected) selected(petID);
    if (self) self->CloseUISelectPet();
  };
}

void PlayZone::ShowUIChanNguyen(const std::vector<PetData>& list) {
  ::game::UIChanNguyen* window = UIChanNguyen.Open();
  if (!window) return;
  window->SetData(list);
  // The companion window's requests; condensation has no request of its own yet.
  BindCompanionRequests(*window, engine::Handle<PlayZone>(this), &PlayZone::CloseUIChanNguyen);
  window->NgungTuPet = [](std::int32_t id) { RBDebug::Log("UIChanNguyen: condensation of companion {0} asked", id); };
}

// ---- end of the companion details, other companions and condensation

}  // namespace game
