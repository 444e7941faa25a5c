/*
 * Runs the manager against small archives built in a temporary folder, with a loop that advances
 * frames only when told to. The fixture creates the archives, the manager and a second component
 * that hosts the requesting sequences; the tests then issue loads, step the loop and check the
 * public maps, the handles and the log files. Asset reads finish in the background, so most tests
 * step until a condition holds. Where a purge must fall between a finished load and its delivery,
 * they wait for the completion without stepping.
 */
#include "shell/RBResourceManager.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/TextAsset.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/RBDebug.h"

namespace game {
namespace {

using engine::Sprite;
using engine::SoundClip;
using engine::testsupport::StepUntil;
using json = nlohmann::json;
constexpr auto kForever = RBResourceCacheType::CachedPermenently;

json Png(const std::string& name, int w, int h) {
  return {{"name", name}, {"png", {{"width", w}, {"height", h}, {"rgba", {200, 100, 50, 255}}}}};
}

const auto Config = engine::ConfigUnder;

struct ManagerTest : ::testing::Test {
  ManagerTest() {
    // The echo and debug settings outlive the fixture, so the destructor puts them back.
    engine::Log::SetEcho(false);
    RBDebug::EnableDebug = true;
    auto data = dir / "builtin/Data";
    std::filesystem::create_directories(data);
    // Cuts the 4 by 3 picture into two halves: hero_0 covers columns 0 and 1, hero_1 columns 2 and
    // 3. Only hero_1 sets pivotY, which a later test reads back.
    std::string sheet =
        "<sheet><sprite name=\"hero_0\" x=\"0\" y=\"0\" width=\"2\" height=\"3\"/>"
        "<sprite name=\"hero_1\" x=\"2\" y=\"0\" width=\"2\" height=\"3\" pivotY=\"0\"/></sheet>";
    // Two entries are broken on purpose: bad.png holds text, and wide.sheet.xml asks for a sprite
    // 9 pixels wide from a picture of 4. Both have to fail as sprites without disturbing their
    // neighbours.
    engine::testsupport::MakeZip(
        data / "chars.rpk",
        json::array({Png("hero.png", 4, 3), {{"name", "hero.sheet.xml"}, {"text", sheet}}, Png("plain.png", 2, 2),
                     {{"name", "tone.wav"}, {"wav", {{"rate", 8000}, {"channels", 1}, {"frames", 8}}}},
                     {{"name", "data.bin"}, {"text", "raw"}}, {{"name", "bad.png"}, {"text", "not a picture"}},
                     Png("wide.png", 4, 3),
                     {{"name", "wide.sheet.xml"},
                      {"text", "<sheet><sprite name=\"w\" x=\"0\" y=\"0\" width=\"9\" height=\"1\"/></sheet>"}}}));
    engine::testsupport::MakeZip(data / "perm.rpk", json::array({Png("icon.png", 2, 2)}));
    manager = loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
    // Requests run on a component of their own, as a caller's would, not on the manager that
    // serves them.
    requester = loop.scene().CreateObject("requester")->AddComponent<engine::Component>();
    loop.Step();  // starts the queue service
  }
  ~ManagerTest() override {
    RBDebug::Reset();
    engine::Log::SetEcho(true);
  }

