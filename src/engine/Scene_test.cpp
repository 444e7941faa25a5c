/*
 * Checks frame order, activation, deferred destruction, handles, the transform tree and failing
 * callbacks, largely by comparing recorded callbacks. Recorders append to a shared trace and can
 * run a one-shot hook that creates, deactivates or destroys objects in the middle of a pass. A
 * test builds its objects, calls loop.Step to run a frame and takes the trace, which leaves it
 * empty for the next expectation. The cascade table gives each case its own Stage and compares
 * just the OnDisable and OnDestroy entries.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Records every callback as "<name>.<callback>".
struct Recorder : Component {
  Recorder(Trace* t, std::string n) : trace(t), name(std::move(n)) {}
  Trace* trace;
  std::string name;
  std::function<void()> onUpdate, onDisable, onDestroy;  // each runs once
  void Note(const char* what) { trace->push_back(name + "." + what); }
  // The hook is emptied before it is called, so a nested call finds nothing to run and a hook
  // installed by the call itself is kept.
  static void Once(std::function<void()>& f) {
    if (f) std::exchange(f, nullptr)();
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    Once(onUpdate);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override {
    Note("OnDisable");
    Once(onDisable);
  }
  void OnDestroy() override {
    Note("OnDestroy");
    Once(onDestroy);
  }
};

struct Stage {
  Trace trace;  // outlives the loop, whose teardown still records
  TestLoop loop;
  Scene& scene = loop.scene();
  // Adding the recorder to an active object delivers Awake and OnEnable at once, so Make itself
  // leaves two entries in the trace unless the parent is inactive.
  Recorder* Make(const std::string& name, SceneObject* parent = nullptr) {
    return scene.CreateObject(name, parent)->AddComponent<Recorder>(&trace, name);
  }
  Trace Take() { return std::exchange(trace, {}); }
};

struct SceneTest : ::testing::Test, Stage {};

TEST_F(SceneTest, FrameOrderForObjectsCreatedBeforeAndDuringAFrame) {
  Recorder* a = Make("a");
  EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable"}));
  // The Update pass stops at the count taken before b existed. The LateUpdate pass counts again
  // and does reach b, but skips it because its Start has not run yet.
  a->onUpdate = [&] { Make("b"); };
  loop.Step();
  // b is created during a's Update: it awakes at once and first runs in the next frame.
  EXPECT_EQ(Take(), (Trace{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  loop.Step();
  EXPECT_EQ(Take(), (Trace{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, DisableAndDestroyMidFrame) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  loop.Step();
  Take();
  // SetActive delivers its callbacks on the spot, while Destroy only marks b, which keeps it out
  // of the rest of this Update pass and out of LateUpdate. As b was enabled again before that, it
  // is owed one more OnDisable at the end of the frame.
  a->onUpdate = [&] {
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    Destroy(&b->gameObject());
  };
  loop.Step();
  // Destroyed during the frame: no further part in it, last rites at its end.
  EXPECT_EQ(Take(), (Trace{"a.Update", "b.OnDisable", "b.OnEnable", "a.LateUpdate", "b.OnDisable",
                           "b.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);
  loop.Step();
  EXPECT_EQ(Take(), (Trace{"a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, InactiveParentHoldsBackAwakeUntilActivation) {
  SceneObject* root = scene.CreateObject("root");
  root->SetActive(false);
  Recorder* child = Make("child", root);
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  loop.Step();
  EXPECT_TRUE(Take().empty());
  root->SetActive(true);
  EXPECT_EQ(Take(), (Trace{"child.Awake", "child.OnEnable"}));
  // RunFrame drops the waiting start of a component that is no longer enabled and clears its
  // queued mark, so enabling it later can queue it again.
  child->SetEnabled(false);
  loop.Step();
  EXPECT_EQ(Take(), (Trace{"child.OnDisable"}));  // never started while disabled
  child->SetEnabled(true);
  loop.Step();
  EXPECT_EQ(Take(), (Trace{"child.OnEnable", "child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(SceneTest, DestroyingAParentTakesItsChildrenParentsFirst) {
  Recorder* p = Make("p");
  Make("c", &p->gameObject());
  Make("other");
  loop.Step();
  Take();
  Destroy(&p->gameObject());
  loop.Step();
  // All OnDisable calls of a round come before its first OnDestroy, so the child is disabled
  // before its parent gets OnDestroy.
  EXPECT_EQ(Take(), (Trace{"other.Update", "other.LateUpdate", "p.OnDisable", "c.OnDisable", "p.OnDestroy",
                           "c.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);
  EXPECT_EQ(scene.Find("c"), nullptr);
}

TEST_F(SceneTest, HandlesResolveToNothingOnceTheTargetIsFreed) {
  Recorder* a = Make("a");
  Handle<Recorder> h(a);
  Handle<SceneObject> ho(&a->gameObject());
  Handle<Component> hc = h;
  // Destroys the component alone, so the handle to its object still resolves afterwards and the
  // object is left with no components.
  Destroy(a);
  EXPECT_TRUE(h);  // destruction is deferred to the end of the frame
  loop.Step();
  EXPECT_FALSE(h);
  EXPECT_FALSE(hc);
  EXPECT_TRUE(ho);
  EXPECT_EQ(ho->componentCount(), 0u);
  EXPECT_FALSE(Handle<Recorder>());
}

TEST_F(SceneTest, TreeFindReparentAndWorldPosition) {
  SceneObject* root = scene.CreateObject("root");
  SceneObject* a = scene.CreateObject("a", root);
  SceneObject* b = scene.CreateObject("b", a);
  EXPECT_EQ(root->Find("a/b"), b);
  // An object's lookup follows the path from its own children, so a bare "b" two levels down is
  // not found, while the scene's lookup goes through its active objects at any depth.
  EXPECT_EQ(root->Find("b"), nullptr);
  EXPECT_EQ(scene.Find("b"), b);
  root->transform().localPosition = {10, 20, 0};
  root->transform().localScale = {2, 2, 1};
  b->transform().localPosition = {1, 1, 0};
  // The root's scale applies to b's offset before the root's position is added: 10 + 2 * 1 = 12
  // and 20 + 2 * 1 = 22. The object a keeps its defaults and adds nothing.
  EXPECT_EQ(b->transform().position(), (Vector3{12, 22, 0}));
  EXPECT_FALSE(root->transform().SetParent(&b->transform()));  // no cycles
  ASSERT_TRUE(b->transform().SetParent(nullptr));
  EXPECT_EQ(b->transform().localPosition, (Vector3{1, 1, 0}));  // local layout kept
  EXPECT_EQ(a->transform().childCount(), 0u);
  root->SetActive(false);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_TRUE(b->activeInHierarchy());
  // While detached, b was untouched by the root's deactivation. Moving it under the inactive a
  // must refresh its state at once.
  ASSERT_TRUE(b->transform().SetParent(&a->transform()));
  EXPECT_FALSE(b->activeInHierarchy());
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  Log::SetEcho(false);
  Recorder* a = Make("a");
  Make("b");
  loop.Step();
  Take();
  // Callbacks are guarded one by one, so the exception costs neither b its Update nor a its own
  // LateUpdate.
  a->onUpdate = [] { throw std::runtime_error("update failed"); };
  loop.Step();
  EXPECT_EQ(Take(), (Trace{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  Log::SetEcho(true);
}

// Destroys its target when the sequence frame holding it is freed, as a spawned effect would.
struct DestroyOnExit {
  SceneObject* target;
  ~DestroyOnExit() { Destroy(target); }
};

// The loop never ends, so guard is destroyed only when the suspended coroutine frame is freed.
Sequence HoldsEffect(SceneObject* effect) {
  DestroyOnExit guard{effect};
  for (;;) co_await NextFrame{};
}

// The inner sequence is held by this one, so freeing the outer frame has to free the inner frame
// too for the effect to be destroyed.
Sequence WaitsOnNested(SceneObject* effect) { co_await HoldsEffect(effect); }

Trace Rites(const Trace& trace) {
  Trace out;
  for (const auto& t : trace)
    if (t.ends_with(".OnDisable") || t.ends_with(".OnDestroy")) out.push_back(t);
  return out;
}

// What last rites destroy (in callbacks or in the sequence frames they free) gets its own rites in a
// later round of the same flush, and only then is freed.
TEST(SceneCascade, WhatLastRitesDestroyIsTornDownBeforeItIsFreed) {
  using Destroyer = std::function<void()>;
  struct Case {
    const char* what;
    Destroyer (*setup)(Stage&);  // builds the objects, returns the first destruction
    Trace rites;
  };
  const Case cases[] = {
      {"OnDestroy destroys another object",
       [](Stage& s) -> Destroyer {
         Recorder* a = s.Make("a");
         Recorder* b = s.Make("b");
         a->onDestroy = [b] { Destroy(&b->gameObject()); };
         return [a] { Destroy(&a->gameObject()); };
       },
       {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}},
      {"a child's OnDestroy destroys its parent",
       [](Stage& s) -> Destroyer {
         Recorder* p = s.Make("p");
         Recorder* c = s.Make("c", &p->gameObject());
         // The child dies alone in the first round and is detached from p, so the second round,
         // which takes p, does not meet it again.
         c->onDestroy = [p] { Destroy(&p->gameObject()); };
         return [c] { Destroy(&c->gameObject()); };
       },
       {"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}},
      {"a component destroys its own object",
       [](Stage& s) -> Destroyer {
         Recorder* a = s.Make("a");
         a->gameObject().AddComponent<Recorder>(&s.trace, "a2");
         // The first round frees only this component. The hook marks the whole object, so a2 gets
         // its rites in the second round.
         a->onDestroy = [a] { Destroy(&a->gameObject()); };
         return [a] { Destroy(a); };
       },
       {"a.OnDisable", "a.OnDestroy", "a2.OnDisable", "a2.OnDestroy"}},
      {"a chain of three, through OnDestroy and OnDisable",
       [](Stage& s) -> Destroyer {
         Recorder* a = s.Make("a");
         Recorder* b = s.Make("b");
         Recorder* c = s.Make("c");
         a->onDestroy = [b] { Destroy(&b->gameObject()); };
         // Takes three rounds, one for each object, because a mark made during a round is
         // collected only by the next.
         b->onDisable = [c] { Destroy(&c->gameObject()); };
         return [a] { Destroy(&a->gameObject()); };
       },
       {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy"}},
      {"a parent destroyed while its child waits on a nested sequence",
       [](Stage& s) -> Destroyer {
         Recorder* p = s.Make("p");
         Recorder* c = s.Make("c", &p->gameObject());
         Recorder* fx = s.Make("fx");
         // Stopping c's sequences marks fx between the OnDisable and OnDestroy calls of the first
         // round, yet fx waits for the second, so its rites follow c.OnDestroy.
         c->StartSequence(WaitsOnNested(&fx->gameObject()));
         return [p] { Destroy(&p->gameObject()); };
       },
       {"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy", "fx.OnDisable", "fx.OnDestroy"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Stage s;
    // The one object no case destroys: it accounts for the final count of 1 and shows that frames
    // still run after the flush.
    s.Make("witness");
    Destroyer destroy = k.setup(s);
    s.loop.Step();
    s.Take();
    destroy();
    // The destruction was requested between frames and only marked its target; the flush at the
    // end of this frame carries it out.
    s.loop.Step();
    EXPECT_EQ(Rites(s.Take()), k.rites);
    EXPECT_EQ(s.scene.objectCount(), 1u);
    s.loop.Step();
    EXPECT_EQ(s.Take(), (Trace{"witness.Update", "witness.LateUpdate"}));
  }
}

TEST(SceneTeardown, FreeingTheSceneRunsLastRites) {
  // Declared outside the block because the scene's destructor still records into it. No frame is
  // run, so the trace has no Start, yet OnDisable and OnDestroy are delivered.
  Trace trace;
  {
    TestLoop loop;
    loop.scene().CreateObject("x")->AddComponent<Recorder>(&trace, "x");
  }
  EXPECT_EQ(trace, (Trace{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
}  // namespace engine
