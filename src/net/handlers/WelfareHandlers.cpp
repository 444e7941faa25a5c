#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/WelfareRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RBTimerManager.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/inventory/UIWelfare.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The numbers of a "," separated field.
std::vector<std::int32_t> NumberList(const std::string& text) {
  std::vector<std::int32_t> numbers;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    const std::string part = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    auto n = DataHelper::ParseInteger<std::int32_t>(part);
    if (!n) throw CommandInputError("a list entry is not a number");
    numbers.push_back(*n);
    if (comma == std::string::npos) return numbers;
    from = comma + 1;
  }
}

// The tab of the open hub, or null.
template <class Tab>
Tab* WelfareTab(PlayZone& zone, engine::Handle<Tab> UIWelfare::*tab) {
  UIWelfare* hub = zone.UIWelfare.Get();
  return hub ? (hub->*tab).get() : nullptr;
}

// A tab's data: the loading frame goes in both paths; the record, stamped with the local time,
// refreshes its tab of the open welfare window, so without the window it is dropped. A loss is
// told and the window hidden.
template <class T, class Tab>
void OnTabData(CommandRegistry& registry, TCPGameServerCmds cmd, engine::Handle<Tab> UIWelfare::*tab) {
  registry.OnRecord<T>(
      cmd,
      [tab](PlayZone& zone, T& data) {
        RBGlobal::HideLoadingFrame();
        if (Tab* page = WelfareTab(zone, tab)) page->Refresh(data, RBGlobal::GetCurrentTimeMilis());
      },
      [](PlayZone& zone) {
        RBGlobal::HideLoadingFrame();
        RBGlobal::AddNotification("Có lỗi khi tải dữ liệu, hãy thông báo với hỗ trợ!");
        zone.HideUIWelfare();
      });
}

// Seconds the wheel turns before the tab shows the award taken.
constexpr float kWelfareRollSeconds = 7;

// Fields: result, a number, award index, a second number, a pair "a,b". A won award turns the wheel
// of the open tab; its state is redrawn when the wheel stops, on whatever hub is open by then.
template <class Tab>
std::function<void(PlayZone&, const FieldView&)> RollAward(engine::Handle<Tab> UIWelfare::*tab) {
  return [tab](PlayZone& zone, const FieldView& fields) {
    const int result = fields.Number(0);
    fields.Number(1);
    const int awardIndex = fields.Number(2);
    fields.Number(3);
    if (NumberList(fields.Text(4)).size() != 2) throw CommandInputError("field 4 is not a pair");
    Tab* page = WelfareTab(zone, tab);
    if (result != 1 || !page) return;
    page->StartRoll(awardIndex);
    RBTimerManager* timers = RBTimerManager::Instance();
    if (!timers) return;
    engine::Handle<PlayZone> self(&zone);
    timers->SetTimeout(kWelfareRollSeconds, [self, tab] {
      if (Tab* current = self ? WelfareTab(*self, tab) : nullptr) current->UpdateState();
    });
  };
}

void TotalLoginAward(PlayZone& zone, const FieldView& fields) {
  switch (fields.Number(0)) {
    case -3:
      RBGlobal::AddNotification("Có lỗi khi nhận thưởng!");
      break;
    case -2:
      RBGlobal::AddNotification("Bạn đã nhận thưởng mốc này rồi!");
      break;
    case 1:
      if (auto* page = WelfareTab(zone, &UIWelfare::SeriesLogin)) page->RefreshState();
      break;
    default:
      break;
  }
}

void LevelUpGiftAward(PlayZone& zone, const FieldView& fields) {
  switch (fields.Number(0)) {
    case -103:
      RBGlobal::AddNotification("Bạn đã nhận quà ở mốc này rồi, không thể nhận thêm.");
      break;
    case -101:
      RBGlobal::AddNotification("Cấp độ của bạn chưa đủ để nhận quà phúc lợi này.");
      break;
    case 1:
      if (auto* page = WelfareTab(zone, &UIWelfare::LevelUp)) page->RefreshState();
      break;
    default:
      break;
  }
}

const char* RechargeAwardMessage(int kind, int result) {
  if (kind == 1) {
    switch (result) {
      case -1:
        return "Bạn đã nhận thưởng ở mốc này rồi!";
      case -10:
      case -30:
        return "Bạn chưa nạp thẻ!";
      case -20:
        return "Túi của bạn đã đầy, không thể nhận thưởng!";
      default:
        return nullptr;
    }
  }
  switch (result) {
    case -1:
      return "Phúc lợi không tồn tại!";
    case -10:
      return "Bạn đã nhận thưởng gói phúc lợi này rồi!";
    case -20:
      return "Túi đồ của bạn đã đầy, không thể nhận thưởng!";
    case -5:
      return kind == 27 ? "Hôm nay bạn chưa nạp đủ số lượng để nhận quà phúc lợi này!" : nullptr;
    case -30:
      if (kind == 38) return "Bạn chưa nạp đủ số lượng để nhận quà phúc lợi này!";
      if (kind == 39) return "Bạn chưa tiêu đủ số lượng để nhận quà phúc lợi này!";
      return nullptr;
    default:
      return nullptr;
  }
}

