/*
 * Parses the action-set documents into shared objects and builds the weapon enhancement settings
 * per category from explicit entries plus a template. A shared pointer is replaced only after
 * Parse has returned, so a parse error leaves the earlier object in place. The weapon table is
 * instead cleared and refilled in place, and an error part way leaves it incomplete.
 */
#include "data/Loader.h"

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/ActionSets.h"
#include "data/BinaryText.h"
#include "data/XmlAttributes.h"

namespace game {

const std::array<char32_t, 256> Loader::charTable = BinaryText::kCharTable;
std::shared_ptr<::game::CharacterActionSetXML> Loader::CharacterActionSetXML;
std::shared_ptr<::game::CharacterActionSetLayerSort> Loader::CharacterActionSetLayerSort;
std::shared_ptr<::game::MonsterActionSetXML> Loader::MonsterActionSetXML;
std::shared_ptr<::game::BulletActionSetXML> Loader::BulletActionSetXML;
Table<std::int32_t, WeaponEnhanceConfigXML> Loader::WeaponEnhanceConfigXMLs;

void Loader::LoadCharacterActionSetXML(const pugi::xml_node& root) {
  // The leading ::game:: is needed because inside Loader the plain name means the static member,
  // not the type.
  CharacterActionSetXML = std::make_shared<::game::CharacterActionSetXML>(::game::CharacterActionSetXML::Parse(root));
}

void Loader::LoadCharacterActionSetLayerSort(const pugi::xml_node& root) {
  CharacterActionSetLayerSort =
      std::make_shared<::game::CharacterActionSetLayerSort>(::game::CharacterActionSetLayerSort::Parse(root));
}

void Loader::LoadMonsterActionSetXML(const pugi::xml_node& root) {
  MonsterActionSetXML = std::make_shared<::game::MonsterActionSetXML>(::game::MonsterActionSetXML::Parse(root));
}

void Loader::LoadBulletActionSetXML(const pugi::xml_node& root) {
  BulletActionSetXML = std::make_shared<::game::BulletActionSetXML>(::game::BulletActionSetXML::Parse(root));
}

void Loader::LoadWeaponEnhanceEffectConfig(const pugi::xml_node& root) {
  struct Division {
    std::int32_t category;
    std::int32_t thresholdAdd;
    float alphaAdd;
    float starAlphaAdd;
  };
  // Read before the table is cleared, so a malformed WeaponDiv throws while the earlier settings
  // are still whole.
  std::vector<Division> divisions;
  for (const pugi::xml_node div : root.child("ConfigDiv").children("WeaponDiv")) {
    // The two alpha amounts are written as whole percents: 25 becomes 0.25, while the threshold
    // stays an integer.
    divisions.push_back({XmlAttributes::Required<std::int32_t>(div, "Category"),
                         XmlAttributes::Required<std::int32_t>(div, "BodyGlowThresholdAdd"),
                         static_cast<float>(XmlAttributes::Required<std::int32_t>(div, "BodyAlphaAdd")) / 100.f,
                         static_cast<float>(XmlAttributes::Required<std::int32_t>(div, "StarAlphaAdd")) / 100.f});
  }
  WeaponEnhanceConfigXMLs.Clear();
  for (const pugi::xml_node weapon : root.children("Weapon")) {
    WeaponEnhanceConfigXML r = WeaponEnhanceConfigXML::Parse(weapon);
    WeaponEnhanceConfigXMLs.Set(r.Category, std::move(r));
  }
  // Every category falls back to the template, so a file without one is broken.
  if (!WeaponEnhanceConfigXMLs.Contains(-1))
    throw GameDataError(fmt::format("<{0}>: there is no <Weapon Category=\"-1\">, the template of the categories",
                                    root.name()));
  // Runs after the Weapon entries, so a division whose category also has its own Weapon entry
  // takes that entry's place.
  for (const Division& d : divisions) {
    // A fresh clone keeps one division's adjustments out of the next, and the template is looked
    // up again because the Set below may move the records.
    WeaponEnhanceConfigXML made = WeaponEnhanceConfigXMLs.Find(-1)->Clone();
    made.ChangeCategory(d.category);
    for (auto& [series, effect] : made.EffectsBySeries) {
      for (auto& [level, details] : effect.EffectsByLevel)
        details.ChangeValue(d.thresholdAdd, d.alphaAdd, d.starAlphaAdd);
    }
    WeaponEnhanceConfigXMLs.Set(d.category, std::move(made));
  }
}

// charTable is constant and stays; the two sound archive names go back to empty with the tables.
void Loader::ResetActionSetTables() {
  CharacterActionSetXML.reset();
  CharacterActionSetLayerSort.reset();
  MonsterActionSetXML.reset();
  BulletActionSetXML.reset();
  WeaponEnhanceConfigXMLs.Clear();
  CharacterActionSetSoundBundleDir.clear();
  MonsterActionSetSoundBundleDir.clear();
}

}  // namespace game
