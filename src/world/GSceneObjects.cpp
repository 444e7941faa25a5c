// The world objects in and out of the scene: waiting lists, loaders, removals and lookups.

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "autoplay/RBAutoPetManager.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MonsterDataXML.h"
#include "data/SkillData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBObjectsManager.h"
#include "ui/hud/UIRolePart.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "audio/AudioPlayer.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "world/ClickableCollider2D.h"
#include "world/GGoodsPack.h"
#include "world/FollowTarget.h"
#include "world/GroupColor.h"
#include "world/SmoothCamera2D.h"
#include "world/SpriteTrailRenderer.h"
#include "world/GScene.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/screen/PlayZone.h"
#include "world/GMapData.h"
#include "world/GTeleport.h"
#include "world/SelectTargetDeco.h"
#include "world/combat/Bullet.h"
#include "world/combat/Effect.h"
#include "world/combat/ExplodeEffect.h"
#include "world/Item.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/DropItemAnimation2D.h"
#include "world/objects/Monster.h"
#include "world/objects/MonsterAnimation2D.h"
#include "world/objects/Teleport.h"

namespace game {

namespace {

using Enum::KE_EQUIP_POSITION;

// The server's id moved into its kind's range (an offset of 0 keeps it); one that leaves the
// 32-bit range is refused.
std::optional<int> OffsetID(std::int64_t id, std::int64_t offset, std::string_view kind) {
  // The sum is made in 64 bits and only then compared, so the final cast cannot cut digits off.
  // With an offset of 0, an id of 3000000000 is above INT_MAX (2147483647) and is refused instead
  // of wrapping to a negative id that could match another object.
  std::int64_t value = id + offset;
  if (value < INT_MIN || value > INT_MAX) {
    engine::Log::Error(fmt::format("GScene: {0} id {1} is out of range; the object is not made", kind, id));
    return std::nullopt;
  }
  return static_cast<int>(value);
}


// Finds the settings by component: a Character is looked for first, then a Monster. A null view,
// or one with neither component, gives null.
SpriteViewSettings* SettingsOf(engine::SceneObject* view) {
  if (!view) return nullptr;
  if (auto* character = view->GetComponent<Character>()) return &character->Settings;
  if (auto* monster = view->GetComponent<Monster>()) return &monster->Settings;
  return nullptr;
}

// Copies the settings into the view and does nothing for a null view, so loaders can pass on
// whatever TakeView gave them.
void Apply(engine::SceneObject* view, const SpriteViewSettings& settings) {
  if (SpriteViewSettings* s = SettingsOf(view)) *s = settings;
}

const SpriteViewSettings kLeaderSettings{"#2effb2", true, "#2eff5f", true, false, true, false, "#5fff2e", 50};
const SpriteViewSettings kOtherSettings{"#2effd9", true, "#2eff5f", false, false, true, false, "#2ebdff", 50};
const SpriteViewSettings kStallBotSettings{"#2effd9", true, "#2eff5f", false, false, true, false, "#2ebdff", 10};
const SpriteViewSettings kDynamicNPCSettings{"#f5ff2e", false, "", false, false, true, true, "#f5ff2e", 100};
const SpriteViewSettings kPlainMonsterSettings{"#ffffff", true, "", false, true, true, false, "#ee2eff", 30};
const SpriteViewSettings kStrongMonsterSettings{"#ae52ff", true, "", false, true, true, false, "#ee2eff", 30};
const SpriteViewSettings kNPCSettings{"#f5ff2e", false, "", false, false, true, true, "#f5ff2e", 100};
const SpriteViewSettings kGrowPointSettings{"#8fff2e", false, "", false, false, true, false, "#8fff2e", 30};
const SpriteViewSettings kDynamicAreaSettings{"#1aff05", false, "", false, false, false, false, "#1aff05", 30};
// Trader carriages use this one too, so a change here shows on both pets and carriages.
const SpriteViewSettings kPetSettings{"#8BD4FF", true, "", false, false, false, false, "", 0};

// A type not listed here gets the strong look, including a number the client has not met before.
// Type 5 is plain, type 7 falls to the default.
const SpriteViewSettings& MonsterSettings(int monsterType) {
  switch (monsterType) {
    case 10:  // a dynamic NPC
      return kDynamicNPCSettings;
    case 0:
    case 5:
    case 6:
    case 8:
    case 9:
      return kPlainMonsterSettings;
    default:
      return kStrongMonsterSettings;
  }
}

// The appearance of a role from its worn items; hide flags (garment, outer hat, wind, ornament)
// of 1 or more take the costume piece off.
RoleDataMini Appearance(const RoleData& role, const int* hide) {
  std::map<KE_EQUIP_POSITION, GoodsData> worn = RBGlobal::GetEquips(role);
  // An empty slot gives -1, the same value a hidden costume piece gets below, so a reader of the
  // result cannot tell the two apart.
  auto id = [&worn](KE_EQUIP_POSITION position) {
    auto it = worn.find(position);
    return it == worn.end() ? -1 : it->second.goodsid();
  };
  RoleDataMini mini;
  mini.set_roleid(role.roleid());
  mini.set_rolename(role.rolename());
  mini.set_rolesex(role.rolesex());
  mini.set_factionid(role.factionid());
  // The weapon is looked up by itself because its enhancement level and series are wanted besides
  // its id. With no weapon those two are 0 while the id is -1.
  auto weapon = worn.find(KE_EQUIP_POSITION::emEQUIPPOS_WEAPON);
  mini.set_weaponenhancelevel(weapon == worn.end() ? 0 : weapon->second.forge_level());
  mini.set_weaponseries(weapon == worn.end() ? 0 : weapon->second.series());
  mini.set_weaponid(id(KE_EQUIP_POSITION::emEQUIPPOS_WEAPON));
  mini.set_armorid(id(KE_EQUIP_POSITION::emEQUIPPOS_BODY));
  mini.set_helmid(id(KE_EQUIP_POSITION::emEQUIPPOS_HEAD));
  mini.set_mantleid(id(KE_EQUIP_POSITION::emEQUIPPOS_MANTLE));
  mini.set_isriding(role.isriding());
  mini.set_horseid(id(KE_EQUIP_POSITION::emEQUIPPOS_HORSE));
  // The second argument is the index into the hide array: 0 garment, 1 outer hat, 2 wind, 3
  // ornament. A null array hides nothing. With hide = {0, 1, 0, 0} the outer hat becomes -1 and
  // the other three keep the worn ids.
  auto costume = [&](KE_EQUIP_POSITION position, int flag) { return hide && hide[flag] >= 1 ? -1 : id(position); };
  mini.set_garmentid(costume(KE_EQUIP_POSITION::emEQUIPPOS_NGOAIAO, 0));
  mini.set_outhatid(costume(KE_EQUIP_POSITION::emEQUIPPOS_NGOAINON, 1));
  mini.set_windid(costume(KE_EQUIP_POSITION::emEQUIPPOS_WIND, 2));
  mini.set_trangsucid(costume(KE_EQUIP_POSITION::emEQUIPPOS_TRANGSUC, 3));
  return mini;
}

Character* CharacterOf(engine::SceneObject* view) { return view ? view->GetComponent<Character>() : nullptr; }
Monster* MonsterOf(engine::SceneObject* view) { return view ? view->GetComponent<Monster>() : nullptr; }

// Both tests must hold: a sprite whose death flag is not set but whose health is 0 counts as dead
// here.
bool IsAlive(const GSprite& sprite) { return !sprite.IsDeath && sprite.HP() > 0; }

// Takes the server's own id. AddList calls it for kinds with a `known` check, whose offset is 0,
// and only after Load has put the id through OffsetID, so the cast to int loses nothing there.
void AskLoadAlready(std::int64_t id) {
  if (GameInstance::Game) GameInstance::Game->SpriteLoadAlready(static_cast<int>(id));
}

// Drops each matching entry, not just the first, so a record queued twice leaves the list whole.
template <class List, class Pred>
void EraseWaiting(List& list, Pred pred) {
  std::erase_if(list, pred);
}

// Templates are registered under this folder plus the short name, and ViewPoolModels builds its
// paths from it too, so the two stay in step.
constexpr const char* kViewTemplateFolder = "World/";

// The monster view: the model root "Model" taking clicks, its picture "Body" with the trail, and
// the foot shadow; the animation, colour group and sound player on the root.
void BuildMonsterView(engine::SceneObject& root) {
  engine::Scene& scene = root.scene();
  engine::SceneObject* model = scene.CreateObject("Model", &root);
  auto* box = model->AddComponent<engine::BoxCollider2D>();
  box->size = {60, 90};
  box->offset = {0, 45};
  model->AddComponent<ClickableCollider2D>();
  engine::SceneObject* body = scene.CreateObject("Body", model);
  body->AddComponent<engine::SpriteRenderer>();
  // The trail starts switched off; whatever wants it has to enable it.
  body->AddComponent<SpriteTrailRenderer>()->SetEnable(false);
  scene.CreateObject("Shadow", model);
  root.AddComponent<MonsterAnimation2D>();
  // The colour group is given the body alone, so the shadow is not among its targets.
  root.AddComponent<GroupColor>()->TargetObjects = {engine::Handle<engine::SceneObject>(body)};
  root.AddComponent<engine::AudioSource>();
  root.AddComponent<AudioPlayer>();
  auto* view = root.AddComponent<Monster>();
  view->MaxAlpha = 1;
}

}  // namespace

// The order of the four flags must match the indices Appearance uses: garment, outer hat, wind,
// ornament.
RoleDataMini GScene::RoleAppearance(const ::game::RoleData& role) {
  const int hide[4] = {role.hidegarment(), role.hideouthat(), role.hidewind(), role.hidetrangsuc()};
  return Appearance(role, hide);
}

// Registration.

void GScene::Add(const std::shared_ptr<IObject>& object) {
  // Without a registry the object is silently left out, and lookups such as FindName will not find
  // it.
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->AddObject(object);
}

void GScene::Remove(const IObject& object) {
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(object);
}

// Running this again changes nothing: a name that is already registered keeps its first builder.
// The short names must match the pool names the kinds ask TakeView for.
void GScene::RegisterViewTemplates() {
  auto view = [](const char* name, auto make) {
    std::string full = std::string(kViewTemplateFolder) + name;
    if (!engine::Templates::Contains(full)) engine::Templates::Register(full, make);
  };
  auto character = [](engine::SceneObject& root) { Character::BuildTemplate(root); };
  auto monster = [](engine::SceneObject& root) { BuildMonsterView(root); };
  // The views differ by name and pool, not by build: these four share the character builder, and
  // the next six share the monster view.
  for (const char* name : {"Leader", "OtherRole", "Bot", "StallBot"}) view(name, character);
  for (const char* name : {"Monster", "NPC", "Pet", "TraderCarriage", "GrowPoint", "DynamicArea"}) view(name, monster);
  view(Item::kPoolName, [](engine::SceneObject& root) { Item::BuildTemplate(root); });
  view(Teleport::kPoolName, [](engine::SceneObject& root) { Teleport::BuildTemplate(root); });
  view(Bullet::kPoolName, [](engine::SceneObject& root) { Bullet::BuildTemplate(root); });
  view(ExplodeEffect::kPoolName, [](engine::SceneObject& root) { ExplodeEffect::BuildTemplate(root); });
  view(Effect::kPoolName, [](engine::SceneObject& root) { Effect::BuildTemplate(root); });
}

// Lists a pool for the view templates registered above, under the same short names. A new kind of
// view needs an entry in both places, since the loaders ask the pool by the short name and the
// pool entry points at the template's full name.
std::vector<RBPoolManager::Model> GScene::ViewPoolModels() {
  std::vector<RBPoolManager::Model> models;
  auto model = [&models](const char* name, int count) {
    models.push_back({std::string(kViewTemplateFolder) + name, name, count, true, -1});
  };
  model("Leader", 2);
  model("OtherRole", 30);
  model("Monster", 50);
  model("NPC", 30);
  model("Bot", 10);
  model("Pet", 10);
  model("StallBot", 10);
  model("TraderCarriage", 5);
  model("GrowPoint", 20);
  model("DynamicArea", 10);
  // LoadGoodsPack asks the pool for this literal name.
  model("Item", 30);
  model(Teleport::kPoolName, 10);
  model(Bullet::kPoolName, 30);
  model(ExplodeEffect::kPoolName, 20);
  model(Effect::kPoolName, 30);
  return models;
}

// The common steps.

void GScene::UpdateGridCell(GSprite& sprite) const {
  // The cell size comes from the map data, so without a loaded map the old cell is left as it was.
  if (!EnableChangMap || !CurrentMapData) return;
  sprite._OldGridX = sprite.PosX() / CurrentMapData->GridSizeX;
  sprite._OldGridY = sprite.PosY() / CurrentMapData->GridSizeY;
}

// Works from the sprite it is handed, not from Leader, because BuildLeader sets the coordinate
// before it stores the new leader.
void GScene::UpdateLeaderEvent(GSprite* sprite) {
  if (!EnableChangMap || !sprite) return;
  LastEventTicks =
      std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
  // This must come before the radar call, which reads the cell just worked out. The radar is given
  // grid cells, while the local map further down is given the sprite's position.
  UpdateGridCell(*sprite);
  PlayZone* zone = PlayZone::GlobalPlayZone();
  if (UIRadarMap* radar = zone ? zone->UIRadarMap.Get() : nullptr)
    radar->SetLeaderPosition({static_cast<float>(sprite->_OldGridX), static_cast<float>(sprite->_OldGridY)});
  if (UILocalMap* map = zone ? zone->UILocalMap.Get() : nullptr) map->SetLeaderPosition(sprite->PositionInVector2());
}

// Only makes the object: it is neither registered nor given a view, and the caller still has to
// set its RoleID and record.
std::shared_ptr<GSprite> GScene::MakeSprite(GSpriteTypes type, int baseID, std::string name, bool trackCell) {
  auto sprite = std::make_shared<GSprite>();
  sprite->SetSpriteType(type);
  sprite->SetBaseID(baseID);
  sprite->SetName(std::move(name));
  if (trackCell) {
    // The handler lives in the sprite, which can outlast the scene. It holds a weak pointer to the
    // scene's self_, so once that is released the lock fails and the handler does nothing instead
    // of using a dead scene.
    sprite->CoordinateChanged.Subscribe([self = std::weak_ptr<GScene*>(self_)](GSprite* s) {
      if (auto scene = self.lock(); scene && s) (*scene)->UpdateGridCell(*s);
    });
  }
  return sprite;
}

// Gives the sprite a pooled view and links the two both ways: the view's component gets RefObject,
// the sprite gets its Role2D. Without a pool or a view it returns null and leaves the sprite
// unlinked, and the loaders carry on with a sprite that is not drawn.
engine::SceneObject* GScene::TakeView(std::string_view poolName, const std::string& name, GSprite& sprite, int x,
                                      int y) {
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (!pool) return nullptr;
  // Views are told apart by name, so an earlier one of the same name goes back first. The search
  // must run before the new view is named, or it could find the new view itself.
  if (engine::SceneObject* leftover = pool->FindSpawn([&name](engine::SceneObject& o) { return o.name() == name; })) {
    pool->ReturnToPool(leftover);
  }
  engine::SceneObject* view = pool->Instantiate(poolName);
  if (!view) return nullptr;
  view->SetName(name);
  // shared_from_this needs the sprite to be owned by a shared_ptr already. A GSprite on the stack
  // would make it throw.
  std::shared_ptr<GSprite> self = std::static_pointer_cast<GSprite>(sprite.shared_from_this());
  if (Character* character = view->GetComponent<Character>()) character->RefObject = self;
  if (Monster* monster = view->GetComponent<Monster>()) monster->RefObject = self;
  sprite.SetRole2D(view);
  view->transform().localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
  return view;
}

// Runs after the sprite has its view and adds each buff with the time it has left, not its full
// length.
void GScene::ApplyBuffs(GSprite& sprite, const google::protobuf::RepeatedPtrField<BufferData>& buffs) {
  for (const BufferData& buff : buffs) {
    const SkillDataEx* skill = Loader::Skills.Find(buff.bufferid());
    // A buff the skill table does not know is skipped, and the rest are still added.
    if (!skill) continue;
    // A buff already over lasts 0, not -1 (endless).
    std::int64_t duration = buff.buffersecs() == -1
                                ? -1
                                : std::max<std::int64_t>(0, buff.starttime() + buff.buffersecs() - RBGlobal::GetServerTime());
    // The buff is added under the skill's StateEffectID, not under the buff id. As an example of
    // the time left: start 1000, length 300 and server time 1250 give 50, and at server time 1400
    // the sum is -100, which is raised to 0 so that it can't be read as endless.
    sprite.AddBuff(skill->StateEffectID, duration);
  }
}

// A sprite is drawn by a character view or a monster view, so both are asked and the one that is
// there updates. With no view nothing happens.
void GScene::RefreshSpriteLife(GSprite& sprite) {
  if (SpriteView* view = sprite.ComponentCharacter()) view->UpdateHP();
  if (SpriteView* view = sprite.ComponentMonster()) view->UpdateHP();
}

void GScene::RefreshLeaderMagic() {
  // The leader's mana bar belongs to the head-up display.
}

namespace {

// Health bar, stand, and the view's action going again.
void FinishLoad(GScene& scene, GSprite& sprite) {
  // The last common steps of Load. The sprite is put into its stand before the view's actions
  // resume, so the view picks up from standing. BuildLeader does not come through here and does
  // its own version of these steps.
  scene.RefreshSpriteLife(sprite);
  sprite.DoStand(true);
  if (SpriteView* view = sprite.ComponentCharacter()) view->ResumeActions();
  if (SpriteView* view = sprite.ComponentMonster()) view->ResumeActions();
}

// The server's number is used directly as the enum's value, with no mapping in between.
Enum::Direction Facing(int direction) { return static_cast<Enum::Direction>(direction); }

// What becomes of an object already shown under a waiting entry's name (Destroyed: its id) when the
// entry is loaded.
enum class Leftover { Removed, Destroyed, Kept };

}  // namespace

// The kinds.

template <class Entry>
struct GScene::Kind {
  // Names the kind in error lines.
  const char* kind = nullptr;
  // A view's name: the prefix and the server's id, or the id in the kind's range.
  const char* prefix = nullptr;
  // Set for NPCs, which share the prefix "Role_" with monsters and other roles. Naming them by the
  // id in their own range keeps an NPC apart from a monster that has the same server id.
  bool namedByBaseID = false;
  // Start of the kind's id range; 0: the server's id as it comes.
  std::int64_t offset = 0;
  // The waiting list (none: the kind is made as it arrives), and the server's id of an entry.
  std::deque<Entry> GScene::*waiting = nullptr;
  // Gives the server's id before the offset. Waiting lists, session records and the message to the
  // server work with this one; sprites and the registry work with the id after the offset.
  std::int64_t (*id)(const Entry&) = nullptr;

