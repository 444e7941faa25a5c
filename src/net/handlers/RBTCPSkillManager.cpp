/*
 * Carries the leader's skill requests to the server and applies the server's combat messages to
 * the client. A Receive method finds the sprite or the session's role record first and returns
 * early when it is missing. It then updates stored records, and the skill bar, skill tree or buff
 * list is refreshed after that, so the HUD works from the new values. The leader's data lives in
 * the session's role record, while other roles and monsters keep theirs on the sprite. Movement
 * handlers end any flight or walk before they hand the sprite to SkillManager for the new motion.
 */
#include "net/handlers/RBTCPSkillManager.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "autoplay/RBAutoFightManager.h"
#include "data/Enum.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TimeManager.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/character/UISkillTree.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIRolePart_BuffList.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {
namespace {

using Enum::KE_NPC_DOING;
using Enum::KE_STATE;

// The highest series id the server may name. ReceiveSpriteSeriesState checks against it before
// casting the number to KE_STATE.
constexpr int kLastSeriesState = 25;

// Null while the play zone, its bottom bar or the skill bar does not exist. Callers update the
// records regardless and skip only the display.
UISkillBar* SkillBar() {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  ::game::UIBottomBar* bar = zone ? zone->UIBottomBar.Get() : nullptr;
  return bar ? bar->_UISkillBar.get() : nullptr;
}

// Walks from the play zone to the role panel to its buff list, and gives null if any of them is
// absent.
UIRolePart_BuffList* BuffList() {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  ::game::UIRolePart* panel = zone ? zone->UIRolePart.Get() : nullptr;
  return panel ? panel->_UIRolePart_BuffList.get() : nullptr;
}

// The texts of the cast refusals, by result; the others show nothing.
const char* UseSkillResultText(int result) {
  static constexpr std::array<const char*, 17> kTexts = {
      nullptr,
      "Không có đỗi tượng xuất chiêu!",
      "Mục tiêu không nằm trong phạm vi!",
      "Nội lực không đủ!",
      "Không có kỹ năng tương ứng!",
      "Kỹ năng bị động không thể sử dụng!",
      "Kỹ năng chưa sẵn sàng!",
      "Không có mục tiêu!",
      "Không tìm thấy thông tin đạn!",
      "Không thể tấn công mục tiêu trong trạng thái hòa bình!",
      nullptr,
      nullptr,
      "Không thể sử dụng kỹ năng khi đang trong trạng thái bị khống chế!",
      "Không thể sử dụng kỹ năng này trong trạng thái cưỡi!",
      "Vũ khí không thích hợp!",
      "Môn phái không thích hợp!",
      "Hệ phái không thích hợp!",
  };
  // The range is tested before indexing because the number comes from the server. Result 3 gives
  // the fourth text, 10 lies in range but has none, and 17 or -1 falls outside; the last three all
  // give null.
  return result >= 0 && result < static_cast<int>(kTexts.size()) ? kTexts[static_cast<std::size_t>(result)] : nullptr;
}

// The sprite's companion record, by the companion's object id; none for no companion.
std::shared_ptr<PetDataMini> PetRecord(std::int32_t currentPetID) {
  // The map is keyed by the companion's id plus kPetBaseID. The id is widened first, so the sum is
  // made in 64 bits.
  if (currentPetID == -1 || !Global::Data) return nullptr;
  auto& pets = Global::Data->SystemPets;
  auto it = pets.find(static_cast<std::int64_t>(currentPetID) + GScene::kPetBaseID);
  return it == pets.end() ? nullptr : it->second;
}

// Keeps at most one entry per buff id: every old entry with the id goes, then the new one is
// appended. A renewed buff therefore moves to the end of the list. The buff passed in must not be
// an element of the same list, since the erase would invalidate it.
template <class List>
void ReplaceBuff(List& list, const BufferData& buff) {
  const std::int32_t id = buff.bufferid();
  list.erase(std::remove_if(list.begin(), list.end(), [id](const BufferData& b) { return b.bufferid() == id; }),
             list.end());
  *list.Add() = buff;
}

// An id that is not in the list leaves it unchanged.
template <class List>
void ForgetBuff(List& list, std::int32_t id) {
  list.erase(std::remove_if(list.begin(), list.end(), [id](const BufferData& b) { return b.bufferid() == id; }),
             list.end());
}

// A jump or a run-attack in flight ends where it is.
void InterruptFlight(GSprite& sprite) {
  const KE_NPC_DOING action = sprite.CurrentAction();
  if ((action == KE_NPC_DOING::do_jump || action == KE_NPC_DOING::do_runattack) && sprite.FlyingSequence.Running()) {
    sprite.FlyingSequence.Stop();
    // The stopped sequence is dropped as well, so no later call can find the old flight here.
    sprite.FlyingSequence = {};
    sprite.DoStand(true);
  }
}

// Compares squared distances, so the sprite counts as arrived only within 0.00001 of the point.
// The subtraction is done in doubles.
bool StandsOn(const GSprite& sprite, int x, int y) {
  const double dx = static_cast<double>(x) - sprite.PosX();
  const double dy = static_cast<double>(y) - sprite.PosY();
  return dx * dx + dy * dy < 1e-10;
}

// Compares with the session's role record rather than with a sprite, and is false when there is no
// record.
bool IsLeaderRole(std::int64_t roleID) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->roleid() == roleID;
}

}  // namespace

