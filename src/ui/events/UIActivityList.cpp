/*
 * Lists the activities of one weekday and lets the player join them. A day toggle leads to
 * SelectDay, which calls the list's Redraw; that reads the day back from the toggles, picks the
 * matching activities from Loader::Activities and hands each to a row through SetData. A row
 * copies its activity, draws it and, on Join, walks to an NPC, opens a sign-up or shows a tip.
 * Rows are kept and used again, and a row must be active before SetData, or it stores the activity
 * without drawing it.
 */
#include "ui/events/UIActivityList.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WindowRows.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

// 24 * 60 * 60 * 1000 milliseconds.
constexpr std::int64_t kActivityMillisPerDay = 86'400'000LL;

void PutActivityText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void ShowActivityPart(const engine::Handle<engine::SceneObject>& part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

// ---- a row

void UIActivityList_ActivityInfo::Start() {
  // The callback holds a handle and tests it, so a press that comes after the row is gone does
  // nothing.
  engine::Handle<UIActivityList_ActivityInfo> self(this);
  if (UIButton_Join) UIButton_Join->onClick.Subscribe([self] {
    if (self) self->Join();
  });
}

void UIActivityList_ActivityInfo::SetData(std::optional<ActivityXML> activity) {
  data_ = std::move(activity);
  if (gameObject().activeInHierarchy()) Redraw();
}

std::vector<UIItemBox*> UIActivityList_ActivityInfo::Rewards() const { return LiveWindowRows(rewards_); }

void UIActivityList_ActivityInfo::Redraw() {
  // Everything is cleared before the early return, so a reused row keeps no rewards, texts or
  // marks of its last activity.
  DropWindowRows(rewards_);
  for (const auto* label : {&UIText_ActivityName, &UIText_ActivityTime, &UIText_ActivityLevel})
    PutActivityText(*label, {});
  if (UIButton_Join) UIButton_Join->gameObject().SetActive(false);
  for (const auto* mark : {&UIMark_Unopened, &UIMark_Ended, &UIMark_Opening}) ShowActivityPart(*mark, false);
  if (!data_) return;
  const ActivityXML& activity = *data_;
  // An item the catalogue does not have is left out.
  for (std::int32_t itemID : activity.ItemReward) {
    std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(itemID));
    if (!preview) continue;
    auto* box = AddWindowRow<UIItemBox>(UITransform_RewardList.get(), "activity reward");
    // Without a box the remaining rewards are given up, whereas an unknown item skips only itself.
    if (!box) break;
    box->SetData(std::move(preview));
    rewards_.emplace_back(box);
  }
  // One reading of the clock serves both the times and the state, so the two cannot disagree
  // within a draw.
  const std::int64_t now = RBGlobal::GetServerTime();
  PutActivityText(UIText_ActivityName, activity.ActivityName);
  PutActivityText(UIText_ActivityTime, activity.GetNearestActivityTimes(now));
  std::shared_ptr<RoleData> leader = GData::RoleData();
  // Level 49 for an activity of level 50 is shown in red, level 50 is not. Without role data the
  // plain text is used.
  const bool tooLow = leader && leader->level() < activity.LevelJoin;
  PutActivityText(UIText_ActivityLevel, tooLow ? fmt::format("<color=red>Yêu cầu cấp {0}</color>", activity.LevelJoin)
                                               : fmt::format("Yêu cầu cấp {0}", activity.LevelJoin));
  // The button and the marks were all hidden above, so a case only has to show its own part.
  switch (activity.GetActivityState(now)) {
    case ActivityState::CANJOIN:
      if (UIButton_Join) UIButton_Join->gameObject().SetActive(true);
      break;
    case ActivityState::OPEN:
      ShowActivityPart(UIMark_Opening, true);
      break;
    case ActivityState::HASEND:
      ShowActivityPart(UIMark_Ended, true);
      break;
    case ActivityState::NOTOPEN:
      ShowActivityPart(UIMark_Unopened, true);
      break;
  }
  StartSequence(RebuildLater());
}

