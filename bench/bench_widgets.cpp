// The UI sprite cache and the item slot. 100 images loading from one unopened archive and then
// released, against the archive decoding its pictures once (near 1 when the images share one
// decode); Data set on 100 item slots, against writing the same sprite and quantity text straight
// to an image and a label.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Pack.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/RBUIResourceManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"

namespace {

// With 16 frames, 100 images repeat each picture: frames 0 to 3 are used seven times, the others
// six.
constexpr int kCount = 100;
constexpr int kFrames = 16;
// Serves twice: as the archive's path below Data, and as the key its bundle is found under in the
// cache's listBundles.
const char* const kKey = "Resources/UI/Icon/Bench.rpk";

// The process id keeps two runs at once out of each other's files, and gives the same path on
// every call within one run.
std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / ("bench_widgets_" + std::to_string(getpid()));
}

// Data/Resources/UI/Icon/Bench.rpk: one sheet "bench" of 16 frames of 64 x 64.
const std::filesystem::path& BuiltIn() {
  // The static's initializer runs once, so the archive is written on the first call and later
  // calls only return the path.
  static const std::filesystem::path path = [] {
    std::filesystem::path dir = Folder();
    std::filesystem::create_directories(dir / "sheet");
    std::filesystem::create_directories(dir / "builtin/Data/Resources/UI/Icon");
    pack::WriteSheet(dir / "sheet", "bench", kFrames, 64, 64, {200, 120, 40, 255});
    pack::PackFolder(dir / "sheet", dir / "builtin/Data" / kKey, false);
    return dir / "builtin";
  }();
  return path;
}

// Runs at program exit. It works the path out again through Folder() because BuiltIn's static,
// constructed later, is already destroyed by then. The error_code overload keeps a failed removal
// from throwing out of the destructor.
struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
  }
} cleanup;

// Calling BuiltIn() here puts the archive on disk before the loop that reads it is constructed.
// The persistent folder lies under Folder() too, so Cleanup removes it as well.
engine::ApplicationConfig Config() {
  engine::ApplicationConfig c;
  c.builtInDataPath = BuiltIn();
  c.persistentDataPath = Folder() / "persistent";
  return c;
}

struct Images {
  Images() {
    cache = loop.scene().CreateObject("RBUIResourceManager")->AddComponent<game::RBUIResourceManager>();
    for (int i = 0; i < kCount; ++i) {
      engine::SceneObject* object = loop.scene().CreateObject("image");
      object->AddComponent<engine::RectTransform>();
      object->AddComponent<engine::Image>();
      auto* picture = object->AddComponent<game::SpriteFromArchive>();
      // Kept off while its names are filled in, so that the load happens when the timed loop
      // enables it.
      picture->SetEnabled(false);
      picture->BundleDir = "Icon/Bench.rpk";
      picture->AtlasName = "Bench";
      picture->SpriteName = "bench_" + std::to_string(i % kFrames);
      pictures.push_back(picture);
    }
  }
  // Its initializer runs before the constructor body, which needs the scene. The raw pointers
  // below refer to components in that scene.
  engine::TestLoop loop{Config()};
  game::RBUIResourceManager* cache = nullptr;
  std::vector<game::SpriteFromArchive*> pictures;
};

void BM_ImagesFromOneArchive(benchmark::State& state) {
  Images images;
  for (auto _ : state) {
    // All images are enabled before the first is released, so the count cannot fall to zero midway
    // and one decode can serve all 100.
    for (auto* p : images.pictures) p->SetEnabled(true);  // each loads
    for (auto* p : images.pictures) p->SetEnabled(false);  // each releases
    auto it = images.cache->listBundles.find(kKey);
    if (it == images.cache->listBundles.end() || it->second.ReferenceCount != 0) state.SkipWithError("not shared");
    // The bundle stays listed after its last release; dropping it makes the next iteration start
    // from an unopened archive again.
    it->second.Free();
    images.cache->listBundles.erase(it);
  }
  // Images is made anew for each run, so opened() covers just these iterations: 100 opens over 100
  // iterations give 1, while a decode per image would give 100.
  state.counters["decodes_per_iteration"] =
      benchmark::Counter(static_cast<double>(images.cache->opened()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ImagesFromOneArchive)->Unit(benchmark::kMicrosecond);

void BM_ImagesFromOneArchive_Baseline(benchmark::State& state) {
  // Resolved before the loop, so writing the archive is not timed.
  const std::filesystem::path file = BuiltIn() / "Data" / kKey;
  for (auto _ : state) {
    auto archive = engine::Archive::OpenFile(file);
    game::SpriteBundle bundle = game::SpriteBundle::FromArchive(*archive, kKey);
    archive->Unload(false);
    benchmark::DoNotOptimize(bundle.Sprites.size());
    bundle.Free();
  }
}
BENCHMARK(BM_ImagesFromOneArchive_Baseline)->Unit(benchmark::kMicrosecond);

struct Slots : Images {
  Slots() {
    game::RegisterWidgetTemplates();
    game::ItemData item;
    item.Genre = 17;
    item.IconBundleDir = "Icon/Bench.rpk";
    item.IconAtlasName = "Bench";
    for (int i = 0; i < kCount; ++i) {
      item.ItemID = i + 1;
      item.Icon = "bench_" + std::to_string(i % kFrames);
      // The goods carry just an id and a count, so the icon has to come from the item stored under
      // that id. For i = 20: item 21, icon bench_4, quantity 22.
      game::Loader::Items.Set(item.ItemID, item);
      auto goods = std::make_shared<game::GoodsData>();
      goods->set_goodsid(item.ItemID);
      goods->set_gcount(i + 2);
      goods_.push_back(goods);
      engine::SceneObject* object = engine::Templates::Instantiate(
          std::string(game::CanvasManager::kTemplateFolder) + game::UIItemBox::kTemplate, nullptr);
      slots.push_back(object->GetComponent<game::UIItemBox>());
    }
    pictures.front()->SetEnabled(true);  // keeps the archive open, as a window showing it would
    loop.Step();
  }
  // Runs before the base's loop is destroyed, so the templates are reset while the scene still
  // exists. The item table is global and would otherwise carry over into the next benchmark.
  ~Slots() {
    engine::Templates::Reset();
    game::Loader::Reset();
  }
  std::vector<std::shared_ptr<game::GoodsData>> goods_;
  std::vector<game::UIItemBox*> slots;
};

void BM_ItemSlotData(benchmark::State& state) {
  Slots s;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) s.slots[i]->SetData(s.goods_[i]);
  }
}
BENCHMARK(BM_ItemSlotData)->Unit(benchmark::kMicrosecond);

void BM_ItemSlotData_Baseline(benchmark::State& state) {
  Slots s;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  // Fetched before timing, so the cache lookup is not counted; slot i gets the same frame its item
  // names.
  for (int i = 0; i < kCount; ++i) sprites.push_back(s.cache->GetSprite(kKey, "bench", "bench_" + std::to_string(i % kFrames)));
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      game::UIItemBox& slot = *s.slots[i];
      // The component lookup and the new handle are still paid on each write, as is the number's
      // conversion to text below.
      slot.UIImage_ItemIcon->gameObject().GetComponent<engine::Image>()->sprite = engine::AssetHandle<engine::Sprite>(sprites[i]);
      slot.UIText_Quantity->SetText(std::to_string(s.goods_[i]->gcount()));
    }
  }
}
BENCHMARK(BM_ItemSlotData_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
