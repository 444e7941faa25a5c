#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One role of the server's role list.
struct RoleSelectorData {
  std::int32_t ID = 0;
  std::int32_t Sex = 0;
  std::int32_t FactionID = 0;
  std::string Name;
  std::int32_t Level = 0;
  std::int64_t DeleteTimeTick = 0;
  std::int32_t ArmorID = 0;
  std::int32_t HelmID = 0;
  std::int32_t WeaponID = 0;
  std::int32_t WeaponEnhanceLevel = 0;
  std::int32_t MantleID = 0;
  std::int32_t WindID = 0;
  std::int32_t GarmentID = 0;
  std::int32_t OuthatID = 0;
  std::int32_t TrangSucID = 0;

  // One "$"-separated record of seven fields; none, with a warning, for a wrong field count or a
  // number that is not decimal. An appearance of other than nine parts, or with a bad part, leaves
  // all nine ids 0.
  static std::optional<RoleSelectorData> Parse(std::string_view record);
  // The "|"-separated records, one entry per record so that a refused one keeps its place.
  static std::vector<std::optional<RoleSelectorData>> ParseList(std::string_view text);

  friend bool operator==(const RoleSelectorData&, const RoleSelectorData&) = default;
};

}  // namespace game
