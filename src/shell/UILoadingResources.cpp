/*
 * Runs a consented download as a chain of coroutines: Start asks through a message box, its OK
 * starts DownloadSequence, and that awaits Fetch for one entry at a time and calls Record after
 * each success. Fetch reports failure through failed_, which Fail sets and DownloadSequence tests
 * after each entry. Progress callbacks write TotalDownloadedBytes while a transfer runs, so Fetch
 * restores the starting figure before another attempt. Callbacks that use the screen hold a
 * Handle, since a box or transfer can outlast it. The last part builds the window whose labels and
 * bars these methods fill.
 */
#include "shell/UILoadingResources.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SafePath.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/UrlPath.h"
#include "shell/Global.h"
#include "shell/MD5Core.h"
#include "shell/MainGame.h"
#include "shell/RBDownloadManager.h"
#include "shell/RBGlobal.h"
#include "shell/RBZipFileManager.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDownloadFailedTitle = "Lỗi tải tài nguyên";
constexpr const char* kUnpackFailedTitle = "Lỗi giải nén";
constexpr const char* kNotFound =
    "Có lỗi khi tải xuống File {0}, hãy liên hệ với Admin hoặc hỗ trợ để được xử lý";
// {1} is the number of attempts made, so with five retries allowed it reads 6.
constexpr const char* kDownloadGaveUp =
    "Có lỗi khi tải xuống File {0}, đã thử {1} lần nhưng không có tác dụng. Hãy liên hệ với Admin hoặc hỗ trợ để "
    "được trợ giúp!";
constexpr const char* kDownloadRetry = "Có lỗi khi tải xuống File {0}, đang thử lại {1}/{2} lần.";
constexpr const char* kUnpackGaveUp =
    "Có lỗi giải nén File {0}, đã thử tải lại {1} lần nhưng không có tác dụng. Hãy liên hệ với Admin hoặc hỗ trợ để "
    "được trợ giúp!";
constexpr const char* kUnpackRetry = "Giải nén {0} bị lỗi. Đang thử tải lại {1}/{2} lượt.";
constexpr const char* kTotal = "Tổng số đã tải: {0}/{1}";
constexpr const char* kTempFolder = "Temp/";
constexpr float kRetryWait = 2;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
}

fs::path DataFolder() {
  auto* app = engine::Application::Current();
  return app ? app->persistentDataPath() : fs::path();
}

// Moves a checked download over its place in the data folder; what went wrong, or empty.
std::string PutInPlace(const fs::path& folder, const fs::path& from, const std::string& name) {
  if (!engine::LandsInside(folder, name)) return "refused to write " + name + ": not inside the data folder";
  fs::path to = folder / name;
  std::error_code ec;
  // An error from creating the folders is overwritten by the rename, which then fails itself
  // because the target folder is missing.
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
  fs::rename(from, to, ec);
  if (ec) return "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
  return {};
}

void RemoveFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

::game::UpdateFiles& LocalList() {
  if (!MainGame::UpdateFiles) MainGame::UpdateFiles = std::make_shared<::game::UpdateFiles>();
  return *MainGame::UpdateFiles;
}

}  // namespace

void UILoadingResources::SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.get()) l->SetText(std::move(text));
}

void UILoadingResources::Start() {
  TotalDownloadedFiles = 0;
  SetText(UIText_Hint, "Đang tải xuống tài nguyên...");
  ShowCurrentProgress(0, 0);
  SetText(UIText_DownloadInfo, "Đang phân tích dữ liệu...");
  ShowFileCount();
  ShowTotalBytes();
  // The box can outlive the screen, so its callback holds a handle and checks it instead of
  // capturing this.
  engine::Handle<UILoadingResources> self(this);
  Super::ShowMessageBox(
      "Có tài nguyên cần tải",
      fmt::format("Nhấn đồng ý để cho phép tải xuống gói tài nguyên {0}, bạn có đồng ý không?",
                  RBGlobal::BytesToString(ToDownloadFiles.TotalBytes())),
      [self] {
        if (UILoadingResources* screen = self.get()) screen->StartSequence<bool>(screen->DownloadSequence());
      },
      [] {
        if (auto* app = engine::Application::Current()) app->Quit();
      });
}

