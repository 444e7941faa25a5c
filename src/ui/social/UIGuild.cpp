/*
 * Shows one guild's figures and turns the window's buttons into events for its owner. SetData
 * stores a copy of the record and redraws; Start binds the buttons and draws whatever record is
 * there by then. Some buttons raise their event at once, while others first check the record or
 * the player's role, then ask for a text, a number or a confirmation, and raise the event from
 * that answer. No press changes the record, so a new value shows only when a new record is drawn.
 */
#include "ui/social/UIGuild.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/RichText.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"

namespace game {

namespace {

// The server judges the values; the box only keeps them to a non-negative int.
constexpr std::int32_t kGuildNumberMax = std::numeric_limits<std::int32_t>::max();

void SetGuildLabel(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Runs the event when it is bound.
template <class... A>
void RaiseGuildEvent(const std::function<void(A...)>& event, A... args) {
  // Called through a copy, so the callable survives a handler that reassigns the event or destroys
  // the window.
  if (std::function<void(A...)> raise = event) raise(args...);
}

}  // namespace

void UIGuild::Start() {
  engine::Handle<UIGuild> self(this);
  // Looks the window up at press time and skips the action when it is gone; a null button is left
  // unbound.
  auto bind = [&self](const engine::Handle<engine::Button>& button, auto action) {
    if (button) button->onClick.Subscribe([self, action] {
      if (UIGuild* window = self.get()) action(*window);
    });
  };
  bind(UIButton_Close, [](UIGuild& w) { RaiseGuildEvent(w.Close); });
  bind(UIButton_ChangeSlogan, [](UIGuild& w) { w.ClickChangeSlogan(); });
  bind(UIButton_SetProfit, [](UIGuild& w) { w.ClickSetProfit(); });
  bind(UIButton_WithdrawSelfMoney, [](UIGuild& w) { w.ClickWithdrawSelfMoney(); });
  bind(UIButton_LeaveGuild, [](UIGuild& w) { w.ClickLeaveGuild(); });
  bind(UIButton_MemberList, [](UIGuild& w) { RaiseGuildEvent(w.OpenGuildMemberList); });
  bind(UIButton_Dedication, [](UIGuild& w) { RaiseGuildEvent(w.OpenGuildDedication); });
  bind(UIButton_Activity, [](UIGuild& w) { RaiseGuildEvent(w.OpenGuildActivity); });
  bind(UIButton_Share, [](UIGuild& w) { RaiseGuildEvent(w.OpenGuildOpenGuildShare); });
  bind(UIButton_ExcellenceVote, [](UIGuild& w) { RaiseGuildEvent(w.OpenGuildExcellenceVote); });
  Refresh();
}

void UIGuild::SetData(const GuildInfomation& data) {
  Data = data;
  Refresh();
}

// Without a record the labels are blanked, so text from the template cannot remain. Names and
// slogan are escaped to show as typed, and a maxwithdraw of 30 reads 30%.
void UIGuild::Refresh() {
  if (!Data) {
    for (auto* label : {&UIText_GuildName, &UIText_GuildMasterName, &UIText_FamilyCount, &UIText_MemberCount,
                        &UIText_ColonyCount, &UIText_TotalPoints, &UIText_GuildMoney, &UIText_Profit,
                        &UIText_BonusAmount, &UIText_OwnMoney, &UIText_Slogan}) {
      SetGuildLabel(*label, "");
    }
    return;
  }
  const GuildInfomation& d = *Data;
  SetGuildLabel(UIText_GuildName, engine::EscapeRichText(d.guildname()));
  SetGuildLabel(UIText_GuildMasterName, engine::EscapeRichText(d.guildmastername()));
  SetGuildLabel(UIText_FamilyCount, std::to_string(d.familycount()));
  SetGuildLabel(UIText_MemberCount, std::to_string(d.membercount()));
  SetGuildLabel(UIText_ColonyCount, std::to_string(d.territorycount()));
  SetGuildLabel(UIText_TotalPoints, std::to_string(d.totalprestige()));
  SetGuildLabel(UIText_GuildMoney, RBGlobal::GetDisplayMoney(d.moneystore()));
  SetGuildLabel(UIText_Profit, fmt::format("{0}%", d.maxwithdraw()));
  SetGuildLabel(UIText_BonusAmount, RBGlobal::GetDisplayMoney(d.moneybound()));
  SetGuildLabel(UIText_OwnMoney, RBGlobal::GetDisplayMoney(d.roleguildmoney()));
  SetGuildLabel(UIText_Slogan, engine::EscapeRichText(d.notify()));
}

// Returns the text to show, or null when the action may go on. The order picks the message: no
// record, then no guild, then a rank other than 1 or 2. A null result also means that Data is set,
// which ClickChangeSlogan relies on.
const char* UIGuild::RefuseSloganOrProfit() const {
  if (!Data) return kNoDataText;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || role->guildid() <= 0) return kNoGuildText;
  if (role->guildrank() != 1 && role->guildrank() != 2) return kRankText;
  return nullptr;
}

void UIGuild::ClickChangeSlogan() {
  if (const char* refusal = RefuseSloganOrProfit()) {
    RBGlobal::AddNotification(refusal);
    return;
  }
  UIGuild_ChangeSlogan* editor = UIGuild_ChangeSloganFrame.get();
  if (!editor) return;
  // Slogan and callback are set before Show, so the editor does not open with those of an earlier
  // press.
  editor->SetCurrentSlogan(Data->notify());
  // The frame goes once the text is handed on; the server's answer redraws the slogan.
  editor->Accept = [self = engine::Handle<UIGuild>(this)](const std::string& text) {
    UIGuild* window = self.get();
    if (!window) return;
    RaiseGuildEvent<const std::string&>(window->ChangeSlogan, text);
    if (window->UIGuild_ChangeSloganFrame) window->UIGuild_ChangeSloganFrame->Hide();
  };
  editor->Show();
}

void UIGuild::ClickSetProfit() {
  if (const char* refusal = RefuseSloganOrProfit()) {
    RBGlobal::AddNotification(refusal);
    return;
  }
  // Takes 0 to 2147483647. The checks run before the dialog opens, so a refused player never gets
  // to type a number.
  RBGlobal::ShowInputNumber("Nhập lợi tức bang hội.", 0, kGuildNumberMax,
                            [self = engine::Handle<UIGuild>(this)](std::int32_t value) {
                              if (UIGuild* window = self.get()) RaiseGuildEvent<int>(window->SetProfit, value);
                            });
}

// Looks at the player's own balance in the record, not at their guild rank, unlike the slogan and
// profit.
void UIGuild::ClickWithdrawSelfMoney() {
  if (!Data) {
    RBGlobal::AddNotification(kNoDataText);
    return;
  }
  if (Data->roleguildmoney() <= 1) {
    RBGlobal::AddNotification(kNoOwnMoneyText);
    return;
  }
  RBGlobal::ShowInputNumber("Nhập số bạc muốn rút.", 0, kGuildNumberMax,
                            [self = engine::Handle<UIGuild>(this)](std::int32_t amount) {
                              if (UIGuild* window = self.get()) RaiseGuildEvent<int>(window->WithdrawSelfMoney, amount);
                            });
}

// Reads the family rank, not the guild rank, because the whole family leaves. The guild record is
// not needed, and the event waits for the confirmation.
void UIGuild::ClickLeaveGuild() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || role->familyrank() != 1) {
    RBGlobal::AddNotification(kNotFamilyLeaderText);
    return;
  }
  RBGlobal::ShowMessageBox(
      "Thông báo", "Xác nhận rời gia tộc khỏi bang?",
      [self = engine::Handle<UIGuild>(this)] {
        if (UIGuild* window = self.get()) RaiseGuildEvent(window->LeaveGuild);
      },
      true);
}

}  // namespace game
