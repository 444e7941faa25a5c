// The server's changes to objects the scene already knows: moves, stops, revivals, life values,
// appearance, PK and stall names, the state of a freshly shown object and NPC quest marks.

#include <cmath>
#include <optional>

#include "autoplay/RBLeaderMovingManager.h"
#include "autoplay/RBStoryBoard.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {

namespace {

using Enum::KE_EQUIP_POSITION;
using Enum::KE_NPC_DOING;

// Straight-line distance in the units of PosX and PosY: a sprite at (0, 0) is 5 from (3, 4).
double Distance(const GSprite& sprite, int x, int y) {
  return std::hypot(static_cast<double>(sprite.PosX()) - x, static_cast<double>(sprite.PosY()) - y);
}

template <class Map>
auto Entry(Map& map, std::int64_t id) -> typename Map::mapped_type {
  // Uses find rather than operator[], which would insert an empty entry for each unknown id.
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second;
}

// Null when the sprite has no character component or one of another class, so callers must test it
// before changing the look.
Character* CharacterOf(GSprite& sprite) { return dynamic_cast<Character*>(sprite.ComponentCharacter()); }

Enum::Direction Facing(int direction) { return static_cast<Enum::Direction>(direction); }

// The worn item's id at a position, -1 for none.
int WornID(const std::map<KE_EQUIP_POSITION, GoodsData>& worn, KE_EQUIP_POSITION position) {
  auto it = worn.find(position);
  return it == worn.end() ? -1 : it->second.goodsid();
}

// Weapon, armour, head, mantle and horse, in that order.
void ApplyBody(Character& view, const RoleData& role, const std::map<KE_EQUIP_POSITION, GoodsData>& worn) {
  auto weapon = worn.find(KE_EQUIP_POSITION::emEQUIPPOS_WEAPON);
  // Level and series go into the view's data before ChangeWeapon runs. Without a weapon both fall
  // back to 0, so the values of the last one do not linger.
  view.Data.set_weaponenhancelevel(weapon == worn.end() ? 0 : weapon->second.forge_level());
  view.Data.set_weaponseries(weapon == worn.end() ? 0 : weapon->second.series());
  view.ChangeWeapon(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_WEAPON));
  view.ChangeArmor(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_BODY));
  view.ChangeHelm(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_HEAD));
  view.ChangeMantle(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_MANTLE));
  view.Data.set_isriding(role.isriding());
  view.ChangeHorse(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_HORSE));
}

// What a life update brings. A full one (with the maxima) reaches bots and companions too and
// redraws the bars in any case; a bare one redraws only living bars, another object's only when
// its life changed.
struct LifeUpdate {
  struct Maxima {
    std::int64_t hp = 0;
    int mp = 0;
    int stamina = 0;
  };
  // Only the leader's record takes mp and stamina; for other objects WriteOtherLife uses hp alone.
  std::int64_t hp = 0;
  int mp = 0;
  int stamina = 0;
  // Its presence is what makes an update full; there is no separate flag to keep in step.
  std::optional<Maxima> max;
};

// The first record of another object that has the id; others than players' and monsters' only
// with a full update.
void WriteOtherLife(std::int64_t roleID, const LifeUpdate& update) {
  // Null stands for a bare update, which the branches below test before touching a maximum.
  const LifeUpdate::Maxima* max = update.max ? &*update.max : nullptr;
  if (auto role = Entry(Global::Data->OtherRoles, roleID)) {
    if (max) role->set_maxhp(max->hp);
    role->set_currenthp(update.hp);
  } else if (auto monster = Entry(Global::Data->SystemMonsters, roleID)) {
    if (max) monster->set_maxhp(max->hp);
    monster->set_hp(update.hp);
  } else if (!max) {
    // A bare update ends here, before the bot and pet tables are searched.
    return;
  } else if (auto bot = Entry(Global::Data->Bots, roleID)) {
    bot->set_maxhp(max->hp);
    bot->set_currenthp(update.hp);
  } else if (auto pet = Entry(Global::Data->SystemPets, roleID)) {
    pet->set_maxhp(max->hp);
    pet->set_hp(update.hp);
  }
}