  // Arrivals: whether they wait for a loaded map, which are shown at all, and what one does
  // instead of waiting its turn.
  bool newNeedsMap = false;
  // Asked in ServerNew only; an entry queued through a ToLoad method does not pass it.
  bool (*accepts)(const Entry&) = nullptr;
  void (*arrive)(GScene&, const Entry&) = nullptr;

  // Loading a waiting entry. `known`, for the kinds whose records the session keeps: an entry whose
  // record has gone is dropped, and the server is told of each one shown. `load` makes an object
  // that is not a sprite.
  bool (*known)(const GData&, std::int64_t) = nullptr;
  // Read by AddList alone. A direct call to a Load method does not look for an object already
  // shown, apart from the view TakeView recycles.
  Leftover leftover = Leftover::Removed;
  std::shared_ptr<IObject> (*load)(GScene&, const Entry&) = nullptr;

  // The sprite: its kind and view pool, the record it keeps, its place and facing (none: as made),
  // its head widget and view, its buffs, and the steps before and after the common ones.
  GSpriteTypes type = GSpriteTypes::None;
  // When set, the sprite's grid cell is worked out again each time its CoordinateChanged event
  // fires.
  bool trackCell = false;
  // Must be one of the names in ViewPoolModels.
  const char* pool = nullptr;
  // Stores the record on the sprite. It runs before `head`, `dress` and `after`, which read the
  // record back from the sprite.
  void (*attach)(GSprite&, const Entry&) = nullptr;
  // Load calls this without a check, as it does `attach` and `head`, so a kind that has no `load`
  // of its own must supply all three.
  Point (*place)(const Entry&) = nullptr;
  int (*facing)(const Entry&) = nullptr;
  const SpriteViewSettings& (*head)(const GSprite&) = nullptr;
  // Can be handed a null view when the pool had none to give, so it has to check.
  void (*dress)(engine::SceneObject* view, const GSprite&) = nullptr;
  // Returns a reference into the entry's own record, so the entry must stay alive until the buffs
  // are applied.
  const google::protobuf::RepeatedPtrField<BufferData>& (*buffs)(const Entry&) = nullptr;
  // Runs once the id is known to be in range but before the new sprite exists, which makes it the
  // place to clear away an older object.
  void (*before)(GScene&, int baseID) = nullptr;
  // Runs last, on a sprite that is registered, started and standing.
  void (*after)(GScene&, const std::shared_ptr<GSprite>&) = nullptr;

