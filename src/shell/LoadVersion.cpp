/*
 * Runs the version check as one coroutine that reads three copies of the version record in turn
 * and ends in one report. The built-in and saved copies yield the local record, and its URL then
 * locates the server's copy, so the server request has to wait until a local record is chosen.
 * CompareVersion turns the two records' codes and picture checksums into the result for Done.
 * Steps that cannot go on end in Fail, which shares reported_ with CompareVersion.
 */
#include "shell/LoadVersion.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ParseInteger.h"
#include "engine/Scene.h"
#include "engine/WebRequest.h"
#include "shell/Global.h"
#include "shell/PathUtils.h"
#include "shell/RBDebug.h"
#include "shell/RequestOutcome.h"
#include "shell/XmlText.h"

namespace game {

namespace {

// Callers keep this inside a try block: a record that does not parse arrives as an exception, and
// each caller decides whether that ends the check.
GameInfo ReadGameInfo(const engine::WebRequest& request) {
  pugi::xml_document doc = XmlText::Parse(request.text());
  return GameInfo::Parse(doc.document_element());
}

// A version code, or nothing after naming it in `failure`.
std::optional<int> VersionCode(const std::string& text, const char* which, std::string& failure) {
  std::optional<int> code = engine::ParseInteger<int>(text);
  // Written on failure alone, so after several calls `failure` names the last bad code, not the
  // first.
  if (!code) failure = fmt::format("version code is not a decimal integer: {} \"{}\"", which, text);
  return code;
}

}  // namespace

void LoadVersion::Start() {
  // The engine keeps one scene for the whole run, so the object already survives every screen.
  engine::Handle<LoadVersion> self(this);
  // The callback may run after the component is gone, so it goes through the handle instead of
  // `this`.
  StartSequence<bool>(ReadVersionFiles(), [self] {
    if (auto* c = self.get()) c->Fail("version check stopped by an unexpected failure (see the error log)");
  });
}

engine::Sequence LoadVersion::ReadVersionFiles() {
  // The built-in copy only helps: missing or unreadable, the local copy is used alone.
  auto builtIn = engine::WebRequest::Get(PathUtils::SteamingAssetsPath(kVersionFile));
  co_await SendRequest(builtIn);
  if (!RequestFailure(*builtIn)) {
    try {
      // If parsing throws, the assignment does not happen and the record stays empty.
      streamingAssetGameInfo = ReadGameInfo(*builtIn);
    } catch (const std::exception& e) {
      RBDebug::LogWarning("built-in version file {0} is unreadable: {1}", builtIn->url(), e.what());
    }
  }

  auto local = engine::WebRequest::Get(Global::WebPath(kVersionFile, false));
  co_await SendRequest(local);
  if (auto failure = RequestFailure(*local)) {
    // A failed request ends the check even when the built-in record was read; falling back to that
    // record is for a file that arrives but does not parse.
    Fail(fmt::format("local version file {}: {}", local->url(), *failure));
    co_return;
  }
  std::optional<GameInfo> parsed;
  try {
    parsed = ReadGameInfo(*local);
  } catch (const std::exception& e) {
    RBDebug::LogWarning("local version file {0} is unreadable: {1}", local->url(), e.what());
  }
  if (!parsed) {
    localGameInfo = streamingAssetGameInfo;
  } else if (streamingAssetGameInfo) {
    // A newer application installed over an older saved file brings its own record.
    std::string failure;
    auto installed = VersionCode(streamingAssetGameInfo->Version, "built-in application", failure);
    auto saved = VersionCode(parsed->Version, "local application", failure);
    if (!installed || !saved) {
      Fail(failure);
      co_return;
    }
    // Strictly greater, so equal codes keep the saved record and its resource version: built-in 20
    // beats saved 19, but 20 against 20 keeps the saved one.
    localGameInfo = *installed > *saved ? streamingAssetGameInfo : parsed;
  } else {
    localGameInfo = parsed;
  }
  if (!localGameInfo) {
    Fail("no usable local version record: neither the built-in nor the local version file can be read");
    co_return;
  }

  // The URL and the device folder are joined without a separator, so the record's URL must end in
  // a slash.
  auto server = engine::WebRequest::Get(
      fmt::format("{0}{1}/{2}", localGameInfo->URL, Global::GetDeviceForWebURL(), kVersionFile));
  co_await SendRequest(server);
  if (auto failure = RequestFailure(*server)) {
    Fail(fmt::format("server version file {}: {}", server->url(), *failure));
    co_return;
  }
  try {
    serverGameInfo = ReadGameInfo(*server);
  } catch (const std::exception& e) {
    Fail(fmt::format("server version file {} is unreadable: {}", server->url(), e.what()));
    co_return;
  }
  CompareVersion();
}

void LoadVersion::CompareVersion() {
  std::string failure;
  auto localApp = VersionCode(localGameInfo->Version, "local application", failure);
  auto serverApp = VersionCode(serverGameInfo->Version, "server application", failure);
  auto localRes = VersionCode(localGameInfo->ResourceVersion, "local resource", failure);
  auto serverRes = VersionCode(serverGameInfo->ResourceVersion, "server resource", failure);
  if (!localApp || !serverApp || !localRes || !serverRes) {
    Fail(failure);
    return;
  }
  LoadVersionResult result = LoadVersionResult::PlayGame;
  // Codes compare as integers, so 9 is below 12, which a text comparison would reverse. An older
  // application outranks resource and picture differences.
  if (*localApp < *serverApp) {
    result = LoadVersionResult::RequireReDownloadApp;
  } else {
    // A local application newer than the server's counts as equal: nothing is ever downgraded.
    bool resourceNewer = *localRes < *serverRes;
    // Any difference counts, letter case included; there is no newer or older here.
    bool pictureChanged = localGameInfo->LoadingScreenMD5Checksum != serverGameInfo->LoadingScreenMD5Checksum;
    if (resourceNewer && pictureChanged) {
      result = LoadVersionResult::RequireDownloadResourceAndLoadingScreen;
    } else if (resourceNewer) {
      result = LoadVersionResult::RequireDownloadResource;
    } else if (pictureChanged) {
      result = LoadVersionResult::RequireDownloadLoadingScreen;
    }
  }
  // Set before the callback, so a failure raised inside Done does not also reach Faild.
  reported_ = true;
  if (Done) Done(*serverGameInfo, result);
  Finish();
}

void LoadVersion::Fail(const std::string& failure) {
  // Tests and sets the flag in one step; a later call returns without logging or reporting.
  if (std::exchange(reported_, true)) return;
  engine::Log::Error("LoadVersion: " + failure);
  if (Faild) Faild(failure);
  Finish();
}

void LoadVersion::Finish() { engine::Destroy(&gameObject()); }

}  // namespace game
