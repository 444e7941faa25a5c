#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"
#include "shell/RBPoolManager.h"

namespace engine {
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

// A short text drifting over the game view (damage, misses, gains). Taken from a pool by its
// template name, filled in and played: it moves along a straight line for Duration seconds, then
// gives itself back. Any fade or scale belongs to its template.
class UIFlyingText : public NXBehaviour {
 public:
  // The templates, on the UI element pool but for the two pet texts (object pool).
  static constexpr const char* kLeaderDamage = "UITextLeaderDamage";
  static constexpr const char* kLeaderDamageCrit = "UITextLeaderDamageCrit";
  static constexpr const char* kLeaderDamageTaken = "UITextLeaderDamageTaken";
  static constexpr const char* kMiss = "UITextMiss";
  static constexpr const char* kPetDamage = "UITextPetDamage";
  static constexpr const char* kPetDamageCrit = "UITextPetDamageCrit";
  static constexpr const char* kBottomText = "UIBottomText";

  engine::Vector2 Offset() const { return _Offset; }
  void SetOffset(engine::Vector2 offset) { _Offset = offset; }
  engine::Vector2 FlyVector() const { return _FlyVector; }
  void SetFlyVector(engine::Vector2 flyVector) { _FlyVector = flyVector; }
  float Duration() const { return _Duration; }
  void SetDuration(float seconds) { _Duration = seconds; }
  std::string Text() const;
  void SetText(std::string text);
  engine::Color Color() const;
  void SetColor(engine::Color color);

  // Restarts the flight from its start point.
  void Play();
  // Resets what callers set and gives the text back: to the object pool when that pool handed it
  // out, else to the UI element pool (which destroys one it does not know). Safe when not flying.
  void Destroy();

  // Records the template's rectangle, label colour and fly vector; once, before any caller.
  void Capture();

  // Fields, in order.
  engine::Vector2 _Offset{};
  engine::Vector2 _FlyVector{};
  float _Duration = 0;
  float Delay = 0;  // seconds before the flight
  // Followed from its place at the start; none: the text moves in its own canvas coordinates.
  engine::Handle<engine::SceneObject> ReferenceObject;
  std::function<void()> Destroyed;  // once, when given back
  std::function<void()> Playing;    // once, when the flight begins
  engine::Handle<engine::Label> UIText;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Color firstColor{};
  engine::Vector2 firstFlyVector{};
  engine::Vector2 originAnchoredPos{};

 protected:
  void Awake() override { Capture(); }

 private:
  static engine::Sequence Fly(UIFlyingText* self);
  // A world point placed over the main camera's view, or a canvas point as it is.
  void PlaceWorld(engine::Vector2 world);
  void PlaceAnchored(engine::Vector2 at);

  bool captured_ = false;
};

// The seven templates, built in code; the models of the two pools that hold them.
void RegisterFlyingTextTemplates();
std::vector<RBPoolManager::Model> FlyingTextPoolModels();
std::vector<RBPoolManager::Model> PetFlyingTextPoolModels();

}  // namespace game
