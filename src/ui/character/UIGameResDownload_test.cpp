/*
 * Tests which archives the download window is given and when it opens, stays or closes, then the
 * award request once the downloads are done. The first test feeds the bonus reply to a replayed
 * play zone; the second opens the window directly with an empty list, so no download is involved.
 */
#include "ui/character/UIGameResDownload.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "net/TCPGameServerCmds.h"
#include "shell/MainGame.h"
#include "shell/UpdateFiles.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/screen/PlayZone.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

TEST(UIGameResDownloadTest, TheBonusReplyOpensTheWindowWithTheMissingMapsAndClosesItWithNone) {
  testing::HudReplay r;
  RegisterCharacterTemplates();
  Config::Map missing;
  missing.ID = 77;
  missing.Name = "Rừng Sâu";
  missing.ImageFolder = "Resources/Map/RungSau_KhongCo/Image";
  Loader::Maps.Set(77, missing);
  auto later = std::make_shared<UpdateFiles>();
  // Only the second archive should count: the first names map 99, which this test does not
  // register, and the third is for map 77 but is not marked as a map archive.
  for (const auto& [id, flag, isMap] : std::vector<std::tuple<int, int, bool>>{{1, 99, true}, {2, 77, true}, {3, 77, false}}) {
    UpdateZipFile zip;
    zip.ID = id;
    zip.Flag = flag;
    zip.IsMap = isMap;
    zip.FileName = "Map_" + std::to_string(id) + ".rpk";
    later->ZipFiles.push_back(zip);
  }
  // The list is shared, not copied, so the erase further down is seen by the next reply.
  MainGame::ListUpdateLaterFiles = later;
  // The record has no fields of ours; the server's bytes carry one of its own, and an empty payload
  // is no record.
  const std::string bonus = "\x08\x01";

  r.Receive(CMD_RB_GET_BONUS_DOWNLOAD, bonus);
  UIGameResDownload* window = r.zone().UIGameResDownload.Get();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->NeedDownloadFiles.size(), 1u) << "only the map archive whose map is not there";
  EXPECT_EQ(window->NeedDownloadFiles[0].ID, 2);
  r.Receive(CMD_RB_GET_BONUS_DOWNLOAD, bonus);
  EXPECT_EQ(r.zone().UIGameResDownload.Get(), window) << "an open window is left as it is";

  // Index 1 is the archive with ID 2, the only one that counted.
  later->ZipFiles.erase(later->ZipFiles.begin() + 1);
  r.Receive(CMD_RB_GET_BONUS_DOWNLOAD, bonus);
  EXPECT_FALSE(r.zone().UIGameResDownload.IsOpen()) << "nothing missing closes it";
}

TEST(UIGameResDownloadTest, WithNothingToFetchTheAwardButtonAsksForTheAward) {
  testing::HudReplay r;
  RegisterCharacterTemplates();
  r.zone().OpenGameResDownload(BonusDownload(), {});
  UIGameResDownload* window = r.zone().UIGameResDownload.Get();
  ASSERT_TRUE(window);
  r.w.Step(2);
  EXPECT_TRUE(window->Finished());
  // Drops earlier messages, so the one counted below comes from the click.
  r.w.sent.clear();
  // Start locks this button, so a click that is accepted also shows that DownloadAll ran to its
  // end.
  ASSERT_TRUE(window->UIButton_GetAwards->Click());
  EXPECT_EQ(r.w.SentOf(CMD_RB_GET_BONUS_DOWNLOAD).size(), 1u);
}

}  // namespace
}  // namespace game
