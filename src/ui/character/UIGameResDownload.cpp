/*
 * Fetches the listed map archives one at a time, showing progress, and unlocks the award button at
 * the end. Start wires the buttons and launches DownloadAll, a sequence that waits for each
 * download before it begins the next. The window only reports clicks on close and award; what they
 * lead to is up to the owner's callbacks.
 */
#include "ui/character/UIGameResDownload.h"

#include <memory>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "world/Map.h"

namespace game {

void UIGameResDownload::Start() {
  engine::Handle<UIGameResDownload> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  if (UIButton_GetAwards) {
    UIButton_GetAwards->interactable = false;
    UIButton_GetAwards->onClick.Subscribe([self] {
      if (!self) return;
      if (auto raise = self->GetAwards) raise();
    });
  }
  StartSequence(DownloadAll());
}

void UIGameResDownload::Show(float share, const std::string& text) {
  if (UISlider_Progress) UISlider_Progress->SetValue(share);
  if (UIText_Progress) UIText_Progress->SetText(text);
}

// Each archive goes through the map view's own download (checked against its listed entry, retried,
// unpacked), on a view that lives only for that download.
engine::Sequence UIGameResDownload::DownloadAll() {
  // Works on a copy, because the sequence pauses between archives and the public list could change
  // meanwhile.
  const std::vector<UpdateZipFile> files = NeedDownloadFiles;
  const int total = static_cast<int>(files.size());
  for (int i = 0; i < total; ++i) {
    const Config::Map* record = Loader::Maps.Find(files[static_cast<std::size_t>(i)].Flag);
    if (!record) {
      engine::Log::Warning(fmt::format("resource download: map {0} is not in the game data",
                                       files[static_cast<std::size_t>(i)].Flag));
      continue;
    }
    engine::Handle<UIGameResDownload> self(this);
    engine::SceneObject* host = scene().CreateObject("GameResDownload_Map", &gameObject());
    Map* view = host->AddComponent<Map>();
    const std::string name = record->Name;
    view->ReportProgress = [self, i, total, name](int percent, const std::string&) {
      // The bar covers the current archive, not the whole list: at 50 percent of the first of
      // three it stands at 0.5 and the text ends in (1/3): 50%.
      if (self) self->Show(static_cast<float>(percent) / 100.0f, fmt::format("{0} ({1}/{2}): {3}%", name, i + 1, total, percent));
    };
    // Shared by the callback and the wait, so the flag lives as long as either needs it.
    auto done = std::make_shared<bool>(false);
    view->StartDownload(*record, [done] { *done = true; });
    {
      engine::WaitUntil downloaded{[done] { return *done; }};
      co_await std::move(downloaded);
    }
    engine::Destroy(host);
  }
  // An empty list gets here without waiting, and archives skipped for an unknown map do not hold
  // it back.
  finished_ = true;
  Show(1, "Tải tài nguyên hoàn tất!");
  if (UIButton_GetAwards) UIButton_GetAwards->interactable = true;
}

}  // namespace game
