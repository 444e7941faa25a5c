#pragma once

#include <array>

#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

// Marks the blocked cells of the obstruction grid in a square around the leader, for debugging
// walks. The marks are made once and afterwards only moved, shown and hidden.
class PrintBlock : public NXBehaviour {
 public:
  static constexpr int GridSize = 30;
  static constexpr int kMarks = GridSize + 1;
  static void BuildTemplate(engine::SceneObject& root);

  engine::AssetHandle<engine::Sprite> _Sprite;
  engine::Handle<engine::SceneObject> _Leader;
  // The leader object's local position, read as real cells; else the leader sprite's, in whole cells.
  bool _UseLocalPosition = true;
  // [column offset][row offset] from the leader's cell minus GridSize / 2.
  std::array<std::array<engine::Handle<engine::SceneObject>, kMarks>, kMarks> markObjects;
  bool isStarted = false;

  void Start() override;
  void OnEnable() override;

 private:
  void StartRefresh();
  // False when there is nothing to draw against yet.
  bool Refresh();
  static engine::Sequence RefreshLoop(engine::Handle<PrintBlock> self);

  engine::SequenceId refresh_{};
};

}  // namespace game