// Waits a frame before laying out, then rebuilds the row's own layout, if it has one, and after it
// the reward list.
engine::Sequence UIActivityList_ActivityInfo::RebuildLater() {
  co_await engine::NextFrame{};
  if (auto* layout = gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
  RelayOutWindowRows(UITransform_RewardList.get());
}

void UIActivityList_ActivityInfo::Join() {
  if (!data_) return;
  const ActivityXML& activity = *data_;
  // The tip decides what joining does: without one the leader walks to the NPC, kSignUpTip opens
  // the sign-up, and other text is shown as a notification. With a tip set, the activity's NPC is
  // not used.
  if (activity.MsgTips.empty()) {
    // The arrival holds the NPC's id alone: the row may be gone by then.
    const int npcID = activity.NPCID;
    RBGlobal::QuestAutoFindPathToNPC(activity.MapCode, npcID,
                                     [npcID] { RBGlobal::TalkToArrivedNPC(RBGlobal::FindNearestNPCByResID(npcID)); });
    return;
  }
  if (activity.MsgTips == kSignUpTip) {
    if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->OpenActivityTongKim();
    return;
  }
  RBGlobal::AddNotification(activity.MsgTips);
}

// ---- the list

std::int32_t UIActivityList::DayNumberOf(std::int64_t serverTime) {
  // The year 1 began on a Monday; days 2 to 8 run from Monday to Sunday.
  std::int64_t days = serverTime / kActivityMillisPerDay;
  // Division rounds towards zero, so a time before the year 1 needs one day less: -1 ms gives day
  // 0, corrected to -1, then weekday -1 + 7 = 6, which is day 8, a Sunday.
  if (serverTime % kActivityMillisPerDay < 0) --days;
  std::int64_t weekday = days % 7;
  if (weekday < 0) weekday += 7;
  return static_cast<std::int32_t>(weekday) + 2;
}

void UIActivityList::Start() {
  engine::Handle<UIActivityList> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Calls a copy, so the function stays alive even if closing destroys the list and its Close
    // member.
    if (auto raise = self->Close) raise();
  });
  for (const DayInfo& info : UI_DayOfWeek) {
    if (!info.UIToggle) continue;
    const std::int32_t day = info.Day;
    info.UIToggle->OnSelected = [self, day](bool on) {
      // The toggle being switched off reports too; only the one switched on may choose the day.
      if (self && on) self->SelectDay(day);
    };
  }
  SelectDay(DayNumberOf(RBGlobal::GetServerTime()));
}

void UIActivityList::SelectDay(std::int32_t day) {
  // Switching the toggle on calls back here; the outer call draws once.
  if (selecting_) return;
  selecting_ = true;
  // Looks the day up by its number, not by position. If no toggle has that day, Redraw lists
  // whatever day the toggles already show.
  auto it = std::find_if(UI_DayOfWeek.begin(), UI_DayOfWeek.end(), [day](const DayInfo& d) { return d.Day == day; });
  if (it != UI_DayOfWeek.end() && it->UIToggle) it->UIToggle->SetActive(true);
  selecting_ = false;
  Redraw();
}

std::int32_t UIActivityList::SelectedDay() const {
  for (const DayInfo& info : UI_DayOfWeek)
    if (info.UIToggle && info.UIToggle->Active()) return info.Day;
  return UI_DayOfWeek.empty() ? 0 : UI_DayOfWeek.front().Day;
}

std::vector<UIActivityList_ActivityInfo*> UIActivityList::Rows() const {
  std::vector<UIActivityList_ActivityInfo*> shown;
  for (UIActivityList_ActivityInfo* row : LiveWindowRows(rows_))
    if (row->gameObject().activeSelf()) shown.push_back(row);
  return shown;
}

void UIActivityList::Redraw() {
  // Rows are hidden before their data is dropped, so SetData does not draw them empty first.
  for (UIActivityList_ActivityInfo* row : LiveWindowRows(rows_)) {
    row->gameObject().SetActive(false);
    row->SetData(std::nullopt);
  }
  const std::int32_t day = SelectedDay();
  std::size_t used = 0;
  for (const auto& [id, activity] : Loader::Activities) {
    if (std::find(activity.DayOfWeek.begin(), activity.DayOfWeek.end(), day) == activity.DayOfWeek.end()) continue;
    // Hidden rows are used again before new ones are made.
    UIActivityList_ActivityInfo* row = nullptr;
    // Moves on past destroyed rows to the next live one. As used never goes back, no row is given
    // to two activities, and the rows fill in the catalogue's order.
    while (used < rows_.size() && !row) {
      if (rows_[used] && !rows_[used]->gameObject().destroyed()) row = rows_[used].get();
      ++used;
    }
    if (!row) {
      row = AddWindowRow<UIActivityList_ActivityInfo>(UITransform_ActivityList.get(), "activity");
      if (!row) break;
      rows_.emplace_back(row);
      // Steps past the row just added; otherwise the next activity would find it at the old end of
      // rows_ and overwrite it.
      used = rows_.size();
    }
    row->gameObject().SetActive(true);
    row->SetData(activity);
  }
  RelayOutWindowRows(UITransform_ActivityList.get());
}

}  // namespace game
