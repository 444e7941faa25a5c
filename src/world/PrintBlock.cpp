/*
 * Covers the blocked cells around a leader with marker sprites and keeps them up to date as it
 * moves. Start builds the hidden marks and begins a sequence that calls Refresh once a frame, or
 * again after a second while the map, its cell size or the leader is missing. Refresh works out
 * the cell at the square's corner and then places, shows or hides the marks from the map's bytes.
 */
#include "world/PrintBlock.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "world/GMapData.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {
constexpr int kMarkLayer = 9;
constexpr int kMarkOrder = 10000;
}  // namespace

void PrintBlock::BuildTemplate(engine::SceneObject& root) { root.AddComponent<PrintBlock>(); }

void PrintBlock::Start() {
  engine::SceneObject* leader = _Leader.get();
  engine::SceneObject* root = scene().CreateObject("DebugPosRoot", leader);
  root->transform().localPosition = {};
  for (int c = 0; c < kMarks; ++c) {
    for (int r = 0; r < kMarks; ++r) {
      engine::SceneObject* mark = scene().CreateObject("Mark", root);
      mark->transform().localPosition = {};
      mark->transform().localScale = {1, 1, 1};
      mark->SetLayer(kMarkLayer);
      auto* renderer = mark->AddComponent<engine::SpriteRenderer>();
      renderer->sprite = _Sprite;
      renderer->drawMode = engine::SpriteDrawMode::Sliced;
      renderer->SetSortingLayerName("2D Object");
      renderer->sortingOrder = kMarkOrder;
      mark->SetActive(false);
      markObjects[c][r] = mark;
    }
  }
  isStarted = true;
  StartRefresh();
}

// An enable that comes before Start begins nothing, since the marks do not exist yet; Start begins
// the loop itself.
void PrintBlock::OnEnable() {
  if (isStarted) StartRefresh();
}

void PrintBlock::StartRefresh() {
  // A disabled component keeps its sequences, so an older loop is stopped rather than doubled.
  if (refresh_) StopSequence(refresh_);
  refresh_ = StartSequence(RefreshLoop(this));
}

// Takes a handle instead of using this, because the component can be destroyed while the sequence
// is suspended. The handle is resolved anew on every pass, and the loop ends when it is empty.
engine::Sequence PrintBlock::RefreshLoop(engine::Handle<PrintBlock> self) {
  for (;;) {
    PrintBlock* p = self.get();
    if (!p) co_return;
    if (p->Refresh()) {
      co_await engine::NextFrame{};
    } else {
      co_await engine::WaitForSeconds{1};
    }
  }
}

bool PrintBlock::Refresh() {
  const GMapData* map = Global::CurrentMapData.get();
  // A zero cell size has no cells to divide into.
  if (!Global::Data || !map || map->GridSizeX <= 0 || map->GridSizeY <= 0) return false;
  double column = 0;
  double row = 0;
  if (_UseLocalPosition) {
    engine::SceneObject* leader = _Leader.get();
    if (!leader) return false;
    column = leader->transform().localPosition.x / map->GridSizeX;
    row = leader->transform().localPosition.y / map->GridSizeY;
  } else {
    std::shared_ptr<GSprite> leader = Global::Data->Leader();
    if (!leader) return false;
    column = leader->PosX() / map->GridSizeX;
    row = leader->PosY() / map->GridSizeY;
  }
  // A position far off the map is not a cell of it.
  if (!std::isfinite(column) || !std::isfinite(row) || std::abs(column) > 1e9 || std::abs(row) > 1e9) return true;
  // The limits above keep these casts within int. A leader at 10 with cells of 20 gives 0.5, cut
  // to 0, so the square starts at column -15 and mark 18 stands for column 3.
  const int firstColumn = static_cast<int>(column) - GridSize / 2;
  const int firstRow = static_cast<int>(row) - GridSize / 2;
  for (int r = 0; r < kMarks; ++r) {
    const int y = firstRow + r;
    for (int c = 0; c < kMarks; ++c) {
      const int x = firstColumn + c;
      // Marks skipped here keep their last state and position. On a grid of 8 columns, x runs from
      // 0 to 6.
      if (x < 0 || y < 0 || x >= map->GridSizeXNum - 1 || y >= map->GridSizeYNum - 1) continue;
      engine::SceneObject* mark = markObjects[c][r].get();
      if (!mark) continue;
      // Any byte but 0 is walkable.
      if (map->Obstructions.Get(x, y) != 0) {
        mark->SetActive(false);
        continue;
      }
      // A world position, so the leader's own offset does not shift the mark although it is the
      // leader's descendant.
      mark->transform().SetPosition(
          {static_cast<float>(x * map->GridSizeX), static_cast<float>(y * map->GridSizeY), 0});
      // Sized on each refresh because the current map, and with it the cell size, can change.
      if (auto* renderer = mark->GetComponent<engine::SpriteRenderer>()) {
        renderer->size = {static_cast<float>(map->GridSizeX), static_cast<float>(map->GridSizeY)};
      }
      mark->SetActive(true);
    }
  }
  return true;
}

}  // namespace game
