#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "net/proto/WelfareRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// A welfare tab keeps the last record its query brought and when it came (local milliseconds);
// the claim replies mark on it what they change.
template <class Record>
class UIWelfareTab : public NXBehaviour {
 public:
  std::optional<Record> Data;
  std::int64_t DataTime = 0;

  void Refresh(const Record& data, std::int64_t receivedAt) {
    Data = data;
    DataTime = receivedAt;
  }
};

// The two wheel tabs: a won award turns the wheel, and its state is redrawn once the wheel stops.
template <class Record>
class UIWelfareWheelTab : public UIWelfareTab<Record> {
 public:
  // The award index the wheel is turning to; empty when still.
  std::optional<int> RollingTo;
  int StateUpdates = 0;

  void StartRoll(int awardIndex) { RollingTo = awardIndex; }
  void UpdateState() {
    RollingTo.reset();
    ++StateUpdates;
  }
};

class UIWelfare_EverydayOnline : public UIWelfareWheelTab<EveryDayOnLineEvent> {};
class UIWelfare_SevenDayLogin : public UIWelfareWheelTab<SevenDaysLogin> {};

// Series login and level-up: a taken award only redraws the states.
class UIWelfare_SeriesLogin : public UIWelfareTab<TotalDayLoginSeries> {
 public:
  int StateRefreshes = 0;
  void RefreshState() { ++StateRefreshes; }
};
class UIWelfare_LevelUp : public UIWelfareTab<LevelUpGiftConfig> {
 public:
  int StateRefreshes = 0;
  void RefreshState() { ++StateRefreshes; }
};

// Recharge: a claim reply gives its activity kind and the award data as numbers (first recharge:
// one number).
class UIWelfare_Recharge : public UIWelfareTab<RechageAcitivty> {
 public:
  struct Claim {
    int kind = 0;
    std::vector<std::int32_t> values;
  };
  std::optional<Claim> LastClaim;
  void RefreshState(int kind, std::vector<std::int32_t> values) { LastClaim = Claim{kind, std::move(values)}; }
};

// Month card: today's entry, 1 taken, -1 otherwise; 0 until a claim reply.
class UIWelfare_MonthCard : public UIWelfareTab<YueKaData> {
 public:
  int CurrentDayState = 0;
  void RefreshDataCurrentDay(int state) { CurrentDayState = state; }
};

// The welfare hub: its six tabs, each holding what the server gave it.
class UIWelfare : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIWelfare_EverydayOnline> EverydayOnline;
  engine::Handle<UIWelfare_SeriesLogin> SeriesLogin;
  engine::Handle<UIWelfare_LevelUp> LevelUp;
  engine::Handle<UIWelfare_SevenDayLogin> SevenDayLogin;
  engine::Handle<UIWelfare_Recharge> Recharge;
  engine::Handle<UIWelfare_MonthCard> MonthCard;

  std::function<void()> Close;

 protected:
  void Start() override;
};

}  // namespace game