  // Removals. A kind the server removes naming a map (`mapBound`) is removed by id only with a
  // leader on a loaded map; its removal naming the map asks for a leader, or for a loaded map
  // (`delNeedsLoadedMap`). `forget` drops the session's record; `onlyAlive`: a dead one is left to
  // its death display; `find` looks up an object that is not a sprite; `leaving` runs before it
  // goes.
  bool mapBound = false;
  bool delNeedsLoadedMap = false;
  void (*forget)(GData&, std::int64_t) = nullptr;
  bool onlyAlive = false;
  // Receives the id in the kind's range, after the offset.
  std::shared_ptr<IObject> (*find)(int baseID) = nullptr;
  void (*leaving)(const IObject&) = nullptr;
};

namespace {

// These overloads let the shared templates ask the same question of an entry that wraps its record
// and of one that is the record pointer itself.
bool Present(const GScene::BurstMonsterItem& entry) { return entry.MonsterData != nullptr; }
bool Present(const GScene::OtherRoleItem& entry) { return entry.RoleData != nullptr; }
template <class T>
bool Present(const std::shared_ptr<T>& entry) {
  return entry != nullptr;
}

// Reads the record without a check. AddList has tested the entry by then, and a caller of a Load
// method must pass one that is not null.
template <class Record>
Point PlaceOf(const std::shared_ptr<Record>& record) {
  return {record->posx(), record->posy()};
}

// A kind's one head widget.
template <const SpriteViewSettings& settings>
const SpriteViewSettings& Head(const GSprite&) {
  // The settings are a template argument, so the function needs no capture and its address fits
  // the plain function pointer in Kind. The returned reference is to the shared constant, not a
  // copy.
  return settings;
}

// The picture and name of a monster view from the monster table.
void DressMonster(engine::SceneObject* view, int staticID) {
  if (Monster* monster = MonsterOf(view)) {
    // The id is stored even when the table has no row for it; in that case ResID keeps the value
    // the view came with.
    monster->StaticID = staticID;
    if (const MonsterDataXML* t = Loader::ListMonsters.Find(staticID)) monster->ResID = t->ResID;
  }
}

void DressCharacter(engine::SceneObject* view, const GSprite& sprite) {
  // No hide flags are passed, so the costume pieces are dressed whatever the record's flags say.
  // The record must be on the sprite already.
  if (Character* character = CharacterOf(view)) character->UpdateRoleData(Appearance(*sprite.RoleData, nullptr));
}

// A stall bot stands for its owner: a role record wearing the bot's costume, the items the
// catalogue knows.
std::shared_ptr<RoleData> StallRole(const StallBotData& bot, int id) {
  // Building a role record lets a stall bot go through the same DressCharacter as roles and bots.
  auto role = std::make_shared<::game::RoleData>();
  role->set_roleid(id);
  role->set_rolesex(bot.sex());
  // The name carries rich-text colour tags around the label; the owner's name follows outside them
  // in the widget's own colour.
  role->set_rolename(fmt::format("<color=#c458ee>Ủy thác</color> - {0}", bot.ownername()));
  role->set_posx(bot.posx());
  role->set_posy(bot.posy());
  auto wear = [&role](int goodsID, KE_EQUIP_POSITION position) {
    // A skipped item leaves its slot out of the record, and the bot is then dressed without that
    // piece.
    if (!Loader::Items.Contains(goodsID)) return;
    GoodsData* item = role->add_goodsdatalist();
    item->set_goodsid(goodsID);
    item->set_gcount(1);
    item->set_forge_level(0);
    item->set_using_(static_cast<int>(position));
  };
  wear(bot.armorid(), KE_EQUIP_POSITION::emEQUIPPOS_BODY);
  wear(bot.helmid(), KE_EQUIP_POSITION::emEQUIPPOS_HEAD);
  wear(bot.mantleid(), KE_EQUIP_POSITION::emEQUIPPOS_MANTLE);
  wear(bot.windid(), KE_EQUIP_POSITION::emEQUIPPOS_WIND);
  return role;
}

using MonsterEntry = GScene::BurstMonsterItem;
using RoleEntry = GScene::OtherRoleItem;
using GrowPointEntry = std::shared_ptr<GrowPointObject>;
using GoodsPackEntry = std::shared_ptr<NewGoodsPackData>;
using DynamicAreaEntry = std::shared_ptr<::game::DynamicArea>;
using BotEntry = std::shared_ptr<::game::RoleData>;
using PetEntry = std::shared_ptr<PetDataMini>;
using StallBotEntry = std::shared_ptr<StallBotData>;
using CarriageEntry = std::shared_ptr<::game::TraderCarriageData>;
using NPCEntry = std::shared_ptr<NPCRole>;

// The offset is 0, so the server's id is also the sprite's: id 57 gives RoleID 57 and the view
// name "Role_57". There is no `forget` here, because monsters are taken away by ServerRoleLeave
// and not by Del.
const GScene::Kind<MonsterEntry> kMonster{
    .kind = "Monster",
    .prefix = "Role_",
    .waiting = &GScene::waitToBeAddedMonster,
    .id = [](const MonsterEntry& e) -> std::int64_t { return e.MonsterData->roleid(); },
    .known = [](const GData& data, std::int64_t id) { return data.SystemMonsters.contains(id); },
    .type = GSpriteTypes::Monster,
    .trackCell = true,
    .pool = "Monster",
    .attach = [](GSprite& sprite, const MonsterEntry& e) { sprite.MonsterData = e.MonsterData; },
    .place = [](const MonsterEntry& e) { return Point(e.X, e.Y); },
    .facing = [](const MonsterEntry& e) { return e.Direction; },
    .head = [](const GSprite& sprite) -> const SpriteViewSettings& {
      // The lambda's return type has to be written out. A deduced one would return a copy, and the
      // lambda would no longer convert to the pointer type Kind declares. The `const auto&` on the
      // buff lambdas is there for the same reason.
      return MonsterSettings(sprite.MonsterData->monstertype());
    },
    .dress = [](engine::SceneObject* view, const GSprite& sprite) {
      // The extension id is the key into the monster table.
      DressMonster(view, sprite.MonsterData->extensionid());
    },
    .buffs = [](const MonsterEntry& e) -> const auto& { return e.MonsterData->bufferdatalist(); },
    .after = [](GScene&, const std::shared_ptr<GSprite>& sprite) {
      RBGlobal::PlayMonsterSpecialEffect(*sprite, sprite->MonsterData->monstertype());
    },
};

// With Leftover::Destroyed the old sprite is found by id, not by view name, and is ended with its
// own Destroy instead of RBGlobal::RemoveObject.
const GScene::Kind<RoleEntry> kOtherRole{
    .kind = "Other",
    .prefix = "Role_",
    .waiting = &GScene::waitToBeAddedRole,
    .id = [](const RoleEntry& e) -> std::int64_t { return e.RoleData->roleid(); },
    .known = [](const GData& data, std::int64_t id) { return data.OtherRoles.contains(id); },
    .leftover = Leftover::Destroyed,
    .type = GSpriteTypes::Other,
    .trackCell = true,
    .pool = "OtherRole",
    .attach = [](GSprite& sprite, const RoleEntry& e) { sprite.RoleData = e.RoleData; },
    .place = [](const RoleEntry& e) { return Point(e.X, e.Y); },
    .facing = [](const RoleEntry& e) { return e.Direction; },
    .head = Head<kOtherSettings>,
    .dress = DressCharacter,
    .buffs = [](const RoleEntry& e) -> const auto& { return e.RoleData->bufferdatalist(); },
};

// Bots have their own prefix but keep the server's id unshifted, so they share one id space with
// roles and monsters.
const GScene::Kind<BotEntry> kBot{
    .kind = "Bot",
    .prefix = "Bot_",
    .waiting = &GScene::waitToBeAddedBot,
    .id = [](const BotEntry& e) -> std::int64_t { return e->roleid(); },
    .known = [](const GData& data, std::int64_t id) { return data.Bots.contains(id); },
    .type = GSpriteTypes::Bot,
    .trackCell = true,
    .pool = "Bot",
    .attach = [](GSprite& sprite, const BotEntry& e) { sprite.RoleData = e; },
    .place = PlaceOf<::game::RoleData>,
    .facing = [](const BotEntry& e) { return e->roledirection(); },
    .head = Head<kOtherSettings>,
    .dress = DressCharacter,
    .buffs = [](const BotEntry& e) -> const auto& { return e->bufferdatalist(); },
    // A bot takes the place of whatever has its role id.
    .before = [](GScene& scene, int baseID) {
      // The check in AddList goes by the name "Bot_" plus the id and would miss a sprite shown as
      // "Role_" with the same id. Looking it up by id catches that one as well.
      if (std::shared_ptr<GSprite> old = scene.FindSprite(static_cast<std::int64_t>(baseID))) {
        RBGlobal::RemoveObject(old, true);
      }
    },
    .mapBound = true,
    .forget = [](GData& data, std::int64_t id) { data.Bots.erase(id); },
};

const GScene::Kind<StallBotEntry> kStallBot{
    .kind = "StallBot",
    .prefix = "StallBot_",
    .waiting = &GScene::waitToBeAddedStallBot,
    .id = [](const StallBotEntry& e) -> std::int64_t { return e->roleid(); },
    .known = [](const GData& data, std::int64_t id) { return data.StallBots.contains(id); },
    .type = GSpriteTypes::StallBot,
    .pool = "StallBot",
    .attach = [](GSprite& sprite, const StallBotEntry& e) {
      // The role record is built from the sprite's RoleID, which is why Load sets RoleID before it
      // calls `attach`.
      sprite.RoleData = StallRole(*e, static_cast<int>(sprite.RoleID));
    },
    .place = PlaceOf<StallBotData>,
    .facing = [](const StallBotEntry& e) { return e->direction(); },
    .head = Head<kStallBotSettings>,
    .dress = DressCharacter,
    .forget = [](GData& data, std::int64_t id) { data.StallBots.erase(id); },
};

// A grow point with server id 7 gets the view name "GrowPoint_7" but the sprite id
// kGrowPointBaseID + 7. It has no `known` check, so a waiting one is loaded without asking the
// session's records, and the server is not told that it is shown.
const GScene::Kind<GrowPointEntry> kGrowPoint{
    .kind = "GrowPoint",
    .prefix = "GrowPoint_",
    .offset = GScene::kGrowPointBaseID,
    .waiting = &GScene::waitToBeAddedGrowPoint,
    .id = [](const GrowPointEntry& e) -> std::int64_t { return e->id(); },
    .type = GSpriteTypes::GrowPoint,
    .pool = "GrowPoint",
    .attach = [](GSprite& sprite, const GrowPointEntry& e) { sprite.GPData = e; },
    .place = PlaceOf<GrowPointObject>,
    .head = Head<kGrowPointSettings>,
    .mapBound = true,
};

// Handled like a grow point, with its own id range. No facing is set, so the sprite keeps the
// direction it was made with.
const GScene::Kind<DynamicAreaEntry> kDynamicArea{
    .kind = "DynamicArea",
    .prefix = "DynamicArea_",
    .offset = GScene::kDynamicAreaBaseID,
    .waiting = &GScene::waitToBeAddedDynamicArea,
    .id = [](const DynamicAreaEntry& e) -> std::int64_t { return e->id(); },
    .type = GSpriteTypes::DynamicArea,
    .pool = "DynamicArea",
    .attach = [](GSprite& sprite, const DynamicAreaEntry& e) { sprite.DynAreaData = e; },
    .place = PlaceOf<::game::DynamicArea>,
    .head = Head<kDynamicAreaSettings>,
    .mapBound = true,
};

// The offset is 0 although a kPetBaseID exists, because the ids the server sends for pets are used
// as they come and are expected to lie in that range already.
const GScene::Kind<PetEntry> kPet{
    .kind = "Pet",
    .prefix = "Pet_",
    .waiting = &GScene::waitToBeAddedPets,
    .id = [](const PetEntry& e) -> std::int64_t { return e->id(); },
    .newNeedsMap = true,
    .known = [](const GData& data, std::int64_t id) { return data.SystemPets.contains(id); },
    .type = GSpriteTypes::Pet,
    .pool = "Pet",
    .attach = [](GSprite& sprite, const PetEntry& e) { sprite.PetData = e; },
    .place = PlaceOf<PetDataMini>,
    .facing = [](const PetEntry& e) { return e->direction(); },
    .head = Head<kPetSettings>,
    .before = [](GScene&, int baseID) { RBDebug::Log("Load Pet: " + std::to_string(baseID)); },
    // The leader's own companion is the one the auto-play drives.
    .after = [](GScene&, const std::shared_ptr<GSprite>& sprite) {
      // The role record holds the pet's id without the base while the sprite's RoleID includes it,
      // so the base is added before comparing. With currentpetid 12, the sprite that matches has
      // RoleID kPetBaseID + 12.
      std::shared_ptr<RoleData> role = GData::RoleData();
      if (role && static_cast<std::int64_t>(role->currentpetid()) + GScene::kPetBaseID == sprite->RoleID) {
        if (RBAutoPetManager* pets = RBAutoPetManager::Instance()) pets->Pet(sprite);
      }
    },
    .onlyAlive = true,
    .leaving = [](const IObject& pet) {
      // Compares the object itself, so another player's pet going away does not take the leader's
      // companion from the auto-play.
      if (RBAutoPetManager* pets = RBAutoPetManager::Instance(); pets && pets->Pet().get() == &pet) {
        pets->Pet(nullptr);
      }
    },
};

// Carriages wait for a loaded map as pets do, and like them are left alone by Del when dead. There
// is no step before or after the common ones.
const GScene::Kind<CarriageEntry> kTraderCarriage{
    .kind = "TraderCarriage",
    .prefix = "TraderCarriage_",
    .waiting = &GScene::waitToBeAddedCarriages,
    .id = [](const CarriageEntry& e) -> std::int64_t { return e->roleid(); },
    .newNeedsMap = true,
    .known = [](const GData& data, std::int64_t id) { return data.TraderCarriages.contains(id); },
    .type = GSpriteTypes::TraderCarriage,
    .pool = "TraderCarriage",
    .attach = [](GSprite& sprite, const CarriageEntry& e) { sprite.TraderCarriageData = e; },
    .place = PlaceOf<::game::TraderCarriageData>,
    .facing = [](const CarriageEntry& e) { return e->direction(); },
    .head = Head<kPetSettings>,
    .onlyAlive = true,
};

// NPCs have no waiting list: an arrival goes straight to AddNewNPC, and Del skips the list step.
// The prefix and the naming by base id must agree with the name AddNewNPC builds for its check.
const GScene::Kind<NPCEntry> kNPC{
    .kind = "NPC",
    .prefix = "Role_",
    .namedByBaseID = true,
    .offset = GScene::kNPCBaseID,
    .id = [](const NPCEntry& e) -> std::int64_t { return e->npcid(); },
    .arrive = [](GScene& scene, const NPCEntry& npc) { scene.AddNewNPC(npc); },
    .type = GSpriteTypes::NPC,
    .pool = "NPC",
    .attach = [](GSprite& sprite, const NPCEntry& e) { sprite.NPCData = e; },
    .place = PlaceOf<NPCRole>,
    .head = Head<kNPCSettings>,
    .dress = [](engine::SceneObject* view, const GSprite& sprite) { DressMonster(view, sprite.NPCData->resid()); },
    .after = [](GScene& scene, const std::shared_ptr<GSprite>& sprite) {
      // The marker for a task is set after loading, when the view that shows it is in place. An
      // NPC without a task is left as it is.
      if (NPCTaskState* task = RBGlobal::FindTaskByNPCResID(sprite->NPCData->resid())) {
        scene.UpdateNPCTaskState(*sprite, task->taskstate());
      }
    },
    .mapBound = true,
};

// A pack already shown under the same name is kept, so a second report of it builds nothing. Packs
// are not sprites, so this kind brings its own `load` and `find` in place of the shared sprite
// path.
const GScene::Kind<GoodsPackEntry> kGoodsPack{
    .kind = "GoodsPack",
    .prefix = "GoodsPack_",
    .offset = GScene::kGoodsPackBaseID,
    .waiting = &GScene::waitToBeAddedGoodsPack,
    .id = [](const GoodsPackEntry& e) -> std::int64_t { return e->autoid(); },
    .newNeedsMap = true,
    // An item the catalogue does not know is not shown.
    .accepts = [](const GoodsPackEntry& e) { return Loader::Items.Contains(e->goodsid()); },
    .leftover = Leftover::Kept,
    .load = [](GScene& scene, const GoodsPackEntry& e) -> std::shared_ptr<IObject> { return scene.LoadGoodsPack(e); },
    .mapBound = true,
    .delNeedsLoadedMap = true,
    .find = [](int baseID) -> std::shared_ptr<IObject> {
      // Searches by type as well as id, since FindSprite returns sprites only.
      RBObjectsManager* registry = RBObjectsManager::Instance();
      return registry ? registry->FindObject<GGoodsPack>(baseID) : nullptr;
    },
};

// For server id 7, a grow point is called "GrowPoint_7"; an NPC is called "Role_" followed by
// kNPCBaseID + 7.
template <class Entry>
std::string ViewName(const GScene::Kind<Entry>& kind, std::int64_t id, int baseID) {
  return kind.namedByBaseID ? fmt::format("{0}{1}", kind.prefix, baseID) : fmt::format("{0}{1}", kind.prefix, id);
}

// Compares with the map in the role record, not with the map the scene has loaded. With no role
// record the answer is false.
bool OnLeadersMap(int mapCode) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->mapcode() == mapCode;
}

}  // namespace

