#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// One skill of the skill tree: its learned level, the points put on it and not yet sent (its
// temporary level) and the buttons that add and take back a point.
class SkillTree_SkillItemBox : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/SkillTree_SkillItemBox";
  static constexpr engine::Color kLearnedTint{1, 1, 1, 1};                                     // #FFFFFF
  static constexpr engine::Color kNotLearnedTint{0x79 / 255.f, 0x79 / 255.f, 0x79 / 255.f, 1};  // #797979

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Icon;
  engine::Handle<SpriteFromArchive> UIImage_Icon;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_ShortDesc;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_AdditionLevel;
  engine::Handle<engine::Button> UIButton_AddPoint;
  engine::Handle<engine::Button> UIButton_SubPoint;

  std::function<void()> ShowSkillInfo;
  std::function<void()> PointAdd;
  std::function<void()> PointSub;

  std::int32_t SkillID = 0;
  // The highest level reachable at the role's level now.
  std::int32_t SkillMaxLevel = 0;

  std::int32_t SkillLevel() const { return skillLevel_; }
  // The temporary level follows.
  void SetSkillLevel(std::int32_t level);
  std::int32_t TempSkillLevel() const { return tempSkillLevel_; }
  std::int32_t AdditionLevel() const { return additionLevel_; }
  void SetAdditionLevel(std::int32_t level);
  bool CanStudy() const { return canStudy_; }
  // Shows or hides both point buttons.
  void SetCanStudy(bool on);
  bool ContentChanged() const { return tempSkillLevel_ != skillLevel_; }

  void SetIcon(const std::string& bundleDir, const std::string& atlasName, const std::string& spriteName);
  // Shown only for a skill that may be studied now; add while below the highest level, take back
  // only the points added here.
  void RefreshButtons();
  void DisableAddButton();

 protected:
  void Awake() override;

 private:
  void Refresh();
  void Step(int by);
  std::int32_t skillLevel_ = 0;
  std::int32_t tempSkillLevel_ = 0;
  std::int32_t additionLevel_ = 0;
  bool canStudy_ = false;
};

}  // namespace game
