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
#include "audio/AudioPlayer.h"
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

// The server's id moved into its kind's range; one that leaves the 32-bit range is refused.
std::optional<int> OffsetID(std::int64_t id, std::int64_t offset, std::string_view kind) {
  std::int64_t value = id + offset;
  if (value < INT_MIN || value > INT_MAX) {
    engine::Log::Error(fmt::format("GScene: {0} id {1} is out of range; the object is not made", kind, id));
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Ids that are used as they come must fit as well.
std::optional<int> PlainID(std::int64_t id, std::string_view kind) { return OffsetID(id, 0, kind); }

SpriteViewSettings* SettingsOf(engine::SceneObject* view) {
  if (!view) return nullptr;
  if (auto* character = view->GetComponent<Character>()) return &character->Settings;
  if (auto* monster = view->GetComponent<Monster>()) return &monster->Settings;
  return nullptr;
}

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
const SpriteViewSettings kPetSettings{"#8BD4FF", true, "", false, false, false, false, "", 0};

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
  auto id = [&worn](KE_EQUIP_POSITION position) {
    auto it = worn.find(position);
    return it == worn.end() ? -1 : it->second.goodsid();
  };
  RoleDataMini mini;
  mini.set_roleid(role.roleid());
  mini.set_rolename(role.rolename());
  mini.set_rolesex(role.rolesex());
  mini.set_factionid(role.factionid());
  auto weapon = worn.find(KE_EQUIP_POSITION::emEQUIPPOS_WEAPON);
  mini.set_weaponenhancelevel(weapon == worn.end() ? 0 : weapon->second.forge_level());
  mini.set_weaponseries(weapon == worn.end() ? 0 : weapon->second.series());
  mini.set_weaponid(id(KE_EQUIP_POSITION::emEQUIPPOS_WEAPON));
  mini.set_armorid(id(KE_EQUIP_POSITION::emEQUIPPOS_BODY));
  mini.set_helmid(id(KE_EQUIP_POSITION::emEQUIPPOS_HEAD));
  mini.set_mantleid(id(KE_EQUIP_POSITION::emEQUIPPOS_MANTLE));
  mini.set_isriding(role.isriding());
  mini.set_horseid(id(KE_EQUIP_POSITION::emEQUIPPOS_HORSE));
  auto costume = [&](KE_EQUIP_POSITION position, int flag) { return hide && hide[flag] >= 1 ? -1 : id(position); };
  mini.set_garmentid(costume(KE_EQUIP_POSITION::emEQUIPPOS_NGOAIAO, 0));
  mini.set_outhatid(costume(KE_EQUIP_POSITION::emEQUIPPOS_NGOAINON, 1));
  mini.set_windid(costume(KE_EQUIP_POSITION::emEQUIPPOS_WIND, 2));
  mini.set_trangsucid(costume(KE_EQUIP_POSITION::emEQUIPPOS_TRANGSUC, 3));
  return mini;
}

Character* CharacterOf(engine::SceneObject* view) { return view ? view->GetComponent<Character>() : nullptr; }
Monster* MonsterOf(engine::SceneObject* view) { return view ? view->GetComponent<Monster>() : nullptr; }

bool IsAlive(const GSprite& sprite) { return !sprite.IsDeath && sprite.HP() > 0; }

void AskLoadAlready(std::int64_t id) {
  if (GameInstance::Game) GameInstance::Game->SpriteLoadAlready(static_cast<int>(id));
}

template <class List, class Pred>
void EraseWaiting(List& list, Pred pred) {
  std::erase_if(list, pred);
}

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
  body->AddComponent<SpriteTrailRenderer>()->SetEnable(false);
  scene.CreateObject("Shadow", model);
  root.AddComponent<MonsterAnimation2D>();
  root.AddComponent<GroupColor>()->TargetObjects = {engine::Handle<engine::SceneObject>(body)};
  root.AddComponent<AudioPlayer>();
  auto* view = root.AddComponent<Monster>();
  view->MaxAlpha = 1;
}

}  // namespace

// Registration.

void GScene::Add(const std::shared_ptr<IObject>& object) {
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->AddObject(object);
}

void GScene::Remove(const IObject& object) {
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(object);
}

