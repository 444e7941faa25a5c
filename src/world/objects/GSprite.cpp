/*
 * Ties a sprite's record to the scene: it reads name, life and speed from whichever record is set,
 * passes position and facing on to the view, and registers, updates and tears down the sprite. The
 * getters read the record at each call and cache nothing, so a changed record shows at the next
 * call. Position and facing reach the screen only after SetRole2D has been given an object. Start
 * registers the sprite, OnFrameRender then advances texts, death, states, actions and buffs, and
 * Destroy stops what still runs before it lets go of the view.
 */
#include "world/objects/GSprite.h"

#include <fmt/format.h>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/SpriteView.h"
#include "world/objects/Teleport.h"

namespace game {

bool GSprite::SequenceHandle::Running() const {
  engine::Component* host = Host.get();
  return host && Id != 0 && host->sequences().Running(Id);
}

// Id goes back to 0, so a second Stop, or one before anything was started, asks nothing of the
// host.
void GSprite::SequenceHandle::Stop() {
  if (engine::Component* host = Host.get(); host && Id != 0) host->StopSequence(Id);
  Id = 0;
}

// The old handles are dropped before the lookup, so that after a change of object no call reaches
// the former view; a null object leaves the sprite with none.
void GSprite::SetRole2D(engine::SceneObject* object) {
  _Role2D = object;
  _ComponentCharacter.Reset();
  _ComponentMonster.Reset();
  _ComponentTeleport.Reset();
  if (!object) return;
  // A view object carries one view.
  if (auto* view = object->GetComponent<SpriteView>()) {
    (view->Kind() == SpriteView::ViewKind::Character ? _ComponentCharacter : _ComponentMonster) = view;
  }
  _ComponentTeleport = object->GetComponent<Teleport>();
}

SpriteView* GSprite::View() const {
  if (SpriteView* character = _ComponentCharacter.get()) return character;
  return _ComponentMonster.get();
}

// Listeners are told three times, the first time with the new x beside the old y: going from (10,
// 10) to (20, 30) they see (20, 10), (20, 30) and (20, 30) again.
void GSprite::SetCoordinate(Point p) {
  _PosX = p.X;
  CoordinateChange();
  _PosY = p.Y;
  CoordinateChange();
  CoordinateChange();
}

void GSprite::CoordinateChange() {
  // The first record present keeps the position; a trader carriage's record does not.
  auto write = [this](auto& record) {
    record->set_posx(_PosX);
    record->set_posy(_PosY);
  };
  if (RoleData) {
    write(RoleData);
  } else if (MonsterData) {
    write(MonsterData);
  } else if (NPCData) {
    write(NPCData);
  } else if (GPData) {
    write(GPData);
  } else if (DynAreaData) {
    write(DynAreaData);
  } else if (PetData) {
    write(PetData);
  }
  // A record that keeps the position has been written by now, so the view and the listeners find
  // the new values in it. Without a scene object the listeners are still told.
  if (engine::SceneObject* object = _Role2D.get()) {
    object->transform().localPosition = {static_cast<float>(_PosX), static_cast<float>(_PosY), 0};
    if (SpriteView* view = View()) {
      view->OnPositionChanged();
    } else if (Teleport* gate = _ComponentTeleport.get()) {
      gate->OnPositionChanged();
    }
  }
  CoordinateChanged.Invoke(this);
}

namespace {

// The range test relies on the eight directions being numbered without gaps from DOWN to
// DOWN_RIGHT.
bool IsFacing(Enum::Direction d) {
  if (d >= Enum::Direction::DOWN && d <= Enum::Direction::DOWN_RIGHT) return true;
  RBDebug::LogError("GSprite: facing {0} is not one of the eight directions", static_cast<int>(d));
  return false;
}

}  // namespace

void GSprite::SetDirection(Enum::Direction direction) {
  // Tested here as well as in ChangeDirection, so that a wrong facing is logged once and does not
  // get stored.
  if (!IsFacing(direction)) return;
  _CurrentDir = direction;
  ChangeDirection(direction);
}

void GSprite::ChangeDirection(Enum::Direction direction) {
  if (!IsFacing(direction)) return;
  if (SpriteView* view = View()) view->SetDirection(direction);
}

std::string GSprite::RoleName() const {
  if (RoleData) return RoleData->rolename();
  if (MonsterData) return MonsterData->rolename();
  if (NPCData) return NPCData->name();
  if (GPData) return GPData->name();
  if (DynAreaData) return DynAreaData->name();
  if (PetData) return PetData->name();
  if (TraderCarriageData) return TraderCarriageData->name();
  return "";
}

// A sprite with only a gathering point or dynamic area record has a name but no title, and gives
// an empty string.
std::string GSprite::Title() const {
  if (RoleData) return RoleData->title();
  if (MonsterData) return MonsterData->title();
  if (NPCData) return NPCData->title();
  if (PetData) return PetData->title();
  if (TraderCarriageData) return TraderCarriageData->title();
  return "";
}

std::string GSprite::GuildTitle() const { return RoleData ? RoleData->guildtitle() : ""; }

std::int32_t GSprite::SpecialTitleID() const { return RoleData ? RoleData->specialtitleid() : -1; }

// A sprite with none of these four records has 0, which CanMove and CanDoLogic take as unable to
// act.
std::int64_t GSprite::HP() const {
  if (RoleData) return RoleData->currenthp();
  if (MonsterData) return MonsterData->hp();
  if (PetData) return PetData->hp();
  if (TraderCarriageData) return TraderCarriageData->hp();
  return 0;
}

std::int64_t GSprite::HPMax() const {
  if (RoleData) return RoleData->maxhp();
  if (MonsterData) return MonsterData->maxhp();
  if (PetData) return PetData->maxhp();
  if (TraderCarriageData) return TraderCarriageData->maxhp();
  return 0;
}

std::int32_t GSprite::MP() const { return RoleData ? RoleData->currentmp() : 0; }
std::int32_t GSprite::MPMax() const { return RoleData ? RoleData->maxmp() : 0; }
std::int32_t GSprite::Stamina() const { return RoleData ? RoleData->currentstamina() : 0; }
std::int32_t GSprite::StaminaMax() const { return RoleData ? RoleData->maxstamina() : 0; }

std::int32_t GSprite::Camp() const {
  if (RoleData) return RoleData->camp();
  if (MonsterData) return MonsterData->camp();
  return -1;
}

// A role's element is derived from its faction, while a monster's record carries the number
// itself.
Enum::Elemental GSprite::Elemental() const {
  if (RoleData) return RBGlobal::GetFactionElement(RoleData->factionid());
  if (MonsterData) return static_cast<Enum::Elemental>(MonsterData->elemental());
  return Enum::Elemental::NONE;
}

std::int32_t GSprite::MoveSpeed() const {
  if (RoleData) return RoleData->movespeed();
  if (MonsterData) return MonsterData->movespeed();
  if (PetData) return PetData->movespeed();
  if (TraderCarriageData) return TraderCarriageData->movespeed();
  return 0;
}

std::int32_t GSprite::AttackSpeed() const {
  if (RoleData) return RoleData->attackspeed();
  if (MonsterData) return MonsterData->attackspeed();
  if (PetData) return PetData->atkspeed();
  return 0;
}

std::int32_t GSprite::CastSpeed() const {
  if (RoleData) return RoleData->castspeed();
  if (MonsterData) return MonsterData->attackspeed();
  if (PetData) return PetData->castspeed();
  return 0;
}

std::string GSprite::ToString() const { return fmt::format("ID = {0}, Name = {1}", RoleID, RoleName()); }

bool GSprite::IsLeader() const {
  // Without a session role no sprite is the leader, whatever its RoleID.
  std::shared_ptr<::game::RoleData> leader = GData::RoleData();
  return leader && leader->roleid() == RoleID;
}

void GSprite::Start() {
  if (_Started) return;
  _Started = true;
  _InitStatus = true;
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->AddObject(Self());
}

// StopMove goes first because it runs the path's done callback; entries which that callback adds
// to the queues are then cleared with the rest. SetRole2D(nullptr) goes last, since the switch
// still needs the view handles.
void GSprite::Destroy() {
  StopMove(true);
  // Clearing the map would not end the sequences, which run on another component, so each is
  // stopped first.
  for (auto& [name, timer] : SpriteTimers) timer.Sequence.Stop();
  SpriteTimers.clear();
  QueueActions.clear();
  Buffs.clear();
  othersAction.clear();
  queueFlyingText.clear();
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*this);
  // A removed object must not stay selected, held alive under the ring.
  if (GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr) {
    if (std::shared_ptr<GSprite> self = Self(); self && scene->IsSpriteSelected(self)) scene->RemoveSelectTarget();
  }
  if (engine::SceneObject* object = _Role2D.get()) {
    switch (_SpriteType) {
      case GSpriteTypes::Monster:
      case GSpriteTypes::NPC:
      case GSpriteTypes::GrowPoint:
      case GSpriteTypes::DynamicArea:
      case GSpriteTypes::Pet:
      case GSpriteTypes::TraderCarriage:
        if (SpriteView* monster = _ComponentMonster.get()) monster->Destroy();
        break;
      case GSpriteTypes::Leader:
      case GSpriteTypes::Other:
      case GSpriteTypes::Bot:
        if (SpriteView* character = _ComponentCharacter.get()) character->Destroy();
        break;
      default:
        engine::Destroy(object);
        break;
    }
  }
  SetRole2D(nullptr);
}

void GSprite::OnFrameRender() {
  // Head texts come before the death tests, so that those already queued are still processed for a
  // dead sprite.
  ProcessHeadText();
  switch (_SpriteType) {
    case GSpriteTypes::Leader:
    case GSpriteTypes::Other:
    case GSpriteTypes::Monster:
    case GSpriteTypes::Pet:
    case GSpriteTypes::TraderCarriage:
      // Only the kinds named above are judged by HP: HP() gives 0 for a sprite with just an NPC
      // record, and testing it would show a living NPC as dead.
      if (HP() <= 0) {
        DeathDisplay();
        return;
      }
      // The leader's life came back another way than the server's revive.
      if (IsLeader()) {
        if (PlayZone* zone = PlayZone::GlobalPlayZone(); zone && zone->UIReviveFrame.IsOpen()) {
          DoRevive();
          zone->CloseReviveFrame();
        }
      }
      break;
    default:
      break;
  }
  if (ProcessDead()) return;
  RefreshSeriesStateDisplay();
  ProcessAction();
  ProcessOthersAction();
  ProcessBuffs();
}

}  // namespace game
