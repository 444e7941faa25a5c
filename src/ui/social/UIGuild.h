#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/social/SloganEditor.h"

namespace game {

// The guild window's slogan frame.
class UIGuild_ChangeSlogan : public SloganEditor {
 public:
  void SetCurrentSlogan(std::string text) { SetCurrentText(std::move(text)); }
};

// The guild's main window: the guild record the server sent, the slogan and withdrawal limit for
// the leader and vice-leader, the member's own money, the family's leaving, and the sub-windows.
// It checks and raises; the game screen sends.
class UIGuild : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Guild/UIGuild";

  static constexpr const char* kNoDataText = "Không có dữ liệu bang hội!";
  static constexpr const char* kNoGuildText = "Bạn không có bang hội!";
  static constexpr const char* kRankText = "Chỉ có Bang chủ và Phó bang chủ mới có quyền sửa tôn chỉ bang hội!";
  static constexpr const char* kNoOwnMoneyText = "Bạn không có tài sản cá nhân trong bang hội!";
  static constexpr const char* kNotFamilyLeaderText = "Chỉ tộc trưởng mới có thể rời tộc khỏi bang hội!";

  // Set in the template.
  engine::Handle<engine::Label> UIText_GuildName, UIText_GuildMasterName, UIText_FamilyCount, UIText_MemberCount,
      UIText_ColonyCount, UIText_TotalPoints, UIText_GuildMoney, UIText_Profit, UIText_BonusAmount, UIText_OwnMoney,
      UIText_Slogan;
  engine::Handle<engine::Button> UIButton_Close, UIButton_ChangeSlogan, UIButton_SetProfit,
      UIButton_WithdrawSelfMoney, UIButton_LeaveGuild, UIButton_MemberList, UIButton_Dedication, UIButton_Activity,
      UIButton_Share, UIButton_ExcellenceVote;
  engine::Handle<UIGuild_ChangeSlogan> UIGuild_ChangeSloganFrame;

  // May be absent: the labels are then empty.
  std::optional<GuildInfomation> Data;

  std::function<void()> Close;
  std::function<void(const std::string&)> ChangeSlogan;
  std::function<void(int)> SetProfit;
  std::function<void(int)> WithdrawSelfMoney;
  std::function<void()> OpenGuildMemberList, OpenGuildDedication, OpenGuildActivity, OpenGuildOpenGuildShare,
      OpenGuildExcellenceVote;
  std::function<void()> LeaveGuild;

  void SetData(const GuildInfomation& data);
  void Refresh();

 protected:
  void Start() override;

 private:
  void ClickChangeSlogan();
  void ClickSetProfit();
  void ClickWithdrawSelfMoney();
  void ClickLeaveGuild();
  // The first failing check's notice; null for a leader or vice-leader with the data.
  const char* RefuseSloganOrProfit() const;
};

}  // namespace game
