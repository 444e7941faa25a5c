#include "world/objects/CharacterAnimation2D.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/AudioSource.h"
#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "engine/TestSupport.h"
#include "shell/SampleDataTestSupport.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/CharacterAnimationTestSupport.h"

#ifndef CLIENT_SAMPLE_DATA
#error "CLIENT_SAMPLE_DATA (the packed sample data) comes from data/CMakeLists.txt"
#endif

namespace game {
namespace {

using namespace game::testing;
using Type = Enum::PlayerActionType;
using Dir = Enum::Direction;
using Lines = std::vector<std::string>;

struct CharacterAnimation2DTest : ::testing::Test {
  CharacterAnimation2DTest() { RBDebug::EnableDebug = true; }
  ~CharacterAnimation2DTest() override { RBDebug::EnableDebug = false; }

  CharacterWorld world{CLIENT_SAMPLE_DATA, testsupport::SampleResourceKey()};
  CharacterModel model{world.loop.scene(), "Model"};
  CharacterAnimation2D& anim = *model.anim;
  int callbacks = 0;

  void Act(Type type, float duration, bool repeat = false, bool riding = false, Dir dir = Dir::DOWN,
           bool continueFrame = false) {
    anim.StartSequence(anim.DoActionAsync(riding, type, dir, duration, repeat, 0, continueFrame, [this] { ++callbacks; }));
  }
  // A little over one 0.05-s frame, so that float time never leaves a frame's wait one step short.
  void Step(float dt = 0.0501f) { world.loop.Step(dt); }

  // Puts a made-up set of pictures with these names in the cache in place of the part's set.
  CharacterAnimationManager::SetName Fake(CharacterAnimationManager::Part part, Type type, const std::string& res,
                                          const std::vector<std::string>& names) {
    auto set = CharacterAnimationManager::Instance().FindSet(part, type, res, "kiem_sat", 0, false, 0);
    EXPECT_TRUE(set.has_value()) << res;
    if (!set) return {};
    world.cache->Cache_Archives.emplace(
        set->Archive, CachedArchive{set->Archive, nullptr, RBResourceCacheType::CachedUntilChangeScene, 0});
    RBResource resource{RBResourceManager::AssetKey(set->Archive, set->Asset),
                        RBResourceCacheType::CachedUntilChangeScene, nullptr};
    for (const std::string& name : names) {
      owned.push_back(std::make_shared<engine::Sprite>(name, nullptr, engine::PixelRect{0, 0, 8, 8}, 0.5f, 0.f));
      (*resource.SubAssets)[name] = engine::AssetHandle<engine::Asset>(owned.back());
    }
    world.cache->Cache_Resources.emplace(resource.Name, std::move(resource));
    return *set;
  }
  std::vector<std::shared_ptr<engine::Sprite>> owned;

