/*
 * Loads the whole first scene in a test loop and checks it before and after StartGame. The first
 * test follows the scene's objects into Global, sees the managers under PreloadObjects appear only
 * once the game starts, and then steps the loop to watch the object pool fill. The second compares
 * the budget table with the kinds that register. Both rely on the fixture to set up and clear the
 * global state.
 */
#include "shell/FirstScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/AudioPlayer.h"
#include "audio/AudioRecorderAndPlayer.h"
#include "autoplay/RBStoryBoard.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/Global.h"
#include "shell/ItemCacheManager.h"
#include "shell/MainGame.h"
#include "shell/RBDownloadManager.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBObjectsManager.h"
#include "shell/RBTimerManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MinimapCanvasManager.h"
#include "world/FPSCounter.h"
#include "world/FollowTarget.h"
#include "world/SmoothCamera2D.h"

namespace game {
namespace {

// The loop is a member, so it exists before the constructor's body runs and is destroyed only
// after the destructor's body.
struct FirstSceneTest : ::testing::Test {
  FirstSceneTest() {
    engine::Log::SetEcho(false);
    // The raw string is cut in two so that the 256-character value can be generated in between.
    engine::Settings::Instance().LoadTexts(R"({"resourceKey": ")" + std::string(256, 'A') + R"("})");
  }
  // Templates, sorting layers and settings are global and would leak into the next test. The game
  // state is reset while the loop and its scene still exist.
  ~FirstSceneTest() override {
    ResetGameState();
    engine::Templates::Reset();
    engine::SortingLayers::Reset();
    engine::Settings::Instance().Reset();
    engine::Log::SetEcho(true);
  }
  engine::TestLoop loop;
};

TEST_F(FirstSceneTest, HandsItsCamerasToGlobalAndHoldsThePoolsUntilTheGameStarts) {
  engine::SceneObject* root = FirstScene::Load();
  ASSERT_NE(root, nullptr);
  MainGame* game = MainGame::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(&game->gameObject(), root);
  EXPECT_EQ(engine::SortingLayers::Names(), (std::vector<std::string>{"Default", "2D Object"}));
  // An assertion and not an expectation, because the lines below dereference these.
  ASSERT_TRUE(Global::MainCamera && Global::RadarMapCamera && Global::ObjectPreviewCameraTemplate &&
              Global::RenderPipeline2D);
  EXPECT_EQ(Global::MainCamera.get(), game->MainCamera.get());
  EXPECT_EQ(Global::RadarMapCamera->gameObject().name(), "RadarMapCamera");
  // The 512 is the target size that BuildScene sets on the template.
  EXPECT_EQ(Global::ObjectPreviewCameraTemplate->pixelWidth(), 512);
  EXPECT_FALSE(Global::ObjectPreviewCameraTemplate->gameObject().activeSelf());
  // The canvases too, each with its manager, the minimap one drawn above the main one.
  ASSERT_TRUE(Global::MainCanvas && Global::MinimapCanvas);
  EXPECT_EQ(Global::MainCanvas.get(), game->MainCanvas.get());
  EXPECT_EQ(Global::MainCanvas->gameObject().GetComponent<CanvasManager>(), CanvasManager::Instance());
  EXPECT_EQ(Global::MinimapCanvas->gameObject().GetComponent<MinimapCanvasManager>(),
            MinimapCanvasManager::Instance());
  EXPECT_GT(Global::MinimapCanvas->sortingOrder, Global::MainCanvas->sortingOrder);
  // The frame rate is measured beside the game; the cameras and the minimap wait for the leader.
  EXPECT_NE(root->GetComponent<FPSCounter>(), nullptr);
  EXPECT_NE(Global::MainCamera->gameObject().GetComponent<SmoothCamera2D>(), nullptr);
  EXPECT_NE(Global::RadarMapCamera->gameObject().GetComponent<FollowTarget>(), nullptr);
  EXPECT_NE(Global::MinimapCanvas->gameObject().GetComponent<FollowTarget>(), nullptr);
  // The voice recorder: one object with its recorder, player and their sound source.
  ASSERT_TRUE(Global::Recorder);
  EXPECT_EQ(Global::Recorder.get(), game->Recorder.get());
  engine::SceneObject& recorder = Global::Recorder->gameObject();
  EXPECT_EQ(recorder.name(), "Recorder");
  EXPECT_TRUE(recorder.activeInHierarchy());
  // The recorder's two references must point at the components on its own object, not at copies
  // elsewhere.
  EXPECT_EQ(Global::Recorder->Recorder.get(), recorder.GetComponent<AudioRecorder>());
  EXPECT_EQ(Global::Recorder->Player.get(), recorder.GetComponent<AudioPlayer>());
  EXPECT_NE(recorder.GetComponent<engine::AudioSource>(), nullptr);
  // Downloads work from the start, before the game does.
  ASSERT_NE(RBDownloadManager::Instance(), nullptr);
  EXPECT_TRUE(RBDownloadManager::Instance()->gameObject().activeInHierarchy());

  engine::SceneObject* preload = game->PreloadObjects.get();
  ASSERT_NE(preload, nullptr);
  EXPECT_FALSE(preload->activeSelf());
  // The step gives a manager that wakes late the chance to show itself before the instances are
  // checked for null.
  loop.Step();
  EXPECT_EQ(RBObjectPoolManager::Instance(), nullptr);
  EXPECT_EQ(RBUIElementPoolManager::Instance(), nullptr);
  EXPECT_EQ(ItemCacheManager::Instance(), nullptr);
  EXPECT_EQ(RBObjectsManager::Instance(), nullptr);

  // The instances are expected straight after this call, without a step: activating the preload
  // object is enough to wake its children.
  game->StartGame();
  EXPECT_TRUE(preload->activeInHierarchy());
  ASSERT_NE(RBObjectPoolManager::Instance(), nullptr);
  EXPECT_NE(RBUIElementPoolManager::Instance(), nullptr);
  EXPECT_NE(ItemCacheManager::Instance(), nullptr);
  EXPECT_NE(RBStoryBoard::Instance(), nullptr);
  EXPECT_NE(RBTimerManager::Instance(), nullptr);
  ASSERT_NE(RBObjectsManager::Instance(), nullptr);
  EXPECT_EQ(RBObjectsManager::Instance()->Renders.size(), FirstScene::Renders().size());
  loop.Steps(5);  // 50 a model, 10 a frame
  // The count is taken before the Instantiate call below asks the same pool for an object.
  auto& waiting = RBObjectPoolManager::Instance()->listSpawns["SpriteRenderer"];
  EXPECT_EQ(waiting.size(), 50u);
  EXPECT_NE(RBObjectPoolManager::Instance()->Instantiate<engine::SpriteRenderer>("SpriteRenderer"), nullptr);
  loop.Step();  // the standalone sound players come next
  EXPECT_NE(RBObjectPoolManager::Instance()->Instantiate<AudioPlayer>(AudioPlayer::kPoolName), nullptr);
  // Loading it again builds a second scene from the same templates.
  MainGame::Reset();
  // RegisterTemplates runs a second time here and must cope with names that are already
  // registered.
  EXPECT_NE(FirstScene::Load(), nullptr);
}

TEST_F(FirstSceneTest, EveryKindThatRegistersHasOneBudget) {
  // GSpriteTypes: all but None and FakeRole, which the window previews use unregistered.
  const std::set<int> registering = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
  // A multiset keeps duplicates, which a set would hide.
  std::multiset<int> listed;
  for (const auto& r : FirstScene::Renders()) {
    listed.insert(static_cast<int>(r.Type));
    EXPECT_GT(r.MaxRenderPerFrame, 0) << static_cast<int>(r.Type);
  }
  // Finds a kind that is missing or should not be listed.
  EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), registering);
  // Finds a kind listed twice: a second Monster row would leave the set above unchanged but make
  // 13 entries against 12.
  EXPECT_EQ(listed.size(), registering.size());
}

}  // namespace
}  // namespace game
