/*
 * Draws the team window and keeps its member slots, chosen member and join requests in step with
 * the server's replies. The slots themselves hold the member records, so a lookup by role id scans
 * them. Replies that reshape the team sort the slots, choose the first member and refresh the
 * buttons, in that order, because the choice depends on the slot order and the buttons on the
 * choice. Clicks hand a member's record to the window's callbacks and leave the slots as they are
 * until a reply changes them. Awake makes the slots, and Start adds the requests already waiting
 * before it calls Ready.
 */
#include "ui/social/UITeamFrame.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Color.h"
#include "engine/RichText.h"
#include "shell/GData.h"
#include "shell/Object2DFactory.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/BindClick.h"
#include "ui/core/WindowRows.h"
#include "ui/social/SocialParts.h"
#include "world/GScene.h"
#include "world/objects/CharacterPreview.h"

namespace game {

// The colour that SocialFactionText also fills in is dropped; the team views use the plain name.
std::string TeamFactionName(int factionID) {
  engine::Color color;
  return SocialFactionText(factionID, color);
}

// An unknown map code gives an empty string, which leaves the location label blank.
std::string TeamMapName(int mapCode) {
  const Config::Map* map = Loader::Maps.Find(mapCode);
  return map ? map->Name : std::string();
}

// Level, health and place are left out because they do not change the model. A record field that
// does must be added here, or SetRoleData would keep showing the old preview. Riding needs no
// comparison, since ShowPreview clears it.
bool SameTeamAppearance(const RoleDataMini& a, const RoleDataMini& b) {
  return a.rolesex() == b.rolesex() && a.armorid() == b.armorid() && a.weaponid() == b.weaponid() &&
         a.weaponenhancelevel() == b.weaponenhancelevel() && a.weaponseries() == b.weaponseries() &&
         a.helmid() == b.helmid() && a.mantleid() == b.mantleid() && a.windid() == b.windid() &&
         a.garmentid() == b.garmentid() && a.outhatid() == b.outhatid() && a.trangsucid() == b.trangsucid();
}

// Role id, name, leader and equipment are not touched, so the member keeps its slot and its model.
void ApplyTeamMemberAttributes(RoleDataMini& member, const TeamMemberAttributes& attributes) {
  member.set_mapcode(attributes.mapcode());
  member.set_posx(attributes.posx());
  member.set_posy(attributes.posy());
  member.set_hp(attributes.hp());
  member.set_maxhp(attributes.maxhp());
  member.set_avartaid(attributes.avartaid());
  member.set_factionid(attributes.factionid());
  member.set_level(attributes.level());
}

RoleDataMini OwnTeamMember(const RoleData& role) {
  // The model the role wears, then its place and state.
  RoleDataMini own = GScene::RoleAppearance(role);
  own.set_isriding(false);
  own.set_level(role.level());
  own.set_mapcode(role.mapcode());
  own.set_posx(role.posx());
  own.set_posy(role.posy());
  own.set_hp(role.currenthp());
  own.set_maxhp(role.maxhp());
  own.set_avartaid(role.rolepic());
  own.set_teamid(role.teamid());
  // The role's own id is written here instead of its stored leader id, so IsTeamLeader holds for
  // this record whatever the role data says.
  own.set_teamleaderid(role.roleid());
  return own;
}

// ---- a member slot

void UITeamFrame_TeamMemberInfo::Awake() {
  engine::Handle<UITeamFrame_TeamMemberInfo> self(this);
  // A press on the chosen slot chooses it again rather than leaving none chosen.
  if (UIToggle) UIToggle->onValueChanged.Subscribe([self](bool) {
    // Changes made by SetOn are not presses and are skipped here, as are presses on an empty slot.
    if (!self || self->settingOn_ || !self->roleData_) return;
    // A local copy is run, so the function stays alive even if the call replaces Selected or
    // destroys the slot. The other callbacks here are run the same way.
    if (std::function<void()> selected = self->Selected) selected();
  });
  Redraw();
}

void UITeamFrame_TeamMemberInfo::OnDestroy() {
  // The slot made this preview through Object2DFactory and holds it by handle, so it has to
  // destroy it explicitly when it goes.
  if (CharacterPreview* preview = preview_.get()) engine::Destroy(&preview->gameObject());
  preview_ = nullptr;
}

void UITeamFrame_TeamMemberInfo::SetRoleData(std::optional<RoleDataMini> member) {
  // Decided before the new record replaces the old one, as it compares the two. A rebuild is due
  // when the slot was empty, the appearance differs or the preview is gone; a member who merely
  // went from level 10 to 11 gets new labels and keeps the model.
  const bool rebuild = member && (!roleData_ || !SameTeamAppearance(*roleData_, *member) || !preview_);
  roleData_ = std::move(member);
  if (!roleData_) {
    SetOn(false);
    if (CharacterPreview* preview = preview_.get()) engine::Destroy(&preview->gameObject());
    preview_ = nullptr;
    PreviewCamera = nullptr;
  } else if (rebuild) {
    ShowPreview();
  }
  Redraw();
}

void UITeamFrame_TeamMemberInfo::UpdateAttributes(const TeamMemberAttributes& attributes) {
  if (!roleData_) return;
  ApplyTeamMemberAttributes(*roleData_, attributes);
  Redraw();
}

// Each slot stores the leader's id in its own record, and the leader mark shows where that id
// equals the member's own. An empty slot ignores the call.
void UITeamFrame_TeamMemberInfo::SetLeader(int leaderRoleID) {
  if (!roleData_) return;
  roleData_->set_teamleaderid(leaderRoleID);
  Redraw();
}

void UITeamFrame_TeamMemberInfo::SetOn(bool on) {
  if (!UIToggle) return;
  // The flag mutes the toggle's handler while the code sets it. Without it, a slot that Select
  // switches off would report itself as pressed and be selected in turn.
  settingOn_ = true;
  UIToggle->SetIsOn(on);
  settingOn_ = false;
}

// Everything shown is derived from the record, so an empty slot falls out of the same code: blank
// labels, no leader mark, no preview and a toggle that cannot be pressed. The name is a player's
// text and is escaped to keep its markup from taking effect.
void UITeamFrame_TeamMemberInfo::Redraw() {
  const RoleDataMini* member = RoleData();
  if (UIToggle) UIToggle->interactable = member != nullptr;
  if (UIImage_Empty) UIImage_Empty->SetActive(!member);
  if (UIImage_TeamLeader) UIImage_TeamLeader->SetActive(member && IsTeamLeader(*member));
  if (UIImage_RolePreview) UIImage_RolePreview->gameObject().SetActive(member != nullptr);
  auto text = [](const engine::Handle<engine::Label>& label, const std::string& value) {
    if (label) label->SetText(value);
  };
  text(UIText_Name, member ? engine::EscapeRichText(member->rolename()) : std::string());
  text(UIText_Level, member ? fmt::format("Cấp: {0}", member->level()) : std::string());
  text(UIText_FactionName, member ? TeamFactionName(member->factionid()) : std::string());
  text(UIText_Location, member ? TeamMapName(member->mapcode()) : std::string());
}

// Needs a record in roleData_; SetRoleData calls it after storing one. An existing preview is
// reused and given the new data.
void UITeamFrame_TeamMemberInfo::ShowPreview() {
  if (!preview_) preview_ = Object2DFactory::MakeRolePreview();
  CharacterPreview* preview = preview_.get();
  if (!preview) return;
  preview->Data = *roleData_;
  // Cleared on the preview's copy alone; the slot's record keeps its riding state.
  preview->Data.set_isriding(false);
  preview->UpdateRoleData();
  preview->SetDirection(Enum::Direction::DOWN);
  engine::Handle<UITeamFrame_TeamMemberInfo> self(this);
  engine::Handle<CharacterPreview> shown(preview);
  // The camera may not exist until the preview has started, so this hook picks it up then. A
  // reused preview can have one already, and the check below takes that at once. The handles cover
  // a slot or preview destroyed in between.
  preview->OnStart = [self, shown] {
    if (self && shown) self->PreviewCamera = shown->ReferenceCamera;
  };
  if (preview->ReferenceCamera) PreviewCamera = preview->ReferenceCamera;
  preview->ResumeCurrentAction();
}

// ---- a join request

void UITeamFrame_AskToJoinPlayerInfo::Awake() {
  engine::Handle<UITeamFrame_AskToJoinPlayerInfo> self(this);
  if (UIButton_Agree) UIButton_Agree->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> agree = self->Agree) agree();
  });
  if (UIButton_Refuse) UIButton_Refuse->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> refuse = self->Refuse) refuse();
  });
}