  // What the model draws, back to front: "<part>:<picture>:<set>:<layer>", the set being the
  // folder of the picture's archive and the layer read back from the depth.
  Lines Drawn() {
    Lines lines;
    const engine::DrawList list = engine::DrawList::Capture(world.loop.scene());
    for (const engine::DrawItem& item : list.items()) {
      if (!item.object.starts_with("Model/")) continue;
      std::string archive = item.picture.archive;
      std::string set = archive.substr(0, archive.rfind('/'));
      set = set.substr(set.rfind('/') + 1);
      lines.push_back(fmt::format("{}:{}:{}:{}", item.object.substr(6), item.picture.sprite, set,
                                  std::lround(-item.depth * 1e6)));
    }
    return lines;
  }
};

// The sample's sword attack facing down: its own order on most frames and the blade behind the
// body on frames 3 and 4; each of the ten frames for 0.05 s, the sound at the first.
TEST_F(CharacterAnimation2DTest, TheSwordAttackDrawsEachFrameInTheSampleOrderAndCallsBackOnceAfterTheTenth) {
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword, kRedCloak));
  int plays = 0;
  model.audio->OnPlay = [&] { ++plays; };
  Act(Type::NormalAttack, 0.5f);
  const std::vector<engine::AudioSource::Heard> heard = engine::AudioSource::Audible();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "kiem_chem");
  auto normal = [](int f) {
    return Lines{fmt::format("Mantle:MANTLE_{}:phi_phong_do:0", f), fmt::format("LeftHand:LEFTHAND_{}:nam_giap_da_moi:1", f),
                 fmt::format("Armor:BODY_{}:nam_giap_da_moi:2", f),     fmt::format("Hair:HAIR_{}:nam_mu_da:3", f),
                 fmt::format("Head:HEAD_{}:nam_mu_da:4", f),            fmt::format("LeftWeapon:WEPLEFT_{}:kiem_sat:5", f),
                 fmt::format("RightHand:RIGHTHAND_{}:nam_giap_da_moi:6", f), fmt::format("RightWeapon:WEPRIGHT_{}:kiem_sat:7", f)};
  };
  auto swing = [](int f) {
    return Lines{fmt::format("Mantle:MANTLE_{}:phi_phong_do:0", f),   fmt::format("RightWeapon:WEPRIGHT_{}:kiem_sat:1", f),
                 fmt::format("LeftWeapon:WEPLEFT_{}:kiem_sat:2", f),    fmt::format("LeftHand:LEFTHAND_{}:nam_giap_da_moi:3", f),
                 fmt::format("Armor:BODY_{}:nam_giap_da_moi:4", f),     fmt::format("Hair:HAIR_{}:nam_mu_da:5", f),
                 fmt::format("Head:HEAD_{}:nam_mu_da:6", f),            fmt::format("RightHand:RIGHTHAND_{}:nam_giap_da_moi:7", f)};
  };
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(anim.CurrentFrameID, frame);
    EXPECT_EQ(Drawn(), frame == 3 || frame == 4 ? swing(frame) : normal(frame));
    EXPECT_EQ(callbacks, 0);
    if (frame == 0) {
      Step(0.03f);
      EXPECT_EQ(anim.CurrentFrameID, 0) << "each frame shows for 0.05 s";
      Step(0.0201f);
    } else {
      Step();
    }
  }
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(anim.IsPlaying);
  Step();
  Step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Drawn(), normal(9)) << "the last frame stays";
  EXPECT_EQ(plays, 1);
}

TEST_F(CharacterAnimation2DTest, AGarmentAndAnOuterHatReplaceTheArmourAndTheHelmet) {
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword, 0, kFestiveGarment, kStrawHat));
  Act(Type::NormalAttack, 0.5f);
  EXPECT_EQ(Drawn(), (Lines{"LeftHandOut:LEFTHAND_0:nam_ngoai_trang_tet:1", "Garment:BODY_0:nam_ngoai_trang_tet:2",
                            "HairOut:HAIR_0:non_la:3", "HeadOut:HEAD_0:non_la:4", "LeftWeapon:WEPLEFT_0:kiem_sat:5",
                            "RightHandOut:RIGHTHAND_0:nam_ngoai_trang_tet:6", "RightWeapon:WEPRIGHT_0:kiem_sat:7"}));
  Step(0.2f);
  EXPECT_EQ(anim.CurrentFrameID, 1);
}

// Riding, every part takes the weapon's riding name and the mount's three layers are drawn in the
// default order.
TEST_F(CharacterAnimation2DTest, ARiderDrawsTheRidingSetsAndTheMount) {
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword, kRedCloak, 0, 0, kBlackHorse));
  Act(Type::NormalAttack, 0.5f, false, true);
  Step();
  Step();
  EXPECT_EQ(Drawn(), (Lines{"Mantle:MANTLE_2:phi_phong_do:0", "HorseHead:HORSEFONT_2:ngua_o:1",
                            "HorseBody:HORSEMID_2:ngua_o:2", "HorseTail:HORSEBACK_2:ngua_o:3",
                            "LeftHand:LEFTHAND_2:nam_giap_da_moi:4", "Armor:BODY_2:nam_giap_da_moi:5",
                            "Hair:HAIR_2:nam_mu_da:6", "Head:HEAD_2:nam_mu_da:7", "RightHand:RIGHTHAND_2:nam_giap_da_moi:8",
                            "LeftWeapon:WEPLEFT_2:kiem_sat:9", "RightWeapon:WEPRIGHT_2:kiem_sat:10"}));
  for (const auto& [name, entry] : world.cache->Cache_Archives) {
    if (name.find("Character/") != std::string::npos) {
      EXPECT_NE(name.find("/ngua_chem_kiem_0.rpk"), std::string::npos) << name;
    }
  }
}

