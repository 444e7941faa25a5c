#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pack {

// The binary action and sound tables of the configuration archive, written from a readable JSON
// source (the sample's are in data/sample/tables/). Every text goes through the client's own
// encoder (game::BinaryText), so what the tool writes is what the client reads.
//
//   actions           {"OnFoot": [record...], "Riding": [record...]}, each record
//                     {"Weapon", "FightStand", "NormalStand", "Walk", "Run", "Wound", "Die",
//                      "NormalAttack", "CritAttack", "Magic", "Sit", "Jump"}; up to 255 per list
//   character-sounds  {"BundleDir", "Sounds": [{"Action", "Male", "Female"}...]}
//   monster-sounds    {"BundleDir", "Sounds": [{"ResID", "FightStand", "NormalStand", "Run",
//                      "Wound", "Die", "NormalAttack", "CritAttack"}...]}
//   bullet-sounds     {"Sounds": [{"ID" (a 32-bit integer), "Fly", "FadeOut", "Explode"}...]}
//
// Every member is required and texts are strings; an unknown member is refused, so a misspelt
// one cannot drop a field.
enum class ActionTable { Actions, CharacterSounds, MonsterSounds, BulletSounds };

// The kind of its command-line name; none for another name.
std::optional<ActionTable> ActionTableNamed(std::string_view name);

// PackError naming the place in the source of anything that cannot be written.
std::vector<std::uint8_t> ActionTableBytes(ActionTable kind, const nlohmann::json& source);
void WriteActionTable(ActionTable kind, const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace pack
