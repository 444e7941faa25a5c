/*
 * Builds the guild window out of scene objects and registers it as a template. The builder puts
 * the UIGuild component on the root and stores the labels and buttons it creates in the
 * component's fields; the values stay unset, and no click handler is attached here. The layout is
 * worked out by hand in window coordinates counted from the lower left corner, so parts that share
 * a column or a bar have to be moved together.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/social/SloganEditor.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIGuild.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kGuildWindowSize{760, 520};
constexpr engine::Vector2 kGuildButtonSize{140, 36};
constexpr float kGuildRowHeight = 30;
constexpr int kGuildFont = 16;

// A caption and its value on one line of the left column.
engine::Label* GuildInfoRow(engine::SceneObject& root, const std::string& name, const char* caption, int row) {
  // Rows count from the top, so y falls as row grows: row 0 is at 440 and row 9 at 440 - 9 * 30 =
  // 170. Rows up to 12, at 80, stay above the bottom buttons, which end at 52.
  const float y = 440 - row * kGuildRowHeight;
  P::Text(root, name + "_Caption", P::Corner(20, y, 150, kGuildRowHeight - 4), kGuildFont)->SetText(caption);
  // Only the value label is returned, since the caption is never changed after this. The height is
  // 4 less than the row's, which is the gap between lines.
  return P::Text(root, name, P::Corner(176, y, 260, kGuildRowHeight - 4), kGuildFont);
}

engine::Button* GuildButton(engine::SceneObject& root, const char* name, const char* caption, float x, float y) {
  return P::Button(root, name, P::Corner(x, y, kGuildButtonSize.x, kGuildButtonSize.y), P::kButtonFace,
                   {caption, kGuildFont});
}

// The record down the left, the slogan and the leader's buttons on the right, the sub-windows' buttons
// along the bottom; the slogan frame over the right half.
void BuildGuildWindow(engine::SceneObject& root) {
  auto* guild = P::Window<UIGuild>(root, P::Centre({0, 0}, kGuildWindowSize), P::kPanel);
  guild->UIText_GuildName = GuildInfoRow(root, "UIText_GuildName", "Bang hội:", 0);
  guild->UIText_GuildMasterName = GuildInfoRow(root, "UIText_GuildMasterName", "Bang chủ:", 1);
  guild->UIText_FamilyCount = GuildInfoRow(root, "UIText_FamilyCount", "Số gia tộc:", 2);
  guild->UIText_MemberCount = GuildInfoRow(root, "UIText_MemberCount", "Thành viên:", 3);
  guild->UIText_ColonyCount = GuildInfoRow(root, "UIText_ColonyCount", "Lãnh thổ:", 4);
  guild->UIText_TotalPoints = GuildInfoRow(root, "UIText_TotalPoints", "Uy danh:", 5);
  guild->UIText_GuildMoney = GuildInfoRow(root, "UIText_GuildMoney", "Ngân quỹ:", 6);
  guild->UIText_Profit = GuildInfoRow(root, "UIText_Profit", "Lợi tức:", 7);
  guild->UIText_BonusAmount = GuildInfoRow(root, "UIText_BonusAmount", "Tiền thưởng:", 8);
  guild->UIText_OwnMoney = GuildInfoRow(root, "UIText_OwnMoney", "Tài sản cá nhân:", 9);

  P::Text(root, "UIText_Slogan_Caption", P::Corner(450, 440, 290, 26), kGuildFont)->SetText("Tôn chỉ:");
  // The width of 290 matches the two buttons below it: 140 + 10 + 140.
  guild->UIText_Slogan = P::Text(root, "UIText_Slogan", P::Corner(450, 300, 290, 136), kGuildFont);
  guild->UIButton_ChangeSlogan = GuildButton(root, "UIButton_ChangeSlogan", "Sửa tôn chỉ", 450, 250);
  guild->UIButton_SetProfit = GuildButton(root, "UIButton_SetProfit", "Lợi tức", 600, 250);
  guild->UIButton_WithdrawSelfMoney = GuildButton(root, "UIButton_WithdrawSelfMoney", "Rút bạc", 450, 204);
  guild->UIButton_LeaveGuild = GuildButton(root, "UIButton_LeaveGuild", "Rời bang", 600, 204);

  // Five buttons in steps of 150, their width of 140 and a gap of 10, fill the window from 10 to
  // 750 of 760. A sixth would not fit on this line.
  guild->UIButton_MemberList = GuildButton(root, "UIButton_MemberList", "Thành viên", 10, 16);
  guild->UIButton_Dedication = GuildButton(root, "UIButton_Dedication", "Cống hiến", 160, 16);
  guild->UIButton_Activity = GuildButton(root, "UIButton_Activity", "Hoạt động", 310, 16);
  guild->UIButton_Share = GuildButton(root, "UIButton_Share", "Cổ tức", 460, 16);
  guild->UIButton_ExcellenceVote = GuildButton(root, "UIButton_ExcellenceVote", "Bầu chọn", 610, 16);
  // Made directly because GuildButton has one fixed size, too wide for this corner.
  guild->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(716, 476, 36, 36), P::kButtonFace,
                                    {"X", kGuildFont});

  // Covers 330 to 750 across and 200 to 440 up, thus the slogan and the four buttons under it,
  // while the bottom bar stays free.
  guild->UIGuild_ChangeSloganFrame =
      AddSloganEditor<UIGuild_ChangeSlogan>(root, "UIGuild_ChangeSlogan", P::Corner(330, 200, 420, 240));
}

}  // namespace

void RegisterGuildTemplates() { CanvasManager::RegisterUITemplate(UIGuild::kTemplate, BuildGuildWindow); }

}  // namespace game