  std::string Errors() const {
    return engine::ReadWholeFile(dir / "persistent/log" / engine::LogSink::FileName("Error", engine::Time::UtcNow()));
  }
  bool Logged(const std::string& line) const { return Errors().find(line) != std::string::npos; }
  // A line of the ordinary log, never on the error log.
  bool Traced(const std::string& line) const {
    // Requires the line in the ordinary log and its absence from the error log, so a trace written
    // at the wrong level fails.
    std::string ordinary =
        engine::ReadWholeFile(dir / "persistent/log" / engine::LogSink::FileName("Log", engine::Time::UtcNow()));
    return ordinary.find(line) != std::string::npos && !Logged(line);
  }
  // Starting runs the sequence up to its first wait, so its effect on the queue can be checked
  // before any step. One that ends within that first run gives id 0.
  engine::SequenceId Start(engine::Sequence s) { return requester->StartSequence(std::move(s)); }
  bool Running(engine::SequenceId id) const { return requester->sequences().Running(id); }
  // Waits in real time, between frames, until a finished load is queued to the main thread.
  bool CompletionQueued() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop is not stepped here, so the completion stays queued and a test can purge before it
    // is delivered. After 20 seconds the result is false instead of a hang.
    while (loop.app().completionQueue().Empty()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Declared before the loop because the loop's configuration uses its path. Members are destroyed
  // in reverse order, so the loop is gone before the folder is.
  engine::testsupport::TempFolder dir;
  engine::TestLoop loop{Config(dir.path())};
  RBResourceManager* manager = nullptr;
  engine::Component* requester = nullptr;
};

TEST_F(ManagerTest, TheInstanceIsTheComponent) {
  EXPECT_EQ(RBResourceManager::Instance(), manager);
  CachedArchive entry{"a.rpk", nullptr, kForever, 2};
  EXPECT_EQ(entry.ToString(), "Name: a.rpk, CacheType: CachedPermenently, RefCount: 2");
}

TEST_F(ManagerTest, TwoSameFrameRequestsForOneAssetMakeOneLoad) {
  manager->LoadArchive("chars.rpk");
  std::vector<bool> calls;
  auto record = [&](bool b) { calls.push_back(b); };
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "hero", false, record));
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "hero", false, record));
  // Both sequences have run to their first wait: the first queued the key, the second found it
  // pending and added nothing.
  EXPECT_EQ(manager->WaitToBeLoadedItems.size(), 1u);
  EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.contains("chars.rpk_hero"));
  ASSERT_TRUE(StepUntil(loop, [&] { return calls.size() == 2; }));
  // The first request queued the load and gets true, the second only waited and gets false.
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
  auto& bundle = *manager->Cache_Archives.at("chars.rpk").Bundle;
  EXPECT_EQ(bundle.assetLoads(), 1u);
  auto hero = manager->GetAsset<Sprite>("chars.rpk", "hero");
  ASSERT_TRUE(hero);
  // The archive has no sprite called "hero" itself; the name leads to hero.sheet.xml, and the
  // first sprite of the sheet is what comes back.
  EXPECT_EQ(hero->name(), "hero_0");
  EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.empty());

  // Already cached: false within the first step, and no load.
  calls.clear();
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "hero", false, record));
  EXPECT_EQ(calls, (std::vector<bool>{false}));
  EXPECT_TRUE(manager->WaitToBeLoadedItems.empty());
  EXPECT_EQ(bundle.assetLoads(), 1u);
}

TEST_F(ManagerTest, AnAssetOfAnArchiveNotCachedNeverCallsBack) {
  bool called = false;
  auto id = Start(manager->LoadAssetAsync<Sprite>("nope.rpk", "hero", false, [&](bool) { called = true; }));
  // The sequence ends in its first run because the archive has no entry, so there is nothing left
  // to wait for. The callback stays silent, unlike for a load that was queued and then failed.
  EXPECT_EQ(id, 0u);
  loop.Steps(5);
  EXPECT_FALSE(called);
  EXPECT_TRUE(Logged("Load asset hero from bundle nope.rpk error -> No corresponding Bundle found."));
  EXPECT_FALSE(manager->LoadAsset<Sprite>("nope.rpk", "hero", false));
}

TEST_F(ManagerTest, TwoSameFrameArchiveLoadsOpenItOnceWithTwoReferences) {
  auto first = Start(manager->LoadArchiveAsync("chars.rpk"));
  auto second = Start(manager->LoadArchiveAsync("chars.rpk"));
  EXPECT_EQ(manager->WaitToBeLoadedItems.size(), 1u);
  ASSERT_TRUE(StepUntil(loop, [&] { return !Running(first) && !Running(second); }));
  // One reference comes from adding the archive for the first request and one from the second
  // request after its wait. The next call finds the entry and makes it 3 without a step.
  EXPECT_EQ(manager->Cache_Archives.at("chars.rpk").ReferenceCount, 2);
  Start(manager->LoadArchiveAsync("chars.rpk"));  // cached: one more reference at once
  EXPECT_EQ(manager->Cache_Archives.at("chars.rpk").ReferenceCount, 3);
  EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.empty());
}

