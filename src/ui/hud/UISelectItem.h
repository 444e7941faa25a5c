#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// A chooser of one bag item: a titled list of item buttons and a close button. Windows that pick
// an item carry one.
class UISelectItem : public NXBehaviour {
 public:
  // The item button each entry is made from (full template name): a button with a picture.
  static constexpr const char* kItemTemplate = "MainGame/MainUI/UISelectItem/Item";

  // Set in the template.
  engine::Handle<engine::Label> UIText_Title;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UIList_Items;
  std::string ItemTemplate;

  std::vector<std::shared_ptr<GoodsData>> Items;
  std::function<void(std::shared_ptr<GoodsData>)> ItemSelected;
  std::function<void()> Close;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);

  // Shows the chooser with a button for every item whose template the catalogue has.
  void Show();
  void Hide() { gameObject().SetActive(false); }
  // The item of each button, in list order.
  const std::vector<std::shared_ptr<GoodsData>>& Shown() const { return shown_; }
  // What a tap on the n-th button does.
  void Choose(std::size_t index);

 protected:
  void Start() override;

 private:
  engine::Sequence RebuildLater();
  std::string title_;
  std::vector<std::shared_ptr<GoodsData>> shown_;
};

}  // namespace game
