/*
 * Plays queued text commands against the live user interface, from the frame update on the main
 * thread. Each frame first prints message boxes not seen before, then tries the oldest line; a
 * line that cannot act yet stays at the front and is tried again next frame, until its time is up.
 * Paths are resolved afresh at each try, and a control is mostly used only after a second sighting
 * in a later frame. The wait's start, the last control found and a control being held are
 * therefore kept between frames.
 */
#include "app/ConsoleCommands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/JoyStick.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UITemplateName.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

void Hint(const std::string& text) {
  std::fprintf(stderr, "client: %s\n", text.c_str());
  std::fflush(stderr);
}

// Accepts null, so that the result of a lookup can be passed straight in.
bool Usable(const engine::SceneObject* o) { return o && o->activeInHierarchy() && !o->destroyed(); }

// The game screen's boxes on the on-top layer, oldest first.
std::vector<UIMessageBox*> GameBoxes() {
  std::vector<UIMessageBox*> boxes;
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas || !canvas->OnTopUIRoot) return boxes;
  for (engine::Transform* child : canvas->OnTopUIRoot->transform().children()) {
    if (!Usable(&child->gameObject())) continue;
    if (auto* box = child->gameObject().GetComponent<UIMessageBox>()) boxes.push_back(box);
  }
  return boxes;
}

// The object at the '/'-joined names under root; a last name "Name#N" is the N-th live child of
// that name under the parent the names before it reach.
engine::SceneObject* FindUnder(engine::SceneObject& root, std::string_view path) {
  const std::size_t hash = path.rfind('#');
  const std::size_t slash = path.rfind('/');
  // A '#' before the last '/' is no index, and the whole path goes to Find. In
  // "UI_MarkerRoot/Marker#2" the slash is at 13 and the hash at 20, so the parent is
  // "UI_MarkerRoot" and the name the 6 characters from 14, "Marker".
  if (hash == std::string_view::npos || (slash != std::string_view::npos && hash < slash)) return root.Find(path);
  int nth = 0;
  const std::string_view digits = path.substr(hash + 1);
  // The number must fill the rest of the path. "#2x" stops early; a bare "#" or a number too big
  // for an int leaves nth at 0, which is refused along with "#0".
  if (std::from_chars(digits.data(), digits.data() + digits.size(), nth).ptr != digits.data() + digits.size() ||
      nth < 1)
    return nullptr;
  engine::SceneObject* parent = slash == std::string_view::npos ? &root : root.Find(path.substr(0, slash));
  if (!parent) return nullptr;
  const std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1,
                                            hash - (slash == std::string_view::npos ? 0 : slash + 1));
  for (engine::Transform* child : parent->transform().children()) {
    engine::SceneObject* object = &child->gameObject();
    // The countdown stands last so that only live children of the right name lower it: for "#2"
    // the first match brings nth to 1 and the second to 0.
    if (Usable(object) && object->name() == name && --nth == 0) return object;
  }
  return nullptr;
}

bool Shows(const engine::Handle<engine::Button>& button) { return button && Usable(&button->gameObject()); }

// "X Y" as two numbers, or nothing.
std::optional<engine::Vector2> PointOf(const std::string& text) {
  engine::Vector2 p;
  const char* end = text.data() + text.size();
  auto [afterX, ex] = std::from_chars(text.data(), end, p.x);
  // Exactly one blank may separate the numbers, as from_chars skips none: "10 20" reads, while "10
  // 20" and "10 20 " give nothing.
  if (ex != std::errc() || afterX == end || *afterX != ' ') return std::nullopt;
  auto [afterY, ey] = std::from_chars(afterX + 1, end, p.y);
  if (ey != std::errc() || afterY != end) return std::nullopt;
  return p;
}

}  // namespace

void ConsoleCommands::Add(std::string line) { pending_.push_back(std::move(line)); }

// Searches the canvas roots in the order listed and returns the first usable match. A window that
// matches by name but lacks the rest of the path does not end the search; the windows after it are
// still tried.
engine::SceneObject* ConsoleCommands::FindControl(const std::string& path) {
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) return nullptr;
  for (const auto* root : {&canvas->StaticUIRoot, &canvas->UnderLayUIRoot, &canvas->DynamicUIRoot, &canvas->MainUIRoot,
                           &canvas->OnTopUIRoot, &canvas->ResidentUIRoot}) {
    if (!Usable(root->get())) continue;
    for (engine::Transform* child : (*root)->transform().children()) {
      engine::SceneObject* window = &child->gameObject();
      if (!Usable(window)) continue;
      const UITemplateName* made = window->GetComponent<UITemplateName>();
      // The template name is tried before the object's own name; the null left by a window without
      // a template is skipped below.
      for (const std::string* name : {made ? &made->Name : nullptr, &window->name()}) {
        if (!name || name->empty()) continue;
        if (path == *name) return window;
        // The '/' has to follow the name directly, so window "Login" does not answer for
        // "LoginGame/Button". The length test comes first and keeps the index inside the path.
        if (path.size() > name->size() && path.compare(0, name->size(), *name) == 0 && path[name->size()] == '/') {
          engine::SceneObject* found = FindUnder(*window, std::string_view(path).substr(name->size() + 1));
          if (Usable(found)) return found;
        }
      }
    }
  }
  return nullptr;
}

