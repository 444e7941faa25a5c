/*
 * Builds a strip of tabs and a list of skill boxes from the role's data and lets points be put on
 * the boxes before they are sent. RefreshSkillData rebuilds the tabs; a frame later one is
 * selected, which leads through TabSelected and SwitchTab to a new list of boxes. The boxes report
 * each point to PointsChanged, which keeps tempSkillPointsLeft and the buttons in step. The role
 * is only read here: pending points live in the boxes until Distribute hands the differences to
 * Accept, and rebuilding the boxes drops them.
 */
#include "ui/character/UISkillTree.h"

#include <algorithm>
#include <memory>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Toggle.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/character/SkillTree_SkillItemBox.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

constexpr const char* kSkillTreeGeneralTab = "Chung";

// Shared by the tab switch and the close question; both arguments are inserted as they are, so
// they may carry colour markup of their own.
std::string PendingPointsQuestion(const char* action, const char* confirm) {
  return std::string("Điểm cộng vào kỹ năng vẫn <color=yellow>chưa được lưu</color>, nếu xác nhận <color=yellow>") +
         action + "</color> bạn sẽ <color=green>mất toàn bộ</color> số điểm <color=orange>đã phân phối</color>. " +
         confirm;
}

bool IsBasicAttack(std::int32_t id) {
  return std::ranges::find(RBGlobal::ListNewbieAttackSkill, id) != RBGlobal::ListNewbieAttackSkill.end();
}

}  // namespace

void UISkillTree::Start() {
  engine::Handle<UISkillTree> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) self->CloseClicked();
  });
  if (UIButton_Accept) UIButton_Accept->onClick.Subscribe([self] {
    if (self) self->AcceptClicked();
  });
  if (UIButton_SetHandSkill) UIButton_SetHandSkill->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> open = self->SetHandSkill) open();
  });
}

std::vector<UIToggleSprite*> UISkillTree::Tabs() const { return LiveWindowRows(tabs_); }
std::vector<SkillTree_SkillItemBox*> UISkillTree::Boxes() const { return LiveWindowRows(boxes_); }

bool UISkillTree::AnyChanged() const {
  return std::ranges::any_of(Boxes(), [](const SkillTree_SkillItemBox* box) { return box->ContentChanged(); });
}

void UISkillTree::RefreshSkillData() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  tempSkillPointsLeft = role ? role->skillpoint() : 0;
  ShowPoints();
  BuildTabList();
  // Waits two frames because BuildTabList selects its tab after one, and that selection replaces
  // the boxes being scrolled.
  StartSequence(RestoreScrollLater(lastScrollValue));
}

void UISkillTree::ShowPoints() {
  if (UIText_SkillPoints) UIText_SkillPoints->SetText(std::to_string(tempSkillPointsLeft));
}

// Returns null when the container is absent or the template lacks its toggle; BuildTabList copes
// with both. A missing label or toggle group is skipped and the tab still works.
UIToggleSprite* UISkillTree::AddTab(const std::string& name, const FactionXML::Sub* sub) {
  if (!UITransform_Tabs) return nullptr;
  const std::string path = std::string(CanvasManager::kTemplateFolder) + kTabTemplate;
  engine::SceneObject* object = engine::Templates::Instantiate(path, UITransform_Tabs.get());
  UIToggleSprite* header = object ? object->GetComponent<UIToggleSprite>() : nullptr;
  if (!header) {
    // An instance without the toggle would otherwise stay under the tabs with nothing tracking it.
    if (object) engine::Destroy(object);
    engine::Log::Error("skill tree tab template '" + path + "' is missing");
    return nullptr;
  }
  object->SetActive(true);
  if (engine::SceneObject* text = object->Find("Text"))
    if (auto* label = text->GetComponent<engine::Label>()) label->SetText(name);
  if (header->UIToggle)
    if (auto* group = UITransform_Tabs->GetComponent<engine::ToggleGroup>()) header->UIToggle->SetGroup(group);
  engine::Handle<UISkillTree> self(this);
  engine::Handle<UIToggleSprite> handle(header);
  // Attached after the header joined its group, so a change raised by joining does not reach
  // TabSelected. Being turned off is ignored; only the header turned on switches the list.
  header->OnSelected = [self, handle, sub](bool on) {
    if (on && self && handle) self->TabSelected(handle.get(), sub);
  };
  tabs_.emplace_back(header);
  return header;
}

