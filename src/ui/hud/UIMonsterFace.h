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
#include "ui/hud/HudPart.h"

namespace game {

// The face of a monster or a trader carriage chosen as target. Each setter redraws what it shows.
class UIMonsterFace : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIMonsterFace";
  // Seconds between the checks that its target is still there.
  static constexpr float kCheckInterval = 0.2f;

  // Set in the template.
  engine::Handle<engine::Image> UIImage_Elemental;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Image> UIImage_HP;
  engine::Handle<engine::Label> UIText_HP;
  engine::Handle<engine::Button> UIButton_ThuPhuc;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  std::int32_t Level() const { return level_; }
  void SetLevel(std::int32_t level);
  std::int64_t RoleID() const { return roleID_; }
  void SetRoleID(std::int64_t id) { roleID_ = id; }
  Enum::Elemental Elemental() const { return elemental_; }
  // Redraws the element picture and the taming button.
  void SetElemental(Enum::Elemental element);
  // The taming button shows exactly when it is above 0.
  std::int64_t ThuPhuc() const { return thuPhuc_; }
  void SetThuPhuc(std::int64_t value);
  std::int64_t HP() const { return hp_; }
  void SetHP(std::int64_t hp);
  std::int64_t HPMax() const { return hpMax_; }
  void SetHPMax(std::int64_t max);
  // A monster's record; a carriage has none. Cleared whenever the face is hidden.
  const std::shared_ptr<MonsterData>& Data() const { return data_; }
  void SetData(std::shared_ptr<MonsterData> data) { data_ = std::move(data); }

  // The player asks to tame the monster of the face.
  std::function<void(std::shared_ptr<MonsterData>)> ThuPhucPet;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence CheckTarget();
  // Whether the target is still in the table it came from.
  bool TargetPresent() const;
  void RefreshTaming();

  std::string name_;
  std::int32_t level_ = 0;
  std::int64_t roleID_ = 0;
  Enum::Elemental elemental_ = Enum::Elemental::NONE;
  std::int64_t thuPhuc_ = 0;
  std::int64_t hp_ = 0;
  std::int64_t hpMax_ = 0;
  std::shared_ptr<MonsterData> data_;
};

}  // namespace game
