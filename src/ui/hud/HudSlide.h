#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Sequence.h"

namespace game {

// The one slide of the HUD's panels: the panel starts at `from`; each following frame adds its
// time to the elapsed time and places the panel linearly between the two; at or past the duration
// it stands at `to` and `done` runs. A panel gone ends the slide without `done`.
engine::Sequence SlidePanel(engine::Handle<engine::RectTransform> rect, engine::Vector2 from, engine::Vector2 to,
                            float duration, std::function<void()> done);

// The slide of a panel with a show and a hide button: both hide while it runs; at its end the hide
// button shows when the panel stands at `visible`, else the show button.
engine::Sequence SlidePanelWithButtons(engine::Handle<engine::RectTransform> rect, engine::Vector2 from,
                                       engine::Vector2 to, engine::Vector2 visible, float duration,
                                       engine::Handle<engine::Button> show, engine::Handle<engine::Button> hide);

}  // namespace game
