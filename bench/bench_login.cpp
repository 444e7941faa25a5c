// The session check's POST through the web request task on loopback, frames stepped without
// sleeping until its callback, against the same POST made with bare libcurl: what the task, the
// web pump's thread and the completion queue add to the request itself.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/TestLoop.h"
#include "engine/WebRequest.h"
#include "ui/login/SimpleHttpTask.h"

namespace {

// Answers every request on its own connection with a short body, then closes it.
class LoopbackServer {
 public:
  LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for
    // Url().
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 64);
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, when the socket already listens: Serve uses listener_ at once, and a client
    // that connects early waits in the queue.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The flag must be set before the shutdown, which wakes the blocked accept: the thread then
    // fails its accept, sees the flag and ends, and join can return.
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/verify"; }

 private:
  void Serve() {
    // The body's 24 bytes must match the Content-Length and the 24 both benchmarks check. It holds
    // no zero byte, which would end the string early when built from a literal.
    static const std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: 24\r\nConnection: close\r\n\r\n"
        "\x0a\x06\x31\x30\x30\x32\x33\x34\x12\x04\x64\x65\x6d\x6f\x18\x80\x08\x22\x01\x31\x2a\x02\x67\x73";
    while (!stop_) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[4096];
      // Stays npos until the blank line after the headers has arrived, since the request's full
      // length is unknown before that.
      std::size_t wanted = std::string::npos;
      for (;;) {
        ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
        std::size_t end = request.find("\r\n\r\n");
        if (end == std::string::npos) continue;
        if (wanted == std::string::npos) {
          std::size_t at = request.find("Content-Length: ");
          std::size_t length = at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
          // With the headers ending at 150 and a body of 60 bytes, wanted is 150 + 4 + 60 = 214.
          // Reading it all matters, because closing a socket with unread input can reset the
          // connection and lose the reply.
          wanted = end + 4 + length;
        }
        if (request.size() >= wanted) break;
      }
      (void)!write(client, reply.data(), reply.size());
      close(client);
    }
  }
  int listener_ = -1;
  int port_ = 0;
  // Atomic because the destructor sets it while the server thread reads it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

const std::vector<std::uint8_t>& Body() {
  static const std::vector<std::uint8_t> body(60, 0x2A);  // about a session check's size
  return body;
}

void BM_TaskPost(benchmark::State& state) {
  LoopbackServer server;
  // Declared after the server, so it is destroyed first, while the server still answers.
  engine::TestLoop loop;
  const std::string url = server.Url();
  for (auto _ : state) {
    // The callback writes these locals by reference; that holds because the loop below does not
    // leave the iteration before done is set.
    bool done = false;
    std::size_t bytes = 0;
    game::SimpleHttpTask::HttpPost(
        url, std::nullopt, Body(),
        [&](engine::WebRequest* request) {
          done = true;
          // A null request counts as 0 bytes and so fails the check below.
          bytes = request ? request->bytes().size() : 0;
        },
        10);
    while (!done) loop.Step(0.f);
    if (bytes != 24) {
      state.SkipWithError("no answer");
      break;
    }
  }
}

std::size_t Sink(char*, std::size_t size, std::size_t count, void* out) {
  // Only the length is checked later, so filler stands in for the received bytes. Returning less
  // than size * count would make libcurl abort the transfer.
  static_cast<std::string*>(out)->append(size * count, 'x');
  return size * count;
}

void BM_TaskPost_Baseline(benchmark::State& state) {
  LoopbackServer server;
  const std::string url = server.Url();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::string body(Body().begin(), Body().end());
  for (auto _ : state) {
    CURL* easy = curl_easy_init();
    std::string answer;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // libcurl keeps this pointer without copying, so body has to outlive the perform call.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    // The option is read as a long through variable arguments, hence the cast.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Sink);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    CURLcode code = curl_easy_perform(easy);
    // The header list may be freed only after the transfer, which uses it.
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    if (code != CURLE_OK || answer.size() != 24) {
      state.SkipWithError("no answer");
      break;
    }
  }
}

// Real time is used because much of the work and waiting happens off the benchmark's thread, where
// its CPU time would not show it.
BENCHMARK(BM_TaskPost)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TaskPost_Baseline)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
