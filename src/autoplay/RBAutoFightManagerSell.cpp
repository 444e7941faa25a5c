#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/ItemRules.h"
#include "engine/Clock.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/GGoodsPack.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

constexpr int kBagFullToPick = 400;
constexpr int kBagFullToSell = 100;
constexpr int kSellNpcID = 6781;
constexpr int kSellNpcMapGroup = -1;
// Passes of a walk with the leader standing still and nothing else under way: it will not arrive.
constexpr int kSellStalledPasses = 3;

// Items in the bag, not worn.
int SellBagCount(const RoleData& role) {
  int n = 0;
  for (const GoodsData& g : role.goodsdatalist()) n += g.using_() < 0 ? 1 : 0;
  return n;
}

// The bag items the sale takes: unworn, not enhanced, sellable equipment below the star limit.
std::vector<GoodsData> ItemsToSell(const RoleData& role, int starWillSell) {
  std::vector<GoodsData> list;
  for (const GoodsData& g : role.goodsdatalist()) {
    if (g.using_() >= 0 || g.forge_level() > 0 || !RBAutoAttackSetting::IsEquip(g.goodsid())) continue;
    if (!RBGlobal::IsCanBeSold(g)) continue;
    std::optional<StarLevelStruct> stars = RBGlobal::StarCalculation(g);
    // Star levels count half stars.
    if (stars && stars->StarLevel * 0.5 < starWillSell) list.push_back(g);
  }
  return list;
}

// Read afresh at each use: the settings record may be decoded again while a sale waits.
const PickItemConfig& SellPick() { return RBAutoAttackSetting::AutoConfig.pickitemconfig(); }
// In memory only: the stored record keeps selling on, so it is on again at the next role record.
void SellOff() { RBAutoAttackSetting::AutoConfig.mutable_pickitemconfig()->set_isautosellitem(false); }

void SellRestartMode(bool farming) {
  RBAutoFightManager::StopAutoFight();
  if (farming) {
    RBAutoFightManager::StartAutoFarm();
  } else {
    RBAutoFightManager::StartAutoPK();
  }
}

// What one sale keeps while the leader walks.
struct SaleWork {
  int mapCode = 0;
  int posX = 0;
  int posY = 0;
  // The mode that ran, restarted at the end: a sale must not turn PK into farming.
  bool farming = true;
  std::vector<GoodsData> toSell;
};

}  // namespace

std::shared_ptr<GGoodsPack> RBAutoFightManager::AutoPickUpItems() {
  const PickItemConfig& pick = RBAutoAttackSetting::AutoConfig.pickitemconfig();
  if (!pick.isautopickup() || !IsDue(lastPickUpTick_, AutoFight_AutoPickUpItemsEveryTick)) return nullptr;
  lastPickUpTick_ = Now();
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role && SellBagCount(*role) >= kBagFullToPick) return nullptr;
  GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  if (!scene || !scene->Leader) return nullptr;
  const GSprite& leader = *scene->Leader;
  return scene->FindNearestGoodsPack([&pick, &leader](const GGoodsPack& pack) {
    // A pack already clicked waits for the ignored set to be emptied.
    if (IgnoredGoodsPacks.contains(pack.AutoID)) return false;
    const double distance = std::hypot(static_cast<double>(pack.PosX()) - leader.PosX(),
                                       static_cast<double>(pack.PosY()) - leader.PosY());
    if (distance > pick.radiuspick()) return false;
    const bool crystal = RBAutoAttackSetting::IsCrytalItem(pack.GoodsID);
    const bool equip = RBAutoAttackSetting::IsEquip(pack.GoodsID);
    if (crystal && pick.isonlypickcrytal()) return RBAutoAttackSetting::IsCanPickCrytalItem(pack.GoodsID, pick.crytallevel());
    if (equip && pick.isonlypickequip()) return pack.Stars > pick.starpick();
    if (pick.pickupotheritems() && !equip) return !crystal;
    return false;
  });
}

void RBAutoFightManager::ResetListIgnoreGoodsPack() {
  if (!IsDue(lastClearIgnoreTick_, AutoFight_AutoClearListIgnoreGoodsPack)) return;
  lastClearIgnoreTick_ = Now();
  IgnoredGoodsPacks.clear();
}

