#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/pet/PetCommon.h"
#include "ui/pet/UIPet.h"
#include "ui/pet/UIPet_PetChanNguyenInfo.h"

namespace game {

class SpriteFromArchive;
class UIItemBox;

// Companion condensation: the roster with each companion's element, the picked one's details and
// equipment, and a condensation button that checks the bag for Nguyên Khí and the element's card.
// Every request is an event for the owner to send.
class UIChanNguyen : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIChanNguyen";
  static constexpr std::int32_t kNguyenKhiItem = 746;
  static constexpr std::int32_t kGoldCardItem = 1074;
  static constexpr std::int32_t kCardItem = 506;
  static constexpr std::int64_t kNguyenKhiNeeded = 5000;
  static constexpr std::int32_t kGoldElementSkill = 2380;

  // What an element skill gives the window.
  struct Element {
    std::int32_t skill;
    const char* label;
    std::int32_t card;
    const char* cardSprite;
    std::array<std::int32_t, 4> previews;
  };
  // The element of a skill id 2380-2384; null for any other.
  static const Element* ElementOf(std::int32_t skill);

  engine::Handle<SpriteFromArchive> UIItemBox_ItemIconT;
  engine::Handle<engine::Label> UIText_ShortDescription;
  engine::Handle<engine::Button> UIButton_NgungTu, UIButton_Close;
  engine::Handle<engine::Label> UIText_PetResName, UIText_NguHanh, UIText_PetType;
  engine::Handle<engine::Image> UIImage_PetPreview;
  engine::Handle<engine::InputField> UIInput_PetName;
  engine::Handle<engine::Button> UIButton_ChangeName;
  engine::Handle<engine::Label> UIText_NguyenKhi, UIText_SLThiep, UIText_PetLevel;
  engine::Handle<engine::Slider> UISlider_PetExp;
  engine::Handle<engine::Label> UIText_PetExp;
  engine::Handle<engine::Slider> UISlider_PetHP;
  engine::Handle<engine::Label> UIText_PetHP, UIText_PetEnlightenment;
  engine::Handle<engine::Button> UIButton_GiveItems;
  engine::Handle<engine::Label> UIText_Joyful;
  engine::Handle<engine::Button> UIButton_FeedJoy;
  engine::Handle<engine::Label> UIText_Life;
  engine::Handle<engine::Button> UIButton_FeedLife, UIButton_Advertise;
  engine::Handle<engine::Label> UIText_Str, UIText_Dex, UIText_Sta, UIText_Int, UIText_RemainPoints;
  engine::Handle<engine::Button> UIButton_Dispute, UIButton_ResetAttributes;
  engine::Handle<engine::Label> UIText_PAtk, UIText_MAtk, UIText_Hit, UIText_Dodge, UIText_AtkSpeed,
      UIText_CastSpeed, UIText_Def, UIText_PoisonRes, UIText_IceRes, UIText_FireRes, UIText_LightningRes;
  engine::Handle<UIItemBox> UIItem_CNO1, UIItem_CNO2, UIItem_CNO3, UIItem_CNO4;
  // UIItem_Weapon ... UIItem_Head, in worn-position order.
  PetEquipSlots equips;
  engine::Handle<engine::Button> UIButton_Call, UIButton_CallBack, UIButton_Release, UIButton_OpenStudySkill,
      UIButton_ShowMoreHint;
  engine::Handle<UIPet_MoreHintPopup> UI_ExpandedHint;
  engine::Handle<UIPet_AssignAttributes> UI_AssignAttributes;
  engine::Handle<engine::SceneObject> transformPetList, transformSkillList;

  SuperToolTipEquipStarColor EquipStarColor = SuperToolTipEquipStarColor::Basic;
  PetPreview petPreview;
  // Counted from the bag at each list refresh.
  std::int64_t LoadIDNK = 0, LoadThiepV = 0, LoadThiepX = 0;

  std::function<void()> Close;
  std::function<void(std::int32_t, const std::string&)> ChangeName;
  std::function<void(std::int32_t, const std::vector<std::int32_t>&)> GiftItems;
  std::function<void(std::int32_t)> FeedJoy, FeedLife, NgungTuPet, Call, CallBack, Release, ResetAttributes;
  std::function<void(const PetData&)> Advertise, OpenStudySkill;
  std::function<void(std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)> AssignAttributes;
  std::function<void()> Sort;
  std::function<void(const GoodsData&)> Unequip;

  const std::optional<std::vector<PetData>>& Data() const { return data_; }
  void SetData(std::optional<std::vector<PetData>> data);
  const std::optional<PetData>& selectedPet() const { return selected_; }

  // The replies: the listed companion changes, and the labels when it is the selected one.
  void UpdateNewName(std::int32_t petID, const std::string& newName);
  void UpdateAttributes(const PetData& record, std::int32_t petID);
  void UpdateBaseAttributesPoint(std::int32_t petID, std::int64_t str, std::int64_t dex, std::int64_t sta,
                                 std::int64_t intelligence, std::int64_t remainPoints);
  void UpdateBaseAttributes(std::int32_t petID, std::int32_t joyful, std::int32_t life, std::int32_t level,
                            std::int32_t exp, std::int32_t enlightenment);
  void UpdateHP(std::int32_t petID, std::int64_t hp, std::int64_t maxHP);
  // Summon, recall and release after a change of the companion out.
  void UpdateCurrentPetID();
  // The equipment slots from the bag again.
  void RefreshEquip();

  std::vector<UIPet_PetChanNguyenInfo*> Rows() const;
  std::vector<UIPet_SkillInfo*> Skills() const;
  UIItemBox* SlotAt(int position) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::array<const engine::Handle<UIItemBox>*, 4> Cards() const;
  void Refresh();
  void ClearDetails();
  void ShowPet(const PetData& pet);
  void ShowPoints(const PetData& pet);
  void ShowBase(const PetData& pet);
  // Applies the change to the first listed companion of that id, its row and the selection; true
  // when it is the selected one.
  bool ChangePet(std::int32_t petID, const std::function<void(PetData&)>& change);
  void RebuildSkills(const PetData& pet);
  void Condense();
  void Rename();
  void GiveItems();
  // The selected companion, after the refusal when there is none.
  const PetData* Selected() const;

  std::optional<std::vector<PetData>> data_;
  std::optional<PetData> selected_;
  std::vector<engine::Handle<UIPet_PetChanNguyenInfo>> rows_;
  std::vector<engine::Handle<UIPet_SkillInfo>> skills_;
};

}  // namespace game