// The operations every kind shares.

template <class Entry>
void GScene::Queue(const Kind<Entry>& kind, Entry entry) {
  (this->*kind.waiting).push_back(std::move(entry));
}

template <class Entry>
void GScene::ServerNew(const Kind<Entry>& kind, Entry entry) {
  // An arrival that fails these tests is dropped, not kept for later. The null test on the entry
  // itself means this template fits the kinds whose entry is a shared pointer, and not the wrapped
  // monster and role entries.
  RBDebug::Guarded([&] {
    if (!Leader || (kind.newNeedsMap && !EnableChangMap) || !entry) return;
    if (kind.accepts && !kind.accepts(entry)) return;
    // The choice of kind decides the path: NPCs are made at once, the others join their list and
    // are loaded later through AddList.
    if (kind.arrive) {
      kind.arrive(*this, entry);
    } else {
      Queue(kind, std::move(entry));
    }
  });
}

template <class Entry>
void GScene::AddList(const Kind<Entry>& kind, const Entry& entry) {
  // A null record may have been queued, because the ToLoad methods do not check; it is dropped
  // here. A kind with session records also needs the session data to be there.
  if (!Present(entry) || (kind.known && !Global::Data)) return;
  const std::int64_t id = kind.id(entry);
  // The server may have taken it away while it waited.
  if (kind.known && !kind.known(*Global::Data, id)) return;
  // No kind that waits is named by its base id, so the last argument does not end up in the name
  // here.
  const std::string name = ViewName(kind, id, static_cast<int>(id));
  if (kind.leftover == Leftover::Kept && FindName(name)) return;
  // The old object goes before the new one is registered; otherwise two objects would answer to
  // the same name.
  if (kind.leftover == Leftover::Removed) RBGlobal::RemoveObject(FindName(name), true);
  if (kind.leftover == Leftover::Destroyed) {
    if (std::shared_ptr<GSprite> old = FindSprite(id)) old->Destroy();
  }
  const bool shown = kind.load ? kind.load(*this, entry) != nullptr : Load(kind, entry) != nullptr;
  // The server is told once the object really exists, and with the server's own id. An entry that
  // was refused for its id sends nothing.
  if (shown && kind.known) AskLoadAlready(id);
}

