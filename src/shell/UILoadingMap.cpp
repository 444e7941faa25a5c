/*
 * Replaces the 2D scene root with a new one that holds a Map, hands the map its code and the
 * role's position, and loads it. The map answers through callbacks that move the progress bar or
 * raise WorkFinished.
 */
#include "shell/UILoadingMap.h"

#include <fmt/format.h>

#include "engine/Scene.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "world/Map.h"

namespace game {

namespace {

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.get()) l->SetText(std::move(text));
}

}  // namespace

void UILoadingMap::Awake() {
  SetText(UIText_DecorationText, "");
  SetText(UIText_ProgressBarText, "Đang tải tài nguyên bản đồ, xin chờ giây lát...");
  SetText(UIText_ProgresBarPercentText, "0%");
  if (engine::Slider* slider = UISlider_ProgressBar.get()) slider->SetValue(0);
}

void UILoadingMap::OnDestroy() {
  // Called on a copy, so the handler may replace or clear DoDestroy while it runs.
  if (auto done = DoDestroy) done();
}

void UILoadingMap::BeginLoad2DMapRes() { StartSequence(Load2DMapRes()); }

engine::Sequence UILoadingMap::Load2DMapRes() {
  if (engine::SceneObject* old = scene().Find(kSceneRoot)) {
    engine::Destroy(old);
    // Destruction is deferred, so this frame lets the old root go before another of the same name
    // is created. With no old root there is no wait, and the map is created within
    // BeginLoad2DMapRes.
    co_await engine::NextFrame{};
  }
  engine::SceneObject* root = scene().CreateObject(kSceneRoot);
  Map* map = scene().CreateObject("Empty Scene", root)->AddComponent<Map>();
  Global::CurrentMap = map;
  map->MapCode = MapCode;
  if (auto role = GData::RoleData()) {
    map->LeaderPosition = {static_cast<float>(role->posx()), static_cast<float>(role->posy())};
  }
  engine::Handle<UILoadingMap> self(this);
  map->ReportProgress = [self](int percent, const std::string& text) {
    if (UILoadingMap* screen = self.get()) screen->ReportProgressBar(percent, text);
  };
  map->Finish = [self] {
    UILoadingMap* screen = self.get();
    if (!screen) return;
    // Copied: the handler closes this screen.
    if (auto finished = screen->WorkFinished) finished(screen, EventArgs{});
  };
  // The callbacks are set first, so a report made during Load already reaches this screen.
  map->Load();
  SetText(UIText_DecorationText, map->Name);
}

void UILoadingMap::ReportProgressBar(int percent, const std::string& text) {
  SetText(UIText_ProgresBarPercentText, fmt::format("{0}%", percent));
  if (engine::Slider* slider = UISlider_ProgressBar.get()) slider->SetValue(static_cast<float>(percent) / 100.f);
  // With EnableDebug off the fixed text from Awake stays, while percentage and bar still move.
  if (EnableDebug) SetText(UIText_ProgressBarText, text);
}

}  // namespace game
