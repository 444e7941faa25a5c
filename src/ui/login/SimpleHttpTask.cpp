/*
 * Runs one web request from a scene object made for it and reports the outcome through a callback.
 * Make stores the request's description in the new component and calls Send, after which two paths
 * compete: the request's completion arriving in Completed, and the frame time counted in Update.
 * Whichever comes first calls Finish, which sets finished_ so that the other does nothing.
 * Destroying the object from outside sets the same flag, and then no callback is made.
 */
#include "ui/login/SimpleHttpTask.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UrlPath.h"
#include "engine/WebRequest.h"

namespace game {

engine::Handle<SimpleHttpTask> SimpleHttpTask::Make(HttpInfo info) {
  engine::Application* app = engine::Application::Current();
  if (!app) {
    engine::Log::Error("SimpleHttpTask: no running application for " + info.URL);
    return {};
  }
  // A root object of its own, so that closing the window that asked does not end the request.
  auto* task = app->scene().CreateObject("SimpleHttpTask")->AddComponent<SimpleHttpTask>();
  // Send reads currentHttpInfo, so the description has to be in place before it.
  task->currentHttpInfo = std::move(info);
  task->Send();
  return task;
}

engine::Handle<SimpleHttpTask> SimpleHttpTask::Make(const char* type, std::string url,
                                                    std::optional<HttpInfo::Form> formData,
                                                    std::optional<std::vector<std::uint8_t>> byteData,
                                                    HttpInfo::Completion callback, float timeOut) {
  HttpInfo info;
  info.URL = std::move(url);
  info.Type = type;
  info.TimeOut = timeOut;
  info.FormData = std::move(formData);
  info.ByteData = std::move(byteData);
  info.Callback = std::move(callback);
  return Make(std::move(info));
}

engine::Handle<SimpleHttpTask> SimpleHttpTask::HttpPost(std::string url, std::optional<HttpInfo::Form> formData,
                                                        std::optional<std::vector<std::uint8_t>> byteData,
                                                        HttpInfo::Completion callback, float timeOut) {
  return Make("POST", std::move(url), std::move(formData), std::move(byteData), std::move(callback), timeOut);
}

engine::Handle<SimpleHttpTask> SimpleHttpTask::HttpGet(std::string url, std::optional<HttpInfo::Form> formData,
                                                       std::optional<std::vector<std::uint8_t>> byteData,
                                                       HttpInfo::Completion callback, float timeOut) {
  return Make("GET", std::move(url), std::move(formData), std::move(byteData), std::move(callback), timeOut);
}

void SimpleHttpTask::Send() {
  const HttpInfo& info = currentHttpInfo;
  // Any type other than "POST" is sent as a GET, and its ByteData is then ignored.
  if (info.Type == "POST") {
    // Bytes win over a form when both are given. An empty vector still counts as given and posts
    // an empty body.
    if (info.ByteData) {
      currentRequest = engine::WebRequest::Post(info.URL, std::string(info.ByteData->begin(), info.ByteData->end()),
                                                "application/octet-stream");
    } else {
      engine::WebRequest::Fields fields;
      if (info.FormData) fields.assign(info.FormData->begin(), info.FormData->end());
      currentRequest = engine::WebRequest::PostForm(info.URL, fields);
    }
  } else {
    std::string url = info.URL;
    if (info.FormData) {
      // Escaped, unlike the plain joining of old: a value holding '&', '=' or a space would
      // otherwise change the query.
      url += '?';
      bool first = true;
      // The map yields its entries sorted by key, so b=2 and a=1 come out as "?a=1&b=2" in
      // whatever order they were added.
      for (const auto& [key, value] : *info.FormData) {
        if (!first) url += '&';
        first = false;
        url += key + "=" + engine::EncodeUrlPath(value);
      }
    }
    currentRequest = engine::WebRequest::Get(std::move(url));
  }
  // Zero starts the count in Update. It is set before Send so that a completion arriving during
  // that call could not have the -1 of Finish overwritten.
  currentTime = 0;
  // The request can outlive the task, so the callback holds a handle and not this; once the task
  // is gone the handle gives null and the completion is dropped.
  currentRequest->Send([task = engine::Handle<SimpleHttpTask>(this)](engine::WebRequest& request) {
    if (SimpleHttpTask* t = task.get()) t->Completed(request);
  });
}

void SimpleHttpTask::Completed(engine::WebRequest& request) {
  // Drops a completion that comes after the time limit, when finished_ is set and currentRequest
  // is already empty.
  if (finished_ || &request != currentRequest.get()) return;
  Finish(&request);
}

void SimpleHttpTask::Update() {
  if (finished_ || currentTime < 0) return;
  // The time is summed up from frames: with 0.25 s a frame and a TimeOut of 10, the 40th update
  // ends the wait. A TimeOut of 0 ends it at the first update.
  currentTime += engine::Time::deltaTime();
  if (currentTime < currentHttpInfo.TimeOut) return;
  if (currentRequest) currentRequest->Cancel();
  Finish(nullptr);
}

// All state is settled before the callback runs, because that is the caller's code and may do
// anything, even start another task. The flag comes first, so that OnDestroy, whenever it runs,
// does not cancel a request that has finished.
void SimpleHttpTask::Finish(engine::WebRequest* request) {
  finished_ = true;
  // Kept alive for the callback; released with the task.
  std::shared_ptr<engine::WebRequest> keep = std::move(currentRequest);
  // Moved out of the task, so the callback and what it captured do not depend on the object being
  // destroyed below.
  HttpInfo::Completion callback = std::move(currentHttpInfo.Callback);
  currentTime = -1;
  engine::Destroy(&gameObject());
  // The pointer is borrowed: the local reference holds the request until this function returns, so
  // a callback should copy what it needs from it.
  if (callback) callback(request);
}

void SimpleHttpTask::OnDestroy() {
  // Destroyed from outside while pending: the request goes too, and nothing is reported.
  if (!finished_ && currentRequest) currentRequest->Cancel();
  // A completion still on its way finds this flag, if the handle still leads here, and goes no
  // further.
  finished_ = true;
  currentRequest.reset();
}

}  // namespace game
