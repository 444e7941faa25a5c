#include "shell/RequestOutcome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/WebRequest.h"
#include "engine/testdata/AssetTestSupport.h"

namespace game {
namespace {

TEST(RequestOutcomeTest, OnlyAComplete200OrALocalFileThatWasReadSucceeds) {
  engine::TempFolder folder;
  std::ofstream(folder / "file.txt") << "body";
  engine::testsupport::WebServer web(folder.path());
  engine::TestLoop loop;
  engine::CapturedLog log("request_outcome");  // after the loop, which sends the log to its own folder
  struct Case {
    std::string address;
    std::optional<std::string> failure;  // "*": the request's own error text
  } cases[] = {
      {web.Url("/file.txt"), std::nullopt},
      {web.Url("/short"), "*"},  // 200, but the body ends early
      {web.Url("/status/500"), "Error code: 500"},
      {web.Url("/status/404"), "Error code: 404"},
      {web.Url("/status/204"), "Error code: 204"},
      {"http://127.0.0.1:1/x", "Error code: 0"},  // refused: no answer at all
      {"file://" + (folder / "file.txt").string(), std::nullopt},
      {(folder / "file.txt").string(), std::nullopt},
      {"file://" + (folder / "none.txt").string(), "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    auto request = engine::WebRequest::Get(c.address);
    request->Send();
    ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return request->isDone(); }));
    std::optional<std::string> failure = RequestFailure(*request);
    if (c.failure == "*") {
      ASSERT_TRUE(request->isError());
      EXPECT_EQ(failure, request->error());
    } else {
      EXPECT_EQ(failure, c.failure);
    }
  }
  // The transport's own description of a refused connection is kept in the log.
  EXPECT_NE(log.Text("Error").find("127.0.0.1:1"), std::string::npos);
}

}  // namespace
}  // namespace game
