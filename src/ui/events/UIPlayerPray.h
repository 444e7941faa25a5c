#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIItemBox;

// The five-element prayer: a needle over five sectors (1 Kim, 2 Mộc, 3 Thủy, 4 Hỏa, 5 Thổ), turned
// to the sector the server names, and the prayer the elements reached so far select. The needle
// turns clockwise, so its angles are zero or negative.
class UIPlayerPray : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIPlayerPray";
  static constexpr const char* kNoPrayer = "Chưa Chúc phúc";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_PrayThing;
  engine::Handle<engine::Label> UIText_PrayWord;
  engine::Handle<engine::Label> UIText_Buffs;
  engine::Handle<engine::Label> UIText_TotalTurnLeft;
  engine::Handle<engine::Label> UIText_History;
  // Hidden; its list holds the award slots.
  engine::Handle<UIItemBox> UIItem_AwardTemplate;
  engine::Handle<engine::Button> UIButton_StartPray;
  engine::Handle<engine::Button> UIButton_GetAward;
  engine::Handle<engine::SceneObject> UI_Needle;
  engine::Handle<engine::SceneObject> UI_MetalIcon;
  engine::Handle<engine::SceneObject> UI_WoodIcon;
  engine::Handle<engine::SceneObject> UI_WaterIcon;
  engine::Handle<engine::SceneObject> UI_FireIcon;
  engine::Handle<engine::SceneObject> UI_EarthIcon;

  // Degrees per second squared, as the frames add it; one not above 0 or not finite reads 0.01.
  double Acceleration = 0.01;
  // Where the needle rests; 0 is sector 1's start.
  std::int64_t lastStopAngle = 0;

  std::function<void()> Close;
  std::function<void()> StartPray;
  std::function<void()> GetAward;

  // The sector under an angle (taken into 0..360 first): 1-72 is 5, 73-144 4, 145-216 3, 217-288 2,
  // 0 and 289-360 1.
  static int AngleToPos(std::int64_t angle);
  // The needle angle where a sector starts: 0, -72, -144, -216, -288 (any other sector -288).
  static std::int64_t PosToStartAngle(int pos);
  // The element text of a sector, empty for any other.
  static const char* ElementText(int pos);

  // Shows the icon of that sector alone; -1 hides them all.
  void ActivateIconCorrespondingToPos(int pos);
  // Turns the needle the laps and on to the sector (stopping any roll under way), then runs done.
  void Roll(std::int32_t laps, std::int32_t stopPos, std::function<void()> done);
  bool IsRolling() const { return rolling_; }
  // Shows a prayer as the result text (sectors joined by '_') names it. With reset the needle goes
  // back to 0, and to the last sector of an unfinished prayer.
  void RefreshData(const std::string& result, bool takeable, bool allowed, std::int32_t turnsLeft, bool reset);
  // A new prayer: nothing reached yet.
  void ClearData(std::int32_t turnsLeft);

  double NeedleAngle() const;
  // The award slots shown, the template left out.
  std::vector<UIItemBox*> AwardSlots() const;

 protected:
  void Awake() override;

 private:
  void RaiseClose();
  void RaiseStartPray();
  void RaiseGetAward();
  engine::Sequence RollNeedle(std::int32_t laps, std::int32_t stopPos, std::function<void()> done);
  void SetNeedle(double angle);
  // A point inside the sector, 20 to 51 degrees past its start.
  static std::int64_t RestAngle(int pos);
  void ClearAwards();
  void ShowTurnsLeft(std::int32_t turnsLeft);
  void RelayOut();

  bool rolling_ = false;
  std::vector<engine::Handle<UIItemBox>> awards_;
};

}  // namespace game
