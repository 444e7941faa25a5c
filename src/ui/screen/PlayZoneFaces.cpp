/*
 * Drives the play zone's display: the leader's panel, the faces of a targeted player, monster or
 * pet, the browse panel, two decoration texts and the progress bar. The Init methods open windows
 * and wire callbacks; the later methods only fetch from the slots and do nothing on an empty one,
 * so the Init calls must come first. Faces are filled from the id tables in GData. The current
 * target lives in objectFaceRoleID and objectFaceType, which a forced NotifyRoleFace sets and
 * every NotifyRoleFace checks before it refills a face.
 */
#include <memory>

#include "data/Loader.h"
#include "data/MonsterDataXML.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UIDecorationText.h"
#include "ui/hud/UIMonsterFace.h"
#include "ui/hud/UIOtherRoleFace.h"
#include "ui/hud/UIPetFace.h"
#include "ui/hud/UIProgressBar.h"
#include "ui/hud/UIRolePart.h"
#include "ui/screen/PlayZone.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// The record of an id in one of the scene's tables, or null.
template <class Map>
auto Find(const Map& table, std::int64_t id) -> typename Map::mapped_type {
  // Uses find and not the index operator, which would add an empty record for an unknown id.
  auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

// Takes the table as a pointer to member, so that the check for a missing Global::Data is made
// here once for all the lookups.
template <class Map>
auto FindIn(Map GData::*table, std::int64_t id) -> typename Map::mapped_type {
  return Global::Data ? Find(Global::Data.get()->*table, id) : nullptr;
}

// A record without a maximum says nothing about life: the face keeps what it showed.
template <class Face>
void SetLife(Face& face, std::int64_t hp, std::int64_t max) {
  // Skips both setters, not just the maximum: a record with 5 of 0 leaves a face that showed 30 of
  // 80 at 30 of 80.
  if (max <= 0) return;
  face.SetHP(hp);
  face.SetHPMax(max);
}

std::shared_ptr<RoleData> PlayerRecord(GSpriteTypes type, std::int64_t id) {
  // Bots have a table of their own; the one caller passes only Other or Bot.
  return type == GSpriteTypes::Bot ? FindIn(&GData::Bots, id) : FindIn(&GData::OtherRoles, id);
}

// The role must not be null; the fill lambda in FillObjectFace checks that before it calls a
// filler.
void FillPlayer(UIOtherRoleFace& face, const std::shared_ptr<RoleData>& role) {
  face.SetLevel(role->level());
  face.SetRoleID(role->roleid());
  SetLife(face, role->currenthp(), role->maxhp());
  face.SetFactionID(role->factionid());
  face.SetRoleAvartaID(role->rolepic());
  face.SetData(role);
  face.SetName(role->rolename());
  face.SetAvartaClickable(true);
}

// The taming value is the monster template's; it goes with the element, which redraws both.
void SetMonsterElement(UIMonsterFace& face, const MonsterData& monster) {
  const MonsterDataXML* kind = Loader::ListMonsters.Find(monster.extensionid());
  // Set before the element, because the redraw happens there; in the other order the button would
  // be drawn from the previous monster's value. A monster without a template counts as 0.
  face.SetThuPhuc(kind ? kind->ThuPhuc : 0);
  face.SetElemental(static_cast<Enum::Elemental>(monster.elemental()));
}

void FillMonster(UIMonsterFace& face, const std::shared_ptr<MonsterData>& monster) {
  face.SetRoleID(monster->roleid());
  SetLife(face, monster->hp(), monster->maxhp());
  SetMonsterElement(face, *monster);
  face.SetData(monster);
  face.SetName(monster->rolename());
}

// A carriage borrows the monster face. Taming value, element and data are reset, since otherwise
// those of the monster shown before would remain.
void FillCarriage(UIMonsterFace& face, const std::shared_ptr<TraderCarriageData>& carriage) {
  face.SetRoleID(carriage->roleid());
  SetLife(face, carriage->hp(), carriage->maxhp());
  face.SetThuPhuc(0);
  face.SetElemental(Enum::Elemental::NONE);
  face.SetData(nullptr);
  face.SetName(carriage->name());
}

// Leaves the level out; FillObjectFace sets it when it brings the face up.
void FillPet(UIPetFace& face, const std::shared_ptr<PetDataMini>& pet) {
  face.SetRoleID(pet->id());
  SetLife(face, pet->hp(), pet->maxhp());
  face.SetData(pet);
  face.SetName(pet->name());
}

// Accepts null, so callers can pass a slot's Get() as it is, and leaves a face that is already
// hidden untouched.
template <class Face>
void Hide(Face* face) {
  if (face && face->Visible()) face->SetVisible(false);
}

}  // namespace

