// The frames of three wheel turns at 60 frames a second on a manual clock, the window open on the
// main canvas: a lucky spin of 41 steps over 8 s, a seashell spin of 5,000 cells over 5 s and a
// prayer roll of two laps; against a plain loop over the same frames setting the same cells,
// flashes and needle angles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/EventRecords.pb.h"
#include "shell/ResetGameState.h"
#include "ui/core/UIAnimatedSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UILuckyCircle.h"
#include "ui/events/UIPlayerPray.h"
#include "ui/events/UISeashellCircle.h"
#include "ui/screen/PlayZone.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

constexpr float kFrame = 1.0f / 60;
constexpr std::int32_t kLuckyStop = 5;
constexpr std::int32_t kLuckySeconds = 8;
constexpr std::int64_t kLuckySteps = 41;  // cell 5 after three laps of twelve
constexpr std::int64_t kSeashellCells = 5000;
constexpr double kSeashellSeconds = 5;
constexpr std::int32_t kPrayerLaps = 2;
constexpr int kPrayerStop = 3;
constexpr std::uint32_t kPrayerSeed = 7;

struct WheelsBenchReplay : game::testing::CanvasReplay {
  WheelsBenchReplay() {
    RegisterWidgetTemplates();
    RegisterEventTemplates();
    for (int id = 101; id <= 112; ++id) {
      ItemData item;
      item.ItemID = id;
      item.Name = "Vật " + std::to_string(id);
      Loader::Items.Set(id, item);
    }
  }
  void Frame() { w.loop.Steps(1, kFrame); }

  UILuckyCircle* OpenLucky() {
    G2C_LuckyCircle record;
    for (int i = 0; i < UILuckyCircle::kCells; ++i) {
      G2C_LuckyCircle_ItemInfo& item = *record.add_items();
      item.set_itemid(101 + i);
      item.set_quantity(i + 1);
    }
    record.set_laststoppos(-1);
    record.add_fields(0);
    Receive(CMD_RB_LUCKYCIRCLE, record.SerializeAsString());
    Frame();
    return w.zone->UILuckyCircle.Get();
  }
  UISeashellCircle* OpenSeashell() {
    Receive(CMD_RB_SEASHELL_CIRCLE, "0:1:500:-1:-1:10:1:1:1:1");
    Frame();
    return w.zone->UISeashellCircle.Get();
  }
  UIPlayerPray* OpenPrayer() {
    Receive(CMD_RB_G2C_PLAYERPRAY, "0:1:0:1:5");
    Frame();
    return w.zone->UIPlayerPray.Get();
  }
};

// A seed whose first draw of laps is 3, so that the spin has 41 steps.
std::uint32_t ThreeLapSeed() {
  for (std::uint32_t seed = 1;; ++seed) {
    engine::Random::Seed(seed);
    if (engine::Random::Range(3, 6) == 3) return seed;
  }
}

