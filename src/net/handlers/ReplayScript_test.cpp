// The replay's two scripted checks of the client's side: a request awaited within some frames, and
// requests answered as they go out.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/TCPGame.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/GData.h"

namespace game {
namespace {

// The failures a script reports, kept from the test's own result.
std::vector<std::string> ReplayScriptFailures(testing::Replay& r, const std::string& script) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    r.Run(script);
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
  return messages;
}

TEST(ReplayScriptTest, ASentItemMatchesTheNamedFieldsOfARequestWithinItsFrames) {
  testing::Replay r;
  r.w.game->SpriteUseGoods({7, 9});
  r.w.game->SpriteSortBag();
  // A record by the fields it names (RoleID is left out), a text whole.
  r.Run(R"([{"sent": {"cmd": 160, "record": "CS_SprUseGoods", "fields": {"DbIds": [7, 9]}}, "within": 0},
            {"sent": {"cmd": 237, "text": "1"}}])");
  EXPECT_FALSE(::testing::Test::HasFailure());

  r.w.game->SpriteUseGoods({7, 9});
  r.w.game->SpriteSortBag();
  struct Case {
    const char* what;
    const char* script;
    const char* failure;  // a part of the message
  } cases[] = {
      {"another value",
       R"([{"sent": {"cmd": 160, "record": "CS_SprUseGoods", "fields": {"DbIds": [7]}}, "within": 3}])",
       "not sent within 3 frames"},
      {"not the whole text", R"([{"sent": {"cmd": 237, "text": "1:"}}])", "not sent within 0 frames"},
      {"a field the record lacks", R"([{"sent": {"cmd": 160, "record": "CS_SprUseGoods", "fields": {"Count": 1}}}])",
       "Count: Cannot find field"},
      {"never sent", R"([{"sent": {"cmd": 161}, "within": 1}])", "(sent since: 160 237)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> failures = ReplayScriptFailures(r, c.script);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
  }
  // A request is matched once.
  r.Run(R"([{"sent": {"cmd": 160}}])");
  EXPECT_EQ(ReplayScriptFailures(r, R"([{"sent": {"cmd": 160}}])").size(), 1u);
}

TEST(ReplayScriptTest, AnAnswerRepliesToEveryLaterRequestAtItsFrame) {
  testing::Replay r;
  r.w.LoadMap();
  r.w.Step();
  auto life = [] { return GData::RoleData()->currenthp(); };
  r.w.game->SpriteSortBag();  // before the answer: not answered
  r.Run(R"([{"on": 237, "reply": [{"cmd": 183, "text": "1"}]}, {"frames": 1}])");
  EXPECT_EQ(life(), 100);
  for (int round = 0; round < 2; ++round) {
    r.w.game->SpriteSortBag();
    EXPECT_EQ(life(), 100) << "answered in the script's frames";
    r.Run(R"([{"frames": 1}])");
    EXPECT_EQ(life(), 0) << "round " << round;
    GData::RoleData()->set_currenthp(100);
  }
  // A request sent before a new rule is still answered by the rules of its time.
  r.w.game->SpriteSortBag();
  r.Run(R"([{"on": 160, "reply": []}])");
  EXPECT_EQ(life(), 0);
}

}  // namespace
}  // namespace game
