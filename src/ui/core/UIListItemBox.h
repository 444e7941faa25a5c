#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;

// A popup listing items as slots; a click on one reports it.
class UIListItemBox : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIListItemBox";
  static constexpr const char* kDefaultDescription = "Danh sách vật phẩm";

  engine::Handle<engine::Label> UIText_Description;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UIList_Items;
  // The slot template (full template name) each entry is made from.
  std::string ItemTemplate;

  std::vector<std::shared_ptr<GoodsData>> Items;
  std::function<void(const std::shared_ptr<GoodsData>&)> ItemClick;
  std::function<void()> Close;

  void SetDescription(std::string text);
  const std::vector<engine::Handle<UIItemBox>>& Entries() const { return entries_; }
  // Runs Close, then destroys the box.
  void DoClose();

 protected:
  void Start() override;

 private:
  engine::Sequence RebuildLater();
  std::vector<engine::Handle<UIItemBox>> entries_;
};

}  // namespace game
