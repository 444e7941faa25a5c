/*
 * Fills the escort task frame from a server record and runs the countdown beside its icon.
 * UICargoCarriageTaskInfo passes data and the completed state on to its frame and keeps only the
 * time left itself. The frame stores a record at any time but draws it only once Start has run;
 * each drawing empties the three lists, fills them with fresh template copies and asks for a new
 * layout. The walk buttons send the player to an NPC and talk to it on arrival.
 */
#include "ui/hud/UICargoCarriageTaskInfo.h"

#include <utility>
#include <vector>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIItemBox.h"

namespace game {

namespace {

// A map code without a record gives a placeholder text instead of failing.
std::string MapName(std::int32_t code) {
  const Config::Map* map = Loader::Maps.Find(code);
  return map ? map->Name : "Chưa rõ";
}

std::string NPCText(const std::string& name, std::int32_t mapCode) {
  return "<color=yellow>" + name + "</color>\nVị trí: <color=green>" + MapName(mapCode) + "</color>";
}

std::string CarriageKind(std::int32_t type) {
  switch (type) {
    case 1:
      return "Nhiệm vụ hộ tống Tiêu Xa Thường";
    case 2:
      return "Nhiệm vụ hộ tống Tiêu Xa Bạch Kim";
    case 3:
      return "Nhiệm vụ hộ tống Tiêu Xa Hoàng Kim";
    default:
      return "Chưa rõ";
  }
}

// The lists hold only copies of their line templates. A line out of the list is inactive at once
// and goes at the end of the frame.
void ClearList(engine::SceneObject* list) {
  if (!list) return;
  // A copy of the child list, so that the loop does not depend on the live one while children are
  // being destroyed.
  const std::vector<engine::Transform*> children = list->transform().children();
  for (engine::Transform* child : children) {
    // Inactive children are taken as already cleared and waiting for destruction, so two redraws
    // in one frame do not destroy a line twice.
    if (!child->gameObject().activeSelf()) continue;
    child->gameObject().SetActive(false);
    engine::Destroy(&child->gameObject());
  }
}

// Gives null if the list is absent or the template cannot be made, and callers check for it. The
// copy is activated explicitly, which also matters to ClearList, as it passes over inactive
// children.
engine::SceneObject* AddCopy(engine::SceneObject* list, const char* templateName) {
  if (!list) return nullptr;
  const std::string name = std::string(CanvasManager::kTemplateFolder) + templateName;
  engine::SceneObject* object = engine::Templates::Instantiate(name, list);
  if (!object) engine::Log::Error("escort frame template '" + name + "' is missing");
  if (object) object->SetActive(true);
  return object;
}

// Silver, bound silver, copper, bound copper; an amount below 1 has no line.
void MoneyLines(engine::SceneObject* list, std::int32_t money, std::int32_t boundMoney, std::int32_t token,
                std::int32_t boundToken) {
  // The order here is the order on screen. Amounts of 5000, 0, 200 and 0 give two lines, "Bạc" and
  // "Đồng".
  const std::pair<const char*, std::int32_t> lines[] = {
      {"Bạc", money}, {"Bạc khóa", boundMoney}, {"Đồng", token}, {"Đồng Khóa", boundToken}};
  for (const auto& [label, amount] : lines) {
    if (amount < 1) continue;
    engine::SceneObject* object = AddCopy(list, UICargoCarriageTaskInfo_Frame::kMoneyLineTemplate);
    engine::Label* text = object ? object->GetComponent<engine::Label>() : nullptr;
    if (text) text->SetText(std::string(label) + ": <color=yellow>" + RBGlobal::GetDisplayMoney(amount) + "</color>");
  }
}

}  // namespace

void UICargoCarriageTaskInfo_Frame::Start() {
  engine::Handle<UICargoCarriageTaskInfo_Frame> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) self->Hide();
  });
  if (UIButton_SourceNPC) UIButton_SourceNPC->onClick.Subscribe([self] {
    if (self) self->Walk(true);
  });
  if (UIButton_DestinationNPC) UIButton_DestinationNPC->onClick.Subscribe([self] {
    if (self) self->Walk(false);
  });
  // Set before the drawing, so that from here on SetData redraws by itself. A record that came
  // earlier is drawn by the next call; with none, the frame hides itself.
  isStarted = true;
  RefreshData();
}

// Layout does nothing while the frame is hidden, so a record drawn in that state gets its layout
// when the frame is enabled. Before Start this is skipped, as Start's own drawing ends in Layout.
void UICargoCarriageTaskInfo_Frame::OnEnable() {
  if (isStarted) Layout();
}

// Passing null to a started frame hides it.
void UICargoCarriageTaskInfo_Frame::SetData(std::shared_ptr<G2C_CargoCarriageTaskData> data) {
  _Data = std::move(data);
  if (isStarted) RefreshData();
}

void UICargoCarriageTaskInfo_Frame::SetCompleted(bool on) {
  if (UIMark_Completed) UIMark_Completed->SetActive(on);
}

