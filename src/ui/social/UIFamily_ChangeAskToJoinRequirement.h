#pragma once

#include <string>
#include <utility>

#include "ui/social/SloganEditor.h"

namespace game {

// The family window's join-requirement editor, the slogan editor's twin (its empty notice too).
class UIFamily_ChangeAskToJoinRequirement : public SloganEditor {
 public:
  void SetCurrentAskToJoinRequirement(std::string text) { SetCurrentText(std::move(text)); }
  std::string CurrentAskToJoinRequirement() const { return CurrentText(); }
};

}  // namespace game
