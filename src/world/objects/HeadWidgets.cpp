/*
 * Keeps small interface elements (headers, item names, stall names, chat lines, minimap marks)
 * positioned by the world object they follow, plus one life bar drawn in the world. A widget is
 * enabled, parked far off screen for a short wait, then placed from its object's position by a
 * sequence or by Update. Setters push data straight into the parts, and a null part is skipped.
 * Destroy ends the use: it stops the sequences, resets state for the next user, drops the object
 * and hands the widget back to the pool, so it must come last.
 */
#include "world/objects/HeadWidgets.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIAnimatedSprite.h"
#include "world/GScene.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// Parts are optional: a template may leave any pointer null, and these helpers then do nothing.
// Setters can therefore call them without checking first.
void Show(engine::Component* part, bool on) {
  if (part) part->gameObject().SetActive(on);
}
void Show(engine::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}
void SetValue(engine::Slider* slider, float value) {
  if (slider) slider->SetValue(value);
}
void SetText(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Everything the animation reads is written before the object is activated and played, so whatever
// runs on activation or in Play finds the new title's values and not the former one's.
void ShowAnimated(UIAnimatedSprite* image, const std::string& dir, const std::string& atlas,
                  const std::vector<std::string>& names, float duration, float scale) {
  if (!image) return;
  image->BundleDir = dir;
  image->AtlasName = atlas;
  image->_SpriteNames = names;
  image->_PixelPerfect = true;
  image->_Duration = duration;
  image->_Scale = scale;
  image->gameObject().SetActive(true);
  image->Play();
}

void HideAnimated(UIAnimatedSprite* image) {
  if (!image) return;
  image->Stop();
  image->gameObject().SetActive(false);
}

// The view holds its sprite weakly, so the lock can fail once the sprite is gone. That case, like
// missing role data, counts as not riding, and callers fall back to the plain offset.
bool RidingOf(const Character* view) {
  if (!view) return false;
  std::shared_ptr<GSprite> sprite = view->RefObject.lock();
  return sprite && sprite->RoleData && sprite->RoleData->isriding();
}

}  // namespace

// 150 of 200 gives 75 and 1 of 3 gives 33, because the cast drops the fraction; 1 of 1000
// therefore gives 0 although some life is left. 250 of 200 is first cut to 200 and gives 100.
std::optional<int> PercentOf(std::int64_t value, std::int64_t max) {
  if (max <= 0) return std::nullopt;
  std::int64_t clamped = std::clamp<std::int64_t>(value, 0, max);
  // Through a real: a 64-bit life times 100 would overflow.
  auto percent = static_cast<int>(static_cast<double>(clamped) * 100.0 / static_cast<double>(max));
  return std::clamp(percent, 0, 100);
}

// Widgets with a RectTransform are placed relative to their anchors; the others through their
// local position, with z forced to 0. Placed() makes the same choice, so it reads back what was
// written here.
void HeadWidget::PlaceAt(engine::Vector2 at) {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = at;
  } else {
    transform().localPosition = {at.x, at.y, 0};
  }
}

void HeadWidget::MoveOffScreen() { PlaceAt({kOffScreen, kOffScreen}); }

engine::Vector2 HeadWidget::Placed() const {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
  return {transform().localPosition.x, transform().localPosition.y};
}

// The world point is turned into viewport shares, the anchor's share is subtracted, and the rest
// is scaled to the reference canvas. With the viewport at (0.5, 0.75) and the anchor at (0.5, 0),
// x becomes 0 and y three quarters of the reference height. The object's own z is not used.
void HeadWidget::PlaceOverObject(engine::Vector2 offset) {
  engine::SceneObject* object = referenceObject_.get();
  engine::Camera* camera = Global::MainCamera.get();
  // Returning without moving keeps the last position, so a widget that is still parked stays off
  // screen until both exist.
  if (!object || !camera) return;
  engine::Vector3 at = object->transform().position();
  engine::Vector3 viewport = camera->WorldToViewportPoint({at.x + offset.x, at.y + offset.y, 0});
  // The canvas is the reference rect whatever the window; the widget hangs from its anchors' point
  // (the bottom centre, so the leader's header centres with an x of 0).
  engine::Vector2 anchor{0, 0};
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) anchor = rect->anchorMin;
  PlaceAt({(viewport.x - anchor.x) * engine::RectTransform::kReferenceWidth,
           (viewport.y - anchor.y) * engine::RectTransform::kReferenceHeight});
}