// The leader is tried before the scene search. The result may be null, for instance when the named
// sprite is not in the scene, so each caller has to test it.
std::shared_ptr<GSprite> RBTCPSkillManager::FindSprite(std::int64_t roleID) {
  if (Global::Data) {
    std::shared_ptr<GSprite> leader = Global::Data->Leader();
    if (leader && leader->RoleID == roleID) return leader;
  }
  return RBGlobal::FindSpriteByID(roleID);
}

// The route and the points for each skill id travel in one record. An empty map still sends the
// route alone.
void RBTCPSkillManager::SendDistributeSkillPoints(int selectedRouteID, const std::map<int, int>& points) {
  if (!GData::PlayGame()) return;
  C2G_DistributeSkillPoint record;
  record.set_selectedrouteid(selectedRouteID);
  for (const auto& [skill, count] : points) (*record.mutable_listdistributedskills())[skill] = count;
  GameInstance::Game->SendRecord(TCPGameServerCmds::CMD_RB_C2G_SKILL_ADDPOINT, record);
}

// The ids go out in order as one text field joined by bars: 101, 0, 205 becomes "101|0|205". A
// zero is kept, so the later ids hold their places. An empty vector sends one empty field.
void RBTCPSkillManager::SendSaveQuickKey(const std::vector<int>& skillIDs) {
  if (!GData::PlayGame()) return;
  std::string text;
  for (std::size_t i = 0; i < skillIDs.size(); ++i) {
    if (i) text += '|';
    text += std::to_string(skillIDs[i]);
  }
  GameInstance::Game->SendFields(TCPGameServerCmds::CMD_RB_C2G_SET_SKILL_TO_QUICKKEY, {text});
}

// Sends one field, the skill id and a flag joined by an underscore: skill 100 switched on gives
// "100_1", switched off "100_0".
void RBTCPSkillManager::SendSaveAndActivateAruaKey(int auraSkillID, bool activate) {
  if (!GData::PlayGame()) return;
  GameInstance::Game->SendFields(TCPGameServerCmds::CMD_RB_C2G_SET_AND_ACTIVATE_AURA,
                                 {fmt::format("{0}_{1}", auraSkillID, activate ? 1 : 0)});
}

void RBTCPSkillManager::SendLeaderChangeAction(int actionID) {
  if (!GData::PlayGame() || !Global::Data) return;
  std::shared_ptr<GSprite> leader = Global::Data->Leader();
  if (!leader) return;
  // Nothing is sent while the leader jumps or sits, so a caller that wants to report an action
  // must do so before the leader enters either of these.
  if (leader->CurrentAction() == KE_NPC_DOING::do_jump || leader->CurrentAction() == KE_NPC_DOING::do_sit) return;
  C2G_SpriteChangeAction record;
  // Facing and place are read from the sprite at this moment, so changes to them must be made
  // before the call.
  record.set_direction(static_cast<std::int32_t>(leader->Direction()));
  record.set_posx(leader->PosX());
  record.set_posy(leader->PosY());
  record.set_actionid(actionID);
  record.set_starttick(TimeManager::GetCorrectLocalTime());
  GameInstance::Game->SendRecord(TCPGameServerCmds::CMD_RB_C2G_CHANGEACTION, record);
}