void UITeamFrame_AskToJoinPlayerInfo::SetData(RoleDataMini player) {
  // Stored first, because the parameter is moved from and the fields below are read from data_.
  data_ = std::move(player);
  if (UIRoleAvarta) {
    UIRoleAvarta->RoleID = data_.roleid();
    UIRoleAvarta->SetAvartaID(data_.avartaid());
  }
  if (UIText_Name) UIText_Name->SetText(engine::EscapeRichText(data_.rolename()));
  if (UIText_Level) UIText_Level->SetText(fmt::format("Cấp: {0}", data_.level()));
  if (UIText_FactionName) UIText_FactionName->SetText(TeamFactionName(data_.factionid()));
}

// ---- the window

void UITeamFrame::Awake() {
  BindClick(UIButton_Close, this, &UITeamFrame::ClickClose);
  BindClick(UIButton_CreateTeam, this, &UITeamFrame::ClickCreateTeam);
  BindClick(UIButton_LeaveTeam, this, &UITeamFrame::ClickLeaveTeam);
  BindClick(UIButton_ApproveTeamLeader, this, &UITeamFrame::ClickApproveTeamLeader);
  BindClick(UIButton_KickOut, this, &UITeamFrame::ClickKickOut);
  // Made at once, so that a reply before the first frame finds its slots.
  MakeSlots();
}