engine::SceneObject* ConsoleCommands::Settled(const std::string& path) { return Settled(FindControl(path)); }

// A control first seen in frame 100 gives null and is returned from frame 101 on. Another object
// at the same path, or none, starts the wait again.
engine::SceneObject* ConsoleCommands::Settled(engine::SceneObject* found) {
  const std::int64_t frame = engine::Time::frameCount();
  if (!found || found != seen_.get()) {
    seen_ = found;
    seenFrame_ = frame;
    return nullptr;
  }
  return frame > seenFrame_ ? found : nullptr;
}

// False leaves the line at the front for the next frame, so a branch must return it only when
// running again from the top is right.
bool ConsoleCommands::Try(const std::string& line) {
  if (line == "ok" || line == "cancel") {
    bool ok = line == "ok";
    CanvasManager* canvas = CanvasManager::Instance();
    UI::MessageBox::UIMessageBox* box = canvas ? canvas->UIMessageBox.get() : nullptr;
    // The pre-game box, while visible, takes the answer before any box of the game screen.
    if (!box || !box->Visible()) {
      std::vector<UIMessageBox*> boxes = GameBoxes();
      if (boxes.empty()) return false;
      UIMessageBox* top = boxes.back();
      if (!Shows(top->UIButton_OK) && !Shows(top->UIButton_Cancel)) return false;
      const engine::Handle<engine::Button>& button = ok ? top->UIButton_OK : top->UIButton_Cancel;
      if (!Shows(button)) {
        std::fprintf(stderr, "client: the message box has no %s button\n", ok ? "OK" : "Cancel");
        return true;
      }
      button->Click();
      return true;
    }
    // A box without buttons is a wait; the answer that replaces it is the one meant.
    if (!box->ShowButtonOK && !box->ShowButtonCancel) return false;
    if (!(ok ? box->ShowButtonOK : box->ShowButtonCancel)) {
      std::fprintf(stderr, "client: the message box has no %s button\n", ok ? "OK" : "Cancel");
      return true;
    }
    if (ok) {
      box->ClickOK();
    } else {
      box->ClickCancel();
    }
    return true;
  }
  auto space = line.find(' ');
  // Without a blank the whole line is the verb and rest is empty; a lone "click" thus matches no
  // branch and ends at the hint.
  std::string verb = line.substr(0, space);
  std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
  if (verb == "click" && !rest.empty()) {
    engine::SceneObject* control = Settled(rest);
    if (!control) return false;
    // Click's own result decides: if it returns false, the line stays queued and the click is
    // tried again next frame.
    if (auto* button = control->GetComponent<engine::Button>()) return button->Click();
    if (auto* toggle = control->GetComponent<engine::Toggle>()) return toggle->Click();
    return false;
  }
  if (verb == "hold" && !rest.empty()) {
    // A hold spans several frames: the press returns false to keep the line queued, and later
    // tries come here without looking up the path. Pressed at 10.0 with a duration of 0.5, the
    // control is still held at 10.5 and let go in the first frame after that.
    if (UIHoverableObject* held = held_.get()) {
      // Let go a frame after the hold's time, so that its effect came first.
      if (engine::Time::time() - heldSince_ <= held->_HoverDuration) return false;
      held_ = nullptr;
      held->PointerUp();
      return true;
    }
    engine::SceneObject* control = Settled(rest);
    auto* hold = control ? control->GetComponent<UIHoverableObject>() : nullptr;
    if (!hold) return false;
    hold->PointerDown();
    held_ = hold;
    heldSince_ = engine::Time::time();
    return false;
  }
  if (verb == "type" && !rest.empty()) {
    auto gap = rest.find(' ');
    // The path ends at the first blank and the text keeps its own: "type A/B Bob Lee" puts "Bob
    // Lee" into A/B. With no text the field is emptied.
    std::string path = rest.substr(0, gap);
    engine::SceneObject* control = Settled(path);
    auto* field = control ? control->GetComponent<engine::InputField>() : nullptr;
    if (!field || !field->isActiveAndEnabled()) return false;
    field->SetText(gap == std::string::npos ? std::string() : rest.substr(gap + 1));
    field->EndEdit();
    return true;
  }
  if (verb == "tap") {
    // A point that does not parse falls through to the hint and is dropped instead of waiting.
    if (std::optional<engine::Vector2> p = PointOf(rest)) {
      // Pressed and released before the next frame, which sees both.
      engine::Input::PointerDown(*p);
      engine::Input::PointerUp();
      return true;
    }
  }
  if (verb == "stick") {
    std::optional<engine::Vector2> p = PointOf(rest);
    if (p || rest == "off") {
      PlayZone* zone = PlayZone::GlobalPlayZone();
      engine::JoyStick* stick = zone ? zone->JoyStick.get() : nullptr;
      if (!stick) return false;
      if (p) {
        stick->Hold(*p);
      } else {
        stick->Release();
      }
      return true;
    }
  }
  if (line == "draw") {
    // A frame after the screen was made: it has started and made its display.
    PlayZone* zone = PlayZone::GlobalPlayZone();
    if (!Settled(zone ? &zone->gameObject() : nullptr)) return false;
    std::printf("[draw list]\n%s[end of draw list]\n", engine::DrawList::Capture(scene()).ToString().c_str());
    std::fflush(stdout);
    return true;
  }
  if (verb == "draw" && !rest.empty()) {
    // No frame of settling: the list shows what the command before it has just done.
    if (!FindControl(rest)) return false;
    std::printf("[draw list]\n%s[end of draw list]\n", engine::DrawList::Capture(scene()).ToString().c_str());
    std::fflush(stdout);
    return true;
  }
  // The line first, so that the one not understood can be told among those played.
  Hint(line + ": type ok or cancel to answer the message box, or: type PATH TEXT, click PATH, hold PATH, tap X Y, "
              "stick X Y, stick off, draw, draw PATH");
  return true;
}