// The cache keeps a set's pictures by name, "BODY_10" before "BODY_2"; the walk plays by number,
// and a speed change asked to continue goes on from the next frame at the new pace.
TEST_F(CharacterAnimation2DTest, TheWalkPlaysItsTwelveFramesByNumberAndASpeedChangeContinuesMidCycle) {
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword));
  Act(Type::Walk, 1.2f, true);
  auto body = [this] {
    const auto& sprite = model.layers.at("Armor")->sprite;
    return sprite ? sprite->name() : std::string("none");
  };
  std::vector<std::string> shown;
  for (int step = 0; step < 14; ++step) {
    shown.push_back(body());
    Step(0.1001f);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"BODY_0", "BODY_1", "BODY_2", "BODY_3", "BODY_4", "BODY_5", "BODY_6",
                                             "BODY_7", "BODY_8", "BODY_9", "BODY_10", "BODY_11",
                                             "BODY_11",  // the cycle ends, then a frame
                                             "BODY_0"}));
  EXPECT_EQ(callbacks, 0) << "a repeating walk never ends";
  ASSERT_EQ(anim.CurrentFrameID, 1);
  Act(Type::Walk, 0.6f, true, false, Dir::DOWN, true);
  EXPECT_EQ(body(), "BODY_2");
  Step();
  EXPECT_EQ(body(), "BODY_3");
  Act(Type::NormalAttack, 0.5f);
  EXPECT_EQ(body(), "BODY_0") << "a new attack starts at its first frame";
}

TEST_F(CharacterAnimation2DTest, PauseFreezesTheFrameAndResumeGoesOnFromTheNext) {
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword));
  int plays = 0;
  model.audio->OnPlay = [&] { ++plays; };
  Act(Type::NormalAttack, 0.5f);
  for (int i = 0; i < 3; ++i) Step();
  ASSERT_EQ(anim.CurrentFrameID, 3);
  Lines frozen = Drawn();
  anim.Pause();
  for (int i = 0; i < 6; ++i) Step();
  EXPECT_EQ(anim.CurrentFrameID, 3);
  EXPECT_EQ(Drawn(), frozen);
  anim.Resume();
  Step();
  EXPECT_EQ(anim.CurrentFrameID, 4);
  for (int i = 0; i < 6; ++i) Step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(plays, 1) << "the sound is not started again";
}

// Each request takes one reference per set it loaded, whether the archive was cached, cached
// without the set, or opened for it, and gives exactly those back at the next request and on
// disable, however the appearance changed in between.
TEST_F(CharacterAnimation2DTest, ReferencesAreBackAtTheirStartAfterManyChangesMidActionAndADisable) {
  const std::string preopened = "Resources/Character/Male/Armor/nam_giap_da_moi/danh_thuong_kiem_0.rpk";
  world.cache->LoadArchive(preopened);  // cached, its set not loaded yet
  const auto start = world.References();
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword));
  Act(Type::NormalAttack, 0.5f);
  EXPECT_EQ(world.cache->Cache_Archives.at(preopened).ReferenceCount, start.at(preopened) + 1);
  const int armours[] = {kLeatherArmour, 0, 999};
  const Dir dirs[] = {Dir::DOWN, Dir::LEFT, Dir::UP_RIGHT};
  for (int change = 0; change < 50; ++change) {
    anim.SetData(Wearing(armours[change % 3], change % 2 ? kWarriorHelm : 0, kSword, change % 4 ? kRedCloak : 0,
                         change % 5 == 0 ? kFestiveGarment : 0, change % 7 == 0 ? kStrawHat : 0,
                         change % 6 == 0 ? kBlackHorse : 0));
    Act(change % 2 ? Type::NormalAttack : Type::NormalStand, 0.5f, true, change % 6 == 0, dirs[change % 3]);
    Step();
  }
  model.object->SetActive(false);
  auto after = world.References();
  for (const auto& [name, count] : after) {
    auto was = start.find(name);
    EXPECT_EQ(count, was == start.end() ? 0 : was->second) << name;
  }
  EXPECT_EQ(anim.Data(), nullptr);
}

// A purge lets the pictures go: nothing is drawn until the next request loads the sets again.
TEST_F(CharacterAnimation2DTest, APurgeMidActionDrawsNothingAndTheNextRequestReloads) {
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword, kRedCloak));
  Act(Type::NormalAttack, 0.5f, true);
  Step();
  ASSERT_FALSE(Drawn().empty());
  world.cache->OnSceneChanged();
  Step();
  EXPECT_EQ(Drawn(), Lines{});
  Act(Type::NormalAttack, 0.5f, true);
  EXPECT_EQ(Drawn().size(), 8u);
  EXPECT_EQ(world.cache->Cache_Archives.at("Resources/Character/Male/Weapon/kiem_sat/danh_thuong_kiem_0.rpk").ReferenceCount,
            1);
}

