#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/character/UIRoleRemainPoint.h"
#include "ui/pet/PetCommon.h"

namespace engine {
class Image;
class InputField;
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class UIEquipStarIcon;
class UIItemBox;
class UIToggleSprite;

// The companion rules popup of the companion window.
class UIPet_MoreHintPopup : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Hint;
  engine::Handle<engine::Button> UIButton_Close;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

 protected:
  void Awake() override;

 private:
  std::string text_;
};

// The companion's potential points: the potential-point dialog's steps on a panel of the window.
// Accepting raises Accept and hides the panel (the window sends); closing hides it.
class UIPet_AssignAttributes : public UIRoleRemainPoint {
 public:
  // Shows the panel with the companion's attributes and free points, nothing added yet.
  void Open(std::int64_t str, std::int64_t dex, std::int64_t sta, std::int64_t intelligence, std::int64_t remain);
  // Opens on the companion's points; accepting raises `assign` with its id and the points added.
  void OpenFor(const PetData& pet,
               std::function<void(std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)> assign);

 protected:
  void Commit(const std::array<std::int64_t, 4>& added) override;
  void Dismiss() override;
};

// A companion of the roster: name, template name and whether it is out, redrawn each second.
class UIPet_PetInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIPet_PetInfo";

  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<engine::Label> UIText_PetName, UIText_PetResName, UIText_Status;
  // Raised when the row becomes selected.
  std::function<void()> Select;

  const PetData& Data() const { return data_; }
  void SetData(PetData data);
  bool Active() const;
  void SetActive(bool on);
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence RefreshEachSecond();
  PetData data_;
};

// The player's companion window: the roster, and for the chosen companion its details, equipment,
// skills with their stars and preview, and the requests made on it (raised, never sent here).
class UIPet : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIPet";

  // Set in the template: the three lists and the parts below.
  engine::Handle<engine::SceneObject> UI_PetList, UI_SkillList, UI_StarBox;
  engine::Handle<engine::Label> UIText_PetResName, UIText_PetType, UIText_PetLevel, UIText_PetExp, UIText_PetHP,
      UIText_PetEnlightenment, UIText_Joyful, UIText_Life, UIText_SkillLevelText, UIText_Str, UIText_Dex, UIText_Sta,
      UIText_Int, UIText_RemainPoints, UIText_PAtk, UIText_MAtk, UIText_Hit, UIText_Dodge, UIText_AtkSpeed,
      UIText_CastSpeed, UIText_Def, UIText_PoisonRes, UIText_IceRes, UIText_FireRes, UIText_LightningRes;
  engine::Handle<engine::Slider> UISlider_PetExp, UISlider_PetHP;
  engine::Handle<engine::InputField> UIInput_PetName;
  engine::Handle<engine::Image> UIImage_PetPreview;
  PetEquipSlots Slots;
  engine::Handle<engine::Button> UIButton_Close, UIButton_ChangeName, UIButton_GiveItems, UIButton_FeedJoy,
      UIButton_FeedLife, UIButton_Advertise, UIButton_Dispute, UIButton_ResetAttributes, UIButton_Call,
      UIButton_CallBack, UIButton_Release, UIButton_OpenStudySkill, UIButton_ShowMoreHint;
  engine::Handle<UIPet_MoreHintPopup> UI_ExpandedHint;
  engine::Handle<UIPet_AssignAttributes> UI_AssignAttributes;

  // Events, with the chosen companion's ID unless a record is passed (a copy).
  std::function<void()> Close;
  std::function<void(std::int32_t, const std::string&)> ChangeName;
  std::function<void(std::int32_t, const std::vector<std::int32_t>&)> GiftItems;
  std::function<void(std::int32_t)> FeedJoy, FeedLife, Call, CallBack, Release, ResetAttributes;
  std::function<void(const PetData&)> Advertise, OpenStudySkill;
  std::function<void(std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)> AssignAttributes;
  std::function<void()> Sort;
  std::function<void(const GoodsData&)> Unequip;

  float TotalStar = 1;
  SuperToolTipEquipStarColor EquipStarColor = SuperToolTipEquipStarColor::Basic;

  const std::optional<std::vector<PetData>>& Data() const { return data_; }
  // The whole window is built again; none leaves it cleared.
  void SetData(std::optional<std::vector<PetData>> data);
  // The chosen companion; null before a row is chosen.
  const PetData* SelectedPet() const;
  const std::vector<engine::Handle<UIPet_PetInfo>>& Rows() const { return rows_; }
  const std::vector<engine::Handle<UIPet_SkillInfo>>& SkillCells() const { return skills_; }
  const std::vector<engine::Handle<UIEquipStarIcon>>& Stars() const { return stars_; }
  PetPreview& Preview() { return preview_; }

  void UpdateCurrentPetID();
  void UpdateNewName(std::int32_t petID, const std::string& newName);
  void UpdateBaseAttributesPoint(std::int32_t petID, std::int64_t str, std::int64_t dex, std::int64_t sta,
                                 std::int64_t intelligence, std::int64_t remainPoints);
  void UpdateAttributes(const PetData& record, std::int32_t petID);
  void UpdateBaseAttributes(std::int32_t petID, std::int32_t joyful, std::int32_t life, std::int32_t level,
                            std::int32_t exp, std::int32_t enlightenment);
  void UpdateHP(std::int32_t petID, std::int64_t hp, std::int64_t maxHP);
  void RefreshEquip();

  // The buttons' steps.
  void ChangeName_Clicked();
  void GiveItems_Clicked();
  void Dispute_Clicked();
  void ResetAttributes_Clicked();
  void Release_Clicked();
  void SelectPet(std::size_t index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  PetData* Entry(std::int32_t petID);
  bool IsSelected(std::int32_t petID) const;
  // The chosen companion, or the notice and null.
  const PetData* Chosen() const;
  void Raise(const std::function<void(std::int32_t)>& event) const;
  void ClearDetails();
  void ShowPoints(const PetData& pet);
  void ShowBase(const PetData& pet);
  void ShowStats(const PetData& pet);
  void ShowSkills(const PetData& pet);
  void SlotTapped(std::size_t slot);
  engine::Sequence LayOutLater(bool petList);

  std::optional<std::vector<PetData>> data_;
  std::optional<std::size_t> selected_;
  std::vector<engine::Handle<UIPet_PetInfo>> rows_;
  std::vector<engine::Handle<UIPet_SkillInfo>> skills_;
  std::vector<engine::Handle<UIEquipStarIcon>> stars_;
  PetPreview preview_;
};

}  // namespace game
