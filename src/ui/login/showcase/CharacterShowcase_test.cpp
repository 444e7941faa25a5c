// The sect showcases: the 28 frame lists against the role screens' table, and the frame sequence on
// game time with the frames the pack tool makes for the sample data.

#include "ui/login/showcase/CharacterShowcase.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/ResetGameState.h"
#include "ui/core/RBUIResourceManager.h"
#include "ui/core/SpriteFromArchive.h"

#ifndef CLIENT_SAMPLE_DATA
#error "CLIENT_SAMPLE_DATA (the packed sample data) comes from data/CMakeLists.txt"
#endif

namespace game {
namespace {

TEST(CharacterShowcaseTable, TheTwentyEightListsAsTheRoleScreensName) {
  struct Expected {
    const char* behaviour;
    std::size_t action;
    const char* first;  // first and last action frame, the first stand frame, without ".rpk"
    const char* last;
    std::size_t stand;
    const char* firstStand;
  };
  const std::vector<Expected> part = {
      {"CharacterSThieuLam", 26, "Phai/ThieuLam/M2_SL_ACTION_0002", "Phai/ThieuLam/M2_SL_ACTION_0052", 16,
       "Phai/ThieuLam/M2_SL_stand_0001"},
      {"CharacterSThienVuongNam", 31, "Phai/ThienVuong/Nam/M2_TW_action_0001", "Phai/ThienVuong/Nam/M2_TW_action_0061", 16,
       "Phai/ThienVuong/Nam/M2_TW_stand_0001"},
      {"CharacterSThienVuongNu", 31, "Phai/ThienVuong/Nu/F2_TW_action_0001", "Phai/ThienVuong/Nu/F2_TW_action_0061", 16,
       "Phai/ThienVuong/Nu/F2_TW_stand_0001"},
      {"CharacterSDuongMonNam", 36, "Phai/DuongMon/Nam/M2_TM_action_0002", "Phai/DuongMon/Nam/M2_TM_action_0072", 16,
       "Phai/DuongMon/Nam/M2_TM_stand_0001"},
      {"CharacterSDuongMonNu", 32, "Phai/DuongMon/Nu/F2_TM_action_0002", "Phai/DuongMon/Nu/F2_TM_action_0064", 16,
       "Phai/DuongMon/Nu/F2_TM_stand_0001"},
      {"CharacterSNguDocNam", 27, "Phai/NguDoc/Nam/M2_5d_action_0001", "Phai/NguDoc/Nam/M2_5d_action_0053", 16,
       "Phai/NguDoc/Nam/M2_5d_stand_0001"},
      {"CharacterSNguDocNu", 36, "Phai/NguDoc/Nu/F2_5D_action_0000", "Phai/NguDoc/Nu/F2_5D_action_0070", 15,
       "Phai/NguDoc/Nu/F2_5D_stand_0001"},
      {"CharacterSNgaMiNu", 31, "Phai/NgaMi/Nu/F2_EM_action_0001", "Phai/NgaMi/Nu/F2_EM_action_0061", 16,
       "Phai/NgaMi/Nu/F2_EM_stand_0001"},
      {"CharacterSThuyYenNam", 30, "Phai/ThuyYen/Nam/M2_CY_action_0000", "Phai/ThuyYen/Nam/M2_CY_action_0058", 16,
       "Phai/ThuyYen/Nam/M2_CY_stand_0001"},
      {"CharacterSThuyYenNu", 30, "Phai/ThuyYen/Nu/F2_CY_action_0000", "Phai/ThuyYen/Nu/F2_CY_action_0058", 16,
       "Phai/ThuyYen/Nu/F2_CY_stand_0001"},
      {"CharacterSCaiBangNam", 45, "Phai/CaiBang/Nam/M2_GB_ACTION_0000", "Phai/CaiBang/Nam/M2_GB_ACTION_0088", 16,
       "Phai/CaiBang/Nam/M2_GB_stand_0001"},
      {"CharacterSCaiBangNu", 41, "Phai/CaiBang/Nu/F2_GB_action_0000", "Phai/CaiBang/Nu/F2_GB_action_0080", 16,
       "Phai/CaiBang/Nu/F2_GB_stand_0001"},
      {"CharacterSThienNhanNam", 31, "Phai/ThienNhan/Nam/M2_TR_action_0001", "Phai/ThienNhan/Nam/M2_TR_action_0061", 16,
       "Phai/ThienNhan/Nam/M2_TR_stand_0001"},
      {"CharacterSThienNhanNu", 33, "Phai/ThienNhan/Nu/F2_TR_action_0001", "Phai/ThienNhan/Nu/F2_TR_action_0065", 16,
       "Phai/ThienNhan/Nu/F2_TR_stand_0001"},
      {"CharacterSVoDangNam", 31, "Phai/VoDang/Nam/M2_WD_action_0001", "Phai/VoDang/Nam/M2_WD_action_0061", 16,
       "Phai/VoDang/Nam/M2_WD_stand_0001"},
      {"CharacterSVoDangNu", 31, "Phai/VoDang/Nu/F2_WD_ACTION_0001", "Phai/VoDang/Nu/F2_WD_ACTION_0061", 16,
       "Phai/VoDang/Nu/F2_WD_stand_0001"},
      {"CharacterSConLonNam", 38, "Phai/ConLon/Nam/M2_KL_action_0001", "Phai/ConLon/Nam/M2_KL_action_0075", 16,
       "Phai/ConLon/Nam/M2_KL_stand_0001"},
      {"CharacterSConLonNu", 29, "Phai/ConLon/Nu/F2_KL_action_0001", "Phai/ConLon/Nu/F2_KL_action_0057", 16,
       "Phai/ConLon/Nu/F2_KL_stand_0001"},
      {"CharacterSMinhGiaoNam", 29, "Phai/MinhGiao/Nam/M2_MJ_action_0000", "Phai/MinhGiao/Nam/M2_MJ_action_0056", 15,
       "Phai/MinhGiao/Nam/M2_MJ_stand_0001"},
      {"CharacterSMinhGiaoNu", 31, "Phai/MinhGiao/Nu/F2_MJ_action_0001", "Phai/MinhGiao/Nu/F2_MJ_action_0061", 16,
       "Phai/MinhGiao/Nu/F2_MJ_stand_0001"},
      {"CharacterSDoanThiNam", 31, "Phai/DoanThi/Nam/M2_DL_action_0001", "Phai/DoanThi/Nam/M2_DL_action_0061", 16,
       "Phai/DoanThi/Nam/M2_DL_stand_0001"},
      {"CharacterSDoanThiNu", 32, "Phai/DoanThi/Nu/F2_DL_action_0000", "Phai/DoanThi/Nu/F2_DL_action_0062", 16,
       "Phai/DoanThi/Nu/F2_DL_stand_0001"},
      {"CharacterSCoMoNam", 27, "Phai/CoMo/Nam/M2_GM_action_0000", "Phai/CoMo/Nam/M2_GM_action_0062", 16,
       "Phai/CoMo/Nam/M2_GM_stand_0001"},
      {"CharacterSCoMoNu", 32, "Phai/CoMo/Nu/F2_GM_action_0000", "Phai/CoMo/Nu/F2_GM_action_0062", 16,
       "Phai/CoMo/Nu/F2_GM_stand_0001"},
      {"CharacterSTieuDaoNam", 31, "Phai/TieuDao/Nam/M2_XY_action_0001", "Phai/TieuDao/Nam/M2_XY_action_0061", 15,
       "Phai/TieuDao/Nam/M2_XY_stand_0001"},
      {"CharacterSTieuDaoNu", 31, "Phai/TieuDao/Nu/F2_XY_action_0001", "Phai/TieuDao/Nu/F2_XY_action_0061", 15,
       "Phai/TieuDao/Nu/F2_XY_stand_0001"},
      {"CharacterSBaDaoNam", 32, "Phai/BaDao/Nam/M2_BD_action_0001", "Phai/BaDao/Nam/M2_BD_action_0060", 15,
       "Phai/BaDao/Nam/M2_BD_stand_0001"},
      {"CharacterSBaDaoNu", 35, "Phai/BaDao/Nu/F2_BD_action_0001", "Phai/BaDao/Nu/F2_BD_action_0061", 15,
       "Phai/BaDao/Nu/F2_BD_stand_0001"},
  };
  ASSERT_EQ(ShowcaseFrames::Rows().size(), part.size());
  std::set<std::string> named;
  for (const Expected& e : part) {
    SCOPED_TRACE(e.behaviour);
    const ShowcaseFrames* row = ShowcaseFrames::Find(e.behaviour);
    ASSERT_NE(row, nullptr);
    // The role screen plays the behaviour its sect and sex name.
    const Enum::Sex sex = std::string_view(row->GenderFolder) == "Nu" ? Enum::Sex::FEMALE : Enum::Sex::MALE;
    ASSERT_TRUE(SectTable::Showcase(row->SectID, sex));
    EXPECT_EQ(SectTable::Showcase(row->SectID, sex)->Behaviour, e.behaviour);
    named.insert(e.behaviour);
    const std::vector<std::string> action = row->ActionFrames(), stand = row->StandFrames();
    ASSERT_EQ(action.size(), e.action);
    ASSERT_EQ(stand.size(), e.stand);
    EXPECT_EQ(action.front(), std::string(e.first) + ".rpk");
    EXPECT_EQ(action.back(), std::string(e.last) + ".rpk");
    EXPECT_EQ(stand.front(), std::string(e.firstStand) + ".rpk");
    EXPECT_TRUE(stand.back().ends_with(fmt::format("_stand_{:04}.rpk", e.stand))) << stand.back();
    EXPECT_EQ(std::set<std::string>(action.begin(), action.end()).size(), action.size());
  }
  EXPECT_EQ(named.size(), 28u);

  // The runs that are not every second number.
  auto numbers = [](const char* behaviour) {
    std::string digits;
    for (const std::string& name : ShowcaseFrames::Find(behaviour)->ActionFrames())
      digits += name.substr(name.size() - 8, 4) + " ";
    return digits;
  };
  EXPECT_EQ(numbers("CharacterSCoMoNam"),
            "0000 0002 0004 0006 0010 0012 0014 0016 0018 0020 0024 0026 0030 0032 0034 0038 0040 0044 0046 0048 "
            "0050 0052 0054 0056 0058 0060 0062 ");
  EXPECT_TRUE(numbers("CharacterSBaDaoNam").ends_with("0055 0057 0058 0059 0060 "));
  EXPECT_TRUE(numbers("CharacterSBaDaoNu").ends_with("0051 0053 0054 0055 0056 0057 0058 0059 0060 0061 "));
  EXPECT_EQ(ShowcaseFrames::PictureName("Phai/BaDao/Nam/M2_BD_action_0001.rpk"), "M2_BD_action_0001");
  EXPECT_EQ(ShowcaseFrames::Find("CharacterSThieuLamNam"), nullptr);
}

// A showcase on a UI rect whose frames come from the packed sample data, stepped by its frame rate.
struct CharacterShowcaseTest : ::testing::Test {
  static engine::ApplicationConfig Config(const std::filesystem::path& persistent) {
    engine::ApplicationConfig c;
    c.persistentDataPath = persistent;
    c.builtInDataPath = CLIENT_SAMPLE_DATA;
    return c;
  }
  CharacterShowcaseTest() {
    loop.scene().CreateObject("RBUIResourceManager")->AddComponent<RBUIResourceManager>();
    loop.Step();
  }
  ~CharacterShowcaseTest() override { ResetGameState(); }

