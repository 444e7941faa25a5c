/*
 * Exercises the HTTP task, the shared HTTP service and the login answer's JSON conversion, the
 * first two against a local web server over a temporary folder. Record() builds the completion
 * that stores what a task reported, and the tests read those fields after stepping the loop.
 * Completions wait in the loop's main-thread queue, so a test decides by its frames when they are
 * delivered.
 */
#include "ui/login/SimpleHttpTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/WebRequest.h"
#include "engine/testdata/AssetTestSupport.h"
#include "ui/login/HttpService.h"
#include "ui/login/ServerResponse.h"

namespace game {
namespace {

using engine::testsupport::StepUntil;

// The server is built from the folder's path, so the folder must stay declared before it.
struct SimpleHttpTaskTest : ::testing::Test {
  SimpleHttpTaskTest() { std::ofstream(folder / "ok", std::ios::binary) << "hello"; }

  // Frames of 1 ms, so that ten seconds of frames take at least ten seconds: a loopback answer
  // never races the task's time-out.
  bool Pump(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      loop.Step(0.001f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Waits, without a frame, until something is queued for the main thread.
  bool WaitForQueued() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polling without a step leaves the completion in the queue, so the next Step drains it and
    // advances the time-out together.
    while (loop.app().completionQueue().Empty()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  engine::TempFolder folder;
  engine::testsupport::WebServer server{folder.path()};
  engine::TestLoop loop;
  int calls = 0;
  bool gotRequest = false;
  std::string text;
  HttpInfo::Completion Record() {
    // A null request stands for the time-out; text then keeps its former value.
    return [this](engine::WebRequest* request) {
      ++calls;
      gotRequest = request != nullptr;
      if (request) text = request->text();
    };
  }
};

TEST_F(SimpleHttpTaskTest, ACompletionInTheFrameOfItsTimeOutIsReportedOnce) {
  auto task = SimpleHttpTask::HttpPost(server.Url("/reply/ok"), std::nullopt, std::vector<std::uint8_t>{1, 2}, Record(), 10);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->currentTime, 0);
  ASSERT_TRUE(WaitForQueued());
  loop.Step(11.f);  // the completion is drained and the time-out passed in the same frame
  loop.Steps(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(gotRequest);
  EXPECT_EQ(text, "hello");
  EXPECT_FALSE(task) << "the task's object is gone";
}

TEST_F(SimpleHttpTaskTest, NoAnswerReportsNothingAfterTenSecondsOfFramesAndDropsTheLateCompletion) {
  auto task = SimpleHttpTask::HttpPost(server.Url("/hang"), std::nullopt, std::vector<std::uint8_t>{1}, Record(), 10);
  ASSERT_TRUE(task);
  // This shared pointer keeps the request alive once the task is gone, so its late completion can
  // still be awaited below.
  std::shared_ptr<engine::WebRequest> request = task->currentRequest;
  loop.Step(0.f);
  loop.Steps(39);  // 9.75 s
  EXPECT_EQ(calls, 0);
  // At 0.25 s a frame, 39 frames reach 9.75 s and these two reach 10.25 s, past the limit of 10.
  loop.Steps(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(gotRequest);
  EXPECT_FALSE(task);
  // The cancel still completes the request; that completion reaches no one.
  ASSERT_TRUE(StepUntil(loop, [&] { return request->isDone(); }));
  loop.Steps(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(SimpleHttpTaskTest, WhatEachFormSends) {
  // The expected answer is the server's echo: content type, line break and body for a post, path
  // and query for a get. The length 28 is 24 for the content type, 1 for the line break and 3 for
  // the bytes; without it the string would end at the zero byte.
  struct Case {
    const char* name;
    bool get;
    std::optional<HttpInfo::Form> form;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string answer;
  } cases[] = {
      {"form", false, HttpInfo::Form{{"k", "v w"}}, std::nullopt, "application/x-www-form-urlencoded\nk=v%20w"},
      {"bytes win", false, HttpInfo::Form{{"k", "v"}}, std::vector<std::uint8_t>{'a', 0, 'b'},
       std::string("application/octet-stream\na\0b", 28)},
      {"get, values escaped", true, HttpInfo::Form{{"a", "x y&z=1"}, {"b", "\xC3\xBC/"}}, std::nullopt,
       "/echo?a=x%20y%26z%3D1&b=%C3%BC/"},
      {"get, no form", true, std::nullopt, std::nullopt, "/echo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, and Pump would return at once on the count left by the case
    // before.
    calls = 0;
    auto send = c.get ? SimpleHttpTask::HttpGet : SimpleHttpTask::HttpPost;
    ASSERT_TRUE(send(server.Url("/echo"), c.form, c.bytes, Record(), 10));
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    EXPECT_TRUE(gotRequest);
    EXPECT_EQ(text, c.answer);
  }
}

TEST_F(SimpleHttpTaskTest, TheServiceSendsOneRequestPerPendingAddress) {
  HttpService* service = HttpService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(HttpService::Instance(), service);
  std::vector<std::pair<const engine::WebRequest*, int>> finished;
  auto record = [&](engine::WebRequest& request, const std::any& value) {
    finished.emplace_back(&request, std::any_cast<int>(value));
  };
  // The first two loads name one address before a frame runs, so the second joins the pending
  // request and both callbacks get the same object.
  service->Load(server.Url("/reply/ok"), record, 1, {}, {}, std::vector<std::uint8_t>{1});
  service->Load(server.Url("/reply/ok"), record, 2);
  service->Load("", record, 3);
  EXPECT_EQ(service->PendingCount(), 1u);
  ASSERT_TRUE(Pump([&] { return finished.size() == 2; }));
  EXPECT_EQ(finished[0].first, finished[1].first);
  EXPECT_EQ(finished[0].second, 1);
  EXPECT_EQ(finished[1].second, 2);
  EXPECT_EQ(service->PendingCount(), 0u);
  // The body the server received is that of the first load, which opened the request.
  EXPECT_EQ(engine::testsupport::ReadBytes(folder / "ok.request"), std::vector<std::uint8_t>{1});
}

TEST(ServerResponseTest, KeysAsWrittenAndAbsentOnesEmpty) {
  auto r = nlohmann::json::parse(R"({"Status": "OK", "Data": [{"ERROR": 3, "MESSAGE": "m"}, {}], "Token": "t"})")
               .get<ServerResponse>();
  EXPECT_EQ(r.Status, "OK");
  ASSERT_EQ(r.Data.size(), 2u);
  EXPECT_EQ(r.Data[0].ERROR, 3);
  EXPECT_EQ(r.Data[0].MESSAGE, "m");
  EXPECT_EQ(r.Data[1].ERROR, 0);
  EXPECT_EQ(r.Email, "");
  EXPECT_EQ(r.Token, "t");
  // nlohmann::json keeps object keys sorted, so Data comes first whatever order was read, and
  // absent keys are written back with their defaults.
  EXPECT_EQ(nlohmann::json(r).dump(),
            R"({"Data":[{"ERROR":3,"MESSAGE":"m"},{"ERROR":0,"MESSAGE":""}],"Email":"","Status":"OK","Token":"t"})");
}

}  // namespace
}  // namespace game
