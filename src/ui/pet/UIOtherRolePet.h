/*
 * Declares a read-only window on another player's companions, which takes its whole content from
 * one record given to SetData. The rows keep their own companion data, and selecting one fills the
 * shared labels, skill cells and stars. The labels, buttons and containers are handles that may be
 * empty, so the code tests them before use.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/core/UIEquipStarIcon.h"
#include "ui/pet/PetCommon.h"
#include "ui/pet/UIOtherRolePet_PetInfo.h"

namespace game {

// Named here only as the pointer SlotAt returns, so a declaration is enough.
class UIItemBox;

// Another player's companions: a list of rows, their shared equipment and the picked one's details.
class UIOtherRolePet : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIOtherRolePet";
  engine::Handle<engine::Label> UIText_ShortDescription;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_Title, UIText_PetResName, UIText_PetType;
  engine::Handle<engine::Image> UIImage_PetPreview;
  engine::Handle<engine::Label> UIText_PetName, UIText_PetLevel;
  engine::Handle<engine::Slider> UISlider_PetExp;
  engine::Handle<engine::Label> UIText_PetExp;
  engine::Handle<engine::Slider> UISlider_PetHP;
  engine::Handle<engine::Label> UIText_PetHP, UIText_PetEnlightenment, UIText_Joyful, UIText_Life;
  engine::Handle<engine::Label> UIText_Str, UIText_Dex, UIText_Sta, UIText_Int, UIText_RemainPoints;
  engine::Handle<engine::Label> UIText_PAtk, UIText_MAtk, UIText_Hit, UIText_Dodge, UIText_AtkSpeed,
      UIText_CastSpeed, UIText_Def, UIText_PoisonRes, UIText_IceRes, UIText_FireRes, UIText_LightningRes;
  // UIItem_Weapon ... UIItem_Head, in worn-position order.
  PetEquipSlots equips;
  engine::Handle<engine::SceneObject> transformPetList, transformSkillList, transformStarList;
  // Kept between selections: ShowPet hands the same vector to DrawPetStars each time.
  std::vector<engine::Handle<UIEquipStarIcon>> stars;

  // Worked out by ShowPet from the summed skill levels, not read from the record.
  float TotalStar = 0;
  SuperToolTipEquipStarColor EquipStarColor = SuperToolTipEquipStarColor::Basic;
  // Raised by the close button and by SetData without a record. It may be empty, and then the
  // window does not close itself.
  std::function<void()> Close;
  PetPreview petPreview;

  // The reference follows the stored record, so the next SetData changes what it refers to.
  const std::optional<OtherRolePetData>& Data() const { return data_; }
  // Stores the record and rebuilds the list; none closes the window.
  void SetData(std::optional<OtherRolePetData> data);

  // The pointers are not owned by the caller. SetData drops the rows, and each selection drops the
  // skill cells, so neither should be kept across those.
  std::vector<UIOtherRolePet_PetInfo*> Rows() const;
  std::vector<UIOtherRolePet_SkillInfo*> Skills() const;
  // The slot of a worn position 21-30; null for any other.
  UIItemBox* SlotAt(int position) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void ClearDetails();
  void ShowPet(const PetData& pet);

  std::optional<OtherRolePetData> data_;
  std::vector<engine::Handle<UIOtherRolePet_PetInfo>> rows_;
  std::vector<engine::Handle<UIOtherRolePet_SkillInfo>> skills_;
};

}  // namespace game