// Without the body drawn (its set is missing) the action draws nothing and still ends once.
TEST_F(CharacterAnimation2DTest, AnActionWithoutItsBodyDrawsNothingAndCallsBackOnce) {
  engine::CapturedLog log("character_body");
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword, 0, 0, 0, 0, 1));  // the sample has no female sets
  Act(Type::NormalAttack, 0.5f);
  EXPECT_EQ(Drawn(), Lines{});
  EXPECT_EQ(callbacks, 0);
  Step();
  EXPECT_EQ(callbacks, 1);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(anim.IsPlaying);
  EXPECT_NE(log.Text("Error").find("nu_giap_lua/"), std::string::npos) << log.Text("Error");
}

// With a garment worn its body sets the pace and the length of the cycle, not the armour's.
TEST_F(CharacterAnimation2DTest, TheGarmentsBodySetsTheCycleWhenWorn) {
  Fake(CharacterAnimationManager::Part::Armor, Type::Walk, "nam_giap_da_moi", {"BODY_0", "BODY_1", "BODY_2", "BODY_3"});
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword, 0, kFestiveGarment));
  Act(Type::Walk, 1.2f);  // the garment's 12 frames, 0.1 s each
  for (int i = 0; i < 11; ++i) Step(0.1001f);
  EXPECT_EQ(anim.CurrentFrameID, 11);
  EXPECT_EQ(model.layers.at("Garment")->sprite->name(), "BODY_11");
  EXPECT_EQ(callbacks, 0);
  Step(0.1001f);
  EXPECT_EQ(callbacks, 1);
}

// Set pictures whose names are not the prefix and a number are left out with a warning naming
// the archive and the picture; the cloak's take "MANTLE_" or none.
TEST_F(CharacterAnimation2DTest, PicturesWithoutAFrameNumberAreSkippedWithAWarning) {
  engine::CapturedLog log("character_pictures");
  using Part = CharacterAnimationManager::Part;
  auto armour = Fake(Part::Armor, Type::NormalStand, "nam_giap_da_moi",
                     {"BODY_1", "BODY_0", "BODY_x", "BODY_", "BODY_2a", "HEAD_0", "RIGHTHAND_0"});
  Fake(Part::Mantle, Type::NormalStand, "phi_phong_do", {"MANTLE_1", "0", "MANTLE_", "la"});
  anim.SetData(Wearing(kLeatherArmour, kWarriorHelm, kSword, kRedCloak));
  Act(Type::NormalStand, 0.2f, true);
  std::vector<std::string> bodies, cloaks;
  for (int i = 0; i < 2; ++i) {
    bodies.push_back(model.layers.at("Armor")->sprite->name());
    cloaks.push_back(model.layers.at("Mantle")->sprite->name());
    EXPECT_EQ(model.layers.at("RightHand")->sprite ? model.layers.at("RightHand")->sprite->name() : "", i == 0 ? "RIGHTHAND_0" : "");
    Step(0.1001f);
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"BODY_0", "BODY_1"}));
  EXPECT_EQ(cloaks, (std::vector<std::string>{"0", "MANTLE_1"}));
  const std::string warnings = log.Text();
  for (const char* picture : {"BODY_x", "BODY_ ", "BODY_2a", "MANTLE_ ", "la "}) {
    EXPECT_NE(warnings.find(fmt::format("Picture {}", picture)), std::string::npos) << picture << "\n" << warnings;
  }
  EXPECT_NE(warnings.find(armour.Archive), std::string::npos) << warnings;
  EXPECT_EQ(warnings.find("HEAD_0"), std::string::npos) << "another part's picture is not this part's to warn about";
}

