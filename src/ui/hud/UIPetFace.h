#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "net/proto/CompanionRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The face of a companion chosen as target. Each setter redraws what it shows.
class UIPetFace : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIPetFace";
  // Seconds between the checks that its target is still there.
  static constexpr float kCheckInterval = 0.5f;

  // Set in the template.
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Image> UIImage_HP;
  engine::Handle<engine::Label> UIText_HP;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  std::int32_t Level() const { return level_; }
  void SetLevel(std::int32_t level);
  std::int64_t RoleID() const { return roleID_; }
  void SetRoleID(std::int64_t id) { roleID_ = id; }
  std::int64_t HP() const { return hp_; }
  void SetHP(std::int64_t hp);
  std::int64_t HPMax() const { return hpMax_; }
  void SetHPMax(std::int64_t max);
  // The target's record; cleared whenever the face is hidden.
  const std::shared_ptr<PetDataMini>& Data() const { return data_; }
  void SetData(std::shared_ptr<PetDataMini> data) { data_ = std::move(data); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence CheckTarget();

  std::string name_;
  std::int32_t level_ = 0;
  std::int64_t roleID_ = 0;
  std::int64_t hp_ = 0;
  std::int64_t hpMax_ = 0;
  std::shared_ptr<PetDataMini> data_;
};

}  // namespace game
