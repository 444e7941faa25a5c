/*
 * Takes a slot through opening, five ways of ending its window and reopening, and checks that a
 * missing template leaves it closed. Each test builds its own SlotWorld, which registers a small
 * template, builds the main canvas and steps the loop once before the slot is used.
 */
#include "ui/screen/WindowSlot.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/FirstScene.h"
#include "shell/NXBehaviour.h"

namespace game {
namespace {

// A window with a Close of its own, as the game's windows have.
class TestWindow : public NXBehaviour {
 public:
  std::function<void()> Close;
};

constexpr const char* kName = "Test/TestWindow";

struct SlotWorld {
  // Declared first and so destroyed last: the templates are reset only after the slot, the
  // registry and the loop are gone.
  struct Restart {
    ~Restart() { engine::Templates::Reset(); }
  } restart;
  engine::TestLoop loop;
  WindowSlotBase::Registry registry;
  WindowSlot<TestWindow> slot{registry, kName, WindowSlotBase::Layer::Main};
  CanvasManager* canvas = nullptr;

  SlotWorld() {
    // Registered with the folder in front, while the slot is given the bare kName.
    engine::Templates::Register(std::string(CanvasManager::kTemplateFolder) + kName, [](engine::SceneObject& root) {
      root.AddComponent<engine::RectTransform>();
      root.AddComponent<TestWindow>();
    });
    canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
    loop.Step();
  }
};

TEST(WindowSlotTest, OpensOnceAndReadsClosedWhoeverEndsTheWindow) {
  SlotWorld w;
  TestWindow* first = w.slot.Open();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(w.slot.Get(), first);
  EXPECT_EQ(w.slot.Open(), nullptr) << "open already";
  EXPECT_EQ(first->transform().parent(), &w.canvas->MainUIRoot->transform()) << "on its layer";

  struct Closer {
    const char* who;
    std::function<void(SlotWorld&, TestWindow&)> close;
  } closers[] = {
      {"the slot", [](SlotWorld& s, TestWindow&) { s.slot.Close(); }},
      {"the window's own Close", [](SlotWorld&, TestWindow& t) { t.Close(); }},
      {"anyone destroying it", [](SlotWorld&, TestWindow& t) { engine::Destroy(&t.gameObject()); }},
      {"its parent's end", [](SlotWorld& s, TestWindow&) { s.canvas->DestroyMainUI(); }},
      {"the screen's end", [](SlotWorld& s, TestWindow&) { s.registry.CloseAll(); }},
  };
  for (const auto& c : closers) {
    // The first pass ends the window opened above; each later pass ends the one the pass before it
    // left open, so Open is only a fallback here.
    TestWindow* open = w.slot.Get() ? w.slot.Get() : w.slot.Open();
    ASSERT_NE(open, nullptr) << c.who;
    c.close(w, *open);
    // No step has run since the close, so the slot has to read as closed within the same frame.
    EXPECT_EQ(w.slot.Get(), nullptr) << c.who << ": closed at once";
    TestWindow* again = w.slot.Open();
    ASSERT_NE(again, nullptr) << c.who << ": a reopen in the same frame";
    EXPECT_NE(again, open) << c.who << ": a fresh window";
    // Runs a frame after the reopen, to show that the end of the old window does not take the new
    // one with it.
    w.loop.Step();
    EXPECT_EQ(w.slot.Get(), again) << c.who;
  }
  TestWindow* before = w.slot.Get();
  TestWindow* reopened = w.slot.Reopen();
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened, before);
  w.slot.Close();
  w.slot.Close();  // closed: nothing
  EXPECT_FALSE(w.slot.IsOpen());
}

TEST(WindowSlotTest, AMissingTemplateIsNamedAndLeavesTheSlotEmpty) {
  SlotWorld w;
  WindowSlot<TestWindow> missing{w.registry, "Test/NoSuchWindow", WindowSlotBase::Layer::Dynamic};
  // Has to exist before Open, since the error line is logged during that call.
  engine::CapturedLog log("slot");
  EXPECT_EQ(missing.Open(), nullptr);
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_NE(log.Text("Error").find("Test/NoSuchWindow"), std::string::npos) << log.Text("Error");
}

}  // namespace
}  // namespace game