void GScene::RegisterViewTemplates() {
  auto view = [](const char* name, auto make) {
    std::string full = std::string(kViewTemplateFolder) + name;
    if (!engine::Templates::Contains(full)) engine::Templates::Register(full, make);
  };
  auto character = [](engine::SceneObject& root) { Character::BuildTemplate(root); };
  auto monster = [](engine::SceneObject& root) { BuildMonsterView(root); };
  for (const char* name : {"Leader", "OtherRole", "Bot", "StallBot"}) view(name, character);
  for (const char* name : {"Monster", "NPC", "Pet", "TraderCarriage", "GrowPoint", "DynamicArea"}) view(name, monster);
  view(Item::kPoolName, [](engine::SceneObject& root) { Item::BuildTemplate(root); });
  view(Teleport::kPoolName, [](engine::SceneObject& root) { Teleport::BuildTemplate(root); });
  view(Bullet::kPoolName, [](engine::SceneObject& root) { Bullet::BuildTemplate(root); });
  view(ExplodeEffect::kPoolName, [](engine::SceneObject& root) { ExplodeEffect::BuildTemplate(root); });
  view(Effect::kPoolName, [](engine::SceneObject& root) { Effect::BuildTemplate(root); });
}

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
  model("Item", 30);
  model(Teleport::kPoolName, 10);
  model(Bullet::kPoolName, 30);
  model(ExplodeEffect::kPoolName, 20);
  model(Effect::kPoolName, 30);
  return models;
}

// Queueing.

void GScene::ToLoadMonster(std::shared_ptr<::game::MonsterData> monster, int x, int y, int direction) {
  waitToBeAddedMonster.push_back({std::move(monster), x, y, direction});
}

void GScene::ToLoadOtherRole(std::shared_ptr<::game::RoleData> role, int x, int y, int direction, int action) {
  waitToBeAddedRole.push_back({std::move(role), x, y, direction, action});
}

void GScene::ToLoadOtherRole1(std::shared_ptr<::game::RoleData> role, int x, int y, int direction, int action) {
  ToLoadOtherRole(std::move(role), x, y, direction, action);
}

void GScene::ToLoadBot(std::shared_ptr<::game::RoleData> bot) { waitToBeAddedBot.push_back(std::move(bot)); }
void GScene::ToLoadDynamicArea(std::shared_ptr<::game::DynamicArea> area) {
  waitToBeAddedDynamicArea.push_back(std::move(area));
}
void GScene::ToLoadGoodsPack(std::shared_ptr<NewGoodsPackData> pack) { waitToBeAddedGoodsPack.push_back(std::move(pack)); }
void GScene::ToLoadGrowPoint(std::shared_ptr<GrowPointObject> point) { waitToBeAddedGrowPoint.push_back(std::move(point)); }
void GScene::ToLoadPet(std::shared_ptr<PetDataMini> pet) { waitToBeAddedPets.push_back(std::move(pet)); }
void GScene::ToLoadStallBot(std::shared_ptr<StallBotData> bot) { waitToBeAddedStallBot.push_back(std::move(bot)); }
void GScene::ToLoadTraderCarriage(std::shared_ptr<::game::TraderCarriageData> carriage) {
  waitToBeAddedCarriages.push_back(std::move(carriage));
}

// Server arrivals.

void GScene::ServerNewGrowPoint(std::shared_ptr<GrowPointObject> point) {
  RBDebug::Guarded([&] {
    if (Leader && point) ToLoadGrowPoint(std::move(point));
  });
}

void GScene::ServerNewDynamicArea(std::shared_ptr<::game::DynamicArea> area) {
  RBDebug::Guarded([&] {
    if (Leader && area) ToLoadDynamicArea(std::move(area));
  });
}

void GScene::ServerNewNPC(std::shared_ptr<NPCRole> npc) {
  RBDebug::Guarded([&] {
    if (Leader && npc) AddNewNPC(npc);
  });
}

void GScene::ServerNewPet(std::shared_ptr<PetDataMini> pet) {
  RBDebug::Guarded([&] {
    if (Leader && EnableChangMap && pet) ToLoadPet(std::move(pet));
  });
}

void GScene::ServerNewTraderCarriage(std::shared_ptr<::game::TraderCarriageData> carriage) {
  RBDebug::Guarded([&] {
    if (Leader && EnableChangMap && carriage) ToLoadTraderCarriage(std::move(carriage));
  });
}

void GScene::ServerNewGoodsPack(std::shared_ptr<NewGoodsPackData> pack) {
  RBDebug::Guarded([&] {
    if (!Leader || !EnableChangMap || !pack) return;
    // An item the catalogue does not know is not shown.
    if (Loader::Items.Contains(pack->goodsid())) ToLoadGoodsPack(std::move(pack));
  });
}

// Server removals.

void GScene::ServerDelGrowPoint(int mapCode, std::int64_t id) {
  RBDebug::Guarded([&] {
    if (Leader) DelGrowPoints(mapCode, id);
  });
}

void GScene::ServerDelDynamicArea(int mapCode, std::int64_t id) {
  RBDebug::Guarded([&] {
    if (Leader) DelDynamicAreas(mapCode, id);
  });
}

void GScene::ServerDelNPC(int mapCode, std::int64_t id) {
  RBDebug::Guarded([&] {
    if (Leader) DelNpc(mapCode, id);
  });
}

void GScene::ServerDelGoodsPack(int mapCode, std::int64_t id) {
  RBDebug::Guarded([&] {
    if (EnableChangMap) DelGoodsPack(mapCode, id);
  });
}