void UICargoCarriageTaskInfo_Frame::RefreshData() {
  if (!_Data) {
    Hide();
    return;
  }
  const G2C_CargoCarriageTaskData& task = *_Data;
  // The lists are emptied before anything is added, or each redraw would append its lines to the
  // old ones.
  ClearList(UITransform_RequireList.get());
  ClearList(UITransform_AwardMoneyList.get());
  ClearList(UITransform_AwardItemList.get());
  if (UIText_SourceNPC) UIText_SourceNPC->SetText(NPCText(task.sourcenpcname(), task.sourcemapcode()));
  if (UIText_DestinationNPC) {
    UIText_DestinationNPC->SetText(NPCText(task.destinationnpcname(), task.destinationmapcode()));
  }
  if (UIText_CarriageType) UIText_CarriageType->SetText(CarriageKind(task.type()));
  MoneyLines(UITransform_RequireList.get(), task.requiremoney(), task.requireboundmoney(), task.requiretoken(),
             task.requireboundtoken());
  MoneyLines(UITransform_AwardMoneyList.get(), task.awardmoney(), task.awardboundmoney(), task.awardtoken(),
             task.awardboundtoken());
  for (const CargoCarriageAwardItemData& award : task.awarditems()) {
    // An award for which no preview can be made is left out, and the others still appear.
    std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(award.itemid()));
    if (!preview) continue;
    // Quantity and binding come from the award, not from the item's record, so they are put on the
    // preview before the box receives it.
    preview->set_gcount(award.quantity());
    preview->set_binding(award.bound() ? 1 : 0);
    engine::SceneObject* object = AddCopy(UITransform_AwardItemList.get(), UIItemBox::kTemplate);
    if (auto* box = object ? object->GetComponent<UIItemBox>() : nullptr) box->SetData(std::move(preview));
  }
  Layout();
}

void UICargoCarriageTaskInfo_Frame::Layout() {
  if (!Visible()) return;
  // The description has no list handle of its own, so its list is found as the label's parent.
  engine::Transform* descriptionList =
      UIText_Description ? UIText_Description->gameObject().transform().parent() : nullptr;
  engine::SceneObject* description = descriptionList ? &descriptionList->gameObject() : nullptr;
  for (engine::SceneObject* list : {description, UITransform_RequireList.get(), UITransform_AwardMoneyList.get(),
                                    UITransform_AwardItemList.get()}) {
    if (!list) continue;
    if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->SetDirty();
  }
}

// Walks to the source or destination NPC's map and place, then talks to it.
void UICargoCarriageTaskInfo_Frame::Walk(bool source) const {
  if (!_Data) return;
  const G2C_CargoCarriageTaskData& d = *_Data;
  // The name is copied and moved into the arrival callback, which holds neither the frame nor the
  // record. The walk can therefore end properly after the record was replaced or the frame
  // destroyed.
  std::string name = source ? d.sourcenpcname() : d.destinationnpcname();
  RBGlobal::QuestAutoFindPath(source ? d.sourcemapcode() : d.destinationmapcode(),
                              source ? d.sourcenpcposx() : d.destinationnpcposx(),
                              source ? d.sourcenpcposy() : d.destinationnpcposy(),
                              [name = std::move(name)] { ArrivedAtNPC(name); });
}

void UICargoCarriageTaskInfo_Frame::ArrivedAtNPC(const std::string& name) {
  RBGlobal::TalkToArrivedNPC(RBGlobal::FindNearestNPCByName(name));
}

void UICargoCarriageTaskInfo::Awake() {
  engine::Handle<UICargoCarriageTaskInfo> self(this);
  if (UIButton_Icon) UIButton_Icon->onClick.Subscribe([self] {
    if (self && self->UI_Frame) self->UI_Frame->Show();
  });
}

// Started once and left running for the component's life, so a TimeLeft set later is picked up
// within about a second.
void UICargoCarriageTaskInfo::Start() { StartSequence(Countdown(engine::Handle<UICargoCarriageTaskInfo>(this))); }

// Static, with the handle taken by value: the coroutine keeps its own copy and tests it after each
// wait, so the loop ends once the component is gone.
engine::Sequence UICargoCarriageTaskInfo::Countdown(engine::Handle<UICargoCarriageTaskInfo> self) {
  while (self) {
    if (self->UIText_CountdownTimer) {
      // The value is shown first and then lowered: from 2 the label reads 2, 1 and 0 a second
      // apart, then TimeLeft is -1 and the text is cleared. Without a label TimeLeft does not
      // count down at all.
      if (self->TimeLeft >= 0) {
        self->UIText_CountdownTimer->SetText(
            RBGlobal::DisplayTimeHourMinuteSecondOnly(static_cast<float>(self->TimeLeft), false));
        --self->TimeLeft;
      } else {
        self->UIText_CountdownTimer->SetText({});
      }
    }
    // The wait stays outside the conditions, because a pass that skipped it would loop without
    // ever yielding.
    co_await engine::WaitForSeconds{1};
  }
}

std::shared_ptr<G2C_CargoCarriageTaskData> UICargoCarriageTaskInfo::Data() const {
  return UI_Frame ? UI_Frame->Data() : nullptr;
}

// The record lives in the frame alone; without a frame it is dropped and Data() gives null.
void UICargoCarriageTaskInfo::SetData(std::shared_ptr<G2C_CargoCarriageTaskData> data) {
  if (UI_Frame) UI_Frame->SetData(std::move(data));
}

// The state is nothing but the active flag of the frame's mark, so without a frame or a mark this
// stays false whatever SetCompleted was given.
bool UICargoCarriageTaskInfo::Completed() const { return UI_Frame && UI_Frame->Completed(); }

void UICargoCarriageTaskInfo::SetCompleted(bool on) {
  if (UI_Frame) UI_Frame->SetCompleted(on);
}

}  // namespace game
