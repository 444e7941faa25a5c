/*
 * Runs a dropped pile on the map: its throw, name header, fading, sound volume and click. SetData
 * looks up the catalogue entry, UpdateData hands it to the animator, and Play starts the drop, so
 * they belong in that order. A background loop started on enable keeps depth, alpha and volume
 * current. Destroy clears the state and gives the object back to the pool, so the same instance
 * can serve another pile.
 */
#include "world/Item.h"

#include "audio/AudioPlayer.h"
#include "autoplay/RBSystemSetting.h"
#include "data/ActionSets.h"
#include "data/Loader.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/CanvasManager.h"
#include "world/ClickableCollider2D.h"
#include "world/GGoodsPack.h"
#include "world/GScene.h"
#include "world/GroupColor.h"
#include "world/objects/DropItemAnimation2D.h"
#include "world/objects/HeadWidgets.h"
#include "world/objects/SpriteView.h"

namespace game {

// The pile's model "Model" takes the clicks and rises in the throw; its picture "Body" is the
// ground picture; the root keeps the pile's place on the map.
void Item::BuildTemplate(engine::SceneObject& root) {
  engine::Scene& scene = root.scene();
  engine::SceneObject* model = scene.CreateObject("Model", &root);
  model->AddComponent<engine::BoxCollider2D>()->size = {50, 50};
  model->AddComponent<ClickableCollider2D>();
  engine::SceneObject* body = scene.CreateObject("Body", model);
  auto* renderer = body->AddComponent<engine::SpriteRenderer>();
  root.AddComponent<DropItemAnimation2D>()->Body = renderer;
  root.AddComponent<GroupColor>()->TargetObjects = {engine::Handle<engine::SceneObject>(body)};
  root.AddComponent<engine::AudioSource>();
  root.AddComponent<AudioPlayer>();
  // Awake looks up the components added above on this root.
  root.AddComponent<Item>();
}

// ---- lifecycle

void Item::Awake() {
  engine::SceneObject& root = gameObject();
  groupColor = root.GetComponent<GroupColor>();
  audioPlayer = root.GetComponent<AudioPlayer>();
  animation = root.GetComponent<DropItemAnimation2D>();
  if (engine::Transform* model = transform().Find("Model")) Model = &model->gameObject();
}

void Item::Start() {
  isStarted = true;
  // Covers the first enable, when OnEnable still finds isStarted false; later enables draw the
  // header themselves, one frame on.
  DisplayUI();
}

void Item::OnEnable() {
  // The lambda captures nothing and takes self as a parameter: a coroutine copies its parameters
  // into its frame, while captures would die with the temporary lambda.
  StartSequence([](Item* self) -> engine::Sequence {
    for (;;) {
      self->ExecuteBackgroundWork();
      co_await engine::WaitForSeconds{kBackgroundPeriod};
    }
  }(this));
  if (isStarted) {
    StartSequence([](Item* self) -> engine::Sequence {
      co_await engine::NextFrame{};
      self->DisplayUI();
    }(this));
  }
  if (engine::SceneObject* model = Model.get()) {
    if (auto* click = model->GetComponent<ClickableCollider2D>()) {
      // The callback holds a handle and tests it, so a click after the item is gone does nothing.
      engine::Handle<Item> self(this);
      click->OnClick = [self] {
        if (self) self->OnClick();
      };
    }
  }
}

// ---- data

void Item::SetData(const GoodsData& data) {
  _Data = data;
  // The qualified name is needed because the member ItemData hides the type. An id not in the
  // catalogue leaves the member empty, and DisplayUI then sets no name.
  const ::game::ItemData* found = Loader::Items.Find(data.goodsid());
  ItemData = found ? std::optional<::game::ItemData>(*found) : std::nullopt;
}

void Item::UpdateData() {
  DropItemAnimation2D* animator = animation.get();
  if (!animator) return;
  animator->SetData(ItemData.value_or(::game::ItemData{}));
  animator->Scale = Scale;
}

// ---- the drop

void Item::Play() {
  DropItemAnimation2D* animator = animation.get();
  // An inactive object starts nothing, so the pile must be enabled before Play.
  if (!animator || !gameObject().activeInHierarchy()) return;
  // A repeated Play restarts the drop. The action and rotation run on the animator and must be
  // stopped through it; the throw runs on this component.
  if (actionSequence) animator->StopSequence(actionSequence);
  if (rotateSequence) animator->StopSequence(rotateSequence);
  if (throwSequence) StopSequence(throwSequence);
  actionSequence = animator->StartSequence(animator->DoActionAsync());
  rotateSequence = animator->StartSequence(animator->DoRotateAsync(135, 0, 0.5f, 5));
  throwSequence = StartSequence(Throw(kThrowDuration, kThrowStart, kThrowTop, kThrowGround));
}

engine::Sequence Item::Throw(float duration, float start, float top, float ground) {
  SetHeight(start);
  const double rise = duration / 3.0;
  double t = 0;
  for (;;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    if (t >= duration) break;
    // Two straight lines: up for the first third of the time, down for the rest. With duration 3,
    // start 0, top 90 and ground 0, the height is 45 at t = 0.5, 90 at t = 1 and 45 again at t =
    // 2.
    const double height = t < rise ? start + (top - start) * t / rise : top + (ground - top) * (t - rise) / (duration - rise);
    SetHeight(static_cast<float>(height));
  }
  // The loop ends without setting a height once time is up, so this puts the pile exactly on the
  // ground.
  SetHeight(ground);
}

void Item::SetHeight(float height) {
  if (engine::SceneObject* model = Model.get()) model->transform().localPosition.y = height;
}

float Item::Height() const {
  const engine::SceneObject* model = Model.get();
  return model ? model->transform().localPosition.y : 0;
}

// ---- widget, loop and click

void Item::DisplayUI() {
  RBUIElementPoolManager* pool = RBUIElementPoolManager::Instance();
  // The header is taken once and kept; later calls only refresh its text, colour and offset.
  if (!UIHeader && pool) {
    if (auto* header = pool->Instantiate<UIItemHeader>("UIItemHeader")) {
      header->SetReferenceObject(&gameObject());
      if (CanvasManager* canvas = CanvasManager::Instance()) canvas->AddUnderLayerUI(header);
      header->gameObject().SetActive(true);
      UIHeader = header;
    }
  }
  UIItemHeader* header = UIHeader.get();
  std::shared_ptr<GGoodsPack> pack = RefObject.lock();
  if (!header || !ItemData || !pack) return;
  // Named as the catalogue names a shown item of the template, at the pile's enhancement.
  std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(&*ItemData);
  preview->set_forge_level(pack->EnhanceLevel);
  header->SetName(RBGlobal::GetItemName(*preview, true));
  // A colour that does not parse falls back to the default RgbaColor.
  header->SetNameColor(ParseHtmlColor(NameColor).value_or(RgbaColor{}).ToColor());
  header->SetOffset({0, 40});
}

void Item::ExecuteBackgroundWork() {
  // A reference, so writing at.z below moves the object itself.
  engine::Vector3& at = transform().localPosition;
  if (GroupColor* group = groupColor.get()) {
    // No value means the alpha stays as it is.
    if (std::optional<float> alpha = SpriteView::CoverAlpha(at, MaxAlpha)) group->SetAlpha(*alpha);
  }
  // Depth follows the map's y: 500 gives 0.05, so a pile lower on the map gets a smaller z.
  at.z = at.y / 10000.0f;
  // Touches the player only when the setting changes; a setting of 50 becomes a volume of 0.5.
  if (RBSystemSetting::SkillVolume() != lastVolume) {
    if (AudioPlayer* player = audioPlayer.get()) player->Volume = static_cast<float>(RBSystemSetting::SkillVolume()) / 100.0f;
    lastVolume = RBSystemSetting::SkillVolume();
  }
}

void Item::OnClick() {
  // The pile does not own its pack; once that is gone, a click does nothing.
  std::shared_ptr<GGoodsPack> pack = RefObject.lock();
  GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  if (pack && scene) scene->DropItemClick(pack);
}

// ---- tear-down

void Item::Destroy() {
  if (UIItemHeader* header = UIHeader.get()) header->Destroy();
  UIHeader.Reset();
  // Ends the background loop and the throw; the animator's two sequences are stopped separately
  // below.
  StopAllSequences();
  if (DropItemAnimation2D* animator = animation.get()) {
    if (actionSequence) animator->StopSequence(actionSequence);
    if (rotateSequence) animator->StopSequence(rotateSequence);
  }
  actionSequence = rotateSequence = throwSequence = 0;
  SetHeight(0);
  RefObject.reset();
  _Data.Clear();
  ItemData.reset();
  NameColor.clear();
  // Makes the next use apply the volume afresh.
  lastVolume = -1;
  // Moved out and cleared before the call, so a callback that comes back into Destroy does not run
  // twice.
  auto destroyed = std::move(Destroyed);
  Destroyed = nullptr;
  if (destroyed) destroyed();
  // Last, after the state is cleared, since the object may be reused or destroyed from here on.
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game