void GScene::ServerDelPet(std::int64_t id) {
  RBDebug::Guarded([&] { DelPet(id); });
}

void GScene::ServerDelTraderCarriage(std::int64_t id) {
  RBDebug::Guarded([&] { DelTraderCarriage(id); });
}

void GScene::ServerDelGrowPoint1(std::int64_t id) {
  RBDebug::Guarded([&] {
    if (Leader && EnableChangMap) DelGrowPoints1(id);
  });
}

void GScene::ServerDelDynamicArea1(std::int64_t id) {
  RBDebug::Guarded([&] {
    if (Leader && EnableChangMap) DelDynamicAreas1(id);
  });
}

void GScene::ServerDelNPC1(std::int64_t id) {
  RBDebug::Guarded([&] {
    if (Leader && EnableChangMap) DelNpc1(id);
  });
}

void GScene::ServerDelGoodsPack1(std::int64_t id) {
  RBDebug::Guarded([&] {
    if (!Leader || !EnableChangMap) return;
    std::optional<int> baseID = OffsetID(id, kGoodsPackBaseID, "GoodsPack");
    EraseWaiting(waitToBeAddedGoodsPack, [id](const auto& p) { return p->autoid() == id; });
    if (!baseID) return;
    if (RBObjectsManager* registry = RBObjectsManager::Instance()) {
      RBGlobal::RemoveObject(registry->FindObject<GGoodsPack>(*baseID), true);
    }
  });
}

// Loading one waiting entry.

void GScene::AddListMonster(const BurstMonsterItem& item) {
  if (!item.MonsterData || !Global::Data) return;
  std::int64_t id = item.MonsterData->roleid();
  // The server may have taken it away while it waited.
  if (!Global::Data->SystemMonsters.contains(id)) return;
  RBGlobal::RemoveObject(FindName(fmt::format("Role_{0}", id)), true);
  if (LoadMonster(item)) AskLoadAlready(id);
}

void GScene::AddListRole(const OtherRoleItem& item) {
  if (!item.RoleData || !Global::Data) return;
  std::int64_t id = item.RoleData->roleid();
  if (!Global::Data->OtherRoles.contains(id)) return;
  if (std::shared_ptr<GSprite> old = FindSprite(id)) old->Destroy();
  if (LoadRole(item)) AskLoadAlready(id);
}

void GScene::AddListGrowPoint(const std::shared_ptr<GrowPointObject>& point) {
  if (!point) return;
  RBGlobal::RemoveObject(FindName(fmt::format("GrowPoint_{0}", point->id())), true);
  LoadGrowPoint(point);
}

void GScene::AddListGoodsPack(const std::shared_ptr<NewGoodsPackData>& pack) {
  if (!pack) return;
  if (FindName(fmt::format("GoodsPack_{0}", pack->autoid()))) return;
  LoadGoodsPack(pack);
}

void GScene::AddListDynamicArea(const std::shared_ptr<::game::DynamicArea>& area) {
  if (!area) return;
  RBGlobal::RemoveObject(FindName(fmt::format("DynamicArea_{0}", area->id())), true);
  LoadDynamicArea(area);
}

void GScene::AddListBot(const std::shared_ptr<::game::RoleData>& bot) {
  if (!bot || !Global::Data) return;
  std::int64_t id = bot->roleid();
  if (!Global::Data->Bots.contains(id)) return;
  RBGlobal::RemoveObject(FindName(fmt::format("Bot_{0}", id)), true);
  if (LoadBot(bot)) AskLoadAlready(id);
}

void GScene::AddListPet(const std::shared_ptr<PetDataMini>& pet) {
  if (!pet || !Global::Data) return;
  std::int64_t id = pet->id();
  if (!Global::Data->SystemPets.contains(id)) return;
  RBGlobal::RemoveObject(FindName(fmt::format("Pet_{0}", id)), true);
  if (LoadPet(pet)) AskLoadAlready(id);
}

void GScene::AddListStallBot(const std::shared_ptr<StallBotData>& bot) {
  if (!bot || !Global::Data) return;
  std::int64_t id = bot->roleid();
  if (!Global::Data->StallBots.contains(id)) return;
  RBGlobal::RemoveObject(FindName(fmt::format("StallBot_{0}", id)), true);
  if (LoadStallBot(bot)) AskLoadAlready(id);
}

void GScene::AddListTraderCarriage(const std::shared_ptr<::game::TraderCarriageData>& carriage) {
  if (!carriage || !Global::Data) return;
  std::int64_t id = carriage->roleid();
  if (!Global::Data->TraderCarriages.contains(id)) return;
  RBGlobal::RemoveObject(FindName(fmt::format("TraderCarriage_{0}", id)), true);
  if (LoadTraderCarriage(carriage)) AskLoadAlready(id);
}

// The common steps.

