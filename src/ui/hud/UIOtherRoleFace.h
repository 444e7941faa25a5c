#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/hud/HudPart.h"

namespace game {

// The face of another player or a bot chosen as target. Each setter redraws what it shows.
class UIOtherRoleFace : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIOtherRoleFace";
  // Seconds between the checks that its target is still there.
  static constexpr float kCheckInterval = 0.2f;

  // Set in the template.
  engine::Handle<::game::UIRoleAvarta> UIRoleAvarta;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_FactionName;
  engine::Handle<engine::Image> UIImage_FactionElemental;
  engine::Handle<engine::Image> UIImage_HP;
  engine::Handle<engine::Label> UIText_HP;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  std::int32_t Level() const { return level_; }
  void SetLevel(std::int32_t level);
  // Also the portrait's role id.
  std::int64_t RoleID() const { return roleID_; }
  void SetRoleID(std::int64_t id);
  std::int32_t RoleAvartaID() const { return roleAvartaID_; }
  void SetRoleAvartaID(std::int32_t id);
  // Whether the portrait reacts to a click.
  bool AvartaClickable() const { return avartaClickable_; }
  void SetAvartaClickable(bool on);
  std::int64_t HP() const { return hp_; }
  void SetHP(std::int64_t hp);
  std::int64_t HPMax() const { return hpMax_; }
  void SetHPMax(std::int64_t max);
  // The faction's name and its element's picture (hidden for no faction).
  std::int32_t FactionID() const { return factionID_; }
  void SetFactionID(std::int32_t id);
  // The target's record; cleared whenever the face is hidden.
  const std::shared_ptr<RoleData>& Data() const { return data_; }
  void SetData(std::shared_ptr<RoleData> data) { data_ = std::move(data); }

  // The player clicked the portrait.
  std::function<void()> AvartaClicked;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence CheckTarget();
  bool TargetPresent() const;

  std::string name_;
  std::int32_t level_ = 0;
  std::int64_t roleID_ = 0;
  std::int32_t roleAvartaID_ = 0;
  bool avartaClickable_ = false;
  std::int64_t hp_ = 0;
  std::int64_t hpMax_ = 0;
  std::int32_t factionID_ = 0;
  std::shared_ptr<RoleData> data_;
};

}  // namespace game
