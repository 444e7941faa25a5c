/*
 * Applies server messages about single world objects to the client's records, its scene and its
 * open windows. RegisterWorldObjectHandlers registers five groups: arrivals, removals, moves, life
 * and looks. A typical handler reads its message, gets the scene, changes the shared records in
 * GData, then calls the scene and refreshes the windows concerned. Arrivals and removals finish by
 * giving RB_TCPHandler the object's kind and id, so that add streams still running agree with
 * them. GData::LeaderRecord(id) is the test for whether a message concerns the leader.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoFightManager.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/hud/UIRolePart.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

using enum TCPGameServerCmds;
using Kind = RB_TCPHandler::ObjectKind;

// Throws when there is no scene. Handlers that write records themselves call this before the first
// write, so a missing scene leaves no record half changed.
GScene& SceneOf(PlayZone& zone) {
  if (!zone.scene) throw std::runtime_error("no world scene");
  return *zone.scene;
}

// The leader's values in the open character window.
void UpdateRoleInfo(PlayZone& zone) {
  if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->UpdateRoleData();
}

// The reference is taken anew in each handler and not kept, as it is good only while Global::Data
// holds the same object.
GData& Data() {
  if (!Global::Data) throw std::runtime_error("no game state");
  return *Global::Data;
}

// For handlers that cannot do without the leader's record. Where its absence is no error,
// GData::RoleData is called directly and tested for null. The shared_ptr keeps the record alive
// while the handler works on it.
std::shared_ptr<RoleData> LeaderRole() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) throw std::runtime_error("no role record");
  return role;
}

// Single objects appearing. Each tells running streams that this is the latest word on it.
void RegisterArrivals(CommandRegistry& registry) {
  registry.OnRecord<RoleDataMini>(CMD_OTHER_ROLE, [](PlayZone& zone, RoleDataMini& mini) {
    GScene& scene = SceneOf(zone);
    RBDebug::LogWarning("New Role => " + mini.rolename());
    std::shared_ptr<RoleData> role = RBGlobal::RoleDataMiniToRoleData(&mini);
    // Without a converted record nothing is stored, loaded or reported to the streams.
    if (!role) return;
    GData& data = Data();
    // Both maps point at the same record, so a change made through the id also shows through the
    // name. The second key is the formatted name, not the bare rolename.
    data.OtherRoles[role->roleid()] = role;
    data.OtherRolesByName[Global::FormatRoleName(*role, role->rolename())] = role;
    scene.ToLoadOtherRole(role, role->posx(), role->posy(), role->roledirection(), 0);
    RB_TCPHandler::ObjectAdded(Kind::Role, role->roleid());
  });
  registry.OnRecord<RoleDataMini>(CMD_RB_G2C_NEW_BOT, [](PlayZone& zone, RoleDataMini& mini) {
    GScene& scene = SceneOf(zone);
    std::shared_ptr<RoleData> bot = RBGlobal::RoleDataMiniToRoleData(&mini);
    if (!bot) return;
    // Bots have their own map, and their own kind below, so a bot and a player with the same id do
    // not mix.
    Data().Bots[bot->roleid()] = bot;
    scene.ToLoadBot(bot);
    RB_TCPHandler::ObjectAdded(Kind::DecoBot, bot->roleid());
  });
  // Two commands carry the same MonsterData and share one handler. Monsters are reported as
  // Kind::Role, the kind that CMD_SPR_LEAVE strikes.
  for (TCPGameServerCmds cmd : {CMD_SYSTEM_MONSTER, CMD_GOI_TIEU}) {
    registry.OnRecord<MonsterData>(cmd, [](PlayZone&, MonsterData& monster) {
      RB_TCPHandler::NewMonster(monster);
      RB_TCPHandler::ObjectAdded(Kind::Role, monster.roleid());
    });
  }
  // As an entry of a batch's companions.
  registry.OnRecord<PetDataMini>(CMD_RB_NEW_PET, [](PlayZone&, PetDataMini& pet) {
    RB_TCPHandler::NewPet(pet);
    // Companions go under Kind::Role as well, and CMD_RB_DEL_PET removes them under that kind. The
    // two must match, or a running stream would still hold a companion that has left.
    RB_TCPHandler::ObjectAdded(Kind::Role, pet.id());
  });
  registry.OnRecord<TraderCarriageData>(CMD_RB_NEW_TRADER_CARRIAGE, [](PlayZone&, TraderCarriageData& carriage) {
    RB_TCPHandler::NewTraderCarriage(carriage);
    RB_TCPHandler::ObjectAdded(Kind::Carriage, carriage.roleid());
  });
  registry.OnRecord<NPCRole>(CMD_SPR_NEWNPC, [](PlayZone& zone, NPCRole& npc) {
    // The scene gets a copy of its own, because npc is only a reference to the decoded message.
    // Goods packs, grow points and dynamic areas are passed on the same way.
    SceneOf(zone).ServerNewNPC(std::make_shared<NPCRole>(npc));
    RB_TCPHandler::ObjectAdded(Kind::NPC, npc.npcid());
  });
  registry.OnRecord<NewGoodsPackData>(CMD_SPR_NEWGOODSPACK, [](PlayZone& zone, NewGoodsPackData& pack) {
    SceneOf(zone).ServerNewGoodsPack(std::make_shared<NewGoodsPackData>(pack));
    RB_TCPHandler::ObjectAdded(Kind::GoodsPack, pack.autoid());
  });
  registry.OnRecord<GrowPointObject>(CMD_RB_G2C_NEW_GROWPOINT, [](PlayZone& zone, GrowPointObject& point) {
    SceneOf(zone).ServerNewGrowPoint(std::make_shared<GrowPointObject>(point));
    RB_TCPHandler::ObjectAdded(Kind::GrowPoint, point.id());
  });
  registry.OnRecord<DynamicArea>(CMD_RB_G2C_NEW_DYNAMICAREA, [](PlayZone& zone, DynamicArea& area) {
    SceneOf(zone).ServerNewDynamicArea(std::make_shared<DynamicArea>(area));
    RB_TCPHandler::ObjectAdded(Kind::DynamicArea, area.id());
  });
}

// Single objects leaving. Each strikes the object from what running add streams still hold.
void RegisterRemovals(CommandRegistry& registry) {
  registry.OnFields(CMD_RB_DEL_PET, {}, [](PlayZone& zone, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    GScene& scene = SceneOf(zone);
    // A missing role record is no error here, so LeaderRole, which throws, is not used. The
    // message carries the companion id plus kPetBaseID. The test for >= 0 keeps the value -1, no
    // companion, from being added to the base and matching some other id.
    std::shared_ptr<RoleData> leader = GData::RoleData();
    // 64-bit: the base added to a large companion id must not wrap.
    if (leader && leader->currentpetid() >= 0 &&
        static_cast<std::int64_t>(leader->currentpetid()) + GScene::kPetBaseID == id) {
      leader->set_currentpetid(-1);
    }
    RB_TCPHandler::ForgetPet(id);
    scene.ServerDelPet(id);
    RB_TCPHandler::ObjectRemoved(Kind::Role, id);
  });
  registry.OnFields(CMD_RB_DEL_TRADER_CARRIAGE, {}, [](PlayZone&, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    RB_TCPHandler::DelTraderCarriage(id);
    RB_TCPHandler::ObjectRemoved(Kind::Carriage, id);
  });

  // Map code, then the server's id.
  struct OnMap {
    TCPGameServerCmds cmd;
    Kind kind;
    // Filled by lambdas without captures, which convert to a plain function pointer.
    void (*remove)(GScene&, int, std::int64_t);
  };
  const OnMap onMap[] = {
      {CMD_SPR_DELNPC, Kind::NPC, [](GScene& s, int map, std::int64_t id) { s.ServerDelNPC(map, id); }},
      {CMD_SPR_DELGOODSPACK, Kind::GoodsPack,
       [](GScene& s, int map, std::int64_t id) { s.ServerDelGoodsPack(map, id); }},
      {CMD_RB_G2C_DEL_GROWPOINT, Kind::GrowPoint,
       [](GScene& s, int map, std::int64_t id) { s.ServerDelGrowPoint(map, id); }},
      {CMD_RB_G2C_DEL_DYNAMICAREA, Kind::DynamicArea,
       [](GScene& s, int map, std::int64_t id) { s.ServerDelDynamicArea(map, id); }},
  };
  for (const OnMap& c : onMap) {
    // The row is captured by value, since the handler is called long after this loop and its table
    // are gone.
    registry.OnFields(c.cmd, FieldRule::Exactly(2), [c](PlayZone& zone, const FieldView& f) {
      const auto map = f.Number<int>(0);
      const auto id = f.Number<std::int64_t>(1);
      c.remove(SceneOf(zone), map, id);
      RB_TCPHandler::ObjectRemoved(c.kind, id);
    });
  }
  registry.OnFields(CMD_RB_G2C_DEL_BOT, FieldRule::Exactly(2), [](PlayZone& zone, const FieldView& f) {
    const auto map = f.Number<int>(0);
    const auto id = f.Number<std::int64_t>(1);
    GScene& scene = SceneOf(zone);
    // One message removes two things with the same map and id, a bot and a dynamic area, so both
    // kinds are also struck from the streams.
    scene.DelBot(map, id);
    scene.ServerDelDynamicArea(map, id);
    RB_TCPHandler::ObjectRemoved(Kind::DecoBot, id);
    RB_TCPHandler::ObjectRemoved(Kind::DynamicArea, id);
  });
  // The role id, then a number the scene does not use.
  registry.OnFields(CMD_SPR_LEAVE, FieldRule::Exactly(2), [](PlayZone& zone, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    // Read for the check alone: a second field that is not a number still rejects the message.
    f.Number<std::int64_t>(1);
    SceneOf(zone).ServerRoleLeave(id);
    RB_TCPHandler::ObjectRemoved(Kind::Role, id);
  });
}

// Known objects moving.
void RegisterMoves(CommandRegistry& registry) {
  registry.OnRecord<SpriteNotifyOtherMoveData>(CMD_SPR_MOVE, [](PlayZone& zone, SpriteNotifyOtherMoveData& m) {
    SceneOf(zone).ServerLinearMove(m.roleid(), m.fromx(), m.fromy(), m.tox(), m.toy(), m.pathstring(), m.action());
  });
  registry.OnRecord<SpriteStopMove>(CMD_SPR_STOPMOVE, [](PlayZone& zone, SpriteStopMove& m) {
    SceneOf(zone).ServerStopMove(m.roleid(), m.posx(), m.posy(), m.movespeed(), m.direction());
  });
  registry.OnFields(CMD_SPR_CHANGEPOS, FieldRule::Exactly(4), [](PlayZone& zone, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    const auto x = f.Number<int>(1);
    const auto y = f.Number<int>(2);
    const auto direction = f.Number<int>(3);
    GScene& scene = SceneOf(zone);
    // Only a position change of the leader takes the progress bar down; other roles moving leave
    // it.
    if (GData::LeaderRecord(id)) zone.HideProgressBar();
    scene.ServerChangePos(id, x, y, direction);
  });
  // Companions have no direction in their message, and the field count is left open: fields past
  // the third are not looked at.
  registry.OnFields(CMD_RB_PET_CHANGEPOS, {}, [](PlayZone& zone, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    const auto x = f.Number<int>(1);
    const auto y = f.Number<int>(2);
    SceneOf(zone).ServerPetChangePos(id, x, y);
  });
}

// Life, death and revival; the target faces, the revive frame and the leader's open character
// window follow.
void RegisterLife(CommandRegistry& registry) {
  registry.OnRecord<MonsterRealiveData>(CMD_SPR_REALIVE, [](PlayZone& zone, MonsterRealiveData& r) {
    SceneOf(zone).ServerRealive(r.roleid(), r.posx(), r.posy(), r.direction(), r.series(), r.currenthp(), r.currentmp(),
                                r.currentstamina());
    // The frame closes for the leader's own revival only, while the face call below runs whoever
    // was revived.
    if (GData::LeaderRecord(r.roleid())) zone.CloseReviveFrame();
    zone.NotifyLeaderRoleFace(-1);
  });
  registry.OnRecord<SpriteRelifeData>(CMD_SPR_RELIFE, [](PlayZone& zone, SpriteRelifeData& r) {
    SceneOf(zone).ServerRealife(r.roleid(), r.posx(), r.posy(), r.direction(), r.currenthp(), r.currentmp(),
                                r.currentstamina());
    // The second argument is the attacker, as in CMD_SPR_CHGFAKEROLELIFEV below; a revival has
    // none, so -1 is passed.
    zone.NotifyRoleFace(r.roleid(), -1);
    if (GData::LeaderRecord(r.roleid())) UpdateRoleInfo(zone);
  });
  registry.OnRecord<SpriteLifeChangeData>(CMD_SPR_UPDATE_ROLEDATA, [](PlayZone& zone, SpriteLifeChangeData& r) {
    SceneOf(zone).ServerUpdateRoleData(r.roleid(), r.maxhp(), r.maxmp(), r.maxstamina(), r.currenthp(), r.currentmp(),
                                       r.currentstamina());
    if (GData::LeaderRecord(r.roleid())) {
      zone.NotifyLeaderRoleFace(-1);
      UpdateRoleInfo(zone);
    }
  });
  // The injured, then the attacker.
  registry.OnFields(CMD_SPR_CHGFAKEROLELIFEV, FieldRule::Exactly(2), [](PlayZone& zone, const FieldView& f) {
    const auto injured = f.Number<std::int64_t>(0);
    const auto attacker = f.Number<std::int64_t>(1);
    zone.NotifyRoleFace(injured, attacker);
  });
  registry.OnFields(CMD_SPR_DEAD, FieldRule::Exactly(1), [](PlayZone& zone, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    GScene& scene = SceneOf(zone);
    GData& data = Data();
    std::shared_ptr<GSprite> sprite;
    // The leader's death also stops auto fight, auto quest and auto path, so that none of them
    // goes on acting for a dead character. The leader's sprite comes from GetLeader, other sprites
    // from a search by id.
    if (GData::LeaderRecord(id)) {
      GData::RoleData()->set_currenthp(0);
      RBAutoFightManager::StopAutoFight();
      AutoQuest::Instance()->StopAutoQuest();
      AutoPathManager::Instance()->StopAutoPath();
      zone.HideTextAutoFindPath();
      sprite = scene.GetLeader();
    } else {
      // Players are searched first, then monsters. An id in neither map is no error, and its
      // sprite is still looked for below.
      if (auto role = data.OtherRoles.find(id); role != data.OtherRoles.end()) {
        role->second->set_currenthp(0);
      } else if (auto monster = data.SystemMonsters.find(id); monster != data.SystemMonsters.end()) {
        monster->second->set_hp(0);
      }
      sprite = scene.FindSprite(id);
    }
    // The record is at 0 by now, so a role whose sprite is not in the scene still counts as dead;
    // there is just nothing to animate.
    if (!sprite) return;
    scene.RefreshSpriteLife(*sprite);
    sprite->DoDeath();
  });
  // The attacker of the leader; the running fight turns on it.
  registry.OnFields(CMD_RB_TAKEDAMAGE, FieldRule::Exactly(2), [](PlayZone&, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    const auto attacker = f.Number<std::int64_t>(1);
    if (GData::LeaderRecord(id)) RBAutoFightManager::ForceTaget(attacker);
  });
  registry.OnRecord<G2C_ProgressBar>(CMD_RB_G2C_UPDATE_PROGRESSBAR, [](PlayZone& zone, G2C_ProgressBar& bar) {
    // Types other than 1 and 2 leave the bar as it is.
    if (bar.type() == 1) {
      zone.ShowProgressBar(bar.currentlifetime(), bar.duration(), bar.text());
    } else if (bar.type() == 2) {
      zone.HideProgressBar();
    }
  });
}

// Appearance, PK and NPC quest marks. A worn-item change has the costume-hiding state sent again;
// the leader's open character window follows, the role panel once it exists.
void RegisterLooks(CommandRegistry& registry) {
  registry.OnRecord<ChangeEquipData>(CMD_SPR_CHGCODE, [](PlayZone& zone, ChangeEquipData& change) {
    GScene& scene = SceneOf(zone);
    std::shared_ptr<RoleData> role = GData::KnownRole(change.roleid());
    // A role without a record ends the handler before anything is changed or sent.
    if (!role) return;
    const GoodsData& item = change.equipgoodsdata();
    auto& list = *role->mutable_goodsdatalist();
    // Type -1 puts an item on or updates it, and any other type takes it off. Items are matched by
    // id, since goodsid is one of the values that may change. With ids 4 and 7 in the list, a -1
    // change for 7 updates that entry and one for 9 appends a new one.
    if (change.type() == -1) {
      GoodsData* worn = nullptr;
      for (GoodsData& g : list) {
        if (g.id() == item.id()) {
          worn = &g;
          break;
        }
      }
      if (!worn) {
        // With its id, so the next change or removal of this item finds it.
        worn = list.Add();
        worn->set_id(item.id());
        worn->set_using_(item.using_());
      }
      // Runs for a found entry and for an added one. A found entry keeps its using_ value, which
      // is set only on adding.
      worn->set_goodsid(item.goodsid());
      worn->set_forge_level(item.forge_level());
      worn->set_series(item.series());
    } else {
      // Goes backwards because DeleteSubrange moves later entries down. If indexes 0 and 1 both
      // hold the id, removing 1 and then 0 clears both; going forwards would step over the second.
      // There is no break, so duplicates go too.
      for (int i = list.size() - 1; i >= 0; --i) {
        if (list.Get(i).id() == item.id()) list.DeleteSubrange(i, 1);
      }
    }
    // Called once the list is final, as the scene is given only the role id and no item data.
    scene.ServerChangeCode(change.roleid());
    RB_TCPHandler::SendRoleHide();
    if (GData::LeaderRecord(change.roleid()))
      if (UIRoleInfo* window = zone.UIRoleInfo.Get()) window->RefreshRoleEquips();
  });
  registry.OnRecord<RoleDataMini>(CMD_RB_G2C_UPDATE_OTHERROLE_EQUIP, [](PlayZone& zone, RoleDataMini& mini) {
    GScene& scene = SceneOf(zone);
    auto& others = Data().OtherRoles;
    auto it = others.find(mini.roleid());
    // Updates known roles only; an unknown role is not added by this message.
    if (it == others.end()) return;
    std::shared_ptr<RoleData> worn = RBGlobal::RoleDataMiniToRoleData(&mini);
    if (!worn) return;
    // Only the item list is taken over from the new record, so position, life and the rest stay as
    // they were. The old items end up in worn, the temporary record.
    it->second->mutable_goodsdatalist()->Swap(worn->mutable_goodsdatalist());
    scene.ServerChangeCode(mini.roleid());
    RB_TCPHandler::SendRoleHide();
  });
  registry.OnFields(CMD_SPR_CHGPKMODE, FieldRule::Exactly(3), [](PlayZone& zone, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    const auto mode = f.Number<int>(1);
    const auto camp = f.Number<int>(2);
    SceneOf(zone).ServerChangePKMode(id, mode, camp);
    // The leader's PK button shows the mode the record now holds.
    if (std::shared_ptr<RoleData> leader = GData::LeaderRecord(id)) {
      if (UIRolePart* panel = zone.UIRolePart.Get()) panel->SetPKMode(leader->pkmode());
    }
  });
  registry.OnFields(CMD_SPR_CHGPKVAL, FieldRule::Exactly(2), [](PlayZone& zone, const FieldView& f) {
    const auto id = f.Number<std::int64_t>(0);
    const auto value = f.Number<int>(1);
    SceneOf(zone).ServerChangePKValue(id, value);
    if (GData::LeaderRecord(id)) UpdateRoleInfo(zone);
  });
  // The record changes even while the scene drops marks between maps; a shown local map redraws
  // its quest marks.
  registry.OnFields(CMD_SPR_UPDATENPCSTATE, FieldRule::Exactly(2), [](PlayZone& zone, const FieldView& f) {
    const auto npc = f.Number<int>(0);
    const auto state = f.Number<int>(1);
    GScene& scene = SceneOf(zone);
    // An NPC without an entry is no error, and none is added; the scene is told the state either
    // way.
    if (NPCTaskState* entry = RBGlobal::FindTaskByNPCResID(npc)) entry->set_taskstate(state);
    scene.ServerUpdateNPCTaskState(npc, state);
    if (UILocalMap* map = zone.UILocalMap.Get(); map && map->Visible()) map->RefreshNPCTaskStates();
  });
  registry.OnList<NPCTaskState>(CMD_SPR_NPCSTATELIST, [](PlayZone& zone, std::vector<NPCTaskState>& states) {
    GScene& scene = SceneOf(zone);
    // Fetched before the list is touched, and throws without a role record, so the scene is then
    // told nothing either.
    std::shared_ptr<RoleData> leader = LeaderRole();
    auto& list = *leader->mutable_npctaskstatelist();
    // The message replaces the list and is not merged into it: an NPC it leaves out loses its
    // entry, and an empty message leaves the list empty.
    list.Clear();
    for (NPCTaskState& s : states) *list.Add() = s;
    // A second pass, so the record is complete before the scene hears of the first NPC.
    for (const NPCTaskState& s : states) scene.ServerUpdateNPCTaskState(s.npcid(), s.taskstate());
  });
}

}  // namespace

// The cases of single world objects appearing, moving, changing and leaving.
void RegisterWorldObjectHandlers(CommandRegistry& registry) {
  // The five groups have no command in common, so each command gets its handler from one place.
  RegisterArrivals(registry);
  RegisterRemovals(registry);
  RegisterMoves(registry);
  RegisterLife(registry);
  RegisterLooks(registry);
}

}  // namespace game
