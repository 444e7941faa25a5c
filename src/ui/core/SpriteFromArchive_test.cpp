#include "ui/core/SpriteFromArchive.h"

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using json = nlohmann::json;

const auto Config = engine::ConfigUnder;

json Sheet(const char* picture, int width) {
  return json::array(
      {{{"name", std::string(picture) + ".png"},
        {"png", {{"width", width}, {"height", 2}, {"rgba", {250, 200, 0, 255}}}}},
       {{"name", std::string(picture) + ".sheet.xml"},
        {"text", "<sheet><sprite name=\"small\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                 "<sprite name=\"wide\" x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"2\"/></sheet>"}}});
}

TEST(SpriteFromArchive, LoadsThePictureAndReleasesTheArchiveUsedBefore) {
  engine::testsupport::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "builtin/Data");
  engine::testsupport::MakeZip(dir.path() / "builtin/Data/ui_a.rpk", Sheet("buttons", 4));
  engine::testsupport::MakeZip(dir.path() / "builtin/Data/ui_b.rpk", Sheet("frames", 6));
  engine::TestLoop loop{Config(dir.path())};
  auto* cache = loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
  loop.Step();
  engine::SceneObject* object = loop.scene().CreateObject("picture");
  object->AddComponent<engine::RectTransform>();
  auto* image = object->AddComponent<engine::Image>();
  auto* picture = object->AddComponent<SpriteFromArchive>();

  picture->BundleDir = "ui_a.rpk";
  picture->AtlasName = "buttons";
  picture->SpriteName = "wide";
  picture->PixelPerfect = true;
  picture->Load();
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->name(), "wide");
  EXPECT_EQ(object->GetComponent<engine::RectTransform>()->sizeDelta.x, 4);
  const int held = cache->Cache_Archives.at("ui_a.rpk").ReferenceCount;

  picture->BundleDir = "ui_b.rpk";
  picture->AtlasName = "frames";
  picture->SpriteName = "missing";
  picture->Load();
  EXPECT_FALSE(image->sprite) << "no such picture: none";
  EXPECT_EQ(cache->Cache_Archives.at("ui_a.rpk").ReferenceCount, held - 1);
  ResetGameState();
}

}  // namespace
}  // namespace game
