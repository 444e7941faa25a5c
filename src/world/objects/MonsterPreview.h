#pragma once

#include <functional>
#include <string>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class MonsterAnimation2D;

// A monster model standing still in a window, framed by its own camera.
class MonsterPreview : public NXBehaviour {
 public:
  std::string ResID;
  // Made when the object starts, drawing into a texture of its own.
  engine::Handle<engine::Camera> ReferenceCamera;
  // Raised when the object starts, once its camera exists.
  std::function<void()> OnStart;
  engine::Handle<engine::SceneObject> Body;
  engine::SequenceId actionSequence = 0;
  engine::Handle<MonsterAnimation2D> animation;
  engine::SequenceId reloadAnimationSequence = 0;

  Enum::Direction Direction() const { return _Direction; }
  // A changed facing stands again in it.
  void SetDirection(Enum::Direction direction);

  // Hands ResID to the animation and places the model as its catalogue entry says.
  void UpdateResID();
  void InstantStand();
  void ResumeCurrentAction() { InstantStand(); }
  // Reloads and stands again three frames later; a reload asked meanwhile replaces it.
  void ReloadAnimation();

  // The preview's template: the model object "Body" with its renderer, the animation, the preview.
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Enum::Direction _Direction = Enum::Direction::DOWN;
};

}  // namespace game
