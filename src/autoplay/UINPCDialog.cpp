/*
 * Fills the dialog window's title, text, choice rows and item rows, and passes presses on to the
 * caller's actions. SetSelections and SetItems each keep their list and look at the other's to
 * decide which rows show and how tall the content box is, so ItemSelectable has to be set before
 * they are called. Choosing an item fills chosen_ and enables Accept, and DoAccept hands that item
 * over. Closures hold handles instead of plain pointers and test them first, so a late press on a
 * destroyed row or window does nothing.
 */
#include "autoplay/UINPCDialog.h"

#include <utility>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

constexpr const char* kChooseItemTitle = "Chọn một vật phẩm trong danh sách sau:";
constexpr const char* kItemListTitle = "Danh sách vật phẩm:";


void ShowList(const engine::Handle<engine::SceneObject>& list, bool shown) {
  if (list) list->SetActive(shown);
}

}  // namespace

// ---- a choice row

void UINPCDialog_Selection::SetText(std::string text) {
  text_ = std::move(text);
  if (UIText) UIText->SetText(text_);
}

void UINPCDialog_Selection::Start() {
  if (!UIButton) return;
  engine::Handle<UINPCDialog_Selection> self(this);
  UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Click is read at the moment of the press, so it may be assigned after Start. It is copied
    // before it runs because the action may replace the rows, which would destroy the function
    // while it is running.
    if (std::function<void()> click = self->Click) click();
  });
}

// ---- an item row

void UINPCDialog_ItemSelection::SetData(std::shared_ptr<GoodsData> data) {
  data_ = std::move(data);
  if (!UI_ItemBox) return;
  UI_ItemBox->SetData(data_);
  engine::Handle<UINPCDialog_ItemSelection> self(this);
  UI_ItemBox->Click = [self] {
    if (self) self->ShowToolTip();
  };
}

void UINPCDialog_ItemSelection::SetIsSelected(bool on) {
  selected_ = on;
  if (UIImage_Selected) UIImage_Selected->SetActive(on);
}

void UINPCDialog_ItemSelection::ShowToolTip() {
  std::vector<RBGlobal::ToolTipButton> buttons;
  // Read each time the tooltip opens. A row that is only for viewing shows its item without a
  // button.
  if (Interactable) {
    engine::Handle<UINPCDialog_ItemSelection> self(this);
    buttons.emplace_back("Chọn", [self] {
      if (self) {
        if (std::function<void()> select = self->Select) select();
      }
      // Closes the tooltip even if the row has gone in the meantime.
      RBGlobal::CloseItemInfo();
    });
  }
  RBGlobal::ShowItemInfo(data_, std::move(buttons));
}

// ---- the window

void UINPCDialog::Start() {
  engine::Handle<UINPCDialog> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
  if (UIButton_Accept) UIButton_Accept->onClick.Subscribe([self] {
    if (self) self->DoAccept();
  });
}

void UINPCDialog::SetTitle(std::string title) {
  title_ = std::move(title);
  if (UIText_Title) UIText_Title->SetText(title_);
}

void UINPCDialog::SetContent(std::string content) {
  content_ = std::move(content);
  if (UIText_Content) UIText_Content->SetText(content_);
  RebuildLayout(UI_ContentBox.get());
}

// Tells whether the button is switched on itself, which stays true while the window around it is
// hidden. Whether it can be pressed is a separate matter, kept in interactable.
bool UINPCDialog::ShowButtonAccept() const { return UIButton_Accept && UIButton_Accept->gameObject().activeSelf(); }

void UINPCDialog::SetShowButtonAccept(bool show) {
  if (UIButton_Accept) UIButton_Accept->gameObject().SetActive(show);
}

float UINPCDialog::ContentBoxHeight() const {
  const auto* rect = UI_ContentBox ? UI_ContentBox->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0;
}

void UINPCDialog::SetContentBoxHeight(float height) {
  if (auto* rect = UI_ContentBox ? UI_ContentBox->GetComponent<engine::RectTransform>() : nullptr)
    rect->sizeDelta.y = height;
}

void UINPCDialog::RemoveSelectionRows() {
  DropWindowRows(selectionRows_);
  ShowList(UI_Selections, false);
}

