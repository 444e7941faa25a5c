#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/SequenceRunner.h"
#include "net/proto/EventRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The escort task frame: the carriage's kind, where it comes from and goes to with a walk button
// for each, what it costs and awards, and whether it is done.
class UICargoCarriageTaskInfo_Frame : public HudPart {
 public:
  static constexpr const char* kMoneyLineTemplate = "MainGame/SpecialEvents/UICargoCarriageTaskInfo_MoneyLine";

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_Description;
  engine::Handle<engine::Label> UIText_SourceNPC;
  engine::Handle<engine::Button> UIButton_SourceNPC;
  engine::Handle<engine::Label> UIText_DestinationNPC;
  engine::Handle<engine::Button> UIButton_DestinationNPC;
  engine::Handle<engine::Label> UIText_CarriageType;
  engine::Handle<engine::SceneObject> UITransform_RequireList;
  engine::Handle<engine::SceneObject> UITransform_AwardMoneyList;
  engine::Handle<engine::SceneObject> UITransform_AwardItemList;
  engine::Handle<engine::SceneObject> UIMark_Completed;

  const std::shared_ptr<G2C_CargoCarriageTaskData>& Data() const { return _Data; }
  // Redraws once the frame has started; before that, starting draws the latest one.
  void SetData(std::shared_ptr<G2C_CargoCarriageTaskData> data);
  bool Completed() const { return UIMark_Completed && UIMark_Completed->activeSelf(); }
  void SetCompleted(bool on);

  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // The end of a walk to an NPC of the task: stops automatic questing and travel, then talks to
  // the nearest NPC of that name, or tells that there is none.
  static void ArrivedAtNPC(const std::string& name);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void RefreshData();
  void Layout();
  void Walk(bool source) const;

  std::shared_ptr<G2C_CargoCarriageTaskData> _Data;
  bool isStarted = false;
};

// The escort icon with the time left; a tap opens the frame.
class UICargoCarriageTaskInfo : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UICargoCarriageTaskInfo";

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Icon;
  engine::Handle<UICargoCarriageTaskInfo_Frame> UI_Frame;
  engine::Handle<engine::Label> UIText_CountdownTimer;

  // Below 0: no time shown.
  std::int32_t TimeLeft = -1;

  std::shared_ptr<G2C_CargoCarriageTaskData> Data() const;
  void SetData(std::shared_ptr<G2C_CargoCarriageTaskData> data);
  bool Completed() const;
  void SetCompleted(bool on);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Sequence Countdown(engine::Handle<UICargoCarriageTaskInfo> self);
};

}  // namespace game
