/*
 * Exercises web requests end to end against a local HTTP server process and files on disk. Each
 * fixture test builds a request, sends it and steps the test loop until the completion has run on
 * the main thread, then checks the result, the error text and what is left on disk. Completion
 * callbacks add to one shared counter, which has to be back at zero before the next counted
 * request. Settings, the log folder and the hooks are process-wide, so tests that change them rely
 * on a reset before the next test.
 */
#include "engine/WebRequest.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"

namespace engine {
namespace {

using testsupport::StepUntil;

// The i / 251 term keeps the data from repeating every 256 bytes, so a lost or shifted block shows
// up in a comparison. For example s[0] is 0, but s[256] is (1792 + 1) & 0xFF = 1.
std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return s;
}

// Member order matters: served needs dir, and server needs served. The server process is therefore
// started before the constructor body creates the folder and writes data.bin into it.
struct WebRequestTest : ::testing::Test {
  WebRequestTest() {
    Log::SetEcho(false);
    std::filesystem::create_directories(served);
    std::ofstream(served / "data.bin", std::ios::binary) << body;
  }
  // This body runs before the members are destroyed, so the log sink lets go of its folder while
  // dir still exists.
  ~WebRequestTest() override {
    Settings::Instance().Reset();
    LogSink::Instance().SetPersistentFolder({});
    Log::SetEcho(true);
  }

  // Sends and steps until the completion ran; counts how often it ran.
  std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> r) {
    r->Send([this](WebRequest&) { ++completions; });
    EXPECT_FALSE(r->isDone());  // never completed inside Send
    EXPECT_TRUE(StepUntil(loop, [&] { return r->isDone(); })) << r->url();
    // The extra frames give a wrongly queued second completion the chance to run before the count
    // is checked.
    loop.Steps(3);
    EXPECT_EQ(completions, 1) << r->url();
    completions = 0;
    return r;
  }

  testsupport::TempFolder dir;
  std::filesystem::path served = dir / "www";
  std::string body = Pattern(300'000);
  testsupport::WebServer server{served};
  TestLoop loop;
  int completions = 0;
};

TEST_F(WebRequestTest, GetIntoMemory) {
  auto r = Run(WebRequest::Get(server.Url("/data.bin")));
  EXPECT_FALSE(r->isError()) << r->error();
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->text(), body);
  EXPECT_EQ(r->downloadProgress(), 1.f);
}

TEST_F(WebRequestTest, DownloadToAFileReportsProgress) {
  auto target = dir / "down" / "data.bin";
  auto r = WebRequest::GetToFile(server.Url("/slow/data.bin"), target);
  std::vector<float> seen;
  r->Send();
  // The condition also takes the samples. StepUntil calls it before the first frame, and it
  // samples before it asks isDone(), so the last value belongs to the finished request.
  ASSERT_TRUE(StepUntil(loop, [&] {
    seen.push_back(r->downloadProgress());
    return r->isDone();
  }));
  EXPECT_FALSE(r->isError()) << r->error();
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->downloadedBytes(), body.size());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GE(seen.front(), 0.f);
  EXPECT_EQ(seen.back(), 1.f);
  // The body went to the file, so nothing is kept in memory.
  EXPECT_TRUE(r->bytes().empty());
  EXPECT_EQ(ReadWholeFile(target), body);
  EXPECT_FALSE(std::filesystem::exists(dir / "down" / "data.bin.part"));
}

TEST_F(WebRequestTest, FailuresNameTheAddressAndLeaveNoFile) {
  struct Case {
    std::string path;
    const char* why;
  } cases[] = {{"/status/404", "HTTP status 404"},
               {"/status/500", "HTTP status 500"},
               {"/missing.bin", "HTTP status 404"},
               {"/short", "failed"},
               {"/hang", "failed"}};
  for (const auto& c : cases) {
    for (bool toFile : {false, true}) {
      auto target = dir / "out.bin";
      auto r = toFile ? WebRequest::GetToFile(server.Url(c.path), target) : WebRequest::Get(server.Url(c.path));
      // Only the hanging path is meant to run into its time-out.
      r->timeout = std::string_view(c.path) == "/hang" ? 0.5 : 5;
      Run(r);
      EXPECT_TRUE(r->isError()) << c.path;
      EXPECT_NE(r->error().find(server.Url(c.path)), std::string::npos) << r->error();
      EXPECT_NE(r->error().find(c.why), std::string::npos) << r->error();
      EXPECT_TRUE(r->bytes().empty());
      EXPECT_FALSE(std::filesystem::exists(target)) << c.path;
      EXPECT_FALSE(std::filesystem::exists(dir / "out.bin.part")) << c.path;
    }
  }
  // Stop() waits for the process to exit but keeps the port number, so Url() still names the same
  // port, now with no server behind it.
  server.Stop();
  auto refused = WebRequest::Get(server.Url("/data.bin"));
  EXPECT_TRUE(Run(refused)->isError());
}

