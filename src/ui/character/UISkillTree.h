#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/ScrollRect.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class SkillData;
class SkillTree_SkillItemBox;
class UIToggleSprite;

// The skills of the role's sect: a general tab ("Chung") and one tab per route, where skill points
// are put on skills first here and then sent together. Without a route yet, putting points in a
// route's tab chooses that route, after a confirmation.
class UISkillTree : public NXBehaviour {
 public:
  // The tab header: a sprite toggle with a label "Text".
  static constexpr const char* kTabTemplate = "MainGame/UISkillTree_Tab";

  // Set in the template; the tab headers go under UITransform_Tabs, the skill boxes under
  // UITransform_Root.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_Accept;
  engine::Handle<engine::Button> UIButton_SetHandSkill;
  engine::Handle<engine::Label> UIText_SkillPoints;
  engine::Handle<engine::ScrollRect> UIScrollBar_SkillList;
  engine::Handle<engine::SceneObject> UITransform_Root;
  engine::Handle<engine::SceneObject> UITransform_Tabs;

  // Skill id -> points added.
  std::function<void(const std::map<int, int>&)> Accept;
  std::function<void()> Close;
  std::function<void()> SetHandSkill;

  // The role's skill points less those put on the boxes.
  int tempSkillPointsLeft = 0;
  // The shown tab's route; none for the general tab. Records of the sect table stay in place.
  const FactionXML::Sub* selectedSub = nullptr;
  // Saved on accepting, restored after the next refresh.
  engine::Vector2 lastScrollValue{0, 1};

  std::int32_t SelectedSubID() const { return selectedSub ? selectedSub->ID : 0; }
  UIToggleSprite* selectedTab() const { return selectedTab_.get(); }

  // The points, the tabs and the shown tab's skills anew from the role; the route and the scroll
  // position stay.
  void RefreshSkillData();

  std::vector<UIToggleSprite*> Tabs() const;
  std::vector<SkillTree_SkillItemBox*> Boxes() const;
  bool AnyChanged() const;

 protected:
  void Start() override;

 private:
  void BuildTabList();
  UIToggleSprite* AddTab(const std::string& name, const FactionXML::Sub* sub);
  void TabSelected(UIToggleSprite* header, const FactionXML::Sub* sub);
  void SwitchTab(UIToggleSprite* header, const FactionXML::Sub* sub);
  void BuildSkillListBySub(std::int32_t subID);
  void BuildSkillList(const std::vector<const SkillData*>& skills, std::int32_t subID);
  void PointsChanged(int by);
  void UpdateAllButtons();
  void ShowPoints();
  void AcceptClicked();
  void Distribute();
  void CloseClicked();
  engine::Sequence SelectLater(engine::Handle<UIToggleSprite> header);
  engine::Sequence RestoreScrollLater(engine::Vector2 position);
  engine::Sequence UpdateButtonsLater();

  engine::Handle<UIToggleSprite> selectedTab_;
  // The first selection after the tabs were built switches without asking.
  bool firstSelection_ = true;
  std::vector<engine::Handle<UIToggleSprite>> tabs_;
  std::vector<engine::Handle<SkillTree_SkillItemBox>> boxes_;
};

}  // namespace game