void ConsoleCommands::PrintNewBoxes() {
  // Only boxes that are gone leave the list. One that is merely hidden stays in it, and is not
  // printed again when it reappears.
  std::erase_if(printed_, [](const engine::Handle<UIMessageBox>& b) { return !b || b->gameObject().destroyed(); });
  for (UIMessageBox* box : GameBoxes()) {
    if (std::any_of(printed_.begin(), printed_.end(), [box](const auto& b) { return b.get() == box; })) continue;
    printed_.emplace_back(box);
    std::string buttons;
    if (Shows(box->UIButton_OK)) buttons += " [OK]";
    if (Shows(box->UIButton_Cancel)) buttons += " [Cancel]";
    std::printf("== %s ==\n%s\n%s\n", box->UIText_Title ? box->UIText_Title->text().c_str() : "",
                box->UIText_Content ? box->UIText_Content->text().c_str() : "",
                buttons.empty() ? " (no buttons)" : buttons.c_str());
    std::fflush(stdout);
  }
}

void ConsoleCommands::Update() {
  PrintNewBoxes();
  // Goes on within the same frame as long as commands finish, which lets "draw PATH" show what the
  // command before it has just done.
  while (!pending_.empty()) {
    const std::string& line = pending_.front();
    auto now = engine::Time::Monotonic();
    // The time runs from a command's first try, so waiting in the queue behind others costs it
    // nothing.
    if (!waiting_) {
      waiting_ = true;
      since_ = now;
    }
    if (!Try(line)) {
      if (now - since_ < kWait) return;
      // An unanswered "ok" or "cancel" is dropped and the next command gets its turn; any other
      // command that runs out of time ends the run.
      if (line == "ok" || line == "cancel") {
        std::fprintf(stderr, "client: no message box came for %s\n", line.c_str());
      } else {
        // Nothing after a missing control is played.
        std::string what = line.substr(line.find(' ') + 1);
        std::string missing = line == "draw" ? "game screen" : "control " + what.substr(0, what.find(' '));
        // For "type A/B hello" this reads: no control A/B for "type" within 30 s. It is built
        // before the queue is cleared, because line refers to the queue's front.
        std::string why = "no " + missing + " for \"" + line.substr(0, line.find(' ')) + "\" within " +
                          std::to_string(kWait.count()) + " s";
        pending_.clear();
        waiting_ = false;
        if (stopped) stopped(why);
        return;
      }
    }
    waiting_ = false;
    // Forgetting the control makes the next command wait a frame of its own, even for the same
    // path.
    seen_ = nullptr;
    pending_.pop_front();
  }
}

}  // namespace game
