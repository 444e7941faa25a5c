#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "data/MonsterDataXML.h"
#include "data/Table.h"

namespace game {

// The static game-data registry: filled once by the load sequence (LoadConfig), read afterwards.
// Each loader takes the parsed document's root; a malformed record throws GameDataError and
// leaves the table with what was stored before it. Main thread only.
class Loader {
 public:
  // Monsters and NPCs, one key space: an NPC replaces a monster of the same id.
  static inline Table<std::int32_t, MonsterDataXML> ListMonsters;

  // Archives that the game keeps resident, named by the data; empty until their tables load.
  static inline std::string CharacterActionSetSoundBundleDir;
  static inline std::string MonsterActionSetSoundBundleDir;
  static inline std::string SkillCastSoundBundleDir;

  // The property catalogue (PropertyDefine).
  static void LoadPropertyDictionary(const pugi::xml_node& root);
  // Both add to ListMonsters without emptying it.
  static void LoadMonsters(const pugi::xml_node& root);
  static void LoadNPCs(const pugi::xml_node& root);

  // Empties every table (tests, and a second run in one process).
  static void Reset();
};

}  // namespace game