// The leader's record and its bars, or another object's record and its life bar.
void UpdateLife(GScene& scene, std::int64_t roleID, bool isLeader, const LifeUpdate& update) {
  // While map changes are not enabled the whole update is dropped, records included, not just the
  // redraw.
  if (!scene.EnableChangMap) return;
  RBDebug::Guarded([&] {
    const bool full = update.max.has_value();
    if (isLeader) {
      // Dereferenced without a test because isLeader comes from IsLeaderID, which is true only
      // when this record exists.
      RoleData& role = *GData::RoleData();
      if (full) {
        role.set_maxhp(update.max->hp);
        role.set_maxmp(update.max->mp);
        role.set_maxstamina(update.max->stamina);
      }
      role.set_currenthp(update.hp);
      role.set_currentmp(update.mp);
      role.set_currentstamina(update.stamina);
      // The record already holds the new life here, so a bare update that lifts the leader from 0
      // to 50 redraws, while one that brings 0 does not.
      if (scene.Leader && (full || scene.Leader->HP() > 0)) {
        scene.RefreshSpriteLife(*scene.Leader);
        scene.RefreshLeaderMagic();
      }
      return;
    }
    std::shared_ptr<GSprite> sprite = scene.FindSprite(roleID);
    // The records are shared with the sprite: read the life before it is overwritten.
    const std::int64_t before = sprite ? sprite->HP() : 0;
    WriteOtherLife(roleID, update);
    // With a bare update, 80 to 80 leaves the bar alone, 80 to 60 redraws it and 80 to 0 does not.
    // A full update redraws in all three cases, but a sprite marked IsDeath is skipped either way.
    if (sprite && !sprite->IsDeath && (full || (sprite->HP() > 0 && before != update.hp))) {
      scene.RefreshSpriteLife(*sprite);
    }
  });
}

}  // namespace

// False when no leader record is loaded, so a caller that gets true may use GData::RoleData()
// without a null test.
bool GScene::IsLeaderID(std::int64_t roleID) const {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->roleid() == roleID;
}

std::shared_ptr<GSprite> GScene::ObjectOf(std::int64_t roleID) const {
  // Can still be null when the leader's record exists but its sprite does not; callers test the
  // result.
  if (IsLeaderID(roleID)) return Leader;
  return RBGlobal::FindSpriteByID(roleID);
}

// Movement.

void GScene::ServerLinearMove(std::int64_t roleID, int fromX, int fromY, int toX, int toY,
                              const std::string& pathString, int action) {
  RBDebug::Guarded([&] {
    std::shared_ptr<GSprite> sprite = ObjectOf(roleID);
    if (!sprite || sprite->IsDeath) return;
    // Small drift is tolerated and only a gap of 500 or more is closed by a jump. From (0, 0), a
    // start of (300, 400) is exactly 500 away and jumps; (300, 399) is about 499.2 and does not.
    if (Distance(*sprite, fromX, fromY) >= 500) sprite->SetCoordinate({fromX, fromY});
    // Ends the current move before the next one is handed to the board.
    sprite->StopMove(true);
    auto doing = static_cast<KE_NPC_DOING>(action);
    RBStoryBoard* board = RBStoryBoard::Instance();
    if (!board) return;
    // A path string takes precedence and toX and toY are then ignored, which is why
    // ServerLoadAlready can pass -1 for both. Without one the move is a single leg between the two
    // points.
    if (pathString.empty()) {
      board->Add(sprite, engine::Vector2{static_cast<float>(fromX), static_cast<float>(fromY)},
                 engine::Vector2{static_cast<float>(toX), static_cast<float>(toY)}, nullptr, doing);
    } else {
      board->Add(sprite, pathString, nullptr, doing, true);
    }
  });
}