void PlayZone::InitDecorationText() {
  // Both texts are made now and hidden, because the Show and Hide methods further down only fetch
  // them and never open them.
  for (WindowSlot<UIDecorationText>* slot : {&UITextAutoFindPath, &UITextAutoAttack}) {
    if (UIDecorationText* text = slot->Open()) text->Hide();
  }
}

void PlayZone::InitProgressBar() {
  // Hidden until its first run.
  if (::game::UIProgressBar* bar = UIProgressBar.Open()) bar->SetVisible(false);
}
void PlayZone::InitializePetFace() {
  if (::game::UIPetFace* face = UIPetFace.Open()) face->SetVisible(false);
}
void PlayZone::InitPlayerSelfInfo() {
  ::game::UIRolePart* panel = UIRolePart.Open();
  if (!panel) return;
  // The portrait slides the bottom bar: on, the control buttons in; off, the skill bar.
  engine::Handle<PlayZone> self(this);
  panel->RoleFaceSelected = [self](bool on) {
    ::game::UIBottomBar* bar = self ? self->UIBottomBar.Get() : nullptr;
    if (!bar) return;
    if (on) {
      bar->ShowUIControlButtons(false);
    } else {
      bar->ShowUISkillBar(false);
    }
  };
  // Without a role the panel keeps its initial values. The refresh methods below repeat life,
  // mana, stamina, faction, experience and level, but not the name, the portrait or the PK mode.
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    if (panel->UIRoleAvarta) panel->UIRoleAvarta->RoleID = static_cast<std::int32_t>(role->roleid());
    panel->SetRoleName(role->rolename());
    panel->SetRoleAvartaID(role->rolepic());
    panel->SetFactionID(role->factionid());
    panel->SetPKMode(role->pkmode());
    panel->SetHP(role->currenthp());
    panel->SetHPMax(role->maxhp());
    panel->SetMP(role->currentmp());
    panel->SetMPMax(role->maxmp());
    panel->SetVitality(role->currentstamina());
    panel->SetVitalityMax(role->maxstamina());
    panel->SetExp(role->experience());
    panel->SetExpMax(role->maxexperience());
    panel->SetRoleLevel(role->level());
  }
  if (panel->_UIRolePart_BuffList) panel->_UIRolePart_BuffList->RefreshDataList();
  // The button changes only when the server's answer sets the mode.
  if (panel->_UIRolePart_PKSelectionBox) {
    panel->_UIRolePart_PKSelectionBox->PKModeSelected = [](PKMode mode) {
      if (GameInstance::Game) GameInstance::Game->SpriteUpdatePKMode(static_cast<int>(mode));
    };
  }
}
void PlayZone::InitializeObjectRoleFace() {
  ::game::UIOtherRoleFace* face = UIOtherRoleFace.Open();
  if (!face) return;
  engine::Handle<PlayZone> self(this);
  // The id is read at the click and not when the callback is wired, so this one callback serves
  // whichever player the face shows at that moment.
  face->AvartaClicked = [self] {
    const ::game::UIOtherRoleFace* shown = self ? self->UIOtherRoleFace.Get() : nullptr;
    if (shown) self->ShowBrowseOtherRoleInfo(shown->RoleID());
  };
}
void PlayZone::InitializeMonsterFace() {
  ::game::UIMonsterFace* face = UIMonsterFace.Open();
  if (!face) return;
  face->ThuPhucPet = [](const std::shared_ptr<MonsterData>& monster) {
    // FillCarriage leaves the face without a monster, so null can arrive here and must send
    // nothing.
    if (monster) RB_TCPHandler::SendSourceThuPhucPet(*monster);
  };
  face->SetVisible(false);
}

// Copies only the quickly changing values; faction, experience and level have their own methods
// below.
void PlayZone::RefreshRoleFace() {
  ::game::UIRolePart* panel = UIRolePart.Get();
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!panel || !role) return;
  panel->SetHP(role->currenthp());
  panel->SetHPMax(role->maxhp());
  panel->SetMP(role->currentmp());
  panel->SetMPMax(role->maxmp());
  panel->SetVitality(role->currentstamina());
  panel->SetVitalityMax(role->maxstamina());
}

