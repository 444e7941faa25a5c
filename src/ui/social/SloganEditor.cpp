/*
 * Gives the slogan editor its parts and its click handling. BuildSloganEditorParts fills in the
 * handles, and Awake later ties the buttons to ClickAccept and ClickBack, so the parts must be
 * built before the frame first wakes. The typed text goes from the input through normalising to
 * the Accept callback.
 */
#include "ui/social/SloganEditor.h"

#include "shell/RBGlobal.h"
#include "shell/Utils.h"
#include "ui/core/BindClick.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kSloganFont = 16;
constexpr engine::Vector2 kSloganButtonSize{96, 32};

}  // namespace

void SloganEditor::SetCurrentText(std::string text) {
  if (UIInput_Text) UIInput_Text->SetText(std::move(text));
}

void SloganEditor::Awake() {
  BindClick(UIButton_Accept, this, &SloganEditor::ClickAccept);
  BindClick(UIButton_Cancel, this, &SloganEditor::ClickBack);
  BindClick(UIButton_Back, this, &SloganEditor::ClickBack);
}

void SloganEditor::ClickAccept() {
  const std::string text = Utils::BasicNormalizeString(CurrentText());
  if (text.empty()) {
    RBGlobal::AddNotification(kEmptyText);
    return;
  }
  // Calls a copy, so the handler may replace or clear Accept while it runs.
  std::function<void(const std::string&)> accept = Accept;
  if (accept) accept(text);
}

void SloganEditor::ClickBack() {
  // Hidden before Back is raised, so a handler that shows the editor again has the last word.
  Hide();
  std::function<void()> back = Back;
  if (back) back();
}

void BuildSloganEditorParts(engine::SceneObject& root, SloganEditor& editor) {
  editor.UIInput_Text = P::Field(root, "UIInput_Text", P::Corner(16, 64, 388, 120), P::kButtonFace, kSloganFont);
  editor.UIButton_Accept =
      P::Button(root, "UIButton_Accept", P::Corner(16, 16, kSloganButtonSize.x, kSloganButtonSize.y),
                P::kButtonFace, {"Đồng ý", kSloganFont});
  // The second button starts at 16 + 96 + 12 = 124, a gap of 12 after Accept.
  editor.UIButton_Cancel =
      P::Button(root, "UIButton_Cancel", P::Corner(124, 16, kSloganButtonSize.x, kSloganButtonSize.y),
                P::kButtonFace, {"Hủy", kSloganFont});
  editor.UIButton_Back = P::Button(root, "UIButton_Back", P::Corner(372, 196, 32, 32), P::kButtonFace,
                                   {"X", kSloganFont});
}

}  // namespace game
