/*
 * Keeps a fixed set of rows in step with the players around the leader. Each pass of Scan first
 * frees the rows whose player has left OtherRoles or stands too far away, then gives free rows to
 * players not yet listed. A row's record decides whether it is taken, so Free and Add change the
 * record, the visibility and the Click together. Both ask for a layout rebuild, which is put off
 * to the next frame and shared.
 */
#include "ui/hud/UINearbyPlayer.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "world/objects/GSprite.h"

namespace game {

// ---- a row ----

void UINearbyPlayer_PlayerInfo::Awake() {
  engine::Handle<UINearbyPlayer_PlayerInfo> self(this);
  // Subscribed once for the row's life; Click is looked up at the tap, so Add and Free can replace
  // it without touching the button.
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Copied: the tap may give the row another record, and so another action.
    std::function<void()> click = self->Click;
    if (click) click();
  });
}

void UINearbyPlayer_PlayerInfo::ApplyFontSize() {
  for (engine::Label* text : {UIText_PlayerName.get(), UIText_PlayerLevel.get(), UIText_PlayerFaction.get()}) {
    if (text) text->fontSize = kFontSize;
  }
}

void UINearbyPlayer_PlayerInfo::SetRoleData(std::shared_ptr<::game::RoleData> role) {
  _RoleData = std::move(role);
  // A null record only marks the row as free. The labels keep their old text, which is why Free
  // hides the row as well.
  if (!_RoleData) return;
  if (UIText_PlayerName) UIText_PlayerName->SetText(_RoleData->rolename());
  if (UIText_PlayerLevel) UIText_PlayerLevel->SetText(std::to_string(_RoleData->level()));
  if (UIText_PlayerFaction) {
    engine::Color color;
    // The call also fills color, so it has to come before the label's colour is set.
    UIText_PlayerFaction->SetText(RBGlobal::GetFactionName(_RoleData->factionid(), color));
    UIText_PlayerFaction->color = color;
  }
}

// ---- the list ----

namespace {

double DistanceToLeader(const RoleData& role, const GSprite& leader) {
  return std::hypot(static_cast<double>(role.posx()) - leader.PosX(), static_cast<double>(role.posy()) - leader.PosY());
}

}  // namespace

void UINearbyPlayer::Start() { MakeRows(); }

// Scan calls MakeRows as well, so the rows exist for it whether or not Start has run by then.
void UINearbyPlayer::OnEnable() { StartSequence(Scan()); }

void UINearbyPlayer::MakeRows() {
  if (rowsMade_ || !listTransform) return;
  // Set before the work, so a missing template is reported once and not again at each pass of
  // Scan.
  rowsMade_ = true;
  // Clears what the template holds under the parent. The loop walks a copy of the child list,
  // since destroying a child may change the list itself.
  for (engine::Transform* child : std::vector<engine::Transform*>(listTransform->transform().children())) {
    child->gameObject().SetActive(false);
    engine::Destroy(&child->gameObject());
  }
  const std::string name = std::string(CanvasManager::kTemplateFolder) + UINearbyPlayer_PlayerInfo::kTemplate;
  for (int i = 0; i < MaxCapacity; ++i) {
    engine::SceneObject* object = engine::Templates::Instantiate(name, listTransform.get());
    auto* row = object ? object->GetComponent<UINearbyPlayer_PlayerInfo>() : nullptr;
    if (!row) {
      if (object) engine::Destroy(object);
      engine::Log::Error("nearby player row template '" + name + "' is missing or has no row");
      return;
    }
    object->SetActive(false);
    rows_.emplace_back(row);
  }
}

void UINearbyPlayer::Free(UINearbyPlayer_PlayerInfo& row) {
  row.SetVisible(false);
  row.SetRoleData(nullptr);
  row.Click = nullptr;
  RequestLayout();
}

void UINearbyPlayer::Add(std::shared_ptr<RoleData> role) {
  for (const auto& handle : rows_) {
    UINearbyPlayer_PlayerInfo* row = handle.get();
    // Takes the first row without a record. When all are taken the loop runs out and the player is
    // not shown; a later pass tries again.
    if (!row || row->RoleData()) continue;
    row->SetVisible(true);
    // Only the two hostile colours are set: a neutral name keeps the row's colour.
    if (std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(role->roleid())) {
      // Tested first, so a player who is both dangerous and an enemy gets the dangerous colour.
      if (RBGlobal::IsDangerous(*sprite)) {
        row->SetNameColor(RBGlobal::DangerousPlayerNameColor());
      } else if (RBGlobal::IsEnemy(*sprite)) {
        row->SetNameColor(RBGlobal::EnemyPlayerNameColor());
      }
    }
    row->SetRoleData(role);
    engine::Handle<UINearbyPlayer> self(this);
    // The action holds the record itself, so a tap reports the player this row was given, even if
    // the row has been freed by the time the handler runs.
    row->Click = [self, role] {
      if (!self) return;
      auto selected = self->PlayerSelected;
      if (selected) selected(role);
    };
    RequestLayout();
    return;
  }
}

void UINearbyPlayer::RequestLayout() {
  // Many changes in one pass cost one rebuild: if three rows are freed, the first call starts the
  // sequence and the other two return here.
  if (layoutPending_) return;
  layoutPending_ = true;
  StartSequence(LayoutLater());
}

engine::Sequence UINearbyPlayer::LayoutLater() {
  co_await engine::NextFrame{};
  // Lowered before the rebuild, so a change made from here on can ask for another one.
  layoutPending_ = false;
  if (!listTransform) co_return;
  if (auto* layout = listTransform->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

engine::Sequence UINearbyPlayer::Scan() {
  while (true) {
    // The world scene is part of the state the scan needs: without the leader there is no distance.
    std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
    if (!leader) {
      // Waits a frame rather than a second, so the list fills as soon as the leader appears.
      co_await engine::NextFrame{};
      continue;
    }
    MakeRows();
    const auto& others = Global::Data->OtherRoles;
    // The limit itself still counts as near: a player at exactly 1500 stays, one at 1500.5 is
    // freed.
    const auto tooFar = [&leader](const RoleData& role) { return DistanceToLeader(role, *leader) > kMaxDistance; };
    // Freeing comes before adding, so a row given up here can take a new player in the same pass.
    for (const auto& handle : rows_) {
      UINearbyPlayer_PlayerInfo* row = handle.get();
      if (!row) continue;
      const std::shared_ptr<RoleData>& shown = row->RoleData();
      if (!shown || !others.contains(shown->roleid()) || tooFar(*shown)) Free(*row);
    }
    int visited = 0;
    for (const auto& [id, role] : others) {
      // Counts each entry reached, skipped ones included, so a pass looks at no more than
      // MaxCapacity entries, in the table's order and not by distance.
      if (visited++ >= MaxCapacity) break;
      if (!role || tooFar(*role)) continue;
      bool listed = false;
      for (const auto& handle : rows_) {
        if (handle && handle->RoleData() && handle->RoleData()->roleid() == role->roleid()) listed = true;
      }
      if (!listed) Add(role);
    }
    co_await engine::WaitForSeconds{1};
  }
}

}  // namespace game
