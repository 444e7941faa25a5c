#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// The in-game message box: each click runs its action, then the box destroys itself. A button is
// shown only when asked for.
class UIMessageBox : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIMessageBox";

  using Action = std::function<void()>;

  // Set in the template.
  engine::Handle<engine::Label> UIText_Title;
  engine::Handle<engine::Label> UIText_Content;
  engine::Handle<engine::Button> UIButton_OK;
  engine::Handle<engine::Button> UIButton_Cancel;

  Action OK;
  Action Cancel;

  void SetTitle(std::string text);
  void SetContent(std::string text);
  void SetShowButtonOK(bool show);
  void SetShowButtonCancel(bool show);

 protected:
  void Awake() override;

 private:
  void ClickOK() { Close(true); }
  void ClickCancel() { Close(false); }
  void Close(bool ok);
};

}  // namespace game
