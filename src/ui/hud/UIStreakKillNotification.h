#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/SequenceRunner.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/hud/HudPart.h"

namespace game {

// Which picture shows a digit.
struct NumberSprite {
  enum class Digit { Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine };
  Digit Number = Digit::Zero;
  std::string SpriteName;
};

// The notice of the leader's kill streak: the count in digit pictures over a background, held
// for _VisibleDuration seconds, then faded out over _FadeDuration.
class UIStreakKillNotification : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIStreakKillNotification";
  static constexpr const char* kDigitTemplate = "MainGame/MainUI/UIStreakKillNotification_Digit";

  // Set in the template.
  engine::Handle<engine::Image> UIImage_Background;
  engine::Handle<engine::SceneObject> UITransform_Digits;
  std::vector<NumberSprite> Sprites;
  float _VisibleDuration = 5;
  float _FadeDuration = 1;

  std::int32_t KillNumber() const { return killNumber_; }
  // Redraws the digits only while the notice shows.
  void SetKillNumber(std::int32_t number);

  // Shows the stored count at full opacity and starts the hold and fade again.
  void Show();
  void Hide() { SetVisible(false); }

  // The digit pictures shown now, in order.
  std::vector<SpriteFromArchive*> ShownDigits() const;

 protected:
  void OnDisable() override;

 private:
  static engine::Sequence HoldAndFade(engine::Handle<UIStreakKillNotification> self);
  void BuildNumber();
  void SetOpacity(float alpha);

  std::int32_t killNumber_ = 0;
  std::vector<engine::Handle<SpriteFromArchive>> digits_;
  engine::SequenceId fade_ = 0;
};

}  // namespace game
