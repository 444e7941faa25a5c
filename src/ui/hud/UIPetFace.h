#pragma once

#include <memory>

#include "net/proto/CompanionRecords.pb.h"
#include "ui/hud/UITargetFace.h"

namespace game {

// The face of a companion chosen as target. Each setter redraws what it shows.
class UIPetFace : public UITargetFace {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIPetFace";
  // Seconds between the checks that its target is still there.
  static constexpr float kCheckInterval = 0.5f;

  UIPetFace() : UITargetFace(kCheckInterval) {}

  // The target's record; cleared whenever the face is hidden.
  const std::shared_ptr<PetDataMini>& Data() const { return data_; }
  void SetData(std::shared_ptr<PetDataMini> data) { data_ = std::move(data); }

 protected:
  bool TargetPresent() const override;
  void ClearData() override { data_ = nullptr; }

 private:
  std::shared_ptr<PetDataMini> data_;
};

}  // namespace game
