#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class UIRoleRemainPoint;

// The window templates of the character, skill and settings windows.
void RegisterCharacterTemplates();
void RegisterRoleInfoTemplates();
void RegisterSkillAndSettingTemplates();
// The potential-point dialog's parts on a root of 420 x 360, for the dialog and its companion twin.
void BuildRoleRemainPointParts(engine::SceneObject& root, UIRoleRemainPoint& dialog);

}  // namespace game
