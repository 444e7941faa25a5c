#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// A buff as the role panel shows it.
struct BuffData {
  std::int32_t ID = 0;
  std::string Name;
  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string IconSpriteName;
  std::string Description;
  std::int64_t DurationSecond = -1;  // seconds left when shown; -1: endless
  std::int32_t Level = 0;
  BufferData RefObject;
};

// The leader's buffs on the role panel, by buff id; only buffs that are skills are shown.
class UIRolePart_BuffList : public HudPart {
 public:
  std::map<std::int32_t, BuffData> Buffs;

  // Shows the buff or renews its entry.
  void AddBuff(const BufferData& buff);
  void RemoveBuff(std::int32_t id) { Buffs.erase(id); }
};

}  // namespace game