void UISkillTree::BuildTabList() {
  DropWindowRows(tabs_);
  // The old boxes are still there until the new selection rebuilds them and may hold points
  // already sent. Without this flag TabSelected would ask about losing them.
  firstSelection_ = true;
  UIToggleSprite* general = AddTab(kSkillTreeGeneralTab, nullptr);
  UIToggleSprite* again = selectedSub ? nullptr : general;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (const FactionXML* faction = role ? Loader::Factions.Find(role->factionid()) : nullptr) {
    for (const auto& [id, sub] : faction->Subs) {
      UIToggleSprite* header = AddTab(sub.Name, &sub);
      // Matched by ID, since the header that showed this route before the rebuild is gone.
      if (selectedSub && sub.ID == selectedSub->ID) again = header;
    }
  }
  // A route the sect no longer has: the general tab.
  if (!again) {
    selectedSub = nullptr;
    again = general;
  }
  if (again) StartSequence(SelectLater(engine::Handle<UIToggleSprite>(again)));
}

engine::Sequence UISkillTree::SelectLater(engine::Handle<UIToggleSprite> header) {
  co_await engine::NextFrame{};
  if (!header) co_return;
  // A header that is already on has no change left to raise, so its handler is called directly;
  // either way the selection ends in TabSelected.
  if (!header->Active()) {
    header->SetActive(true);
  } else if (std::function<void(bool)> selected = header->OnSelected) {
    selected(true);
  }
}

void UISkillTree::TabSelected(UIToggleSprite* header, const FactionXML::Sub* sub) {
  // Cancelling the question below turns the old header on again and comes back here. Without this
  // return the list would be rebuilt and the points the player chose to keep would be lost.
  if (header == selectedTab_.get()) return;
  if (!firstSelection_ && AnyChanged()) {
    engine::Handle<UISkillTree> self(this);
    engine::Handle<UIToggleSprite> chosen(header);
    RBGlobal::ShowMessageBox(
        PendingPointsQuestion("chuyển Tab", "Xác nhận chuyển?"),
        [self, chosen, sub] {
          if (self && chosen) self->SwitchTab(chosen.get(), sub);
        },
        [self] {
          if (self && self->selectedTab_) self->selectedTab_->SetActive(true);
        });
    return;
  }
  SwitchTab(header, sub);
}

// Does the switch without asking. The new boxes start from the learned levels, so the point count
// is read from the role again and accepting is disabled until a point is put on.
void UISkillTree::SwitchTab(UIToggleSprite* header, const FactionXML::Sub* sub) {
  firstSelection_ = false;
  selectedSub = sub;
  selectedTab_ = engine::Handle<UIToggleSprite>(header);
  BuildSkillListBySub(sub ? sub->ID : 0);
  std::shared_ptr<RoleData> role = GData::RoleData();
  tempSkillPointsLeft = role ? role->skillpoint() : 0;
  ShowPoints();
  if (UIButton_Accept) UIButton_Accept->interactable = false;
}

void UISkillTree::BuildSkillListBySub(std::int32_t subID) {
  // Dropped before the sect is looked up, so a role whose sect is not in the table gets an empty
  // list instead of the previous one.
  DropWindowRows(boxes_);
  std::shared_ptr<RoleData> role = GData::RoleData();
  const FactionXML* faction = role ? Loader::Factions.Find(role->factionid()) : nullptr;
  if (!faction) return;
  const FactionXML::Sub* route = subID != 0 ? faction->Subs.Find(subID) : nullptr;
  // The general tab is defined by exclusion: it takes the learned skills that no route of the sect
  // lists.
  auto inAnyRoute = [faction](std::int32_t id) {
    for (const auto& [key, sub] : faction->Subs)
      if (std::ranges::find(sub.SkillIDs, id) != sub.SkillIDs.end()) return true;
    return false;
  };
  std::vector<const SkillData*> skills;
  for (const SkillData& learned : role->skilldatalist()) {
    if (!Loader::Skills.Find(learned.skillid())) continue;
    const bool listed = subID == 0 ? !inAnyRoute(learned.skillid())
                                   : route && std::ranges::find(route->SkillIDs, learned.skillid()) != route->SkillIDs.end();
    if (listed) skills.push_back(&learned);
  }
  // Stable, so skills with the same required level keep the role's order. The lookup is
  // dereferenced unchecked because the loop above kept only skills found in the table.
  std::ranges::stable_sort(skills, {}, [](const SkillData* s) { return Loader::Skills.Find(s->skillid())->RequireLevel; });
  BuildSkillList(skills, subID);
}