void BM_LuckySpinFrames(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    WheelsBenchReplay r;
    UILuckyCircle* wheel = r.OpenLucky();
    const std::uint32_t seed = ThreeLapSeed();
    int frames = 0;
    for (auto _ : state) {
      engine::Random::Seed(seed);
      wheel->ServerStartTurn(kLuckyStop, kLuckySeconds);
      for (frames = 0; wheel->Spinning() && frames < 1000; ++frames) r.Frame();
      if (!wheel->UIItems[kLuckyStop]->Selected()) {
        state.SkipWithError("the spin did not stop on its cell");
        break;
      }
    }
    state.counters["frames"] = frames;
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

// The floor: the same frames with the window open, the due steps lighting their cells from a plain
// loop and the stop cell marked at the end; no sequence, draw or buttons.
void BM_LuckySpinFrames_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    WheelsBenchReplay r;
    UILuckyCircle* wheel = r.OpenLucky();
    const auto count = static_cast<std::int64_t>(wheel->UIItems.size());
    int frames = 0;
    for (auto _ : state) {
      for (const auto& cell : wheel->UIItems) cell->SetSelected(false);
      const double start = engine::Time::time();
      std::int64_t k = 0;
      std::int64_t cell = 0;
      for (frames = 0;; ++frames) {
        const double at = engine::Time::time() - start;
        for (; k < kLuckySteps && at >= kLuckySeconds * static_cast<double>(k) / kLuckySteps; ++k) {
          wheel->UIItems[static_cast<std::size_t>(cell)]->UIAnimation->Play();
          cell = (cell + 1) % count;
        }
        if (at >= kLuckySeconds) break;
        r.Frame();
      }
      wheel->UIItems[kLuckyStop]->SetSelected(true);
    }
    state.counters["frames"] = frames;
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

void BM_SeashellSpinFrames(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    WheelsBenchReplay r;
    UISeashellCircle* wheel = r.OpenSeashell();
    int frames = 0;
    for (auto _ : state) {
      wheel->StartPlayTurn(0, kSeashellCells, kSeashellSeconds, {});
      for (frames = 0; wheel->Spinning() && frames < 1000; ++frames) r.Frame();
      if (wheel->CurrentPos() != kSeashellCells % static_cast<std::int64_t>(wheel->UIItems.size())) {
        state.SkipWithError("the spin did not stand on the place after the last");
        break;
      }
    }
    state.counters["frames"] = frames;
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

// The floor: the same frames, the due places set to full light and every lit place's light faded
// from a plain loop, then the stop place marked; no sequences.
void BM_SeashellSpinFrames_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    WheelsBenchReplay r;
    UISeashellCircle* wheel = r.OpenSeashell();
    const std::size_t ring = wheel->UIItems.size();
    std::array<double, UISeashellCircle::kRingSize> litAt{};
    litAt.fill(-1);
    int frames = 0;
    for (auto _ : state) {
      for (const auto& item : wheel->UIItems) item->SetSelected(false);
      const double start = engine::Time::time();
      std::int64_t k = 0;
      for (frames = 0;; ++frames) {
        const double now = engine::Time::time();
        for (; k < kSeashellCells && now - start >= kSeashellSeconds * static_cast<double>(k) / kSeashellCells; ++k)
          litAt[static_cast<std::size_t>(k) % ring] = now;
        for (std::size_t i = 0; i < ring; ++i) {
          if (litAt[i] < 0) continue;
          const double passed = now - litAt[i];
          const float duration = wheel->UIItems[i]->AnimationDuration;
          wheel->UIItems[i]->UIImage_Animation->color.a =
              passed >= duration ? 0.0f : static_cast<float>(1 - passed / duration);
          if (passed >= duration) litAt[i] = -1;
        }
        if (now - start >= kSeashellSeconds) break;
        r.Frame();
      }
      wheel->UIItems[static_cast<std::size_t>(kSeashellCells) % ring]->SetSelected(true);
    }
    state.counters["frames"] = frames;
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

void BM_PrayerRollFrames(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    WheelsBenchReplay r;
    UIPlayerPray* window = r.OpenPrayer();
    int frames = 0;
    for (auto _ : state) {
      window->lastStopAngle = 0;
      engine::Random::Seed(kPrayerSeed);
      window->Roll(kPrayerLaps, kPrayerStop, {});
      for (frames = 0; window->IsRolling() && frames < 10000; ++frames) r.Frame();
      if (window->IsRolling()) {
        state.SkipWithError("the roll did not end");
        break;
      }
    }
    state.counters["frames"] = frames;
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

// The floor: the same frames, the needle's angle and its sector's icon set each frame from a plain
// loop of the same motion, to the same target; no sequence.
void BM_PrayerRollFrames_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    WheelsBenchReplay r;
    UIPlayerPray* window = r.OpenPrayer();
    // The window's own target for the same draw.
    window->lastStopAngle = 0;
    engine::Random::Seed(kPrayerSeed);
    window->Roll(kPrayerLaps, kPrayerStop, {});
    const std::int64_t total = -window->lastStopAngle + 360LL * kPrayerLaps;
    while (window->IsRolling()) r.Frame();
    engine::Transform& needle = window->UI_Needle->transform();
    int frames = 0;
    for (auto _ : state) {
      const auto whole = static_cast<double>(total);
      const auto half = static_cast<double>(total / 2);
      double v = 0, t = 0, a = 0;
      r.Frame();
      for (frames = 1;; ++frames) {
        t += engine::Time::deltaTime();
        const bool speeding = a <= half;
        v += speeding ? t * window->Acceleration : -t * window->Acceleration;
        a = speeding ? a + t * v : std::min(a + t * v, whole);
        needle.localEulerAngles.z = static_cast<float>(-a);
        if (!(v > 0 || speeding)) break;
        std::int64_t shown = static_cast<std::int64_t>(needle.localEulerAngles.z) % 360;
        if (shown < 0) shown += 360;
        window->ActivateIconCorrespondingToPos(UIPlayerPray::AngleToPos(shown));
        r.Frame();
      }
      if (a < whole) {
        r.Frame();
        ++frames;
        needle.localEulerAngles.z = static_cast<float>(-total);
      }
    }
    state.counters["frames"] = frames;
  }
  state.SetItemsProcessed(state.iterations());
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_LuckySpinFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuckySpinFrames_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeashellSpinFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeashellSpinFrames_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrayerRollFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrayerRollFrames_Baseline)->Unit(benchmark::kMillisecond);
