#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {
class UIHoverableObject;
class UIMessageBox;
}

namespace game {

// What is typed on standard input, played in order, one command at a time:
//   ok | cancel        presses that button of the pre-game box, once one with buttons is shown,
//                      else of the game screen's newest box (a box with buttons but not that one:
//                      a hint, and the command is dropped);
//   type PATH TEXT     puts TEXT (the rest of the line) into the input field at PATH;
//   click PATH         presses the button or toggle at PATH;
//   hold PATH          presses the press-and-hold control at PATH and lets it go once its hold
//                      has taken effect;
//   tap X Y            presses and releases the pointer at screen pixel (X, Y) (from the bottom left);
//   stick X Y          holds the game screen's joystick deflected by (X, Y); stick off lets it go;
//   draw               prints the draw list of a frame once the game screen has started, between
//                      "[draw list]" and "[end of draw list]".
//   draw PATH          prints the draw list as soon as the control at PATH is there, in the same
//                      frame as the command before it (the role screens have no game screen).
// PATH is a window's template name, or its object's name, then the '/'-joined names under it
// ("LoginGame/UILoginGame/Button_Login"); a last name ending in #N is the N-th (from 1) of the
// live objects of that name under the same parent ("UI_MarkerRoot/Marker#2"). A control is used once it has been there for a frame,
// so that its window has started (and hidden what it hides) first. Each command waits up to 30 s
// for what it needs; a control that never comes stops the run through `stopped`, naming it.
// The game screen's boxes are printed as the pre-game box is, once each, in the frame they show.
class ConsoleCommands : public engine::Component {
 public:
  static constexpr std::chrono::seconds kWait{30};

  std::function<void(const std::string& why)> stopped;

  void Add(std::string line);
  // The live control object at PATH on the main canvas, or null.
  static engine::SceneObject* FindControl(const std::string& path);

 protected:
  void Update() override;

 private:
  // True when the command is done (acted, or dropped with a hint).
  bool Try(const std::string& line);
  // The control at PATH once it was also there in an earlier frame, else null.
  engine::SceneObject* Settled(const std::string& path);
  engine::SceneObject* Settled(engine::SceneObject* found);
  // Prints the game screen's boxes not printed yet.
  void PrintNewBoxes();
  std::deque<std::string> pending_;
  std::vector<engine::Handle<UIMessageBox>> printed_;
  std::chrono::nanoseconds since_{0};
  bool waiting_ = false;
  engine::Handle<engine::SceneObject> seen_;  // the current command's control, as last found
  std::int64_t seenFrame_ = -1;
  // The press-and-hold control being held, and the game time it was pressed at.
  engine::Handle<UIHoverableObject> held_;
  double heldSince_ = 0;
};

}  // namespace game
