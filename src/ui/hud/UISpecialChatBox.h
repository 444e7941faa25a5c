#pragma once

#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "ui/hud/HudPart.h"

namespace game {

// The banner of the special chat channel's latest line; it hides itself _KeepTime seconds after
// it was last shown.
class UISpecialChatBox : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UISpecialChatBox";

  // Set in the template.
  engine::Handle<engine::Label> UIText_Content;
  float _KeepTime = 10;

  std::string Content() const { return UIText_Content ? UIText_Content->text() : std::string(); }
  void SetContent(std::string text);
  // Showing starts the keep time again; hiding stops it.
  void SetVisible(bool on);

 private:
  engine::Sequence HideLater(float seconds);

  std::optional<engine::SequenceId> hideTimer_;
};

}  // namespace game
