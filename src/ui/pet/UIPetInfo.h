#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/SceneObject.h"
#include "ui/core/UIEquipStarIcon.h"

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "net/proto/CompanionRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/pet/PetCommon.h"

namespace game {

// One companion that came with a chat message, read-only: figures, skills, stars and preview.
class UIPetInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIPetInfo";

  engine::Handle<engine::Label> UIText_ShortDescription;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_ResName, UIText_Type;
  engine::Handle<engine::Image> UI_Preview;
  engine::Handle<engine::Label> UIText_Name, UIText_Level, UIText_Joyful, UIText_Life, UIText_Enlightenment;
  engine::Handle<engine::Label> UIText_Str, UIText_Dex, UIText_Sta, UIText_Int, UIText_RemainPoints;
  engine::Handle<engine::Label> UIText_PAtk, UIText_MAtk, UIText_Hit, UIText_Dodge, UIText_AtkSpeed,
      UIText_CastSpeed, UIText_PDef, UIText_PoisonRes, UIText_IceRes, UIText_FireRes, UIText_LightningRes;
  // The containers of the skill cells and the star icons.
  engine::Handle<engine::SceneObject> transformSkillList, transformStarList;
  std::vector<engine::Handle<UIEquipStarIcon>> stars;

  float TotalStar = 0;
  SuperToolTipEquipStarColor EquipStarColor = SuperToolTipEquipStarColor::Basic;
  std::function<void()> Close;
  PetPreview petPreview;

  const std::optional<PetData>& Data() const { return data_; }
  // Stores the companion (or none) and redraws; none, or a template missing from the catalogue,
  // closes the window.
  void SetData(std::optional<PetData> data);

  std::vector<UIPetInfo_Skill*> Skills() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();

  std::optional<PetData> data_;
  std::vector<engine::Handle<UIPetInfo_Skill>> skills_;
};

}  // namespace game
