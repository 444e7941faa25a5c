#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "engine/Sprite.h"
#include "engine/Toggle.h"
#include "net/proto/DialogRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// One possible answer of the check.
class UICaptcha_ToggleAnswer : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UICaptcha_ToggleAnswer";

  // Set in the template.
  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Label> UIText_Answer;

  // Raised when the toggle turns on.
  std::function<void()> Selected;

  std::string Text() const { return UIText_Answer ? UIText_Answer->text() : std::string(); }
  void SetText(std::string text) {
    if (UIText_Answer) UIText_Answer->SetText(std::move(text));
  }
  void Select();

 protected:
  void Awake() override;
};

// The server's check that a person plays: a picture, its possible answers, and 30 seconds to
// submit one. The window closes itself when the time is up.
class UICaptcha : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UICaptcha";
  static constexpr float Duration = 30.0f;

  // Set in the template; the answer template lies in the answer list.
  engine::Handle<engine::Label> UIText_Countdown;
  engine::Handle<engine::Image> UIImage_Captcha;
  engine::Handle<UICaptcha_ToggleAnswer> AnswerTemplate;
  engine::Handle<engine::Button> UIButton_Submit;

  engine::Handle<UICaptcha_ToggleAnswer> selectedAnswer;
  // Set by the opener before the window starts.
  G2C_Captcha Data;

  std::function<void(const std::string&)> Submit;
  std::function<void()> Close;

  std::vector<UICaptcha_ToggleAnswer*> Answers() const;
  // Whether the picture decoded and shows.
  bool PictureShown() const;
  void SubmitAnswer();

 protected:
  void Start() override;

 private:
  void Draw();
  void ShowPicture();
  engine::Sequence Countdown();
  engine::Sequence SelectFirstAnswer(engine::Handle<UICaptcha_ToggleAnswer> first);
  engine::Sequence RebuildAnswersLayout();

  std::vector<engine::Handle<UICaptcha_ToggleAnswer>> answers_;
  std::shared_ptr<engine::Sprite> picture_;
  std::optional<engine::SequenceId> countdown_;
};

}  // namespace game