void UISkillTree::BuildSkillList(const std::vector<const SkillData*>& skills, std::int32_t subID) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  const SkillDataEx* fits = RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon();
  // Of the basic attacks only the one fitting the current weapon is listed, or the hand attack
  // when none fits.
  const std::int32_t basic = fits ? fits->ID : RBGlobal::NewbieHandAttackSkill;
  engine::Handle<UISkillTree> self(this);
  for (const SkillData* learned : skills) {
    const SkillDataEx* skill = Loader::Skills.Find(learned->skillid());
    if (!skill) continue;
    if (IsBasicAttack(skill->ID) && skill->ID != basic) continue;
    SkillTree_SkillItemBox* box = AddWindowRow<SkillTree_SkillItemBox>(UITransform_Root.get(), "skill tree");
    if (!box) break;
    box->SkillID = skill->ID;
    box->SetIcon(skill->IconBundleDir, skill->IconAtlasName, skill->Icon);
    if (box->UIText_Name) box->UIText_Name->SetText(skill->Name);
    if (box->UIText_ShortDesc) box->UIText_ShortDesc->SetText(skill->ShortDesc);
    box->SetSkillLevel(learned->skilllevel());
    box->SetAdditionLevel(learned->bonuslevel());
    // A skill gains one possible level per role level from RequireLevel on, up to its own maximum.
    // Required level 10 and maximum 5 are complete at 10 + 5 - 1 = 14; a role at level 12 reaches
    // 12 - 10 + 1 = 3.
    box->SkillMaxLevel = skill->RequireLevel + skill->MaxSkillLevel - 1 <= role->level()
                             ? skill->MaxSkillLevel
                             : role->level() - skill->RequireLevel + 1;
    // Points can go only on a route's skills, and only while the role has no route or has this
    // one.
    box->SetCanStudy(subID != 0 && (role->subid() == 0 || role->subid() == subID) && learned->canstudy());
    box->PointAdd = [self] {
      if (self) self->PointsChanged(-1);
    };
    box->PointSub = [self] {
      if (self) self->PointsChanged(1);
    };
    // Copied as numbers because the role's record may be replaced while the box is still shown;
    // the info shows the learned level, not the pending one.
    const std::int32_t level = learned->skilllevel(), bonus = learned->bonuslevel();
    box->ShowSkillInfo = [skill, level, bonus] { RBGlobal::ShowSkillItemInfo(*skill, level, level + bonus); };
    boxes_.emplace_back(box);
  }
  StartSequence(UpdateButtonsLater());
}

engine::Sequence UISkillTree::UpdateButtonsLater() {
  co_await engine::NextFrame{};
  UpdateAllButtons();
}

// The argument is the change in points left, not in the skill's level: adding a point passes -1,
// so 3 left become 2, and taking it back passes 1.
void UISkillTree::PointsChanged(int by) {
  tempSkillPointsLeft += by;
  ShowPoints();
  UpdateAllButtons();
  if (UIButton_Accept) UIButton_Accept->interactable = AnyChanged();
}

void UISkillTree::UpdateAllButtons() {
  // Each box's own rule first, so that a box whose buttons should not show hides them even
  // without points; then no point left: no add button is usable.
  for (SkillTree_SkillItemBox* box : Boxes()) {
    box->RefreshButtons();
    if (tempSkillPointsLeft < 1) box->DisableAddButton();
  }
}

void UISkillTree::AcceptClicked() {
  // Saved before anything is asked or sent, because the answer leads to a rebuild that would lose
  // the position.
  if (UIScrollBar_SkillList) lastScrollValue = UIScrollBar_SkillList->normalizedPosition();
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Only a role without a route, accepting on a route's tab, is asked: sending then also chooses
  // the route.
  if ((role && role->subid() != 0) || !selectedSub) {
    Distribute();
    return;
  }
  engine::Handle<UISkillTree> self(this);
  RBGlobal::ShowMessageBox(
      "Xác nhận chọn nhánh phái <color=yellow>" + selectedSub->Name + "</color>?",
      [self] {
        if (self) self->Distribute();
      },
      RBGlobal::Action([] {}));
}

void UISkillTree::Distribute() {
  std::map<int, int> points;
  // Only the difference is sent: a box learned at 4 and raised to 5 gives 1 for its skill.
  // Untouched boxes are left out, and with none changed Accept is not called.
  for (const SkillTree_SkillItemBox* box : Boxes())
    if (box->ContentChanged()) points[box->SkillID] = box->TempSkillLevel() - box->SkillLevel();
  if (points.empty()) return;
  if (std::function<void(const std::map<int, int>&)> accept = Accept) accept(points);
}

void UISkillTree::CloseClicked() {
  engine::Handle<UISkillTree> self(this);
  // Used directly when nothing is pending and as the answer to the question otherwise. With no
  // Close handler set, the window destroys its own object.
  auto close = [self] {
    if (!self) return;
    if (std::function<void()> raise = self->Close) {
      raise();
    } else {
      engine::Destroy(&self->gameObject());
    }
  };
  if (!AnyChanged()) {
    close();
    return;
  }
  RBGlobal::ShowMessageBox(PendingPointsQuestion("thoát", "Xác nhận <color=yellow>thoát</color>?"), close,
                           RBGlobal::Action([] {}));
}

engine::Sequence UISkillTree::RestoreScrollLater(engine::Vector2 position) {
  co_await engine::WaitForFrames{2};
  if (UIScrollBar_SkillList) UIScrollBar_SkillList->SetNormalizedPosition(position);
}

}  // namespace game