// Old rows go first, so a second page never adds to the first. With items to choose from, the
// method stops after storing the list and leaves the content height to SetItems.
void UINPCDialog::SetSelections(const Entries& selections) {
  selections_ = selections;
  RemoveSelectionRows();
  const bool haveItems = !items_.empty();
  if (haveItems && ItemSelectable) return;  // the items to choose stand in for the choices
  if (!selections_.empty()) {
    if (UIText_ItemBoxTitle) UIText_ItemBoxTitle->SetText(ItemSelectable ? kChooseItemTitle : kItemListTitle);
    ShowList(UI_Selections, true);
    engine::Handle<UINPCDialog> self(this);
    for (const DialogEntry& entry : selections_) {
      UINPCDialog_Selection* row = AddWindowRow<UINPCDialog_Selection>(UI_Selections.get(), "dialog");
      // Later rows use the same template, so one failure ends the loop.
      if (!row) break;
      row->SelectionID = entry.key();
      row->SetText(entry.value());
      // The key is copied into the closure, because the entry belongs to selections_ and the next
      // page overwrites that.
      row->Click = [self, id = entry.key()] {
        if (!self) return;
        if (std::function<void(int)> click = self->SelectionClick) click(id);
      };
      selectionRows_.emplace_back(row);
    }
    // Items present means the template's own height. Choices alone, or neither, each have their
    // own height.
    SetContentBoxHeight(haveItems ? UITextOriginHeight : UITextNoItemSelectionHeight);
  } else {
    SetContentBoxHeight(haveItems ? UITextOriginHeight : UITextNoItemAndSelectionHeight);
  }
  RebuildLayout(UI_Selections.get());
}

void UINPCDialog::SetItems(const ItemList& items) {
  items_ = items;
  DropWindowRows(itemRows_);
  // The previous page's choice is forgotten and Accept disabled together, so an answer cannot
  // carry an item that is no longer listed.
  chosen_.reset();
  if (UIButton_Accept) UIButton_Accept->interactable = false;
  if (!items_.empty()) {
    ShowList(UI_ItemSelections, true);
    // Choices already shown by an earlier SetSelections are taken away here, which makes the
    // result the same in whichever order the two setters run.
    if (ItemSelectable) RemoveSelectionRows();
    engine::Handle<UINPCDialog> self(this);
    for (const DialogItemSelectionInfo& item : items_) {
      std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(item.itemid()));
      // Tested before a row is made, so an unknown item leaves no blank row: ids 10, 99 and 11
      // with 99 unknown give two rows.
      if (!preview) continue;
      preview->set_gcount(item.quantity());
      preview->set_binding(item.binding());
      UINPCDialog_ItemSelection* row = AddWindowRow<UINPCDialog_ItemSelection>(UI_ItemSelections.get(), "dialog");
      if (!row) break;
      row->SetData(std::move(preview));
      row->Interactable = ItemSelectable;
      row->SetIsSelected(false);
      if (ItemSelectable) {
        // The item is captured by value, as items_ is replaced by the next page. All rows are
        // unmarked before this one is marked, which keeps at most one selected.
        row->Select = [self, handle = engine::Handle<UINPCDialog_ItemSelection>(row), item] {
          if (!self) return;
          for (UINPCDialog_ItemSelection* other : self->ItemRows()) other->SetIsSelected(false);
          if (handle) handle->SetIsSelected(true);
          self->chosen_ = item;
          if (self->UIButton_Accept) self->UIButton_Accept->interactable = true;
        };
      }
      itemRows_.emplace_back(row);
    }
    SetContentBoxHeight(UITextOriginHeight);
  } else {
    SetContentBoxHeight(selections_.empty() ? UITextNoItemAndSelectionHeight : UITextNoItemSelectionHeight);
    ShowList(UI_ItemSelections, false);
  }
  RebuildLayout(UI_ItemSelections.get());
}

std::vector<UINPCDialog_Selection*> UINPCDialog::SelectionRows() const { return LiveWindowRows(selectionRows_); }

std::vector<UINPCDialog_ItemSelection*> UINPCDialog::ItemRows() const { return LiveWindowRows(itemRows_); }

void UINPCDialog::DoAccept() {
  if (!ItemSelectable) {
    RBGlobal::AddNotification("Không thể chọn vật phẩm!");
    return;
  }
  // The button is disabled until a choice is made, but this method is public and can be called
  // directly, so it checks again.
  if (!chosen_) {
    RBGlobal::AddNotification("Hãy chọn một vật phẩm trong danh sách!");
    return;
  }
  if (std::function<void(const DialogItemSelectionInfo&)> accept = AcceptSelectItem) accept(*chosen_);
}

void UINPCDialog::RebuildLayout(engine::SceneObject* list) {
  // A hidden window starts no sequence, so its layout is not rebuilt by this call.
  if (!list || !gameObject().activeInHierarchy()) return;
  StartSequence(RebuildLater(engine::Handle<engine::SceneObject>(list)));
}

// Waits a frame before rebuilding, so the rows and texts set in this frame are in place. The
// handle is passed by value and lives in the coroutine, and it is tested after the wait because
// the list may be destroyed meanwhile.
engine::Sequence UINPCDialog::RebuildLater(engine::Handle<engine::SceneObject> list) {
  co_await engine::NextFrame{};
  if (!list) co_return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
