/*
 * Checks the draw list against small scenes built in code, mostly by comparing its whole text, so
 * that a change in order, culling or format shows up. The fixture supplies a scene, named sorting
 * layers and a few sprites, and its helpers place sprite renderers and cameras. The tests cover
 * cameras and layers, depth precision, bounds of turned sprites and lines, canvas order and line
 * breaks in labels.
 */
#include "engine/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

// The pixels are 64 x 64 x 4 zero bytes; Capture reads names and rects, so their content does not
// affect the list.
std::shared_ptr<Picture> MakePicture(const std::string& archive, const std::string& name) {
  auto picture = std::make_shared<Picture>(name, 64, 64, std::vector<std::uint8_t>(64 * 64 * 4));
  picture->SetArchiveName(archive);
  return picture;
}

// The sorting layers are shared by the whole program, so each test sets them on entry and resets
// them on exit to keep them from leaking into other tests.
struct DrawListTest : ::testing::Test {
  DrawListTest() { SortingLayers::Set({"Default", "2D Object"}); }
  ~DrawListTest() override { SortingLayers::Reset(); }

  // The position is local: under a parent it is an offset from that parent, and without one the
  // object goes under root. Callers must keep the sprite's shared_ptr, since the handle does not
  // keep the sprite alive.
  SpriteRenderer* Add(const std::string& name, const std::shared_ptr<Sprite>& sprite, Vector3 at,
                      SceneObject* parent = nullptr) {
    SceneObject* o = loop.scene().CreateObject(name, parent ? parent : root);
    o->transform().localPosition = at;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = AssetHandle<Sprite>(sprite);
    return r;
  }
  Camera* AddCamera(const std::string& name, Vector3 at, float depth) {
    SceneObject* o = loop.scene().CreateObject(name);
    o->transform().localPosition = at;
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    return c;
  }

  // The loop must be declared before root, whose initialiser already creates an object in the
  // loop's scene. In the same way hero comes before the two sprites cut from it.
  TestLoop loop;
  SceneObject* root = loop.scene().CreateObject("Scene 2D Root");
  // The sprites belong to the test as they would to the resource cache.
  std::shared_ptr<Picture> hero = MakePicture("Sprites/hero.rpk", "hero");
  // A pivot of (0.5, 0) stands the sprite on its position: at x 1000 it covers 984 to 1016 and
  // rises 48 from its y.
  std::shared_ptr<Sprite> hero0 = std::make_shared<Sprite>("hero_0", hero, PixelRect{0, 0, 32, 48}, 0.5f, 0.0f);
  std::shared_ptr<Sprite> hero1 = std::make_shared<Sprite>("hero_1", hero, PixelRect{32, 0, 16, 16}, 0.5f, 0.5f);
  std::shared_ptr<Sprite> wolf = std::make_shared<Sprite>("wolf_0", MakePicture("Sprites/monster.rpk", "wolf"),
                                                          PixelRect{0, 0, 64, 64}, 0.5f, 0.0f);
  std::shared_ptr<Sprite> slash = std::make_shared<Sprite>("fx_0", MakePicture("Effects/fx.rpk", "fx"),
                                                           PixelRect{0, 0, 16, 16}, 0.5f, 0.5f);
  std::shared_ptr<Sprite> ground = std::make_shared<Sprite>("bg", MakePicture("Map/m1.rpk", "m1_bg"),
                                                            PixelRect{0, 0, 64, 64}, 0.5f, 0.5f);
};

