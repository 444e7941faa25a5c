#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"

namespace game::UI::MessageBox {

// The resident pre-game message box: shown and hidden, never destroyed. Headless, it holds what
// would be drawn; `Shown` lets the client print a box that waits for an answer.
class UIMessageBox {
 public:
  using Action = std::function<void()>;

  // The box of the running client.
  static UIMessageBox& Resident();

  std::string Title;
  std::string Content;
  bool ShowButtonOK = false;
  bool ShowButtonCancel = false;
  Action OnOK;
  Action OnCancel;

  bool Visible() const { return visible_; }
  void Show();
  void Hide();
  // A click on a button that is shown: its action, then the box hides (when still visible).
  void ClickOK();
  void ClickCancel();

  engine::Event<const UIMessageBox&> Shown;

  void Reset();

 private:
  void Click(bool ok);
  bool visible_ = false;
  unsigned shows_ = 0;
};

}  // namespace game::UI::MessageBox
