// Game data from files and from the server: the four binary action and sound tables, and the
// portable property text. GameDataError is the only way bad data may fail; anything else is a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/PropertyDictionary.h"
#include "data/XmlAttributes.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace {

using game::GameDataError;
using game::Loader;

// Loader::Reset would pull in every loader's sources; these are all the binary tables write.
void ResetTables() {
  auto& character = game::CharacterAnimationManager::Instance();
  character.ActionNames.clear();
  character.MaleSounds.clear();
  character.FemaleSounds.clear();
  game::MonsterAnimationManager::Instance().Sounds.clear();
  game::BulletAnimationManager::Instance().Sounds.clear();
  Loader::CharacterActionSetSoundBundleDir.clear();
  Loader::MonsterActionSetSoundBundleDir.clear();
}

[[noreturn]] void Escaped(const char* what) {
  std::fprintf(stderr, "fuzz: an exception other than GameDataError escaped: %s\n", what);
  std::abort();
}

template <class Run>
void OnlyGameDataError(Run run) {
  try {
    run();
  } catch (const GameDataError&) {
  } catch (const std::exception& e) {
    Escaped(e.what());
  } catch (...) {
    Escaped("not a std::exception");
  }
}

void PropertyText(std::string_view text) {
  std::unique_ptr<game::PropertyDictionary> bag;
  OnlyGameDataError([&] { bag = game::PropertyDictionary::FromPortableDBString(text); });
  if (!bag) return;
  FuzzCheck(!text.empty(), "an empty text gave a bag");
  FuzzCheck(bag->Count() > 0, "a bag came back without entries");
  std::string back;
  try {
    back = bag->ToPortableDBString();
  } catch (...) {
    FuzzCheck(false, "writing a decoded bag threw");
  }
  FuzzCheck(back.empty(), "an entry without a catalogue definition was written");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The bags are written against an empty catalogue, so every entry must be left out.
  FuzzCheck(game::PropertyDefine::PropertiesByID.empty(), "the catalogue is not empty");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ResetTables();
  std::span<const std::uint8_t> rest(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: OnlyGameDataError([&] { Loader::LoadActionConfig(rest); }); break;
    case 1: OnlyGameDataError([&] { Loader::LoadCharacterActionSetSound(rest); }); break;
    case 2: OnlyGameDataError([&] { Loader::LoadMonsterActionSetSound(rest); }); break;
    case 3: OnlyGameDataError([&] { Loader::LoadBulletActionSetSound(rest); }); break;
    default: PropertyText(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size())); break;
  }
  return 0;
}
