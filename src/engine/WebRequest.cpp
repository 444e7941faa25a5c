/*
 * Carries out web requests and reads of local files, and reports each result on the main thread.
 * Send sorts the address: a local one is read in a worker job, a web one is wrapped in a Transfer
 * and queued for the pump, a single worker job that drives all transfers through one libcurl multi
 * handle. There a transfer goes through Setup, Finish and Deliver, which posts Complete. The
 * pump's mutex guards its queue, running flag and multi handle; cancelling works through atomics
 * that the pump reads. A request can be sent once, and only while an application is current.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

void GlobalInit() {
  // libcurl's global set-up must come before its other calls; call_once also makes threads that
  // arrive meanwhile wait until it is done.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// CancelAll raises this, and a transfer is cancelled once it differs from the value noted at Send.
// One sent at 0 ends when the count becomes 1; one sent afterwards notes 1 and runs on.
std::atomic<std::uint64_t> gCancelAllGeneration{0};
std::function<void(const std::string&)> gPumpHook;

// A transfer slower than `bytesPerSecond` for `seconds` fails as stalled; either at 0 turns it off.
struct StallRule {
  long bytesPerSecond = 1;
  long seconds = 30;
  bool on() const { return bytesPerSecond > 0 && seconds > 0; }
};

StallRule StallRuleFromSettings() {
  const Settings& settings = Settings::Instance();
  StallRule rule;
  auto read = [&](const char* key, long& value) {
    // A missing key keeps the default, and a negative value becomes 0, which turns the rule off.
    // The upper bound lets the number fit where long has 32 bits.
    if (settings.Has(key)) value = static_cast<long>(std::clamp<std::int64_t>(settings.GetInt(key), 0, INT32_MAX));
  };
  read("webStallBytesPerSecond", rule.bytesPerSecond);
  read("webStallSeconds", rule.seconds);
  return rule;
}

}  // namespace

// One transfer of the pump: what libcurl writes into and reports through.
struct WebRequest::Transfer {
  // Keeps the request alive while in flight, even if the caller drops it. Deliver moves it out, so
  // a null here marks a transfer already reported.
  std::shared_ptr<WebRequest> request;
  Application* app = nullptr;
  std::uint64_t generation = 0;
  StallRule stall;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::FILE* out = nullptr;
  std::filesystem::path partial;
  std::vector<std::uint8_t> body;
  bool writeFailed = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // The easy handle goes before the header list, which libcurl uses without copying. The file is
  // still open here only if Finish did not run.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
    if (out) std::fclose(out);
  }

  bool Cancelled() const {
    return request->cancel_.load() || generation != gCancelAllGeneration.load();
  }

  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->out) {
      // Returning fewer bytes than were given makes libcurl abort the transfer; writeFailed lets
      // Finish name the real cause.
      if (std::fwrite(data, 1, n, t->out) != n) {
        t->writeFailed = true;
        return 0;
      }
    } else {
      t->body.insert(t->body.end(), data, data + n);
    }
    t->request->received_ += n;
    return n;
  }

  static int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A total of 0 means that the size is not known, so expected_ is left alone.
    if (total > 0) t->request->expected_ = static_cast<std::uint64_t>(total);
    // A result other than 0 aborts the transfer with CURLE_ABORTED_BY_CALLBACK.
    return t->Cancelled() ? 1 : 0;
  }

  // Returns an error text when the transfer cannot even be set up.
  std::string Setup() {
    WebRequest& r = *request;
    easy = curl_easy_init();
    if (!easy) return "cannot start a transfer";
    if (!r.file_.empty()) {
      std::error_code ec;
      // The error is not looked at here: without the folder, the fopen below fails and reports it.
      if (r.file_.has_parent_path()) std::filesystem::create_directories(r.file_.parent_path(), ec);
      partial = r.file_;
      // The download goes to a neighbour such as "map.zip.part", so the target keeps its old
      // content until Finish renames the complete file over it.
      partial += ".part";
      out = std::fopen(partial.c_str(), "wb");
      if (!out) return "cannot write " + partial.string();
    }
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so they need the same limit to http and https as the first address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The loopback never goes through a proxy named in the environment.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout * 1000));
    // With a timeout of 0 or less there is no limit on the whole transfer. A tiny one such as
    // 0.0004 s would round down to 0 ms, which libcurl takes as no limit, hence at least 1.
    if (r.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(r.timeout * 1000)));
    if (stall.on()) {
      curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, stall.bytesPerSecond);
      curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stall.seconds);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // libcurl calls the progress function only with this at 0, and without it neither the expected
    // size nor a cancel during a transfer would get through.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    if (r.method_ == Method::Post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // libcurl keeps this pointer and does not copy the body, so postBody_ must stay unchanged
      // until the transfer ends.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.postBody_.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.postBody_.size()));
      headers = curl_slist_append(headers, ("Content-Type: " + r.contentType_).c_str());
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }
    return {};
  }

  // libcurl ends a transfer under its low-speed limit with the code of its time-outs; only its
  // message tells the two apart.
  bool Stalled(CURLcode code) const {
    return stall.on() && code == CURLE_OPERATION_TIMEDOUT && std::string_view(errorText).starts_with("Operation too slow");
  }

  // Turns the outcome into a Result and settles the partial file. An empty error means success.
  // When set-up failed, code carries no meaning and setupError decides.
  Result Finish(CURLcode code, std::string setupError = {}) {
    Result result;
    std::string what = (request->method_ == Method::Post ? "POST " : "GET ") + request->url_;
    if (easy && setupError.empty()) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (out) {
      // Closing writes out what is still buffered, so a full disk may show only now; it must also
      // come before the rename.
      if (std::fclose(out) != 0) writeFailed = true;
      out = nullptr;
    }
    // The first match wins, from the most specific cause to the least: a failed write and a stall
    // also arrive as libcurl error codes, so the general branch must come after them. A status of
    // 400 or more fails although the transfer itself went well.
    if (!setupError.empty()) {
      result.error = what + " failed: " + setupError;
    } else if (code == CURLE_ABORTED_BY_CALLBACK && Cancelled()) {
      result.error = what + " cancelled";
    } else if (writeFailed) {
      result.error = what + " failed: cannot write " + partial.string();
    } else if (Stalled(code)) {
      result.error = what + " failed: stalled (under " + std::to_string(stall.bytesPerSecond) + " bytes/s for " +
                     std::to_string(stall.seconds) + " s)";
    } else if (code != CURLE_OK) {
      result.error = what + " failed: " + (errorText[0] ? std::string(errorText) : curl_easy_strerror(code));
    } else if (result.status >= 400) {
      result.error = what + " failed: HTTP status " + std::to_string(result.status);
    }
    if (!partial.empty()) {
      std::error_code ec;
      if (result.error.empty()) {
        // A failed rename becomes the request's error, and the partial file is then removed like
        // that of any other failure.
        std::filesystem::rename(partial, request->file_, ec);
        if (ec) result.error = what + " failed: cannot move " + partial.string() + " to " + request->file_.string() + ": " + ec.message();
      }
      if (!result.error.empty()) std::filesystem::remove(partial, ec);
    }
    if (result.error.empty()) result.body = std::move(body);
    return result;
  }

  void Deliver(Result result) {
    // Moves the request out, so the transfer must not be used after this except to destroy it.
    app->PostToMainThread([request = std::move(request), result = std::move(result)]() mutable {
      request->Complete(std::move(result));
    });
  }
};

// Drives every web transfer in flight with one libcurl multi handle, as a job on the workers of
// the application that sent the first of them; the job ends when nothing is left in flight, so
// the application's shutdown (which joins its workers) never waits on an idle pump.
class WebPump {
 public:
  static WebPump& Instance() {
    static WebPump pump;
    return pump;
  }

  // Queues a transfer and makes sure that a pump will take it, by starting one or waking the one
  // that runs. All of it happens under the lock, so the last entry in the queue is still this one
  // if the job is refused.
  void Add(std::unique_ptr<WebRequest::Transfer> t) {
    std::lock_guard lock(mutex_);
    Application* app = t->app;
    incoming_.push_back(std::move(t));
    if (!running_) {
      // The pump takes this lock before it ends, so a handle already completed means it was refused.
      running_ = !app->jobs().Schedule([this] { Run(); }).IsCompleted();
      if (!running_) {
        std::unique_ptr<WebRequest::Transfer> refused = std::move(incoming_.back());
        incoming_.pop_back();
        refused->Deliver(refused->Finish(CURLE_OK, "the application is closing"));
      }
    } else if (multi_) {
      curl_multi_wakeup(multi_);
    }
  }

  void Wake() {
    std::lock_guard lock(mutex_);
    // The lock keeps the handle alive during the call, since the pump clears multi_ under the same
    // lock before it frees it.
    if (multi_) curl_multi_wakeup(multi_);
  }

 private:
  using Transfers = std::vector<std::unique_ptr<WebRequest::Transfer>>;

  // Marks the pump stopped however its loop ends, so that the next request starts a new one.
  class Stopping {
   public:
    explicit Stopping(WebPump& pump) : pump_(pump) {}
    ~Stopping() {
      std::lock_guard lock(pump_.mutex_);
      Locked();
    }
    Stopping(const Stopping&) = delete;
    Stopping& operator=(const Stopping&) = delete;
    // With the pump's lock held.
    void Locked() {
      // Once the lock is released after the first call, a new pump may already have set running_
      // and multi_; the destructor must not clear them a second time.
      if (stopped_) return;
      stopped_ = true;
      pump_.running_ = false;
      pump_.multi_ = nullptr;
    }

   private:
    WebPump& pump_;
    bool stopped_ = false;
  };

  void Run() {
    // Declared first and so destroyed last, after stopping has cleared multi_ and the transfers
    // have freed their easy handles.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    {
      std::lock_guard lock(mutex_);
      multi_ = multi.get();
    }
    Stopping stopping(*this);
    Transfers active, fresh;
    try {
      Loop(multi.get(), active, fresh, stopping);
    } catch (...) {
      std::string why = Log::Describe(std::current_exception());
      Transfers held;
      for (auto* list : {&active, &fresh})
        for (auto& t : *list) held.push_back(std::move(t));
      {
        std::lock_guard lock(mutex_);
        // Stopping and emptying the queue share one lock, so a request added later starts a new
        // pump and is not left in a queue nobody reads.
        stopping.Locked();
        for (auto& t : incoming_) held.push_back(std::move(t));
        incoming_.clear();
      }
      Fail(multi.get(), held, why);
    }
  }

  // A failed loop: every request it held fails with it, none waits for ever.
  static void Fail(CURLM* multi, Transfers& held, const std::string& why) {
    std::string which;
    for (auto& t : held) {
      // Entries of fresh that were already moved to active are null, and those already delivered
      // have no request.
      if (!t || !t->request) continue;
      which += (which.empty() ? "" : ", ") + t->request->url_;
      if (t->easy) curl_multi_remove_handle(multi, t->easy);
      t->Deliver(t->Finish(CURLE_OK, "the web pump failed: " + why));
    }
    Log::Error("web pump failed: " + why + (which.empty() ? std::string() : "; failed with it: " + which));
  }

  // Each round takes the new transfers, sets them up, drops cancelled ones, lets libcurl work,
  // reports the finished ones and then waits.
  void Loop(CURLM* multi, Transfers& active, Transfers& fresh, Stopping& stopping) {
    for (;;) {
      fresh.clear();
      {
        std::lock_guard lock(mutex_);
        fresh.swap(incoming_);
        // Decided under the lock that Add takes: a new request is either seen here or finds the
        // pump stopped and starts another.
        if (fresh.empty() && active.empty()) {
          stopping.Locked();
          return;
        }
      }
      for (auto& t : fresh) {
        // An exception from the hook leaves the loop, and Run then fails every request it holds.
        if (gPumpHook) gPumpHook(t->request->url_);
        std::string failure = t->Setup();
        if (failure.empty() && curl_multi_add_handle(multi, t->easy) != CURLM_OK) failure = "cannot start a transfer";
        if (!failure.empty()) {
          // CURLE_OK is only a placeholder, as Finish goes by the failure text. The transfer stays
          // in fresh and is destroyed when the list is next cleared.
          t->Deliver(t->Finish(CURLE_OK, failure));
          continue;
        }
        active.push_back(std::move(t));
      }
      // Cancelled ones end at once, without waiting for libcurl's next progress report.
      for (auto it = active.begin(); it != active.end();) {
        if ((*it)->Cancelled()) {
          curl_multi_remove_handle(multi, (*it)->easy);
          (*it)->Deliver((*it)->Finish(CURLE_ABORTED_BY_CALLBACK));
          it = active.erase(it);
        } else {
          ++it;
        }
      }
      int still = 0;
      curl_multi_perform(multi, &still);
      int left = 0;
      while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == m->easy_handle; });
        if (it == active.end()) continue;
        // Copied first, because removing the handle invalidates the message m points to.
        CURLcode code = m->data.result;
        curl_multi_remove_handle(multi, (*it)->easy);
        (*it)->Deliver((*it)->Finish(code));
        active.erase(it);
      }
      // Waits up to 100 ms, less when a socket is ready or a wake-up comes. With nothing active it
      // goes straight back to the queue, to take new work or end.
      if (!active.empty()) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
  }

  std::mutex mutex_;
  std::vector<std::unique_ptr<WebRequest::Transfer>> incoming_;
  bool running_ = false;
  CURLM* multi_ = nullptr;
};

// The pump's worker reads the hook without a lock, so change it only while no web request is in
// flight.
void SetWebPumpHookForTesting(std::function<void(const std::string& url)> hook) { gPumpHook = std::move(hook); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Method::Get));
}

std::shared_ptr<WebRequest> WebRequest::GetToFile(std::string url, std::filesystem::path file) {
  auto r = Get(std::move(url));
  r->file_ = std::move(file);
  return r;
}

// Encodes the fields as a form body in their given order: "a b" with value "1&2" gives
// "a%20b=1%262", and further pairs follow after '&'. Throws if a text cannot be encoded.
std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Fields& fields) {
  GlobalInit();
  std::string body;
  CURL* easy = curl_easy_init();
  auto escape = [&](const std::string& s) {
    char* e = easy ? curl_easy_escape(easy, s.data(), static_cast<int>(s.size())) : nullptr;
    if (!e) throw std::runtime_error("POST " + url + ": cannot encode the form");
    // Copied so that libcurl's own buffer can be returned through curl_free.
    std::string out = e;
    curl_free(e);
    return out;
  };
  try {
    for (const auto& [key, value] : fields) {
      if (!body.empty()) body += '&';
      body += escape(key) + "=" + escape(value);
    }
  } catch (...) {
    // escape throws on failure, so the handle is freed on this path as well.
    if (easy) curl_easy_cleanup(easy);
    throw;
  }
  if (easy) curl_easy_cleanup(easy);
  return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Method::Post));
  r->postBody_ = std::move(body);
  r->contentType_ = std::move(contentType);
  return r;
}

WebRequest::AddressKind WebRequest::KindOf(std::string_view address) {
  if (StartsWith(address, "http://") || StartsWith(address, "https://")) return AddressKind::Web;
  if (StartsWith(address, "file://")) return AddressKind::Local;
  if (address.empty() || address.find("://") != std::string_view::npos) return AddressKind::Unsupported;
  return AddressKind::Local;
}

std::filesystem::path WebRequest::LocalPath(std::string_view address) {
  if (StartsWith(address, "file://")) address.remove_prefix(7);
  return std::filesystem::path(std::string(address));
}

std::vector<std::uint8_t> WebRequest::ReadLocal(std::string_view address) {
  std::filesystem::path path = LocalPath(address);
  std::error_code ec;
  // Folders are refused here too. With ec given, a failed lookup does not throw by itself but ends
  // in this same message.
  if (!std::filesystem::is_regular_file(path, ec)) throw std::runtime_error("no such file: " + path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

float WebRequest::downloadProgress() const {
  if (finishedOk_) return 1.f;
  std::uint64_t total = expected_.load();
  // Without a known size the progress stays 0 and jumps to 1 on success; otherwise 50 of 200 bytes
  // give 0.25.
  if (total == 0) return 0.f;
  return std::min(1.f, static_cast<float>(static_cast<double>(received_.load()) / static_cast<double>(total)));
}

void WebRequest::Send(Completion done) {
  // Both checks come before any state changes, so a request refused for want of an application can
  // still be sent later.
  if (sent_) throw std::logic_error("web request " + url_ + " was sent already");
  Application* app = Application::Current();
  if (!app) throw std::logic_error("web request " + url_ + ": no running application");
  sent_ = true;
  completion_ = std::move(done);
  switch (KindOf(url_)) {
    case AddressKind::Web: {
      GlobalInit();
      auto t = std::make_unique<Transfer>();
      t->request = shared_from_this();
      t->app = app;
      t->generation = gCancelAllGeneration.load();
      // Read once per request at Send, so the pump's worker does not touch Settings.
      t->stall = StallRuleFromSettings();
      WebPump::Instance().Add(std::move(t));
      break;
    }
    case AddressKind::Local:
      SendLocal(app);
      break;
    case AddressKind::Unsupported:
      // Reported through the main thread's queue like the other two kinds, not by a call from Send
      // itself.
      app->PostToMainThread([self = shared_from_this()] {
        self->Complete({"request " + self->url_ + " failed: unsupported address", 0, {}});
      });
      break;
  }
}

void WebRequest::SendLocal(Application* app) {
  // The captured self keeps the request alive until its result is delivered.
  app->jobs().Schedule([self = shared_from_this(), app] {
    Result r;
    try {
      if (self->method_ == Method::Post) throw std::runtime_error("a POST needs a web address");
      r.body = ReadLocal(self->url_);
      self->received_ = r.body.size();
      self->expected_ = r.body.size();
      if (!self->file_.empty()) {
        AtomicWriteFile(self->file_, std::string_view(reinterpret_cast<const char*>(r.body.data()), r.body.size()));
        // With a target file the content goes there, and the body stays empty as it does for a web
        // download.
        r.body.clear();
      }
    } catch (const std::exception& e) {
      // A new Result, so nothing read before the failure is handed on.
      r = Result{"request " + self->url_ + " failed: " + e.what(), 0, {}};
    } catch (...) {
      std::string why = Log::Describe(std::current_exception());
      Log::Error("request " + self->url_ + " failed on its worker: " + why);
      r = Result{"request " + self->url_ + " failed: " + why, 0, {}};
    }
    app->PostToMainThread([self, r = std::move(r)]() mutable { self->Complete(std::move(r)); });
  });
}

void WebRequest::Cancel() {
  // Set before the wake-up, so the pump's next round sees it. The completion still runs, with a
  // "cancelled" error.
  cancel_ = true;
  WebPump::Instance().Wake();
}

void WebRequest::CancelAll() {
  ++gCancelAllGeneration;
  WebPump::Instance().Wake();
}

// Stores the outcome before the completion runs, so the callback can read it from the request.
void WebRequest::Complete(Result result) {
  error_ = std::move(result.error);
  status_ = result.status;
  body_ = std::move(result.body);
  finishedOk_ = error_.empty();
  done_ = true;
  // Taken out of the request before the call, so that whatever the callback captured, perhaps this
  // very request, is released afterwards and does not keep it alive.
  auto completion = std::move(completion_);
  completion_ = nullptr;
  if (completion) completion(*this);
}

}  // namespace engine