  CharacterShowcase* Make(const char* behaviour) {
    object = loop.scene().CreateObject(behaviour);
    object->AddComponent<engine::RectTransform>();
    image = object->AddComponent<engine::Image>();
    auto* frames = object->AddComponent<SpriteFromArchive>();
    auto* showcase = object->AddComponent<CharacterShowcase>();
    showcase->Behaviour = behaviour;
    showcase->imageUI = frames;
    return showcase;
  }
  // The picture the image shows, "-" for none.
  std::string Shown() const { return image->sprite ? image->sprite->name() : "-"; }
  // The pictures shown after each of `frames` steps of the default frame rate.
  std::vector<std::string> Play(int frames, float dt = 0.1f) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      loop.Step(dt);
      shown.push_back(Shown());
    }
    return shown;
  }

  engine::TempFolder persistent;
  engine::TestLoop loop{Config(persistent.path())};
  engine::CapturedLog log{"showcase"};
  engine::SceneObject* object = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(CharacterShowcaseTest, ActionOnceThenTheStandLoopsOnGameTime) {
  CharacterShowcase* showcase = Make("CharacterSBaDaoNam");
  // The first frame comes with the start step, then one a frame rate: 32 action frames (3.2 s), then
  // the 15 stand frames from 0001 in 1.5-s loops, the action never again.
  const std::vector<std::string> shown = Play(32 + 15 * 3);
  EXPECT_EQ(shown[0], "M2_BD_action_0001");
  EXPECT_EQ(shown[1], "M2_BD_action_0003");
  EXPECT_EQ(shown[28], "M2_BD_action_0057");
  EXPECT_EQ(shown[29], "M2_BD_action_0058");
  EXPECT_EQ(shown[31], "M2_BD_action_0060");
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(shown[static_cast<std::size_t>(32 + 15 * pass)], "M2_BD_stand_0001");
    EXPECT_EQ(shown[static_cast<std::size_t>(32 + 15 * pass + 14)], "M2_BD_stand_0015");
  }
  for (std::size_t i = 32; i < shown.size(); ++i) EXPECT_TRUE(shown[i].starts_with("M2_BD_stand_")) << i;
  EXPECT_FALSE(showcase->isActionAnimation);
  EXPECT_EQ(showcase->currentFrame, 0);
  EXPECT_EQ(log.Text("Error"), "");

