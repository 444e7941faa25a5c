#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Enum.h"
#include "net/proto/WorldRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The face of a monster or a trader carriage chosen as target.
class UIMonsterFace : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIMonsterFace";

  std::string Name;
  std::int32_t Level = 0;
  std::int64_t RoleID = 0;
  Enum::Elemental Elemental = Enum::Elemental::NONE;
  std::int64_t HP = 0;
  std::int64_t HPMax = 0;
  // A monster's record; a carriage has none here.
  std::shared_ptr<MonsterData> Data;
};

}  // namespace game
