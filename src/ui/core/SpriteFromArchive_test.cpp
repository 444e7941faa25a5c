/*
 * Tests the image component and the archive cache together on real zip files in a temporary Data
 * folder. The fixture writes two archives, starts a cache and makes images on demand; the tests
 * then follow reference counts, the number of archives decoded and whether an image still has a
 * sprite. Time is moved in two ways: advancing the clock alone ages a bundle for a Sweep called by
 * hand, while stepping the loop also runs the repeating sweep.
 */
#include "ui/core/SpriteFromArchive.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/ResetGameState.h"
#include "ui/core/RBUIResourceManager.h"

namespace game {
namespace {

using json = nlohmann::json;

// The entries of an archive with one picture, 2 high and of the given width, plus its sheet, which
// cuts it into "small" (1 x 1) and "Wide" (the whole picture). The picture's file name serves as
// the atlas name in lookups.
json Sheet(const char* picture, int width) {
  return json::array(
      {{{"name", std::string(picture) + ".png"},
        {"png", {{"width", width}, {"height", 2}, {"rgba", {250, 200, 0, 255}}}}},
       {{"name", std::string(picture) + ".sheet.xml"},
        {"text", "<sheet><sprite name=\"small\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                 "<sprite name=\"Wide\" x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"2\"/></sheet>"}}});
}

// UI archives under the built-in Data folder, a started cache and images made on demand.
class SpriteCache : public ::testing::Test {
 protected:
  SpriteCache() {
    Write("Resources/UI/Icon/a.rpk", Sheet("equipicon1", 4));
    Write("Resources/UI/Icon/b.rpk", Sheet("frames", 6));
    cache = loop.scene().CreateObject("RBUIResourceManager")->AddComponent<RBUIResourceManager>();
    // One step lets the cache's Start run, so the repeating sweep counts from here.
    loop.Step();
  }
  ~SpriteCache() override { ResetGameState(); }

  void Write(const std::string& key, const json& entries) {
    std::filesystem::path file = dir.path() / "builtin/Data" / key;
    std::filesystem::create_directories(file.parent_path());
    engine::testsupport::MakeZip(file, entries);
  }
  // The names are set after the component is added, so a load on enabling finds them empty and
  // returns; the explicit Load does the work. Its result goes to "loaded", which the next call
  // overwrites.
  SpriteFromArchive* Image(const std::string& bundle, const std::string& atlas = "EquipIcon1",
                           const std::string& sprite = "Wide", bool onRect = true) {
    engine::SceneObject* object = loop.scene().CreateObject("picture");
    if (onRect) {
      object->AddComponent<engine::RectTransform>();
      object->AddComponent<engine::Image>();
    } else {
      object->AddComponent<engine::SpriteRenderer>();
    }
    auto* picture = object->AddComponent<SpriteFromArchive>();
    picture->BundleDir = bundle;
    picture->AtlasName = atlas;
    picture->SpriteName = sprite;
    loaded = picture->Load();
    return picture;
  }
  // For images on a rect only; a world object has no engine::Image to read.
  static const engine::Sprite* Shown(SpriteFromArchive* p) {
    return p->gameObject().GetComponent<engine::Image>()->sprite.get();
  }
  int Count(const char* dir) const { return cache->GetBundleReferenceCount(std::string("Resources/UI/") + dir); }

