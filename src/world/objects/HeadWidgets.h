#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Enum.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"
#include "shell/RBPoolManager.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Character;
class SpriteFromArchive;
class UIAnimatedSprite;

// A share of a maximum as 0..100, the value clamped to 0..max first; none when the maximum is not
// positive (the bar keeps what it shows).
std::optional<int> PercentOf(std::int64_t value, std::int64_t max);

// What every head widget shares: the object it follows and its way back to the interface pool.
class HeadWidget : public NXBehaviour {
 public:
  static constexpr float kOffScreen = -100000.0f;

  engine::SceneObject* ReferenceObject() const { return referenceObject_.get(); }
  engine::Vector2 Offset() const { return offset_; }
  // Where it stands on its canvas.
  engine::Vector2 Placed() const;
  void SetOffset(engine::Vector2 offset) { offset_ = offset; }

 protected:
  // Far off screen, so a reused widget never shows at its former object.
  void MoveOffScreen();
  void PlaceAt(engine::Vector2 at);
  // Over the object's position plus the offset, in the main camera's screen coordinates;
  // nothing without the object or the camera.
  void PlaceOverObject(engine::Vector2 offset);
  void ReturnToPool();
  // Parks the widget off screen and holds it there for `seconds`, so that a reused widget never
  // shows at its former object; `placed` runs when the hold ends.
  void HoldOffScreen(float seconds, std::function<void()> placed = {});
  bool held() const { return held_; }

  engine::Handle<engine::SceneObject> referenceObject_;
  engine::Vector2 offset_;

 private:
  static engine::Sequence ReleaseHold(HeadWidget* self, float seconds, std::function<void()> placed);

  bool held_ = true;
};

// Name, titles, life and inner-force bars, PK and team marks over a player character.
class UIRoleHeader : public HeadWidget {
 public:
  struct PKValueIconSprite {
    std::int32_t Value = 0;
    std::string SpriteName;
  };

  engine::Slider* UISlider_HPBar = nullptr;
  engine::Slider* UISlider_MPBar = nullptr;
  engine::Label* UIText_Name = nullptr;
  engine::Label* UIText_GuildTitle = nullptr;
  engine::Label* UIText_RoleTitle = nullptr;
  engine::Label* UIText_Title = nullptr;
  engine::SceneObject* UIImage_TeamLeaderIcon = nullptr;
  engine::SceneObject* UIImage_TeamMemberIcon = nullptr;
  SpriteFromArchive* UIImage_PKValueIcon = nullptr;
  UIAnimatedSprite* UIImage_SpecialTitle = nullptr;
  UIAnimatedSprite* UIImage_OfficeTitle = nullptr;
  UIAnimatedSprite* UIImage_MantleTitle = nullptr;
  engine::Image* hpBarForeground = nullptr;
  std::vector<PKValueIconSprite> PKValueSprites;
  engine::Vector2 _RiderOffset;
  bool IsLeader = false;