void GScene::ServerStopMove(std::int64_t roleID, int x, int y, int moveSpeed, int direction) {
  if (!EnableChangMap) return;
  RBDebug::Guarded([&] {
    std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(roleID);
    if (!sprite) return;
    // The speed goes to the first record that matches, and is stored before any catch-up run below
    // is queued.
    if (IsLeaderID(roleID)) {
      GData::RoleData()->set_movespeed(moveSpeed);
    } else if (auto role = Entry(Global::Data->OtherRoles, roleID)) {
      role->set_movespeed(moveSpeed);
    } else if (auto monster = Entry(Global::Data->SystemMonsters, roleID)) {
      monster->set_movespeed(moveSpeed);
    } else if (auto carriage = Entry(Global::Data->TraderCarriages, roleID)) {
      carriage->set_movespeed(moveSpeed);
    }
    sprite->StopMove(true);
    // Sprites with neither record are not corrected: they keep their position and direction and
    // simply stand.
    bool walks = sprite->RoleData || sprite->TraderCarriageData;
    // A gap over 20 is covered by running, a smaller one by setting the coordinate: 25 away runs,
    // 20 away is placed at once.
    if (walks && Distance(*sprite, x, y) > 20) {
      sprite->DoRun();
      // The callback holds a weak pointer so that a queued run does not keep a removed sprite
      // alive; if the sprite is gone, the turn is skipped.
      std::weak_ptr<GSprite> weak = sprite;
      if (RBStoryBoard* board = RBStoryBoard::Instance()) {
        board->Add(
            sprite, sprite->PositionInVector2(), engine::Vector2{static_cast<float>(x), static_cast<float>(y)},
            [weak, direction] {
              if (auto s = weak.lock()) s->SetDirection(Facing(direction));
            },
            KE_NPC_DOING::do_run);
      }
      // Leaves before DoStand, which would otherwise follow straight on the run just started.
      return;
    }
    if (walks) {
      sprite->SetCoordinate({x, y});
      sprite->SetDirection(Facing(direction));
    }
    sprite->DoStand(-1.0, nullptr);
  });
}

void GScene::ServerChangePos(std::int64_t roleID, int x, int y, int direction) {
  std::shared_ptr<GSprite> sprite = ObjectOf(roleID);
  if (!sprite) return;
  // The old sequence is stopped and dropped before the new coordinate is set, so it plays no part
  // in the new position.
  if (sprite->FlyingSequence.Running()) sprite->FlyingSequence.Stop();
  sprite->FlyingSequence = {};
  sprite->StopMove(true);
  // The leader's chase and waiting target belong to the place being left, so both are dropped
  // before the position changes. The sprite was tested above, so this cannot match on two null
  // pointers.
  if (sprite == Leader) {
    RBLeaderMovingManager::StopChasingTarget();
    SkillManager::LastWaitingTarget.reset();
  }
  sprite->SetCoordinate({x, y});
  sprite->SetDirection(Facing(direction));
}

void GScene::ServerPetChangePos(std::int64_t petID, int x, int y) {
  RBDebug::Guarded([&] {
    std::shared_ptr<GSprite> pet = RBGlobal::FindSpriteByID(petID);
    if (!pet) return;
    // From 700 away the pet is put on the point itself; closer in, it keeps its place and runs
    // there. A pet 699 away still takes the path.
    if (Distance(*pet, x, y) >= 700) pet->SetCoordinate({x, y});
    pet->StopMove(true);
    // Read after the possible jump, so the path search starts from where the pet now is.
    engine::Vector2 start = pet->PositionInVector2();
    engine::Vector2 target{static_cast<float>(x), static_cast<float>(y)};
    std::vector<engine::Vector2> path = FindPath(pet.get(), start, target);
    RBStoryBoard* board = RBStoryBoard::Instance();
    // With no path found the pet stays where it is, already stopped by the call above.
    if (!path.empty() && board)
      board->AddOrUpdate(pet, RBLeaderMovingManager::PathText(path), nullptr, KE_NPC_DOING::do_run, true);
  });
}

// Revival and life values.

