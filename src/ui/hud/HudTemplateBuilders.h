#pragma once

// What the HUD's template files share; each file registers the templates of its parts.

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"

namespace game {
class UISelectItem;
}

namespace game::hud_templates {

inline constexpr engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.8f};
inline constexpr int kFont = 18;

inline constexpr auto Register = &CanvasManager::RegisterUITemplate;

// A part that is its component on a panel at a place.
template <class W>
void RegisterPanel(TemplateParts::Place place) {
  Register(W::kTemplate, [place](engine::SceneObject& r) { TemplateParts::Window<W>(r, place, kPanel); });
}

// The role panel.
void RegisterRolePartTemplates();
// The bottom bar with its skill bar, and the joystick.
void RegisterBottomBarTemplates();
// The control buttons, the top function buttons, the progress bar, the decoration texts and the
// radar map.
void RegisterRadarAndButtonTemplates();
// The target faces, the companion portrait and the task and team frame.
void RegisterFaceAndTaskTemplates();

// The mini chat box and the special chat box.
void RegisterChatTemplates();
// The streak-kill notice, the mini event board and the escort task frame.
void RegisterNoticeTemplates();
// The nearby players and enemies, the shortcut NPC talk and the browse-other-role panel.
void RegisterNearbyTemplates();

// The item chooser, hidden, at a place on the parent; windows that pick an item of the bag use it.
UISelectItem* BuildSelectItem(engine::SceneObject& parent, TemplateParts::Place place);

// The control buttons inside the bottom bar: their component on that object, and their buttons.
void BuildControlButtons(engine::SceneObject& controls);

}  // namespace game::hud_templates
