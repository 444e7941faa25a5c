/*
 * Fills the registry's static skill tables from XML, one loader per table, each turning the
 * matching direct children of the root it is given into records keyed by ID or by property name.
 * The loaders are independent except for one link: LoadSkillData hands the attribute lists to the
 * skill parser, so LoadSkillAttribute must have run before it. Most loaders empty their table
 * first and so replace its content, while LoadEffects adds to what is there. ResetSkillTables
 * empties everything, including the sound bundle directory read along with the skills.
 */
#include "data/Loader.h"
#include "data/SkillData.h"
#include "data/XmlAttributes.h"

namespace game {

// Skills are keyed by a 64-bit integer, unlike the 32-bit keys of the other numeric tables here,
// so a key should not be narrowed on its way to a lookup.
Table<std::int64_t, SkillDataEx> Loader::Skills;
Table<std::string, SkillConfigAttribute> Loader::SkillAttributeLists;
Table<std::int32_t, EnchantSkill> Loader::EnchantSkills;
Table<std::int32_t, AutoSkill> Loader::AutoSkills;
Table<std::int32_t, StateEffectXML> Loader::ListEffects;
Table<std::int32_t, BulletConfig> Loader::BulletConfigs;

// No Clear here, unlike the other loaders: several roots can be loaded one after another and their
// effects gather in one table. Entries from earlier calls stay until ResetSkillTables.
void Loader::LoadEffects(const pugi::xml_node& root) {
  for (pugi::xml_node e : root.children("StateEffect")) {
    StateEffectXML r = StateEffectXML::Parse(e);
    ListEffects.Set(r.ID, std::move(r));
  }
}

void Loader::LoadSkillAttribute(const pugi::xml_node& root) {
  // Skills parsed after this point see only the new lists, so a reload of the attributes should be
  // followed by a reload of the skills.
  SkillAttributeLists.Clear();
  for (pugi::xml_node e : root.children("Skill")) {
    SkillConfigAttribute r = SkillConfigAttribute::Parse(e, SkillAttributeLists.memory());
    std::string name = r.PropertyName;  // the record may be moved from before the key is read
    SkillAttributeLists.Set(name, std::move(r));
  }
}

// Reads elements called Skill, as LoadSkillAttribute and LoadSkillData do, so the element name
// does not tell the three inputs apart; the caller must pass the right root.
void Loader::LoadEnchantSkill(const pugi::xml_node& root) {
  EnchantSkills.Clear();
  for (pugi::xml_node e : root.children("Skill")) {
    EnchantSkill r = EnchantSkill::Parse(e, EnchantSkills.memory());
    EnchantSkills.Set(r.ID, std::move(r));
  }
}

void Loader::LoadAutoSkill(const pugi::xml_node& root) {
  AutoSkills.Clear();
  for (pugi::xml_node e : root.children("AutoSkill")) {
    // The parser is given the memory() of the table that will hold the record, as in the other
    // loaders that pass it.
    AutoSkill r = AutoSkill::Parse(e, AutoSkills.memory());
    AutoSkills.Set(r.ID, std::move(r));
  }
}

void Loader::LoadSkillData(const pugi::xml_node& root) {
  Skills.Clear();
  // The directory is an attribute of the root, not of a skill, so it is read once before the loop.
  // Skills is already empty by then, so an exception here or in a later Parse would leave it empty
  // or partly filled.
  SkillCastSoundBundleDir = XmlAttributes::Required<std::string>(root, "SkillCastSoundBundleDir");
  for (pugi::xml_node e : root.children("Skill")) {
    // Attributes are taken from SkillAttributeLists as filled so far; with that table empty, the
    // parser would have no list to find.
    SkillDataEx r = SkillDataEx::Parse(e, SkillAttributeLists, Skills.memory());
    Skills.Set(r.ID, std::move(r));
  }
}

void Loader::LoadBulletConfig(const pugi::xml_node& root) {
  // A root without Bullet children leaves the table empty, since the loop then has nothing to
  // visit.
  BulletConfigs.Clear();
  for (pugi::xml_node e : root.children("Bullet")) {
    BulletConfig r = BulletConfig::Parse(e);
    BulletConfigs.Set(r.ID, std::move(r));
  }
}

void Loader::ResetSkillTables() {
  Skills.Clear();
  SkillAttributeLists.Clear();
  EnchantSkills.Clear();
  AutoSkills.Clear();
  ListEffects.Clear();
  BulletConfigs.Clear();
  // This string is filled by LoadSkillData, so it is dropped together with the skills it was read
  // with.
  SkillCastSoundBundleDir.clear();
}

}  // namespace game
