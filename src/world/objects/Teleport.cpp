/*
 * Shows a teleport point on the map and sends the leader through it on coming near. While enabled,
 * one loop refreshes transparency and depth and another measures the distance to the leader; the
 * header and the minimap marker are made on first display and then hidden and shown with the
 * object. The views are pooled, so the tear-down has to clear whatever the next use must not
 * inherit, and Data must be set again before the widgets and the loops read it.
 */
#include "world/objects/Teleport.h"

#include <cmath>

#include <fmt/format.h>

#include "data/ActionSets.h"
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
#include "ui/core/MinimapCanvasManager.h"
#include "world/GScene.h"
#include "world/GroupColor.h"
#include "world/objects/GSprite.h"
#include "world/objects/HeadWidgets.h"
#include "world/objects/MonsterAnimation2D.h"
#include "world/objects/SpriteView.h"

namespace game {

namespace {

constexpr std::int32_t kEndless = 2147483647;

// A colour text that does not parse gives the default RgbaColor.
engine::Color NameColor() { return ParseHtmlColor(Teleport::kNameColor).value_or(RgbaColor{}).ToColor(); }

}  // namespace

// Teleport is added last, so the animation and the colour group that its Awake looks up are
// already on the object.
void Teleport::BuildTemplate(engine::SceneObject& root) {
  engine::Scene& scene = root.scene();
  engine::SceneObject* model = scene.CreateObject("Model", &root);
  engine::SceneObject* body = scene.CreateObject("Body", model);
  auto* renderer = body->AddComponent<engine::SpriteRenderer>();
  root.AddComponent<MonsterAnimation2D>()->Body = renderer;
  root.AddComponent<GroupColor>()->TargetObjects = {engine::Handle<engine::SceneObject>(body)};
  root.AddComponent<Teleport>();
}

// ---- lifecycle

void Teleport::Awake() {
  groupColor = gameObject().GetComponent<GroupColor>();
  animation = gameObject().GetComponent<MonsterAnimation2D>();
}

void Teleport::Start() {
  isStarted = true;
  ResumeCurrentAction();
  DisplayUI();
}

void Teleport::OnEnable() {
  // Ends the loops of an earlier enable; without this, each disable and enable could leave one
  // more pair running.
  StopAllSequences();
  StartSequence([](Teleport* self) -> engine::Sequence {
    for (;;) {
      self->ExecuteBackgroundWork();
      co_await engine::WaitForSeconds{kBackgroundPeriod};
    }
  }(this));
  // On the first enable Start has not run yet and shows the widgets itself. A later enable does it
  // here, one frame on, so that Data can be filled in first.
  if (isStarted) {
    StartSequence([](Teleport* self) -> engine::Sequence {
      co_await engine::NextFrame{};
      self->DisplayUI();
      self->ShowWidgets(true);
    }(this));
  }
  ResumeCurrentAction();
  // The first pass comes a period after the view is placed and given its data.
  StartSequence([](Teleport* self) -> engine::Sequence {
    for (;;) {
      co_await engine::WaitForSeconds{kProximityPeriod};
      self->CheckLeader();
    }
  }(this));
}

void Teleport::OnDisable() { ShowWidgets(false); }

// ---- standing

void Teleport::ResumeCurrentAction() {
  // The set is changed only when the id differs; standing is restarted either way.
  if (MonsterAnimation2D* animator = animation.get(); animator && animator->ResID() != Data.ResID) {
    animator->SetResID(Data.ResID);
  }
  Stand();
}

// Does nothing while the object is inactive or has no resource id; OnEnable and Start call it
// again through ResumeCurrentAction.
void Teleport::Stand() {
  MonsterAnimation2D* animator = animation.get();
  if (!animator || !gameObject().activeInHierarchy() || Data.ResID.empty()) return;
  // The action runs as a sequence of the animator, not of this component, so StopAllSequences here
  // does not reach it and it has to be stopped by its id.
  if (actionSequence) animator->StopSequence(actionSequence);
  actionSequence = animator->StartSequence(animator->DoActionAsync(Enum::MonsterActionType::NormalStand,
                                                                   Enum::Direction::DOWN, 1.0f, kEndless, 0, false,
                                                                   nullptr));
}

// ---- widgets

void Teleport::DisplayUI() {
  // Each widget is created only while its handle is empty, so a repeated call just fills in the
  // current data again. If there is no pool yet, a later call can still create them.
  RBUIElementPoolManager* pool = RBUIElementPoolManager::Instance();
  if (!UIHeader && pool) {
    if (auto* header = pool->Instantiate<UIMonsterHeader>("UIMonsterHeader")) {
      header->SetReferenceObject(&gameObject());
      if (CanvasManager* canvas = CanvasManager::Instance()) canvas->AddUnderLayerUI(header);
      UIHeader = header;
    }
  }
  if (!UIMinimapReference && pool) {
    if (auto* marker = pool->Instantiate<game::UIMinimapReference>("UIMinimapReference")) {
      marker->SetReferenceObject(&gameObject());
      if (MinimapCanvasManager* minimap = MinimapCanvasManager::Instance()) minimap->AddUI(marker);
      UIMinimapReference = marker;
    }
  }
  if (UIMonsterHeader* header = UIHeader.get()) {
    header->SetShowHPBar(false);
    header->SetShowElemental(false);
    header->SetName(Data.Name);
    header->SetNameColor(NameColor());
    header->SetTitle("");
  }
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) {
    marker->SetShowIcon(true);
    marker->SetShowName(true);
    marker->SetName(Data.Name);
    marker->SetNameColor(NameColor());
    marker->SetBundleDir("MainGame/MainUI.rpk");
    marker->SetAtlasName("MainUI");
    marker->SetSpriteName("Teleport Icon");
    marker->SetIconSize(MinimapIconSize);
  }
  ShowWidgets(true);
}