// Entries go strictly one after another, so the totals belong to one entry at a time. The first
// failure ends the run; entries already recorded stay recorded, and Fail's box, not this sequence,
// closes the screen.
engine::Sequence UILoadingResources::DownloadSequence() {
  // No temporaries in the waits and nothing declared in a loop body lives across one: some
  // compilers destroy such coroutine locals twice.
  Entry entry;
  for (std::size_t i = 0; i < ToDownloadFiles.Files.size(); ++i) {
    const UpdateFile& file = ToDownloadFiles.Files[i];
    entry = Entry{file.ID, file.FileName, file.FileSize, file.MD5, false};
    co_await Fetch(entry);
    if (failed_) co_return;
    // Recording must follow the failure test, or the local list would claim a file that was not
    // put in place.
    Record(ToDownloadFiles.Files[i]);
  }
  for (std::size_t i = 0; i < ToDownloadFiles.ZipFiles.size(); ++i) {
    const UpdateZipFile& zip = ToDownloadFiles.ZipFiles[i];
    if (zip.IsFirstDownload) {
      entry = Entry{zip.ID, zip.FileName, zip.FileSize, zip.MD5, true};
      co_await Fetch(entry);
      if (failed_) co_return;
      Record(ToDownloadFiles.ZipFiles[i]);
    } else {
      // Fetched later; the mark differs from any server checksum, so the next comparison lists it again.
      UpdateZipFile pending = zip.Clone();
      pending.MD5 = "PENDING";
      LocalList().ZipFiles.push_back(std::move(pending));
      MainGame::ExportUpdateList();
    }
  }
  SetText(UIText_Hint, "Tải tài nguyên thành công!");
  co_await engine::WaitForSeconds{1};
  // Runs while the screen still exists, so the callback can read its totals; the copy stays valid
  // even if the callback replaces NextStep.
  if (auto next = NextStep) next();
  engine::Destroy(&gameObject());
}

// Takes the entry by value: the coroutine then owns it, and name, a reference into it, stays valid
// across the waits. One attempt counter covers download and unpack failures together. With the
// limit at 5, a failure on attempts 1 to 5 leads to another attempt and a failure on attempt 6
// ends the run.
engine::Sequence UILoadingResources::Fetch(Entry entry) {
  const std::string& name = entry.FileName;
  const std::int64_t startBytes = TotalDownloadedBytes;
  const int startFiles = TotalDownloadedFiles;
  // Checked before a path or address is built from the name; a bad name cannot improve by
  // retrying, so it fails at once.
  if (!engine::IsSafeRelativeName(name)) {
    engine::Log::Error("refused to download " + name + ": not a relative name inside the data folder");
    Fail(kDownloadFailedTitle, fmt::format(kNotFound, name));
    co_return;
  }
  const fs::path folder = DataFolder();
  const std::string temp = kTempFolder + name;
  engine::Handle<UILoadingResources> self(this);
  // Everything that lives across a wait is declared out here and reassigned by each attempt (see
  // DownloadSequence).
  std::shared_ptr<Downloader> download;
  std::shared_ptr<SpeedRecord> record;
  std::string failure;
  bool unpacked = false;
  Super::MessageBoxToken retryMessage = 0;
  for (int attempt = 1;; ++attempt) {
    SetText(UIText_DownloadInfo, fmt::format("Đang tải: {0}.", name));
    RBDownloadManager* manager = RBDownloadManager::Instance();
    if (!manager) {
      engine::Log::Error("no RBDownloadManager in the scene to download " + name);
      Fail(kDownloadFailedTitle, fmt::format(kNotFound, name));
      co_return;
    }
    download = manager->Create();
    download->URL = RBDownloadManager::ResourceAddress(name);
    download->OutputFileDir = temp;
    // A fresh record per attempt starts the speed at zero and fixes the total to add to. The
    // callback shares ownership, so a late report still has its record.
    record = std::make_shared<SpeedRecord>(SpeedRecord{entry.FileSize, NowMs(), 0, 0, TotalDownloadedBytes});
    // The transfer may outlive the screen.
    download->PreportProgress = [self, record](float percent) {
      if (UILoadingResources* screen = self.get()) screen->ReportDownloadProgress(*record, percent);
    };
    manager->Run(download);
    // The wait holds no owner of its own: `download` keeps the downloader.
    co_await engine::WaitUntil{[d = download.get()] { return d->Completed(); }};

    // A missing file is treated as permanent: no retry and no wait, whichever attempt this is.
    if (download->ResponseCode() == 404) {
      Fail(kDownloadFailedTitle, fmt::format(kNotFound, name));
      co_return;
    }
    failure = download->HasError() ? "download failed" : RBDownloadManager::CheckDownloaded(folder / temp, entry.FileSize, entry.MD5);
    if (failure.empty() && !entry.zip) failure = PutInPlace(folder, folder / temp, name);
    if (!failure.empty()) {
      if (!download->HasError()) engine::Log::Warning(download->URL + ": " + failure);
      RemoveFile(folder / temp);
      if (attempt > MaxTriedRedownloadTimes) {
        Fail(kDownloadFailedTitle, fmt::format(kDownloadGaveUp, name, attempt));
        co_return;
      }
      retryMessage =
          Super::ShowMessageBox(kDownloadFailedTitle, fmt::format(kDownloadRetry, name, attempt, MaxTriedRedownloadTimes));
      // Progress reports have already moved the total. If an entry began at 3000 bytes and reached
      // 400, the total stands at 3400; without this the next attempt's reports would count up from
      // there.
      TotalDownloadedBytes = startBytes;
      co_await engine::WaitForSeconds{kRetryWait};
      // The token limits this to the retry's own message, so another box shown during the wait
      // stays up.
      Super::HideMessageBox(retryMessage);
    } else {
      ShowCurrentProgress(100, 0);
      TotalDownloadedBytes = startBytes + entry.FileSize;
      ShowTotalBytes();
      ++TotalDownloadedFiles;
      ShowFileCount();
      if (!entry.zip) co_return;

      SetText(UIText_DownloadInfo, fmt::format("Đang giải nén {0}.", name));
      // The unpacking blocks until it ends, so the loop gets one frame first to show the label.
      co_await engine::NextFrame{};
      unpacked = RBZipFileManager::UnZipFile((folder / temp).string(), folder.string());
      RemoveFile(folder / temp);
      if (unpacked) co_return;
      if (attempt > MaxTriedRedownloadTimes) {
        Fail(kDownloadFailedTitle, fmt::format(kUnpackGaveUp, name, attempt));
        co_return;
      }
      retryMessage =
          Super::ShowMessageBox(kUnpackFailedTitle, fmt::format(kUnpackRetry, name, attempt, MaxTriedRedownloadTimes));
      TotalDownloadedBytes = startBytes;
      // The archive was counted before unpacking, so the count goes back too; otherwise a retried
      // archive would count twice.
      TotalDownloadedFiles = startFiles;
      co_await engine::WaitForSeconds{kRetryWait};
      Super::HideMessageBox(retryMessage);
    }
  }
}