void PlayZone::UpdateLeaderRoleFaction() {
  ::game::UIRolePart* panel = UIRolePart.Get();
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (panel && role) panel->SetFactionID(role->factionid());
}

void PlayZone::RefreshLeaderExpAndLevel() {
  ::game::UIRolePart* panel = UIRolePart.Get();
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!panel || !role) return;
  panel->SetExp(role->experience());
  panel->SetExpMax(role->maxexperience());
  panel->SetRoleLevel(role->level());
}

// Kind 0 is the player face, 1 and 2 the monster face, 3 the pet face. All three are set from the
// same number, so at most one is on, and a value such as -1 or 4 turns all of them off.
void PlayZone::SetFaceVisiable(int kind) {
  if (::game::UIOtherRoleFace* face = UIOtherRoleFace.Get()) face->SetVisible(kind == 0);
  if (::game::UIMonsterFace* face = UIMonsterFace.Get()) face->SetVisible(kind == 1 || kind == 2);
  if (::game::UIPetFace* face = UIPetFace.Get()) face->SetVisible(kind == 3);
}

void PlayZone::HideAllFace() {
  Hide(UIOtherRoleFace.Get());
  Hide(UIMonsterFace.Get());
  Hide(UIPetFace.Get());
}

// Concerns the monster face alone; a player or pet face stays up.
void PlayZone::HideFace() { Hide(UIMonsterFace.Get()); }

// Same as ShowObjectRoleFace1 with the arguments the other way round.
void PlayZone::ShowObjectRoleFace(std::int64_t roleID, GSpriteTypes type) { ShowObjectRoleFace1(type, roleID); }

void PlayZone::ShowObjectRoleFace1(GSpriteTypes type, std::int64_t roleID) {
  FillObjectFace(type, roleID, FaceReveal::Always);
}

// Fills the face that belongs to the type from the record of roleID. Returns true only if the face
// was brought up by this call, false if it was merely refilled or nothing was done.
bool PlayZone::FillObjectFace(GSpriteTypes type, std::int64_t roleID, FaceReveal reveal) {
  // A kind without a face, or a record gone: nothing.
  auto fill = [&](auto* face, const auto& record, auto filler) -> bool {
    // Checked before anything is hidden, so an unknown id leaves the face now on screen as it is.
    if (!record || !face) return false;
    // Must be read before HideAllFace, which changes the visibility it depends on.
    const bool revealed = reveal == FaceReveal::Always || !face->Visible();
    if (revealed) {
      HideAllFace();
      face->SetVisible(true);
    }
    // Runs after the reveal: a face forgets its record when hidden, so data set before HideAllFace
    // would be lost again.
    filler(*face, record);
    return revealed;
  };
  switch (type) {
    case GSpriteTypes::Other:
    case GSpriteTypes::Bot:
      return fill(UIOtherRoleFace.Get(), PlayerRecord(type, roleID), FillPlayer);
    case GSpriteTypes::Monster:
      return fill(UIMonsterFace.Get(), FindIn(&GData::SystemMonsters, roleID), FillMonster);
    case GSpriteTypes::TraderCarriage:
      return fill(UIMonsterFace.Get(), FindIn(&GData::TraderCarriages, roleID), FillCarriage);
    case GSpriteTypes::Pet: {
      std::shared_ptr<PetDataMini> pet = FindIn(&GData::SystemPets, roleID);
      // The companion's level is taken only when its face comes up.
      const bool revealed = fill(UIPetFace.Get(), pet, FillPet);
      // Get() cannot be null here, nor can pet: fill returns true only when it had both.
      if (revealed) UIPetFace.Get()->SetLevel(pet->level());
      return revealed;
    }
    default:
      return false;
  }
}

