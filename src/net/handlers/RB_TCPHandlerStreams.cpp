/*
 * Spreads a batch of world objects over many frames: a coroutine hands one entry to the scene,
 * then waits for the next frame. Adding streams store records in Global::Data and pass them on;
 * removing streams have them taken away. Because streams can overlap, each is numbered when its
 * batch arrives. Once an entry is handled, its kind and id are struck from earlier streams of the
 * opposite sort, and a stream skips whatever was struck from it. Single commands strike the same
 * way.
 */
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "autoplay/RBAutoPetManager.h"
#include "engine/Log.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/pet/UIPet.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

using Kind = RB_TCPHandler::ObjectKind;

// What a running stream has not handed over yet and a later word took back.
struct Pending {
  bool adding = false;
  // Counts up from 1 in order of receipt; the higher number is the later word.
  std::uint64_t arrival = 0;
  // Kind is part of the key, so striking NPC 1 leaves trap 1 pending.
  std::set<std::pair<Kind, std::int64_t>> struck;
  bool Struck(Kind kind, std::int64_t id) const { return struck.contains({kind, id}); }
};

// The weak references keep no bookkeeping alive: each Pending is owned by its coroutine and
// expires with it, whether the stream finished or was dropped halfway.
struct Streams {
  std::uint64_t arrivals = 0;
  std::vector<std::weak_ptr<Pending>> live;
};
Streams& Running() {
  static Streams streams;
  return streams;
}

// The caller must hold the returned pointer for as long as the stream runs; once it is gone,
// strikes pass the stream by.
std::shared_ptr<Pending> Register(bool adding) {
  auto p = std::make_shared<Pending>();
  p->adding = adding;
  p->arrival = ++Running().arrivals;
  Running().live.push_back(p);
  return p;
}

// Strikes the object from the add (or removal) streams that arrived before `before`.
void Strike(bool adding, std::uint64_t before, Kind kind, std::int64_t id) {
  auto& live = Running().live;
  std::erase_if(live, [](const std::weak_ptr<Pending>& w) { return w.expired(); });
  for (const std::weak_ptr<Pending>& w : live) {
    std::shared_ptr<Pending> p = w.lock();
    // With a removal numbered 4 and adds numbered 3 and 5, only add 3 loses the object; add 5 is
    // newer than the removal and keeps it.
    if (p && p->adding == adding && p->arrival < before) p->struck.insert({kind, id});
  }
}

// Lies above the arrival numbers, so a single command counts as later than the registered streams.
constexpr std::uint64_t kNow = std::numeric_limits<std::uint64_t>::max();

// Throws rather than returning null. Inside a stream, Entry catches that, so a missing scene fails
// entries one by one and does not end the stream.
GScene& Scene() {
  if (!Global::Data || !Global::Data->GameScene) throw std::runtime_error("no world scene");
  return *Global::Data->GameScene;
}

GData& Data() {
  if (!Global::Data) throw std::runtime_error("no game state");
  return *Global::Data;
}

// Runs one entry; true when it cost a frame. A failure is logged with the entry and costs its frame.
template <class F>
bool Entry(Kind kind, std::int64_t id, F&& body) {
  try {
    return body();
  } catch (...) {
    engine::Log::Error(fmt::format("Object stream entry {} {} failed: {}", RB_TCPHandler::KindName(kind), id,
                                   engine::Log::Describe(std::current_exception())));
    // For an adding stream this true also means the id is struck from earlier removals, just as
    // for an entry that worked.
    return true;
  }
}

// A null conversion, as for a record without a role id, stores nothing and costs no frame.
// Otherwise both maps share one record.
bool AddPlayer(const RoleDataMini& entry) {
  std::shared_ptr<RoleData> role = RBGlobal::RoleDataMiniToRoleData(&entry);
  if (!role) return false;
  GData& data = Data();
  data.OtherRoles[role->roleid()] = role;
  data.OtherRolesByName[role->rolename()] = role;
  Scene().ToLoadOtherRole1(role, role->posx(), role->posy(), role->roledirection(), 0);
  return true;
}

bool AddDecoBot(const DecoBotData& entry) {
  std::shared_ptr<RoleData> bot = RBGlobal::DecoBotDataToRoleData(&entry);
  if (!bot) return false;
  Data().Bots[bot->roleid()] = bot;
  Scene().ToLoadBot(bot);
  return true;
}