void GScene::ServerRealive(std::int64_t roleID, int x, int y, int direction, int series, std::int64_t hp, int mp,
                           int stamina) {
  if (!EnableChangMap) return;
  RBDebug::Guarded([&] {
    std::shared_ptr<GSprite> sprite = ObjectOf(roleID);
    // The sprite is optional here: the records below are updated and the load calls made even when
    // none was found.
    if (sprite) sprite->StopMove(true);
    if (IsLeaderID(roleID)) {
      std::shared_ptr<RoleData> role = GData::RoleData();
      // The leader's values are in the record before LoadLeader is called. Only this branch uses
      // mp and stamina.
      role->set_currenthp(hp);
      role->set_currentmp(mp);
      role->set_currentstamina(stamina);
      LoadLeader(x, y, direction);
    } else if (auto role = Entry(Global::Data->OtherRoles, roleID)) {
      role->set_currenthp(hp);
      ToLoadOtherRole(role, x, y, direction, static_cast<int>(KE_NPC_DOING::do_stand));
      // Acts on the sprite looked up before the load, so an object that had none at that moment
      // gets no revive action here.
      if (sprite) sprite->DoRevive();
    } else if (auto monster = Entry(Global::Data->SystemMonsters, roleID)) {
      monster->set_hp(hp);
      // The series is kept only for monsters, as their elemental value.
      monster->set_elemental(series);
      ToLoadMonster(monster, x, y, direction);
    }
  });
}

void GScene::ServerRealiveTest(std::int64_t roleID, int x, int y, int direction, int hideGarment, int hideOuthat,
                               int hideWind, int hideTrangSuc) {
  RBDebug::Guarded([&] {
    if (IsLeaderID(roleID)) LoadLeaderTest(x, y, direction, hideGarment, hideOuthat, hideWind, hideTrangSuc);
  });
}

void GScene::ServerRealife(std::int64_t roleID, int, int, int, std::int64_t hp, int mp, int stamina) {
  // No maxima makes this a bare update: bots and companions are not written, and an unchanged life
  // does not redraw another object's bar.
  UpdateLife(*this, roleID, IsLeaderID(roleID), {hp, mp, stamina, std::nullopt});
}

void GScene::ServerUpdateRoleData(std::int64_t roleID, std::int64_t maxHP, int maxMP, int maxStamina,
                                  std::int64_t hp, int mp, int stamina) {
  // Passing maxima makes the update full, so all the record tables are searched and an unchanged
  // life is redrawn too.
  UpdateLife(*this, roleID, IsLeaderID(roleID), {hp, mp, stamina, LifeUpdate::Maxima{maxHP, maxMP, maxStamina}});
}

// Appearance.

void GScene::ServerChangeCode(std::int64_t roleID) {
  if (!EnableChangMap) return;
  RBDebug::Guarded([&] {
    if (std::shared_ptr<GSprite> sprite = FindSprite(roleID)) ChangeBodyCode(*sprite);
  });
}

namespace {

std::shared_ptr<RoleData> RoleOf(const GSprite& sprite) {
  // The leader's record is held apart from OtherRoles, so the type decides where to look. An id
  // found in neither place gives null, and both appearance methods then stop.
  if (sprite.SpriteType() == GSpriteTypes::Leader) return GData::RoleData();
  return Global::Data ? Entry(Global::Data->OtherRoles, sprite.RoleID) : nullptr;
}

}  // namespace

void GScene::ChangeBodyCode(GSprite& sprite) {
  // The leader is halted first, even if the missing record or view below ends the call without a
  // change of look.
  if (sprite.SpriteType() == GSpriteTypes::Leader) {
    RBLeaderMovingManager::StopMove(true, true);
    RBLeaderMovingManager::StopChasingTarget();
  }
  std::shared_ptr<RoleData> role = RoleOf(sprite);
  Character* view = CharacterOf(sprite);
  if (!role || !view) return;
  std::map<KE_EQUIP_POSITION, GoodsData> worn = RBGlobal::GetEquips(*role);
  ApplyBody(*view, *role, worn);
  view->ChangeGarment(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_NGOAIAO));
  view->ChangeWind(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_WIND));
  view->ChangeOuthat(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_NGOAINON));
  view->ChangeTrangSuc(WornID(worn, KE_EQUIP_POSITION::emEQUIPPOS_TRANGSUC));
  // The basic attack follows the worn weapon.
  if (sprite.SpriteType() != GSpriteTypes::Leader) return;
  PlayZone* zone = PlayZone::GlobalPlayZone();
  UIBottomBar* bar = zone ? zone->UIBottomBar.Get() : nullptr;
  if (bar && bar->_UISkillBar) bar->_UISkillBar->RefreshSkillIcon();
}

