/*
 * Chooses and shows the floating texts of combat and gains. Skill results become a text over the
 * target, with the kind chosen by whose side the target is on and who struck. Gains in experience,
 * money or points take a pooled text, fill it in and queue it at the bottom. New goods go to the
 * hint list as a copy.
 */
#include <memory>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIBottomTextManager.h"
#include "ui/core/UIFlyingText.h"
#include "ui/core/UIHintItemManager.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

using Enum::DamageType;
using Result = Enum::SkillResult;

constexpr float kBottomTextSeconds = 3;
constexpr engine::Color kMoneyColor{1, 1, 0x4d / 255.0f, 1};                   // #ffff4d
constexpr engine::Color kPointsColor{1, 0x4d / 255.0f, 0xe4 / 255.0f, 1};      // #ff4de4

// The sprite id of the leader's pet; none without a leader or a pet out.
std::optional<std::int64_t> LeaderPetID() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // A pet id of -1 means that no pet is out. Otherwise the sprite id is the pet id shifted by
  // kPetBaseID, widened to 64 bits before the addition.
  if (!role || role->currentpetid() == -1) return std::nullopt;
  return std::int64_t{role->currentpetid()} + GScene::kPetBaseID;
}

bool IsLeaderPet(const GSprite* sprite) {
  std::optional<std::int64_t> pet = LeaderPetID();
  return sprite && pet && sprite->RoleID == *pet;
}

bool OnLeaderSide(const GSprite* target) {
  if (!target) return false;
  if (target->IsLeader() || IsLeaderPet(target)) return true;
  std::shared_ptr<RoleData> role = GData::RoleData();
  // A trader's carriage counts as the leader's side when its owner id is the leader's role id.
  return target->TraderCarriageData && role && target->TraderCarriageData->ownerid() == role->roleid();
}

}  // namespace

void RBGlobal::ShowSkillResultText(GSprite* caster, GSprite* target, Enum::SkillResult type, std::int64_t damage) {
  if (!target) return;
  const bool leaderSide = OnLeaderSide(target);
  const bool byLeader = caster && caster->IsLeader();
  const bool byPet = IsLeaderPet(caster);
  switch (type) {
    case Result::Miss:
    case Result::Adjust:
    case Result::Immune: {
      // Fights that involve neither the leader's side as target nor the leader or pet as caster
      // show no text.
      if (!leaderSide && !byLeader && !byPet) return;
      if (type == Result::Miss) ShowSpriteHeaderText(target, DamageType::DODGE, "Trượt");
      if (type == Result::Adjust) ShowSpriteHeaderText(target, DamageType::ADJUST, "Hóa giải");
      if (type == Result::Immune) ShowSpriteHeaderText(target, DamageType::IMMUNE, "Miễn dịch");
      return;
    }
    case Result::Normal:
    case Result::Crit: {
      const bool crit = type == Result::Crit;
      DamageType kind;
      // The target's side is tested first, so a hit on the leader, pet or carriage is damage taken
      // whoever dealt it, critical or not. Example: a critical 120 by the leader on a monster
      // shows "120" as CRIT_DAMAGE_DEALT, while the same hit by a monster on the pet shows it as
      // DAMAGE_TAKEN.
      if (leaderSide) {
        kind = DamageType::DAMAGE_TAKEN;
      } else if (byLeader) {
        kind = crit ? DamageType::CRIT_DAMAGE_DEALT : DamageType::DAMAGE_DEALT;
      } else if (byPet) {
        kind = crit ? DamageType::PET_CRIT_DAMAGE_DEALT : DamageType::PET_DAMAGE_DEALT;
      } else {
        return;
      }
      ShowSpriteHeaderText(target, kind, std::to_string(damage));
      return;
    }
    default:
      return;
  }
}

void RBGlobal::ShowSpriteHeaderText(GSprite* sprite, Enum::DamageType type, const std::string& content) {
  ShowSpriteHeaderText(sprite, type, content, engine::Color{0, 0, 0, 0});
}

void RBGlobal::ShowSpriteHeaderText(GSprite* sprite, Enum::DamageType type, const std::string& content,
                                    const engine::Color& color) {
  if (sprite) sprite->AddHeadText(type, content, color);
}

void RBGlobal::ShowTextForExpMoneyOrGatherMakePoint(int type, const std::string& content) {
  RBUIElementPoolManager* pool = RBUIElementPoolManager::Instance();
  CanvasManager* canvas = CanvasManager::Instance();
  // Without the queue a taken text would never be played nor given back.
  if (!pool || !canvas || !UIBottomTextManager::Instance()) return;
  engine::SceneObject* object = pool->TakeSpawn(UIFlyingText::kBottomText);
  auto* text = object ? object->GetComponent<UIFlyingText>() : nullptr;
  // Covers both an empty take from the pool and an object without the text component.
  if (!text) return;
  canvas->AddUI(text);
  text->SetText(content);
  text->SetDuration(kBottomTextSeconds);
  text->SetOffset({0, 0});
  // Types 0 to 3 get the money colour and 4 to 6 the points colour; with any other type the text
  // keeps the colour it came with.
  if (type >= 0 && type <= 3) text->SetColor(kMoneyColor);
  if (type >= 4 && type <= 6) text->SetColor(kPointsColor);
  // Queued last, once content, duration, offset and colour are set.
  UIBottomTextManager::AddText(text);
}

void RBGlobal::HintNewGoodsText(const GoodsData* itemGD, std::int32_t count) {
  if (!itemGD || count <= 0) return;
  // The hint gets its own copy of the goods, so the caller's object may change or go away while
  // the hint is waiting.
  UIHintItemManager::AddHint(std::make_shared<GoodsData>(*itemGD), count);
}

}  // namespace game