TEST_F(ManagerTest, PurgeKeepsOnlyWhatIsResidentAndHandlesResolveToNothing) {
  manager->LoadArchive("perm.rpk", kForever);
  // Archive and asset are both permanent: the purge closes an archive that is not, together with
  // the assets loaded from it.
  ASSERT_TRUE(manager->LoadAsset<Sprite>("perm.rpk", "icon", false, kForever));
  manager->LoadArchive("chars.rpk");
  ASSERT_TRUE(manager->LoadAssetWithSubAssets<Sprite>("chars.rpk", "hero", false));
  EXPECT_TRUE(Traced("Begin load subassets of Bundle = chars.rpk - Asset = hero"));
  ASSERT_TRUE(manager->LoadAsset<SoundClip>("chars.rpk", "tone", false));
  auto icon = manager->GetAsset<Sprite>("perm.rpk", "icon");
  auto hero1 = manager->GetSubAsset<Sprite>("chars.rpk", "hero", "hero_1");
  auto tone = manager->GetAsset<SoundClip>("chars.rpk", "tone");
  auto subs = manager->GetSubAssets("chars.rpk", "hero");
  auto archive = manager->GetArchive("chars.rpk");
  ASSERT_TRUE(icon && hero1 && tone && subs && archive);
  EXPECT_EQ(subs->size(), 2u);
  bool called = false;
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "plain", false, [&](bool) { called = true; }));
  // No frame has passed since the request, so the purge meets an item that is still in the queue.
  ASSERT_FALSE(manager->WaitToBeLoadedItems.empty());

  manager->OnSceneChanged();
  EXPECT_EQ(manager->Cache_Archives.size(), 1u);
  EXPECT_TRUE(manager->HasBundle("perm.rpk"));
  EXPECT_EQ(manager->Cache_Resources.size(), 1u);
  EXPECT_TRUE(manager->HasAsset("perm.rpk", "icon"));
  EXPECT_TRUE(manager->WaitToBeLoadedItems.empty());
  EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.empty());
  // The handles were valid before the purge and own nothing, so they now resolve to nothing.
  EXPECT_FALSE(hero1);
  EXPECT_FALSE(tone);
  EXPECT_FALSE(archive);
  // `subs` still owns the map, but the purge emptied the shared map itself, so the caller finds no
  // stale names.
  EXPECT_TRUE(subs->empty());
  ASSERT_TRUE(icon);
  // The permanent sprite keeps its texture: the purge destroys textures only for the entries it
  // removes.
  EXPECT_TRUE(icon->texture());
  // The request that was waiting ends and finds nothing.
  ASSERT_TRUE(StepUntil(loop, [&] { return called; }));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "plain"));
}

TEST_F(ManagerTest, CompletionsFromBeforeAPurgeAreDropped) {
  // An asset load whose completion is waiting when the purge comes: it would have let go of the
  // (permanent) archive and cached the asset.
  manager->LoadArchive("perm.rpk", kForever);
  // Asks for the archive to be removed after loading. If the stale completion were obeyed, Bundle
  // would become null and the check further down would notice.
  Start(manager->LoadAssetAsync<Sprite>("perm.rpk", "icon", true, nullptr, kForever));
  // One step lets the queue service start the load; its completion is then awaited outside the
  // loop.
  loop.Step();
  ASSERT_TRUE(CompletionQueued());
  manager->OnSceneChanged();
  bool again = false;
  // The same key again, now without removing the archive, so the old and the new completion differ
  // only in their purge count and this flag.
  Start(manager->LoadAssetAsync<Sprite>("perm.rpk", "icon", false, [&](bool) { again = true; }, kForever));
  loop.Step();  // the stale completion arrives first
  EXPECT_FALSE(manager->HasAsset("perm.rpk", "icon"));
  EXPECT_TRUE(manager->Cache_Archives.at("perm.rpk").Bundle);
  // The stale completion must not erase the name, which now belongs to the second request;
  // otherwise that request would end with nothing loaded.
  EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.contains("perm.rpk_icon"));
  ASSERT_TRUE(StepUntil(loop, [&] { return again; }));
  EXPECT_TRUE(manager->HasAsset("perm.rpk", "icon"));

  // An archive load the same way.
  auto id = Start(manager->LoadArchiveAsync("chars.rpk"));
  loop.Step();
  ASSERT_TRUE(CompletionQueued());
  manager->OnSceneChanged();
  loop.Step();
  EXPECT_FALSE(manager->HasBundle("chars.rpk"));
  // The purge removed the pending name, so the waiting sequence ends although its archive was
  // dropped.
  EXPECT_FALSE(Running(id));
}