  // Half a frame rate shows nothing new; the rest of it the next frame.
  EXPECT_EQ(Play(1, 0.05f), std::vector<std::string>{"M2_BD_stand_0015"});
  EXPECT_EQ(Play(1, 0.06f), std::vector<std::string>{"M2_BD_stand_0001"});
}

TEST_F(CharacterShowcaseTest, RestartHideShowAndAHiddenRestart) {
  CharacterShowcase* showcase = Make("CharacterSThuyYenNu");
  Play(40);  // into the stand loop
  ASSERT_TRUE(Shown().starts_with("F2_CY_stand_"));

  // Choosing it again: the first action frame at once, then on from there.
  showcase->ResetAndPlayAnimation();
  EXPECT_EQ(Shown(), "F2_CY_action_0000");
  EXPECT_EQ(Play(2), (std::vector<std::string>{"F2_CY_action_0002", "F2_CY_action_0004"}));
  EXPECT_EQ(showcase->sequences().Count(), 1u);  // the one before was stopped

  // Hidden: no sequence; shown again: from the first action frame.
  object->SetActive(false);
  EXPECT_EQ(showcase->frameSequence, 0u);
  EXPECT_EQ(showcase->sequences().Count(), 0u);
  Play(5);
  object->SetActive(true);
  EXPECT_EQ(Shown(), "F2_CY_action_0000");
  EXPECT_EQ(Play(1), std::vector<std::string>{"F2_CY_action_0002"});

  // A restart while hidden only resets; the frames start when it shows.
  object->SetActive(false);
  showcase->currentFrame = 7;
  showcase->isActionAnimation = false;
  showcase->ResetAndPlayAnimation();
  EXPECT_EQ(showcase->currentFrame, 0);
  EXPECT_TRUE(showcase->isActionAnimation);
  EXPECT_EQ(showcase->frameSequence, 0u);
  Play(3);
  EXPECT_EQ(showcase->currentFrame, 0);
  object->SetActive(true);
  EXPECT_EQ(Shown(), "F2_CY_action_0000");
  EXPECT_EQ(showcase->sequences().Count(), 1u);
}