void GScene::UpdateGridCell(GSprite& sprite) const {
  if (!EnableChangMap || !CurrentMapData) return;
  sprite._OldGridX = sprite.PosX() / CurrentMapData->GridSizeX;
  sprite._OldGridY = sprite.PosY() / CurrentMapData->GridSizeY;
}

void GScene::UpdateLeaderEvent(GSprite* sprite) {
  if (!EnableChangMap || !sprite) return;
  LastEventTicks =
      std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
  UpdateGridCell(*sprite);
  // The radar map and the local map window are told once the head-up display has them.
}

std::shared_ptr<GSprite> GScene::MakeSprite(GSpriteTypes type, int baseID, std::string name, bool trackCell) {
  auto sprite = std::make_shared<GSprite>();
  sprite->SetSpriteType(type);
  sprite->SetBaseID(baseID);
  sprite->SetName(std::move(name));
  if (trackCell) {
    sprite->CoordinateChanged.Subscribe([self = std::weak_ptr<GScene*>(self_)](GSprite* s) {
      if (auto scene = self.lock(); scene && s) (*scene)->UpdateGridCell(*s);
    });
  }
  return sprite;
}

engine::SceneObject* GScene::TakeView(std::string_view poolName, const std::string& name, GSprite& sprite, int x,
                                      int y) {
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (!pool) return nullptr;
  if (engine::SceneObject* leftover = pool->FindSpawn([&name](engine::SceneObject& o) { return o.name() == name; })) {
    pool->ReturnToPool(leftover);
  }
  engine::SceneObject* view = pool->Instantiate(poolName);
  if (!view) return nullptr;
  view->SetName(name);
  std::shared_ptr<GSprite> self = std::static_pointer_cast<GSprite>(sprite.shared_from_this());
  if (Character* character = view->GetComponent<Character>()) character->RefObject = self;
  if (Monster* monster = view->GetComponent<Monster>()) monster->RefObject = self;
  sprite.SetRole2D(view);
  view->transform().localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
  return view;
}

void GScene::ApplyBuffs(GSprite& sprite, const google::protobuf::RepeatedPtrField<BufferData>& buffs) {
  for (const BufferData& buff : buffs) {
    const SkillDataEx* skill = Loader::Skills.Find(buff.bufferid());
    if (!skill) continue;
    // A buff already over lasts 0, not -1 (endless).
    std::int64_t duration = buff.buffersecs() == -1
                                ? -1
                                : std::max<std::int64_t>(0, buff.starttime() + buff.buffersecs() - RBGlobal::GetServerTime());
    sprite.AddBuff(skill->StateEffectID, duration);
  }
}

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
  scene.RefreshSpriteLife(sprite);
  sprite.DoStand(true);
  if (SpriteView* view = sprite.ComponentCharacter()) view->ResumeActions();
  if (SpriteView* view = sprite.ComponentMonster()) view->ResumeActions();
}

Enum::Direction Facing(int direction) { return static_cast<Enum::Direction>(direction); }

}  // namespace

std::shared_ptr<GSprite> GScene::LoadMonster(const BurstMonsterItem& item) {
  const auto& record = item.MonsterData;
  std::optional<int> id = PlainID(record->roleid(), "Monster");
  if (!id) return nullptr;
  std::string name = fmt::format("Role_{0}", *id);
  auto sprite = MakeSprite(GSpriteTypes::Monster, *id, name, true);
  sprite->RoleID = *id;
  sprite->MonsterData = record;
  sprite->SetDirection(Facing(item.Direction));
  sprite->SetCoordinate({item.X, item.Y});
  Add(sprite);
  sprite->Start();
  engine::SceneObject* view = TakeView("Monster", name, *sprite, item.X, item.Y);
  if (Monster* monster = MonsterOf(view)) {
    monster->StaticID = record->extensionid();
    if (const MonsterDataXML* t = Loader::ListMonsters.Find(monster->StaticID)) monster->ResID = t->ResID;
    monster->Settings = MonsterSettings(record->monstertype());
  }
  ApplyBuffs(*sprite, record->bufferdatalist());
  FinishLoad(*this, *sprite);
  RBGlobal::PlayMonsterSpecialEffect(*sprite, record->monstertype());
  return sprite;
}

std::shared_ptr<GSprite> GScene::LoadRole(const OtherRoleItem& item) {
  const auto& role = item.RoleData;
  std::optional<int> id = PlainID(role->roleid(), "Other");
  if (!id) return nullptr;
  std::string name = fmt::format("Role_{0}", *id);
  auto sprite = MakeSprite(GSpriteTypes::Other, *id, name, true);
  sprite->RoleID = *id;
  sprite->RoleData = role;
  sprite->SetDirection(Facing(item.Direction));
  sprite->SetCoordinate({item.X, item.Y});
  Add(sprite);
  sprite->Start();
  engine::SceneObject* view = TakeView("OtherRole", name, *sprite, item.X, item.Y);
  Apply(view, kOtherSettings);
  if (Character* character = CharacterOf(view)) character->UpdateRoleData(Appearance(*role, nullptr));
  ApplyBuffs(*sprite, role->bufferdatalist());
  FinishLoad(*this, *sprite);
  return sprite;
}