TEST_F(WebRequestTest, CancelEndsARequestThatWouldNeverAnswer) {
  auto r = WebRequest::Get(server.Url("/hang"));
  r->Send([this](WebRequest&) { ++completions; });
  loop.Steps(2);
  // No time-out is set and the default stall limit of 30 seconds is longer than StepUntil's 20, so
  // only the cancel can end this request in time.
  r->Cancel();
  ASSERT_TRUE(StepUntil(loop, [&] { return r->isDone(); }));
  EXPECT_NE(r->error().find("cancelled"), std::string::npos) << r->error();
  EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, ADownloadFromAServerThatSendsNothingFailsAsStalled) {
  Settings::Instance().LoadTexts(R"({"webStallBytesPerSecond": 1, "webStallSeconds": 2})");
  for (bool toFile : {false, true}) {
    auto target = dir / "stalled.bin";
    auto r = toFile ? WebRequest::GetToFile(server.Url("/hang"), target) : WebRequest::Get(server.Url("/hang"));
    r->Send([this](WebRequest&) { ++completions; });
    // Ten seconds leaves room for the 2 second stall rule but is less than the default 30, so this
    // passes only if the setting is honoured.
    ASSERT_TRUE(StepUntil(loop, [&] { return r->isDone(); }, std::chrono::seconds(10))) << toFile;
    loop.Steps(3);
    EXPECT_EQ(completions, 1);
    completions = 0;
    EXPECT_NE(r->error().find("GET " + server.Url("/hang") + " failed: stalled"), std::string::npos) << r->error();
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(dir / "stalled.bin.part"));
  }
  // One that keeps moving is not held to it.
  auto moving = Run(WebRequest::GetToFile(server.Url("/slow/data.bin"), dir / "moving.bin"));
  EXPECT_FALSE(moving->isError()) << moving->error();
}

TEST_F(WebRequestTest, AFailedPumpReleasesWhatItHeldAndTheNextRequestStartsAnother) {
  LogSink::Instance().SetPersistentFolder(dir.path());
  // Only the address ending in ?break throws. One worker drives all transfers, so the request
  // already hanging there has to fail along with it.
  SetWebPumpHookForTesting([](const std::string& url) {
    if (url.ends_with("/data.bin?break")) throw std::runtime_error("pump broke");
  });
  auto held = WebRequest::GetToFile(server.Url("/hang"), dir / "held.bin");
  held->Send([this](WebRequest&) { ++completions; });
  loop.Steps(2);
  auto breaking = WebRequest::GetToFile(server.Url("/data.bin?break"), dir / "broken.bin");
  breaking->Send([this](WebRequest&) { ++completions; });
  bool released = StepUntil(loop, [&] { return held->isDone() && breaking->isDone(); }, std::chrono::seconds(5));
  // Cleared before the assertion, because a failing ASSERT leaves the function and the hook would
  // stay set for later tests.
  SetWebPumpHookForTesting(nullptr);
  ASSERT_TRUE(released);
  loop.Steps(3);
  EXPECT_EQ(completions, 2);
  completions = 0;
  for (const auto& r : {held, breaking}) {
    EXPECT_NE(r->error().find(r->url() + " failed: the web pump failed: pump broke"), std::string::npos) << r->error();
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "held.bin.part"));
  EXPECT_NE(ReadWholeFile(dir / "log" / LogSink::FileName("Error", Time::UtcNow())).find("web pump failed: pump broke"),
            std::string::npos);
  auto later = Run(WebRequest::Get(server.Url("/data.bin")));
  EXPECT_FALSE(later->isError()) << later->error();
  EXPECT_EQ(later->text(), body);
}

