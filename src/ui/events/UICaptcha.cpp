/*
 * Runs a timed picture question. Start draws the window from Data, and each answer toggle reports
 * through Selected, which records it in selectedAnswer and enables the submit button. SubmitAnswer
 * hands the chosen text to Submit and then raises Close, while the countdown raises Close alone
 * when the time is up. Selecting the first answer and rebuilding the list layout run a frame later
 * in sequences of their own.
 */
#include "ui/events/UICaptcha.h"

#include <cstdint>
#include <span>
#include <string>

#include "engine/Asset.h"
#include "engine/LayoutGroup.h"
#include "engine/Picture.h"
#include "engine/SceneObject.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/core/WindowRows.h"

namespace game {

// Without a toggle, bound or found on the same object, nothing is subscribed and Selected is not
// raised from here.
void UICaptcha_ToggleAnswer::Awake() {
  if (!UIToggle) UIToggle = gameObject().GetComponent<engine::Toggle>();
  if (!UIToggle) return;
  engine::Handle<UICaptcha_ToggleAnswer> self(this);
  UIToggle->onValueChanged.Subscribe([self](bool on) {
    // Turning off is ignored, so when the choice moves from one answer to another only the new one
    // reports.
    if (!on || !self) return;
    if (std::function<void()> selected = self->Selected) selected();
  });
}

void UICaptcha_ToggleAnswer::Select() {
  if (UIToggle) UIToggle->SetIsOn(true);
}

std::vector<UICaptcha_ToggleAnswer*> UICaptcha::Answers() const { return LiveWindowRows(answers_); }

bool UICaptcha::PictureShown() const {
  return UIImage_Captcha && UIImage_Captcha->gameObject().activeSelf() && UIImage_Captcha->sprite;
}

void UICaptcha::Start() {
  engine::Handle<UICaptcha> self(this);
  if (UIButton_Submit) UIButton_Submit->onClick.Subscribe([self] {
    if (self) self->SubmitAnswer();
  });
  Draw();
}

void UICaptcha::Draw() {
  DropWindowRows(answers_);
  selectedAnswer.Reset();
  if (UIImage_Captcha) UIImage_Captcha->gameObject().SetActive(false);
  if (UIButton_Submit) UIButton_Submit->interactable = false;
  // An earlier countdown must end before a new one starts, or it would close the window ahead of
  // the new time.
  if (countdown_) StopSequence(*countdown_);
  countdown_.reset();
  if (UIText_Countdown) UIText_Countdown->SetText("");

  // The rows go beside the template, under its parent, and join the template's toggle group so
  // that they exclude one another.
  engine::SceneObject* list = nullptr;
  if (AnswerTemplate)
    if (engine::Transform* parent = AnswerTemplate->gameObject().transform().parent()) list = &parent->gameObject();
  engine::ToggleGroup* group = AnswerTemplate && AnswerTemplate->UIToggle ? AnswerTemplate->UIToggle->group() : nullptr;
  engine::Handle<UICaptcha> self(this);
  for (const std::string& answer : Data.answers()) {
    auto* toggle = AddWindowRow<UICaptcha_ToggleAnswer>(list, "captcha answer");
    if (!toggle) break;
    toggle->SetText(answer);
    if (toggle->UIToggle && group) toggle->UIToggle->SetGroup(group);
    engine::Handle<UICaptcha_ToggleAnswer> chosen(toggle);
    toggle->Selected = [self, chosen] {
      if (!self || !chosen) return;
      self->selectedAnswer = chosen;
      if (self->UIButton_Submit) self->UIButton_Submit->interactable = true;
    };
    // Tested before the row is added, so only the first answer starts this sequence.
    if (answers_.empty()) StartSequence(SelectFirstAnswer(chosen));
    answers_.emplace_back(toggle);
  }
  ShowPicture();
  countdown_ = StartSequence(Countdown());
  StartSequence(RebuildAnswersLayout());
}

void UICaptcha::ShowPicture() {
  if (!UIImage_Captcha) return;
  const std::string& bytes = Data.data();
  try {
    std::shared_ptr<engine::Picture> picture = engine::Picture::DecodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "captcha", "the captcha");
    picture_ = std::make_shared<engine::Sprite>("captcha", picture,
                                                engine::PixelRect{0, 0, picture->width(), picture->height()}, 0.5f,
                                                0.5f);
  } catch (const engine::AssetError& e) {
    // The window stays usable without its picture.
    RBDebug::LogError(std::string("captcha picture: ") + e.what());
    // The image object stays hidden, as Draw left it, and PictureShown stays false.
    picture_.reset();
    return;
  }
  UIImage_Captcha->sprite = engine::AssetHandle<engine::Sprite>(picture_);
  UIImage_Captcha->gameObject().SetActive(true);
}

engine::Sequence UICaptcha::SelectFirstAnswer(engine::Handle<UICaptcha_ToggleAnswer> first) {
  co_await engine::NextFrame{};
  if (first) first->Select();
}

engine::Sequence UICaptcha::RebuildAnswersLayout() {
  co_await engine::NextFrame{};
  engine::Transform* parent = AnswerTemplate ? AnswerTemplate->gameObject().transform().parent() : nullptr;
  if (auto* layout = parent ? parent->gameObject().GetComponent<engine::LayoutGroup>() : nullptr)
    layout->ForceRebuild();
}

engine::Sequence UICaptcha::Countdown() {
  float seconds = Duration;
  // A second is taken off before the text is set. From 30 the label shows 29 at once and 0 after
  // 29 waits, and the 30th wait ends the loop and closes the window.
  while (seconds > 0) {
    seconds -= 1;
    if (UIText_Countdown) UIText_Countdown->SetText(RBGlobal::DisplayTime(seconds));
    co_await engine::WaitForSeconds{1};
  }
  // The id is dropped before Close is raised, because this sequence is ending by itself and needs
  // no stopping.
  countdown_.reset();
  if (UIText_Countdown) UIText_Countdown->SetText("");
  if (std::function<void()> close = Close) close();
}

void UICaptcha::SubmitAnswer() {
  if (!selectedAnswer) {
    RBGlobal::AddNotification("Hãy chọn một đáp án!");
    return;
  }
  // The text is copied out first, so Submit may change the selection or the rows. Close follows
  // whatever Submit did.
  const std::string answer = selectedAnswer->Text();
  if (std::function<void(const std::string&)> submit = Submit) submit(answer);
  if (std::function<void()> close = Close) close();
}

}  // namespace game
