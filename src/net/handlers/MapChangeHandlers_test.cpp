#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/handlers/ReplayTestSupport.h"
#include "ui/login/KuaFuLoginManager.h"

namespace game {
namespace {

using testing::Replay;

TEST(MapChangeHandlersTest, AFailedMapChangeSaysWhyAndAnUnreadableOneSaysSo) {
  Replay r;
  r.WithCanvas();
  struct Case {
    int code;
    const char* notice;
  } cases[] = {
      {0, "Bản đồ hiện tại không hợp lệ."},
      {1, "Đường đi phía trước không thông."},
      {2, "Cấp độ không đủ."},
      {3, "Dữ liệu cổng dịch chuyển không tồn tại."},
      {4, "Không thể tiến nhập bản đồ phía trước."},
      {5, "Không thể tiến nhập bản đồ phía trước, lỗi chưa rõ!"},
      {-2, "Không thể tiến nhập bản đồ phía trước, lỗi chưa rõ!"},
  };
  // The tip keeps only its newest lines: each notice is checked as it comes.
  for (const Case& c : cases) {
    r.Run(R"([{"cmd": 123, "record": "SCMapChange", "fields": {"RoleID": 1, "MapCode": 6, "ErrorCode": )" +
          std::to_string(c.code) + "}}]");
    ASSERT_FALSE(r.Notifications().empty());
    EXPECT_EQ(r.Notifications().back(), c.notice) << c.code;
  }
  // Success is the game screen's map conversion: no notice.
  const std::vector<std::string> before = r.Notifications();
  r.Run(R"([{"cmd": 123, "record": "SCMapChange", "fields": {"RoleID": 1, "MapCode": 6, "ErrorCode": -1}}])");
  EXPECT_EQ(r.Notifications(), before);
  r.Run(R"([{"cmd": 123, "hex": "0a05"}])");
  EXPECT_EQ(r.Notifications().back(), "Không thể chuyển bản đồ do dữ liệu truyền về bị lỗi!");
}

TEST(MapChangeHandlersTest, TheServerSwitchGoesToTheCrossServerForARoleAndHomeOtherwise) {
  Replay r;
  r.Run(R"([{"cmd": 14000, "record": "KuaFuServerLoginData", "fields": {"RoleId": 7, "ServerIp": "10.0.0.2"}}])");
  ASSERT_TRUE(KuaFuLoginManager::KuaFuServerLoginData);
  EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginData->serverip(), "10.0.0.2");
  EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginDataKuaFu, KuaFuLoginManager::KuaFuServerLoginData);

  r.Run(R"([{"cmd": 14000, "record": "KuaFuServerLoginData", "fields": {"RoleId": 0}}])");
  EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginData, KuaFuLoginManager::KuaFuServerLoginDataOriginal);
}

}  // namespace
}  // namespace game
