/*
 * Fetches the local update list, then the server's, and reports the entries that differ. The work
 * is a sequence started by Start, which waits for each request and ends either in
 * CompareListUpdate or in Fail. Both set the same flag, call their callback and destroy the scene
 * object, so whoever listens must set the callbacks before the sequence gets that far.
 */
#include "shell/DownloadResource.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/SafePath.h"
#include "engine/Scene.h"
#include "engine/UrlPath.h"
#include "engine/WebRequest.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBDebug.h"
#include "shell/RequestOutcome.h"
#include "shell/XmlText.h"

namespace game {

namespace {

// Exceptions from parsing are left to the caller, which knows which list it was reading.
UpdateFiles ReadUpdateList(const engine::WebRequest& request) {
  pugi::xml_document doc = XmlText::Parse(request.text());
  return UpdateFiles::Parse(doc.document_element());
}

// With local 1:a, 2:b and server 1:a, 2:x, 3:c, entries 2 and 3 are added: one for its MD5, one
// for its missing ID.
template <class Entry>
void AddChanged(const std::vector<Entry>& server, const std::vector<Entry>& local, std::vector<Entry>& out) {
  for (const Entry& entry : server) {
    auto known = std::ranges::find(local, entry.ID, &Entry::ID);
    if (known == local.end() || known->MD5 != entry.MD5) out.push_back(entry);
  }
}

}  // namespace

void DownloadResource::Start() {
  // The engine keeps one scene for the whole run, so the object already survives every screen.
  engine::Handle<DownloadResource> self(this);
  // The handle is looked up when the callback runs, so a component destroyed by then is skipped
  // and not reached through a dangling pointer.
  StartSequence<bool>(ReadUpdateLists(), [self] {
    if (auto* c = self.get()) c->Fail("update list check stopped by an unexpected failure (see the error log)");
  });
}

engine::Sequence DownloadResource::ReadUpdateLists() {
  // This copy keeps the record alive across the waits below, even if MainGame's pointer is
  // replaced meanwhile.
  const std::shared_ptr<GameInfo> info = MainGame::GameInfo;
  if (!info) {
    Fail("no version record names the update list");
    co_return;
  }
  // The name becomes a local path and, when saved, a file under the persistent folder.
  if (!engine::IsSafeRelativeName(info->FileUpdateURL)) {
    Fail(fmt::format("update list name is not a safe relative file name: \"{}\"", info->FileUpdateURL));
    co_return;
  }

  RBDebug::Log("ReadLocalUpdateListFile");
  std::string path = Global::WebPath(info->FileUpdateURL, false);
  RBDebug::Log("fullPath: " + path);
  auto local = engine::WebRequest::Get(path);
  co_await SendRequest(local);
  // A failed local request is no error: the list stays unset and later counts as empty, so
  // everything on the server is new. A list that arrives but cannot be parsed does stop the run.
  if (!RequestFailure(*local)) {
    RBDebug::Log("1: ");
    try {
      localUpdateList = ReadUpdateList(*local);
    } catch (const std::exception& e) {
      Fail(fmt::format("local update list {} is unreadable: {}", path, e.what()));
      co_return;
    }
  }

  // No separator is put between the URL and the device folder, so the record's URL has to end in
  // one.
  auto server = engine::WebRequest::Get(fmt::format("{0}{1}/{2}", info->URL, Global::GetDeviceForWebURL(),
                                                    engine::EncodeUrlPath(info->FileUpdateURL)));
  co_await SendRequest(server);
  if (auto failure = RequestFailure(*server)) {
    Fail(fmt::format("server update list {}: {}", server->url(), *failure));
    co_return;
  }
  try {
    serverUpdateList = ReadUpdateList(*server);
  } catch (const std::exception& e) {
    Fail(fmt::format("server update list {} is unreadable: {}", server->url(), e.what()));
    co_return;
  }
  CompareListUpdate();
}

// The server list must be set before this is called, since it is read without a check; the local
// one may be missing.
void DownloadResource::CompareListUpdate() {
  if (!localUpdateList) localUpdateList.emplace();
  UpdateFiles result;
  AddChanged(serverUpdateList->Files, localUpdateList->Files, result.Files);
  AddChanged(serverUpdateList->ZipFiles, localUpdateList->ZipFiles, result.ZipFiles);
  // Set before Done runs, so that an exception from the callback finds the report already made
  // when it leads to Fail.
  reported_ = true;
  if (Done) Done(*localUpdateList, result);
  engine::Destroy(&gameObject());
}

void DownloadResource::Fail(const std::string& failure) {
  // Testing and setting in one step also covers a Faild that throws: the call that follows returns
  // here.
  if (std::exchange(reported_, true)) return;
  engine::Log::Error("DownloadResource: " + failure);
  if (Faild) Faild(failure);
  engine::Destroy(&gameObject());
}

}  // namespace game
