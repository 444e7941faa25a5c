#include "ui/screen/PlayZone.h"

#include <memory>
#include <string>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/inventory/UIAdvertiseItem.h"
#include "ui/inventory/UIGiftCode.h"
#include "ui/inventory/UIWelcomeDialog.h"
#include "ui/inventory/UIWelfare.h"

namespace game {

// ---- the bag

// ---- end of the bag

// ---- the warehouse

// ---- end of the warehouse

// ---- the NPC and token shops

// ---- end of the NPC and token shops

// ---- the advert, gift code, welcome and welfare windows

void PlayZone::ShowUIAdvertiseItem(const GoodsData& item) {
  ::game::UIAdvertiseItem* advert = UIAdvertiseItem.Open();
  if (!advert) return;
  advert->SetItem(item);
  engine::Handle<PlayZone> self(this);
  // The line goes out under the leader's name with the one item attached; the window then closes.
  advert->Send = [self](Enum::ChatChannel channel, const std::string& content, const std::string& addressee) {
    if (!self) return;
    ::game::UIAdvertiseItem* open = self->UIAdvertiseItem.Get();
    std::shared_ptr<RoleData> role = GData::RoleData();
    if (!open || !role || !GameInstance::Game) return;
    const GoodsData advertised = open->Item;
    GameInstance::Game->SpriteSendChat(role->rolename(), addressee, content, static_cast<int>(channel), {advertised});
    self->CloseUIAdvertiseItem();
  };
}

void PlayZone::OpenUIGiftCode() {
  ::game::UIGiftCode* box = UIGiftCode.Open();
  if (!box) return;
  box->Enter = [](const std::string& code) { RB_TCPHandler::SendInputGiftCode(code); };
}

void PlayZone::ShowWelcomeDialog() {
  ::game::UIWelcomeDialog* dialog = UIWelcomeDialog.Open();
  if (!dialog) return;
  engine::Handle<PlayZone> self(this);
  dialog->OnOK = [self] {
    if (self) self->CloseWelcomeDialog();
  };
}

void PlayZone::OpenUIWelfare() {
  if (!UIWelfare.Open()) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role && GameInstance::Game) GameInstance::Game->QueryWelfareEverydayOnlineInfo(role->roleid());
}

// ---- end of the advert, gift code, welcome and welfare windows

}  // namespace game
