#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/SequenceRunner.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"

namespace engine {
class ScrollRect;
}

namespace game {

class UIButtonSprite;

// One place of the seashell ring: a flash that fades and a selection mark.
class UISeashellCircle_Item : public NXBehaviour {
 public:
  engine::Handle<engine::Image> UIImage_Animation;
  engine::Handle<engine::Image> UIImage_Select;
  float AnimationDuration = 0.5f;

  bool Selected() const;
  void SetSelected(bool selected);
  // Alpha 1, fading linearly to 0 over AnimationDuration; again from 1 when it flashes again.
  void Flash();
  float FlashAlpha() const;

 protected:
  void Awake() override;

 private:
  void SetFlashAlpha(float alpha);
  engine::Sequence Fade(double from);
  engine::SequenceId fade_ = 0;
};

// What one award stage pays: "{Text} x{Number}".
class UISeashellCircle_AwardStageInfo : public NXBehaviour {
 public:
  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Label> UIText_AwardInfo;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  std::int32_t Number() const { return number_; }
  void SetNumber(std::int32_t number);
  bool Selected() const { return UIToggle && UIToggle->isOn(); }
  void SetSelected(bool selected);

 private:
  void Redraw();
  std::string text_;
  std::int32_t number_ = 0;
};

// The seashell wheel: a bet, the light round the ring to the server's cell, then the stage's award
// taken or exchanged for seashells.
class UISeashellCircle : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UISeashellCircle";
  static constexpr const char* kHistoryLineTemplate = "MainGame/UISeashellCircle_HistoryLine";
  static constexpr int MaxHistoryCount = 20;
  static constexpr int kRingSize = 25;
  static constexpr int kStages = 4;
  static constexpr std::int32_t kSeashellItem = 746;
  static constexpr std::int32_t kTreasureItem = 745;

  engine::Handle<engine::Button> UIButton_Close;
  // The line template inside the history list.
  engine::Handle<engine::Label> UIText_HistoryTemplate;
  engine::Handle<engine::SceneObject> UITransform_HistoryList;
  engine::Handle<engine::ScrollRect> UIScroll_History;
  engine::Handle<engine::Toggle> UIToggle_Bet2;
  engine::Handle<engine::Toggle> UIToggle_Bet10;
  engine::Handle<engine::Toggle> UIToggle_Bet50;
  engine::Handle<engine::Label> UIText_ServerTotalSeashells;
  engine::Handle<engine::Label> UIText_CurrentSeashellOwning;
  engine::Handle<engine::Label> UIText_AwardDesc;
  engine::Handle<UIButtonSprite> UIButton_Start;
  engine::Handle<UIButtonSprite> UIButton_GetAward;
  engine::Handle<UIButtonSprite> UIButton_GetSeashell;
  engine::Handle<engine::SceneObject> UITransform_StageList;
  std::vector<engine::Handle<UISeashellCircle_AwardStageInfo>> UI_AwardStages;
  std::vector<engine::Handle<UISeashellCircle_Item>> UIItems;
  bool initialized = false;

  std::function<void()> Close;
  std::function<void(std::int32_t)> StartTurn;
  std::function<void()> GetAward;
  std::function<void()> GetSeashell;

  UISeashellCircle();
  ~UISeashellCircle() override;

  std::int64_t ServerTotalSeashells() const { return serverTotal_; }
  void SetServerTotalSeashells(std::int64_t total);
  std::int32_t CurrentStage() const { return stage_; }
  // Redraws the stage view.
  void SetCurrentStage(std::int32_t stage);
  std::int32_t CurrentBet() const { return bet_; }
  // Anything but 2, 10 or 50 is 2.
  void SetCurrentBet(std::int32_t bet);
  std::int32_t CurrentPos() const { return pos_; }
  void SetCurrentPos(std::int32_t pos);

  void UpdateTotalSeashellsOwning();
  void UpdateButtonsState(bool bet, bool start, bool claim, bool exchange);
  // Flashes `cells` places from `from` over `seconds`, then stands on the next one and runs `done`.
  void StartPlayTurn(std::int32_t from, std::int32_t cells, double seconds, std::function<void()> done);
  void ClearStageDesc();
  void AddHistory(const std::string& text);
  bool Spinning() const;

  void Start_Clicked();
  void GetAward_Clicked();
  void GetSeashell_Clicked();

 protected:
  void Start() override;

 private:
  void RedrawStage();
  std::int32_t BetRate() const;
  void LockButtons();
  engine::Sequence Spin(std::int32_t from, std::int64_t cells, double seconds, std::function<void()> done);
  engine::Sequence ScrollToNewest();

  std::int64_t serverTotal_ = 0;
  std::int32_t stage_ = -1;
  std::int32_t bet_ = 0;
  std::int32_t pos_ = -1;
  engine::SequenceId spin_ = 0;
};

}  // namespace game
