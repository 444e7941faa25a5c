#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class WebRequest;
}

namespace game {

// One request of a SimpleHttpTask.
struct HttpInfo {
  using Form = std::map<std::string, std::string>;
  // The finished request, or null when the task timed out.
  using Completion = std::function<void(engine::WebRequest* request)>;

  std::string URL;
  std::string Type = "GET";
  float TimeOut = 10;
  std::optional<Form> FormData;
  std::optional<std::vector<std::uint8_t>> ByteData;
  Completion Callback;
};

// Sends one request from a scene object of its own, which outlives the screen that asked, and
// reports it exactly once: the finished request, or null once TimeOut seconds of frames have
// passed (the request is then cancelled and its late completion dropped). The object is
// destroyed either way.
class SimpleHttpTask : public engine::Component {
 public:
  // A POST: the bytes as application/octet-stream when given, else the form. Empty handle, with
  // an error line, when no application runs.
  static engine::Handle<SimpleHttpTask> HttpPost(std::string url, std::optional<HttpInfo::Form> formData,
                                                 std::optional<std::vector<std::uint8_t>> byteData,
                                                 HttpInfo::Completion callback, float timeOut = 10);
  // A GET of the address, with the form's entries as its query (values percent-encoded).
  static engine::Handle<SimpleHttpTask> HttpGet(std::string url, std::optional<HttpInfo::Form> formData,
                                                std::optional<std::vector<std::uint8_t>> byteData,
                                                HttpInfo::Completion callback, float timeOut = 10);

  std::shared_ptr<engine::WebRequest> currentRequest;
  // Seconds since the request was sent; -1 when idle.
  float currentTime = -1;
  HttpInfo currentHttpInfo;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static engine::Handle<SimpleHttpTask> Make(HttpInfo info);
  static engine::Handle<SimpleHttpTask> Make(const char* type, std::string url, std::optional<HttpInfo::Form> formData,
                                             std::optional<std::vector<std::uint8_t>> byteData,
                                             HttpInfo::Completion callback, float timeOut);
  void Send();
  void Completed(engine::WebRequest& request);
  void Finish(engine::WebRequest* request);
  bool finished_ = false;
};

}  // namespace game