TEST_F(ManagerTest, LoadsThatCannotStartReleaseTheirNameAtOnce) {
  manager->LoadArchive("chars.rpk");
  bool called = false;
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "hero", false, [&](bool) { called = true; }));
  // The archive is let go before the queued load is served.
  ASSERT_TRUE(manager->LoadAsset<SoundClip>("chars.rpk", "tone", true));
  EXPECT_FALSE(manager->Cache_Archives.at("chars.rpk").Bundle);
  // This step takes the item, finds no open archive and erases the name without starting a load.
  loop.Step();
  EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.empty());
  ASSERT_TRUE(StepUntil(loop, [&] { return called; }));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "hero"));

  // The first two names are refused before a path is built. The third passes that check and fails
  // on opening, hence "failed" instead of "refused" in its line.
  struct Case {
    const char* name;
    const char* line;
  } cases[] = {{"../builtin/Data/perm.rpk", "Load archive ../builtin/Data/perm.rpk refused"},
               {"/etc/perm.rpk", "Load archive /etc/perm.rpk refused"},
               {"missing.rpk", "Load archive missing.rpk failed"}};
  for (const auto& c : cases) {
    auto id = Start(manager->LoadArchiveAsync(c.name));
    ASSERT_TRUE(StepUntil(loop, [&] { return !Running(id); })) << c.name;
    EXPECT_FALSE(manager->HasBundle(c.name));
    EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.empty());
    EXPECT_TRUE(Logged(c.line)) << c.line;
    // The synchronous load goes through the same path check and must leave no entry either.
    manager->LoadArchive(c.name);
    EXPECT_FALSE(manager->HasBundle(c.name));
  }
}

TEST_F(ManagerTest, ABackgroundLoadThatThrowsReleasesItsWaiters) {
  manager->LoadArchive("chars.rpk");
  // Makes archive reads throw, so the loads start normally and fail only afterwards, in the
  // background.
  engine::SetArchiveReadHookForTesting([](std::string_view) { throw std::bad_alloc(); });
  std::vector<bool> calls;
  auto record = [&](bool b) { calls.push_back(b); };
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "hero", false, record));
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "hero", false, record));
  // A different key, so this request queues a load of its own and gets true, while the second
  // request for "hero" gets false.
  Start(manager->LoadAssetWithSubAssetsAsync<Sprite>("chars.rpk", "plain", false, record));
  // The time limit turns a waiter that is not released into a failed test instead of an endless
  // one.
  bool released = StepUntil(loop, [&] { return calls.size() == 3; }, std::chrono::seconds(5));
  // Removed before the assertion: a failing ASSERT leaves the test at once and would pass the
  // throwing hook on to later tests.
  engine::SetArchiveReadHookForTesting(nullptr);
  ASSERT_TRUE(released);
  EXPECT_EQ(calls, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "hero"));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "plain"));
  EXPECT_TRUE(manager->WaitToBeLoadedItemsByName.empty());
  EXPECT_TRUE(Logged("chars.rpk, asset hero: the background load failed: std::bad_alloc"));
  // The names are free again: the next request loads.
  calls.clear();
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "hero", false, record));
  ASSERT_TRUE(StepUntil(loop, [&] { return calls.size() == 1; }));
  EXPECT_TRUE(manager->GetAsset<Sprite>("chars.rpk", "hero"));
}