void UITeamFrame::Start() {
  RefreshButtonsState();
  // Requests that came before the window was open wait in the static map. AddWaitingPlayer skips a
  // role that already has a row, so one added between Awake and Start is not shown twice.
  for (const auto& [id, player] : ListAskingToJoinTeam) AddWaitingPlayer(player);
  if (std::function<void()> ready = Ready) ready();
}

// Does nothing once slots exist. If a row cannot be made, the window goes on with the slots it
// has, and the team counts as full when those are taken.
void UITeamFrame::MakeSlots() {
  if (!slots_.empty()) return;
  for (int i = 0; i < MaxTeamSize; ++i) {
    TeamMemberInfo* slot = AddWindowRow<TeamMemberInfo>(UIList_TeamMembers.get(), "team member");
    if (!slot) return;
    slot->SetRoleData(std::nullopt);
    engine::Handle<UITeamFrame> self(this);
    engine::Handle<TeamMemberInfo> shown(slot);
    slot->Selected = [self, shown] {
      if (self && shown) self->Select(shown.get());
    };
    slots_.emplace_back(slot);
  }
}

UITeamFrame::TeamMemberInfo* UITeamFrame::SlotOf(int roleID) const {
  for (const auto& slot : slots_)
    if (slot && slot->RoleData() && slot->RoleData()->roleid() == roleID) return slot.get();
  return nullptr;
}

UITeamFrame::TeamMemberInfo* UITeamFrame::FirstEmptySlot() const {
  for (const auto& slot : slots_)
    if (slot && !slot->RoleData()) return slot.get();
  return nullptr;
}

bool UITeamFrame::IsTeammateExist(int roleID) const { return SlotOf(roleID) != nullptr; }

bool UITeamFrame::PlaceTeammate(const RoleDataMini& member) {
  // A member shown already is redrawn where it stands: a team record and its member's join may
  // both name it.
  TeamMemberInfo* slot = SlotOf(member.roleid());
  if (!slot) slot = FirstEmptySlot();
  // Reached when the role has no slot and none is empty, for example a seventh member with six
  // slots filled.
  if (!slot) {
    RBGlobal::AddNotification("Không thể thêm thành viên khi nhóm đã đầy!");
    return false;
  }
  slot->SetRoleData(member);
  return true;
}

