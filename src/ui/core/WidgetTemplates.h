#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class UIItemBox;

// The shared widgets' templates under CanvasManager's template folder (item slots, the tooltip
// window with its star and button parts, the item hint); those registered already stay.
void RegisterWidgetTemplates();

// Fills `root` with an item slot's controls and its slot component (UIItemBox or UIItemBoxCN), for
// windows that place slots of their own.
template <class Slot>
Slot* BuildItemBox(engine::SceneObject& root);

}  // namespace game
