/*
 * Checks in one pass how arguments are split, replaced and refused, first from a list and then
 * from an argc/argv pair.
 */
#include "engine/LaunchArguments.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LaunchArgumentsTest, KeyValuePairsLaterWinsAndMalformedAreRefused) {
  LaunchArguments args(std::vector<std::string>{"debug=1", "serverip=127.0.0.1", "flag", "=x", "debug=0",
                                                "token=a=b", "empty="});
  EXPECT_EQ(args.Get("debug"), "0");
  EXPECT_EQ(args.Get("serverip"), "127.0.0.1");
  EXPECT_EQ(args.Get("token"), "a=b");  // only the first '=' splits
  EXPECT_EQ(args.Get("empty"), "");
  EXPECT_FALSE(args.Get("flag"));
  EXPECT_EQ(args.Rejected(), (std::vector<std::string>{"flag", "=x"}));
  // The first entry stands for the program's name and must be skipped, not refused.
  const char* argv[] = {"client", "uid=7"};
  EXPECT_EQ(LaunchArguments(2, argv).Get("uid"), "7");
}

}  // namespace
}  // namespace engine
