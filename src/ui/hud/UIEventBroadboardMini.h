#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/SequenceRunner.h"
#include "ui/hud/HudPart.h"

namespace game {

// One line of the event board.
class UIEventBroadboardMini_Content : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIEventBroadboardMini_Content";

  engine::Handle<engine::Label> UIText;

  const std::string& Text() const;
  void SetText(std::string text);
};

// The small board of the event the leader takes part in: its name, a short description or a
// countdown, and the server's lines. It slides away and back like the task and team frame.
class UIEventBroadboardMini : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIEventBroadboardMini";

  // Set in the template.
  engine::Handle<engine::Label> UIText_EventName;
  engine::Handle<engine::Label> UIText_EventShortDetail;
  engine::Handle<engine::SceneObject> transformCustomText;
  engine::Handle<engine::Button> UIButton_OpenTeamFrame;
  engine::Handle<engine::Button> UIButton_Show;
  engine::Handle<engine::Button> UIButton_Hide;
  engine::Vector2 VisiblePosition;
  engine::Vector2 InvisiblePosition;
  float AnimationDuration = 0.3f;

  // The player asks for the team frame.
  std::function<void()> OpenTeamFrame;

  std::string EventName() const;
  void SetEventName(std::string name);
  const std::string& ShortDesc() const { return shortDesc_; }
  // False when a "TIME" text has no whole number after its "|": the countdown stops, none starts
  // and the shown text stays.
  bool SetShortDesc(std::string text);
  const std::vector<std::string>& CustomContents() const { return customContents_; }
  void SetCustomContents(std::vector<std::string> lines);

  // The lines shown now, in order.
  std::vector<std::string> ShownLines() const;

  void Show();
  void Hide();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Sequence Countdown(engine::Handle<engine::Label> text, int seconds);
  bool ApplyShortDesc();
  void StartSlide(engine::Vector2 from, engine::Vector2 to);
  void LayoutLines();

  std::string shortDesc_;
  std::vector<std::string> customContents_;
  std::vector<engine::Handle<UIEventBroadboardMini_Content>> lines_;
  engine::SequenceId countdown_ = 0;
  engine::SequenceId slide_ = 0;
};

}  // namespace game
