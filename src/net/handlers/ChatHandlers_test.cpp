/*
 * Runs a script of chat lines through the router and checks that only those on channel 1 reach the
 * banner's queue, with their markup, braces and percent sign intact.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "net/handlers/ReplayTestSupport.h"
#include "ui/core/UISystemNotification.h"

namespace game {
namespace {

using testing::Replay;

TEST(ChatHandlersTest, OnlySystemChannelLinesReachTheBannerAndTheyPassUnchanged) {
  Replay r;
  r.WithCanvas();
  const std::string linked = "<color=yellow>[<link=\"item:5\">Kiếm</link>]</color> {0} 100%";
  nlohmann::json script = nlohmann::json::array();
  // Each text ends in its channel number, so the queue shows which lines got in.
  for (int channel : {0, 1, 9, 1, 2}) {
    script.push_back({{"cmd", 159},
                      {"record", "SpriteChat"},
                      {"fields", {{"Channel", channel}, {"FromRoleName", "Ba"}, {"Content", linked + std::to_string(channel)}}}});
  }
  r.Run(script.dump());
  EXPECT_EQ(r.canvas->UISystemNotification->Queue(), (std::deque<std::string>{linked + "1", linked + "1"}));
}

}  // namespace
}  // namespace game
