#pragma once

#include <cstdint>

#include "net/proto/RoleRecords.pb.h"

namespace game {

// The piece setters of a character model with an appearance record `Data`: each stores the worn
// item's id and has the model reload in its own way (its ReloadAnimation).
template <class Model>
class CostumeSetters {
 public:
  void ChangeWeapon(int goodsID) { Change(&RoleDataMini::set_weaponid, goodsID); }
  void ChangeArmor(int goodsID) { Change(&RoleDataMini::set_armorid, goodsID); }
  void ChangeHelm(int goodsID) { Change(&RoleDataMini::set_helmid, goodsID); }
  void ChangeMantle(int goodsID) { Change(&RoleDataMini::set_mantleid, goodsID); }
  void ChangeHorse(int goodsID) { Change(&RoleDataMini::set_horseid, goodsID); }
  void ChangeGarment(int goodsID) { Change(&RoleDataMini::set_garmentid, goodsID); }
  void ChangeWind(int goodsID) { Change(&RoleDataMini::set_windid, goodsID); }
  void ChangeOuthat(int goodsID) { Change(&RoleDataMini::set_outhatid, goodsID); }
  void ChangeTrangSuc(int goodsID) { Change(&RoleDataMini::set_trangsucid, goodsID); }

 private:
  void Change(void (RoleDataMini::*set)(std::int32_t), int goodsID) {
    Model& model = static_cast<Model&>(*this);
    (model.Data.*set)(goodsID);
    model.ReloadAnimation();
  }
};

}  // namespace game