// Redraws like ChangeBodyCode but lets the caller suppress the four outer pieces. It neither halts
// the leader nor refreshes the skill icon, so it is no drop-in replacement.
void GScene::ChangeBodyCodeDoi(GSprite& sprite, std::int64_t, int hideGarment, int hideOuthat, int hideWind,
                               int hideTrangSuc) {
  std::shared_ptr<RoleData> role = RoleOf(sprite);
  Character* view = CharacterOf(sprite);
  if (!role || !view) return;
  std::map<KE_EQUIP_POSITION, GoodsData> worn = RBGlobal::GetEquips(*role);
  ApplyBody(*view, *role, worn);
  // A hidden piece gets the same -1 as an empty slot: hide 1 gives -1 even when an item is worn,
  // hide 0 gives the worn item's id.
  auto piece = [&worn](KE_EQUIP_POSITION position, int hide) { return hide >= 1 ? -1 : WornID(worn, position); };
  view->ChangeTrangSuc(piece(KE_EQUIP_POSITION::emEQUIPPOS_TRANGSUC, hideTrangSuc));
  view->ChangeGarment(piece(KE_EQUIP_POSITION::emEQUIPPOS_NGOAIAO, hideGarment));
  view->ChangeWind(piece(KE_EQUIP_POSITION::emEQUIPPOS_WIND, hideWind));
  view->ChangeOuthat(piece(KE_EQUIP_POSITION::emEQUIPPOS_NGOAINON, hideOuthat));
}

// PK, camp and stall.

void GScene::ServerChangePKMode(std::int64_t roleID, int pkMode, int camp) {
  if (!EnableChangMap) return;
  RBDebug::Guarded([&] {
    // Only players have a PK mode to store; monsters and bots take the camp alone.
    if (IsLeaderID(roleID)) {
      std::shared_ptr<RoleData> role = GData::RoleData();
      role->set_pkmode(pkMode);
      role->set_camp(camp);
    } else if (auto role = Entry(Global::Data->OtherRoles, roleID)) {
      role->set_pkmode(pkMode);
      role->set_camp(camp);
    } else if (auto monster = Entry(Global::Data->SystemMonsters, roleID)) {
      monster->set_camp(camp);
    } else if (auto bot = Entry(Global::Data->Bots, roleID)) {
      bot->set_camp(camp);
    }
  });
}

void GScene::ServerChangePKValue(std::int64_t roleID, int pkValue) {
  if (!EnableChangMap) return;
  RBDebug::Guarded([&] {
    if (IsLeaderID(roleID)) {
      GData::RoleData()->set_pkvalue(pkValue);
    } else if (auto role = Entry(Global::Data->OtherRoles, roleID)) {
      role->set_pkvalue(pkValue);
    }
  });
}

void GScene::ServerChangeStallName(std::int64_t roleID, const std::string& stallName) {
  if (!EnableChangMap) return;
  RBDebug::Guarded([&] {
    // Stays null when the id matches neither the leader nor another player, and the display part
    // below is then skipped. The name itself is stored even when its owner has no sprite.
    std::shared_ptr<GSprite> sprite;
    if (IsLeaderID(roleID)) {
      GData::RoleData()->set_stallname(stallName);
      sprite = Leader;
    } else if (auto role = Entry(Global::Data->OtherRoles, roleID)) {
      role->set_stallname(stallName);
      sprite = FindSprite(roleID);
    }
    if (!sprite) return;
    sprite->StopMove(true);
    Character* view = CharacterOf(*sprite);
    // An empty name means the stall is closed: the sign is hidden and the owner stands up again.
    if (!stallName.empty()) {
      if (view) view->ShowMyselfShopName(stallName);
      sprite->DoSit();
    } else {
      if (view) view->HideMyselfShopName();
      sprite->DoStand(-1.0, nullptr);
    }
  });
}

