/*
 * Each second Scan runs Refresh, which hides the rows, gathers the hostile sprites among
 * OtherRoles, sorts them by distance from the leader and fills the rows from the front, so enemies
 * beyond the last row are left out. A tap travels from the portrait through the row's Click to the
 * list's Click, which gets the sprite.
 */
#include "ui/hud/UINearbyEnemyPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "autoplay/RBAutoAttackSetting.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/objects/GSprite.h"

namespace game {

void UINearbyEnemyPlayer_PlayerInfo::SetData(std::shared_ptr<RoleData> data) {
  // A null record is stored too, but the portrait and name keep what they last showed.
  _Data = std::move(data);
  if (!_Data) return;
  if (UI_Avarta) {
    UI_Avarta->RoleID = _Data->roleid();
    UI_Avarta->SetAvartaID(_Data->rolepic());
    // The portrait gets a copy, so Click must be set before this call; a later change to it stays
    // unheard until the next SetData.
    UI_Avarta->Click = Click;
  }
  if (UIText_Name) UIText_Name->SetText(_Data->rolename());
}

engine::Sequence UINearbyEnemyPlayer::Scan() {
  while (true) {
    Refresh();
    co_await engine::WaitForSeconds{1};
  }
}

void UINearbyEnemyPlayer::Refresh() {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return;
  // The rows are hidden before the setting is read, so switching it off empties the list at the
  // next pass.
  for (const auto& row : UI_PlayerInfos) {
    if (row) row->gameObject().SetActive(false);
  }
  if (!RBAutoAttackSetting::AutoConfig.autopkconfig().displayenemyui()) return;

  struct Near {
    double distance;
    std::shared_ptr<GSprite> sprite;
  };
  std::vector<Near> enemies;
  for (const auto& [id, role] : Global::Data->OtherRoles) {
    if (!role) continue;
    std::shared_ptr<GSprite> sprite = RBGlobal::FindSpriteByID(id);
    if (!sprite || !RBGlobal::IsEnemy(*sprite)) continue;
    // The straight distance: offsets of 300 and 400 give 500.
    const double d = std::hypot(static_cast<double>(role->posx()) - leader->PosX(),
                                static_cast<double>(role->posy()) - leader->PosY());
    enemies.push_back({d, std::move(sprite)});
  }
  // Equal distances keep the table's order.
  std::stable_sort(enemies.begin(), enemies.end(),
                   [](const Near& a, const Near& b) { return a.distance < b.distance; });
  std::size_t next = 0;
  engine::Handle<UINearbyEnemyPlayer> self(this);
  for (const Near& enemy : enemies) {
    if (next >= UI_PlayerInfos.size()) break;
    UINearbyEnemyPlayer_PlayerInfo* row = UI_PlayerInfos[next++].get();
    if (!row) continue;
    row->gameObject().SetActive(true);
    // Held weakly, so a row does not keep a departed sprite alive; a tap then does nothing.
    std::weak_ptr<GSprite> tapped = enemy.sprite;
    row->Click = [self, tapped] {
      std::shared_ptr<GSprite> sprite = tapped.lock();
      if (!self || !sprite) return;
      auto click = self->Click;
      if (click) click(sprite);
    };
    row->SetData(enemy.sprite->RoleData);
  }
}

}  // namespace game