void RBTCPSkillManager::ReceiveRenewSkillList(const G2C_RenewSkillList& record) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  // The whole list is replaced, not merged: a skill absent from the record is gone from the role
  // afterwards. The tree and the bar are refreshed only once the role holds the new list.
  role->set_skillpoint(record.skillpoint());
  *role->mutable_skilldatalist() = record.skilldatalist();
  if (PlayZone* zone = PlayZone::GlobalPlayZone())
    if (::game::UISkillTree* tree = zone->UISkillTree.Get()) tree->RefreshSkillData();
  if (UISkillBar* bar = SkillBar()) {
    // The icons first: the cooldowns go to the buttons that hold the skills.
    bar->RefreshSkillIcon();
    bar->RefreshCooldowns();
  }
}

void RBTCPSkillManager::ReceiveUseSkillResult(const G2C_UseSkillResult& record) {
  const int result = record.result();
  if (const char* text = UseSkillResultText(result)) RBGlobal::AddNotification(text);
  // Cleared for every result, even one without a text. If it were cleared only for known refusals,
  // an unlisted result would leave the flag set.
  SkillManager::IsWaitingToUseSkill = false;
  // Out of range, no target, a peaceful target: the fight looks for another one.
  if (result == 2 || result == 7 || result == 9) RBAutoFightManager::ChangeAutoFightTarget();
}

void RBTCPSkillManager::ReceiveObjectUseSkill(const G2C_UseSkill& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  if (sprite->IsLeader()) RBAutoFightManager::IsCallingPet = false;
  // The walk is stopped first, so the cast starts from a standing sprite and the distance below is
  // measured from where it halted.
  sprite->StopMove(true);
  const double dx = static_cast<double>(record.posx()) - sprite->PosX();
  const double dy = static_cast<double>(record.posy()) - sprite->PosY();
  // Small differences from the server's position are tolerated to avoid a visible jerk. An offset
  // of 60 and 80 gives 3600 + 6400 = 10000 and moves the sprite; 60 and 79 gives 9841 and leaves
  // it.
  if (dx * dx + dy * dy >= 100.0 * 100.0) sprite->SetCoordinate(Point(record.posx(), record.posy()));
  SkillManager::SpriteUseSkill(sprite, record.direction(), record.skillid(), record.isspecialattack());
}

void RBTCPSkillManager::ReceiveSkillCooldown(const G2C_SkillCooldown& record) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  // Only the first entry with the skill's id is changed. The bar is told even when no entry
  // matches.
  for (SkillData& skill : *role->mutable_skilldatalist()) {
    if (skill.skillid() != record.skillid()) continue;
    skill.set_lastusedtick(record.starttick());
    skill.set_cooldowntick(record.cooldowntick());
    break;
  }
  if (UISkillBar* bar = SkillBar()) bar->UpdateSkillCooldown(record.skillid());
}

