#pragma once

#include "engine/Handle.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"

namespace game {

// Lays a companion window's list out again after the given frames; started on the window, it ends
// with it, and a list gone first is left alone.
inline engine::Sequence RelayOutPetListLater(engine::Handle<engine::SceneObject> list, int frames) {
  co_await engine::WaitForFrames{frames};
  if (!list) co_return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
