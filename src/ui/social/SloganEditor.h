#pragma once

// The slogan editor: a frame of a window, hidden until used, where a slogan or another short text
// the players read is typed. The guild's and the family's editors are this class under their own
// names.
//
// Use: the window's template builds the frame with AddSloganEditor<YourEditor>(windowRoot, name,
// place) and keeps the pointer; the window sets Accept (and Back when it must react), then, when the
// player asks to edit, SetCurrentText(old text) and Show(). Accept gets the typed text trimmed, with
// tabs as spaces and double spaces collapsed; nothing left is refused with a notice and the frame
// stays. The frame does not hide itself on Accept: the window decides. Cancel and Back hide it and
// raise Back.

#include <functional>
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"
#include "ui/core/TemplateParts.h"

namespace game {

class SloganEditor : public NXBehaviour {
 public:
  static constexpr const char* kEmptyText = "Chưa nhập tôn chỉ!";

  // Set in the template.
  engine::Handle<engine::InputField> UIInput_Text;
  engine::Handle<engine::Button> UIButton_Accept;
  engine::Handle<engine::Button> UIButton_Cancel;
  engine::Handle<engine::Button> UIButton_Back;

  std::function<void(const std::string&)> Accept;
  std::function<void()> Back;

  // Writes the input.
  void SetCurrentText(std::string text);
  std::string CurrentText() const { return UIInput_Text ? UIInput_Text->text() : std::string(); }

  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  bool Visible() const { return gameObject().activeSelf(); }

 protected:
  void Awake() override;

 private:
  void ClickAccept();
  void ClickBack();
};

// Fills an editor's frame with its field and buttons.
void BuildSloganEditorParts(engine::SceneObject& root, SloganEditor& editor);

// A hidden editor frame of that class under a window's root.
template <class E>
E* AddSloganEditor(engine::SceneObject& parent, std::string name, TemplateParts::Place place) {
  engine::SceneObject& root = TemplateParts::Box(parent, std::move(name), place, TemplateParts::kPanel);
  root.SetActive(false);  // it wakes, and binds its buttons, once shown
  E* editor = root.AddComponent<E>();
  BuildSloganEditorParts(root, *editor);
  return editor;
}

}  // namespace game
