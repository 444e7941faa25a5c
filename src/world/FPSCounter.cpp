/*
 * Divides the frames since the last measurement by the game time they took: 3 frames over 0.5 s
 * give 6.
 */
#include "world/FPSCounter.h"

#include "engine/Clock.h"
#include "shell/MainGame.h"

namespace game {

void FPSCounter::Record() {
  auto frames = static_cast<std::int32_t>(engine::Time::frameCount());
  double now = engine::Time::time();
  double seconds = now - lastTouchTimer;
  // Returning before either mark moves carries the frames over, and the negated test also stops a
  // NaN.
  if (!(seconds > 0)) return;
  if (MainGame* game = MainGame::Instance()) game->FPS = static_cast<float>((frames - lastFrameCount) / seconds);
  lastFrameCount = frames;
  lastTouchTimer = now;
}

}  // namespace game
