#include "data/Loader.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "data/ActionSets.h"
#include "data/BinaryText.h"
#include "data/XmlAttributes.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace game {

const std::array<char32_t, 256> Loader::charTable = BinaryText::kCharTable;
std::shared_ptr<::game::CharacterActionSetXML> Loader::CharacterActionSetXML;
std::shared_ptr<::game::CharacterActionSetLayerSort> Loader::CharacterActionSetLayerSort;
std::shared_ptr<::game::MonsterActionSetXML> Loader::MonsterActionSetXML;
std::shared_ptr<::game::BulletActionSetXML> Loader::BulletActionSetXML;
Table<std::int32_t, WeaponEnhanceConfigXML> Loader::WeaponEnhanceConfigXMLs;

namespace {

using BinaryText::Reader;
using PlayerActionType = Enum::PlayerActionType;

// The sound names of the tables name clips without their file endings.
std::string WithoutFileEndings(std::string name) {
  for (std::string_view ending : {".wav", ".mp3"}) {
    for (std::size_t at = name.find(ending); at != std::string::npos; at = name.find(ending, at))
      name.erase(at, ending.size());
  }
  return name;
}

// Reads one record with `read`; an error names the record and where it starts.
template <class Read>
auto ReadRecord(Reader& in, const std::string& what, Read read) {
  const std::size_t start = in.Offset();
  try {
    return read();
  } catch (const GameDataError& e) {
    throw GameDataError(fmt::format("{0} (from offset {1}): {2}", what, start, e.what()));
  }
}

std::string Record(int number) { return fmt::format("record #{0}", number); }

void EndOfTable(const Reader& in, std::size_t size) {
  if (!in.AtEnd())
    throw GameDataError(
        fmt::format("{0} stray byte(s) after the last record, from offset {1}", size - in.Offset(), in.Offset()));
}

}  // namespace

