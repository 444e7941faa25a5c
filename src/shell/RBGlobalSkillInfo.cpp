// RBGlobal's skill tooltip.
#include <fmt/format.h>

#include "data/SkillData.h"
#include "engine/Log.h"
#include "shell/RBGlobal.h"
#include "text/ToolTipPanelValues.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"

namespace game {

void RBGlobal::ShowSkillItemInfo(const SkillDataEx& skill, std::int32_t learned, std::int32_t effective) {
  UISuperToolTip* window = OpenToolTipWindow("RBGlobal.ShowSkillItemInfo");
  if (!window) return;
  // An earlier ShowItemInfo may have turned the second panel on for a worn item; a skill has
  // nothing to compare.
  window->SetShowSubToolTip(false);
  UISuperToolTip_Component* panel = window->MainToolTip();
  if (!panel) {
    engine::Log::Error("RBGlobal.ShowSkillItemInfo: the tooltip window has no main panel");
    return;
  }
  panel->Fill(SkillToolTipValues(skill, learned, effective));
  // Build comes last, after the panel has its values. A window without a main panel returns before
  // this.
  window->Build();
}

}  // namespace game
