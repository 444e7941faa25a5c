/*
 * Looks up factions by id and answers for their element, restraint and name, with an unknown id
 * falling back to a neutral result.
 */
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Color.h"
#include "shell/RBGlobal.h"

namespace game {

Enum::Elemental RBGlobal::GetFactionElement(int factionID) {
  const FactionXML* faction = Loader::Factions.Find(factionID);
  return faction ? faction->Elemental : Enum::Elemental::NONE;
}

bool RBGlobal::g_IsConquer(int sourceFactionID, int targetFactionID) {
  return Loader::g_IsConquer(static_cast<std::int32_t>(GetFactionElement(sourceFactionID)),
                             static_cast<std::int32_t>(GetFactionElement(targetFactionID)));
}

std::string RBGlobal::GetFactionName(std::int64_t factionID, engine::Color& color) {
  // Set first, so an unknown id or an element outside 0 to 5 leaves the default colour and not
  // whatever the caller passed in.
  color = engine::Color{};
  const FactionXML* faction = Loader::Factions.Find(factionID);
  if (!faction) return "";
  auto element = static_cast<std::int32_t>(faction->Elemental);
  if (element >= 0 && element <= 5) color = engine::Color{1.0f, 236 / 255.0f, 146 / 255.0f, 1.0f};  // #FFEC92
  return faction->Name;
}

}  // namespace game