std::shared_ptr<GSprite> GScene::LoadBot(const std::shared_ptr<::game::RoleData>& bot) {
  std::optional<int> id = PlainID(bot->roleid(), "Bot");
  if (!id) return nullptr;
  // A bot takes the place of whatever has its role id.
  if (std::shared_ptr<GSprite> old = FindSprite(static_cast<std::int64_t>(*id))) RBGlobal::RemoveObject(old, true);
  std::string name = fmt::format("Bot_{0}", *id);
  auto sprite = MakeSprite(GSpriteTypes::Bot, *id, name, true);
  sprite->RoleID = *id;
  sprite->RoleData = bot;
  sprite->SetDirection(Facing(bot->roledirection()));
  sprite->SetCoordinate({bot->posx(), bot->posy()});
  Add(sprite);
  sprite->Start();
  engine::SceneObject* view = TakeView("Bot", name, *sprite, bot->posx(), bot->posy());
  Apply(view, kOtherSettings);
  if (Character* character = CharacterOf(view)) character->UpdateRoleData(Appearance(*bot, nullptr));
  ApplyBuffs(*sprite, bot->bufferdatalist());
  FinishLoad(*this, *sprite);
  return sprite;
}

std::shared_ptr<GSprite> GScene::LoadStallBot(const std::shared_ptr<StallBotData>& bot) {
  std::optional<int> id = PlainID(bot->roleid(), "StallBot");
  if (!id) return nullptr;
  auto role = std::make_shared<::game::RoleData>();
  role->set_roleid(*id);
  role->set_rolesex(bot->sex());
  role->set_rolename(fmt::format("<color=#c458ee>Ủy thác</color> - {0}", bot->ownername()));
  role->set_posx(bot->posx());
  role->set_posy(bot->posy());
  auto wear = [&role](int goodsID, KE_EQUIP_POSITION position) {
    if (!Loader::Items.Contains(goodsID)) return;
    GoodsData* item = role->add_goodsdatalist();
    item->set_goodsid(goodsID);
    item->set_gcount(1);
    item->set_forge_level(0);
    item->set_using_(static_cast<int>(position));
  };
  wear(bot->armorid(), KE_EQUIP_POSITION::emEQUIPPOS_BODY);
  wear(bot->helmid(), KE_EQUIP_POSITION::emEQUIPPOS_HEAD);
  wear(bot->mantleid(), KE_EQUIP_POSITION::emEQUIPPOS_MANTLE);
  wear(bot->windid(), KE_EQUIP_POSITION::emEQUIPPOS_WIND);
  std::string name = fmt::format("StallBot_{0}", *id);
  auto sprite = MakeSprite(GSpriteTypes::StallBot, *id, name, false);
  sprite->RoleID = *id;
  sprite->RoleData = role;
  sprite->SetDirection(Facing(bot->direction()));
  sprite->SetCoordinate({bot->posx(), bot->posy()});
  Add(sprite);
  sprite->Start();
  engine::SceneObject* view = TakeView("StallBot", name, *sprite, bot->posx(), bot->posy());
  Apply(view, kStallBotSettings);
  if (Character* character = CharacterOf(view)) character->UpdateRoleData(Appearance(*role, nullptr));
  FinishLoad(*this, *sprite);
  return sprite;
}

std::shared_ptr<GSprite> GScene::LoadGrowPoint(const std::shared_ptr<GrowPointObject>& point) {
  std::optional<int> id = OffsetID(point->id(), kGrowPointBaseID, "GrowPoint");
  if (!id) return nullptr;
  std::string name = fmt::format("GrowPoint_{0}", point->id());
  auto sprite = MakeSprite(GSpriteTypes::GrowPoint, *id, name, false);
  sprite->RoleID = *id;
  sprite->GPData = point;
  sprite->SetCoordinate({point->posx(), point->posy()});
  Add(sprite);
  sprite->Start();
  Apply(TakeView("GrowPoint", name, *sprite, point->posx(), point->posy()), kGrowPointSettings);
  FinishLoad(*this, *sprite);
  return sprite;
}

std::shared_ptr<GSprite> GScene::LoadDynamicArea(const std::shared_ptr<::game::DynamicArea>& area) {
  std::optional<int> id = OffsetID(area->id(), kDynamicAreaBaseID, "DynamicArea");
  if (!id) return nullptr;
  std::string name = fmt::format("DynamicArea_{0}", area->id());
  auto sprite = MakeSprite(GSpriteTypes::DynamicArea, *id, name, false);
  sprite->RoleID = *id;
  sprite->DynAreaData = area;
  sprite->SetCoordinate({area->posx(), area->posy()});
  Add(sprite);
  sprite->Start();
  Apply(TakeView("DynamicArea", name, *sprite, area->posx(), area->posy()), kDynamicAreaSettings);
  FinishLoad(*this, *sprite);
  return sprite;
}

