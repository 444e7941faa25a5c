/*
 * Declares a window that reports to its owner through two callbacks and keeps handles to its rows,
 * so rows destroyed elsewhere can be noticed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIRoleAvarta;

// The portrait chooser: every portrait of the leader's sex, in the table's order.
class UISelectAvarta : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UISelectAvarta";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> transformAvartaList;

  // Raised with the ID of the portrait clicked; the owner decides what to do with it.
  std::function<void(std::int32_t)> AvartaSelected;
  std::function<void()> Close;

  std::vector<UIRoleAvarta*> Portraits() const;

 protected:
  void Start() override;

 private:
  // Lays the list out again one frame after it was filled.
  engine::Sequence RebuildLater(engine::Handle<engine::SceneObject> list);
  std::vector<engine::Handle<UIRoleAvarta>> portraits_;
};

}  // namespace game