// Turns one entry into a registered sprite with a view. The steps depend on one another: the id
// first, then the record, then the place, then the view, and last what is drawn on the view. Null
// is returned only when the id is out of range; a missing view still gives a sprite.
template <class Entry>
std::shared_ptr<GSprite> GScene::Load(const Kind<Entry>& kind, const Entry& entry) {
  const std::int64_t serverID = kind.id(entry);
  // The range test comes before anything is changed, so a refused entry does not remove an older
  // object through `before`.
  std::optional<int> id = OffsetID(serverID, kind.offset, kind.kind);
  if (!id) return nullptr;
  if (kind.before) kind.before(*this, *id);
  std::string name = ViewName(kind, serverID, *id);
  auto sprite = MakeSprite(kind.type, *id, name, kind.trackCell);
  // Must stay ahead of `attach`, which for a stall bot reads RoleID.
  sprite->RoleID = *id;
  kind.attach(*sprite, entry);
  if (kind.facing) sprite->SetDirection(Facing(kind.facing(entry)));
  const Point at = kind.place(entry);
  // The place is set before the sprite is registered and started, so neither step meets a sprite
  // at its default position.
  sprite->SetCoordinate(at);
  Add(sprite);
  sprite->Start();
  // TakeView returns a leftover of the same name to the pool first.
  engine::SceneObject* view = TakeView(kind.pool, name, *sprite, at.X, at.Y);
  // From here on the view is dressed: first the head widget, then picture and name, then buffs.
  // Each of these copes with a null view or works on the sprite instead.
  Apply(view, kind.head(*sprite));
  if (kind.dress) kind.dress(view, *sprite);
  if (kind.buffs) ApplyBuffs(*sprite, kind.buffs(entry));
  FinishLoad(*this, *sprite);
  if (kind.after) kind.after(*this, sprite);
  return sprite;
}