// A freshly shown object.

void GScene::ServerLoadAlready(std::int64_t roleID, int x, int y, int toX, int toY, int direction, int action,
                               const std::string& pathString, int camp) {
  if (!EnableChangMap || !Leader) return;
  RBDebug::Guarded([&] {
    std::shared_ptr<GSprite> sprite = FindSprite(roleID);
    if (!sprite) return;
    sprite->SetDirection(Facing(direction));
    if (Character* view = CharacterOf(*sprite)) {
      if (auto role = Entry(Global::Data->OtherRoles, roleID)) {
        // An open stall overrides the reported action and movement: the owner is placed at x, y,
        // seated and left there, and the camp is not stored.
        if (!role->stallname().empty()) {
          sprite->SetCoordinate({x, y});
          view->ShowMyselfShopName(role->stallname());
          sprite->DoSit();
          return;
        }
        role->set_camp(camp);
      } else if (auto stall = Entry(Global::Data->StallBots, roleID)) {
        // Stall bots take the same course as a player with a stall, with the name read from their
        // own record.
        sprite->SetCoordinate({x, y});
        sprite->DoSit();
        view->ShowMyselfShopName(stall->stallname());
        return;
      }
    }
    auto doing = static_cast<KE_NPC_DOING>(action);
    if (doing == KE_NPC_DOING::do_stand) {
      sprite->DoStand(-1.0, nullptr);
    } else if (doing == KE_NPC_DOING::do_sit) {
      sprite->DoSit();
    } else if (doing == KE_NPC_DOING::do_death) {
      sprite->DoDeath();
    }
    bool moving = doing == KE_NPC_DOING::do_walk || doing == KE_NPC_DOING::do_run;
    auto gait = [&] { doing == KE_NPC_DOING::do_walk ? sprite->DoWalk() : sprite->DoRun(); };
    // The path is tried before the destination, and only for walking or running; with another
    // action the string is ignored and the checks below place the sprite.
    if (!pathString.empty() && moving) {
      gait();
      // The coordinate is not set here; ServerLinearMove jumps to x, y only from 500 away.
      ServerLinearMove(roleID, x, y, -1, -1, pathString, action);
      return;
    }
    // A -1 in either coordinate means no destination. That, or a destination equal to the start
    // such as (100, 200) to (100, 200), only places the sprite.
    if (toX == -1 || toY == -1 || (x == toX && y == toY)) {
      sprite->SetCoordinate({x, y});
    } else if (moving) {
      gait();
      ServerLinearMove(roleID, x, y, toX, toY, "", action);
    } else {
      sprite->SetCoordinate({x, y});
    }
  });
}

// NPC quest marks.

void GScene::ServerUpdateNPCTaskState(int npcResID, int taskState) {
  if (!EnableChangMap) return;
  RBDebug::Guarded([&] {
    NPCTaskState* task = RBGlobal::FindTaskByNPCResID(npcResID);
    if (!task) return;
    // The state is stored in the task entry first, then passed to every sprite that shares the
    // resource id, so one message can change several NPCs.
    task->set_taskstate(taskState);
    for (const std::shared_ptr<GSprite>& sprite : RBGlobal::FindSpritesByResID(npcResID)) {
      UpdateNPCTaskState(*sprite, task->taskstate());
    }
  });
}

void GScene::UpdateNPCTaskState(GSprite& sprite, int taskState) {
  // States 1 to 6 show a mark and 0 hides it. Another value, such as 7, leaves the current mark as
  // it is but still reaches the minimap below.
  if (taskState >= 1 && taskState <= 6) {
    RBGlobal::ShowNPCTaskState(sprite, taskState);
  } else if (taskState == 0) {
    RBGlobal::HideNPCTaskState(sprite);
  }
  if (auto* view = dynamic_cast<Monster*>(sprite.ComponentMonster())) view->UpdateMinimapNPCTaskState(taskState);
}

}  // namespace game