// The buttons and the new record both read the team id from GData::RoleData(), so the role must
// have its new team id before this call for the leave button to appear.
void UITeamFrame::ServerCreateTeam() {
  std::shared_ptr<::game::RoleData> role = GData::RoleData();
  if (!role) return;
  const RoleDataMini own = OwnTeamMember(*role);
  if (!PlaceTeammate(own)) return;
  Select(SlotOf(own.roleid()));
  RefreshButtonsState();
}

// Neither sorts nor moves the choice: a newcomer takes the first empty slot, which after a sort
// lies behind the members.
void UITeamFrame::AddTeammate(const RoleDataMini& member) { PlaceTeammate(member); }

// Adds to the members already shown without clearing them. With members 7 and 9 arriving in an
// empty window and 9 leading, the slots fill as 7, 9, are sorted to 9, 7, and 9 becomes the chosen
// one.
void UITeamFrame::AddTeammates(const std::vector<RoleDataMini>& members) {
  for (const RoleDataMini& member : members) PlaceTeammate(member);
  SortTeamMemberList();
  SelectFirstMember();
  RefreshButtonsState();
}

// An unknown id raises the notice and changes nothing. Otherwise the choice returns to the first
// member, even if another remaining member was chosen.
void UITeamFrame::RemoveTeammate(int roleID) {
  TeamMemberInfo* slot = SlotOf(roleID);
  if (!slot) {
    RBGlobal::AddNotification("Đội viên này không tồn tại trong nhóm!");
    return;
  }
  slot->SetRoleData(std::nullopt);
  if (selectedTeammate == roleID) selectedTeammate = -1;
  SortTeamMemberList();
  SelectFirstMember();
  RefreshButtonsState();
}

// Empties the slots but keeps them for the next team; the join requests stay as they are.
void UITeamFrame::RemoveAllTeammates() {
  for (const auto& slot : slots_)
    if (slot) slot->SetRoleData(std::nullopt);
  selectedTeammate = -1;
  RefreshButtonsState();
}

// Writing the id to every slot marks the new leader and unmarks the former one in one pass. The
// sort then moves the new leader to the front, where it becomes the chosen member.
void UITeamFrame::ServerChangeTeamLeader(int roleID) {
  for (const auto& slot : slots_)
    if (slot) slot->SetLeader(roleID);
  SortTeamMemberList();
  SelectFirstMember();
  RefreshButtonsState();
}

void UITeamFrame::UpdateTeammateAttributes(const TeamMemberAttributes& attributes) {
  // Attributes for a role without a slot are dropped silently.
  if (TeamMemberInfo* slot = SlotOf(attributes.roleid())) slot->UpdateAttributes(attributes);
}

// One row per role id: a repeated request leaves the first row and its data in place.
void UITeamFrame::AddWaitingPlayer(const RoleDataMini& player) {
  for (AskToJoinPlayerInfo* row : WaitingRows())
    if (row->Data().roleid() == player.roleid()) return;
  AskToJoinPlayerInfo* row = AddWindowRow<AskToJoinPlayerInfo>(UIList_AskToJoin.get(), "team request");
  if (!row) return;
  row->SetData(player);
  // The row's answers carry its own copy: the request list may change under it.
  engine::Handle<UITeamFrame> self(this);
  engine::Handle<AskToJoinPlayerInfo> shown(row);
  row->Agree = [self, shown] {
    if (!self || !shown) return;
    if (auto agree = self->AgreeJoinTeam) agree(shown->Data());
  };
  row->Refuse = [self, shown] {
    if (!self || !shown) return;
    if (auto refuse = self->RefuseJoinTeam) refuse(shown->Data());
  };
  waiting_.emplace_back(row);
}

// Also sweeps out rows whose object is already gone. The rows leave waiting_ before they are
// dropped, so WaitingRows no longer lists them. ListAskingToJoinTeam is not changed here.
void UITeamFrame::RemoveWaitingPlayer(int roleID) {
  std::vector<engine::Handle<AskToJoinPlayerInfo>> gone;
  std::erase_if(waiting_, [&](const engine::Handle<AskToJoinPlayerInfo>& row) {
    if (row && !row->gameObject().destroyed() && row->Data().roleid() != roleID) return false;
    gone.push_back(row);
    return true;
  });
  DropWindowRows(gone);
}