template <class Entry>
void GScene::ServerDel(const Kind<Entry>& kind, int mapCode, std::int64_t id) {
  RBDebug::Guarded([&] {
    // Goods packs ask for a loaded map here, the other kinds for a leader. Del then checks the map
    // code against the role record.
    if (kind.delNeedsLoadedMap ? EnableChangMap : Leader != nullptr) Del(kind, mapCode, id);
  });
}

template <class Entry>
void GScene::ServerDel(const Kind<Entry>& kind, std::int64_t id) {
  RBDebug::Guarded([&] {
    // Pets and carriages are not bound to a map, so they can be removed even while a map is
    // changing. For the bound kinds a removal that comes between maps is ignored.
    if (!kind.mapBound || (Leader && EnableChangMap)) Del(kind, id);
  });
}

template <class Entry>
bool GScene::Del(const Kind<Entry>& kind, int mapCode, std::int64_t id) {
  // For another map nothing at all is touched: the session's record and the waiting entry stay
  // too.
  if (!OnLeadersMap(mapCode)) return false;
  Del(kind, id);
  return true;
}

// The result says whether a shown object was removed. When the id was only waiting, its entry is
// erased and the result is still false.
template <class Entry>
bool GScene::Del(const Kind<Entry>& kind, std::int64_t id) {
  // The record and the waiting entry go before the object is looked for, so an early return below
  // cannot leave something behind that would load the object again.
  if (kind.forget && Global::Data) kind.forget(*Global::Data, id);
  if (kind.waiting) {
    // Entries are matched on the server's id, before the offset. The Present test comes first
    // because a queued entry may hold no record.
    EraseWaiting(this->*kind.waiting, [&](const Entry& e) { return Present(e) && kind.id(e) == id; });
  }
  std::shared_ptr<IObject> object;
  // Kinds without an offset are searched by the server's id directly. For the others the id is
  // moved first, just as Load did, so that both arrive at the same number; one out of range finds
  // nothing.
  if (kind.offset == 0) {
    object = FindSprite(id);
  } else if (std::optional<int> baseID = OffsetID(id, kind.offset, kind.kind)) {
    object = kind.find ? kind.find(*baseID) : FindSprite(static_cast<std::int64_t>(*baseID));
  }
  if (!object) return false;
  if (kind.onlyAlive) {
    // The cast is needed because the health test exists on sprites only; an object of another type
    // is left in place.
    const auto* sprite = dynamic_cast<const GSprite*>(object.get());
    // A dead one goes with its death display.
    if (!sprite || !IsAlive(*sprite)) return false;
  }
  // Has to run while the object is still in place, so that a holder such as the auto-play can let
  // go of it first.
  if (kind.leaving) kind.leaving(*object);
  RBGlobal::RemoveObject(object, true);
  return true;
}

// Queueing.

void GScene::ToLoadMonster(std::shared_ptr<::game::MonsterData> monster, int x, int y, int direction) {
  // Queueing does no checks and loads nothing: a null record is accepted here and dropped by
  // AddList when its turn comes.
  Queue(kMonster, {std::move(monster), x, y, direction});
}
void GScene::ToLoadOtherRole(std::shared_ptr<::game::RoleData> role, int x, int y, int direction, int action) {
  Queue(kOtherRole, {std::move(role), x, y, direction, action});
}
void GScene::ToLoadOtherRole1(std::shared_ptr<::game::RoleData> role, int x, int y, int direction, int action) {
  // The same as the method above under a second name.
  ToLoadOtherRole(std::move(role), x, y, direction, action);
}
void GScene::ToLoadBot(std::shared_ptr<::game::RoleData> bot) { Queue(kBot, std::move(bot)); }
void GScene::ToLoadDynamicArea(std::shared_ptr<::game::DynamicArea> area) { Queue(kDynamicArea, std::move(area)); }
void GScene::ToLoadGoodsPack(std::shared_ptr<NewGoodsPackData> pack) { Queue(kGoodsPack, std::move(pack)); }
void GScene::ToLoadGrowPoint(std::shared_ptr<GrowPointObject> point) { Queue(kGrowPoint, std::move(point)); }
void GScene::ToLoadPet(std::shared_ptr<PetDataMini> pet) { Queue(kPet, std::move(pet)); }
void GScene::ToLoadStallBot(std::shared_ptr<StallBotData> bot) { Queue(kStallBot, std::move(bot)); }
void GScene::ToLoadTraderCarriage(std::shared_ptr<::game::TraderCarriageData> carriage) {
  Queue(kTraderCarriage, std::move(carriage));
}

// Server arrivals.

void GScene::ServerNewGrowPoint(std::shared_ptr<GrowPointObject> point) { ServerNew(kGrowPoint, std::move(point)); }
void GScene::ServerNewDynamicArea(std::shared_ptr<::game::DynamicArea> area) {
  ServerNew(kDynamicArea, std::move(area));
}
void GScene::ServerNewNPC(std::shared_ptr<NPCRole> npc) { ServerNew(kNPC, std::move(npc)); }
void GScene::ServerNewPet(std::shared_ptr<PetDataMini> pet) { ServerNew(kPet, std::move(pet)); }
void GScene::ServerNewTraderCarriage(std::shared_ptr<::game::TraderCarriageData> carriage) {
  ServerNew(kTraderCarriage, std::move(carriage));
}
void GScene::ServerNewGoodsPack(std::shared_ptr<NewGoodsPackData> pack) { ServerNew(kGoodsPack, std::move(pack)); }

// Server removals.

