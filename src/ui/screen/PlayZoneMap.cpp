/*
 * Opens, fills and closes the local map window, and turns its clicks into movement. One window is
 * kept and refilled at each opening from the map record, the current map's data and the leader's
 * position. Its callbacks hold a handle to the screen and test it before use, so a click after the
 * screen has gone does nothing. A click on the map goes to LocalMapWalkTo, which checks the
 * leader's state before looking for a road; a chosen NPC goes through path finding with
 * TalkToMapNPC as its callback.
 */
#include <algorithm>
#include <memory>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/Enum.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/Map.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

constexpr int kMapHorseSlot = static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE);

}  // namespace

void PlayZone::CloseWorldNavigationWindow() {
  if (::game::UILocalMap* map = UILocalMap.Get()) map->Hide();
}

void PlayZone::ShowWorldNavigationWindow() {
  ::game::UILocalMap* window = UILocalMap.Get();
  if (!window) {
    window = UILocalMap.Open();
    if (!window) return;
    // Made hidden: it shows once filled.
    window->Hide();
  }
  const Config::Map* record = scene ? Loader::Maps.Find(scene->MapCode) : nullptr;
  // With no scene or no record the window is left as it was: a new one stays hidden, an open one
  // keeps its old contents.
  if (!record) return;
  window->SetRealMapSize({static_cast<float>(record->Width), static_cast<float>(record->Height)});
  window->SetLocalMapName(record->Name);
  const Map* view = Global::CurrentMap.get();
  window->SetLocalMapSprite(view ? view->LocalMapSprite : engine::AssetHandle<engine::Sprite>());
  const GMapData* data = Global::CurrentMapData.get();
  // Stands in for a missing list, so points of the previous map are overwritten rather than left
  // in the window.
  const GMapData::NamedPoints none;
  window->SetListNPCs(data && data->NpcList ? *data->NpcList : none);
  window->SetListTeleport(data && data->Teleport ? *data->Teleport : none);
  window->SetListTrainArea(data && data->MonsterList ? *data->MonsterList : none);
  window->SetListZone(data && data->Zone ? *data->Zone : none);
  std::shared_ptr<GSprite> leader = scene ? scene->GetLeader() : nullptr;
  if (leader) window->SetLeaderPosition(leader->PositionInVector2());
  engine::Handle<PlayZone> self(this);
  window->SetLocalMapClicked([self](engine::Vector2 at) {
    if (self) self->LocalMapWalkTo(at);
  });
  window->Close = [self] {
    if (self) self->CloseWorldNavigationWindow();
  };
  window->SetGoToMap([self](int mapCode) {
    if (!self) return;
    self->CloseWorldNavigationWindow();
    RBGlobal::QuestAutoFindPathToMap(mapCode, [] {
      AutoQuest::Instance()->StopAutoQuest();
      AutoPathManager::Instance()->StopAutoPath();
    });
  });
  window->SetGoToNPC([self](int mapCode, int npcResID) {
    if (!self) return;
    // The handle is tested again here, because the screen may be gone by the time this callback
    // runs.
    RBGlobal::QuestAutoFindPathToNPC(mapCode, npcResID, [self, npcResID] {
      if (self) self->TalkToMapNPC(npcResID);
    });
  });
  window->SetQueryTerritoryList([] {
    RBGlobal::ShowLoadingFrame("Đang truy vấn dữ liệu...");
    RB_TCPHandler::SendGetGuildsColonyMaps();
  });
  // Built at each opening rather than once: the window outlives the maps it shows.
  window->UpdateQuickLocationList();
  window->Show();
}

void PlayZone::TalkToMapNPC(int npcResID) { RBGlobal::TalkToArrivedNPC(RBGlobal::FindNearestNPCByResID(npcResID)); }

void PlayZone::LocalMapWalkTo(engine::Vector2 world) {
  // A missing, jumping or dead leader ends the walk silently; stalls and control effects are told
  // to the player.
  std::shared_ptr<GSprite> leader = scene ? scene->GetLeader() : nullptr;
  if (!leader || leader->CurrentAction() == Enum::KE_NPC_DOING::do_jump || leader->IsDeath || leader->HP() < 1)
    return;
  if (Global::Data && Global::Data->StallDataItem) {
    RBGlobal::AddNotification("Trong trạng thái bán hàng không thể di chuyển!");
    return;
  }
  if (!leader->CanPositiveMove()) {
    RBGlobal::AddNotification("Đang trong trạng thái bị khống chế, không thể di chuyển!");
    return;
  }
  if (!leader->IsReadyToMove() || SkillManager::IsWaitingToUseSkill) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  const bool horse = role && std::any_of(role->goodsdatalist().begin(), role->goodsdatalist().end(),
                                         [](const GoodsData& item) { return item.using_() == kMapHorseSlot; });
  // The request toggles, so it is sent only when a horse is worn and not yet ridden; sent while
  // riding it would ask for the opposite.
  if (horse && !role->isriding()) RB_TCPHandler::SendChangeToggleHorseState();
  // The cast drops fractions: 120.9 becomes 120.
  RBLeaderMovingManager::AutoFindRoad(Point(static_cast<int>(world.x), static_cast<int>(world.y)));
}

}  // namespace game
