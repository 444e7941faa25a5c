// One frame of 500 unchanged rich-text labels on a canvas, scene frame and draw list, against the
// same for 500 sprites under a camera: what the labels cost once their text is parsed. And the parse
// of a megabyte of hostile input (lone '<', unclosed <noparse>, tags nested past the cap) against a
// megabyte of plain text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/RichText.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"

namespace {

constexpr int kCount = 500;

void Frame(benchmark::State& state, engine::TestLoop& loop) {
  // This step stays outside the timing loop, so the timed frames find the labels unchanged.
  loop.Step(1.0f / 60);  // the first frame parses
  std::size_t drawn = 0;
  for (auto _ : state) {
    loop.Step(1.0f / 60);
    auto list = engine::DrawList::Capture(loop.scene());
    // The list dies with each iteration, so its size is kept outside for the check below, which
    // sees the last frame only.
    drawn = list.items().size();
    benchmark::DoNotOptimize(list);
  }
  // Each object must give exactly one draw item; with some culled or split, the two benchmarks
  // would no longer compare like with like.
  if (drawn != kCount) state.SkipWithError("not every object was drawn");
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_LabelFrame(benchmark::State& state) {
  engine::TestLoop loop;
  engine::SceneObject* canvas = loop.scene().CreateObject("MainCanvas");
  canvas->AddComponent<engine::Canvas>();
  for (int i = 0; i < kCount; ++i) {
    engine::SceneObject* o = loop.scene().CreateObject("Head", canvas);
    auto* r = o->AddComponent<engine::RectTransform>();
    // Lays out 40 columns, 30 apart, in rows 50 apart; i / 40 is a whole-number division. Label 0
    // is at (-600, -300), label 41 at (-570, -250), and label 499 at (-30, 300).
    r->anchoredPosition = {static_cast<float>(i % 40 * 30 - 600), static_cast<float>(i / 40 * 50 - 300)};
    r->sizeDelta = {120, 24};
    // The number makes each text different, so no two labels hold the same string.
    o->AddComponent<engine::Label>()->SetText("<color=#ffcc00>Lão Tô " + std::to_string(i) +
                                              "</color> <b>Cấp</b> <size=12>50</size><sprite=1>");
  }
  Frame(state, loop);
}

void BM_LabelFrame_Baseline(benchmark::State& state) {
  engine::TestLoop loop;
  loop.scene().CreateObject("Main Camera")->AddComponent<engine::Camera>();
  // All 500 renderers share this one sprite and its 64 by 64 picture of four bytes a pixel.
  auto sprite = std::make_shared<engine::Sprite>(
      "hero_0", std::make_shared<engine::Picture>("hero", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4)),
      engine::PixelRect{0, 0, 32, 48}, 0.5f, 0.0f);
  for (int i = 0; i < kCount; ++i) {
    engine::SceneObject* o = loop.scene().CreateObject("Role");
    // The same grid as the labels, so both scenes spread their objects alike.
    o->transform().localPosition = {static_cast<float>(i % 40 * 30 - 600), static_cast<float>(i / 40 * 50 - 300), 0};
    o->AddComponent<engine::SpriteRenderer>()->sprite = engine::AssetHandle<engine::Sprite>(sprite);
  }
  Frame(state, loop);
}

constexpr std::size_t kParsedBytes = std::size_t{1} << 20;

// The text is built by the caller, outside the timing; freeing the parsed result is timed with the
// parse.
void Parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    engine::RichText rich = engine::ParseRichText(text);
    benchmark::DoNotOptimize(rich);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The piece is 19 bytes, so 55,189 copies make 1,048,591 bytes, just past the limit.
void BM_ParseHostileText(benchmark::State& state) {
  std::string text;
  while (text.size() < kParsedBytes) text += "a < b <noparse><b>x";
  Parse(state, text);
}

// This piece is also 19 bytes, so both parses get texts of equal length and differ only in what
// they contain.
void BM_ParseHostileText_Baseline(benchmark::State& state) {
  std::string text;
  while (text.size() < kParsedBytes) text += "a - b - noparse - x";
  Parse(state, text);
}

}  // namespace

BENCHMARK(BM_ParseHostileText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseHostileText_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelFrame_Baseline)->Unit(benchmark::kMicrosecond);