std::shared_ptr<GSprite> GScene::LoadPet(const std::shared_ptr<PetDataMini>& pet) {
  std::optional<int> id = PlainID(pet->id(), "Pet");
  if (!id) return nullptr;
  RBDebug::Log("Load Pet: " + std::to_string(*id));
  std::string name = fmt::format("Pet_{0}", *id);
  auto sprite = MakeSprite(GSpriteTypes::Pet, *id, name, false);
  sprite->RoleID = *id;
  sprite->PetData = pet;
  sprite->SetDirection(Facing(pet->direction()));
  sprite->SetCoordinate({pet->posx(), pet->posy()});
  Add(sprite);
  sprite->Start();
  Apply(TakeView("Pet", name, *sprite, pet->posx(), pet->posy()), kPetSettings);
  FinishLoad(*this, *sprite);
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role && static_cast<std::int64_t>(role->currentpetid()) + kPetBaseID == *id) {
    if (RBAutoPetManager* pets = RBAutoPetManager::Instance()) pets->Pet = sprite;
  }
  return sprite;
}

std::shared_ptr<GSprite> GScene::LoadTraderCarriage(const std::shared_ptr<::game::TraderCarriageData>& carriage) {
  std::optional<int> id = PlainID(carriage->roleid(), "TraderCarriage");
  if (!id) return nullptr;
  std::string name = fmt::format("TraderCarriage_{0}", *id);
  auto sprite = MakeSprite(GSpriteTypes::TraderCarriage, *id, name, false);
  sprite->RoleID = *id;
  sprite->TraderCarriageData = carriage;
  sprite->SetDirection(Facing(carriage->direction()));
  sprite->SetCoordinate({carriage->posx(), carriage->posy()});
  Add(sprite);
  sprite->Start();
  Apply(TakeView("TraderCarriage", name, *sprite, carriage->posx(), carriage->posy()), kPetSettings);
  FinishLoad(*this, *sprite);
  return sprite;
}