// Both pointers are taken by value so that they live in the coroutine's frame: the batch and the
// registration must outlast every wait. The wait follows the entry, so two entries take three
// steps: first, second, end.
engine::Sequence AddStream(std::shared_ptr<const AddNewObjects> batch, std::shared_ptr<Pending> self) {
  // One list's entries, each handed over unless a later removal took it back.
  auto hand = [&self](Kind kind, std::int64_t id, auto&& body) {
    // Checked at the entry's own turn, because a removal may come in while the stream waits
    // between frames.
    if (self->Struck(kind, id)) return false;
    if (!Entry(kind, id, body)) return false;
    // An earlier removal stream may not have reached this id yet; without the strike it would take
    // away the object just added.
    Strike(false, self->arrival, kind, id);
    return true;
  };
  for (const RoleDataMini& e : batch->players()) {
    if (hand(Kind::Role, e.roleid(), [&] { return AddPlayer(e); })) co_await engine::NextFrame{};
  }
  for (const PetDataMini& e : batch->pets()) {
    // Companions go under Kind::Role, so a removal naming this id as a player, companion or
    // monster strikes the entry.
    if (hand(Kind::Role, e.id(), [&] {
          RB_TCPHandler::NewPet(e);
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const MonsterData& e : batch->monsters()) {
    if (hand(Kind::Role, e.roleid(), [&] {
          RB_TCPHandler::NewMonster(e);
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const NewGoodsPackData& e : batch->goodspacks()) {
    if (hand(Kind::GoodsPack, e.autoid(), [&] {
          // The scene gets its own copy, since the batch is released with the stream.
          Scene().ServerNewGoodsPack(std::make_shared<NewGoodsPackData>(e));
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const GrowPointObject& e : batch->growpoints()) {
    if (hand(Kind::GrowPoint, e.id(), [&] {
          Scene().ServerNewGrowPoint(std::make_shared<GrowPointObject>(e));
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const DynamicArea& e : batch->dynamicareas()) {
    if (hand(Kind::DynamicArea, e.id(), [&] {
          Scene().ServerNewDynamicArea(std::make_shared<DynamicArea>(e));
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const StallBotData& e : batch->stallbots()) {
    if (hand(Kind::StallBot, e.roleid(), [&] {
          auto bot = std::make_shared<StallBotData>(e);
          Data().StallBots[bot->roleid()] = bot;
          Scene().ToLoadStallBot(bot);
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const DecoBotData& e : batch->decobots()) {
    if (hand(Kind::DecoBot, e.roleid(), [&] { return AddDecoBot(e); })) co_await engine::NextFrame{};
  }
  for (const NPCRole& e : batch->npcs()) {
    if (hand(Kind::NPC, e.npcid(), [&] {
          Scene().ServerNewNPC(std::make_shared<NPCRole>(e));
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const TrapRole& e : batch->traps()) {
    if (hand(Kind::Trap, e.id(), [&] {
          RBTCPSkillManager::ReceiveNewTrap(e);
          return true;
        }))
      co_await engine::NextFrame{};
  }
  for (const TraderCarriageData& e : batch->carriages()) {
    if (hand(Kind::Carriage, e.roleid(), [&] {
          RB_TCPHandler::NewTraderCarriage(e);
          return true;
        }))
      co_await engine::NextFrame{};
  }
}

// A companion or monster leaves with its record, so a scene entry still waiting never loads.
void RemovePet(std::int64_t id) {
  GScene& scene = Scene();
  // Must come before the scene is told of the leaving: ForgetPet finds the sprite by id to see
  // whether the companion behaviour is driving it.
  RB_TCPHandler::ForgetPet(id);
  scene.ServerRoleLeave1(id);
}

void RemoveMonster(std::int64_t id) {
  Data().SystemMonsters.erase(id);
  Scene().ServerRoleLeave1(id);
}

engine::Sequence RemoveStream(std::shared_ptr<const RemoveObjects> batch, std::shared_ptr<Pending> self) {
  // The ids member refers into the batch, which the coroutine's shared pointer keeps alive across
  // the waits. The removers are plain function pointers, so the lambdas in the table can capture
  // nothing.
  struct List {
    const google::protobuf::RepeatedField<std::int32_t>& ids;
    Kind kind;
    void (*remove)(std::int64_t);
  };
  const List lists[] = {
      {batch->players(), Kind::Role, [](std::int64_t id) { Scene().ServerRoleLeave1(id); }},
      {batch->pets(), Kind::Role, RemovePet},
      {batch->monsters(), Kind::Role, RemoveMonster},
      {batch->goodspacks(), Kind::GoodsPack, [](std::int64_t id) { Scene().ServerDelGoodsPack1(id); }},
      {batch->growpoints(), Kind::GrowPoint, [](std::int64_t id) { Scene().ServerDelGrowPoint1(id); }},
      {batch->dynamicareas(), Kind::DynamicArea, [](std::int64_t id) { Scene().ServerDelDynamicArea1(id); }},
      {batch->stallbots(), Kind::StallBot, [](std::int64_t id) { Scene().DelStallBot(id); }},
      {batch->decobots(), Kind::DecoBot, [](std::int64_t id) { Scene().DelBot1(id); }},
      {batch->npcs(), Kind::NPC, [](std::int64_t id) { Scene().ServerDelNPC1(id); }},
      {batch->traps(), Kind::Trap, RBTCPSkillManager::ReceiveDelTrap},
      {batch->carriages(), Kind::Carriage, RB_TCPHandler::DelTraderCarriage},
  };
  for (const List& list : lists) {
    for (std::int32_t id : list.ids) {
      // A newer add has brought the object back, so it stays and costs no frame.
      if (self->Struck(list.kind, id)) continue;
      Entry(list.kind, id, [&] {
        list.remove(id);
        return true;
      });
      // Done even after a failed removal, so that an earlier add stream still holding the object
      // does not bring it in afterwards.
      Strike(true, self->arrival, list.kind, id);
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace

void RB_TCPHandler::NewPet(const PetDataMini& entry) {
  GScene& scene = Scene();
  GData& data = Data();
  std::shared_ptr<RoleData> leader = GData::RoleData();
  const bool own = leader && entry.roleid() == leader->roleid();
  // 64-bit: an id below the base must not wrap into a valid companion id.
  const std::int64_t petID = static_cast<std::int64_t>(entry.id()) - GScene::kPetBaseID;
  // Other players' companions pass unchecked, as their reduced number is not used.
  if (own && petID < 0) throw std::out_of_range("own companion id below the companion base");
  auto pet = std::make_shared<PetDataMini>(entry);
  data.SystemPets[pet->id()] = pet;
  scene.ServerNewPet(pet);
  if (own) {
    leader->set_currentpetid(static_cast<std::int32_t>(petID));
    data.LastPetID = static_cast<int>(petID);
    // The leader's own companion is the one out now.
    if (PlayZone* zone = PlayZone::GlobalPlayZone())
      if (UIPet* window = zone->UIPet.Get()) window->UpdateHP(leader->currentpetid(), entry.hp(), entry.maxhp());
  }
}

void RB_TCPHandler::NewMonster(const MonsterData& entry) {
  // Fetched first, so that a missing scene throws before the record is stored.
  GScene& scene = Scene();
  auto monster = std::make_shared<MonsterData>(entry);
  Data().SystemMonsters[monster->roleid()] = monster;
  // A monster without life keeps its record but is not queued for loading.
  if (monster->hp() > 0) scene.ToLoadMonster(monster, monster->posx(), monster->posy(), monster->direction());
}

void RB_TCPHandler::NewTraderCarriage(const TraderCarriageData& entry) {
  GScene& scene = Scene();
  auto carriage = std::make_shared<TraderCarriageData>(entry);
  Data().TraderCarriages[carriage->roleid()] = carriage;
  scene.ServerNewTraderCarriage(carriage);
}

void RB_TCPHandler::DelTraderCarriage(std::int64_t id) {
  GScene& scene = Scene();
  Data().TraderCarriages.erase(id);
  scene.ServerDelTraderCarriage(id);
}

void RB_TCPHandler::ForgetPet(std::int64_t id) {
  GScene& scene = Scene();
  if (RBAutoPetManager* pets = RBAutoPetManager::Instance()) {
    std::shared_ptr<GSprite> own = pets->Pet();
    // Compares the sprites themselves, so another companion's leaving does not disturb the one
    // being driven.
    if (own && own == scene.FindSprite(id)) pets->Pet(nullptr);
  }
  Data().SystemPets.erase(id);
}

std::string_view RB_TCPHandler::KindName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Role: return "Role";
    case ObjectKind::GoodsPack: return "GoodsPack";
    case ObjectKind::GrowPoint: return "GrowPoint";
    case ObjectKind::DynamicArea: return "DynamicArea";
    case ObjectKind::StallBot: return "StallBot";
    case ObjectKind::DecoBot: return "DecoBot";
    case ObjectKind::NPC: return "NPC";
    case ObjectKind::Trap: return "Trap";
    case ObjectKind::Carriage: return "Carriage";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new kind is not handled.
  return "?";
}

engine::Sequence RB_TCPHandler::ReceiveNewObjects(AddNewObjects batch) {
  // Registering happens in this call, not at the stream's first step, so arrival order follows
  // receipt even if the host steps the stream later.
  return AddStream(std::make_shared<const AddNewObjects>(std::move(batch)), Register(true));
}

engine::Sequence RB_TCPHandler::ReceiveRemoveObjects(RemoveObjects batch) {
  return RemoveStream(std::make_shared<const RemoveObjects>(std::move(batch)), Register(false));
}

// An add strikes pending removals, hence false; ObjectRemoved is the mirror image.
void RB_TCPHandler::ObjectAdded(ObjectKind kind, std::int64_t id) { Strike(false, kNow, kind, id); }

void RB_TCPHandler::ObjectRemoved(ObjectKind kind, std::int64_t id) { Strike(true, kNow, kind, id); }

std::size_t RB_TCPHandler::RunningStreams() {
  auto& live = Running().live;
  std::erase_if(live, [](const std::weak_ptr<Pending>& w) { return w.expired(); });
  return live.size();
}

// Stops no stream: those still running keep their own Pending and go on, but later strikes no
// longer reach them.
void RB_TCPHandler::ResetStreams() { Running() = Streams{}; }

}  // namespace game
