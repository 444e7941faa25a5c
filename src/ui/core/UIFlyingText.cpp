/*
 * Flies a pooled text along a straight line and hands it back at the end. Capture records the
 * template's look and place once; Play drops an earlier flight and starts Fly, which fixes both
 * end points, moves the text frame by frame and finishes in Destroy. Destroy puts the captured
 * values back, reports, and returns the object to its pool. The rest builds the templates and
 * lists the pool models that name them.
 */
#include "ui/core/UIFlyingText.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "shell/Global.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBUIElementPoolManager.h"

namespace game {

namespace {

using engine::Vector2;

Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }

}  // namespace

std::string UIFlyingText::Text() const { return UIText ? UIText->text() : std::string(); }

// Without a label, setting does nothing and Text() reads as empty.
void UIFlyingText::SetText(std::string text) {
  if (UIText) UIText->SetText(std::move(text));
}

engine::Color UIFlyingText::Color() const { return UIText ? UIText->color : engine::Color{}; }

void UIFlyingText::SetColor(engine::Color color) {
  if (UIText) UIText->color = color;
}

// Only the first call records anything, so Awake and Play can both call it without taking a
// caller's colour or fly vector for the template's.
void UIFlyingText::Capture() {
  if (captured_) return;
  captured_ = true;
  rectTransform = gameObject().GetComponent<engine::RectTransform>();
  if (rectTransform) originAnchoredPos = rectTransform->anchoredPosition;
  UIText = gameObject().GetComponent<engine::Label>();
  if (UIText) firstColor = UIText->color;
  firstFlyVector = _FlyVector;
}

void UIFlyingText::Play() {
  Capture();
  // An earlier flight must end here, or its last step would give the text back in the middle of
  // the new one.
  StopAllSequences();
  // Looked up again in case the label was added after Capture had run.
  if (!UIText) UIText = gameObject().GetComponent<engine::Label>();
  transform().SetPosition({0, 0, 0});
  // With no Delay, Fly runs up to its first wait within this call, so the text already stands at
  // its start when Play returns.
  StartSequence(Fly(this));
}

void UIFlyingText::PlaceAnchored(Vector2 at) {
  if (rectTransform) {
    rectTransform->anchoredPosition = at;
  } else {
    transform().localPosition = {at.x, at.y, 0};
  }
}

// Without a main camera the world point is used as a canvas point unchanged.
void UIFlyingText::PlaceWorld(Vector2 world) {
  engine::Camera* camera = Global::MainCamera.get();
  if (!camera) {
    PlaceAnchored(world);
    return;
  }
  // The canvas is the reference rect whatever the window; the rectangle hangs from its anchors.
  engine::Vector3 viewport = camera->WorldToViewportPoint({world.x, world.y, 0});
  Vector2 anchor = rectTransform ? rectTransform->anchorMin : Vector2{0, 0};
  // The result is measured from the anchor: viewport x 0.75 with an anchor at 0.5 gives a quarter
  // of the reference width.
  PlaceAnchored({(viewport.x - anchor.x) * engine::RectTransform::kReferenceWidth,
                 (viewport.y - anchor.y) * engine::RectTransform::kReferenceHeight});
}

