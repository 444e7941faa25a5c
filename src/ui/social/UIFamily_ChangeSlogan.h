#pragma once

#include <string>
#include <utility>

#include "ui/social/SloganEditor.h"

namespace game {

// The family window's slogan editor.
class UIFamily_ChangeSlogan : public SloganEditor {
 public:
  void SetCurrentSlogan(std::string text) { SetCurrentText(std::move(text)); }
  std::string CurrentSlogan() const { return CurrentText(); }
};

}  // namespace game
