#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// One tab: its header toggle and picture, caption and content.
struct UITab {
  engine::Handle<engine::Toggle> Header;
  engine::Handle<SpriteFromArchive> HeaderImage;
  engine::Handle<engine::Label> Caption;
  engine::Handle<engine::SceneObject> Content;
  std::string Name;
  std::string BundleDir;
  std::string AtlasName;
  std::string TabHeaderNormalSprite;
  std::string TabHeaderActiveSprite;
};

// Tabs of which one is selected: its header active, its content shown, its toggle on.
class UITabPanel : public NXBehaviour {
 public:
  std::vector<UITab> Tabs;
  // The selection, with the tab's index.
  std::function<void(int)> SelectTab;

  void Select(int index);
  int Selected() const { return selected_; }

 protected:
  void Start() override;

 private:
  int selected_ = -1;
};

}  // namespace game
