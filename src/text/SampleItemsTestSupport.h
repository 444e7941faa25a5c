/*
 * Fills the Loader's global tables from the repository's sample configuration, sorting the files
 * under Items by their root element and reading a few others by name. It adds to the tables
 * without emptying them, so a second call without a reset would double the attribute levels and
 * set rows. The first file that cannot be read ends the load with a failed assertion result,
 * leaving the tables partly filled.
 */
#pragma once

// The sample configuration's item tables, read from its source files, for tests and benchmarks of
// the item descriptions.

#include <filesystem>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "shell/SampleDataTestSupport.h"

namespace game::testsupport {

// Every item template of the files whose root is <Items>, the attribute levels, sets, value
// tables, signet levels, properties, elements and factions.
inline ::testing::AssertionResult LoadSampleItemTables() {
  const std::filesystem::path config = Repository() / "data/sample/Config/Assets/Config";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(config / "Items")) {
    if (entry.path().extension() != ".xml") continue;
    pugi::xml_document doc;
    if (!doc.load_file(entry.path().c_str())) return ::testing::AssertionFailure() << "cannot read " << entry.path();
    const pugi::xml_node root = doc.document_element();
    // The root's name, not the file's, decides which table is filled. Files with another root are
    // passed over here.
    if (std::string_view(root.name()) == "Items") {
      for (pugi::xml_node e : root.children("Item")) {
        ItemData item = ItemData::Parse(e);
        Loader::Items.Set(item.ItemID, item);
      }
    } else if (std::string_view(root.name()) == "MagicAttribLevels") {
      for (pugi::xml_node e : root.children()) Loader::MagicAttribLevels.push_back(MagicAttribLevel::Parse(e));
    } else if (std::string_view(root.name()) == "SuiteActiveProps") {
      for (pugi::xml_node e : root.children()) Loader::SuiteActiveProps.push_back(SuiteActiveProp::Parse(e));
    }
  }
  // These two run after the walk, when the item templates, levels and sets are already in place.
  Loader::ActivateItemConfig();
  Loader::LoadAccrueSeries();
  // Only the first pair spells out its type; the others take it from there, so the readers must
  // share one signature.
  for (const auto& [file, reader] : {std::pair{"Items/ItemValueCaculation.xml", &Loader::LoadItemValue},
                                     {"Items/ItemExp/SignnetExp.xml", &Loader::LoadSignetExp},
                                     {"PropertyDictionary.xml", &Loader::LoadPropertyDictionary},
                                     {"Element.xml", &Loader::LoadElement},
                                     {"Faction.xml", &Loader::LoadFaction}}) {
    ::testing::AssertionResult read = LoadSampleConfigFile(file, reader);
    if (!read) return read;
  }
  // The names without the pictures, which come from another archive.
  const ElementXML& elements = *Loader::ElementXML;
  for (const auto& [type, data] : {std::pair{Enum::Elemental::METAL, &elements.Metal}, {Enum::Elemental::WOOD, &elements.Wood},
                                   {Enum::Elemental::WATER, &elements.Water}, {Enum::Elemental::FIRE, &elements.Fire},
                                   {Enum::Elemental::EARTH, &elements.Earth}}) {
    ElementData record;
    record.ElementType = type;
    record.Name = data->Name;
    Loader::Elements.Set(type, std::move(record));
  }
  return ::testing::AssertionSuccess();
}

}  // namespace game::testsupport
