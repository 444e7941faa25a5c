#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// A button whose face follows its usable state: the normal or the disabled sprite.
class UIButtonSprite : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText;
  engine::Handle<SpriteFromArchive> UIImage;
  engine::Color _TextColor;
  bool UseOriginColor = true;
  std::string BundleDir;
  std::string AtlasName;
  std::string _NormalSpriteName;
  std::string _DisabledSpriteName;

  std::function<void()> Click;
  // Every change of the usable state seen, with the new state.
  std::function<void(bool)> OnInteractionChanged;

  bool Enable() const { return UIButton && UIButton->interactable; }
  void SetEnable(bool usable);
  std::string Name() const { return UIText ? UIText->text() : std::string(); }
  void SetName(std::string caption);
  // Draws the face and caption colour for the current state now.
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Changed(bool usable);
  bool lastSeen_ = false;
  bool seen_ = false;
};

}  // namespace game