void GScene::ServerDelGrowPoint(int mapCode, std::int64_t id) { ServerDel(kGrowPoint, mapCode, id); }
void GScene::ServerDelDynamicArea(int mapCode, std::int64_t id) { ServerDel(kDynamicArea, mapCode, id); }
void GScene::ServerDelNPC(int mapCode, std::int64_t id) { ServerDel(kNPC, mapCode, id); }
void GScene::ServerDelGoodsPack(int mapCode, std::int64_t id) { ServerDel(kGoodsPack, mapCode, id); }
// Pets and carriages are removed by id alone, without a map code.
void GScene::ServerDelPet(std::int64_t id) { ServerDel(kPet, id); }
void GScene::ServerDelTraderCarriage(std::int64_t id) { ServerDel(kTraderCarriage, id); }
// The names ending in 1 take no map code. For these four kinds they need both a leader and a
// loaded map, since there is no map code to compare with the leader's.
void GScene::ServerDelGrowPoint1(std::int64_t id) { ServerDel(kGrowPoint, id); }
void GScene::ServerDelDynamicArea1(std::int64_t id) { ServerDel(kDynamicArea, id); }
void GScene::ServerDelNPC1(std::int64_t id) { ServerDel(kNPC, id); }
void GScene::ServerDelGoodsPack1(std::int64_t id) { ServerDel(kGoodsPack, id); }

// Loading one waiting entry.

void GScene::AddListMonster(const BurstMonsterItem& item) { AddList(kMonster, item); }
void GScene::AddListRole(const OtherRoleItem& item) { AddList(kOtherRole, item); }
void GScene::AddListGrowPoint(const std::shared_ptr<GrowPointObject>& point) { AddList(kGrowPoint, point); }
void GScene::AddListGoodsPack(const std::shared_ptr<NewGoodsPackData>& pack) { AddList(kGoodsPack, pack); }
void GScene::AddListDynamicArea(const std::shared_ptr<::game::DynamicArea>& area) { AddList(kDynamicArea, area); }
void GScene::AddListBot(const std::shared_ptr<::game::RoleData>& bot) { AddList(kBot, bot); }
void GScene::AddListPet(const std::shared_ptr<PetDataMini>& pet) { AddList(kPet, pet); }
void GScene::AddListStallBot(const std::shared_ptr<StallBotData>& bot) { AddList(kStallBot, bot); }
void GScene::AddListTraderCarriage(const std::shared_ptr<::game::TraderCarriageData>& carriage) {
  AddList(kTraderCarriage, carriage);
}

// The Load methods skip what AddList does around loading: the session's records are not asked, an
// older object of the same name is not removed from the registry, and the server is not told. The
// entry must hold its record.
std::shared_ptr<GSprite> GScene::LoadMonster(const BurstMonsterItem& item) { return Load(kMonster, item); }
std::shared_ptr<GSprite> GScene::LoadRole(const OtherRoleItem& item) { return Load(kOtherRole, item); }
std::shared_ptr<GSprite> GScene::LoadBot(const std::shared_ptr<::game::RoleData>& bot) { return Load(kBot, bot); }
std::shared_ptr<GSprite> GScene::LoadStallBot(const std::shared_ptr<StallBotData>& bot) {
  return Load(kStallBot, bot);
}
std::shared_ptr<GSprite> GScene::LoadGrowPoint(const std::shared_ptr<GrowPointObject>& point) {
  return Load(kGrowPoint, point);
}
std::shared_ptr<GSprite> GScene::LoadDynamicArea(const std::shared_ptr<::game::DynamicArea>& area) {
  return Load(kDynamicArea, area);
}
std::shared_ptr<GSprite> GScene::LoadPet(const std::shared_ptr<PetDataMini>& pet) { return Load(kPet, pet); }
std::shared_ptr<GSprite> GScene::LoadTraderCarriage(const std::shared_ptr<::game::TraderCarriageData>& carriage) {
  return Load(kTraderCarriage, carriage);
}
std::shared_ptr<GGoodsPack> GScene::LoadGoodsPack(const std::shared_ptr<NewGoodsPackData>& record) {
  // The same offset as in kGoodsPack. The two must agree, or Del would look for the pack under a
  // different id.
  std::optional<int> id = OffsetID(record->autoid(), kGoodsPackBaseID, "GoodsPack");
  if (!id) return nullptr;
  auto pack = std::make_shared<GGoodsPack>();
  pack->SetBaseID(*id);
  // Must match the name ViewName builds for this kind, because AddList looks for exactly that name
  // to see whether the pack is already shown.
  pack->SetName(fmt::format("GoodsPack_{0}", record->autoid()));
  pack->AutoID = record->autoid();
  pack->GoodsID = record->goodsid();
  pack->OwnerID = record->ownerid();
  pack->TeamID = record->teamid();
  pack->Stars = record->stars();
  pack->EnhanceLevel = record->enhancelevel();
  // The view is optional: without a pool or a free view the pack is still placed, registered and
  // started, and can be found by the lookups.
  if (RBObjectPoolManager* pool = RBObjectPoolManager::Instance()) {
    if (engine::SceneObject* view = pool->Instantiate("Item")) {
      view->SetName(pack->Name());
      view->transform().localScale = {0.7f, 0.7f, 1};
      // TakeView is not used because it links Character and Monster views to a GSprite; a pack's
      // view carries an Item, which is linked here by hand.
      pack->SetRole2D(view);
      if (Item* item = view->GetComponent<Item>()) {
        item->RefObject = pack;
        item->NameColor = record->htmlcolor();
        // The view is given a goods record with nothing but the catalogue id in it. It has to be
        // set before UpdateData is called.
        GoodsData goods;
        goods.set_goodsid(record->goodsid());
        item->SetData(goods);
        item->UpdateData();
        item->Play();
      }
    }
  }
  pack->SetCoordinate({record->posx(), record->posy()});
  Add(pack);
  pack->Start();
  return pack;
}

void GScene::AddNewNPC(const std::shared_ptr<NPCRole>& npc) {
  std::optional<int> id = OffsetID(npc->npcid(), kNPCBaseID, "NPC");
  if (!id) return;
  // Must equal the name Load gives an NPC, which is the prefix with the id after the offset.
  std::string name = fmt::format("Role_{0}", *id);
  // An NPC already shown is not made twice.
  if (RBObjectPoolManager* pool = RBObjectPoolManager::Instance()) {
    // The component test keeps a character view that happens to have the same name from passing
    // for the NPC.
    if (pool->FindSpawn([&name](engine::SceneObject& o) { return o.name() == name && o.GetComponent<Monster>(); })) {
      return;
    }
  }
  AddNewNPCEx(npc);
}

// Skips the check for an NPC already shown. If there is one, TakeView sends its view back to the
// pool and uses the name for the new one.
std::shared_ptr<GSprite> GScene::AddNewNPCEx(const std::shared_ptr<NPCRole>& npc) { return Load(kNPC, npc); }

void GScene::LoadLeader(int x, int y, int direction) {
  // No hide flags are passed, so the ones in the role record decide which costume pieces are
  // shown.
  BuildLeader(x, y, direction, nullptr, true, true);
  // The role panel's buffs follow the ones the leader has just taken.
  PlayZone* zone = PlayZone::GlobalPlayZone();
  UIRolePart* panel = zone ? zone->UIRolePart.Get() : nullptr;
  if (panel && panel->_UIRolePart_BuffList) panel->_UIRolePart_BuffList->RefreshDataList();
}

void GScene::LoadLeaderTest(int x, int y, int direction, int hideGarment, int hideOuthat, int hideWind,
                            int hideTrangSuc) {
  // The caller's flags take the place of the record's. The old leader is not destroyed and the new
  // one is not started; just the old view goes back to the pool.
  const int hide[4] = {hideGarment, hideOuthat, hideWind, hideTrangSuc};
  BuildLeader(x, y, direction, hide, false, false);
}