TEST_F(DrawListTest, GoldenListOfTwoCamerasInDrawingOrder) {
  // Created first but deeper: the radar camera draws after the world camera, and sees layer 5 only.
  Camera* radar = AddCamera("Radar Camera", {1000, 500, -10}, 1);
  radar->orthographicSize = 100;
  radar->SetTargetSize(256, 256);
  // The two masks are complements, so no object here can appear under both cameras.
  radar->cullingMask = 1u << 5;
  Camera* world = AddCamera("Main Camera", {1000, 500, -10}, 0);  // sees x 360..1640, y 140..860
  world->cullingMask = ~(1u << 5);

  SpriteRenderer* map = Add("Map", ground, {1000, 500, 0});
  // In this mode the drawn size comes from the size field, so the expected line shows 1280 x 720
  // beside a 64 x 64 rect.
  map->drawMode = SpriteDrawMode::Sliced;
  map->size = {1280, 720};
  // World objects take z = y / 10000: the higher one draws first, behind.
  SpriteRenderer* heroBody = Add("Hero", hero0, {1000, 450, 0.045f});
  heroBody->SetSortingLayerName("2D Object");
  // A local position of 0 gives the weapon the hero's own z of 0.045. The tie is settled by
  // creation order, which draws the weapon over its bearer.
  Add("Weapon", hero1, {0, 0, 0}, &heroBody->gameObject())->SetSortingLayerName("2D Object");
  SpriteRenderer* slashFx = Add("Slash", slash, {1000, 450, 0.045f});
  slashFx->SetSortingLayerName("2D Object");
  // The slash shares the hero's z and is created before the wolf and the ghost, so only its
  // sorting order can put it last in the layer.
  slashFx->sortingOrder = 10000;
  slashFx->color = {1, 0.5f, 0.25f, 1};
  // Its left edge (1628) is inside the view by 12 pixels.
  SpriteRenderer* wolfBody = Add("Wolf", wolf, {1660, 550, 0.055f});
  wolfBody->SetSortingLayerName("2D Object");
  // The pivot is at the middle of the width, so the flip changes the text but not the bounds.
  wolfBody->flipX = true;
  SpriteRenderer* ghost = Add("Ghost", hero0, {900, 400, 0.04f});
  ghost->SetSortingLayerName("2D Object");
  // Full transparency does not cull: the ghost must still be listed, with alpha 0.000.
  ghost->color.a = 0;
  Add("Marker", hero1, {1000, 500, 0})->gameObject().SetLayer(5);

  // Not drawn: beyond the view's edge, on a purged picture, released, inactive, disabled.
  Add("Beyond", wolf, {1700, 550, 0.055f});
  auto lost = MakePicture("Sprites/monster.rpk", "bat");
  Add("Purged", std::make_shared<Sprite>("bat_0", lost, PixelRect{0, 0, 8, 8}, 0.5f, 0.5f), {1000, 500, 0});
  auto released = std::make_shared<Sprite>("bat_1", hero, PixelRect{0, 0, 8, 8}, 0.5f, 0.5f);
  Add("Released", released, {1000, 500, 0});
  // This drops the last owner of the sprite while its picture, hero, stays alive, so the missing
  // sprite alone must keep the object off the list.
  released.reset();
  Add("Hidden", hero0, {1000, 500, 0})->gameObject().SetActive(false);
  Add("Off", hero0, {1000, 500, 0})->SetEnabled(false);
  loop.Step();
  lost->Destroy();

  // The map comes first although its z of 0 is the lowest, because the layer outranks depth.
  // Within "2D Object" z falls from 0.055 to 0.040, and then the slash follows with its higher
  // sorting order.
  EXPECT_EQ(DrawList::Capture(loop.scene()).ToString(),
            "Main Camera | Scene 2D Root/Map | Map/m1.rpk:m1_bg:bg [0,0 64x64] | \"\" | (1000.00, 500.00) | 1280.00 x 720.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- | Default 0 | z 0.000000\n"
            "Main Camera | Scene 2D Root/Wolf | Sprites/monster.rpk:wolf:wolf_0 [0,0 64x64] | \"\" | (1660.00, 550.00) | 64.00 x 64.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip X- | 2D Object 0 | z 0.055000\n"
            "Main Camera | Scene 2D Root/Hero | Sprites/hero.rpk:hero:hero_0 [0,0 32x48] | \"\" | (1000.00, 450.00) | 32.00 x 48.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- | 2D Object 0 | z 0.045000\n"
            "Main Camera | Scene 2D Root/Hero/Weapon | Sprites/hero.rpk:hero:hero_1 [32,0 16x16] | \"\" | (1000.00, 450.00) | 16.00 x 16.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- | 2D Object 0 | z 0.045000\n"
            "Main Camera | Scene 2D Root/Ghost | Sprites/hero.rpk:hero:hero_0 [0,0 32x48] | \"\" | (900.00, 400.00) | 32.00 x 48.00 | rgba(1.000, 1.000, 1.000, 0.000) | flip -- | 2D Object 0 | z 0.040000\n"
            "Main Camera | Scene 2D Root/Slash | Effects/fx.rpk:fx:fx_0 [0,0 16x16] | \"\" | (1000.00, 450.00) | 16.00 x 16.00 | rgba(1.000, 0.500, 0.250, 1.000) | flip -- | 2D Object 10000 | z 0.045000\n"
            "Radar Camera | Scene 2D Root/Marker | Sprites/hero.rpk:hero:hero_1 [32,0 16x16] | \"\" | (1000.00, 500.00) | 16.00 x 16.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- | Default 0 | z 0.000000\n");
}

