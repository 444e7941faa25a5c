/*
 * Turns a JSON source into the bytes of one binary table, refusing whatever the table's layout has
 * no place for. A command-line name picks the kind, and the kind picks which members are due and
 * in what order they are appended to a single byte vector. Errors gather their place on the way
 * out: the helpers name the member and the outermost function puts the source's path in front. The
 * file is written only after the whole table has been built, so a refused source writes no table.
 */
#include "ActionTables.h"

#include <fstream>
#include <limits>
#include <string>

#include "Pack.h"
#include "data/BinaryText.h"
#include "data/XmlAttributes.h"
#include "engine/AtomicFile.h"

namespace pack {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The members of one source object, in the order given; every one required, no other allowed.
std::vector<const json*> Members(const json& object, const std::string& where,
                                 std::initializer_list<const char*> names) {
  if (!object.is_object()) throw PackError(where + ": an object is due");
  // Unknown members are looked for before missing ones, so a misspelt "Femal" is reported under
  // its own name and not as a missing "Female".
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* name : names) known = known || key == name;
    if (!known) throw PackError(where + ": unknown member \"" + key + "\"");
  }
  std::vector<const json*> members;
  for (const char* name : names) {
    auto it = object.find(name);
    if (it == object.end()) throw PackError(where + ": member \"" + name + "\" is missing");
    // The pointers lead into the caller's object and hold only as long as it lives unchanged.
    members.push_back(&*it);
  }
  return members;
}

const json& List(const json& value, const std::string& where) {
  if (!value.is_array()) throw PackError(where + ": a list is due");
  return value;
}

void Text(std::vector<std::uint8_t>& out, const json& value, const std::string& where) {
  if (!value.is_string()) throw PackError(where + ": a text is due");
  try {
    game::BinaryText::AppendText(out, value.get_ref<const std::string&>());
  } catch (const game::GameDataError& e) {
    // The encoder knows the text but not where it came from, so its error is thrown again with the
    // member's place in front.
    throw PackError(where + ": " + e.what());
  }
}

// Each record of the list: its named members as text fields, in that order.
void Records(std::vector<std::uint8_t>& out, const json& list, const std::string& where,
             std::initializer_list<const char*> names) {
  // Writes no count of its own: an empty list adds no bytes, and a table that needs a count has to
  // write it first.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    std::vector<const json*> members = Members(list[i], at, names);
    auto name = names.begin();
    // Members returns its results in the order of names, so both advance together and an error
    // reads like "Sounds[0].Male".
    for (const json* member : members) Text(out, *member, at + "." + *name++);
  }
}

void ActionNames(std::vector<std::uint8_t>& out, const json& source) {
  std::vector<const json*> sections = Members(source, "the source", {"OnFoot", "Riding"});
  const char* sectionNames[] = {"OnFoot", "Riding"};
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const json& list = List(*sections[s], sectionNames[s]);
    // Checked before the cast below, where 256 would become a count of 0 followed by 256 records.
    if (list.size() > 255) throw PackError(std::string(sectionNames[s]) + ": a count byte holds at most 255 records");
    out.push_back(static_cast<std::uint8_t>(list.size()));
    Records(out, list, sectionNames[s],
            {"Weapon", "FightStand", "NormalStand", "Walk", "Run", "Wound", "Die", "NormalAttack", "CritAttack",
             "Magic", "Sit", "Jump"});
  }
}

void BulletSounds(std::vector<std::uint8_t>& out, const json& source) {
  // The vector is a temporary, but its pointer leads into source, so the reference stays valid
  // after the vector is gone.
  const json& list = List(*Members(source, "the source", {"Sounds"})[0], "Sounds");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = "Sounds[" + std::to_string(i) + "]";
    std::vector<const json*> m = Members(list[i], at, {"ID", "Fly", "FadeOut", "Explode"});
    const json& id = *m[0];
    constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    // The unsigned case comes first because is_number_integer is also true for unsigned values,
    // and one above the 64-bit signed range would wrap if read as signed. 2147483648 is refused
    // here, as are a fraction and the string "7".
    const bool fits = id.is_number_unsigned()  ? id.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMost)
                      : id.is_number_integer() ? id.get<std::int64_t>() >= kLeast && id.get<std::int64_t>() <= kMost
                                               : false;
    if (!fits) throw PackError(at + ".ID: a 32-bit integer is due");
    // The number is stored as decimal text, so -5 becomes the field "-5"; it is wrapped in json
    // because Text takes a json value.
    Text(out, json(std::to_string(id.get<std::int64_t>())), at + ".ID");
    Text(out, *m[1], at + ".Fly");
    Text(out, *m[2], at + ".FadeOut");
    Text(out, *m[3], at + ".Explode");
  }
}

}  // namespace

std::optional<ActionTable> ActionTableNamed(std::string_view name) {
  if (name == "actions") return ActionTable::Actions;
  if (name == "character-sounds") return ActionTable::CharacterSounds;
  if (name == "monster-sounds") return ActionTable::MonsterSounds;
  if (name == "bullet-sounds") return ActionTable::BulletSounds;
  return std::nullopt;
}

std::vector<std::uint8_t> ActionTableBytes(ActionTable kind, const json& source) {
  std::vector<std::uint8_t> out;
  switch (kind) {
    case ActionTable::Actions:
      ActionNames(out, source);
      break;
    case ActionTable::CharacterSounds: {
      std::vector<const json*> m = Members(source, "the source", {"BundleDir", "Sounds"});
      // The bundle folder comes once, ahead of the records, which follow without a count.
      Text(out, *m[0], "BundleDir");
      Records(out, List(*m[1], "Sounds"), "Sounds", {"Action", "Male", "Female"});
      break;
    }
    case ActionTable::MonsterSounds: {
      std::vector<const json*> m = Members(source, "the source", {"BundleDir", "Sounds"});
      Text(out, *m[0], "BundleDir");
      Records(out, List(*m[1], "Sounds"), "Sounds",
              {"ResID", "FightStand", "NormalStand", "Run", "Wound", "Die", "NormalAttack", "CritAttack"});
      break;
    }
    case ActionTable::BulletSounds:
      BulletSounds(out, source);
      break;
  }
  return out;
}

void WriteActionTable(ActionTable kind, const fs::path& source, const fs::path& out) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw PackError("cannot read " + source.string());
  json parsed;
  try {
    parsed = json::parse(in);
  } catch (const json::exception& e) {
    throw PackError(source.string() + ": " + e.what());
  }
  std::vector<std::uint8_t> bytes;
  try {
    // Built in full before the output is touched. The path added on failure gives a message such
    // as "source.json: Sounds[0].ID: ...".
    bytes = ActionTableBytes(kind, parsed);
  } catch (const PackError& e) {
    throw PackError(source.string() + ": " + e.what());
  }
  // A bare file name has an empty parent, and then there is no folder to create.
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  engine::AtomicWriteFile(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace pack