// Builds the leader from the session's role record in its own sequence instead of through Load,
// because it also sets Leader, the cameras and the costume flags. Without a role record it stops
// before touching the present leader.
void GScene::BuildLeader(int x, int y, int direction, const int* hideFlags, bool destroyOld, bool start) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) {
    RBDebug::LogError("GScene.LoadLeader: no role record");
    return;
  }
  if (destroyOld && Leader) Leader->Destroy();
  if (!destroyOld) {
    if (RBObjectPoolManager* pool = RBObjectPoolManager::Instance()) {
      // The leader's view has the fixed name "Leader", while the sprite is named after the role.
      if (engine::SceneObject* old = pool->FindSpawn([](engine::SceneObject& o) { return o.name() == "Leader"; })) {
        pool->ReturnToPool(old);
      }
    }
  }
  auto sprite = std::make_shared<GSprite>();
  sprite->SetSpriteType(GSpriteTypes::Leader);
  sprite->SetBaseID(role->roleid());
  sprite->SetName(role->rolename());
  // Holds the scene weakly, as in MakeSprite, but calls UpdateLeaderEvent, which also moves the
  // markers on the radar and the local map.
  sprite->CoordinateChanged.Subscribe([self = std::weak_ptr<GScene*>(self_)](GSprite* s) {
    if (auto scene = self.lock()) (*scene)->UpdateLeaderEvent(s);
  });
  sprite->RoleID = role->roleid();
  sprite->RoleData = role;
  // Every step of a leader without a move speed is 0 long: said once here, not on each step.
  if (role->movespeed() <= 0)
    engine::Log::Warning(fmt::format("Role {0} ({1}) has no move speed: the leader cannot walk", role->rolename(),
                                     role->roleid()));
  // Comes after the subscription and the record, so a change event raised by this call already
  // finds the sprite filled in.
  sprite->SetCoordinate({x, y});
  Add(sprite);
  if (start) sprite->Start();
  Leader = sprite;

  engine::SceneObject* view = TakeView("Leader", "Leader", *sprite, x, y);
  // The cameras and the minimap start on the leader and follow it: the main camera eased.
  for (engine::SceneObject* o : {Global::MainCamera ? &Global::MainCamera->gameObject() : nullptr,
                                 Global::RadarMapCamera ? &Global::RadarMapCamera->gameObject() : nullptr,
                                 Global::MinimapCanvas ? &Global::MinimapCanvas->gameObject() : nullptr}) {
    // Cameras and minimap may be missing, and each one present is handled by itself. They are put
    // at depth -10, while TakeView places the view at depth 0, and whichever follow component they
    // have is aimed at the new view.
    if (!o) continue;
    o->transform().localPosition = {static_cast<float>(x), static_cast<float>(y), -10};
    if (auto* smooth = o->GetComponent<SmoothCamera2D>()) smooth->Target = view;
    if (auto* follow = o->GetComponent<FollowTarget>()) follow->Target = view;
  }
  Apply(view, kLeaderSettings);
  if (Character* character = CharacterOf(view)) {
    const int roleHide[4] = {role->hidegarment(), role->hideouthat(), role->hidewind(), role->hidetrangsuc()};
    // The caller's flags win over the record's. With {1, 0, 0, 0} passed in, the garment is hidden
    // even if the record says to show it.
    character->UpdateRoleData(Appearance(*role, hideFlags ? hideFlags : roleHide));
  }
  sprite->SetDirection(Facing(direction));
  sprite->DoStand(true);
  // Buffs and the health bar come after the view has been taken and dressed, since the health bar
  // is drawn by the view.
  ApplyBuffs(*sprite, role->bufferdatalist());
  RefreshSpriteLife(*sprite);
  RefreshLeaderMagic();
}

// Removals.

bool GScene::DelBot(int mapCode, std::int64_t id) { return Del(kBot, mapCode, id); }
void GScene::DelBot1(std::int64_t id) { Del(kBot, id); }
bool GScene::DelDynamicAreas(int mapCode, std::int64_t id) { return Del(kDynamicArea, mapCode, id); }
void GScene::DelDynamicAreas1(std::int64_t id) { Del(kDynamicArea, id); }
bool GScene::DelGoodsPack(int mapCode, std::int64_t id) { return Del(kGoodsPack, mapCode, id); }
bool GScene::DelGrowPoints(int mapCode, std::int64_t id) { return Del(kGrowPoint, mapCode, id); }
void GScene::DelGrowPoints1(std::int64_t id) { Del(kGrowPoint, id); }
bool GScene::DelNpc(int mapCode, std::int64_t id) { return Del(kNPC, mapCode, id); }
void GScene::DelNpc1(std::int64_t id) { Del(kNPC, id); }
bool GScene::DelPet(std::int64_t id) { return Del(kPet, id); }
bool GScene::DelTraderCarriage(std::int64_t id) { return Del(kTraderCarriage, id); }
bool GScene::DelStallBot(std::int64_t id) { return Del(kStallBot, id); }

// Takes away a role, monster or pet by its server id. The sprite is looked up first, but its
// absence does not end the work, because the entry may still be waiting.
void GScene::ServerRoleLeave(std::int64_t roleID) {
  RBDebug::Guarded([&] {
    std::shared_ptr<GSprite> role = FindSprite(roleID);
    std::string name;
    if (Global::Data) {
      if (auto it = Global::Data->OtherRoles.find(roleID); it != Global::Data->OtherRoles.end()) {
        // The name is copied before the record is erased: it is the key into the second table and
        // is used in the log line at the end.
        name = it->second->rolename();
        Global::Data->OtherRolesByName.erase(name);
        Global::Data->OtherRoles.erase(it);
      }
    }
    // The removal streams drop a monster's or companion's record before they call this: a waiting
    // entry whose record is gone leaves its list, so it takes no turn and, reported again, loads once.
    if (Global::Data) {
      const GData& data = *Global::Data;
      // An entry whose record is still in the session stays in its list. A role's record has just
      // been erased above, so its waiting entry goes; a monster waiting under the same id stays as
      // long as SystemMonsters still has it.
      EraseWaiting(waitToBeAddedRole, [&](const OtherRoleItem& e) {
        return e.RoleData && e.RoleData->roleid() == roleID && !data.OtherRoles.contains(roleID);
      });
      EraseWaiting(waitToBeAddedMonster, [&](const BurstMonsterItem& e) {
        return e.MonsterData && e.MonsterData->roleid() == roleID && !data.SystemMonsters.contains(roleID);
      });
      EraseWaiting(waitToBeAddedPets, [&](const auto& p) {
        return p && p->id() == roleID && !data.SystemPets.contains(roleID);
      });
    }
    // The lists are cleaned by now, so an object that was waiting but not yet shown is dealt with
    // as well.
    if (!role) return;
    RBDebug::LogWarning("Remove Role =>" + (name.empty() ? role->RoleName() : name));
    RBGlobal::RemoveObject(role, true);
  });
}

// The same as ServerRoleLeave under a second name.
void GScene::ServerRoleLeave1(std::int64_t roleID) { ServerRoleLeave(roleID); }

// Lookups.

std::shared_ptr<GSprite> GScene::FindSprite(std::int64_t roleID) const { return RBGlobal::FindSpriteByID(roleID); }

// Compares the sprite's name exactly, such as "Role_57" for a monster; the leader answers to the
// role's name. If several match, the first one the registry returns is used.
std::shared_ptr<GSprite> GScene::FindSprite(std::string_view name) const {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return nullptr;
  auto found = registry->FindObjects<GSprite>([name](const GSprite& s) { return s.Name() == name; });
  return found.empty() ? nullptr : found.front();
}

// Goes through objects of every type, so goods packs are found too, which AddList needs for its
// check on packs already shown.
std::shared_ptr<IObject> GScene::FindName(std::string_view name) const {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return nullptr;
  for (const std::shared_ptr<IObject>& object : registry->GetObjects()) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

std::vector<std::shared_ptr<GGoodsPack>> GScene::FindGoodsPacks(
    const std::function<bool(const GGoodsPack&)>& filter) const {
  // With no registry the result is an empty list, so callers can loop over it without a check.
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return {};
  return registry->FindObjects<GGoodsPack>(filter);
}

// Gives null when there is no leader or when no pack passes the filter.
std::shared_ptr<GGoodsPack> GScene::FindNearestGoodsPack(const std::function<bool(const GGoodsPack&)>& filter) const {
  if (!Leader) return nullptr;
  std::shared_ptr<GGoodsPack> best;
  // Starting at infinity makes the first pack the best so far without a special case.
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& pack : FindGoodsPacks(filter)) {
    // Straight-line distance: with a pack at (130, 240) and the leader at (100, 200) the
    // differences are 30 and 40, so the result is 50.
    double d = std::hypot(static_cast<double>(pack->PosX()) - Leader->PosX(),
                          static_cast<double>(pack->PosY()) - Leader->PosY());
    // The comparison is strict, so of two packs equally far away the one found first is kept.
    if (d < bestDistance) {
      bestDistance = d;
      best = pack;
    }
  }
  return best;
}

}  // namespace game