  void SetName(const std::string& name);
  void SetNameColor(engine::Color color);
  void SetHPBarColor(engine::Color color);
  void SetGuildTitleColor(engine::Color color);
  int HPPercent() const;
  void SetHPPercent(int percent);
  void SetMPPercent(int percent);
  // From the character's life and its maximum; a maximum of 0 or less leaves the bar.
  void SetLife(std::int64_t hp, std::int64_t hpMax);
  void SetInnerForce(std::int64_t mp, std::int64_t mpMax);
  bool IsShowMPBar() const;
  void SetShowMPBar(bool show);
  const std::string& GuildTitle() const { return _GuildTitle; }
  void SetGuildTitle(const std::string& title);
  const std::string& Title() const { return _Title; }
  void SetTitle(const std::string& title);
  std::int32_t PKValue() const { return _PKValue; }
  void SetPKValue(std::int32_t value);
  // The entry of PKValueSprites the icon shows, -1 when hidden.
  int PKIconEntry() const { return pkIconEntry_; }
  std::int32_t TeamType() const { return _TeamType; }
  void SetTeamType(std::int32_t type);
  std::int64_t RoleValue() const { return _RoleValue; }
  // The mantle of the highest threshold not above the value in ten-thousands; none hides it.
  void SetRoleValue(std::int64_t value);
  std::int32_t SpecialTitleID() const { return _SpecialTitleID; }
  // A title or rank missing from its table hides its image.
  void SetSpecialTitleID(std::int32_t id);
  std::int32_t RoleOfficeRank() const { return _RoleOfficeRank; }
  void SetRoleOfficeRank(std::int32_t rank);
  std::int32_t CurrentRoleTitle() const { return _CurrentRoleTitle; }
  // A title missing from the table shows none and reads back -1.
  void SetCurrentRoleTitle(std::int32_t id);
  void SetSystemSettingShowName(bool show);
  void SetSystemSettingShowHPBar(bool show);
  void SetReferenceObject(engine::SceneObject* object);
  Character* componentCharacter() const { return componentCharacter_.get(); }

  void ForceSynsPositionImmediately();
  void RestoreColor();
  void Destroy();

 protected:
  void OnEnable() override;

 private:
  void Capture();
  engine::Sequence StartUp();
  engine::Sequence FollowEveryFrame();
  void UpdatePos();
  void UpdatePos_Leader();

  bool captured_ = false;
  engine::Color initHPBarColor;
  engine::Color initNameColor;
  engine::Handle<Character> componentCharacter_;
  std::optional<engine::SequenceId> updatePosSequence;
  std::string _GuildTitle;
  std::string _Title;
  std::int32_t _PKValue = 0;
  std::int32_t _TeamType = 0;
  std::int64_t _RoleValue = 0;
  std::int32_t _SpecialTitleID = 0;
  std::int32_t _RoleOfficeRank = 0;
  std::int32_t _CurrentRoleTitle = -1;
  int pkIconEntry_ = -1;
};

// Name, title and life bars over a monster, NPC, companion, carriage or gate.
class UIMonsterHeader : public HeadWidget {
 public:
  engine::Slider* UISlider_HPBar = nullptr;
  engine::Slider* UISlider_BossHPBar = nullptr;
  engine::SceneObject* UIImage_Elemental = nullptr;
  engine::Label* UIText_Name = nullptr;
  engine::Label* UIText_Title = nullptr;

  void SetName(const std::string& name);
  void SetNameColor(engine::Color color);
  void SetTitle(const std::string& title);
  std::int64_t HPPercent() const { return _HPPercent; }
  void SetHPPercent(std::int64_t percent);
  // From the monster's life and its maximum; a maximum of 0 or less leaves the bars.
  void SetLife(std::int64_t hp, std::int64_t hpMax);
  bool IsBoss() const { return _IsBoss; }
  void SetIsBoss(bool boss);
  void SetShowHPBar(bool show);
  // Any value from the server: one without an entry leaves the mark as it is.
  void SetElemental(Enum::Elemental element);
  Enum::Elemental Elemental() const { return _Elemental; }
  void SetShowElemental(bool show);
  void SetSystemSettingShowName(bool show);
  bool SystemSettingShowHPBar() const;
  void SetSystemSettingShowHPBar(bool show);
  void SetReferenceObject(engine::SceneObject* object) { referenceObject_ = object; }

  void ForceSynsPositionImmediately() {}
  void RestoreColor();
  void Destroy();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ApplyBars(bool shown);

  bool captured_ = false;
  engine::Color initNameColor;
  bool _IsBoss = false;
  std::int64_t _HPPercent = 0;
  std::string _Title;
  bool _ShowHPBar = true;
  bool _ShowElemental = true;
  Enum::Elemental _Elemental{};
};

// The name over a dropped item.
class UIItemHeader : public HeadWidget {
 public:
  engine::Label* UIText_Name = nullptr;

