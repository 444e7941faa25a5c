#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/ContentRecords.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Button;
}

namespace game {

class UIItemBox;
class UIToggleSprite;

// One activity of the chosen day: name, nearest times, level, rewards, and its state as the join
// button or one of three marks.
class UIActivityList_ActivityInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIActivityList_ActivityInfo";
  // The tip that opens the battlefield sign-up instead of showing itself.
  static constexpr const char* kSignUpTip = "Tống Kim";

  engine::Handle<engine::Label> UIText_ActivityName;
  engine::Handle<engine::Label> UIText_ActivityTime;
  engine::Handle<engine::Label> UIText_ActivityLevel;
  engine::Handle<engine::SceneObject> UITransform_RewardList;
  engine::Handle<engine::Button> UIButton_Join;
  engine::Handle<engine::SceneObject> UIMark_Unopened;
  engine::Handle<engine::SceneObject> UIMark_Ended;
  engine::Handle<engine::SceneObject> UIMark_Opening;

  const std::optional<ActivityXML>& Data() const { return data_; }
  // Stores the activity and redraws the row while it is active.
  void SetData(std::optional<ActivityXML> activity);
  std::vector<UIItemBox*> Rewards() const;

 protected:
  void Start() override;

 private:
  void Redraw();
  void Join();
  engine::Sequence RebuildLater();
  std::optional<ActivityXML> data_;
  std::vector<engine::Handle<UIItemBox>> rewards_;
};

// The activities of one weekday, chosen with seven day toggles; it opens on the server's day.
class UIActivityList : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIActivityList";

  // A day toggle: days 2 to 7 are Monday to Saturday, 8 is Sunday.
  struct DayInfo {
    std::int32_t Day = 0;
    engine::Handle<UIToggleSprite> UIToggle;
  };

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UITransform_ActivityList;
  std::vector<DayInfo> UI_DayOfWeek;

  std::function<void()> Close;

  // The day number of a server time (milliseconds from the year 1 of the local calendar).
  static std::int32_t DayNumberOf(std::int64_t serverTime);
  // Switches the day's toggle on and lists the chosen day's activities.
  void SelectDay(std::int32_t day);
  // The day listed: the first day whose toggle is on, else the first day; 0 without days.
  std::int32_t SelectedDay() const;
  // The rows showing, in the catalogue's order.
  std::vector<UIActivityList_ActivityInfo*> Rows() const;

 protected:
  void Start() override;

 private:
  void Redraw();
  std::vector<engine::Handle<UIActivityList_ActivityInfo>> rows_;
  bool selecting_ = false;
};

}  // namespace game