TEST_F(CharacterAnimation2DTest, TheLayerComesFromTheFrameThenTheDirectionThenTheDefaultOrder) {
  struct Case {
    int sex, frame, dir;
    const char* action;
    int part, layer;
  } cases[] = {
      {0, 3, 0, "danh_thuong_kiem", 9, 1},   // the frame's own order
      {0, 259, 0, "danh_thuong_kiem", 9, 1},  // frame numbers are read as one byte
      {0, 3, 0, "danh_thuong_kiem", 12, 1},  // not in the frame's order: the default's, not the direction's
      {0, 0, 0, "danh_thuong_kiem", 8, 5},   // the direction's order
      {0, 0, 0, "danh_thuong_kiem", 12, 1},  // not in it: the default's
      {0, 0, 2, "danh_thuong_kiem", 16, 8},  // no order for the direction: the default's
      {0, 0, 4, "xyz", 0, 9},                // an action without an order
      {0, 0, 0, "xyz", 3, -1},               // a part in no order
      {0, 0, 9, "xyz", 0, -1},               // no default order for the direction
      {1, 0, 1, "xyz", 0, -1},               // the female default has none for direction 1
      {1, 0, 0, "ngoi_thien", 6, 2},
      {1, 1, 0, "ngoi_thien", 6, 4},  // no order for the frame or direction: the default's
      {2, 0, 0, "ngoi_thien", 6, 2},  // any sex but 0 reads the female orders
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterAnimation2D::GetLayer(c.sex, c.frame, c.dir, c.action, c.part), c.layer)
        << c.sex << " " << c.frame << " " << c.dir << " " << c.action << " " << c.part;
  }
  Loader::CharacterActionSetLayerSort.reset();
  EXPECT_EQ(CharacterAnimation2D::GetLayer(0, 0, 0, "danh_thuong_kiem", 8), -1);
}

// The glow of an enhanced weapon by category, element and level.
TEST_F(CharacterAnimation2DTest, TheWeaponGlowFollowsCategoryElementAndLevel) {
  auto weapon = [](int id, int category) {
    ItemData item;
    item.ItemID = id;
    item.Category = static_cast<std::int8_t>(category);
    Loader::Items.Set(id, item);
  };
  weapon(9007, 7);    // no table of its own: the template's
  weapon(9011, 11);   // paired: both hands
  struct Case {
    int id, series, level;
    bool right, left;
    float alpha, threshold;
  } cases[] = {
      {9007, 0, 20, true, false, 0.6f, 80},   // above 16: the level-16 entry
      {9007, 0, 16, true, false, 0.6f, 80},
      {9007, 3, 8, true, false, 0.3f, 40},    // an element without a glow: the plain one
      {9007, 0, 0, false, false, 0, 0},      // StarAlpha 0
      {9007, 0, 5, false, false, 0, 0},      // no entry for the level
      {9007, 0, -4, false, false, 0, 0},     // below 0: level 0
      {9011, 2, 8, true, true, 0.4f, 50},
      {9011, 4, 8, false, false, 0, 0},      // neither the element nor the plain one
      {424242, 0, 16, false, false, 0, 0},   // not an item
  };
  auto& right = *anim.RightWeaponEnhanceEffects;
  auto& left = *anim.LeftWeaponEnhanceEffects;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} series {} level {}", c.id, c.series, c.level));
    RoleDataMini d = Wearing(kLeatherArmour, kWarriorHelm, c.id);
    d.set_weaponseries(c.series);
    d.set_weaponenhancelevel(c.level);
    anim.SetData(d);
    EXPECT_EQ(right.isWaitingToPlay, c.right);
    EXPECT_EQ(left.isWaitingToPlay, c.left);
    EXPECT_FLOAT_EQ(right.GlowAlpha, c.alpha);
    EXPECT_FLOAT_EQ(right.BodyGlowThreshold(), c.threshold);
    EXPECT_FLOAT_EQ(left.GlowAlpha, c.left ? c.alpha : 0);
  }
  // A glow waiting to play starts with the next action, once the weapon shows a picture.
  RoleDataMini d = Wearing(kLeatherArmour, kWarriorHelm, kSword);
  d.set_weaponenhancelevel(16);
  Loader::Items.Find(kSword)->Category = 7;
  anim.SetData(d);
  ASSERT_TRUE(right.isWaitingToPlay);
  Act(Type::NormalAttack, 0.5f);
  EXPECT_TRUE(right.isPlaying);
  Step();
  EXPECT_EQ(right.GlowColor(), (engine::Color{0, 0, 0, 0}));  // 0.2 s after the weapon shows
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(right.GlowColor(), (engine::Color{1.f, 1.f, 1.f, 0.6f}));
  EXPECT_EQ(left.GlowColor(), (engine::Color{0, 0, 0, 0}));
  // Disabling the glow clears it.
  right.SetEnabled(false);
  EXPECT_FALSE(right.isPlaying);
  EXPECT_FLOAT_EQ(right.GlowAlpha, 0);
  EXPECT_EQ(right.GlowColor(), (engine::Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace game
