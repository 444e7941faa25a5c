#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class WebRequest;
}

namespace game {

// Pooled requests by address, on one object made on first use and kept across screens. A load
// starts one frame after the call; a load of an address already pending joins that request.
// Every frame each running request reports its progress; one running longer than its time-out
// is logged and cancelled; a finished request (cancelled ones too) calls every finished callback
// with its caller value and leaves the table.
class HttpService : public engine::Component {
 public:
  using Form = std::map<std::string, std::string>;
  using Finished = std::function<void(engine::WebRequest& request, const std::any& callerValue)>;
  using Progress = std::function<void(float progress)>;

  // Null, with an error line, when no application runs.
  static HttpService* Instance();

  // A form POST with `form`, a POST of `body` as application/octet-stream, else a GET. A time-out
  // of 0 or less means 30 seconds.
  void Load(const std::string& url, Finished finished, std::any callerValue, Progress progress = {},
            std::optional<Form> form = {}, std::optional<std::vector<std::uint8_t>> body = {}, float timeOut = 0);

  std::size_t PendingCount() const { return pending_.size(); }

 protected:
  void Update() override;

 private:
  struct Pending {
    std::shared_ptr<engine::WebRequest> request;  // null until it starts
    std::int64_t startAfterFrame = 0;
    std::vector<std::pair<Finished, std::any>> finished;
    std::vector<Progress> progress;
    std::optional<Form> form;
    std::optional<std::vector<std::uint8_t>> body;
    float timeOut = 30;
    float elapsed = 0;
    bool timedOut = false;
  };
  void Start(const std::string& url, Pending& pending);
  void Completed(const std::string& url, engine::WebRequest& request);

  std::map<std::string, Pending> pending_;
  static inline engine::Handle<HttpService> instance_;
};

}  // namespace game
