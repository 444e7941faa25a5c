// The binary action and sound tables of the registry: steps of the load sequence that write the
// animation managers' tables, which is why they are the game's and not the game data's.

#include "data/Loader.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "data/BinaryText.h"
#include "data/XmlAttributes.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace game {

namespace {

using BinaryText::Reader;
using PlayerActionType = Enum::PlayerActionType;

// The sound names of the tables name clips without their file endings.
std::string WithoutFileEndings(std::string name) {
  // The endings go wherever they stand in the name, one kind after the other: "x.wav.mp3" is
  // "x.mp3" after the first pass and "x" after the second. Case counts, and a name that is just
  // ".wav" ends up empty.
  for (std::string_view ending : {".wav", ".mp3"}) {
    // The search resumes at the spot of the erase because the rest of the name has moved up to it;
    // that is how "dam.wav.wav" loses both endings.
    for (std::size_t at = name.find(ending); at != std::string::npos; at = name.find(ending, at))
      name.erase(at, ending.size());
  }
  return name;
}

// Reads one record with `read`; an error names the record and where it starts.
template <class Read>
auto ReadRecord(Reader& in, const std::string& what, Read read) {
  // Taken before `read` advances the reader, so the message can give the record's start beside the
  // offset of the fault itself.
  const std::size_t start = in.Offset();
  try {
    return read();
  } catch (const GameDataError& e) {
    throw GameDataError(fmt::format("{0} (from offset {1}): {2}", what, start, e.what()));
  }
}

std::string Record(int number) { return fmt::format("record #{0}", number); }

// Needed where records are counted, since bytes can then be left over; the sound tables read to
// the end and take whatever follows as another record.
void EndOfTable(const Reader& in, std::size_t size) {
  if (!in.AtEnd())
    throw GameDataError(
        fmt::format("{0} stray byte(s) after the last record, from offset {1}", size - in.Offset(), in.Offset()));
}

}  // namespace

// Reads two sections, each a count byte and that many records of twelve texts. Both write into the
// same entry per weapon kind, the first its Normal names, the second its Ride names. Records are
// stored as they are read, so an error leaves the earlier ones in the table.
void Loader::LoadActionConfig(std::span<const std::uint8_t> bytes) {
  auto& actionNames = CharacterAnimationManager::Instance().ActionNames;
  actionNames.clear();
  // The two count bytes are the least a table can hold. Anything shorter leaves the names cleared
  // and is no error.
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
      // A kind met for the first time, in either section, gets an action for each type with empty
      // names, so a kind that only rides still has its Normal entries.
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
      // Slot 0 holds the weapon kind, so a type's number is also its field index. A kind repeated
      // within a section overwrites its earlier names.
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
  // A header that can't be read throws before the assignment: the sound maps are empty by then,
  // but the archive name keeps its former value.
  CharacterActionSetSoundBundleDir = ReadRecord(in, "the header", [&] { return in.ReadText(); });
  for (int number = 1; !in.AtEnd(); ++number) {
    auto [action, male, female] = ReadRecord(in, Record(number), [&] {
      // The texts must be taken in file order: declarators are initialised one after the other, so
      // the action is read before the male name, and the female name comes last.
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
    // The key is a copy, so the stored record keeps its own ResID.
    std::string key = r.ResID;
    sounds[std::move(key)] = std::move(r);
  }
}

// This table has no header: the first byte already belongs to a record, and empty input simply
// means no bullets.
void Loader::LoadBulletActionSetSound(std::span<const std::uint8_t> bytes) {
  auto& sounds = BulletAnimationManager::Instance().Sounds;
  sounds.clear();
  Reader in(bytes);
  for (int number = 1; !in.AtEnd(); ++number) {
    BulletAnimationManager::SoundInfo r = ReadRecord(in, Record(number), [&] {
      // Kept so that the error can point at the identifier after the reader has moved past it.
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

}  // namespace game
