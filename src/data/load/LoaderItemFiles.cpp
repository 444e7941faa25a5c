// The item step of the load sequence: every item file of the configuration archive, read as the
// sequence reads its other files.

#include "data/Loader.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/XmlAttributes.h"
#include "engine/Archive.h"
#include "shell/ResourceLoader.h"

namespace game {

namespace {

// In load order; item identifiers are unique across all of them.
constexpr std::array<const char*, 40> kItemFiles = {
    "Assets/Config/Items/BasicItem/mask.xml",
    "Assets/Config/Items/BasicItem/wind.xml",
    "Assets/Config/Items/BasicItem/trangsuc.xml",
    "Assets/Config/Items/BasicItem/garment.xml",
    "Assets/Config/Items/BasicItem/outhat.xml",
    "Assets/Config/Items/BasicItem/amulet.xml",
    "Assets/Config/Items/BasicItem/armor.xml",
    "Assets/Config/Items/BasicItem/belt.xml",
    "Assets/Config/Items/BasicItem/book.xml",
    "Assets/Config/Items/BasicItem/boots.xml",
    "Assets/Config/Items/BasicItem/chop.xml",
    "Assets/Config/Items/BasicItem/cuff.xml",
    "Assets/Config/Items/BasicItem/helm.xml",
    "Assets/Config/Items/BasicItem/horse.xml",
    "Assets/Config/Items/BasicItem/mantle.xml",
    "Assets/Config/Items/BasicItem/meleeweapon.xml",
    "Assets/Config/Items/BasicItem/necklace.xml",
    "Assets/Config/Items/BasicItem/pendant.xml",
    "Assets/Config/Items/BasicItem/rangeweapon.xml",
    "Assets/Config/Items/BasicItem/ring.xml",
    "Assets/Config/Items/BasicItem/signet.xml",
    "Assets/Config/Items/BasicItem/zhen.xml",
    "Assets/Config/Items/Crafting/amulet.xml",
    "Assets/Config/Items/Crafting/armor.xml",
    "Assets/Config/Items/Crafting/belt.xml",
    "Assets/Config/Items/Crafting/boots.xml",
    "Assets/Config/Items/Crafting/cuff.xml",
    "Assets/Config/Items/Crafting/helm.xml",
    "Assets/Config/Items/Crafting/meleeweapon.xml",
    "Assets/Config/Items/Crafting/necklace.xml",
    "Assets/Config/Items/Crafting/pendant.xml",
    "Assets/Config/Items/Crafting/rangeweapon.xml",
    "Assets/Config/Items/Crafting/ring.xml",
    "Assets/Config/Items/SetItem/greenequip.xml",
    "Assets/Config/Items/BasicItem/PetEquip.xml",
    "Assets/Config/Items/BasicItem/PetEquip1.xml",
    "Assets/Config/Items/Other/medicine.xml",
    "Assets/Config/Items/Other/scriptitem.xml",
    "Assets/Config/Items/Other/stuffitem.xml",
    "Assets/Config/Items/Other/taskquest.xml",
};
// The two rule tables stay out of kItemFiles because their elements parse into other record types
// and take no part in the duplicate ItemID check.
constexpr const char* kMagicAttribLevels = "Assets/Config/Items/MagicAttribLevel.xml";
constexpr const char* kSuiteActiveProps = "Assets/Config/Items/SuiteActiveProp.xml";

// The file that first stored each ItemID, for the duplicate's message.
using ItemOrigins = std::unordered_map<std::int32_t, std::string_view>;

// Returns a document that is not null, or throws. A null from the bundle loader can mean an absent
// file or bad XML, so the archive is asked afterwards which of the two it was.
std::unique_ptr<pugi::xml_document> ReadDocument(const engine::Archive& archive, const char* path) {
  std::unique_ptr<pugi::xml_document> doc = ResourceLoader::LoadXMLFromBundle(&archive, path);
  if (!doc)
    throw GameDataError(fmt::format("{0}: {1}", path,
                                    archive.Contains(path) ? "the file is not well-formed XML"
                                                           : "the file is not in the archive"));
  return doc;
}

// Parses every child element of the file's root with Record::Parse, its error naming the file,
// and hands the record to store.
template <class Record, class Store>
void ForEachRecord(const engine::Archive& archive, const char* path, Store store) {
  // Owns the tree for the whole loop: the nodes are handles into it and would dangle if the
  // document went first.
  std::unique_ptr<pugi::xml_document> doc = ReadDocument(archive, path);
  for (pugi::xml_node e : doc->document_element().children()) {
    // Text between elements is a child node too and is passed over. Element names are not looked
    // at here, so Item and Equip elements both reach Record::Parse.
    if (e.type() != pugi::node_element) continue;
    // The try covers Parse alone, so an exception from store passes through unprefixed; the
    // duplicate's message already names its files and would otherwise carry the path twice.
    store([&] {
      try {
        return Record::Parse(e);
      } catch (const GameDataError& error) {
        throw GameDataError(fmt::format("{0}: {1}", path, error.what()));
      }
    }());
  }
}

void LoadItemFromPath(const engine::Archive& archive, const char* path, ItemOrigins& origins) {
  ForEachRecord<ItemData>(archive, path, [&](ItemData item) {
    // try_emplace leaves an existing entry alone, so on a repeat first->second is still the
    // earlier path. With 1001 in mask.xml and again in medicine.xml, the error gives medicine.xml
    // as the place and mask.xml as the first. The stored views point at the string literals of
    // kItemFiles, which outlive the map.
    auto [first, added] = origins.try_emplace(item.ItemID, path);
    if (!added)
      throw GameDataError(fmt::format("duplicate ItemID {0} in {1}, first in {2}", item.ItemID, path, first->second));
    Loader::Items.Set(item.ItemID, std::move(item));
  });
}

}  // namespace

// Refills the tables from nothing, so a repeat load does not add to the previous one. An error
// leaves them holding what was read up to then, and the two closing calls do not run.
void Loader::LoadItems(const engine::Archive& archive) {
  Items.Clear();
  MagicAttribLevels.clear();
  SuiteActiveProps.clear();
  // One map serves all the item files, which is what makes a duplicate across files visible.
  ItemOrigins origins;
  for (const char* path : kItemFiles) LoadItemFromPath(archive, path, origins);
  // push_back keeps file order, so the place of an element among the file's elements is its index
  // in the table.
  ForEachRecord<MagicAttribLevel>(archive, kMagicAttribLevels,
                                  [](MagicAttribLevel r) { MagicAttribLevels.push_back(std::move(r)); });
  ForEachRecord<SuiteActiveProp>(archive, kSuiteActiveProps,
                                 [](SuiteActiveProp r) { SuiteActiveProps.push_back(std::move(r)); });
  ActivateItemConfig();
  LoadAccrueSeries();
}

}  // namespace game