std::shared_ptr<GGoodsPack> GScene::LoadGoodsPack(const std::shared_ptr<NewGoodsPackData>& record) {
  std::optional<int> id = OffsetID(record->autoid(), kGoodsPackBaseID, "GoodsPack");
  if (!id) return nullptr;
  auto pack = std::make_shared<GGoodsPack>();
  pack->SetBaseID(*id);
  pack->SetName(fmt::format("GoodsPack_{0}", record->autoid()));
  pack->AutoID = record->autoid();
  pack->GoodsID = record->goodsid();
  pack->OwnerID = record->ownerid();
  pack->TeamID = record->teamid();
  pack->Stars = record->stars();
  pack->EnhanceLevel = record->enhancelevel();
  if (RBObjectPoolManager* pool = RBObjectPoolManager::Instance()) {
    if (engine::SceneObject* view = pool->Instantiate("Item")) {
      view->SetName(pack->Name());
      view->transform().localScale = {0.7f, 0.7f, 1};
      pack->SetRole2D(view);
      if (Item* item = view->GetComponent<Item>()) {
        item->RefObject = pack;
        item->NameColor = record->htmlcolor();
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
  std::string name = fmt::format("Role_{0}", *id);
  // An NPC already shown is not made twice.
  if (RBObjectPoolManager* pool = RBObjectPoolManager::Instance()) {
    if (pool->FindSpawn([&name](engine::SceneObject& o) { return o.name() == name && o.GetComponent<Monster>(); })) {
      return;
    }
  }
  AddNewNPCEx(npc);
}

std::shared_ptr<GSprite> GScene::AddNewNPCEx(const std::shared_ptr<NPCRole>& npc) {
  std::optional<int> id = OffsetID(npc->npcid(), kNPCBaseID, "NPC");
  if (!id) return nullptr;
  std::string name = fmt::format("Role_{0}", *id);
  auto sprite = MakeSprite(GSpriteTypes::NPC, *id, name, false);
  sprite->RoleID = *id;
  sprite->NPCData = npc;
  sprite->SetCoordinate({npc->posx(), npc->posy()});
  Add(sprite);
  sprite->Start();
  // TakeView returns a leftover of the same name to the pool first.
  engine::SceneObject* view = TakeView("NPC", name, *sprite, npc->posx(), npc->posy());
  if (Monster* monster = MonsterOf(view)) {
    monster->StaticID = npc->resid();
    if (const MonsterDataXML* t = Loader::ListMonsters.Find(npc->resid())) monster->ResID = t->ResID;
    monster->Settings = kNPCSettings;
  }
  FinishLoad(*this, *sprite);
  if (NPCTaskState* task = RBGlobal::FindTaskByNPCResID(npc->resid())) UpdateNPCTaskState(*sprite, task->taskstate());
  return sprite;
}

void GScene::LoadLeader(int x, int y, int direction) { BuildLeader(x, y, direction, nullptr, true, true); }

void GScene::LoadLeaderTest(int x, int y, int direction, int hideGarment, int hideOuthat, int hideWind,
                            int hideTrangSuc) {
  const int hide[4] = {hideGarment, hideOuthat, hideWind, hideTrangSuc};
  BuildLeader(x, y, direction, hide, false, false);
}

void GScene::BuildLeader(int x, int y, int direction, const int* hideFlags, bool destroyOld, bool start) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) {
    RBDebug::LogError("GScene.LoadLeader: no role record");
    return;
  }
  if (destroyOld && Leader) Leader->Destroy();
  if (!destroyOld) {
    if (RBObjectPoolManager* pool = RBObjectPoolManager::Instance()) {
      if (engine::SceneObject* old = pool->FindSpawn([](engine::SceneObject& o) { return o.name() == "Leader"; })) {
        pool->ReturnToPool(old);
      }
    }
  }
  auto sprite = std::make_shared<GSprite>();
  sprite->SetSpriteType(GSpriteTypes::Leader);
  sprite->SetBaseID(role->roleid());
  sprite->SetName(role->rolename());
  sprite->CoordinateChanged.Subscribe([self = std::weak_ptr<GScene*>(self_)](GSprite* s) {
    if (auto scene = self.lock()) (*scene)->UpdateLeaderEvent(s);
  });
  sprite->RoleID = role->roleid();
  sprite->RoleData = role;
  // Every step of a leader without a move speed is 0 long: said once here, not on each step.
  if (role->movespeed() <= 0)
    engine::Log::Warning(fmt::format("Role {0} ({1}) has no move speed: the leader cannot walk", role->rolename(),
                                     role->roleid()));
  sprite->SetCoordinate({x, y});
  Add(sprite);
  if (start) sprite->Start();
  Leader = sprite;

  engine::SceneObject* view = TakeView("Leader", "Leader", *sprite, x, y);
  // The cameras and the minimap start on the leader and follow it: the main camera eased.
  for (engine::SceneObject* o : {Global::MainCamera ? &Global::MainCamera->gameObject() : nullptr,
                                 Global::RadarMapCamera ? &Global::RadarMapCamera->gameObject() : nullptr,
                                 Global::MinimapCanvas ? &Global::MinimapCanvas->gameObject() : nullptr}) {
    if (!o) continue;
    o->transform().localPosition = {static_cast<float>(x), static_cast<float>(y), -10};
    if (auto* smooth = o->GetComponent<SmoothCamera2D>()) smooth->Target = view;
    if (auto* follow = o->GetComponent<FollowTarget>()) follow->Target = view;
  }
  Apply(view, kLeaderSettings);
  if (Character* character = CharacterOf(view)) {
    const int roleHide[4] = {role->hidegarment(), role->hideouthat(), role->hidewind(), role->hidetrangsuc()};
    character->UpdateRoleData(Appearance(*role, hideFlags ? hideFlags : roleHide));
  }
  sprite->SetDirection(Facing(direction));
  sprite->DoStand(true);
  ApplyBuffs(*sprite, role->bufferdatalist());
  RefreshSpriteLife(*sprite);
  RefreshLeaderMagic();
}

// Removals.

namespace {

bool OnLeadersMap(int mapCode) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->mapcode() == mapCode;
}

}  // namespace

bool GScene::DelBot(int mapCode, std::int64_t id) {
  if (!OnLeadersMap(mapCode)) return false;
  DelBot1(id);
  return true;
}

void GScene::DelBot1(std::int64_t id) {
  if (Global::Data) Global::Data->Bots.erase(id);
  EraseWaiting(waitToBeAddedBot, [id](const auto& b) { return b && b->roleid() == id; });
  RBGlobal::RemoveObject(FindSprite(id), true);
}

bool GScene::DelDynamicAreas(int mapCode, std::int64_t id) {
  if (!OnLeadersMap(mapCode)) return false;
  DelDynamicAreas1(id);
  return true;
}

void GScene::DelDynamicAreas1(std::int64_t id) {
  EraseWaiting(waitToBeAddedDynamicArea, [id](const auto& a) { return a->id() == id; });
  if (std::optional<int> baseID = OffsetID(id, kDynamicAreaBaseID, "DynamicArea")) {
    RBGlobal::RemoveObject(FindSprite(static_cast<std::int64_t>(*baseID)), true);
  }
}