// Without a pool manager the widget is only deactivated, so it still disappears from view.
void HeadWidget::ReturnToPool() {
  if (RBUIElementPoolManager* pool = RBUIElementPoolManager::Instance()) {
    pool->ReturnToPool(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

// Earlier sequences are stopped first, or a hold left from a previous enabling could end this one
// too soon. This also stops any other sequence running on the widget, so start those after this
// call.
void HeadWidget::HoldOffScreen(float seconds, std::function<void()> placed) {
  MoveOffScreen();
  StopAllSequences();
  held_ = true;
  StartSequence(ReleaseHold(this, seconds, std::move(placed)));
}

// A static coroutine with by-value parameters: `placed` lives in the coroutine's own frame and
// outlasts the caller's. held_ is cleared nowhere else, so stopping the sequence during the wait
// leaves the widget held until a new hold completes.
engine::Sequence HeadWidget::ReleaseHold(HeadWidget* self, float seconds, std::function<void()> placed) {
  co_await engine::WaitForSeconds{seconds};
  // Cleared before the callback, so code run by `placed` already sees the widget as released.
  self->held_ = false;
  if (placed) placed();
}

// ---- UIRoleHeader

void UIRoleHeader::Capture() {
  // Only the first enabling may run this. On a later one it would record the current colours as
  // the initial ones and blank texts that were already set.
  if (captured_) return;
  captured_ = true;
  if (hpBarForeground) initHPBarColor = hpBarForeground->color;
  if (UIText_Name) initNameColor = UIText_Name->color;
  SetText(UIText_Name, "");
  SetText(UIText_Title, "");
  SetText(UIText_GuildTitle, "");
  SetText(UIText_RoleTitle, "");
  SetValue(UISlider_HPBar, 0);
  SetValue(UISlider_MPBar, 0);
  HideAnimated(UIImage_SpecialTitle);
  HideAnimated(UIImage_OfficeTitle);
  HideAnimated(UIImage_MantleTitle);
}

// Capture comes first so that the template's colours are known before anything else happens. The
// stored sequence id is dropped together with the stopped sequences, so StartUp does not try to
// stop a stale one.
void UIRoleHeader::OnEnable() {
  Capture();
  MoveOffScreen();
  StopAllSequences();
  updatePosSequence.reset();
  StartSequence(StartUp());
}

engine::Sequence UIRoleHeader::StartUp() {
  co_await engine::WaitForSeconds{0.2f};
  if (updatePosSequence) StopSequence(*updatePosSequence);
  // Read after the 0.2 second wait, so the flag can still be set shortly after activation. The
  // leader's header is placed once, 10 frames later, and afterwards moves only through
  // ForceSynsPositionImmediately; the others follow every frame.
  if (IsLeader) {
    co_await engine::WaitForFrames{10};
    UpdatePos_Leader();
  } else {
    updatePosSequence = StartSequence(FollowEveryFrame());
  }
}

// Has no end of its own: it runs until it is stopped by its id or by StopAllSequences.
engine::Sequence UIRoleHeader::FollowEveryFrame() {
  for (;;) {
    UpdatePos();
    co_await engine::NextFrame{};
  }
}

// Riding is checked at each placement, so mounting or dismounting switches the offset the next
// time the header is placed.
void UIRoleHeader::UpdatePos() { PlaceOverObject(RidingOf(componentCharacter_.get()) ? _RiderOffset : offset_); }

void UIRoleHeader::UpdatePos_Leader() {
  // Without an object UpdatePos would leave the header parked while the line below still pulled
  // its x back to 0.
  if (!referenceObject_) return;
  UpdatePos();
  // The camera keeps the leader in the middle: only the height follows.
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = 0;
}

void UIRoleHeader::ForceSynsPositionImmediately() {
  if (IsLeader) {
    UpdatePos_Leader();
  } else {
    UpdatePos();
  }
}

void UIRoleHeader::SetName(const std::string& name) { SetText(UIText_Name, name); }
void UIRoleHeader::SetNameColor(engine::Color color) {
  if (UIText_Name) UIText_Name->color = color;
}
void UIRoleHeader::SetHPBarColor(engine::Color color) {
  if (hpBarForeground) hpBarForeground->color = color;
}
void UIRoleHeader::SetGuildTitleColor(engine::Color color) {
  if (UIText_GuildTitle) UIText_GuildTitle->color = color;
}

int UIRoleHeader::HPPercent() const {
  return UISlider_HPBar ? static_cast<int>(UISlider_HPBar->value() * 100) : 0;
}
// 75 becomes a slider value of 0.75. Nothing is clamped here; SetLife and SetInnerForce pass only
// 0 to 100.
void UIRoleHeader::SetHPPercent(int percent) { SetValue(UISlider_HPBar, static_cast<float>(percent) / 100.0f); }
void UIRoleHeader::SetMPPercent(int percent) { SetValue(UISlider_MPBar, static_cast<float>(percent) / 100.0f); }

void UIRoleHeader::SetLife(std::int64_t hp, std::int64_t hpMax) {
  if (std::optional<int> percent = PercentOf(hp, hpMax)) SetHPPercent(*percent);
}
void UIRoleHeader::SetInnerForce(std::int64_t mp, std::int64_t mpMax) {
  if (std::optional<int> percent = PercentOf(mp, mpMax)) SetMPPercent(*percent);
}

bool UIRoleHeader::IsShowMPBar() const { return UISlider_MPBar && UISlider_MPBar->gameObject().activeSelf(); }
void UIRoleHeader::SetShowMPBar(bool show) { Show(UISlider_MPBar, show); }

// The text is kept as well as shown, because SetSystemSettingShowName needs to know whether there
// is a title to bring back.
void UIRoleHeader::SetGuildTitle(const std::string& title) {
  _GuildTitle = title;
  SetText(UIText_GuildTitle, title);
  Show(UIText_GuildTitle, !title.empty());
}

void UIRoleHeader::SetTitle(const std::string& title) {
  _Title = title;
  SetText(UIText_Title, title);
  Show(UIText_Title, !title.empty());
}

// The value itself is the index into PKValueSprites, capped at the last entry; the entries' own
// Value is not consulted. With 3 sprites, 1 picks entry 1 and 5 picks entry 2. pkIconEntry_ is
// updated even when there is no icon part.
void UIRoleHeader::SetPKValue(std::int32_t value) {
  _PKValue = value;
  // No sprites: nothing to show, whatever the value.
  if (value <= 0 || PKValueSprites.empty()) {
    pkIconEntry_ = -1;
    Show(UIImage_PKValueIcon, false);
    return;
  }
  pkIconEntry_ = std::min<int>(value, static_cast<int>(PKValueSprites.size()) - 1);
  if (!UIImage_PKValueIcon) return;
  Show(UIImage_PKValueIcon, true);
  UIImage_PKValueIcon->SpriteName = PKValueSprites[static_cast<std::size_t>(pkIconEntry_)].SpriteName;
  // The new SpriteName is set first, since Load is what makes the icon take it up.
  UIImage_PKValueIcon->Load();
}

// Any type other than 1 or 2 hides both icons.
void UIRoleHeader::SetTeamType(std::int32_t type) {
  _TeamType = type;
  Show(UIImage_TeamLeaderIcon, type == 1);
  Show(UIImage_TeamMemberIcon, type == 2);
}

// The value is compared in ten-thousands: 250000 is 25, so among thresholds 10, 20 and 30 the one
// of 20 wins. The whole table is scanned, so its order does not matter, except that the first of
// two equal thresholds is kept.
void UIRoleHeader::SetRoleValue(std::int64_t value) {
  _RoleValue = value;
  const double tenThousands = static_cast<double>(value) / 10000.0;
  const MantleTitleXML* shown = nullptr;
  for (const MantleTitleXML& mantle : Loader::MantleTitles) {
    if (mantle.RoleValue <= tenThousands && (!shown || mantle.RoleValue > shown->RoleValue)) shown = &mantle;
  }
  if (!shown) {
    HideAnimated(UIImage_MantleTitle);
    return;
  }
  ShowAnimated(UIImage_MantleTitle, shown->BundleDir, shown->AtlasName, shown->SpriteNames, shown->AnimationSpeed,
               shown->Scale);
}

void UIRoleHeader::SetSpecialTitleID(std::int32_t id) {
  _SpecialTitleID = id;
  auto found = std::find_if(Loader::SpecialTitles.begin(), Loader::SpecialTitles.end(),
                            [id](const KSpecialTitleXML& t) { return t.ID == id; });
  if (found == Loader::SpecialTitles.end()) {
    HideAnimated(UIImage_SpecialTitle);
    return;
  }
  // Special titles are always shown at scale 1, while mantles and office titles take their scale
  // from the table.
  ShowAnimated(UIImage_SpecialTitle, found->BundleDir, found->AtlasName, found->SpriteNames,
               static_cast<float>(found->AnimationSpeed), 1);
}

void UIRoleHeader::SetRoleOfficeRank(std::int32_t rank) {
  _RoleOfficeRank = rank;
  auto found = std::find_if(Loader::OfficeTitles.begin(), Loader::OfficeTitles.end(),
                            [rank](const OfficeTitleXML& t) { return t.ID == rank; });
  if (found == Loader::OfficeTitles.end()) {
    HideAnimated(UIImage_OfficeTitle);
    return;
  }
  ShowAnimated(UIImage_OfficeTitle, found->BundleDir, found->AtlasName, found->SpriteNames, found->AnimationSpeed,
               found->Scale);
}

void UIRoleHeader::SetCurrentRoleTitle(std::int32_t id) {
  const KTitleXML* title = Loader::RoleTitles.Find(id);
  _CurrentRoleTitle = title ? id : -1;
  SetText(UIText_RoleTitle, title ? title->Text : std::string());
  Show(UIText_RoleTitle, title != nullptr);
}

// Empty titles stay hidden even when names are switched on. The role title is not governed by this
// setting.
void UIRoleHeader::SetSystemSettingShowName(bool show) {
  Show(UIText_Name, show);
  Show(UIText_Title, show && !_Title.empty());
  Show(UIText_GuildTitle, show && !_GuildTitle.empty());
}

void UIRoleHeader::SetSystemSettingShowHPBar(bool show) { Show(UISlider_HPBar, show); }

// The Character is looked up once here and kept, so each placement can check riding without
// searching the object again.
void UIRoleHeader::SetReferenceObject(engine::SceneObject* object) {
  referenceObject_ = object;
  componentCharacter_ = object ? object->GetComponent<Character>() : nullptr;
}

void UIRoleHeader::RestoreColor() {
  SetHPBarColor(initHPBarColor);
  SetNameColor(initNameColor);
}

// The titles are emptied before names are switched back on, so only the name label is shown again.
// The colours return to those recorded by Capture, which keeps one character's colours from
// passing to the next.
void UIRoleHeader::Destroy() {
  StopAllSequences();
  updatePosSequence.reset();
  RestoreColor();
  SetHPPercent(0);
  SetName("");
  SetTitle("");
  SetShowMPBar(false);
  SetMPPercent(0);
  SetRoleValue(0);
  SetGuildTitle("");
  SetReferenceObject(nullptr);
  SetSystemSettingShowName(true);
  SetSystemSettingShowHPBar(true);
  SetPKValue(0);
  IsLeader = false;
  ReturnToPool();
}

// ---- UIMonsterHeader

void UIMonsterHeader::OnEnable() {
  if (!captured_) {
    captured_ = true;
    if (UIText_Name) initNameColor = UIText_Name->color;
  }
  HoldOffScreen(0.1f);
}

// Placing during the hold would undo the parking and show the widget too early.
void UIMonsterHeader::Update() {
  if (!held()) PlaceOverObject(offset_);
}

void UIMonsterHeader::SetName(const std::string& name) { SetText(UIText_Name, name); }
void UIMonsterHeader::SetNameColor(engine::Color color) {
  if (UIText_Name) UIText_Name->color = color;
}
void UIMonsterHeader::SetTitle(const std::string& title) {
  _Title = title;
  SetText(UIText_Title, title);
  Show(UIText_Title, !title.empty());
}

// Both bars get the value, including the hidden one, so a later SetIsBoss reveals a bar that is
// already correct.
void UIMonsterHeader::SetHPPercent(std::int64_t percent) {
  _HPPercent = percent;
  SetValue(UISlider_HPBar, static_cast<float>(percent) / 100.0f);
  SetValue(UISlider_BossHPBar, static_cast<float>(percent) / 100.0f);
}

void UIMonsterHeader::SetLife(std::int64_t hp, std::int64_t hpMax) {
  if (std::optional<int> percent = PercentOf(hp, hpMax)) SetHPPercent(*percent);
}

// At most one of the two bars is visible: the boss flag picks which, `shown` decides whether.
void UIMonsterHeader::ApplyBars(bool shown) {
  Show(UISlider_HPBar, shown && !_IsBoss);
  Show(UISlider_BossHPBar, shown && _IsBoss);
}

void UIMonsterHeader::SetIsBoss(bool boss) {
  _IsBoss = boss;
  ApplyBars(_ShowHPBar);
}

void UIMonsterHeader::SetShowHPBar(bool show) {
  _ShowHPBar = show;
  ApplyBars(show);
}

// The element is stored even when it has no table entry, so Elemental() may name one that the
// picture does not show.
void UIMonsterHeader::SetElemental(Enum::Elemental element) {
  _Elemental = element;
  const ElementData* entry = Loader::Elements.Find(element);
  engine::Image* image = UIImage_Elemental ? UIImage_Elemental->GetComponent<engine::Image>() : nullptr;
  if (entry && image) image->sprite = engine::AssetHandle<engine::Sprite>(entry->SmallSprite);
}

void UIMonsterHeader::SetShowElemental(bool show) {
  _ShowElemental = show;
  Show(UIImage_Elemental, show);
}

void UIMonsterHeader::SetSystemSettingShowName(bool show) {
  Show(UIText_Name, show);
  if (!_Title.empty()) Show(UIText_Title, show);
  if (_ShowElemental) Show(UIImage_Elemental, show);
}

bool UIMonsterHeader::SystemSettingShowHPBar() const {
  return (UISlider_HPBar && UISlider_HPBar->gameObject().activeSelf()) ||
         (UISlider_BossHPBar && UISlider_BossHPBar->gameObject().activeSelf());
}

// Bars turned off through SetShowHPBar stay off whatever the setting; it acts only on a header
// that is meant to have one.
void UIMonsterHeader::SetSystemSettingShowHPBar(bool show) {
  if (_ShowHPBar) ApplyBars(show);
}

void UIMonsterHeader::RestoreColor() { SetNameColor(initNameColor); }

// The title is emptied and the elemental mark switched off before SetSystemSettingShowName(true),
// which would otherwise show them again.
void UIMonsterHeader::Destroy() {
  StopAllSequences();
  SetHPPercent(0);
  SetIsBoss(false);
  SetName("");
  SetTitle("");
  SetElemental(Enum::Elemental{});
  SetShowElemental(false);
  SetReferenceObject(nullptr);
  SetSystemSettingShowName(true);
  SetSystemSettingShowHPBar(true);
  // The mark stays hidden until the next view asks for it.
  _ShowElemental = true;
  RestoreColor();
  ReturnToPool();
}

// ---- UIItemHeader

void UIItemHeader::OnEnable() {
  if (!captured_) {
    captured_ = true;
    // Taken once, before a later user's SetOffset can be mistaken for the template's offset;
    // Destroy puts it back.
    firstOffset = offset_;
  }
  HoldOffScreen(0.1f);
}

void UIItemHeader::Update() {
  if (!held()) PlaceOverObject(offset_);
}

void UIItemHeader::SetName(const std::string& name) { SetText(UIText_Name, name); }
void UIItemHeader::SetNameColor(engine::Color color) {
  if (UIText_Name) UIText_Name->color = color;
}

void UIItemHeader::Destroy() {
  StopAllSequences();
  SetName("");
  // All zero means fully transparent as well, so the next user must set a colour before the name
  // can be seen.
  SetNameColor({0, 0, 0, 0});
  SetReferenceObject(nullptr);
  offset_ = firstOffset;
  ReturnToPool();
}

// ---- UIMinimapReference

void UIMinimapReference::OnEnable() {
  HoldOffScreen(0.1f);
  if (UIText_Name) {
    if (auto* rect = UIText_Name->gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = _TextOffset;
  }
}

void UIMinimapReference::Update() {
  // The minimap camera draws this canvas over the world: world coordinates as they are.
  if (held() || !referenceObject_) return;
  engine::Vector3 at = referenceObject_->transform().position();
  // No camera projection and no offset_: an object at (120, 80) puts its mark at (120, 80).
  PlaceAt({at.x, at.y});
}

void UIMinimapReference::SetName(const std::string& name) { SetText(UIText_Name, name); }
void UIMinimapReference::SetNameColor(engine::Color color) {
  if (UIText_Name) UIText_Name->color = color;
}
void UIMinimapReference::SetShowName(bool show) { Show(UIText_Name, show); }
void UIMinimapReference::SetShowIcon(bool show) { Show(UISprite_MinimapIcon, show); }
void UIMinimapReference::SetBundleDir(const std::string& dir) {
  if (UISprite_MinimapIcon) UISprite_MinimapIcon->BundleDir = dir;
}
void UIMinimapReference::SetAtlasName(const std::string& atlas) {
  if (UISprite_MinimapIcon) UISprite_MinimapIcon->AtlasName = atlas;
}
std::string UIMinimapReference::SpriteName() const {
  return UISprite_MinimapIcon ? UISprite_MinimapIcon->SpriteName : std::string();
}

// Call this after SetBundleDir and SetAtlasName: those only store their values, and Load is called
// here.
void UIMinimapReference::SetSpriteName(const std::string& sprite) {
  if (!UISprite_MinimapIcon) return;
  UISprite_MinimapIcon->SpriteName = sprite;
  UISprite_MinimapIcon->Load();
}
void UIMinimapReference::SetIconSize(engine::Vector2 size) {
  if (!UISprite_MinimapIcon) return;
  if (auto* rect = UISprite_MinimapIcon->gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
}

// Hides every icon, then shows the first entry that matches; a state without an entry shows none.
// Two passes matter if entries share an object: in a single pass a later entry could hide the icon
// just shown.
void UIMinimapReference::SetNPCTaskState(int state) {
  _NPCTaskState = state;
  for (const QuestStateIconTemplate& icon : QuestStateIconTemplates) Show(icon.UIAnimatedSprite, false);
  for (const QuestStateIconTemplate& icon : QuestStateIconTemplates) {
    if (icon.State == state) {
      Show(icon.UIAnimatedSprite, true);
      break;
    }
  }
}

void UIMinimapReference::Destroy() {
  StopAllSequences();
  SetNameColor({0, 0, 0, 0});
  SetName("");
  SetShowName(false);
  SetShowIcon(false);
  if (UISprite_MinimapIcon) {
    // Cleared directly, because SetSpriteName would also call Load with an empty name.
    UISprite_MinimapIcon->BundleDir.clear();
    UISprite_MinimapIcon->AtlasName.clear();
    UISprite_MinimapIcon->SpriteName.clear();
  }
  _TextOffset = {};
  SetIconSize({});
  SetReferenceObject(nullptr);
  for (const QuestStateIconTemplate& icon : QuestStateIconTemplates) Show(icon.UIAnimatedSprite, false);
  ReturnToPool();
}

// ---- UIRoleShopName

void UIRoleShopName::OnEnable() {
  // IsLeader is read at once, so it must be set before enabling. The callback gives the leader's
  // stall name its only placement, after 1 second; for the others Update takes over after 0.1.
  HoldOffScreen(IsLeader ? 1.0f : 0.1f, [this] { PlaceOverObject(offset_); });
  if (UIButton_OpenShop) {
    // A pooled widget is enabled many times; without clearing, each enabling would add another
    // handler and one click would open the stall several times.
    UIButton_OpenShop->onClick.Clear();
    UIButton_OpenShop->onClick.Subscribe([this] { OnClickOpenShop(); });
  }
}

void UIRoleShopName::Update() {
  // The leader's own stays where it was placed.
  if (!held() && !IsLeader) PlaceOverObject(offset_);
}

// The leader's own stall name ignores clicks. For others the click is passed to the scene only
// while the view's sprite still exists and a scene is loaded.
void UIRoleShopName::OnClickOpenShop() {
  if (!referenceObject_ || IsLeader) return;
  auto* view = referenceObject_->GetComponent<Character>();
  if (!view) return;
  std::shared_ptr<GSprite> sprite = view->RefObject.lock();
  GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  if (sprite && scene) scene->PlayerShopClick(sprite);
}

void UIRoleShopName::SetShopName(const std::string& name) { SetText(UIText_ShopName, name); }

// Stopping comes before activation, since a stop afterwards could cancel the hold that OnEnable
// starts and leave the name parked. Inside this class an unqualified Show finds this method, not
// the helpers above.
void UIRoleShopName::Show() {
  StopAllSequences();
  gameObject().SetActive(true);
}

void UIRoleShopName::Hide() {
  StopAllSequences();
  gameObject().SetActive(false);
}

void UIRoleShopName::Destroy() {
  Hide();
  SetReferenceObject(nullptr);
  if (UIButton_OpenShop) UIButton_OpenShop->onClick.Clear();
  ReturnToPool();
}

// ---- UIRoleHeaderChat

void UIRoleHeaderChat::OnEnable() {
  MoveOffScreen();
  StartFollowing();
}

void UIRoleHeaderChat::StartFollowing() {
  StopAllSequences();
  // The lambda captures nothing and takes the widget as a parameter: parameters are copied into
  // the coroutine's frame, while captures would vanish with the temporary lambda. After a second
  // the leader's line is placed once, the others' ten times a second.
  StartSequence([](UIRoleHeaderChat* self) -> engine::Sequence {
    co_await engine::WaitForSeconds{1.0f};
    if (self->IsLeader) {
      co_await engine::WaitForFrames{5};
      self->ForceSynsPositionImmediately();
      co_return;
    }
    for (;;) {
      self->ForceSynsPositionImmediately();
      co_await engine::WaitForSeconds{0.1f};
    }
  }(this));
}

void UIRoleHeaderChat::SetReferenceObject(engine::SceneObject* object) {
  referenceObject_ = object;
  componentCharacter_ = object ? object->GetComponent<Character>() : nullptr;
}

void UIRoleHeaderChat::ForceSynsPositionImmediately() {
  PlaceOverObject(RidingOf(componentCharacter_.get()) ? _RiderOffset : offset_);
}

void UIRoleHeaderChat::SetAlpha(float alpha) {
  if (uiImage) uiImage->color.a = alpha;
  if (UIText) UIText->color.a = alpha;
}

void UIRoleHeaderChat::Show(const std::string& text) {
  // Hide stopped the following with the fade: a new line starts both again.
  if (!following_) {
    following_ = true;
    // Must run before the fade is started below, because it stops every sequence on the widget,
    // the fade included.
    StartFollowing();
  } else if (fadeOutSequence) {
    StopSequence(*fadeOutSequence);
  }
  SetText(UIText, text);
  fadeOutSequence = StartSequence([](UIRoleHeaderChat* self) -> engine::Sequence {
    self->SetAlpha(1);
    // With the defaults the line stays opaque for 3 seconds and then fades over 1: 0.25 seconds
    // into the fade alpha is 0.75. A frame that overshoots the end is held at 0 by the max. A
    // _FadeTime of 0 skips the loop, so it never divides by zero.
    if (self->_KeepTime > 0) co_await engine::WaitForSeconds{self->_KeepTime};
    float elapsed = 0;
    while (elapsed < self->_FadeTime) {
      co_await engine::NextFrame{};
      elapsed += engine::Time::deltaTime();
      self->SetAlpha(std::max(0.0f, 1 - elapsed / self->_FadeTime));
    }
    self->Hide();
  }(this));
}

// Only empties the text and makes it transparent; the object stays active. Clearing following_
// tells the next Show that the position sequence was stopped too. The fade calls this as its last
// step, as it stops that sequence as well.
void UIRoleHeaderChat::Hide() {
  StopAllSequences();
  following_ = false;
  fadeOutSequence.reset();
  SetText(UIText, "");
  SetAlpha(0);
}

void UIRoleHeaderChat::Destroy() {
  Hide();
  SetReferenceObject(nullptr);
  ReturnToPool();
}

// ---- UISpriteHPBar

void UISpriteHPBar::OnEnable() {
  isStarted_ = true;
  Resize();
}

void UISpriteHPBar::Resize() {
  // Only the width follows the value: a thumb 200 wide at 0.25 is drawn 50 wide at full height.
  // The value is not clamped, so callers must keep it within 0 to 1.
  if (UIImage_Thumb) UIImage_Thumb->size = {_ThumbSize.x * _Value, _ThumbSize.y};
  if (UIImage_Background) UIImage_Background->size = _BackgroundSize;
}

// While the bar is inactive the value is just kept, and the next OnEnable applies it. The two size
// setters work the same way.
void UISpriteHPBar::SetValue(float value) {
  _Value = value;
  if (isStarted_ && gameObject().activeInHierarchy()) Resize();
}
void UISpriteHPBar::SetThumbSize(engine::Vector2 size) {
  _ThumbSize = size;
  if (isStarted_ && gameObject().activeInHierarchy()) Resize();
}
void UISpriteHPBar::SetBackgroundSize(engine::Vector2 size) {
  _BackgroundSize = size;
  if (isStarted_ && gameObject().activeInHierarchy()) Resize();
}
void UISpriteHPBar::SetColor(engine::Color color) {
  if (UIImage_Thumb) UIImage_Thumb->color = color;
}

}  // namespace game
