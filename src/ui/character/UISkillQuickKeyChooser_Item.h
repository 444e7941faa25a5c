#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// One skill of the quick-key chooser: its icon on a button.
class UISkillQuickKeyChooser_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UISkillQuickKeyChooser_Item";

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<SpriteFromArchive> UIImage_Icon;

  std::function<void()> Click;
  std::int32_t SkillID = 0;

  void SetIcon(const std::string& bundleDir, const std::string& atlasName, const std::string& spriteName);

 protected:
  void Awake() override;
};

}  // namespace game
