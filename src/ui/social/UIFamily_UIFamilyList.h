#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// One family of the browser.
class UIFamily_UIFamilyList_FamilyInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Family/UIFamily_UIFamilyList_FamilyInfo";

  // Set in the template.
  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Label> UIText_FamilyName;
  engine::Handle<engine::Label> UIText_FamilyMasterName;
  engine::Handle<engine::Label> UIText_MembersCount;
  engine::Handle<engine::Label> UIText_TotalRank;
  engine::Handle<engine::Label> UIText_GuildName;

  std::function<void()> Select;

  const std::optional<FamilyInfo>& Data() const { return data_; }
  void SetData(const FamilyInfo& family);

 protected:
  void Awake() override;

 private:
  std::optional<FamilyInfo> data_;
};

// Every family, with a request to join the selected one for a player without a family.
class UIFamily_UIFamilyList : public NXBehaviour {
 public:
  // A family of this many members takes no one more.
  static constexpr std::int32_t kMaxMembers = 30;

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_FamilyAskToJoinRequirement;
  engine::Handle<engine::Button> UIButton_AskToJoin;
  engine::Handle<engine::SceneObject> UITransform_FamilyList;

  std::optional<FamilyInfo> selectedFamily;

  std::function<void()> Close;
  std::function<void(std::int32_t)> AskToJoin;

  const std::vector<FamilyInfo>& Data() const { return data_; }
  void SetData(std::vector<FamilyInfo> families);
  std::vector<UIFamily_UIFamilyList_FamilyInfo*> Rows() const;

 protected:
  void Awake() override;

 private:
  void SelectFamily(const FamilyInfo& family);
  void ClickAskToJoin();

  std::vector<FamilyInfo> data_;
  std::vector<engine::Handle<UIFamily_UIFamilyList_FamilyInfo>> rows_;
};

}  // namespace game
