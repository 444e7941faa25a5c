#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game::UI::MessageBox {

// The resident pre-game message box of the main canvas: shown and hidden, never destroyed. The
// texts and buttons are set first, then Show draws them; `Shown` lets the client print a box that
// waits for an answer.
class UIMessageBox : public NXBehaviour {
 public:
  using Action = std::function<void()>;

  std::string Title;
  std::string Content;
  bool ShowButtonOK = false;
  bool ShowButtonCancel = false;
  Action OnOK;
  Action OnCancel;

  // Set where the box is built.
  engine::Handle<engine::Label> UIText_Title;
  engine::Handle<engine::Label> UIText_Content;
  engine::Handle<engine::Button> UIButton_OK;
  engine::Handle<engine::Button> UIButton_Cancel;

  bool Visible() const { return gameObject().activeSelf(); }
  void Show();
  void Hide();
  // A click on a button that is shown: its action, then the box hides (when still visible).
  void ClickOK();
  void ClickCancel();

  engine::Event<const UIMessageBox&> Shown;

  // Empty and hidden, with no listeners.
  void Reset();

 protected:
  void Awake() override;

 private:
  void Click(bool ok);
  unsigned shows_ = 0;
};

}  // namespace game::UI::MessageBox