TEST_F(ManagerTest, ReleasedArchivesStayUsableUntilThePurge) {
  manager->LoadArchive("chars.rpk");
  EXPECT_TRUE(manager->GetArchive("chars.rpk"));
  // Loading gives one reference and GetArchive a second; the two releases below bring the count to
  // 0. The empty and the unknown name are ignored.
  EXPECT_EQ(manager->Cache_Archives.at("chars.rpk").ReferenceCount, 2);
  manager->ReleaseBundle("chars.rpk");
  manager->ReleaseBundle("chars.rpk");
  manager->ReleaseBundle("");
  manager->ReleaseBundle("other.rpk");
  EXPECT_EQ(manager->Cache_Archives.at("chars.rpk").ReferenceCount, 0);
  // A count of 0 does not close the archive, so it can still be loaded from.
  EXPECT_TRUE(manager->LoadAsset<Sprite>("chars.rpk", "plain", false));
  EXPECT_TRUE(manager->GetAsset<Sprite>("chars.rpk", "plain"));
}

TEST_F(ManagerTest, RemoveAfterLoadingKeepsTheAssetAndDropsTheArchive) {
  manager->LoadArchive("chars.rpk");
  ASSERT_TRUE(manager->LoadAsset<Sprite>("chars.rpk", "hero", true));
  // Letting go closes the archive but keeps its entry, so HasBundle stays true while GetArchive
  // has nothing to give.
  EXPECT_TRUE(manager->HasBundle("chars.rpk"));
  EXPECT_FALSE(manager->Cache_Archives.at("chars.rpk").Bundle);
  EXPECT_FALSE(manager->GetArchive("chars.rpk"));
  auto hero = manager->GetAsset<Sprite>("chars.rpk", "hero");
  ASSERT_TRUE(hero);
  ASSERT_TRUE(hero->texture());
  // The sprite is 2 pixels wide but its texture is the whole 4 pixel picture, still alive after
  // the archive was closed.
  EXPECT_EQ(hero->texture()->width(), 4);
  EXPECT_FALSE(manager->LoadAsset<Sprite>("chars.rpk", "plain", false));
  bool called = false;
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "plain", false, [&](bool) { called = true; }));
  // The entry still exists, so the request is queued and its callback runs, unlike for an archive
  // without an entry.
  ASSERT_TRUE(StepUntil(loop, [&] { return called; }));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "plain"));
}

TEST_F(ManagerTest, AssetsOfAnotherTypeAreNotCached) {
  manager->LoadArchive("chars.rpk");
  // True means that the load was carried out; the asset was refused for its type and only logged.
  EXPECT_TRUE(manager->LoadAsset<Sprite>("chars.rpk", "bad", false));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "bad"));
  EXPECT_TRUE(Logged("Can not find Asset, Bundle = chars.rpk, Asset = bad, Type = engine::Sprite, FullName = chars.rpk_bad"));
  EXPECT_TRUE(manager->LoadAsset<SoundClip>("chars.rpk", "data.bin", false));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "data.bin"));
  // A type that is neither Sprite nor SoundClip loads the raw entry, here as a TextAsset, which
  // matches the requested type exactly.
  EXPECT_TRUE(manager->LoadAsset<engine::TextAsset>("chars.rpk", "data.bin", false));
  EXPECT_EQ(manager->GetAsset<engine::TextAsset>("chars.rpk", "data.bin")->text(), "raw");
  EXPECT_FALSE(manager->GetAsset<Sprite>("chars.rpk", "data.bin"));  // there, but not as a sprite

  std::vector<bool> calls;
  auto record = [&](bool b) { calls.push_back(b); };
  Start(manager->LoadAssetWithSubAssetsAsync<Sprite>("chars.rpk", "wide", false, record));
  Start(manager->LoadAssetAsync<Sprite>("chars.rpk", "bad", false, record));
  // The general type selects the raw entry, so even a sound file arrives as a TextAsset.
  Start(manager->LoadAssetAsync<engine::Asset>("chars.rpk", "tone.wav", false, record));
  ASSERT_TRUE(StepUntil(loop, [&] { return calls.size() == 3; }));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "wide"));
  EXPECT_TRUE(Traced("Begin load subassets of Bundle = chars.rpk - Asset = wide"));
  EXPECT_TRUE(Logged("Can not find SubAssets, Bundle = chars.rpk, Asset = wide, Type = engine::Sprite, FullName = chars.rpk_wide"));
  EXPECT_FALSE(manager->HasAsset("chars.rpk", "bad"));
  // The general type takes whatever comes: here the raw entry.
  EXPECT_TRUE(manager->GetAsset<engine::TextAsset>("chars.rpk", "tone.wav"));
}