std::vector<UITeamFrame::AskToJoinPlayerInfo*> UITeamFrame::WaitingRows() const { return LiveWindowRows(waiting_); }

// A team id of -1 means no team. Kicking and handing over need the role to lead and someone else
// to be chosen: if role 3 leads and 3 is chosen, both stay hidden, and choosing a member 8 shows
// them. Without role data all four buttons are hidden.
void UITeamFrame::RefreshButtonsState() {
  std::shared_ptr<::game::RoleData> role = GData::RoleData();
  const bool inTeam = role && role->teamid() != -1;
  const bool leads = inTeam && role->teamleaderroleid() == role->roleid();
  const bool other = selectedTeammate != -1 && role && selectedTeammate != role->roleid() && SlotOf(selectedTeammate);
  auto show = [](const engine::Handle<engine::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
  };
  show(UIButton_CreateTeam, role && !inTeam);
  show(UIButton_LeaveTeam, inTeam);
  show(UIButton_KickOut, leads && other);
  show(UIButton_ApproveTeamLeader, leads && other);
}

// The first pass brings the leader forward and the second the filled slots; both are stable, so
// the second keeps the leader in front. For example empty, 4, 9 (leader), empty, 6 becomes 9,
// empty, 4, empty, 6 and then 9, 4, 6, empty, empty.
void UITeamFrame::SortTeamMemberList() {
  std::stable_partition(slots_.begin(), slots_.end(), [](const engine::Handle<TeamMemberInfo>& slot) {
    return slot && slot->RoleData() && IsTeamLeader(*slot->RoleData());
  });
  std::stable_partition(slots_.begin(), slots_.end(),
                        [](const engine::Handle<TeamMemberInfo>& slot) { return slot && slot->RoleData(); });
  std::size_t index = 0;
  // Reordering the vector does not move the slots on screen; their sibling order has to follow
  // before the list is laid out again.
  for (const auto& slot : slots_)
    if (slot) slot->transform().SetSiblingIndex(index++);
  RelayOutWindowRows(UIList_TeamMembers.get());
}

// Sets every slot's toggle, so exactly the chosen one is on, including when a press has just
// switched it off.
void UITeamFrame::Select(TeamMemberInfo* slot) {
  if (!slot || !slot->RoleData()) return;
  selectedTeammate = slot->RoleData()->roleid();
  for (const auto& other : slots_)
    if (other) other->SetOn(other.get() == slot);
  RefreshButtonsState();
}

void UITeamFrame::SelectFirstMember() {
  // Reset first, so that an empty team leaves no old id behind. In that case the buttons are not
  // refreshed here; the callers do it afterwards.
  selectedTeammate = -1;
  for (const auto& slot : slots_) {
    if (slot && slot->RoleData()) {
      Select(slot.get());
      return;
    }
  }
  for (const auto& slot : slots_)
    if (slot) slot->SetOn(false);
}

void UITeamFrame::ClickClose() {
  if (std::function<void()> close = Close) close();
}

void UITeamFrame::ClickCreateTeam() {
  if (std::function<void()> create = CreateTeam) create();
}

void UITeamFrame::ClickLeaveTeam() {
  if (std::function<void()> leave = LeaveTeam) leave();
}

void UITeamFrame::ClickKickOut() {
  TeamMemberInfo* slot = SlotOf(selectedTeammate);
  if (!slot) return;
  // Copied, since the callback may lead to the slot being emptied while the record is still in
  // use. The slot itself is cleared by RemoveTeammate.
  const RoleDataMini member = *slot->RoleData();
  if (auto kick = KickOut) kick(member);
}

// Passes on the chosen member just as ClickKickOut does, and does nothing when no slot matches.
// The leader mark moves later, through ServerChangeTeamLeader.
void UITeamFrame::ClickApproveTeamLeader() {
  TeamMemberInfo* slot = SlotOf(selectedTeammate);
  if (!slot) return;
  const RoleDataMini member = *slot->RoleData();
  if (auto approve = ApproveTeamLeader) approve(member);
}

}  // namespace game
