#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/Enum.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "net/proto/WorldRecords.pb.h"
#include "ui/hud/UITargetFace.h"

namespace game {

// The face of a monster or a trader carriage chosen as target. Each setter redraws what it shows.
class UIMonsterFace : public UITargetFace {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIMonsterFace";
  // Seconds between the checks that its target is still there.
  static constexpr float kCheckInterval = 0.2f;

  UIMonsterFace() : UITargetFace(kCheckInterval) {}

  // Set in the template.
  engine::Handle<engine::Image> UIImage_Elemental;
  engine::Handle<engine::Button> UIButton_ThuPhuc;

  Enum::Elemental Elemental() const { return elemental_; }
  // Redraws the element picture and the taming button.
  void SetElemental(Enum::Elemental element);
  // The taming button shows exactly when it is above 0.
  std::int64_t ThuPhuc() const { return thuPhuc_; }
  void SetThuPhuc(std::int64_t value);
  // A monster's record; a carriage has none. Cleared whenever the face is hidden.
  const std::shared_ptr<MonsterData>& Data() const { return data_; }
  void SetData(std::shared_ptr<MonsterData> data) { data_ = std::move(data); }

  // The player asks to tame the monster of the face.
  std::function<void(std::shared_ptr<MonsterData>)> ThuPhucPet;

 protected:
  void Awake() override;
  // Whether the target is still in the table it came from.
  bool TargetPresent() const override;
  void ClearData() override { data_ = nullptr; }

 private:
  void RefreshTaming();

  Enum::Elemental elemental_ = Enum::Elemental::NONE;
  std::int64_t thuPhuc_ = 0;
  std::shared_ptr<MonsterData> data_;
};

}  // namespace game