engine::Sequence UIFlyingText::Fly(UIFlyingText* self) {
  if (self->Delay > 0) co_await engine::WaitForSeconds{self->Delay};
  // The start is read once: a reference that moves or goes away later does not drag the text.
  engine::SceneObject* reference = self->ReferenceObject.get();
  // Kept as a flag because the reference may be gone by the later placements, which must still use
  // the same coordinates.
  const bool inWorld = reference != nullptr;
  Vector2 from;
  if (inWorld) {
    engine::Vector3 p = reference->transform().position();
    // Offset and fly vector are in world units on this path, added before the projection; without
    // a reference they are canvas units.
    from = Vector2{p.x, p.y} + self->_Offset;
  } else {
    from = self->originAnchoredPos + self->_Offset;
  }
  const Vector2 to = from + self->_FlyVector;
  // In the world case each placement goes through the camera anew, so the text keeps to its world
  // line while the camera moves.
  auto place = [self, inWorld](Vector2 at) { inWorld ? self->PlaceWorld(at) : self->PlaceAnchored(at); };

  // Run from a copy, so the callback may clear or replace Playing.
  if (std::function<void()> playing = self->Playing) playing();
  place(from);
  co_await engine::NextFrame{};
  const Vector2 delta = to - from;
  float elapsed = 0;
  // A _Duration of 0 skips the loop, and with it the division; the start, the end and the return
  // then come one frame apart.
  while (elapsed < self->_Duration) {
    place(from + delta * (elapsed / self->_Duration));
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
  // The loop stops short of the end: with 0.3 second frames and a duration of 1 its last place is
  // at 0.9, so the end is set exactly here.
  place(to);
  co_await engine::NextFrame{};
  // Must stay last, since Destroy stops this sequence too.
  self->Destroy();
}

void UIFlyingText::Destroy() {
  StopAllSequences();
  _Duration = 0;
  _Offset = {};
  // A pooled object is used again, so the next taker must find the template's values and not the
  // last caller's.
  _FlyVector = firstFlyVector;
  SetText("");
  SetColor(firstColor);
  Delay = 0;
  ReferenceObject = {};
  Playing = nullptr;
  // Emptied before it is called, so a second Destroy, even one from inside the callback, does not
  // report again.
  if (std::function<void()> destroyed = std::exchange(Destroyed, nullptr)) destroyed();

  engine::SceneObject& object = gameObject();
  // The pet texts come from the object pool; giving them to the UI element pool would destroy them
  // under the object pool's record.
  RBObjectPoolManager* objects = RBObjectPoolManager::Instance();
  if (objects && objects->listUnavailableSpawns.Contains(&object)) {
    objects->ReturnToPool(&object);
    return;
  }
  if (RBUIElementPoolManager* elements = RBUIElementPoolManager::Instance()) {
    elements->ReturnToPool(&object);
    return;
  }
  // With neither pool present the text is only hidden.
  object.SetActive(false);
}

// ---- the templates

namespace {

struct Look {
  const char* name;
  engine::Color color;
  int fontSize;
  Vector2 flyVector;
};

// Damage rises over its object, the leader's own hits a little farther and larger when critical;
// gains rise from the bottom of the screen.
constexpr Look kLooks[] = {
    {UIFlyingText::kLeaderDamage, {1, 1, 1, 1}, 22, {0, 60}},
    {UIFlyingText::kLeaderDamageCrit, {1, 0.85f, 0.1f, 1}, 30, {0, 80}},
    {UIFlyingText::kLeaderDamageTaken, {1, 0.2f, 0.2f, 1}, 22, {0, 60}},
    {UIFlyingText::kMiss, {0.75f, 0.75f, 0.75f, 1}, 20, {0, 50}},
    {UIFlyingText::kPetDamage, {0.6f, 0.9f, 1, 1}, 18, {0, 50}},
    {UIFlyingText::kPetDamageCrit, {0.3f, 0.7f, 1, 1}, 24, {0, 70}},
    {UIFlyingText::kBottomText, {1, 1, 1, 1}, 20, {0, 120}},
};

void Build(engine::SceneObject& root, const Look& look) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  auto* label = root.AddComponent<engine::Label>();
  label->fontSize = look.fontSize;
  label->color = look.color;
  auto* text = root.AddComponent<UIFlyingText>();
  text->_FlyVector = look.flyVector;
  // Wrapped in a string_view to compare characters; two plain pointers would compare addresses.
  if (look.name == std::string_view(UIFlyingText::kBottomText)) {
    // Above the bottom bar, from the bottom centre.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->anchoredPosition = {0, 160};
    rect->sizeDelta = {400, 30};
  } else {
    // Placed over its object from the canvas's lower-left corner.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {200, 40};
  }
  // Last, because only the first Capture counts: the colour, place and fly vector must be set by
  // now.
  text->Capture();
}

}  // namespace

void RegisterFlyingTextTemplates() {
  for (const Look& look : kLooks) {
    // Names already registered are skipped, so this can be called again. The builder holds a
    // reference to look, which stays valid because kLooks lives as long as the program.
    if (!engine::Templates::Contains(look.name))
      engine::Templates::Register(look.name, [&look](engine::SceneObject& root) { Build(root, look); });
  }
}

// The pet texts are left out, as they belong to the object pool's models below.
std::vector<RBPoolManager::Model> FlyingTextPoolModels() {
  std::vector<RBPoolManager::Model> models;
  for (const char* name : {UIFlyingText::kLeaderDamage, UIFlyingText::kLeaderDamageCrit,
                           UIFlyingText::kLeaderDamageTaken, UIFlyingText::kMiss, UIFlyingText::kBottomText}) {
    models.push_back({name, name, 10, true, -1});
  }
  return models;
}

std::vector<RBPoolManager::Model> PetFlyingTextPoolModels() {
  return {{UIFlyingText::kPetDamage, UIFlyingText::kPetDamage, 10, true, -1},
          {UIFlyingText::kPetDamageCrit, UIFlyingText::kPetDamageCrit, 10, true, -1}};
}

}  // namespace game
