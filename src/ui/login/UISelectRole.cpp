/*
 * Fills the four role slots from a text answer, keeps the current choice, and turns button presses
 * into the callbacks set from outside. AddRoleList parses the records into ListRole and hands each
 * slot its role; a slot reports back through OnSelected and Ready, which lead to SelectRole and to
 * closing the wait box. DirectEnterGame needs no slot: it copies the last listed role into the
 * session and starts play.
 */
#include "ui/login/UISelectRole.h"

#include "engine/SceneObject.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/TCPGame.h"
#include "shell/RaiseCallback.h"
#include "shell/Super.h"
#include "ui/core/BindClick.h"

namespace game {

namespace {

constexpr const char* kEnteringGame = "Đang vào game...";

}  // namespace

void UISelectRole::Start() {
  Super::ShowNetWaiting("Đang tải danh sách nhân vật, xin chờ giây lát...");
  for (const Slot* slot : Slots())
    if (UISelectRole_RoleInfoToggle* s = slot->get()) s->gameObject().SetActive(false);
  BindClick(UIButton_Back, this, &UISelectRole::PressBack);
  BindClick(UIButton_ExitGame, this, &UISelectRole::PressExit);
  BindClick(UIButton_CreateRole, this, &UISelectRole::PressCreate);
  BindClick(UIButton_EnterGame, this, &UISelectRole::PressEnter);
}

void UISelectRole::PressBack() { Raise(BackToSelectServer); }
void UISelectRole::PressExit() { Raise(QuitGame); }
void UISelectRole::PressCreate() { Raise(CreateRole); }
void UISelectRole::PressEnter() { Raise(EnterGame); }

UISelectRole_RoleInfoToggle* UISelectRole::SlotAt(int index) const {
  return index >= 0 && index < kSlots ? Slots()[static_cast<std::size_t>(index)]->get() : nullptr;
}

// An empty slot handle counts as ready, so a panel with fewer slots bound can still finish.
bool UISelectRole::IsReady() const {
  for (const Slot* slot : Slots())
    if (const UISelectRole_RoleInfoToggle* s = slot->get(); s && s->IsBusy) return false;
  return true;
}

void UISelectRole::ClearRoleList() {
  ListRole.clear();
  for (const Slot* slot : Slots()) {
    UISelectRole_RoleInfoToggle* s = slot->get();
    if (!s) continue;
    s->SetActive(false);
    s->gameObject().SetActive(false);
  }
}

int UISelectRole::AddRoleList(std::string_view text, bool isCreateAnswer) {
  if (text.empty()) return 0;
  // Both kinds of answer start from a cleared list, so ListRole holds the records of this answer
  // alone and DirectEnterGame takes its role from it.
  ClearRoleList();
  int accepted = 0;
  std::optional<int> lastWithSlot;
  std::vector<std::optional<RoleSelectorData>> records = RoleSelectorData::ParseList(text);
  // The slot follows the record's place, not the count of accepted ones. With records A, refused,
  // C, D, E the slots 0, 2 and 3 are filled, slot 1 stays hidden, accepted is 4 and role 3 ends up
  // selected.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!records[i]) continue;
    ++accepted;
    ListRole.push_back(*records[i]);
    if (isCreateAnswer || i >= kSlots) continue;
    const int position = static_cast<int>(i);
    UISelectRole_RoleInfoToggle* slot = SlotAt(position);
    if (!slot) continue;
    lastWithSlot = position;
    slot->gameObject().SetActive(true);
    engine::Handle<UISelectRole> self(this);
    slot->OnSelected = [self, position](bool) {
      if (UISelectRole* list = self.get()) list->SelectRole(position);
    };
    // Bound before SetRoleData, which raises Ready before it returns; bound later, this call would
    // not close the wait box opened in Start.
    slot->Ready = [self] {
      if (UISelectRole* list = self.get(); list && list->IsReady()) Super::HideNetWaiting();
    };
    slot->SetRoleData(*records[i]);
  }
  // Records past the fourth have no slot to be chosen from, so the last one that has wins.
  if (!isCreateAnswer && lastWithSlot) SelectRole(*lastWithSlot);
  return accepted;
}

void UISelectRole::SelectRole(int index) {
  UISelectRole_RoleInfoToggle* slot = SlotAt(index);
  if (!slot) {
    Super::ShowMessageBox("Lỗi", "Thông tin nhân vật được chọn bị lỗi.", false);
    return;
  }
  LastSelectedRole = slot->RoleData();
}

void UISelectRole::DirectEnterGame() {
  if (ListRole.empty()) {
    // A creation answer without a role: nothing to enter with.
    Super::ShowMessageBox("Lỗi", "Không thể khởi tạo dữ liệu đăng nhập hệ thống.", [] {
      if (PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance()) Raise(pregame->InitGameError);
    });
    return;
  }
  const RoleSelectorData& role = ListRole.back();
  if (!GameInstance::Game) return;
  Session& session = GameInstance::Game->CurrentSession;
  session.RoleID = role.ID;
  session.RoleSex = role.Sex;
  session.RoleName = role.Name;
  Super::ShowNetWaiting(kEnteringGame);
  GameInstance::Game->InitPlayGame();
}

void UISelectRole::StartGame() { Raise(StartGameByRole); }

}  // namespace game