// Marks the run as failed and shows the box; the caller must still co_return itself. Faild runs
// and the screen is destroyed when OK is pressed, so the screen stays up behind the message until
// then.
void UILoadingResources::Fail(std::string title, std::string text) {
  failed_ = true;
  engine::Handle<UILoadingResources> self(this);
  Super::ShowMessageBox(title, text, [self] {
    UILoadingResources* screen = self.get();
    if (!screen) return;
    if (auto faild = screen->Faild) faild();
    engine::Destroy(&screen->gameObject());
  });
}

// Matches by ID, so a renamed or updated file overwrites its old entry instead of adding a second
// one.
void UILoadingResources::Record(const UpdateFile& file) {
  auto& files = LocalList().Files;
  auto same = std::find_if(files.begin(), files.end(), [&](const UpdateFile& f) { return f.ID == file.ID; });
  if (same == files.end()) {
    files.push_back(file.Clone());
  } else {
    same->FileName = file.FileName;
    same->FileSize = file.FileSize;
    same->IsEncryption = file.IsEncryption;
    same->MD5 = file.MD5;
  }
  MainGame::ExportUpdateList();
}

// Same rule for archives: an entry left with the PENDING mark under this ID gets its real checksum
// here.
void UILoadingResources::Record(const UpdateZipFile& zip) {
  auto& zips = LocalList().ZipFiles;
  auto same = std::find_if(zips.begin(), zips.end(), [&](const UpdateZipFile& z) { return z.ID == zip.ID; });
  if (same == zips.end()) {
    zips.push_back(zip.Clone());
  } else {
    same->FileName = zip.FileName;
    same->FileSize = zip.FileSize;
    same->Flag = zip.Flag;
    same->IsFirstDownload = zip.IsFirstDownload;
    same->IsMap = zip.IsMap;
    same->MD5 = zip.MD5;
  }
  MainGame::ExportUpdateList();
}