TEST_F(ManagerTest, SubAssetsAndTheirLookups) {
  manager->LoadArchive("chars.rpk");
  bool done = false;
  Start(manager->LoadAssetWithSubAssetsAsync<Sprite>("chars.rpk", "hero", false, [&](bool) { done = true; }));
  ASSERT_TRUE(StepUntil(loop, [&] { return done; }));
  auto subs = manager->GetSubAssets("chars.rpk", "hero");
  ASSERT_TRUE(subs);
  EXPECT_EQ(subs->size(), 2u);
  EXPECT_EQ(manager->GetAsset<Sprite>("chars.rpk", "hero")->name(), "hero_0");
  auto hero1 = manager->GetSubAsset<Sprite>("chars.rpk", "hero", "hero_1");
  ASSERT_TRUE(hero1);
  // The sheet's x, y, width and height for hero_1 come back unchanged as 2, 0, 2, 3.
  EXPECT_EQ(hero1->rect(), (engine::PixelRect{2, 0, 2, 3}));
  EXPECT_EQ(hero1->pivotY(), 0.f);
  // The sub-asset exists but is a sprite, so asking for a sound gives an empty handle.
  EXPECT_FALSE(manager->GetSubAsset<SoundClip>("chars.rpk", "hero", "hero_1"));

  // From here each lookup fails one stage later: no archive, no parent asset, no such sub-asset.
  // The log line tells them apart.
  EXPECT_FALSE(manager->GetSubAsset<Sprite>("none.rpk", "hero", "hero_1"));
  EXPECT_TRUE(Logged("No bundle -> none.rpk found"));
  // The archive does contain "plain", but it was not loaded, and a lookup does not load anything.
  EXPECT_FALSE(manager->GetSubAsset<Sprite>("chars.rpk", "plain", "hero_1"));
  EXPECT_TRUE(Logged("Get SubAsset -> hero_1 faild -> No corresponding parent Asset chars.rpk_plain found."));
  EXPECT_FALSE(manager->GetSubAsset<Sprite>("chars.rpk", "hero", "hero_9"));
  EXPECT_TRUE(Logged("Get SubAsset -> hero_9 faild -> No corresponding SubAsset found inside Asset chars.rpk_hero."));
  EXPECT_FALSE(manager->GetAsset<Sprite>("chars.rpk", "plain"));
  EXPECT_TRUE(Logged("Get Asset -> chars.rpk_plain faild -> No corresponding Asset found."));
  EXPECT_FALSE(manager->GetSubAssets("chars.rpk", "plain"));
  EXPECT_TRUE(Logged("Get SubAssets faild -> No corresponding parent Asset chars.rpk_plain found."));

  // Destroyed with its archive while its entry stays: present, but nothing.
  manager->Cache_Archives.at("chars.rpk").Bundle->Unload(true);
  EXPECT_FALSE(manager->GetSubAsset<Sprite>("chars.rpk", "hero", "hero_1"));
  EXPECT_TRUE(Logged("Get SubAsset -> hero_1 faild -> SubAsset is NULL."));
}

}  // namespace
}  // namespace game
