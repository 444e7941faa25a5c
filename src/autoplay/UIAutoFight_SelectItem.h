#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

struct ItemData;

// The settings window's item chooser: one item slot per template of Items.
class UIAutoFight_SelectItem : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UIList_Items;
  std::string ItemTemplate;

  std::vector<const ItemData*> Items;
  std::function<void(const ItemData*)> ItemSelected;
  std::function<void()> Close;

  // Shows the chooser with a slot for every item of Items; no items, an empty chooser.
  void Show();
  const std::vector<const ItemData*>& Shown() const { return shown_; }
  // What a tap on the n-th slot does.
  void Choose(std::size_t index);

 protected:
  void Awake() override;

 private:
  engine::Sequence LayOutLater();
  std::vector<const ItemData*> shown_;
};

}  // namespace game
