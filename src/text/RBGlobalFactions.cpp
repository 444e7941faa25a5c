#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "shell/RBGlobal.h"

namespace game {

Enum::Elemental RBGlobal::GetFactionElement(int factionID) {
  const FactionXML* faction = Loader::Factions.Find(factionID);
  return faction ? faction->Elemental : Enum::Elemental::NONE;
}

}  // namespace game