TEST_F(CharacterShowcaseTest, EmptyStandListWaitsAndAChangedFrameRateTakesTheNextFrame) {
  CharacterShowcase* showcase = Make("CharacterSNguDocNam");
  Play(1);
  showcase->standFrames.clear();
  Play(26);
  ASSERT_EQ(Shown(), "M2_5d_action_0053");
  // The last action frame stays while the sequence waits frame by frame for a stand list.
  EXPECT_EQ(Play(10), std::vector<std::string>(10, "M2_5d_action_0053"));
  EXPECT_FALSE(showcase->isActionAnimation);
  EXPECT_EQ(showcase->sequences().Count(), 1u);
  showcase->FillLists();
  EXPECT_EQ(Play(1), std::vector<std::string>{"M2_5d_stand_0001"});

  // The frame on screen keeps its wait; the next one stays the new rate (just under three steps).
  showcase->frameRate = 0.29f;
  EXPECT_EQ(Play(4), (std::vector<std::string>{"M2_5d_stand_0002", "M2_5d_stand_0002", "M2_5d_stand_0002",
                                                "M2_5d_stand_0003"}));
}

TEST_F(CharacterShowcaseTest, AMissingArchiveOrPictureWidgetLeavesTheCountOnTime) {
  CharacterShowcase* showcase = Make("CharacterSVoDangNu");
  Play(1);
  ASSERT_EQ(Shown(), "F2_WD_ACTION_0001");
  showcase->actionFrames[1] = "Phai/VoDang/Nu/F2_WD_ACTION_9999.rpk";
  EXPECT_EQ(Play(2), (std::vector<std::string>{"-", "F2_WD_ACTION_0005"}));
  EXPECT_NE(log.Text("Error").find("F2_WD_ACTION_9999"), std::string::npos) << log.Text("Error");

  // Without its picture widget it shows nothing and counts on.
  showcase->imageUI = nullptr;
  Play(3);
  EXPECT_EQ(Shown(), "F2_WD_ACTION_0005");
  EXPECT_EQ(showcase->currentFrame, 6);

  // An unknown behaviour has empty lists and only waits.
  CharacterShowcase* unknown = Make("CharacterSKhongCo");
  Play(3);
  EXPECT_TRUE(unknown->actionFrames.empty());
  EXPECT_EQ(Shown(), "-");
  EXPECT_EQ(unknown->currentFrame, 0);
}

}  // namespace
}  // namespace game
