#pragma once

#include <functional>

#include "engine/Sequence.h"

namespace game {

// The frame pattern the timed animations share. The first frame shows elapsed time 0; each later
// frame, while the time elapsed so far is below `duration`, adds the frame's time and shows the new
// elapsed time (so the last one may lie up to a frame past the end); once it is not, `end` is
// shown and the sequence returns. Every step yields a frame: a zero duration ends on the next one.
engine::Sequence TimedAnimation(float duration, std::function<void(float elapsed)> show, std::function<void()> end);

// elapsed / duration, 0 at the start whatever the duration.
inline float Progress(float elapsed, float duration) { return elapsed == 0 ? 0 : elapsed / duration; }

}  // namespace game
