/*
 * Turns the server's role list text into records by splitting at three levels: "|" between roles,
 * "$" between a role's fields and "_" between the parts of its appearance. ParseList hands each
 * record to Parse, which refuses it whole for a bad main field but only blanks the appearance for
 * a bad part.
 */
#include "ui/login/RoleSelectorData.h"

#include <array>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ParseInteger.h"

namespace game {

namespace {

// The parts are views into the text and live no longer than it does. There is always one part more
// than separators, so an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

template <class T>
bool Read(std::string_view text, T& out) {
  // On failure out keeps its value.
  std::optional<T> value = engine::ParseInteger<T>(text);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace

std::optional<RoleSelectorData> RoleSelectorData::Parse(std::string_view record) {
  std::vector<std::string_view> f = Split(record, '$');
  // The count must match exactly, so a name with a "$" in it makes eight fields and the record is
  // refused.
  if (f.size() != 7) {
    engine::Log::Warning(fmt::format("RoleSelectorData: a role record of {0} fields skipped", f.size()));
    return std::nullopt;
  }
  RoleSelectorData role;
  role.Name = std::string(f[3]);
  if (!Read(f[0], role.ID) || !Read(f[1], role.Sex) || !Read(f[2], role.FactionID) || !Read(f[4], role.Level) ||
      !Read(f[5], role.DeleteTimeTick)) {
    engine::Log::Warning("RoleSelectorData: a role record with a number that is not decimal skipped");
    return std::nullopt;
  }
  std::vector<std::string_view> parts = Split(f[6], '_');
  std::array<std::int32_t, 9> look{};
  bool good = parts.size() == look.size();
  for (std::size_t i = 0; good && i < look.size(); ++i) good = Read(parts[i], look[i]);
  // Parts before the bad one are already stored by now; in "5_x_0_0_0_0_0_0_0" the 5 would
  // otherwise stay as the armor id.
  if (!good) look = {};
  role.ArmorID = look[0];
  role.HelmID = look[1];
  role.WeaponID = look[2];
  role.WeaponEnhanceLevel = look[3];
  role.MantleID = look[4];
  role.WindID = look[5];
  role.GarmentID = look[6];
  role.OuthatID = look[7];
  role.TrangSucID = look[8];
  return role;
}

std::vector<std::optional<RoleSelectorData>> RoleSelectorData::ParseList(std::string_view text) {
  std::vector<std::optional<RoleSelectorData>> roles;
  // An empty text still gives one entry, a refused one, since Split returns one empty record.
  for (std::string_view record : Split(text, '|')) roles.push_back(Parse(record));
  return roles;
}

}  // namespace game