TEST_F(DrawListTest, DepthIsSummedInDoubleAndSizeFollowsTheWorldScale) {
  AddCamera("Main Camera", {0, 0, -10}, 0);
  // A hundred-thousandth of a map pixel apart under a deep parent: float world z would tie them and
  // leave them in creation order.
  SceneObject* far = loop.scene().CreateObject("Far", root);
  far->transform().localPosition = {0, 0, 1000};
  // The z scale stays 1 so that the children's tiny z step reaches the world unchanged, while 2
  // and 3 turn the 16 x 16 sprite into 32 x 48.
  far->transform().localScale = {2, 3, 1};
  // Created first but expected second: if the depths tied, creation order would put it first and
  // the test would fail.
  Add("Lower", hero1, {0, 0, 0}, far);
  Add("Upper", hero1, {0, 0.00001f, 0.00001f}, far);
  // The auto here makes a copy, which is needed: items() returns a reference into the temporary
  // list, and that list is gone after this statement.
  auto items = DrawList::Capture(loop.scene()).items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].object, "Scene 2D Root/Far/Upper");
  EXPECT_GT(items[0].depth, items[1].depth);
  EXPECT_EQ(items[1].size, (Vector2{32, 48}));
  std::ostringstream line;
  line << items[1];
  EXPECT_EQ(line.str(), items[1].ToString());
}

TEST_F(DrawListTest, TurnedSpritesAndLinesAreCulledByWhatTheyCover) {
  AddCamera("Main Camera", {0, 0, -10}, 0);  // sees x -640..640, y -360..360
  // Pivot at the bottom centre, 32 x 48: standing it cannot reach the view; lying on its side it does.
  Add("Standing", hero0, {-680, 0, 0});
  // The parent's turn adds to its own; where it stands is not turned with it.
  SceneObject* turned = loop.scene().CreateObject("Turned", root);
  turned->transform().localEulerAngles.z = -30;
  SpriteRenderer* lying = Add("Lying", hero0, {-680, 0, 0}, turned);
  // The turns add up to -30 - 60 = -90 degrees, which lays the 48 units of height along x. The box
  // then reaches from -680 to -632, eight units into the view.
  lying->transform().localEulerAngles = {10, 20, -60};  // only the view axis is drawn
  LineRenderer* ring = loop.scene().CreateObject("Ring", root)->AddComponent<LineRenderer>();
  ring->SetPositionCount(3);
  // The points are at x 650, 660 and 670, all beyond the right edge at 640, so only the line's
  // width can bring it into view.
  for (int i = 0; i < 3; ++i) ring->SetPosition(i, {650.0f + 10 * i, 5, 0});
  ring->SetPosition(3, {0, 0, 0});  // beyond the count: ignored
  ring->startWidth = 2;
  // The box grows by 30 / 2 = 15, and 650 - 15 = 635 lies inside 640.
  ring->endWidth = 30;  // half of the wider end reaches back into the view
  // Lines are gathered after sprites, so without the lower order the ring would be listed after
  // the lying sprite.
  ring->sortingOrder = -1;
  // A line renderer without points must give no item at all.
  loop.scene().CreateObject("Empty", root)->AddComponent<LineRenderer>();
  LineRenderer* away = loop.scene().CreateObject("Away", root)->AddComponent<LineRenderer>();
  away->SetPositionCount(2);
  away->SetPosition(0, {700, 0, 0});
  away->SetPosition(1, {800, 0, 0});
  loop.Step();

  // The ring has no picture, so its source prints as bare colons with a zero rect. The lying
  // sprite shows the summed turn, with no trace of the 10 and 20 degrees about the other axes.
  EXPECT_EQ(DrawList::Capture(loop.scene()).ToString(),
            "Main Camera | Scene 2D Root/Ring | :: [0,0 0x0] | \"\" | (0.00, 0.00) | 0.00 x 0.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- | Default -1 | z 0.000000 | line 3 (650.00, 5.00)..(670.00, 5.00) width 2.00..30.00\n"
            "Main Camera | Scene 2D Root/Turned/Lying | Sprites/hero.rpk:hero:hero_0 [0,0 32x48] | \"\" | (-680.00, 0.00) | 32.00 x 48.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- | Default 0 | z 0.000000 | rot -90.00\n");
  // With both widths at 2 the box starts at 650 - 1 = 649, outside the view, and only the lying
  // sprite is left.
  ring->endWidth = 2;
  EXPECT_EQ(DrawList::Capture(loop.scene()).items().size(), 1u);
}

