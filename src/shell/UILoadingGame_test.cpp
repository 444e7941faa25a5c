// The game-data loading screen, and the chain from it to the login window over the sample data.

#include "shell/UILoadingGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "data/load/LoadConfig.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/FirstScene.h"
#include "shell/GameInfo.h"
#include "shell/MainGame.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/UILoginGame.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const auto SampleKey = testsupport::SampleResourceKey;

// Persistent data goes to the folder the caller gives, while the built-in data comes from the
// sample.
engine::ApplicationConfig SampleConfig(const fs::path& persistent) {
  engine::ApplicationConfig c;
  c.persistentDataPath = persistent;
  c.builtInDataPath = testsupport::SampleData();
  return c;
}

// Members are built in declaration order: dir gives the loop its path, the loop's scene holds
// root, and canvas and cache are built on root. The constructor body runs after them and the
// destructor body before they go, so both work with the scene standing.
struct UILoadingGameTest : ::testing::Test {
  UILoadingGameTest() {
    engine::Log::SetEcho(false);
    // Set before a test body can start a load that reads the sample's archives.
    RBResourceCrypto::SetKey(SampleKey());
    Super::RegisterTemplates();
  }
  ~UILoadingGameTest() override {
    ResetGameState();
    engine::Templates::Reset();
    // Echo comes back last, so whatever the teardown logs stays quiet too.
    engine::Log::SetEcho(true);
  }

  // The window of that kind on the dynamic layer, or null.
  template <class T>
  T* Shown() {
    for (engine::Transform* child : canvas->DynamicUIRoot->transform().children()) {
      // A destroyed window stays among the children until its deferred destruction runs; without
      // this check a screen already replaced would still be found.
      if (child->gameObject().destroyed()) continue;
      if (T* window = child->gameObject().GetComponent<T>()) return window;
    }
    return nullptr;
  }

  engine::TempFolder dir;
  engine::TestLoop loop{SampleConfig(dir.path())};
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*root);
  RBResourceManager* cache = root->AddComponent<RBResourceManager>();
};

TEST_F(UILoadingGameTest, ShowsTheVersionAndEachReportOfTheLoadItStarts) {
  MainGame::GameInfo = std::make_shared<GameInfo>();
  MainGame::GameInfo->Version = "1.0";
  MainGame::GameInfo->ResourceVersion = "25";
  Super::ShowLoadingGame();
  auto* screen = Shown<UILoadingGame>();
  ASSERT_NE(screen, nullptr);
  // The window exists as soon as ShowLoadingGame returns, but its texts and the loader object come
  // from Start, which needs this step.
  loop.Step();
  EXPECT_EQ(screen->UIText_VersionText->text(), "1.0_25");
  EXPECT_EQ(screen->UIText_LoadingText->text(), "Đang tải dữ liệu, xin chờ giây lát...");
  EXPECT_EQ(screen->UIText_LoadingPercent->text(), "0%");
  EXPECT_EQ(screen->UISlider_LoadingProgressBar->value(), 0.f);

  engine::SceneObject* loader = loop.scene().Find("LoadConfig");
  ASSERT_NE(loader, nullptr);
  LoadConfig* load = loader->GetComponent<LoadConfig>();
  ASSERT_TRUE(load && load->OnProgressBarReport && load->OnLoadFinish && load->OnLoadFailed);
  // The callback is called by hand to fix the numbers: 37 gives the text "37%" and a slider value
  // of 37 / 100 = 0.37.
  load->OnProgressBarReport(37, "Đang đọc bảng kỹ năng");
  EXPECT_EQ(screen->UIText_LoadingText->text(), "Đang đọc bảng kỹ năng");
  EXPECT_EQ(screen->UIText_LoadingPercent->text(), "37%");
  EXPECT_FLOAT_EQ(screen->UISlider_LoadingProgressBar->value(), 0.37f);
}

TEST_F(UILoadingGameTest, AFailedLoadShowsTheBoxWithoutButtonsAndTheRunEndsAFailure) {
  Super::ShowLoadingGame();
  loop.Step();
  engine::SceneObject* loader = loop.scene().Find("LoadConfig");
  ASSERT_NE(loader, nullptr);
  // Calling the callback directly needs no damaged archive. The reason passed here does not reach
  // the box, whose text is fixed; the exit code is set at this point, before anything ends the
  // run.
  loader->GetComponent<LoadConfig>()->OnLoadFailed("Config.rpk: Assets/Config/Npc.xml: the file is not in the archive");
  auto& box = *canvas->UIMessageBox;
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.Title, "Lỗi tải dữ liệu");
  EXPECT_EQ(box.Content, "Không thể tải dữ liệu từ file Config.rpk. Hãy kiểm tra!");
  EXPECT_FALSE(box.ShowButtonOK || box.ShowButtonCancel);
  EXPECT_EQ(loop.app().exitCode(), MainGame::kFatalExitCode) << "whatever then ends the run";
}

TEST_F(UILoadingGameTest, TheChainGoesFromTheLoadedDataToTheLoginWindowOverTheLoginScene) {
  Super::ShowLoadingGame();
  auto* loading = Shown<UILoadingGame>();
  ASSERT_NE(loading, nullptr);
  // Runs the actual load over the sample data. The wait spans the load and the one-second pause
  // before NextStep, and it is an ASSERT because the lines below dereference the login window.
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return Shown<UILoginGame>() != nullptr; }));
  EXPECT_EQ(Shown<UILoadingGame>(), nullptr) << "the loading screen is removed";
  EXPECT_EQ(Shown<UILoginGame>()->gameObject().name(), "UILoginGame");
  ASSERT_TRUE(Super::LoginScene);
  EXPECT_EQ(Super::LoginScene->transform().parent(), &canvas->DynamicUIRoot->transform());

  // The login scene's music, from the sample's archive.
  auto* player = Super::LoginScene->gameObject().GetComponentInChildren<AudioPlayer>();
  ASSERT_NE(player, nullptr);
  const auto* speaker = player->gameObject().GetComponent<engine::AudioSource>();
  // Gives the clip heard from this one speaker, or an empty string while it is silent, so sound
  // from another source cannot satisfy the check.
  auto heard = [speaker] {
    for (const engine::AudioSource::Heard& h : engine::AudioSource::Audible()) {
      if (h.source == speaker) return h.clip;
    }
    return std::string();
  };
  // The music need not be audible in the frame that shows the login window, so the loop is stepped
  // until it is.
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return !heard().empty(); }));
  EXPECT_EQ(heard(), "login_theme");
  EXPECT_TRUE(player->IsRepeat);
  EXPECT_EQ(player->ActivateAfter, 0.f);
  EXPECT_EQ(player->RepeatTimer, 0.f);
  EXPECT_EQ(player->Volume, 1.f);
}

}  // namespace
}  // namespace game
