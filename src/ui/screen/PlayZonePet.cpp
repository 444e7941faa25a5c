#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/RBLeaderMovingManager.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/pet/UIOtherRolePet.h"
#include "ui/pet/UIPet.h"
#include "ui/pet/UIPetInfo.h"

namespace game {

// ---- the companion window

void PlayZone::ShowUIPet(const std::vector<PetData>& list) {
  ::game::UIPet* pet = UIPet.Open();
  if (!pet) return;
  engine::Handle<PlayZone> self(this);
  pet->ChangeName = [](std::int32_t id, const std::string& name) { RB_TCPHandler::SendChangePetName(id, name); };
  pet->GiftItems = [](std::int32_t id, const std::vector<std::int32_t>& items) {
    RB_TCPHandler::SendGiftPetItems(id, items);
  };
  pet->FeedJoy = [](std::int32_t id) { RB_TCPHandler::SendFeedPet(id, 0); };
  pet->FeedLife = [](std::int32_t id) { RB_TCPHandler::SendFeedPet(id, 1); };
  pet->Call = [](std::int32_t id) {
    RBLeaderMovingManager::StopMove(true, true);
    RB_TCPHandler::SendDoPetCommand(id, 1);
  };
  pet->CallBack = [](std::int32_t id) { RB_TCPHandler::SendDoPetCommand(id, 0); };
  pet->Release = [](std::int32_t id) { RB_TCPHandler::SendReleasePet(id); };
  pet->AssignAttributes = [](std::int32_t id, std::int64_t str, std::int64_t dex, std::int64_t sta, std::int64_t in) {
    RB_TCPHandler::SendAssignPetAttributes(id, str, dex, sta, in);
  };
  pet->ResetAttributes = [](std::int32_t id) { RB_TCPHandler::SendResetPetAttributes(id); };
  pet->Advertise = [](const PetData&) {
    // The advertising window (ShowUIAdvertisePet) opens with the record here once it is built.
  };
  pet->OpenStudySkill = [self](const PetData&) {
    if (!self) return;
    self->CloseUIPet();
    // The skill-study window (ShowUIPetStudySkill) opens with the record here once it is built.
  };
  // The reserve set's pieces go back to the reserve places of the bag.
  pet->Unequip = [](const GoodsData& item) {
    if (!GameInstance::Game) return;
    const bool reserve = Global::Data && Global::Data->ShowReserveEquip;
    GameInstance::Game->SpriteModGoods(2, item.id(), item.goodsid(), reserve ? item.using_() + 1000 : -1, item.site(),
                                       1, -1, "");
  };
  pet->Sort = [] {
    auto role = GData::RoleData();
    if (role && role->goodsdatalist_size() > 0 && GameInstance::Game) GameInstance::Game->SpriteSortBag();
  };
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

// ---- end of the companion details, other companions and condensation

}  // namespace game