TEST_F(DrawListTest, CanvasesDrawAfterTheWorldBySortOrderAndSiblingOrder) {
  // The camera's depth of 5 lies above the main canvas's order of 0, yet its items must still come
  // first: the two numbers are not compared with each other.
  AddCamera("Main Camera", {0, 0, -10}, 5);
  Add("Hero", hero0, {0, 0, 0});
  // With anchors and pivot at zero, the rect's x and y are an offset from the parent's lower-left
  // corner and its width and height are the size. Nested offsets add up: the bag at (200, 100) and
  // the title at (10, 260) give (210, 360).
  auto ui = [&](const std::string& name, SceneObject* parent, Rect at) {
    SceneObject* o = loop.scene().CreateObject(name, parent);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->anchoredPosition = {at.x, at.y};
    r->sizeDelta = {at.width, at.height};
    return o;
  };
  auto label = [&](SceneObject* o, const std::string& text) {
    auto* l = o->AddComponent<Label>();
    l->SetText(text);
    return l;
  };
  // Created first, but ordered above the main canvas.
  SceneObject* minimap = loop.scene().CreateObject("MinimapCanvas");
  minimap->AddComponent<Canvas>()->sortingOrder = 10;
  ui("Marker", minimap, {1200, 640, 8, 8})->AddComponent<Image>()->sprite = AssetHandle<Sprite>(hero1);

  SceneObject* main = loop.scene().CreateObject("MainCanvas");
  main->AddComponent<Canvas>();
  SceneObject* under = ui("UnderLayUIRoot", main, {0, 0, 1280, 720});
  SceneObject* dynamic = ui("DynamicUIRoot", main, {0, 0, 1280, 720});
  SceneObject* onTop = ui("OnTopUIRoot", main, {0, 0, 1280, 720});
  // The tags vanish from the visible text but split it into two runs, the first with a colour of
  // its own. The size of 12 shows in place of the 14 that the other labels print.
  label(ui("HeadText", under, {100, 100, 80, 20}), "<color=red>Lão</color> Tô")->fontSize = 12;
  SceneObject* hud = ui("MainUIRoot", dynamic, {0, 0, 1280, 720});
  SceneObject* bag = ui("UIBag", dynamic, {200, 100, 400, 300});
  // The HUD root is first under the dynamic root, so a bar added to it later still draws below the bag.
  SceneObject* bar = ui("BottomBar", hud, {0, 0, 1280, 60});
  auto* box = bar->AddComponent<Image>();
  box->color = {0, 0, 0, 0.5f};  // no sprite: a plain box
  // The fill narrows the listed width: 1280 x 0.25 = 320, with the height left at 60.
  box->fillAmount = 0.25f;       // its left quarter
  // The sprite tag becomes a run of its own between the two texts and adds no character to the
  // visible text.
  auto* title = label(ui("Title", bag, {10, 260, 200, 30}), "Túi <sprite=2><b>đồ</b>");
  title->color = {1, 1, 0, 1};
  label(ui("Box", onTop, {440, 260, 400, 200}), "<link=ok>Đồng ý</link>");
  // A window opened on the dynamic root after the on-top box still draws below it.
  ui("UIShop", dynamic, {700, 100, 300, 300})->AddComponent<Image>()->sprite = AssetHandle<Sprite>(slash);
  // A canvas inside the main one draws on its own, by its own order.
  SceneObject* tip = ui("TipCanvas", bag, {0, 0, 50, 50});
  // The order of -1 lists this canvas before the main one that contains it, and its label carries
  // the name TipCanvas. Its place still follows the bag: 200 + 5 and 100 + 5 give (205, 105).
  tip->AddComponent<Canvas>()->sortingOrder = -1;
  label(ui("Tip", tip, {5, 5, 10, 10}), "!");

  // Not drawn: inactive, disabled, empty, outside any canvas.
  ui("Hidden", bag, {0, 0, 10, 10})->AddComponent<Image>();
  bag->transform().Find("Hidden")->gameObject().SetActive(false);
  label(ui("Off", bag, {0, 0, 10, 10}), "off")->SetEnabled(false);
  // An enabled label with empty text must give no item.
  label(ui("Empty", bag, {0, 0, 10, 10}), "");
  ui("Loose", nullptr, {0, 0, 10, 10})->AddComponent<Image>();
  loop.Step();

  // Canvas items have an empty sorting layer, which is why two spaces stand before their order.
  // The canvases follow each other by order, -1, 0, 10, and within the main one the items follow
  // the tree from the first sibling to the last.
  EXPECT_EQ(DrawList::Capture(loop.scene()).ToString(),
            "Main Camera | Scene 2D Root/Hero | Sprites/hero.rpk:hero:hero_0 [0,0 32x48] | \"\" | (0.00, 0.00) | 32.00 x 48.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- | Default 0 | z 0.000000\n"
            "TipCanvas | MainCanvas/DynamicUIRoot/UIBag/TipCanvas/Tip | :: [0,0 0x0] | \"!\" | (205.00, 105.00) | 10.00 x 10.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- |  -1 | z 0.000000 | size 14 | [\"!\"]\n"
            "MainCanvas | MainCanvas/UnderLayUIRoot/HeadText | :: [0,0 0x0] | \"Lão Tô\" | (100.00, 100.00) | 80.00 x 20.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- |  0 | z 0.000000 | size 12 | [\"Lão\" rgba(1.000, 0.000, 0.000, 1.000)] [\" Tô\"]\n"
            "MainCanvas | MainCanvas/DynamicUIRoot/MainUIRoot/BottomBar | :: [0,0 0x0] | \"\" | (0.00, 0.00) | 320.00 x 60.00 | rgba(0.000, 0.000, 0.000, 0.500) | flip -- |  0 | z 0.000000\n"
            "MainCanvas | MainCanvas/DynamicUIRoot/UIBag/Title | :: [0,0 0x0] | \"Túi đồ\" | (210.00, 360.00) | 200.00 x 30.00 | rgba(1.000, 1.000, 0.000, 1.000) | flip -- |  0 | z 0.000000 | size 14 | [\"Túi \"] [sprite 2] [\"đồ\" b]\n"
            "MainCanvas | MainCanvas/DynamicUIRoot/UIShop | Effects/fx.rpk:fx:fx_0 [0,0 16x16] | \"\" | (700.00, 100.00) | 300.00 x 300.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- |  0 | z 0.000000\n"
            "MainCanvas | MainCanvas/OnTopUIRoot/Box | :: [0,0 0x0] | \"Đồng ý\" | (440.00, 260.00) | 400.00 x 200.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- |  0 | z 0.000000 | size 14 | [\"Đồng ý\" link=ok]\n"
            "MinimapCanvas | MinimapCanvas/Marker | Sprites/hero.rpk:hero:hero_1 [32,0 16x16] | \"\" | (1200.00, 640.00) | 8.00 x 8.00 | rgba(1.000, 1.000, 1.000, 1.000) | flip -- |  10 | z 0.000000\n");
}

TEST_F(DrawListTest, AMultiLineTextStaysOnItsItemsLine) {
  SceneObject* canvas = loop.scene().CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* o = loop.scene().CreateObject("Notice", canvas);
  o->AddComponent<RectTransform>()->sizeDelta = {200, 40};
  // The break stands before the colour tag, so it has to be escaped both in the whole text and in
  // the runs.
  o->AddComponent<Label>()->SetText("Hai\n<color=yellow>dòng</color>");
  const std::string text = DrawList::Capture(loop.scene()).ToString();
  // The scene has no camera and just one label, so the single line break is the one
  // DrawList::ToString adds after the item.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  // The doubled backslash looks for the two characters backslash and n, which shows that the break
  // was written out and not dropped.
  EXPECT_NE(text.find("Hai\\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace engine
