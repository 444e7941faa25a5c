#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/DialogRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;

// A choice row of the dialog window: pressing it runs Click.
class UINPCDialog_Selection : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UINPCDialog_Selection";

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText;

  int SelectionID = 0;
  std::function<void()> Click;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

 protected:
  void Start() override;

 private:
  std::string text_;
};

// An item row of the dialog window: an item slot with a selection highlight. Pressing the slot opens
// the item's tooltip, with "Chọn" (running Select) when the row is interactable.
class UINPCDialog_ItemSelection : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UINPCDialog_ItemSelection";

  // Set in the template.
  engine::Handle<UIItemBox> UI_ItemBox;
  engine::Handle<engine::SceneObject> UIImage_Selected;

  bool Interactable = false;
  std::function<void()> Select;

  const std::shared_ptr<GoodsData>& Data() const { return data_; }
  void SetData(std::shared_ptr<GoodsData> data);
  bool IsSelected() const { return selected_; }
  void SetIsSelected(bool on);
  // What a press of the slot does.
  void ShowToolTip();

 private:
  std::shared_ptr<GoodsData> data_;
  bool selected_ = false;
};

// The dialog page of an NPC or of an item: a title, a text, numbered choices and, optionally, items
// of which one may be chosen. Every answer goes to the caller's actions; the server decides what
// follows.
class UINPCDialog : public NXBehaviour {
 public:
  using Entries = google::protobuf::RepeatedPtrField<DialogEntry>;
  using ItemList = google::protobuf::RepeatedPtrField<DialogItemSelectionInfo>;

  // Set in the template.
  engine::Handle<engine::Label> UIText_Title;
  engine::Handle<engine::Label> UIText_Content;
  engine::Handle<engine::Button> UIButton_Accept;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_ItemBoxTitle;
  engine::Handle<engine::SceneObject> UI_ContentBox;
  engine::Handle<engine::SceneObject> UI_ItemSelections;
  engine::Handle<engine::SceneObject> UI_Selections;
  float UITextNoItemSelectionHeight = 0;
  float UITextNoItemAndSelectionHeight = 0;
  // The content box's height as the template has it, taken by the template that makes the window.
  float UITextOriginHeight = 0;

  bool ItemSelectable = false;
  std::function<void(int)> SelectionClick;
  std::function<void(const DialogItemSelectionInfo&)> AcceptSelectItem;
  std::function<void()> Close;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  const std::string& Content() const { return content_; }
  void SetContent(std::string content);
  // Each assignment refreshes its rows.
  const Entries& Selections() const { return selections_; }
  void SetSelections(const Entries& selections);
  const ItemList& Items() const { return items_; }
  void SetItems(const ItemList& items);
  bool ShowButtonAccept() const;
  void SetShowButtonAccept(bool show);
  bool Visible() const { return gameObject().activeSelf(); }
  void SetVisible(bool visible) { gameObject().SetActive(visible); }

  // The rows shown now, in order.
  std::vector<UINPCDialog_Selection*> SelectionRows() const;
  std::vector<UINPCDialog_ItemSelection*> ItemRows() const;
  const std::optional<DialogItemSelectionInfo>& ChosenItem() const { return chosen_; }
  float ContentBoxHeight() const;

  // The Accept button.
  void DoAccept();

 protected:
  void Start() override;

 private:
  void RemoveSelectionRows();
  void SetContentBoxHeight(float height);
  void RebuildLayout(engine::SceneObject* list);
  engine::Sequence RebuildLater(engine::Handle<engine::SceneObject> list);

  std::string title_;
  std::string content_;
  Entries selections_;
  ItemList items_;
  std::optional<DialogItemSelectionInfo> chosen_;
  std::vector<engine::Handle<UINPCDialog_Selection>> selectionRows_;
  std::vector<engine::Handle<UINPCDialog_ItemSelection>> itemRows_;
};

}  // namespace game
