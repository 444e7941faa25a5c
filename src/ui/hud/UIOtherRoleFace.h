#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The face of another player or a bot chosen as target.
class UIOtherRoleFace : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIOtherRoleFace";

  std::string Name;
  std::int32_t Level = 0;
  std::int64_t RoleID = 0;
  std::int32_t RoleAvartaID = 0;
  bool AvartaClickable = false;
  std::int64_t HP = 0;
  std::int64_t HPMax = 0;
  std::int32_t FactionID = 0;
  std::shared_ptr<RoleData> Data;
};

}  // namespace game