TEST_F(WebRequestTest, ALocalDownloadWhoseWorkThrowsAnythingStillCompletes) {
  // An int is not a std::exception, so only a catch-all handler can turn it into the "unknown
  // exception" error.
  SetAtomicWriteHookForTesting([](const std::filesystem::path&) { throw 7; });
  auto r = WebRequest::GetToFile((served / "data.bin").string(), dir / "copy.bin");
  r->Send([this](WebRequest&) { ++completions; });
  bool done = StepUntil(loop, [&] { return r->isDone(); }, std::chrono::seconds(5));
  SetAtomicWriteHookForTesting(nullptr);
  ASSERT_TRUE(done);
  EXPECT_EQ(completions, 1);
  EXPECT_NE(r->error().find("failed: unknown exception"), std::string::npos) << r->error();
  EXPECT_FALSE(std::filesystem::exists(dir / "copy.bin"));
}

TEST_F(WebRequestTest, PostFormFieldsAndRawBodies) {
  auto form = Run(WebRequest::PostForm(server.Url("/echo"), {{"a", "1"}, {"tên", "Lý &="}}));
  EXPECT_FALSE(form->isError()) << form->error();
  // The server echoes the content type, a newline and the body. Names and values are
  // percent-encoded as UTF-8 bytes: ê becomes %C3%AA, and a space becomes %20 rather than a plus
  // sign.
  EXPECT_EQ(form->text(), "application/x-www-form-urlencoded\na=1&t%C3%AAn=L%C3%BD%20%26%3D");
  // The explicit length keeps the leading zero byte, which would otherwise end the string at once.
  // The echo is 16 characters of content type, 1 newline and 4 body bytes, hence 21.
  auto raw = Run(WebRequest::Post(server.Url("/echo"), std::string("\x00\x01{}", 4), "application/json"));
  EXPECT_EQ(raw->text(), std::string("application/json\n\x00\x01{}", 21));
  auto notThere = Run(WebRequest::Post(server.Url("/nowhere"), "x", "text/plain"));
  EXPECT_NE(notThere->error().find("POST " + server.Url("/nowhere") + " failed: HTTP status 404"), std::string::npos);
}

TEST_F(WebRequestTest, LocalAddressesAreReadFromDisk) {
  auto path = (served / "data.bin").string();
  // The path is tried plain and with the prefix; both must give the same bytes, and status 0 since
  // no HTTP took place.
  for (const std::string& address : {path, "file://" + path}) {
    auto r = Run(WebRequest::Get(address));
    EXPECT_FALSE(r->isError()) << r->error();
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_EQ(r->text(), body);
  }
  auto copy = dir / "copy.bin";
  EXPECT_FALSE(Run(WebRequest::GetToFile("file://" + path, copy))->isError());
  EXPECT_EQ(ReadWholeFile(copy), body);

  auto missing = (dir / "nope.bin").string();
  auto r = Run(WebRequest::Get("file://" + missing));
  EXPECT_NE(r->error().find("no such file: " + missing), std::string::npos) << r->error();
  EXPECT_NE(Run(WebRequest::Get("ftp://127.0.0.1/x"))->error().find("unsupported address"), std::string::npos);
  // A local address can only be read, so a POST to it fails even though the file exists.
  EXPECT_TRUE(Run(WebRequest::Post(path, "x", "text/plain"))->isError());
}

TEST(WebAddressTest, KindsAndLocalPaths) {
  using K = WebRequest::AddressKind;
  struct Case {
    const char* address;
    K kind;
  } cases[] = {{"http://a/b", K::Web},       {"https://a/b", K::Web},     {"file:///data/x.rpk", K::Local},
               {"/data/x.rpk", K::Local},    {"Data/x.rpk", K::Local},    {"ftp://a/b", K::Unsupported},
               {"jar:file:///x", K::Unsupported}, {"", K::Unsupported}};
  for (const auto& c : cases) EXPECT_EQ(WebRequest::KindOf(c.address), c.kind) << c.address;
  EXPECT_EQ(WebRequest::LocalPath("file:///data/Bản đồ 1.rpk"), std::filesystem::path("/data/Bản đồ 1.rpk"));
}

}  // namespace
}  // namespace engine
