#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class UIPet_AssignAttributes;
class UIPet_MoreHintPopup;

// The window templates of the companion windows.
void RegisterPetTemplates();
void RegisterPetWindowTemplates();
void RegisterPetDetailTemplates();
// The parts both kinds share: the skill cell.
void RegisterPetCommonTemplates();
// The rules popup and the potential-point panel a companion window holds, centred on its root.
UIPet_MoreHintPopup* AddPetMoreHint(engine::SceneObject& root);
UIPet_AssignAttributes* AddPetAssignAttributes(engine::SceneObject& root);

}  // namespace game