// Packet type 1 adds or renews a buff and 0 removes it; other types change nothing. The buff is
// kept in up to three places: the role or monster record, the leader's buff list on screen, and
// the effect on the sprite, which goes by resid rather than by skill id.
void RBTCPSkillManager::ReceiveSpriteBuff(const G2C_SpriteBuff& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  const bool leader = sprite->IsLeader();
  // Stays null for other sprites, and so works below as the test for the leader's own record and
  // buff list.
  std::shared_ptr<RoleData> role = leader ? GData::RoleData() : nullptr;
  const std::int32_t id = record.skillid();
  SpriteView* character = sprite->ComponentCharacter();
  SpriteView* monster = sprite->ComponentMonster();
  if (record.packettype() == 1) {
    // What is left of a timed buff, never below 0: -1 means endless.
    std::int64_t remaining = -1;
    if (record.duration() != -1) {
      // With a duration of 10000 and a start of 5000, a server time of 8000 leaves 7000. At 16000
      // the difference is -1000, which without the clamp would be passed on as a negative time.
      remaining = std::max<std::int64_t>(0, record.duration() - (RBGlobal::GetServerTime() - record.starttick()));
    }
    BufferData buff;
    buff.set_bufferid(id);
    buff.set_starttime(record.starttick());
    buff.set_buffersecs(record.duration());
    buff.set_bufferval(record.level());
    if (role) {
      // Only the leader's copy carries the properties. The plain one stays as it is for the
      // records of other roles and monsters.
      BufferData own = buff;
      own.set_customproperty(record.properties());
      ReplaceBuff(*role->mutable_bufferdatalist(), own);
      if (UIRolePart_BuffList* list = BuffList()) list->AddBuff(own);
    }
    if (character) {
      sprite->AddBuff(record.resid(), remaining);
      // The leader is left out here because the block above has already stored the buff with its
      // properties.
      if (!leader && sprite->RoleData) ReplaceBuff(*sprite->RoleData->mutable_bufferdatalist(), buff);
    } else if (monster) {
      sprite->AddBuff(record.resid(), remaining);
      if (sprite->MonsterData) ReplaceBuff(*sprite->MonsterData->mutable_bufferdatalist(), buff);
    }
  } else if (record.packettype() == 0) {
    // Mirrors the branch above: record and buff list first, then the effect on the sprite.
    if (role) {
      ForgetBuff(*role->mutable_bufferdatalist(), id);
      if (UIRolePart_BuffList* list = BuffList()) list->RemoveBuff(id);
    }
    if (character) {
      sprite->RemoveBuff(record.resid());
      if (!leader && sprite->RoleData) ForgetBuff(*sprite->RoleData->mutable_bufferdatalist(), id);
    } else if (monster) {
      sprite->RemoveBuff(record.resid());
      if (sprite->MonsterData) ForgetBuff(*sprite->MonsterData->mutable_bufferdatalist(), id);
    }
  }
}

void RBTCPSkillManager::ReceiveTeleportToPosition(const G2C_BlinkToPosition& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  // Must come before the arrival test, or a message that names the sprite's present place would
  // leave the old flight running.
  InterruptFlight(*sprite);
  if (StandsOn(*sprite, record.posx(), record.posy())) return;
  sprite->SetDirection(static_cast<Enum::Direction>(record.direction()));
  sprite->StopMove(true);
  SkillManager::SpriteBlinkToPosition(sprite, record.posx(), record.posy(), record.duration(), false);
}

void RBTCPSkillManager::ReceiveFlyToPosition(const G2C_FlyToPosition& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  InterruptFlight(*sprite);
  if (StandsOn(*sprite, record.posx(), record.posy())) return;
  std::shared_ptr<RoleData> role = IsLeaderRole(record.roleid()) ? GData::RoleData() : nullptr;
  if (!role && Global::Data) {
    auto it = Global::Data->OtherRoles.find(record.roleid());
    if (it != Global::Data->OtherRoles.end()) role = it->second;
  }
  // The record takes the destination at once, before the flight has played. A sprite that is
  // neither the leader nor in OtherRoles has no role record to update and simply flies.
  if (role) {
    role->set_posx(record.posx());
    role->set_posy(record.posy());
  }
  sprite->SetDirection(static_cast<Enum::Direction>(record.direction()));
  sprite->StopMove(true);
  SkillManager::SpriteFlyToPosition(sprite, record.posx(), record.posy(), record.duration());
}

void RBTCPSkillManager::ReceiveTargetMoveSpeedChanged(const G2C_MoveSpeedChanged& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  const std::int32_t speed = record.movespeed();
  std::shared_ptr<RoleData> role = sprite->IsLeader() ? GData::RoleData() : sprite->RoleData;
  if (role) {
    role->set_movespeed(speed);
    // The role's companion is given the same speed as its owner, if it has a record.
    if (std::shared_ptr<PetDataMini> pet = PetRecord(role->currentpetid())) pet->set_movespeed(speed);
  } else if (sprite->MonsterData) {
    sprite->MonsterData->set_movespeed(speed);
  }
  // Done last, so the refreshed move can use the speed just stored. The current action is passed
  // on, so a walk stays a walk.
  if (sprite->IsMoving) sprite->RefreshMove(sprite->CurrentAction());
}

