/*
 * Fills the one table that monsters and NPCs share from two document layouts, passes the property
 * catalogue on to PropertyDefine, and empties the registry through one helper per group of tables.
 * A repeated ID keeps the record stored last.
 */
#include "data/Loader.h"

#include "data/PropertyDefine.h"
#include "data/XmlAttributes.h"

namespace game {

void Loader::LoadPropertyDictionary(const pugi::xml_node& root) { PropertyDefine::Parse(root); }

void Loader::LoadMonsters(const pugi::xml_node& root) {
  for (pugi::xml_node e : root.children("Monster")) {
    MonsterDataXML r;
    r.ID = XmlAttributes::Required<std::int32_t>(e, "ID");
    r.ResID = XmlAttributes::Required<std::string>(e, "ResName");
    r.Name = XmlAttributes::Required<std::string>(e, "Name");
    r.ThuPhuc = XmlAttributes::Required<std::int64_t>(e, "ThuPhuc");
    ListMonsters.Set(r.ID, std::move(r));
  }
}

// A document without an NPCs element gives an empty node, so the loop adds nothing. ThuPhuc is not
// read here and keeps its initial value.
void Loader::LoadNPCs(const pugi::xml_node& root) {
  for (pugi::xml_node e : root.child("NPCs").children("NPC")) {
    MonsterDataXML r;
    r.ID = XmlAttributes::Required<std::int32_t>(e, "ID");
    r.ResID = XmlAttributes::Required<std::string>(e, "ResName");
    r.Name = XmlAttributes::Required<std::string>(e, "Name");
    ListMonsters.Set(r.ID, std::move(r));
  }
}

void Loader::Reset() {
  ListMonsters.Clear();
  PropertyDefine::Reset();
  ResetItemTables();
  ResetSkillTables();
  ResetActionSetTables();
  ResetMapTables();
  ResetContentTables();
}

}  // namespace game
