#pragma once

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "ui/hud/HudPart.h"

namespace game {

// What the three target faces share: name, level and life, each setter redrawing at once, and a
// check at a fixed interval while shown that hides the face once its target is gone. The first
// check comes one interval after the face shows; hiding stops it and forgets the record.
class UITargetFace : public HudPart {
 public:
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
  virtual void SetRoleID(std::int64_t id) { roleID_ = id; }
  std::int64_t HP() const { return hp_; }
  void SetHP(std::int64_t hp);
  std::int64_t HPMax() const { return hpMax_; }
  void SetHPMax(std::int64_t max);

 protected:
  explicit UITargetFace(float checkInterval) : checkInterval_(checkInterval) {}

  void OnEnable() override;
  void OnDisable() override;
  // Whether the target is still in the scene.
  virtual bool TargetPresent() const = 0;
  virtual void ClearData() = 0;

  std::int64_t roleID_ = 0;

 private:
  engine::Sequence CheckTarget();

  float checkInterval_;
  std::string name_;
  std::int32_t level_ = 0;
  std::int64_t hp_ = 0;
  std::int64_t hpMax_ = 0;
};

}  // namespace game
