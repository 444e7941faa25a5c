/*
 * Puts marks and short effects on sprites. Monster marks and title marks go through the sprite's
 * buffs, while level, achievement, quest and challenge effects go straight to the view as cast
 * effects. The challenge effect is also taken off by a timer. Calls that find no leader, pet or
 * view do nothing.
 */
#include <memory>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Handle.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBTimerManager.h"
#include "world/GScene.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {

namespace {

constexpr int kEliteMark = 72;
constexpr int kLeaderMark = 73;
constexpr int kBossMark = 74;
constexpr int kChallengeWinner = 62;
constexpr int kChallengeLoser = 63;
constexpr float kChallengeSeconds = 5;
constexpr int kLevelUp = 86;
constexpr int kAchievementUp = 88;

void CastOn(SpriteView* view, int effect) {
  if (view) view->AddEffect(effect, Enum::EffectType::CastEffect);
}

SpriteView* LeaderCharacter() {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  return leader ? leader->ComponentCharacter() : nullptr;
}

// Every mark of the table off, then the one whose id matches on.
template <class Title>
void RefreshMark(GSprite& sprite, const std::vector<Title>& titles, int currentID) {
  // Without a view the buffs are left as they are, neither removed nor added.
  if (!sprite.ComponentCharacter()) return;
  // Clearing the whole table first leaves at most one of its marks on, whatever title was held
  // before. If no title has currentID, the sprite ends with none.
  for (const Title& title : titles) sprite.RemoveBuff(title.EffectID);
  for (const Title& title : titles) {
    if (title.ID == currentID) {
      sprite.AddBuff(title.EffectID, -1);
      return;
    }
  }
}

}  // namespace

void RBGlobal::PlayMonsterSpecialEffect(GSprite& sprite, int monsterType) {
  int effect = 0;
  switch (monsterType) {
    case 1:  // elite
      effect = kEliteMark;
      break;
    case 2:  // leader
    case 4:  // pirate
      effect = kLeaderMark;
      break;
    case 3:  // boss
    case 7:  // special boss
      effect = kBossMark;
      break;
    default:
      return;
  }
  // Reached only with an effect chosen: types 1, 2, 3, 4 and 7 map to marks 72, 73, 74, 73 and 74,
  // and other types have returned.
  sprite.AddBuff(effect, -1);
}

void RBGlobal::PlayChallengeEffect(GSprite& sprite, bool isWinner) {
  // Only a Character view will do; a missing view or a view of another kind ends the call here.
  auto* view = dynamic_cast<Character*>(sprite.ComponentCharacter());
  if (!view) return;
  const int effect = isWinner ? kChallengeWinner : kChallengeLoser;
  view->AddEffect(effect, Enum::EffectType::CastEffect);
  RBTimerManager* timers = RBTimerManager::Instance();
  if (!timers) return;
  // The timer holds a weak pointer and a handle, so waiting five seconds keeps neither sprite nor
  // view alive.
  std::weak_ptr<IObject> owner = sprite.weak_from_this();
  timers->SetTimeout(kChallengeSeconds, [owner, handle = engine::Handle<Character>(view), effect] {
    Character* v = handle.get();
    std::shared_ptr<IObject> s = owner.lock();
    // A pooled view may show another sprite by now.
    if (!v || !s || v->RefObject.lock() != s) return;
    // Needed for a looping effect, which has no end of its own; by the checks above the view still
    // shows the sprite that got it.
    v->RemoveEffect(effect);
  });
}

void RBGlobal::PlayRoleLevelUpEffect() { CastOn(LeaderCharacter(), kLevelUp); }

void RBGlobal::PlayPetLevelUpEffect() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || role->currentpetid() == -1) return;
  // The id is widened before the addition, so the sum cannot overflow an int.
  std::shared_ptr<GSprite> pet = FindSpriteByID(static_cast<std::int64_t>(role->currentpetid()) + GScene::kPetBaseID);
  if (pet) CastOn(pet->ComponentMonster(), kLevelUp);
}

void RBGlobal::PlayRoleAchievementUpEffect() { CastOn(LeaderCharacter(), kAchievementUp); }

void RBGlobal::PlayRoleReceiveQuestEffect() { CastOn(LeaderCharacter(), RoleReceiveTaskEffect); }

void RBGlobal::PlayRoleCompleteQuestEffect() { CastOn(LeaderCharacter(), RoleCompleteTaskEffect); }

void RBGlobal::RefreshOfficeRankEffect(GSprite& sprite) {
  // A sprite without role data asks for rank -1, which clears the marks unless a title has that
  // id.
  RefreshMark(sprite, Loader::OfficeTitles, sprite.RoleData ? sprite.RoleData->officerank() : -1);
}

void RBGlobal::RefreshSpecialTitleEffect(GSprite& sprite) {
  RefreshMark(sprite, Loader::SpecialTitles, sprite.SpecialTitleID());
}

}  // namespace game
