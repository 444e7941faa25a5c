/*
 * Runs the automatic helpers beside a fight: food, medicine, wine, healing and revival of the
 * team, buffs, fire camp wood, team invitations and the companion. A helper typically tests its
 * time stamp and its switch in the configuration, reads the leader's role data, and ends in a
 * request to the server or a cast through SkillManager. The stamp is spent by the test itself, so
 * a check that then finds nothing to do still waits a whole period. Food with medicine and the
 * companion run as endless sequences, while the fire camp errand is a single run that marks itself
 * through the shared flag DoingAutoFireCamp.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Handle.h"
#include "net/GameInstance.h"
#include "net/ProtocolRecords.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

constexpr int kFedBuffID = 100020;
constexpr int kWineBuffID = 378;
constexpr int kHealSkillID = 98;
constexpr int kReviveSkillID = 110;
constexpr int kSupportFactionID = 5;
constexpr int kFireCampResID = 20022;
constexpr int kFireCampWoodResID = 20016;
// Distances in scene coordinates, both exclusive: a teammate at exactly 600 is out of reach of the
// heal, and one at exactly 500 out of reach of the revive.
constexpr std::int64_t kHealRange = 600;
constexpr std::int64_t kReviveRange = 500;
// Never cast as self buffs.
constexpr int kIgnoreBuffSkillID[] = {861, 839};
// A summon the server never answers is given up after this long.
constexpr std::int64_t kCallPetAnswerTimeout = 10000;
// Counted from LastCallPetTick, which giving up a summon also moves: one sent at 0 and never
// answered is dropped at about 10000, and the next goes out at about 20000.
constexpr std::int64_t kCallPetEvery = 10000;
// Runs from the click on the wood until the progress bar shows; once it is over, the errand ends
// without restarting the fight.
constexpr std::int64_t kFireCampGatherStartTimeout = 2000;
constexpr std::int64_t kReleaseFireCampWoodsEvery = 10000;

std::int64_t SupportNow() { return RBAutoFightManager::Now(); }

// True, and the stamp moved to now, when at least `period` has passed since it.
bool SupportDue(std::int64_t& stamp, std::int64_t period) {
  // A refused test leaves the stamp alone, so asking often does not push the due time back.
  if (!RBAutoFightManager::IsDue(stamp, period)) return false;
  stamp = SupportNow();
  return true;
}

// value * 100 / maximum, truncated; -1 when the maximum is not above 0, which uses nothing.
std::int64_t SupportPercent(std::int64_t value, std::int64_t maximum) {
  if (maximum <= 0) return -1;
  // The product is taken in 128 bits, since a large 64-bit value times 100 could overflow.
  // Truncation matters at the thresholds: 509 of 1000 gives 50, not 51.
  return static_cast<std::int64_t>(static_cast<__int128>(value) * 100 / maximum);
}

bool SupportHasBuff(const RoleData& role, int buffID) {
  for (const BufferData& buff : role.bufferdatalist()) {
    if (buff.bufferid() == buffID) return true;
  }
  return false;
}

// The first bag item of the template with a count above 0.
const GoodsData* SupportFirstGoods(const RoleData& role, int goodsID) {
  // The result points into the role's own bag list, so it holds only while that list is unchanged;
  // the callers copy the id out before they send anything.
  for (const GoodsData& goods : role.goodsdatalist()) {
    if (goods.goodsid() == goodsID && goods.gcount() > 0) return &goods;
  }
  return nullptr;
}

// Takes a catalogue with a Contains by template id. It answers only whether such an item is in the
// bag, which is enough for feeding: the feed request names the companion and a kind, not an item.
template <class Catalogue>
bool SupportHasGoodsOf(const RoleData& role, const Catalogue& catalogue) {
  for (const GoodsData& goods : role.goodsdatalist()) {
    if (goods.gcount() > 0 && catalogue.Contains(goods.goodsid())) return true;
  }
  return false;
}

// An item without medicine effects and one that lacks the named effect both give 0, so the choice
// of food can compare them like the rest. The first effect of that name counts.
std::int64_t SupportEffect(const ItemData& item, std::string_view name) {
  if (!item.MedicineProp) return 0;
  for (const Medicine& m : *item.MedicineProp) {
    if (m.MagicName == name) return m.Value;
  }
  return 0;
}

double SupportDistance(const GSprite& a, const GSprite& b) {
  // One side is widened to double before the subtraction, so the difference is not taken in
  // integers.
  return std::hypot(static_cast<double>(a.Coordinate().X) - b.Coordinate().X,
                    static_cast<double>(a.Coordinate().Y) - b.Coordinate().Y);
}

std::shared_ptr<GSprite> SupportLeader() { return Global::Data ? Global::Data->Leader() : nullptr; }

// One call is one request, however many ids it carries. Medicine passes up to two database ids,
// food and wine one; the companion's medicine passes a pair instead, the database id and then the
// template id.
void SupportUseGoods(const std::vector<int>& ids) {
  if (GameInstance::Game) GameInstance::Game->SpriteUseGoods(ids);
}

// Casts the skill on the object (none: no target), the player's own choice kept.
void SupportCastOn(int skillID, const std::shared_ptr<GSprite>& target) {
  // Held weakly, so that remembering the player's choice does not keep that object alive. The new
  // target has to be set before the cast and the old one put back after it, because the target is
  // passed through this shared field and not as an argument.
  std::weak_ptr<GSprite> remembered = SkillManager::SelectedTarget;
  SkillManager::SelectedTarget = target;
  SkillManager::LeaderUseSkill(skillID, false, false, false, false);
  SkillManager::SelectedTarget = remembered;
}

bool SupportProgressBarVisible() {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  return zone && zone->IsProgressBarVisible();
}

// The registered object of the kind that `wanted` accepts nearest to the leader.
std::shared_ptr<GSprite> SupportNearest(GSpriteTypes type, const std::function<bool(const GSprite&)>& wanted) {
  std::shared_ptr<GSprite> leader = SupportLeader();
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!leader || !registry) return nullptr;
  std::shared_ptr<GSprite> best;
  // Starting from infinity lets the first accepted object win whatever its distance. The strict
  // comparison below then keeps the earlier of two equally near ones.
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& object : registry->GetObjects(type)) {
    auto sprite = std::dynamic_pointer_cast<GSprite>(object);
    if (!sprite || !wanted(*sprite)) continue;
    const double d = SupportDistance(*leader, *sprite);
    if (d < bestDistance) {
      bestDistance = d;
      best = std::move(sprite);
    }
  }
  return best;
}

std::shared_ptr<GSprite> SupportSceneObject(std::int64_t roleID) {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  // Role ids are 64-bit but the registry looks up an int. Without the range test 4294967298 would
  // be narrowed to 2 and find a different object.
  if (!registry || roleID < 0 || roleID > std::numeric_limits<int>::max()) return nullptr;
  return registry->FindObject<GSprite>(static_cast<int>(roleID));
}

}  // namespace

// Checks both once a second, the first time as soon as the sequence starts. The two methods keep
// periods of their own, so this wait only sets how often they are asked.
engine::Sequence RBAutoFightManager::AutoUseFoodAndMedicine() {
  // The loop runs on the game screen: it ends once this component is gone.
  engine::Handle<RBAutoFightManager> self(this);
  while (self) {
    self->AutoUseFood();
    self->AutoUseMedicine();
    co_await engine::WaitForSeconds{1};
  }
}

// Picks one food in a single walk over the bag, so the bag's order counts. With gains of life/mana
// 100/10, then 200/5, then 300/20, the first is kept against the second, which gives less mana,
// and the third replaces it.
void RBAutoFightManager::AutoUseFood() {
  if (!SupportDue(LastAutoUseFoodTick, AutoFight_AutoUseFoodEveryTick)) return;
  if (!RBAutoAttackSetting::AutoConfig.autopkconfig().isautoeat()) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || SupportHasBuff(*role, kFedBuffID)) return;
  const GoodsData* chosen = nullptr;
  const ItemData* chosenItem = nullptr;
  std::int64_t chosenLife = 0;
  std::int64_t chosenMana = 0;
  for (const GoodsData& goods : role->goodsdatalist()) {
    if (goods.gcount() <= 0) continue;
    const ItemData* const* found = RBGlobal::ListFoods().Find(goods.goodsid());
    // The catalogue stores pointers, so a missing entry and a null one are both passed over. Food
    // for exactly the leader's level may be eaten; one level higher may not.
    if (!found || !*found || (*found)->ReqLevel > role->level()) continue;
    const std::int64_t life = SupportEffect(**found, "lifegrow_v");
    const std::int64_t mana = SupportEffect(**found, "managrow_v");
    // A later food wins only when it gives more of both.
    if (!chosen || (life > chosenLife && mana > chosenMana)) {
      chosen = &goods;
      chosenItem = *found;
      chosenLife = life;
      chosenMana = mana;
    }
  }
  if (chosen) {
    RBGlobal::AddNotification(fmt::format("Tự dùng thức ăn - {0}", chosenItem->Name));
    SupportUseGoods({chosen->id()});
  } else if (SupportDue(LastNotifyNoFoodTick, AutoFight_NotifyNoFoodTick)) {
    // The notice has a stamp of its own, apart from the one of the check, so an empty bag is not
    // reported at every check.
    RBGlobal::AddNotification("Không tìm thấy thức ăn!");
  }
}

// Judges life and mana separately but sends the items found in one request, life first. Life and
// mana are read from the leader's object, the bag from the role data.
void RBAutoFightManager::AutoUseMedicine() {
  if (!SupportDue(LastAutoUseMedicineTick, AutoFight_AutoUseMedicineEveryTick)) return;
  const SupportAndPkConfig& config = RBAutoAttackSetting::AutoConfig.autopkconfig();
  if (!config.isautohp()) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  std::shared_ptr<GSprite> leader = SupportLeader();
  if (!role || !leader) return;
  const ItemData* lifeMedicine = Loader::Items.Find(config.hpmedicine());
  const ItemData* manaMedicine = Loader::Items.Find(config.mpmedicine());
  if (!lifeMedicine && !manaMedicine) {
    SupportDue(LastNotifyNoMedicineTick, AutoFight_NotifyNoMedicineTick);
    return;
  }
  std::vector<int> ids;
  std::vector<std::string> missing;
  auto check = [&](const ItemData* medicine, std::int64_t value, std::int64_t maximum, int threshold) {
    const std::int64_t percent = SupportPercent(value, maximum);
    // The threshold is inclusive: at 50, a leader with 50 of 100 takes medicine and one with 51
    // does not. The -1 for a missing maximum must be dropped here, or it would pass as a very low
    // percentage.
    if (!medicine || percent < 0 || threshold < percent) return;
    if (const GoodsData* goods = SupportFirstGoods(*role, medicine->ItemID)) {
      ids.push_back(goods->id());
    } else {
      missing.push_back(medicine->Name);
    }
  };
  check(lifeMedicine, leader->HP(), leader->HPMax(), config.hppercent());
  check(manaMedicine, leader->MP(), leader->MPMax(), config.mppercent());
  if (!ids.empty()) SupportUseGoods(ids);
  // The stamp is tested only when something is missing; the other way round, a check with nothing
  // to report would use up the notice period.
  if (!missing.empty() && SupportDue(LastNotifyNoMedicineTick, AutoFight_NotifyNoMedicineTick)) {
    RBGlobal::AddNotification(fmt::format("Không tìm thấy {0}!", fmt::join(missing, ", ")));
  }
}

void RBAutoFightManager::AutoDrinkWine() {
  if (!SupportDue(LastAutoDrinkWineTick, AutoFight_AutoDrinkWineEveryTick)) return;
  if (!RBAutoAttackSetting::AutoConfig.autotrainconfig().autodrinkwine()) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || SupportHasBuff(*role, kWineBuffID)) return;
  // The predicate accepts everything because FindNearestFireCamp already tests the kind. There is
  // no limit on distance: a fire camp registered in the scene is enough.
  if (!FindNearestFireCamp([](const GSprite&) { return true; })) return;
  const GoodsData* chosen = nullptr;
  const ItemData* chosenItem = nullptr;
  for (const GoodsData& goods : role->goodsdatalist()) {
    if (goods.gcount() <= 0) continue;
    const ItemData* const* found = RBGlobal::ListWines().Find(goods.goodsid());
    if (!found || !*found) continue;
    // There is no break, so the last usable wine in the bag is taken, whatever its gains.
    chosen = &goods;
    chosenItem = *found;
  }
  if (chosen) {
    RBGlobal::AddNotification(fmt::format("Tự dùng rượu - {0}", chosenItem->Name));
    SupportUseGoods({chosen->id()});
  } else if (SupportDue(LastNotifyNoWineTick, AutoFight_NotifyNoWineTick)) {
    RBGlobal::AddNotification("Không tìm thấy rượu!");
  }
}

// Walks the learnt skills and acts on two of them, the heal and the revive, for a role of the one
// supporting faction. In a team the heal may go out to several teammates in one pass; outside a
// team only the leader itself is healed, and that ends the pass.
void RBAutoFightManager::AutoEMBuff() {
  if (!SupportDue(LastAutoEMBuffTick, AutoFight_AutoEMBuffEveryTick)) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  std::shared_ptr<GSprite> leader = SupportLeader();
  if (!role || !leader || !Global::Data || role->factionid() != kSupportFactionID) return;
  const SupportAndPkConfig& config = RBAutoAttackSetting::AutoConfig.autopkconfig();
  const bool inTeam = role->teamid() != -1;
  // Copies: a cast may change the role's lists.
  const std::vector<SkillData> skills(role->skilldatalist().begin(), role->skilldatalist().end());
  const std::vector<RoleDataMini> teammates = Global::Data->Teammates;
  for (const SkillData& skill : skills) {
    const int level = Level(skill);
    const SkillDataEx* data = Loader::Skills.Find(skill.skillid());
    // A skill at level 0 is in the list but not usable, so it is passed over like one without
    // data.
    if (level <= 0 || !data || !SkillManager::IsAbleToUseSkill(*data, level, false)) continue;
    if (skill.skillid() == kHealSkillID && config.isbuffnm()) {
      if (inTeam) {
        for (const RoleDataMini& mate : teammates) {
          if (mate.roleid() == role->roleid()) continue;  // never itself while in a team
          const std::int64_t percent = SupportPercent(mate.hp(), mate.maxhp());
          // Strictly below, unlike the medicine's threshold: at 20 percent a teammate with 19 of
          // 100 is healed and one with 20 is not. A record without maximum life gives -1 and is
          // passed over.
          if (percent < 0 || percent >= config.autonmpercent()) continue;
          std::shared_ptr<GSprite> object = SupportSceneObject(mate.roleid());
          // The percentage comes from the team record, but the cast needs the object in the scene.
          // The dead are left to the revive further down.
          if (!object || object->IsDeath) continue;
          RBGlobal::AddNotification("Thực hiện buff máu cho đồng đội: " + mate.rolename());
          if (SupportDistance(*leader, *object) < kHealRange) SupportCastOn(kHealSkillID, object);
        }
      } else {
        const std::int64_t percent = SupportPercent(role->currenthp(), role->maxhp());
        if (percent >= 0 && percent < config.autonmpercent()) {
          RBGlobal::AddNotification("Tự buff máu cho bản thân");
          SupportCastOn(kHealSkillID, leader);
          return;
        }
      }
    }
    if (skill.skillid() == kReviveSkillID && config.isautoreviceteam() && inTeam) {
      for (const RoleDataMini& mate : teammates) {
        std::shared_ptr<GSprite> object = SupportSceneObject(mate.roleid());
        // Here the leader is left out by comparing objects, not role ids as in the heal.
        if (!object || object == leader || SupportDistance(*leader, *object) >= kReviveRange) continue;
        // Either sign of death is enough: a teammate is passed over only when the mark is unset
        // and its life is not 0.
        if (!object->IsDeath && object->HP() != 0) continue;
        RBGlobal::AddNotification("Đã hồi sinh cho đồng đội: " + mate.rolename());
        SupportCastOn(kReviveSkillID, object);
      }
    }
  }
}

// Casts at most one buff a check, the first in the order of learning that is due. The following
// ones get their turn at later checks, once the earlier buffs show in the role's buff list.
void RBAutoFightManager::AutoPositiveBuff() {
  if (!SupportDue(LastAutoPositiveBuffTick, AutoFight_AutoPositiveBuffEveryTick)) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  for (const SkillData& skill : role->skilldatalist()) {
    const int id = skill.skillid();
    const int level = Level(skill);
    const SkillDataEx* data = Loader::Skills.Find(id);
    if (level <= 0 || !data || !SkillManager::IsAbleToUseSkill(*data, level, false)) continue;
    if (std::find(std::begin(kIgnoreBuffSkillID), std::end(kIgnoreBuffSkillID), id) != std::end(kIgnoreBuffSkillID))
      continue;
    // The self and team buffs are the cast kind (2) aimed at the caster's side.
    if (data->Type != Enum::SkillType::Attack || id == kHealSkillID || id == kReviveSkillID) continue;
    if (data->TargetType != "self" && data->TargetType != "team") continue;
    // An active buff is looked up under the id of its skill. Without this test the first buff
    // could be cast again at the next check and hold back those behind it.
    if (IsCooldown(skill) || SupportHasBuff(*role, id)) continue;
    SupportCastOn(id, nullptr);
    // The loop runs over the role's own skill list, not a copy, so it must not go on after a cast
    // that may change that list.
    return;
  }
}

// One errand: choose a wood, report it, click it, wait for the progress bar to come and go, then
// restart the fight. Both parameters are taken by value because the coroutine lives on across its
// waits, when the caller's own objects may be gone.
engine::Sequence RBAutoFightManager::AutoFireCamp(std::vector<std::weak_ptr<GSprite>> ignoredList,
                                                  std::function<void(const std::shared_ptr<GSprite>&)> processed) {
  if (!RBAutoAttackSetting::AutoConfig.autotrainconfig().isautofirecamp()) {
    DoingAutoFireCamp = false;
    co_return;
  }
  // While a gathering is under way, another run must leave before the checks below, which would
  // clear the flag and so break off the wait of the first one.
  if (DoingAutoFireCamp && SupportProgressBarVisible()) co_return;
  if (!SupportDue(LastCheckNearbyFireCampTick, AutoFight_CheckNearbyFireCampEveryTick)) {
    DoingAutoFireCamp = false;
    co_return;
  }
  DoingAutoFireCamp = true;
  // The errand restarts the mode that ran, farm or PK.
  const bool trainMode = RBAutoAttackSetting::IsTrainMode;
  std::shared_ptr<GSprite> wood = FindNearestFireCampWood([&ignoredList](const GSprite& candidate) {
    for (const auto& ignored : ignoredList) {
      // Compared by address. An ignored wood that no longer exists locks to null, which equals no
      // candidate.
      if (ignored.lock().get() == &candidate) return false;
    }
    return true;
  });
  if (!wood) {
    DoingAutoFireCamp = false;
    co_return;
  }
  // Told before the click, so the caller knows of the wood even when its gathering never starts.
  if (processed) processed(wood);
  if (std::shared_ptr<GScene> scene = Global::Data ? Global::Data->GameScene : nullptr) {
    scene->GrowPointClick(wood, nullptr);
  }
  const int woodID = wood->BaseID();
  wood.reset();  // the wood is looked up again by its id: it may leave the scene meanwhile
  const std::int64_t clicked = SupportNow();
  while (!SupportProgressBarVisible()) {
    // The gathering did not start: the next run clears the flag or takes another wood.
    if (SupportNow() - clicked >= kFireCampGatherStartTimeout) co_return;
    co_await engine::NextFrame{};
  }
  for (;;) {
    RBObjectsManager* registry = RBObjectsManager::Instance();
    // The wait ends when the registry is gone, the wood has left the scene, the flag was cleared
    // elsewhere or the bar has closed. All four lead on to the restart below.
    if (!registry || !registry->FindObject(woodID) || !DoingAutoFireCamp || !SupportProgressBarVisible()) break;
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{1};
  StopAutoFight();
  if (trainMode) {
    StartAutoFarm();
  } else {
    StartAutoPK();
  }
}

// An empty function accepts every fire camp. Capturing it by reference is enough because the
// search is over before this returns.
std::shared_ptr<GSprite> RBAutoFightManager::FindNearestFireCamp(const std::function<bool(const GSprite&)>& accept) const {
  return SupportNearest(GSpriteTypes::DynamicArea, [&accept](const GSprite& sprite) {
    return sprite.DynAreaData && sprite.DynAreaData->resid() == kFireCampResID && (!accept || accept(sprite));
  });
}

std::shared_ptr<GSprite> RBAutoFightManager::FindNearestFireCampWood(
    const std::function<bool(const GSprite&)>& accept) const {
  // Works like the search for fire camps, but on the grow points: the data pointer is tested
  // first, as an object may come without it.
  return SupportNearest(GSpriteTypes::GrowPoint, [&accept](const GSprite& sprite) {
    return sprite.GPData && sprite.GPData->resid() == kFireCampWoodResID && (!accept || accept(sprite));
  });
}

void RBAutoFightManager::RemoveFireCampWoodsFromIgnoreList() {
  // The whole list goes at once, so a wood does not keep a full period of its own: one added 9
  // seconds after the last clearing may be chosen again a second later.
  if (SupportDue(LastRemoveFireCampWoodsTick, kReleaseFireCampWoodsEvery)) ignoredFireCamps.clear();
}

void RBAutoFightManager::ProcessInviteToTeam() {
  // The switch is read before the stamp here, so checks made while it is off do not use up the
  // period.
  if (!RBAutoAttackSetting::AutoConfig.autopkconfig().autoinviter()) return;
  if (!SupportDue(LastInviteToTeamTick, AutoFight_CheckNearbyPlayersToInviteToTeamEveryTick)) return;
  std::shared_ptr<RoleData> role = GData::RoleData();
  RBObjectsManager* registry = RBObjectsManager::Instance();
  // Invitations go out only from inside a team. Five entries in the list still invite, six do not.
  if (!role || !registry || !Global::Data || role->teamid() == -1 || Global::Data->Teammates.size() > 5) return;
  for (const auto& object : registry->GetObjects(GSpriteTypes::Other)) {
    auto player = std::dynamic_pointer_cast<GSprite>(object);
    if (player && player->RoleData && player->RoleData->teamid() == -1) {
      RB_TCPHandler::SendInviteToTeam(player->RoleData->roleid());
    }
  }
}

engine::Sequence RBAutoFightManager::AutoPet() {
  // The loop runs on the game screen: it ends once this component is gone.
  engine::Handle<RBAutoFightManager> self(this);
  while (self) {
    if (IsCallingPet) {
      co_await engine::NextFrame{};
      // The component may have been destroyed during the frame just waited, so the handle is
      // tested again before it is used.
      if (!self) co_return;
    }
    self->AutoPetStep();
    co_await engine::WaitForSeconds{0.5f};
  }
}

// One pass takes one path: with a companion out it looks only to its medicine; otherwise, while
// fighting, it feeds the chosen companion or summons it.
void RBAutoFightManager::AutoPetStep() {
  const std::int64_t now = SupportNow();
  // A summon that is never answered would hold the fight for ever: it is given up, and the next
  // one waits a whole period, so that the fight runs in between.
  if (IsCallingPet && now - LastCallPetTick >= kCallPetAnswerTimeout) {
    IsCallingPet = false;
    LastCallPetTick = now;
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || !Global::Data) return;
  const SupportAndPkConfig& config = RBAutoAttackSetting::AutoConfig.autopkconfig();
  if (role->currentpetid() != -1) {
    // A companion is out: only its medicine, and only when its object is known.
    auto known = Global::Data->SystemPets.find(role->currentpetid() + GScene::kPetBaseID);
    if (known == Global::Data->SystemPets.end() || !known->second || !config.autopethp()) return;
    const PetDataMini& pet = *known->second;
    if (pet.maxhp() <= 0) return;
    const auto percent = static_cast<std::int64_t>(static_cast<double>(pet.hp()) * 100 / pet.maxhp());
    // Inclusive and truncated: at 30, a companion with 30 of 100 is treated and one with 31 is
    // not. A medicine id of -1 means that none is chosen.
    if (config.autopethppercent() < percent || config.pethpmedicine() == -1) return;
    if (const GoodsData* goods = SupportFirstGoods(*role, config.pethpmedicine())) {
      SupportUseGoods({goods->id(), goods->goodsid()});
    }
    return;
  }
  if (!IsAutoFighting || !config.autocallpet()) return;
  // The last companion is preferred, and -1 falls back to the first one owned. An id that is not
  // among the role's companions ends the pass below, without that fallback.
  int petID = Global::Data->LastPetID;
  if (petID == -1) {
    if (role->pets().empty()) return;
    petID = role->pets(0).id();
  }
  const PetData* pet = nullptr;
  for (const PetData& p : role->pets()) {
    if (p.id() == petID) {
      pet = &p;
      break;
    }
  }
  if (!pet) return;
  // Without the companion settings there are no thresholds and nothing to feed with.
  const PetConfigXML* petConfig = Loader::PetConfig.get();
  // Life comes before joy, and both before the summon. With a limit of 50, a life of 49 asks for
  // food and 50 goes on to the joy. When the food is missing the pass ends there, and a companion
  // below its limit is not summoned.
  if (petConfig && pet->life() < petConfig->CallFightRequịreLifeOver) {
    if (SupportHasGoodsOf(*role, petConfig->FeedLifeItems)) RB_TCPHandler::SendFeedPet(petID, 1);
  } else if (petConfig && pet->joyful() < petConfig->CallFightRequịreJoyOver) {
    if (SupportHasGoodsOf(*role, petConfig->FeedJoyItems)) RB_TCPHandler::SendFeedPet(petID, 0);
  } else if (now - LastCallPetTick >= kCallPetEvery) {
    RBGlobal::AddNotification(fmt::format("Đang xuất chiến [{0}].", pet->name()));
    RBLeaderMovingManager::StopChasingTarget();
    RBLeaderMovingManager::StopMove(true, true);
    RB_TCPHandler::SendDoPetCommand(petID, 1);
    // The stamp and the flag are set together, because the time allowed for an answer is measured
    // from this stamp, as is the pause before the next summon.
    LastCallPetTick = now;
    IsCallingPet = true;
  }
}

}  // namespace game
