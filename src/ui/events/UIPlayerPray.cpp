/*
 * Runs the prayer window: turns a needle over five sectors, shows the prayer that the reached
 * sectors select and passes button clicks on to callbacks. Roll starts a sequence that moves the
 * needle frame by frame and calls done at its end. It disables both buttons and leaves them so;
 * RefreshData or ClearData sets them again along with the labels and award slots. lastStopAngle
 * links these calls: a roll starts from it and stores its target there, and the other two can
 * reset it.
 */
#include "ui/events/UIPlayerPray.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Clock.h"
#include "engine/ParseInteger.h"
#include "engine/Random.h"
#include "net/DataHelper.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/BindClick.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

constexpr double kPrayerDefaultAcceleration = 0.01;
constexpr std::int64_t kPrayerSector = 72;

// A missing button is passed over, as missing labels and icons are below, so the window still runs
// without them.
void SetPrayerUsable(const engine::Handle<engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

void SetPrayerText(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void RelayOutParentOf(const engine::Handle<engine::Label>& label) {
  if (!label) return;
  if (engine::Transform* parent = label->transform().parent()) RelayOutWindowRows(&parent->gameObject());
}

// The needle's rotation read back as a whole angle from 0 to 359.
std::int64_t ReadBackAngle(double rotation) {
  // fmod keeps the sign: -1000 gives -280, which the next line turns into 80, in sector 4.
  double angle = std::fmod(rotation, 360.0);
  if (angle < 0) angle += 360.0;
  const auto whole = static_cast<std::int64_t>(std::floor(angle));
  // A tiny negative angle plus 360 can round to exactly 360, the same place as 0.
  return whole >= 360 ? 0 : whole;
}

}  // namespace

// Sector numbers fall as the angle grows, because the needle turns towards negative angles. A rest
// at -100 reads back as 260, which is sector 2.
int UIPlayerPray::AngleToPos(std::int64_t angle) {
  if (angle >= 361) angle %= 360;
  if (angle < 0) angle = -(angle % 360);
  if (angle >= 1 && angle <= kPrayerSector) return 5;
  if (angle > kPrayerSector && angle <= 2 * kPrayerSector) return 4;
  if (angle > 2 * kPrayerSector && angle <= 3 * kPrayerSector) return 3;
  if (angle > 3 * kPrayerSector && angle <= 4 * kPrayerSector) return 2;
  return 1;
}

std::int64_t UIPlayerPray::PosToStartAngle(int pos) {
  if (pos >= 1 && pos <= 4) return -kPrayerSector * (pos - 1);
  return -kPrayerSector * 4;
}

const char* UIPlayerPray::ElementText(int pos) {
  switch (pos) {
    case 1: return "<color=#ffea29>Kim</color>";
    case 2: return "<color=#5eff29>Mộc</color>";
    case 3: return "<color=#29b4ff>Thủy</color>";
    case 4: return "<color=#ff2929>Hỏa</color>";
    case 5: return "<color=#d3d1cf>Thổ</color>";
    default: return "";
  }
}

// Keeps clear of the sector's edges, so the angle reads back as the same sector. For sector 3 it
// lies from -164 to -195, read back as 196 to 165, inside 145 to 216.
std::int64_t UIPlayerPray::RestAngle(int pos) { return PosToStartAngle(pos) - engine::Random::Range(20, 52); }

// The callbacks are read at the click, not here, so they can be set or replaced later.
void UIPlayerPray::Awake() {
  BindClick(UIButton_Close, this, &UIPlayerPray::RaiseClose);
  BindClick(UIButton_StartPray, this, &UIPlayerPray::RaiseStartPray);
  BindClick(UIButton_GetAward, this, &UIPlayerPray::RaiseGetAward);
}

void UIPlayerPray::RaiseClose() { Raise(Close); }
void UIPlayerPray::RaiseStartPray() { Raise(StartPray); }
void UIPlayerPray::RaiseGetAward() { Raise(GetAward); }

void UIPlayerPray::ActivateIconCorrespondingToPos(int pos) {
  // The order must follow the sector numbers, as entry k stands for sector k + 1.
  const engine::Handle<engine::SceneObject>* icons[] = {&UI_MetalIcon, &UI_WoodIcon, &UI_WaterIcon, &UI_FireIcon,
                                                        &UI_EarthIcon};
  for (int k = 0; k < 5; ++k)
    if (*icons[k]) (*icons[k])->SetActive(pos == k + 1);
}

double UIPlayerPray::NeedleAngle() const { return UI_Needle ? UI_Needle->transform().localEulerAngles.z : 0; }

void UIPlayerPray::SetNeedle(double angle) {
  if (UI_Needle) UI_Needle->transform().localEulerAngles.z = static_cast<float>(angle);
}

void UIPlayerPray::Roll(std::int32_t laps, std::int32_t stopPos, std::function<void()> done) {
  // A stopped roll never reaches its own end, so rolling_ is cleared here and its done does not
  // run. The new roll starts from the old one's target, already in lastStopAngle.
  StopAllSequences();
  rolling_ = false;
  StartSequence(RollNeedle(laps, stopPos, std::move(done)));
}

engine::Sequence UIPlayerPray::RollNeedle(std::int32_t laps, std::int32_t stopPos, std::function<void()> done) {
  rolling_ = true;
  SetPrayerUsable(UIButton_StartPray, false);
  SetPrayerUsable(UIButton_GetAward, false);
  const std::int64_t start = lastStopAngle;
  const std::int64_t target = RestAngle(stopPos);
  // Angles fall as the needle turns, so the way is start minus target. From 0 to -174 with 2 laps
  // it is 174 + 720 = 894, and -894 is the same place as -174. From -174 to -30 with no laps it is
  // -144, raised below to 216. The cast keeps many laps from overflowing 32 bits.
  std::int64_t total = start - target + static_cast<std::int64_t>(laps) * 360;
  // Too few laps to reach the target: whole turns more, so the needle still turns clockwise.
  if (total < 0) total += (-total + 359) / 360 * 360;
  lastStopAngle = target;
  ActivateIconCorrespondingToPos(-1);
  // Not above 0 the needle would never speed up, and the roll never end.
  const double acceleration =
      Acceleration > 0 && std::isfinite(Acceleration) ? Acceleration : kPrayerDefaultAcceleration;
  const auto whole = static_cast<double>(total);
  const auto half = static_cast<double>(total / 2);
  double v = 0, t = 0, a = 0;
  co_await engine::NextFrame{};
  for (;;) {
    // t is the time since the roll began. It scales the changes of both v and a, so it cancels out
    // of the distance needed per change of v, and braking from half way ends near the whole.
    t += engine::Time::deltaTime();
    const bool speeding = a <= half;
    if (speeding) {
      v += t * acceleration;
      a += t * v;
    } else {
      v -= t * acceleration;
      // Held at whole so the needle does not pass the target. The last step has v at or below 0
      // and may pull a back; the lines after the loop then set the exact end.
      a = std::min(a + t * v, whole);
    }
    SetNeedle(static_cast<double>(start) - a);
    // speeding keeps the loop going while v is still 0, as after a first frame in which no time
    // passed.
    if (!(v > 0 || speeding)) break;
    ActivateIconCorrespondingToPos(AngleToPos(ReadBackAngle(NeedleAngle())));
    co_await engine::NextFrame{};
  }
  if (a < whole) {
    co_await engine::NextFrame{};
    SetNeedle(static_cast<double>(start - total));
  }
  rolling_ = false;
  if (done) done();
}

void UIPlayerPray::ClearAwards() {
  DropWindowRows(awards_);
}

std::vector<UIItemBox*> UIPlayerPray::AwardSlots() const { return LiveWindowRows(awards_); }

void UIPlayerPray::ShowTurnsLeft(std::int32_t turnsLeft) {
  SetPrayerText(UIText_TotalTurnLeft, "Số lượt còn lại: <color=green>" + std::to_string(turnsLeft) + "</color>");
}

// The lists and labels are laid out again at the end of the frame.
void UIPlayerPray::RelayOut() {
  if (UIItem_AwardTemplate)
    if (engine::Transform* list = UIItem_AwardTemplate->transform().parent()) {
      RelayOutWindowRows(&list->gameObject());
      if (engine::Transform* area = list->parent()) RelayOutWindowRows(&area->gameObject());
    }
  RelayOutParentOf(UIText_PrayWord);
  RelayOutParentOf(UIText_PrayThing);
}

void UIPlayerPray::RefreshData(const std::string& result, bool takeable, bool allowed, std::int32_t turnsLeft,
                               bool reset) {
  SetPrayerUsable(UIButton_StartPray, allowed);
  SetPrayerUsable(UIButton_GetAward, takeable);
  SetPrayerText(UIText_PrayThing, "");
  SetPrayerText(UIText_PrayWord, "");
  SetPrayerText(UIText_Buffs, "");
  SetPrayerText(UIText_History, kNoPrayer);
  ClearAwards();
  if (!result.empty()) {
    const std::vector<std::string> parts = DataHelper::SplitFields(result, '_');
    // Without reset the needle stays where it is; RestAngle draws at random, so placing it again
    // would make it jump.
    if (reset) {
      lastStopAngle = 0;
      SetNeedle(0);
      ActivateIconCorrespondingToPos(-1);
      // A last part that is not a sector leaves the needle at 0.
      const std::optional<int> last = engine::ParseInteger<int>(parts.back());
      // Five parts are a finished prayer and leave the needle at 0. For 1_3 it rests in sector 3.
      if (parts.size() < 5 && last && *last >= 1 && *last <= 5) {
        lastStopAngle = RestAngle(*last);
        SetNeedle(static_cast<double>(lastStopAngle));
        ActivateIconCorrespondingToPos(*last);
      }
    }
    std::string history;
    for (const std::string& part : parts) {
      if (part.size() != 1 || part[0] < '1' || part[0] > '5') continue;
      if (!history.empty()) history += " - ";
      history += ElementText(part[0] - '0');
    }
    SetPrayerText(UIText_History, history);
    // The whole text is the key; without an entry the labels cleared above stay empty and no award
    // is added.
    if (const PlayerPrayXML* prayer = Loader::PlayerPrays.Find(result)) {
      SetPrayerText(UIText_PrayWord, prayer->PrayWord);
      SetPrayerText(UIText_PrayThing, prayer->PrayThing);
      std::string buffs;
      for (const auto& [skillID, level] : prayer->Buffs) {
        const SkillDataEx* skill = Loader::Skills.Find(skillID);
        if (!skill) continue;
        if (!buffs.empty()) buffs += "\n";
        buffs += skill->Name + " (Cấp " + std::to_string(level) + ")";
      }
      SetPrayerText(UIText_Buffs, buffs);
      engine::SceneObject* list = nullptr;
      if (UIItem_AwardTemplate)
        if (engine::Transform* parent = UIItem_AwardTemplate->transform().parent()) list = &parent->gameObject();
      for (const auto& [itemID, count] : prayer->Items) {
        std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(itemID));
        // An item without a preview is skipped, while a slot that cannot be made ends the list.
        if (!preview) continue;
        UIItemBox* slot = AddWindowRow<UIItemBox>(list, "prayer award");
        if (!slot) break;
        preview->set_gcount(count);
        preview->set_binding(1);
        slot->SetData(preview);
        awards_.emplace_back(slot);
      }
    }
  }
  ShowTurnsLeft(turnsLeft);
  RelayOut();
}

// Start depends on turnsLeft alone here, where RefreshData is told by its caller. A roll under way
// is not stopped, and its next frame would move the needle off 0.
void UIPlayerPray::ClearData(std::int32_t turnsLeft) {
  SetPrayerUsable(UIButton_StartPray, turnsLeft > 0);
  SetPrayerUsable(UIButton_GetAward, false);
  SetPrayerText(UIText_PrayThing, "");
  SetPrayerText(UIText_PrayWord, "");
  SetPrayerText(UIText_Buffs, "");
  SetPrayerText(UIText_History, kNoPrayer);
  lastStopAngle = 0;
  SetNeedle(0);
  ActivateIconCorrespondingToPos(-1);
  ClearAwards();
  ShowTurnsLeft(turnsLeft);
  RelayOut();
}

}  // namespace game