  // Must be declared before the loop, whose configuration is built from this folder's path.
  engine::testsupport::TempFolder dir;
  engine::TestLoop loop{engine::ConfigUnder(dir.path())};
  RBUIResourceManager* cache = nullptr;
  bool loaded = false;
};

TEST_F(SpriteCache, CountsImagesDecodesOnceAndKeepsTheCountOnReload) {
  SpriteFromArchive* first = Image("Icon/a.rpk");
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(Shown(first));
  EXPECT_EQ(Shown(first)->name(), "Wide");
  SpriteFromArchive* second = Image("Icon/a.rpk", "equipicon1", "small");
  EXPECT_EQ(Count("Icon/a.rpk"), 2);
  EXPECT_EQ(cache->opened(), 1u) << "decoded once for both";

  // Nothing has changed since the first load, so Load returns early and the count is not touched.
  first->Load();
  EXPECT_EQ(Count("Icon/a.rpk"), 2) << "a reload of the same archive gives back before it takes";

  first->PixelPerfectOnPlay = true;
  // Disabling gives back one of the two references; the second image keeps the archive in use.
  first->gameObject().SetActive(false);
  EXPECT_EQ(Count("Icon/a.rpk"), 1);
  EXPECT_TRUE(first->lastBundleDir().empty());
  first->gameObject().SetActive(true);
  EXPECT_EQ(Count("Icon/a.rpk"), 2) << "enabling loads again";
  // "Wide" is 4 pixels across and Scale is 1.
  EXPECT_EQ(first->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x, 4) << "pixel-perfect on play";

  first->BundleDir = "Icon/b.rpk";
  first->AtlasName = "frames";
  // The sprite name is still "Wide", which the other archive has as well. One reference moves
  // over: a.rpk goes from 2 to 1 and b.rpk from 0 to 1.
  first->Load();
  EXPECT_EQ(Count("Icon/a.rpk"), 1) << "the archive used before is released";
  EXPECT_EQ(Count("Icon/b.rpk"), 1);
  EXPECT_TRUE(Shown(second));

  engine::Destroy(&second->gameObject());
  // The step carries out the destruction. The release relies on the stored key, since the rect
  // that decides the key's prefix may be gone by then.
  loop.Step();
  EXPECT_EQ(Count("Icon/a.rpk"), 0) << "destroyed with its object, whatever goes first";
}

// The atlas is lowered on storing and on lookup, so "EQUIPICON1" matches; "wide" does not match
// "Wide". In the failing cases the archive opens and the sprite lookup fails.
TEST_F(SpriteCache, AtlasIsMatchedInLowerCaseAndSpriteExactly) {
  struct Case {
    const char* atlas;
    const char* sprite;
    bool found;
  } cases[] = {{"EQUIPICON1", "Wide", true}, {"equipicon1", "Wide", true}, {"EquipIcon1", "wide", false},
               {"Other", "Wide", false}};
  for (const Case& c : cases) {
    SpriteFromArchive* p = Image("Icon/a.rpk", c.atlas, c.sprite);
    EXPECT_EQ(loaded, c.found) << c.atlas << " " << c.sprite;
    EXPECT_EQ(Shown(p) != nullptr, c.found) << c.atlas << " " << c.sprite;
  }
}

TEST_F(SpriteCache, IdleArchiveIsFreedAtTenSecondsAndItsSpritesGoWithIt) {
  SpriteFromArchive* p = Image("Icon/a.rpk");
  p->gameObject().SetActive(false);
  ASSERT_EQ(Count("Icon/a.rpk"), 0);
  // 9999 ms is below the limit of 10000 and the next millisecond reaches it. The loop is not
  // stepped, so the sweeps called here are the ones that count.
  loop.clock().AdvanceSeconds(9.999);
  cache->Sweep();
  EXPECT_TRUE(cache->listBundles.contains("Resources/UI/Icon/a.rpk")) << "9.999 s idle";
  loop.clock().AdvanceSeconds(0.001);
  cache->Sweep();
  EXPECT_FALSE(cache->listBundles.contains("Resources/UI/Icon/a.rpk")) << "10 s idle";

  // Taken again before the sweep: it stays, and its picture with it.
  SpriteFromArchive* q = Image("Icon/a.rpk");
  loop.clock().AdvanceSeconds(30);
  // The image holds a reference, so idle time does not matter, however long.
  cache->Sweep();
  EXPECT_TRUE(Shown(q));
  // Once at the start and once more after the first bundle was freed.
  EXPECT_EQ(cache->opened(), 2u);

  // The repeating sweep (every 10 s of game time from the start): released 5 s before a sweep,
  // it survives that one and goes at the next.
  loop.Steps(20, 0.25f);
  q->gameObject().SetActive(false);
  // 20 steps of 0.25 s bring the loop to 10 s, when the bundle has been idle for 5 s; the 40 steps
  // after that bring it to 20 s and 15 s idle.
  loop.Steps(20, 0.25f);
  EXPECT_TRUE(cache->listBundles.contains("Resources/UI/Icon/a.rpk"));
  loop.Steps(40, 0.25f);
  EXPECT_FALSE(cache->listBundles.contains("Resources/UI/Icon/a.rpk"));
  // Disabling leaves the sprite on the image, so the handle is empty because Free destroyed the
  // sprite.
  EXPECT_FALSE(Shown(q)) << "its sprites were destroyed with it";
}

TEST_F(SpriteCache, FailedOpenHoldsNothingSoItsImageCannotReleaseAnotherImagesArchive) {
  SpriteFromArchive* failed = Image("Icon/late.rpk");
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(failed->lastBundleDir().empty());
  EXPECT_FALSE(cache->listBundles.contains("Resources/UI/Icon/late.rpk")) << "nothing cached";

  Write("Resources/UI/Icon/late.rpk", Sheet("equipicon1", 4));
  SpriteFromArchive* other = Image("Icon/late.rpk");
  ASSERT_TRUE(loaded) << "a failed archive is tried again";
  // Had the failed image recorded the archive, disabling it would take the other image's count
  // from 1 to 0, and the sweep a minute later would empty that image.
  failed->gameObject().SetActive(false);
  EXPECT_EQ(Count("Icon/late.rpk"), 1);
  loop.clock().AdvanceSeconds(60);
  cache->Sweep();
  EXPECT_TRUE(Shown(other));
}

// Whether opening or reading throws, LoadBundle returns null before it inserts anything.
TEST_F(SpriteCache, CorruptArchiveIsAnEmptyImageAndNotCached) {
  std::filesystem::create_directories(dir.path() / "builtin/Data/Resources/UI/Icon");
  std::ofstream(dir.path() / "builtin/Data/Resources/UI/Icon/bad.rpk") << "not a zip";
  SpriteFromArchive* p = Image("Icon/bad.rpk");
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(Shown(p));
  EXPECT_TRUE(cache->listBundles.empty());
}

TEST_F(SpriteCache, WorldImageUsesTheResourcesKeyAndASlicedRenderer) {
  // The fixture's a.rpk lies under Resources/UI; an object without a rect looks under Resources,
  // so it needs its own file.
  Write("Resources/Icon/a.rpk", Sheet("equipicon1", 4));
  SpriteFromArchive* p = Image("Icon/a.rpk", "EquipIcon1", "Wide", false);
  p->PixelPerfect = true;
  // Image has already loaded this picture, so this call takes the early return, which still
  // applies the pixel size; the count therefore stays 1 and the width becomes 4.
  ASSERT_TRUE(p->Load());
  auto* renderer = p->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(cache->GetBundleReferenceCount("Resources/Icon/a.rpk"), 1);
  EXPECT_EQ(renderer->drawMode, engine::SpriteDrawMode::Sliced);
  EXPECT_EQ(renderer->size.x, 4);
}

}  // namespace
}  // namespace game
