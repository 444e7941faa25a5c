#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Application;

// One HTTP request, or the reading of a local file with the same completion. Web addresses
// (http, https) go through libcurl on the application's workers: one worker drives every transfer
// in flight. "file://" addresses and plain paths are read from disk on a worker. Either way the
// completion runs on the main thread from the completion queue, exactly once, also after a
// failure or a cancel; until then the results below read as empty.
//
// A transport error, a body shorter than its Content-Length, a time-out, a stall, a cancel and an
// HTTP status of 400 or more are failures: isError() and error() naming the address. A web
// transfer stalls when it moves fewer than the settings' "webStallBytesPerSecond" bytes a second
// for "webStallSeconds" seconds (1 and 30 when the settings do not say; 0 turns the rule off),
// as when a server accepts and then sends nothing. TLS peers and
// host names are verified; only http and https are followed, redirects included.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  using Completion = std::function<void(WebRequest&)>;

  // GET into memory.
  static std::shared_ptr<WebRequest> Get(std::string url);
  // GET streamed into a file: written beside it first and moved over it on success only.
  static std::shared_ptr<WebRequest> GetToFile(std::string url, std::filesystem::path file);
  // POST of form fields, sent as application/x-www-form-urlencoded.
  static std::shared_ptr<WebRequest> PostForm(std::string url, const Fields& fields);
  // POST of a raw body.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

  // Seconds for the whole request; 0: no limit. Set before Send.
  double timeout = 0;
  // Seconds to establish the connection.
  double connectTimeout = 15;

  // Needs a running Application; once per request.
  void Send(Completion done = {});
  // Any thread. The request ends as a failure ("cancelled") unless it already finished.
  void Cancel();
  // Cancels every web transfer in flight (for a quitting application).
  static void CancelAll();

  const std::string& url() const { return url_; }
  // Main thread: whether the completion has been delivered.
  bool isDone() const { return done_; }
  bool isError() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // The HTTP status; 0 for local files and when no answer came.
  long responseCode() const { return status_; }
  const std::vector<std::uint8_t>& bytes() const { return body_; }
  std::string text() const { return {body_.begin(), body_.end()}; }
  std::vector<std::uint8_t> TakeBytes() { return std::exchange(body_, {}); }

  // Any thread, while in flight: bytes received so far, and their share of the announced length
  // (0 while it is unknown; 1 once finished successfully).
  std::uint64_t downloadedBytes() const { return received_.load(); }
  float downloadProgress() const;

  enum class AddressKind { Web, Local, Unsupported };
  static AddressKind KindOf(std::string_view address);
  // The path of a local address: "file://" taken off, nothing decoded (Global.WebPath encodes nothing).
  static std::filesystem::path LocalPath(std::string_view address);
  // Reads a local address whole, on the calling thread; std::runtime_error naming the path.
  static std::vector<std::uint8_t> ReadLocal(std::string_view address);

  struct Transfer;
  struct Result {
    std::string error;
    long status = 0;
    std::vector<std::uint8_t> body;
  };

  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

 private:
  enum class Method { Get, Post };
  WebRequest(std::string url, Method method) : url_(std::move(url)), method_(method) {}
  void Complete(Result result);
  void SendLocal(Application* app);

  friend struct Transfer;
  friend class WebPump;

  std::string url_;
  Method method_;
  std::filesystem::path file_;
  std::string postBody_;
  std::string contentType_;
  Completion completion_;
  bool sent_ = false;
  bool done_ = false;
  std::string error_;
  long status_ = 0;
  std::vector<std::uint8_t> body_;
  std::atomic<bool> cancel_{false};
  std::atomic<std::uint64_t> received_{0};
  std::atomic<std::uint64_t> expected_{0};
  std::atomic<bool> finishedOk_{false};
};

// Test hook: runs on the web pump's thread as it takes up each transfer, before the transfer is set
// up; what it throws ends the pump's loop.
void SetWebPumpHookForTesting(std::function<void(const std::string& url)> hook);

}  // namespace engine
