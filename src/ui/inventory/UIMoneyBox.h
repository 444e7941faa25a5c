#pragma once

#include "data/Enum.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// One of the leader's four amounts, as grouped digits; redrawn through UIMoneyManager whenever the
// server changes it.
class UIMoneyBox : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Amount;
  Enum::MoneyType _Type = Enum::MoneyType::BacKhoa;

  // Without the leader's record the text stays as it was.
  void Refresh();

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
  void OnDestroy() override;
};

}  // namespace game