void Loader::LoadCharacterActionSetXML(const pugi::xml_node& root) {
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
  std::vector<Division> divisions;
  for (const pugi::xml_node div : root.child("ConfigDiv").children("WeaponDiv")) {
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
  for (const Division& d : divisions) {
    WeaponEnhanceConfigXML made = WeaponEnhanceConfigXMLs.Find(-1)->Clone();
    made.ChangeCategory(d.category);
    for (auto& [series, effect] : made.EffectsBySeries) {
      for (auto& [level, details] : effect.EffectsByLevel)
        details.ChangeValue(d.thresholdAdd, d.alphaAdd, d.starAlphaAdd);
    }
    WeaponEnhanceConfigXMLs.Set(d.category, std::move(made));
  }
}

void Loader::LoadActionConfig(std::span<const std::uint8_t> bytes) {
  auto& actionNames = CharacterAnimationManager::Instance().ActionNames;
  actionNames.clear();
  if (bytes.size() < 2) return;
  Reader in(bytes);
  for (bool ride : {false, true}) {
    const std::string_view section = ride ? "riding" : "on-foot";
    const int count = ReadRecord(in, fmt::format("the {0} record count", section), [&] { return in.ReadByte(); });
    for (int number = 1; number <= count; ++number) {
      // The weapon kind, then the names of FightStand (1) to Jump (11).
      auto fields = ReadRecord(in, fmt::format("{0} record #{1}", section, number), [&] {
        std::array<std::string, 12> f;
        for (std::string& text : f) text = in.ReadText();
        return f;
      });
      auto it = actionNames.find(fields[0]);
      if (it == actionNames.end()) {
        CharacterAnimationManager::ActionByWeapon made;
        made.WeaponID = fields[0];
        for (int type = 1; type <= static_cast<int>(PlayerActionType::RunAttack); ++type)
          made.Actions[static_cast<PlayerActionType>(type)].Type = static_cast<PlayerActionType>(type);
        it = actionNames.emplace(fields[0], std::move(made)).first;
      }
      auto name = [&](PlayerActionType type) -> std::string& {
        auto& action = it->second.Actions[type];
        return ride ? action.Ride : action.Normal;
      };
      for (int type = 1; type <= static_cast<int>(PlayerActionType::Jump); ++type)
        name(static_cast<PlayerActionType>(type)) = fields[static_cast<std::size_t>(type)];
      // Running attacks use the running pictures.
      name(PlayerActionType::RunAttack) = fields[static_cast<std::size_t>(PlayerActionType::Run)];
    }
  }
  EndOfTable(in, bytes.size());
}

void Loader::LoadCharacterActionSetSound(std::span<const std::uint8_t> bytes) {
  auto& manager = CharacterAnimationManager::Instance();
  manager.MaleSounds.clear();
  manager.FemaleSounds.clear();
  Reader in(bytes);
  CharacterActionSetSoundBundleDir = ReadRecord(in, "the header", [&] { return in.ReadText(); });
  for (int number = 1; !in.AtEnd(); ++number) {
    auto [action, male, female] = ReadRecord(in, Record(number), [&] {
      std::string a = in.ReadText(), m = in.ReadText();
      return std::tuple{std::move(a), std::move(m), in.ReadText()};
    });
    manager.MaleSounds[action] = {action, WithoutFileEndings(std::move(male))};
    manager.FemaleSounds[action] = {action, WithoutFileEndings(std::move(female))};
  }
}

void Loader::LoadMonsterActionSetSound(std::span<const std::uint8_t> bytes) {
  auto& sounds = MonsterAnimationManager::Instance().Sounds;
  sounds.clear();
  Reader in(bytes);
  MonsterActionSetSoundBundleDir = ReadRecord(in, "the header", [&] { return in.ReadText(); });
  for (int number = 1; !in.AtEnd(); ++number) {
    MonsterAnimationManager::SoundByRes r = ReadRecord(in, Record(number), [&] {
      MonsterAnimationManager::SoundByRes s;
      for (std::string* field : {&s.ResID, &s.FightStand, &s.NormalStand, &s.Run, &s.Wound, &s.Die, &s.NormalAttack,
                                 &s.CritAttack})
        *field = in.ReadText();
      return s;
    });
    std::string key = r.ResID;
    sounds[std::move(key)] = std::move(r);
  }
}

void Loader::LoadBulletActionSetSound(std::span<const std::uint8_t> bytes) {
  auto& sounds = BulletAnimationManager::Instance().Sounds;
  sounds.clear();
  Reader in(bytes);
  for (int number = 1; !in.AtEnd(); ++number) {
    BulletAnimationManager::SoundInfo r = ReadRecord(in, Record(number), [&] {
      const std::size_t at = in.Offset();
      const std::string id = in.ReadText();
      std::optional<std::int32_t> parsed = XmlAttributes::Parse<std::int32_t>(id);
      if (!parsed)
        throw GameDataError(fmt::format("the bullet identifier \"{0}\" at offset {1} is not a 32-bit integer", id, at));
      BulletAnimationManager::SoundInfo s;
      s.ID = *parsed;
      s.SoundFly = WithoutFileEndings(in.ReadText());
      s.SoundFadeOut = WithoutFileEndings(in.ReadText());
      s.SoundExplode = WithoutFileEndings(in.ReadText());
      return s;
    });
    sounds[r.ID] = std::move(r);
  }
}

void Loader::ResetActionSetTables() {
  CharacterActionSetXML.reset();
  CharacterActionSetLayerSort.reset();
  MonsterActionSetXML.reset();
  BulletActionSetXML.reset();
  WeaponEnhanceConfigXMLs.Clear();
  CharacterActionSetSoundBundleDir.clear();
  MonsterActionSetSoundBundleDir.clear();
  auto& character = CharacterAnimationManager::Instance();
  character.ActionNames.clear();
  character.MaleSounds.clear();
  character.FemaleSounds.clear();
  MonsterAnimationManager::Instance().Sounds.clear();
  BulletAnimationManager::Instance().Sounds.clear();
}

}  // namespace game
