#pragma once

#include <memory>
#include <string>

#include "net/proto/RoleRecords.pb.h"
#include "shell/IPoolTearDown.h"
#include "world/objects/SpriteView.h"
#include "world/objects/SpriteViewSettings.h"

namespace game {

class GSprite;

// The character view of the leader, players, bots and stall bots. Only what the scene sets is
// here: the appearance record (each piece a worn item's id, -1 for none), the head settings and
// the stall name; drawing them comes with the character's animation.
class Character : public SpriteView, public IPoolTearDown {
 public:
  ViewKind Kind() const override { return ViewKind::Character; }

  std::weak_ptr<GSprite> RefObject;
  SpriteViewSettings Settings;
  RoleDataMini Data;
  std::string ShopName;
  bool ShopNameShown = false;
  int HPRefreshes = 0;

  void UpdateRoleData(const RoleDataMini& data) { Data = data; }
  void ChangeWeapon(int goodsID) { Data.set_weaponid(goodsID); }
  void ChangeArmor(int goodsID) { Data.set_armorid(goodsID); }
  void ChangeHelm(int goodsID) { Data.set_helmid(goodsID); }
  void ChangeMantle(int goodsID) { Data.set_mantleid(goodsID); }
  void ChangeHorse(int goodsID) { Data.set_horseid(goodsID); }
  void ChangeGarment(int goodsID) { Data.set_garmentid(goodsID); }
  void ChangeWind(int goodsID) { Data.set_windid(goodsID); }
  void ChangeOuthat(int goodsID) { Data.set_outhatid(goodsID); }
  void ChangeTrangSuc(int goodsID) { Data.set_trangsucid(goodsID); }
  // An empty name does nothing.
  void ShowMyselfShopName(const std::string& name);
  void HideMyselfShopName();

  void UpdateHP() override { ++HPRefreshes; }
  // Back to the pool that handed it out; destroyed when no pool did.
  void Destroy() override;
  Order PoolTearDownOrder() const override { return Order::Character; }
  void PoolTearDown() override;
};

}  // namespace game
