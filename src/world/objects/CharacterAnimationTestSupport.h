#pragma once

// A character model on the sample data for tests and benchmarks: the sample's sprite catalogue,
// layer order, action and sound tables and items, a resource cache over the packed sample
// archives, and a model whose nineteen part objects are bound to an animator, under a camera.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/load/LoadConfig.h"
#include "data/Loader.h"
#include "engine/Archive.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"
#include "audio/AudioPlayer.h"
#include "net/MyDateTime.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"
#include "world/objects/CharacterAnimation2D.h"

namespace game::testing {

// The sample's items in the sample catalogue's looks.
constexpr int kLeatherArmour = 1601;  // nam_giap_da_moi
constexpr int kWarriorHelm = 2201;    // nam_mu_da
constexpr int kSword = 2501;          // kiem_sat
constexpr int kRedCloak = 2401;       // phi_phong_do
constexpr int kFestiveGarment = 1301;  // nam_ngoai_trang_tet
constexpr int kStrawHat = 1401;        // non_la
constexpr int kBlackHorse = 2301;      // ngua_o

// Reads the tables the character animation needs from the packed sample configuration.
inline void LoadCharacterTables(const std::filesystem::path& sampleData, const std::string& key) {
  std::ifstream in(sampleData / "Data/Config.rpk", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  RBResourceCrypto::SetKey(key);
  RBResourceCrypto::Decrypt(bytes);
  RBResourceCrypto::Reset();
  auto archive = engine::Archive::OpenBytes(std::move(bytes), "Config.rpk");
  LoadConfig::ReadStep(*archive,
                       {{{"Assets/Config/CharacterActionSet.xml", &Loader::LoadCharacterActionSetXML},
                         {"Assets/Config/CharacterActionSet/CharacterActionSetLayerSort.xml",
                          &Loader::LoadCharacterActionSetLayerSort},
                         {"Assets/Config/WeaponEnhanceConfig.xml", &Loader::LoadWeaponEnhanceEffectConfig},
                         {"Assets/Config/CharacterActionSet/ActionConfig.xml", nullptr, &Loader::LoadActionConfig},
                         {"Assets/Config/CharacterActionSet/CharacterActionSetSound.xml", nullptr,
                          &Loader::LoadCharacterActionSetSound}},
                        -1,
                        &Loader::LoadItems});
}

// One model: the animator on "Model", each layer on a child named after it, the glows on the
// weapon objects, a sound player on the model, all seen by a camera at the origin.
struct CharacterModel {
  engine::SceneObject* object = nullptr;
  CharacterAnimation2D* anim = nullptr;
  AudioPlayer* audio = nullptr;
  std::map<std::string, engine::SpriteRenderer*> layers;

  CharacterModel(engine::Scene& scene, const std::string& name, bool withSound = true) {
    object = scene.CreateObject(name);
    if (withSound) {
      object->AddComponent<engine::AudioSource>();
      audio = object->AddComponent<AudioPlayer>();
    }
    anim = object->AddComponent<CharacterAnimation2D>();
    using L = engine::Handle<engine::SpriteRenderer> CharacterAnimation2D::*;
    const std::pair<const char*, L> bindings[] = {
        {"Armor", &CharacterAnimation2D::Armor}, {"Head", &CharacterAnimation2D::Head},
        {"Hair", &CharacterAnimation2D::Hair}, {"LeftHand", &CharacterAnimation2D::LeftHand},
        {"RightHand", &CharacterAnimation2D::RightHand}, {"HeadOut", &CharacterAnimation2D::HeadOut},
        {"HairOut", &CharacterAnimation2D::HairOut}, {"LeftHandOut", &CharacterAnimation2D::LeftHandOut},
        {"RightHandOut", &CharacterAnimation2D::RightHandOut}, {"LeftWeapon", &CharacterAnimation2D::LeftWeapon},
        {"RightWeapon", &CharacterAnimation2D::RightWeapon}, {"Mantle", &CharacterAnimation2D::Mantle},
        {"HorseHead", &CharacterAnimation2D::HorseHead}, {"HorseBody", &CharacterAnimation2D::HorseBody},
        {"HorseTail", &CharacterAnimation2D::HorseTail}, {"Wind", &CharacterAnimation2D::Wind},
        {"Garment", &CharacterAnimation2D::Garment}, {"Outhat", &CharacterAnimation2D::Outhat},
        {"TrangSuc", &CharacterAnimation2D::TrangSuc},
    };
    for (const auto& [layer, member] : bindings) {
      std::string part = layer;
      engine::SceneObject* child = scene.CreateObject(part, object);
      auto* renderer = child->AddComponent<engine::SpriteRenderer>();
      anim->*member = renderer;
      layers[part] = renderer;
    }
    auto* right = layers["RightWeapon"]->gameObject().AddComponent<WeaponEnhanceEffect_Particle>();
    right->Weapon = layers["RightWeapon"];
    auto* left = layers["LeftWeapon"]->gameObject().AddComponent<WeaponEnhanceEffect_Particle>();
    left->Weapon = layers["LeftWeapon"];
    anim->RightWeaponEnhanceEffects = right;
    anim->LeftWeaponEnhanceEffects = left;
  }
};

// A male role wearing the given items.
inline RoleDataMini Wearing(int armour, int helm, int weapon, int cloak = 0, int garment = 0, int outhat = 0,
                            int horse = 0, int sex = 0) {
  RoleDataMini d;
  d.set_rolesex(sex);
  d.set_armorid(armour);
  d.set_helmid(helm);
  d.set_weaponid(weapon);
  d.set_mantleid(cloak);
  d.set_garmentid(garment);
  d.set_outhatid(outhat);
  d.set_horseid(horse);
  d.set_isriding(horse > 0);
  return d;
}

// The sample tables, a resource cache over the packed sample data holding the character sounds,
// on a manual clock.
struct CharacterWorld {
  struct Reset {
    Reset() { ResetGameState(); }
    ~Reset() {
      Global::Data.reset();
      ResetGameState();
      MyDateTime::Init();
    }
  } reset;
  engine::TestLoop loop;
  RBResourceManager* cache = nullptr;

  CharacterWorld(const std::filesystem::path& sampleData, const std::string& key) : loop(Config(sampleData)) {
    MyDateTime::Init();
    Global::Data = std::make_unique<GData>();
    LoadCharacterTables(sampleData, key);
    cache = loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
    cache->LoadArchive(Loader::CharacterActionSetSoundBundleDir, RBResourceCacheType::CachedPermenently);
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {0, 0, -10};
    eye->AddComponent<engine::Camera>();
  }
  static engine::ApplicationConfig Config(const std::filesystem::path& sampleData) {
    engine::ApplicationConfig c;
    c.builtInDataPath = sampleData;
    return c;
  }
  // The references of every cached archive.
  std::map<std::string, int> References() const {
    std::map<std::string, int> counts;
    for (const auto& [name, entry] : cache->Cache_Archives) counts[name] = entry.ReferenceCount;
    return counts;
  }
};

}  // namespace game::testing
