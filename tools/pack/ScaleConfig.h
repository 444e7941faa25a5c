#pragma once

#include <filesystem>

namespace pack {

// How large the scaled configuration is; the defaults are a full game's.
struct ScaleTargets {
  int items = 20000;    // item templates, spread evenly over the forty item files
  int skills = 2000;    // skill templates, each with its level lists
  int monsters = 1000;  // monsters and NPCs together
  int maps = 300;
  int content = 20;     // copies of the other open tables: factions, titles, quests' rewards...
};

// A configuration folder of a real game's size made from the sample's records: the sample's
// configuration folder (data/sample/Config) and the readable sources of its binary tables
// (data/sample/tables) in, the folder to pack out (XML files and the four binary tables, laid out
// as the sample's staged folder).
//
// Each table's records are repeated with fresh keys; copy 0 is the sample itself. A reference to a
// record of the sample goes to the copy of that record with the same copy number (modulo the
// copies of its table); a value that names no record of the sample (none, any, or a record the
// sample lacks) stays as it is, so every reference is exactly as valid as in the sample. Tables
// whose size the code fixes (the five elements, the companion and seashell rules, the item value
// rules keyed by enumerations) are kept as they are; the property catalogue lists every attribute
// the client knows. The same sample gives the same bytes.
void WriteScaledConfig(const std::filesystem::path& config, const std::filesystem::path& tables,
                       const std::filesystem::path& out, const ScaleTargets& targets = {});

}  // namespace pack
