/*
 * Runs web requests kept in a table by address. Load only records the call, Update starts it in a
 * later frame and then watches progress and time, and Completed takes the entry out and answers
 * the callers. Callers asking for the same address while it is in the table share one request and
 * one result.
 */
#include "ui/login/HttpService.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WebRequest.h"

namespace game {

HttpService* HttpService::Instance() {
  // The handle reads null once the object is destroyed, and the next call then makes a new one.
  if (HttpService* service = instance_.get()) return service;
  engine::Application* app = engine::Application::Current();
  if (!app) {
    engine::Log::Error("[Http Service] no running application");
    return nullptr;
  }
  HttpService* service = app->scene().CreateObject("HttpService")->AddComponent<HttpService>();
  instance_ = service;
  return service;
}

void HttpService::Load(const std::string& url, Finished finished, std::any callerValue, Progress progress,
                       std::optional<Form> form, std::optional<std::vector<std::uint8_t>> body, float timeOut) {
  if (url.empty()) {
    engine::Log::Warning("[Http Service] URL is NULL");
    return;
  }
  auto [it, added] = pending_.try_emplace(url);
  Pending& pending = it->second;
  pending.finished.emplace_back(std::move(finished), std::move(callerValue));
  if (progress) pending.progress.push_back(std::move(progress));
  // A joining call adds only its callbacks; its form, body and time-out are dropped and those of
  // the first call stand.
  if (!added) return;
  pending.startAfterFrame = engine::Time::frameCount();
  pending.form = std::move(form);
  pending.body = std::move(body);
  pending.timeOut = timeOut <= 0 ? 30.f : timeOut;
}

void HttpService::Start(const std::string& url, Pending& pending) {
  // A body wins when both a body and a form are given.
  if (pending.body) {
    pending.request = engine::WebRequest::Post(url, std::string(pending.body->begin(), pending.body->end()),
                                               "application/octet-stream");
  } else if (pending.form) {
    pending.request = engine::WebRequest::PostForm(url, engine::WebRequest::Fields(pending.form->begin(), pending.form->end()));
  } else {
    pending.request = engine::WebRequest::Get(url);
  }
  pending.request->Send([service = engine::Handle<HttpService>(this), url](engine::WebRequest& request) {
    if (HttpService* s = service.get()) s->Completed(url, request);
  });
}

void HttpService::Update() {
  const float dt = engine::Time::deltaTime();
  for (auto& [url, pending] : pending_) {
    if (!pending.request) {
      if (engine::Time::frameCount() > pending.startAfterFrame) Start(url, pending);
      continue;
    }
    if (pending.request->isDone()) continue;
    for (const Progress& p : pending.progress) p(pending.request->downloadProgress());
    pending.elapsed += dt;
    // The flag keeps the log line and the cancel to one each, since elapsed goes on growing until
    // the request is done.
    if (!pending.timedOut && pending.elapsed > pending.timeOut) {
      pending.timedOut = true;
      engine::Log::Warning("[Http Service]" + url + ", TIMEOUT");
      pending.request->Cancel();
    }
  }
}

void HttpService::Completed(const std::string& url, engine::WebRequest& request) {
  auto it = pending_.find(url);
  // The address may by now belong to a newer request, so the request itself is compared too.
  if (it == pending_.end() || it->second.request.get() != &request) return;
  // The entry leaves the table before the callbacks run, so a callback that loads the same address
  // starts a new request instead of joining this finished one.
  Pending done = std::move(it->second);
  pending_.erase(it);
  for (auto& [finished, value] : done.finished) {
    if (finished) finished(request, value);
  }
}

}  // namespace game