// Speed is averaged over the time since the last measurement, not since the last report. For a
// 10,000,000-byte entry at 45.5% after 1.5 s, it is 4,550,000 / 1.5 = 3,033,333 bytes per second.
// Reports that come sooner repeat the last speed.
void UILoadingResources::ReportDownloadProgress(SpeedRecord& record, float percent) {
  std::int64_t now = NowMs();
  if (now - record.LastTick > kSpeedIntervalMs) {
    double bytes = static_cast<double>(record.FileSize) * percent / 100;
    double seconds = static_cast<double>(now - record.LastTick) / 1000;
    record.LastSpeed = static_cast<std::int64_t>((bytes - record.LastBytes) / seconds);
    record.LastBytes = bytes;
    record.LastTick = now;
  }
  ShowCurrentProgress(static_cast<int>(percent), record.LastSpeed);
  TotalDownloadedBytes = record.StartTotal + static_cast<std::int64_t>(static_cast<double>(record.FileSize) * percent / 100);
  ShowTotalBytes();
}

void UILoadingResources::ShowCurrentProgress(int percent, std::int64_t speed) {
  if (engine::Slider* bar = UISlider_CurrentProgress.get()) bar->SetValue(static_cast<float>(percent));
  SetText(UIText_DownloadProgress,
          fmt::format("Tiến độ: {0}% | Tốc độ: {1}/s", percent, RBGlobal::BytesToString(speed)));
}

void UILoadingResources::ShowFileCount() {
  // The percentage below multiplies before it divides, so 1 of 3 gives 33 and not 0.
  int count = ToDownloadFiles.Count();
  // A list of deferred archives only has nothing to count.
  int percent = count > 0 ? TotalDownloadedFiles * 100 / count : 0;
  if (engine::Slider* bar = UISlider_TotalDownloadedProgress.get()) bar->SetValue(static_cast<float>(percent));
  SetText(UIText_TotalDownloadedProgress, fmt::format(kTotal, TotalDownloadedFiles, count));
}

// Can be called on every report: draws less than 500 ms after the last one are dropped, not
// postponed. TotalDownloadedBytes itself is kept current by the callers.
void UILoadingResources::ShowTotalBytes() {
  std::int64_t now = NowMs();
  // kNever is tested first because subtracting the smallest 64-bit value from a positive time
  // would overflow.
  if (LastUpdateTotalDownloadedBytesTick != kNever && now - LastUpdateTotalDownloadedBytesTick < kTotalBytesIntervalMs)
    return;
  LastUpdateTotalDownloadedBytesTick = now;
  SetText(UIText_Hint, fmt::format(kTotal, RBGlobal::BytesToString(TotalDownloadedBytes),
                                   RBGlobal::BytesToString(ToDownloadFiles.TotalBytes())));
}

namespace {

using P = TemplateParts;

constexpr float kWidth = 900, kLine = 30;
constexpr engine::Vector2 kBar{800, 20};
constexpr float kPercentMax = 100;  // the bars count whole percents

// The handles set here are what the screen's methods write to. Rows run from 120 above the centre
// down to 70 below it.
void BuildWindow(engine::SceneObject& root) {
  auto* screen = P::Window<UILoadingResources>(root);
  screen->UIText_Hint = P::Add<engine::Label>(root, "UIText_Hint", P::Centre({0, 120}, {kWidth, 40}));
  screen->UIText_DownloadInfo = P::Add<engine::Label>(root, "UIText_DownloadInfo", P::Centre({0, 70}, {kWidth, kLine}));
  screen->UISlider_CurrentProgress = P::Add<engine::Slider>(root, "UISlider_CurrentProgress", P::Centre({0, 30}, kBar));
  screen->UIText_DownloadProgress =
      P::Add<engine::Label>(root, "UIText_DownloadProgress", P::Centre({0, 0}, {kWidth, kLine}));
  screen->UISlider_TotalDownloadedProgress =
      P::Add<engine::Slider>(root, "UISlider_TotalDownloadedProgress", P::Centre({0, -40}, kBar));
  screen->UIText_TotalDownloadedProgress =
      P::Add<engine::Label>(root, "UIText_TotalDownloadedProgress", P::Centre({0, -70}, {kWidth, kLine}));
  for (engine::Slider* bar : {screen->UISlider_CurrentProgress.get(), screen->UISlider_TotalDownloadedProgress.get()}) {
    bar->maxValue = kPercentMax;
    bar->wholeNumbers = true;
  }
}

}  // namespace

// Must run before the screen is loaded by kTemplateName. The test for an existing entry lets it be
// called more than once.
void UILoadingResources::RegisterTemplates() {
  std::string path = std::string(CanvasManager::kTemplateFolder) + kTemplateName;
  if (!engine::Templates::Contains(path)) engine::Templates::Register(path, BuildWindow);
}

}  // namespace game