void Teleport::ShowWidgets(bool shown) {
  if (UIMonsterHeader* header = UIHeader.get()) header->gameObject().SetActive(shown);
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) marker->gameObject().SetActive(shown);
}

// ---- loops

void Teleport::ExecuteBackgroundWork() {
  engine::Vector3& at = transform().localPosition;
  if (GroupColor* group = groupColor.get()) {
    // Off the map grid or without map data there is no alpha, and the group keeps the one it has.
    if (std::optional<float> alpha = SpriteView::CoverAlpha(at, 1.0f)) group->SetAlpha(*alpha);
  }
  at.z = at.y / 10000.0f;
}

void Teleport::OnPositionChanged() { ExecuteBackgroundWork(); }

void Teleport::CheckLeader() {
  if (!Global::Data) return;
  GScene* scene = Global::Data->GameScene.get();
  if (!scene || !scene->Leader) return;
  const GSprite& leader = *scene->Leader;
  const engine::Vector3 at = transform().position();
  const double dx = static_cast<double>(leader.PosX()) - at.x;
  const double dy = static_cast<double>(leader.PosY()) - at.y;
  // The edge counts as inside: with a radius of 50, a leader 30 across and 40 up is exactly 50
  // away and goes on to the level check. Leaving the radius re-arms the warning.
  if (std::sqrt(dx * dx + dy * dy) > Data.Radius) {
    warned = false;
    return;
  }
  // A leader without role data counts as level 0, so any positive level requirement holds it back.
  const int level = leader.RoleData ? leader.RoleData->level() : 0;
  if (level < Data.ToMapLevel) {
    // Told once per visit: the check repeats every period, and `warned` keeps the notice from
    // repeating until the leader has stepped out of the radius.
    if (!warned) RBGlobal::AddNotification(fmt::format("Bản đồ này yêu cầu nhân vật đạt cấp {0} trở lên.", Data.ToMapLevel));
    warned = true;
    return;
  }
  scene->ToMapConversionByTeleportCode(Data.ID);
}

// ---- tear-down

void Teleport::Destroy() { PoolTearDown(); }

// isStarted stays set, so a view reused from the pool gets its widgets from OnEnable and not from
// Start.
void Teleport::PoolTearDown() {
  if (UIMonsterHeader* header = UIHeader.get()) header->Destroy();
  if (game::UIMinimapReference* marker = UIMinimapReference.get()) marker->Destroy();
  // Emptied so that DisplayUI makes new widgets on the next use.
  UIHeader.Reset();
  UIMinimapReference.Reset();
  StopAllSequences();
  if (MonsterAnimation2D* animator = animation.get(); animator && actionSequence) {
    animator->StopSequence(actionSequence);
  }
  actionSequence = 0;
  Data = {};
  warned = false;
  // Moved out and cleared before the call, so the callback runs at most once even if it leads back
  // into this tear-down. Data is already reset by then, so the callback cannot read the teleport's
  // id from it.
  auto destroyed = std::move(Destroyed);
  Destroyed = nullptr;
  if (destroyed) destroyed();
  // Comes last, because the object may be destroyed or handed back to the pool here and no member
  // may be touched afterwards.
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game
