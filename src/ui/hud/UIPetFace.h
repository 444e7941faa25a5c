#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/proto/CompanionRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The face of a companion chosen as target.
class UIPetFace : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIPetFace";

  std::string Name;
  std::int32_t Level = 0;
  std::int64_t RoleID = 0;
  std::int64_t HP = 0;
  std::int64_t HPMax = 0;
  std::shared_ptr<PetDataMini> Data;
};

}  // namespace game