// Fields: result, activity kind, award data. Any result without a message updates the kind's tab
// of the open window with the award data, which is checked here.
void RechargeAward(PlayZone& zone, const FieldView& fields) {
  const int result = fields.Number(0);
  const int kind = fields.Number(1);
  if (kind != 1 && kind != 27 && kind != 38 && kind != 39) return;
  if (const char* message = RechargeAwardMessage(kind, result)) {
    RBGlobal::AddNotification(message);
    return;
  }
  std::vector<std::int32_t> values =
      kind == 1 ? std::vector<std::int32_t>{fields.Number(2)} : NumberList(fields.Text(2));
  if (auto* page = WelfareTab(zone, &UIWelfare::Recharge)) page->RefreshState(kind, std::move(values));
}

// Field 1 is the result; 0 (taken) and results above 8 refresh today's entry of the open month-card
// tab.
void MonthCardAward(PlayZone& zone, const FieldView& fields) {
  static constexpr const char* kMessages[] = {
      "Không có thẻ tháng, không thể nhận thưởng!", "Đã quá hạn nhận thưởng!",
      "Đã nhận quà ngày hôm nay rồi!",              "Chưa đén thời gian nhận quà này!",
      "Túi đồ không đủ khoảng trống!",              "Lỗi tham số!",
      "Thiết lập hệ thống bị lỗi!",                 "Thiết lập hệ thống bị lỗi!"};
  const int result = fields.Number(1);
  if (result >= 1 && result <= 8) {
    RBGlobal::AddNotification(kMessages[result - 1]);
  } else if (result == 0 || result > 8) {
    if (auto* page = WelfareTab(zone, &UIWelfare::MonthCard)) page->RefreshDataCurrentDay(result == 0 ? 1 : -1);
  }
}

// The top buttons' states. Applied by ascending type, so that of the two types driving the same
// button the higher one wins whatever order the map arrived in; unknown types and actions are ignored.
void RefreshIconStates(PlayZone& zone, ActivityIconStateData& data) {
  UITopFunctionButtons* buttons = zone.UITopFunctionButtons.Get();
  if (!buttons) return;
  const std::map<std::int32_t, std::int32_t> states(data.iconstates().begin(), data.iconstates().end());
  for (const auto& [type, action] : states) {
    if (type < static_cast<int>(FunctionButtonType::OpenTokenShop) ||
        type > static_cast<int>(FunctionButtonType::OpenLuckyCircle) ||
        action < static_cast<int>(FunctionButtonAction::Show) || action > static_cast<int>(FunctionButtonAction::Hint))
      continue;
    buttons->ChangeButtonState(static_cast<FunctionButtonType>(type), static_cast<FunctionButtonAction>(action));
  }
}

}  // namespace

// The cases of the welfare rewards; each feeds its tab of the open welfare window.
void RegisterWelfareHandlers(CommandRegistry& registry) {
  OnTabData<EveryDayOnLineEvent>(registry, CMD_SPR_UPDATEEVERYDAYONLINEAWARDGIFTINFO, &UIWelfare::EverydayOnline);
  OnTabData<SevenDaysLogin>(registry, CMD_SPR_UPDATEEVERYDAYSERIESLOGININFO, &UIWelfare::SevenDayLogin);
  OnTabData<TotalDayLoginSeries>(registry, CMD_SPR_QUERYTOTALLOGININFO, &UIWelfare::SeriesLogin);
  OnTabData<LevelUpGiftConfig>(registry, CMD_SPR_QUERYUPLEVELGIFTINFO, &UIWelfare::LevelUp);
  OnTabData<RechageAcitivty>(registry, CMD_SPR_QUERY_REPAYACTIVEINFO, &UIWelfare::Recharge);
  registry.OnRecord<YueKaData>(
      CMD_SPR_GET_YUEKA_DATA,
      [](PlayZone& zone, YueKaData& data) {
        RBGlobal::HideLoadingFrame();
        if (auto* page = WelfareTab(zone, &UIWelfare::MonthCard)) page->Refresh(data, RBGlobal::GetCurrentTimeMilis());
      },
      [](PlayZone&) { RBGlobal::HideLoadingFrame(); });
  registry.OnFields(CMD_SPR_GETEVERYDAYONLINEAWARDGIFT, FieldRule::Exactly(5), RollAward(&UIWelfare::EverydayOnline));
  registry.OnFields(CMD_SPR_GETEVERYDAYSERIESLOGINAWARDGIFT, FieldRule::Exactly(5),
                    RollAward(&UIWelfare::SevenDayLogin));
  registry.OnFields(CMD_SPR_GETTOTALLOGINAWARD, FieldRule::Exactly(3), TotalLoginAward);
  registry.OnFields(CMD_SPR_GETUPLEVELGIFTAWARD, {}, LevelUpGiftAward);
  registry.OnFields(CMD_SPR_GET_REPAYACTIVEAWARD, FieldRule::Exactly(3), RechargeAward);
  registry.OnFields(CMD_SPR_GET_YUEKA_AWARD, {}, MonthCardAward);
  registry.OnRecord<ActivityIconStateData>(CMD_SPR_REFRESH_ICON_STATE, RefreshIconStates);
}

}  // namespace game
