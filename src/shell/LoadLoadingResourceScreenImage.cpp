/*
 * Downloads the loading picture as a sequence begun in Start, and saves its bytes under the name
 * from the version record. Each way out passes through Finish, which reports once and then
 * destroys the scene object.
 */
#include "shell/LoadLoadingResourceScreenImage.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/SafePath.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/UrlPath.h"
#include "engine/WebRequest.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RequestOutcome.h"
#include "shell/Utils.h"

namespace game {

void LoadLoadingResourceScreenImage::Start() {
  // The callback holds a handle instead of the bare pointer, because the component may be gone
  // when it runs.
  engine::Handle<LoadLoadingResourceScreenImage> self(this);
  StartSequence<bool>(DownloadImage(), [self] {
    if (auto* c = self.get())
      c->Finish("loading picture download stopped by an unexpected failure (see the error log)");
  });
}

engine::Sequence LoadLoadingResourceScreenImage::DownloadImage() {
  // The local pointer keeps the record, and the name referenced inside it, alive across the wait.
  const std::shared_ptr<GameInfo> info = MainGame::GameInfo;
  if (!info) {
    Finish("no version record names the loading picture");
    co_return;
  }
  const std::string& name = info->LoadingScreenFileName;
  // The name ends up in both the address and the local path, so it is checked before either is
  // built.
  if (!engine::IsSafeRelativeName(name)) {
    Finish(fmt::format("loading picture name is not a safe relative file name: \"{}\"", name));
    co_return;
  }
  auto request = engine::WebRequest::Get(
      info->CdnUrl + Global::GetDeviceForWebURL() + "/" +
      engine::Settings::Instance().GetString("downloadPictureFolder") + "/" + engine::EncodeUrlPath(name));
  co_await SendRequest(request);
  if (auto failure = RequestFailure(*request)) {
    Finish(fmt::format("loading picture {}: {}", request->url(), *failure));
    co_return;
  }
  if (!Utils::SaveBytesToFile(request->bytes(), name)) {
    Finish(fmt::format("loading picture {} could not be saved as \"{}\" (see the error log)", request->url(), name));
    co_return;
  }
  Finish({});
}

void LoadLoadingResourceScreenImage::Finish(const std::string& failure) {
  // The first report wins; later calls do nothing.
  if (std::exchange(reported_, true)) return;
  if (!failure.empty()) {
    engine::Log::Error("LoadLoadingResourceScreenImage: " + failure);
    if (Faild) Faild(failure);
  }
  if (Done) Done();
  engine::Destroy(&gameObject());
}

}  // namespace game