bool GScene::DelGoodsPack(int mapCode, std::int64_t id) {
  if (!OnLeadersMap(mapCode)) return false;
  EraseWaiting(waitToBeAddedGoodsPack, [id](const auto& p) { return p->autoid() == id; });
  if (std::optional<int> baseID = OffsetID(id, kGoodsPackBaseID, "GoodsPack")) {
    if (RBObjectsManager* registry = RBObjectsManager::Instance()) {
      RBGlobal::RemoveObject(registry->FindObject<GGoodsPack>(*baseID), true);
    }
  }
  return true;
}

bool GScene::DelGrowPoints(int mapCode, std::int64_t id) {
  if (!OnLeadersMap(mapCode)) return false;
  DelGrowPoints1(id);
  return true;
}

void GScene::DelGrowPoints1(std::int64_t id) {
  EraseWaiting(waitToBeAddedGrowPoint, [id](const auto& p) { return p->id() == id; });
  if (std::optional<int> baseID = OffsetID(id, kGrowPointBaseID, "GrowPoint")) {
    RBGlobal::RemoveObject(FindSprite(static_cast<std::int64_t>(*baseID)), true);
  }
}

bool GScene::DelNpc(int mapCode, std::int64_t id) {
  if (!OnLeadersMap(mapCode)) return false;
  DelNpc1(id);
  return true;
}

void GScene::DelNpc1(std::int64_t id) {
  if (std::optional<int> baseID = OffsetID(id, kNPCBaseID, "NPC")) {
    RBGlobal::RemoveObject(FindSprite(static_cast<std::int64_t>(*baseID)), true);
  }
}

bool GScene::DelPet(std::int64_t id) {
  EraseWaiting(waitToBeAddedPets, [id](const auto& p) { return p->id() == id; });
  std::shared_ptr<GSprite> pet = FindSprite(id);
  // A dead one goes with its death display.
  if (!pet || !IsAlive(*pet)) return false;
  if (RBAutoPetManager* pets = RBAutoPetManager::Instance(); pets && pets->Pet.lock() == pet) pets->Pet.reset();
  RBGlobal::RemoveObject(pet, true);
  return true;
}

bool GScene::DelTraderCarriage(std::int64_t id) {
  EraseWaiting(waitToBeAddedCarriages, [id](const auto& c) { return c->roleid() == id; });
  std::shared_ptr<GSprite> carriage = FindSprite(id);
  if (!carriage || !IsAlive(*carriage)) return false;
  RBGlobal::RemoveObject(carriage, true);
  return true;
}

bool GScene::DelStallBot(std::int64_t id) {
  EraseWaiting(waitToBeAddedStallBot, [id](const auto& b) { return b->roleid() == id; });
  if (Global::Data) Global::Data->StallBots.erase(id);
  std::shared_ptr<GSprite> bot = FindSprite(id);
  if (!bot) return false;
  RBGlobal::RemoveObject(bot, true);
  return true;
}

void GScene::ServerRoleLeave(std::int64_t roleID) {
  RBDebug::Guarded([&] {
    std::shared_ptr<GSprite> role = FindSprite(roleID);
    std::string name;
    if (Global::Data) {
      if (auto it = Global::Data->OtherRoles.find(roleID); it != Global::Data->OtherRoles.end()) {
        name = it->second->rolename();
        Global::Data->OtherRolesByName.erase(name);
        Global::Data->OtherRoles.erase(it);
      }
    }
    // The removal streams drop a monster's or companion's record before they call this: a waiting
    // entry whose record is gone leaves its list, so it takes no turn and, reported again, loads once.
    if (Global::Data) {
      const GData& data = *Global::Data;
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
    if (!role) return;
    RBDebug::LogWarning("Remove Role =>" + (name.empty() ? role->RoleName() : name));
    RBGlobal::RemoveObject(role, true);
  });
}

void GScene::ServerRoleLeave1(std::int64_t roleID) { ServerRoleLeave(roleID); }

// Lookups.

std::shared_ptr<GSprite> GScene::FindSprite(std::int64_t roleID) const { return RBGlobal::FindSpriteByID(roleID); }

std::shared_ptr<GSprite> GScene::FindSprite(std::string_view name) const {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return nullptr;
  auto found = registry->FindObjects<GSprite>([name](const GSprite& s) { return s.Name() == name; });
  return found.empty() ? nullptr : found.front();
}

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
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return {};
  return registry->FindObjects<GGoodsPack>(filter);
}

std::shared_ptr<GGoodsPack> GScene::FindNearestGoodsPack(const std::function<bool(const GGoodsPack&)>& filter) const {
  if (!Leader) return nullptr;
  std::shared_ptr<GGoodsPack> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& pack : FindGoodsPacks(filter)) {
    double d = std::hypot(static_cast<double>(pack->PosX()) - Leader->PosX(),
                          static_cast<double>(pack->PosY()) - Leader->PosY());
    if (d < bestDistance) {
      bestDistance = d;
      best = pack;
    }
  }
  return best;
}

}  // namespace game
