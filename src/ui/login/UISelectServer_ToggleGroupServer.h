#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Toggle.h"

namespace game {

// One group of the server list: a toggle of the list's group, whose background and text take the
// active look while it is on.
class UISelectServer_ToggleGroupServer : public engine::Component {
 public:
  // Set in the template.
  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Image> UIImage_Background;
  engine::Handle<engine::Label> UIText_Name;
  std::string NormalSprite;
  std::string ActiveSprite;
  engine::Color NormalTextColor{0.8f, 0.8f, 0.8f, 1};
  engine::Color ActiveTextColor{1, 0.85f, 0.4f, 1};

  // The background picture shown now (its name).
  std::string BackgroundSprite;
  // Raised on every change of the toggle, with its new state.
  std::function<void(bool)> OnActivated;

  void SetName(const std::string& name);

 protected:
  void Awake() override;

 private:
  void Look(bool active);
};

}  // namespace game
