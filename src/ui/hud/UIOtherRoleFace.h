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
#include "ui/hud/UITargetFace.h"

namespace game {

// The face of another player or a bot chosen as target. Each setter redraws what it shows.
class UIOtherRoleFace : public UITargetFace {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIOtherRoleFace";
  // Seconds between the checks that its target is still there.
  static constexpr float kCheckInterval = 0.2f;

  UIOtherRoleFace() : UITargetFace(kCheckInterval) {}

  // Set in the template.
  engine::Handle<::game::UIRoleAvarta> UIRoleAvarta;
  engine::Handle<engine::Label> UIText_FactionName;
  engine::Handle<engine::Image> UIImage_FactionElemental;

  // Also the portrait's role id.
  void SetRoleID(std::int64_t id) override;
  std::int32_t RoleAvartaID() const { return roleAvartaID_; }
  void SetRoleAvartaID(std::int32_t id);
  // Whether the portrait reacts to a click.
  bool AvartaClickable() const { return avartaClickable_; }
  void SetAvartaClickable(bool on);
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
  bool TargetPresent() const override;
  void ClearData() override { data_ = nullptr; }

 private:

  std::int32_t roleAvartaID_ = 0;
  bool avartaClickable_ = false;
  std::int32_t factionID_ = 0;
  std::shared_ptr<RoleData> data_;
};

}  // namespace game