  void SetName(const std::string& name);
  void SetNameColor(engine::Color color);
  void SetReferenceObject(engine::SceneObject* object) { referenceObject_ = object; }
  void ForceSynsPositionImmediately() {}
  void Destroy();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool captured_ = false;
  engine::Vector2 firstOffset;
};

// An object's mark on the minimap: its icon, its name and its quest state, at its world place.
class UIMinimapReference : public HeadWidget {
 public:
  struct QuestStateIconTemplate {
    int State = 0;
    engine::SceneObject* UIAnimatedSprite = nullptr;
  };

  engine::Label* UIText_Name = nullptr;
  SpriteFromArchive* UISprite_MinimapIcon = nullptr;
  std::vector<QuestStateIconTemplate> QuestStateIconTemplates;

  void SetName(const std::string& name);
  void SetNameColor(engine::Color color);
  void SetShowName(bool show);
  void SetShowIcon(bool show);
  void SetBundleDir(const std::string& dir);
  void SetAtlasName(const std::string& atlas);
  void SetSpriteName(const std::string& sprite);
  // The icon's picture name; "" without an icon.
  std::string SpriteName() const;
  void SetIconSize(engine::Vector2 size);
  void SetTextOffset(engine::Vector2 offset) { _TextOffset = offset; }
  int NPCTaskState() const { return _NPCTaskState; }
  void SetNPCTaskState(int state);
  void SetReferenceObject(engine::SceneObject* object) { referenceObject_ = object; }
  void Destroy();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Vector2 _TextOffset;
  int _NPCTaskState = 0;
};

// The clickable stall name over a player who keeps a stall.
class UIRoleShopName : public HeadWidget {
 public:
  engine::Button* UIButton_OpenShop = nullptr;
  engine::Label* UIText_ShopName = nullptr;
  bool IsLeader = false;

  void SetShopName(const std::string& name);
  void SetReferenceObject(engine::SceneObject* object) { referenceObject_ = object; }
  void Show();
  void Hide();
  void Destroy();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void OnClickOpenShop();
};

// A chat line over a character, fading out after a while.
class UIRoleHeaderChat : public HeadWidget {
 public:
  engine::Label* UIText = nullptr;
  engine::Image* uiImage = nullptr;
  float _KeepTime = 3.0f;
  float _FadeTime = 1.0f;
  engine::Vector2 _RiderOffset;
  bool IsLeader = false;

  void SetKeepTime(float seconds) { _KeepTime = seconds; }
  void SetReferenceObject(engine::SceneObject* object);
  void Show(const std::string& text);
  void Hide();
  void ForceSynsPositionImmediately();
  void Destroy();

 protected:
  void OnEnable() override;

 private:
  void StartFollowing();
  void SetAlpha(float alpha);

  engine::Handle<Character> componentCharacter_;
  std::optional<engine::SequenceId> fadeOutSequence;
  bool following_ = true;
};

// A life bar drawn in the world: two sliced sprites, the thumb cut to the value.
class UISpriteHPBar : public NXBehaviour {
 public:
  engine::SpriteRenderer* UIImage_Background = nullptr;
  engine::SpriteRenderer* UIImage_Thumb = nullptr;

  float Value() const { return _Value; }
  void SetValue(float value);
  void SetColor(engine::Color color);
  void SetThumbSize(engine::Vector2 size);
  void SetBackgroundSize(engine::Vector2 size);

 protected:
  void OnEnable() override;

 private:
  void Resize();

  engine::Vector2 _ThumbSize;
  engine::Vector2 _BackgroundSize;
  float _Value = 1;
  bool isStarted_ = false;
};

// Builds the widgets' templates and gives the interface pool their models.
void RegisterHeadWidgetTemplates();
std::vector<RBPoolManager::Model> HeadWidgetPoolModels();

}  // namespace game