void RBTCPSkillManager::ReceiveTargetAttackSpeedChanged(const G2C_AttackSpeedChanged& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  std::shared_ptr<RoleData> role = sprite->IsLeader() ? GData::RoleData() : sprite->RoleData;
  // A role record takes both speeds. A monster record is given the attack speed alone.
  if (role) {
    role->set_attackspeed(record.attackspeed());
    role->set_castspeed(record.castspeed());
  } else if (sprite->MonsterData) {
    sprite->MonsterData->set_attackspeed(record.attackspeed());
  }
}

void RBTCPSkillManager::ReceiveSpriteSeriesState(const G2C_SpriteSeriesState& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite || sprite->IsDeath) return;
  const int series = record.seriesid();
  // Tested before the cast, so ids such as -1 or 26 do not become a KE_STATE value.
  if (series < 0 || series > kLastSeriesState) return;
  const auto state = static_cast<KE_STATE>(series);
  if (record.type() == 1) {
    // A time of -2 becomes 0. So does one that is not a number, because max returns its first
    // argument when the comparison fails; swapping the arguments would let it through.
    const float seconds = std::max(0.0f, record.time());
    sprite->AddSeriesState(state, seconds);
    // Asked after the state is added, so the new state counts in the answer.
    if (sprite->IsLeader() && !sprite->CanDoLogic()) RBAutoFightManager::IsCallingPet = false;
    // Knock and drag also displace the sprite: the hurt action and the slide to the drag position
    // share the same length of time.
    if ((state == KE_STATE::emSTATE_KNOCK || state == KE_STATE::emSTATE_DRAG) &&
        (sprite->ComponentCharacter() || sprite->ComponentMonster())) {
      sprite->DoHurt(seconds);
      SkillManager::SpriteBlinkToPosition(sprite, record.dragposx(), record.dragposy(), seconds, true);
    }
  } else if (record.type() == 0) {
    sprite->RemoveSeriesState(state);
  }
}

void RBTCPSkillManager::ReceiveObjectInvisibleStateChanged(const G2C_SpriteInvisibleStateChanged& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  // Type 1 makes the sprite half transparent, and any other type restores full opacity.
  const float alpha = record.type() == 1 ? 0.5f : 1.0f;
  if (auto* monster = dynamic_cast<Monster*>(sprite->ComponentMonster())) {
    monster->MaxAlpha = alpha;
  } else if (auto* character = dynamic_cast<Character*>(sprite->ComponentCharacter())) {
    character->MaxAlpha = alpha;
  }
}

void RBTCPSkillManager::ReceiveResetSkillCooldown(const std::vector<int>& skillIDs) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  for (SkillData& skill : *role->mutable_skilldatalist()) {
    // Only the time of last use is cleared; the cooldown length stays in the record. The bar is
    // refreshed once, after all the skills are done.
    if (std::find(skillIDs.begin(), skillIDs.end(), skill.skillid()) != skillIDs.end()) skill.set_lastusedtick(0);
  }
  if (UISkillBar* bar = SkillBar()) bar->RefreshCooldowns();
}

void RBTCPSkillManager::ReceiveSpriteChangeAction(const G2C_SpriteChangeAction& record) {
  std::shared_ptr<GSprite> sprite = FindSprite(record.roleid());
  if (!sprite) return;
  const auto action = static_cast<KE_NPC_DOING>(record.actionid());
  if (action == KE_NPC_DOING::do_walk || action == KE_NPC_DOING::do_run) {
    // A sprite at rest is not set moving by this message. It only switches a move under way
    // between walking and running.
    if (sprite->IsMoving && sprite->CurrentAction() != action) sprite->RefreshMove(action);
  } else if (action == KE_NPC_DOING::do_sit) {
    sprite->StopMove(true);
    // The sprite's own timer: it ends with the sprite.
    sprite->SetTimer("ChangeAction", 0.2f, [weak = std::weak_ptr<GSprite>(sprite), record] {
      std::shared_ptr<GSprite> self = weak.lock();
      if (!self) return;
      self->SetDirection(static_cast<Enum::Direction>(record.direction()));
      // Tested again here, since the sprite may have sat down during the wait.
      if (self->CurrentAction() != KE_NPC_DOING::do_sit) self->DoSit();
      self->SetCoordinate(Point(record.posx(), record.posy()));
    });
  }
}

}  // namespace game
