/*
 * Runs the event board: a name, a short text or countdown, a list of lines and a slide in and out.
 * The short text is stored first and applied only while the board is visible, so OnEnable applies
 * it again when the board returns. Countdown and slide are sequences whose ids are kept, with 0
 * for none, so that each can be stopped before a new one starts. Line objects are reused between
 * updates.
 */
#include "ui/hud/UIEventBroadboardMini.h"

#include <optional>
#include <string_view>

#include "engine/Clock.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/ParseInteger.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/hud/HudSlide.h"

namespace game {

const std::string& UIEventBroadboardMini_Content::Text() const {
  // Text returns a reference, so the case without a label needs a string that outlives the call.
  static const std::string kNone;
  return UIText ? UIText->text() : kNone;
}

void UIEventBroadboardMini_Content::SetText(std::string text) {
  if (UIText) UIText->SetText(std::move(text));
}

void UIEventBroadboardMini::Awake() {
  engine::Handle<UIEventBroadboardMini> self(this);
  if (UIButton_Show) UIButton_Show->onClick.Subscribe([self] {
    if (self) self->Show();
  });
  if (UIButton_Hide) UIButton_Hide->onClick.Subscribe([self] {
    if (self) self->Hide();
  });
  if (UIButton_OpenTeamFrame) UIButton_OpenTeamFrame->onClick.Subscribe([self] {
    if (self && self->OpenTeamFrame) self->OpenTeamFrame();
  });
  // The board starts slid out in view, so only the button that hides it is on.
  if (UIButton_Hide) UIButton_Hide->gameObject().SetActive(true);
  if (UIButton_Show) UIButton_Show->gameObject().SetActive(false);
}

// Coming back restarts a countdown from the stored text, not from where it stopped.
void UIEventBroadboardMini::OnEnable() { ApplyShortDesc(); }

void UIEventBroadboardMini::OnDisable() {
  StopSequence(countdown_);
  StopSequence(slide_);
  // Ids are forgotten along with the sequences, so a later stop does not name one that has ended.
  countdown_ = slide_ = 0;
}

std::string UIEventBroadboardMini::EventName() const {
  return UIText_EventName ? UIText_EventName->text() : std::string();
}

void UIEventBroadboardMini::SetEventName(std::string name) {
  if (UIText_EventName) UIText_EventName->SetText(std::move(name));
}

bool UIEventBroadboardMini::SetShortDesc(std::string text) {
  shortDesc_ = std::move(text);
  return ApplyShortDesc();
}

bool UIEventBroadboardMini::ApplyShortDesc() {
  // While hidden, the text is neither parsed nor shown, and true says nothing about its form.
  if (!Visible()) return true;
  StopSequence(countdown_);
  countdown_ = 0;
  // "TIME" anywhere in the text selects the countdown, not just at its start.
  if (shortDesc_.find("TIME") == std::string::npos) {
    if (UIText_EventShortDetail) UIText_EventShortDetail->SetText(shortDesc_);
  } else {
    // "TIME|seconds": the countdown shows in the text's place; the text itself is never shown. The
    // seconds are the part between the first "|" and the next one, if any.
    const std::string_view text(shortDesc_);
    const std::size_t bar = text.find('|');
    // For "TIME|90|x" the bars are at 4 and 7, so two characters from 5 on give 90. Without a
    // second bar the length is huge and substr cuts it at the end of the text.
    const std::optional<std::int32_t> seconds =
        bar == std::string_view::npos
            ? std::nullopt
            : engine::ParseInteger<std::int32_t>(text.substr(bar + 1, text.find('|', bar + 1) - (bar + 1)));
    if (!seconds) return false;
    countdown_ = StartSequence(Countdown(UIText_EventShortDetail, *seconds));
  }
  LayoutLines();
  return true;
}

engine::Sequence UIEventBroadboardMini::Countdown(engine::Handle<engine::Label> text, int seconds) {
  // Zero is shown too: 2 gives 2, 1, 0, and the last text stays on the label. A negative count
  // shows nothing.
  for (int left = seconds; left >= 0; --left) {
    if (!text) co_return;
    text->SetText("Thời gian: <color=green>" + RBGlobal::DisplayTime(static_cast<float>(left)) + "</color>");
    co_await engine::WaitForSeconds{1};
  }
}

void UIEventBroadboardMini::SetCustomContents(std::vector<std::string> lines) {
  customContents_ = std::move(lines);
  engine::SceneObject* list = transformCustomText.get();
  if (!list) return;
  const std::string name = std::string(CanvasManager::kTemplateFolder) + UIEventBroadboardMini_Content::kTemplate;
  // The pool grows to the longest list so far and does not shrink. Three lines followed by a list
  // of one leave three objects, two of them inactive.
  while (lines_.size() < customContents_.size()) {
    engine::SceneObject* object = engine::Templates::Instantiate(name, list);
    auto* line = object ? object->GetComponent<UIEventBroadboardMini_Content>() : nullptr;
    if (!line) {
      if (object) engine::Destroy(object);
      engine::Log::Error("event board line template '" + name + "' is missing or has no line");
      // Without the break the loop would not end, because a failed copy leaves the pool's size
      // unchanged.
      break;
    }
    lines_.emplace_back(line);
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    UIEventBroadboardMini_Content* line = lines_[i].get();
    if (!line) continue;
    const bool shown = i < customContents_.size();
    line->gameObject().SetActive(shown);
    if (shown) line->SetText(customContents_[i]);
  }
  LayoutLines();
}

std::vector<std::string> UIEventBroadboardMini::ShownLines() const {
  std::vector<std::string> shown;
  for (const auto& line : lines_) {
    if (line && line->gameObject().activeSelf()) shown.push_back(line->Text());
  }
  return shown;
}

void UIEventBroadboardMini::LayoutLines() {
  if (!Visible() || !transformCustomText) return;
  if (auto* layout = transformCustomText->GetComponent<engine::LayoutGroup>()) layout->SetDirty();
}

void UIEventBroadboardMini::Show() { StartSlide(InvisiblePosition, VisiblePosition); }

void UIEventBroadboardMini::Hide() { StartSlide(VisiblePosition, InvisiblePosition); }

void UIEventBroadboardMini::StartSlide(engine::Vector2 from, engine::Vector2 to) {
  // Two slides at once would both move the panel, so the running one is stopped. The new one is
  // given a fixed end as its start, not the panel's present position.
  StopSequence(slide_);
  slide_ = 0;
  engine::Handle<engine::RectTransform> rect(gameObject().GetComponent<engine::RectTransform>());
  if (!rect) return;
  slide_ = StartSequence(
      SlidePanelWithButtons(rect, from, to, VisiblePosition, AnimationDuration, UIButton_Show, UIButton_Hide));
}

}  // namespace game