// Refreshes a visible face that already shows this id. It neither reveals nor hides a face and
// leaves the stored target alone.
void PlayZone::NotifyLeaderRoleFace(std::int64_t enemyRoleID) {
  ::game::UIOtherRoleFace* player = UIOtherRoleFace.Get();
  if (player && player->Visible() && player->RoleID() == enemyRoleID) {
    std::shared_ptr<RoleData> role = FindIn(&GData::OtherRoles, enemyRoleID);
    // The face does not tell a player from a bot, so both tables are tried, players first.
    if (!role) role = FindIn(&GData::Bots, enemyRoleID);
    if (role) {
      player->SetLevel(role->level());
      player->SetRoleID(role->roleid());
      SetLife(*player, role->currenthp(), role->maxhp());
      player->SetFactionID(role->factionid());
      player->SetRoleAvartaID(role->rolepic());
    }
  }
  ::game::UIMonsterFace* monsterFace = UIMonsterFace.Get();
  if (monsterFace && monsterFace->Visible() && monsterFace->RoleID() == enemyRoleID) {
    if (std::shared_ptr<MonsterData> monster = FindIn(&GData::SystemMonsters, enemyRoleID)) {
      SetLife(*monsterFace, monster->hp(), monster->maxhp());
      SetMonsterElement(*monsterFace, *monster);
    } else if (std::shared_ptr<TraderCarriageData> carriage = FindIn(&GData::TraderCarriages, enemyRoleID)) {
      SetLife(*monsterFace, carriage->hp(), carriage->maxhp());
    }
  }
  ::game::UIPetFace* petFace = UIPetFace.Get();
  if (petFace && petFace->Visible() && petFace->RoleID() == enemyRoleID) {
    // Life comes from the object in the scene and not from the SystemPets record; without such an
    // object the face keeps its numbers.
    if (std::shared_ptr<GSprite> pet = RBGlobal::FindSpriteByID(enemyRoleID)) SetLife(*petFace, pet->HP(), pet->HPMax());
  }
}

// Refreshes the attacker's face first, whoever was hit, then deals with the injured one. With
// forceShow the injured object becomes the current target.
void PlayZone::NotifyRoleFace(std::int64_t injuredRoleID, std::int64_t attackerRoleID, bool forceShow) {
  NotifyLeaderRoleFace(attackerRoleID);
  if (forceShow) {
    // The target changes only if the object is in the scene. With target 30 and a forced 99 that
    // does not exist, 30 stays and the next check returns.
    if (std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(injuredRoleID)) {
      objectFaceRoleID = injuredRoleID;
      objectFaceType = sprite->SpriteType();
    }
  }
  if (objectFaceRoleID != injuredRoleID) return;
  // A hidden face of the target's kind comes up first; a shown one is only refilled.
  FillObjectFace(objectFaceType, injuredRoleID, FaceReveal::IfHidden);
}

void PlayZone::ShowBrowseOtherRoleInfo(std::int64_t roleID) {
  ::game::UIBrowseOtherRoleInfo* panel = UIBrowseOtherRoleInfo.Get();
  // Looks among the other players only, so the id of a bot opens nothing.
  std::shared_ptr<RoleData> role = FindIn(&GData::OtherRoles, roleID);
  if (!panel || !role) return;
  panel->SetRoleData(role);
  panel->Show();
}

void PlayZone::HideBrowseOtherRoleInfo() {
  if (::game::UIBrowseOtherRoleInfo* panel = UIBrowseOtherRoleInfo.Get()) panel->Hide();
}

void PlayZone::ShowTextAutoFindPath() {
  if (UIDecorationText* text = UITextAutoFindPath.Get()) text->Show();
}
void PlayZone::HideTextAutoFindPath() {
  if (UIDecorationText* text = UITextAutoFindPath.Get()) text->Hide();
}
void PlayZone::ShowTextAutoAttack() {
  if (UIDecorationText* text = UITextAutoAttack.Get()) text->Show();
}
void PlayZone::HideTextAutoAttack() {
  if (UIDecorationText* text = UITextAutoAttack.Get()) text->Hide();
}

// Sets text, length, starting point and callback before StartProgress, so that the run begins with
// the new values; a call during a run overwrites the old ones.
void PlayZone::ShowProgressBar(float elapsed, float duration, const std::string& hint) {
  ::game::UIProgressBar* bar = UIProgressBar.Get();
  if (!bar) return;
  bar->Text = hint;
  bar->Duration = duration;
  bar->CurrentLifeTime = elapsed;
  engine::Handle<PlayZone> self(this);
  bar->Complete = [self] {
    if (self) self->HideProgressBar();
  };
  bar->StartProgress();
}

void PlayZone::HideProgressBar() {
  ::game::UIProgressBar* bar = UIProgressBar.Get();
  // Closes only a visible bar, so a repeated call does nothing.
  if (bar && bar->Visible()) bar->CloseProgress();
}

bool PlayZone::IsProgressBarVisible() const {
  const ::game::UIProgressBar* bar = UIProgressBar.Get();
  return bar && bar->Visible();
}

}  // namespace game