engine::Sequence RBAutoFightManager::DoSellItem() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!SellPick().isautosellitem() || !IsDue(LastCheckSellFullItemTick, AutoFight_CheckSellFullItemEveryTick)) {
    DoingAutoSell = false;
    co_return;
  }
  LastCheckSellFullItemTick = Now();
  if (!role || SellBagCount(*role) < kBagFullToSell) {
    DoingAutoSell = false;
    co_return;
  }
  DoingAutoSell = true;
  auto work = std::make_shared<SaleWork>();
  work->mapCode = role->mapcode();
  work->posX = role->posx();
  work->posY = role->posy();
  work->farming = RBAutoAttackSetting::IsTrainMode;
  SELLSTATE = AUTOSELLSTATE::NONE;
  int stalled = 0;

  while (DoingAutoSell) {
    RBGlobal::AddNotification("Đang thực hiện bán đồ");
    if (SELLSTATE == AUTOSELLSTATE::GOTONPC || SELLSTATE == AUTOSELLSTATE::END) {
      std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
      const bool underWay = (leader && leader->IsMoving) || AutoPathManager::Instance()->IsAutoPathing() ||
                            (Global::Data && Global::Data->WaitingForMapChange);
      stalled = underWay ? 0 : stalled + 1;
      if (stalled >= kSellStalledPasses) {
        // No route, no NPC, or the walk was stopped: end as a sale that made no room, so that the
        // fight goes on instead of waiting here for ever.
        SellOff();
        DoingAutoSell = false;
        SELLSTATE = AUTOSELLSTATE::END;
        SellRestartMode(work->farming);
        co_return;
      }
    }
    if (SELLSTATE == AUTOSELLSTATE::NONE) {
      SELLSTATE = AUTOSELLSTATE::GOTONPC;
      stalled = 0;
      // Done actions hold the sale weakly: a walk handed over after its sale ended is no arrival.
      RBGlobal::QuestAutoFindPathToNPC(kSellNpcMapGroup, kSellNpcID, [weak = std::weak_ptr<SaleWork>(work)] {
        std::shared_ptr<SaleWork> sale = weak.lock();
        if (!sale || !DoingAutoSell || SELLSTATE != AUTOSELLSTATE::GOTONPC) return;
        AutoPathManager::Instance()->StopAutoPath();
        std::shared_ptr<RoleData> me = GData::RoleData();
        sale->toSell = me ? ItemsToSell(*me, SellPick().starwillsell())
                          : std::vector<GoodsData>{};
        SELLSTATE = AUTOSELLSTATE::CLICKSELL;
      });
    } else if (SELLSTATE == AUTOSELLSTATE::CLICKSELL) {
      SELLSTATE = AUTOSELLSTATE::STARTSELL;
      const std::vector<GoodsData> list = work->toSell;
      for (const GoodsData& item : list) {
        RBGlobal::AddNotification("[" + engine::FormatLocal(engine::Time::UtcNow(), "%d/%m/%Y %H:%M:%S") +
                                  "] Bán vật phẩm: " + RBGlobal::GetItemName(item, true) + " thành công!");
        if (GameInstance::Game) GameInstance::Game->SpriteBuyOutGoods(item.id());
        if (!DoingAutoSell) break;
        co_await engine::WaitForSeconds{1};
        // A stop during the wait sells nothing more.
        if (!DoingAutoSell) break;
      }
      if (SellPick().isautosort() && GameInstance::Game) GameInstance::Game->SpriteSortBag();
      // A sale that made no room must not walk to the shop again and again.
      if (std::shared_ptr<RoleData> me = GData::RoleData(); me && SellBagCount(*me) >= kBagFullToSell) SellOff();
      SELLSTATE = AUTOSELLSTATE::MOVEBACK;
    }
    // A sale stopped while selling leaves the leader to whoever stopped it.
    if (SELLSTATE == AUTOSELLSTATE::MOVEBACK && DoingAutoSell) {
      SELLSTATE = AUTOSELLSTATE::END;
      stalled = 0;
      RBGlobal::QuestAutoFindPath(work->mapCode, work->posX, work->posY, [weak = std::weak_ptr<SaleWork>(work)] {
        std::shared_ptr<SaleWork> sale = weak.lock();
        if (!sale || !DoingAutoSell || SELLSTATE != AUTOSELLSTATE::END) return;
        AutoPathManager::Instance()->StopAutoPath();
        DoingAutoSell = false;
        // Back where the sale began: the fight restarts around it.
        SellRestartMode(sale->farming);
        startPos = {static_cast<float>(sale->posX), static_cast<float>(sale->posY)};
      });
    }
    if (!DoingAutoSell) {
      SELLSTATE = AUTOSELLSTATE::END;
      co_return;
    }
    co_await engine::WaitForSeconds{1};
  }
  SELLSTATE = AUTOSELLSTATE::END;
}

}  // namespace game
