/*
 * Checks sheet parsing on good and bad XML, then feeds damaged or foreign bytes to the picture and
 * sound decoders. Failures are judged by the AssetError they raise; for sheets and pictures its
 * text must also name the source passed in.
 */
#include "engine/SpriteSheet.h"

#include <gtest/gtest.h>

#include "engine/Archive.h"
#include "engine/SoundClip.h"
#include "engine/testdata/AssetTestSupport.h"

namespace engine {
namespace {

TEST(SpriteSheetTest, ReadsRectanglesAndOptionalPivots) {
  // The names run "b" then "a", so the checks below would notice a sorted result. The comment node
  // between the tags must not count as an element.
  auto frames = SpriteSheet::Parse(
      "<?xml version=\"1.0\"?><sheet>\n<!-- two -->\n"
      "<sprite name=\"b\" x=\"0\" y=\"0\" width=\"8\" height=\"4\" pivotX=\"-0.5\" pivotY=\"1.25\"/>"
      "<sprite name=\"a\" x=\"8\" y=\"4\" width=\"2\" height=\"2\"/></sheet>",
      10, 6, "test");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].name, "b");
  EXPECT_EQ(frames[0].pivotX, -0.5f);
  EXPECT_EQ(frames[0].pivotY, 1.25f);
  EXPECT_EQ(frames[1].name, "a");
  // Ends exactly on the right and bottom edges of the 10x6 picture: 8 + 2 = 10 and 4 + 2 = 6.
  EXPECT_EQ(frames[1].rect, (PixelRect{8, 4, 2, 2}));
  EXPECT_EQ(frames[1].pivotX, 0.5f);
  EXPECT_EQ(frames[1].pivotY, 0.5f);
}

TEST(SpriteSheetTest, BadSheetsFailNamingWhereAndWhy) {
  auto sprite = [](const std::string& attrs) { return "<sheet><sprite " + attrs + "/></sheet>"; };
  // Pairs a faulty sheet with a fragment its message must contain. The last cases pass the
  // picture's edges: 9 + 2 = 11 is over 10, 5 + 2 = 7 is over 6, and two values of 2147483647
  // would overflow a 32-bit sum.
  struct Case {
    std::string xml;
    const char* why;
  } cases[] = {
      {"<sheet><sprite", "XML error"},
      {"<atlas/>", "not <sheet>"},
      {"<sheet/>", "lists no sprite"},
      {"<sheet><frame/></sheet>", "unexpected element <frame>"},
      {sprite("x=\"0\" y=\"0\" width=\"1\" height=\"1\""), "has no name"},
      {sprite("name=\"s\" y=\"0\" width=\"1\" height=\"1\""), "\"x\" is missing"},
      {sprite("name=\"s\" x=\"1.5\" y=\"0\" width=\"1\" height=\"1\""), "\"x\" is missing or not a whole number"},
      {sprite("name=\"s\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" pivotX=\"left\""), "\"pivotX\" is not a number"},
      {sprite("name=\"s\" x=\"0\" y=\"0\" width=\"0\" height=\"1\""), "is empty"},
      {sprite("name=\"s\" x=\"-1\" y=\"0\" width=\"1\" height=\"1\""), "lies outside the 10x6 picture"},
      {sprite("name=\"s\" x=\"9\" y=\"0\" width=\"2\" height=\"1\""), "lies outside"},
      {sprite("name=\"s\" x=\"0\" y=\"5\" width=\"1\" height=\"2\""), "lies outside"},
      {sprite("name=\"s\" x=\"2147483647\" y=\"0\" width=\"2147483647\" height=\"1\""), "lies outside"},
  };
  for (const auto& c : cases) {
    try {
      SpriteSheet::Parse(c.xml, 10, 6, "archive a.rpk, entry s.sheet.xml");
      // Reached only if Parse accepts the sheet. ADD_FAILURE does not end the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.xml;
    } catch (const AssetError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("archive a.rpk, entry s.sheet.xml"), std::string::npos) << what;
      EXPECT_NE(what.find(c.why), std::string::npos) << c.xml << " -> " << what;
    }
  }
}

TEST(PictureAndSoundTest, BytesThatDoNotDecodeAreRefused) {
  testsupport::TempFolder dir;
  testsupport::MakeZip(dir / "a.zip",
                       nlohmann::json::array({{{"name", "p.png"}, {"png", {{"width", 3}, {"height", 2}, {"rgba", {9, 8, 7, 6}}}}},
                                              {{"name", "s.wav"}, {"wav", {{"rate", 8000}, {"channels", 1}, {"frames", 4}}}}}));
  auto archive = Archive::OpenBytes(testsupport::ReadBytes(dir / "a.zip"), "a.rpk");
  auto png = *archive->ReadBytes("p.png");
  auto wav = *archive->ReadBytes("s.wav");
  auto picture = Picture::DecodePng(png, "p", "here");
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(picture->rgba().size(), 3u * 2 * 4);
  // Index 20 is the first byte of the sixth and last pixel (20 / 4 = 5), so the colour has to
  // reach the end of the picture.
  EXPECT_EQ(picture->rgba()[20], 9);

  // Loses the closing IEND chunk, which takes 12 bytes, and the 8 bytes before it.
  std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() - 20));
  std::vector<std::uint8_t> badData = png;
  badData[badData.size() - 20] ^= 0xFF;  // inside the compressed pixels
  // Covers no bytes at all, a truncated file, a damaged one and an intact file of another format.
  for (const auto& bytes : {std::vector<std::uint8_t>{}, cut, badData, wav}) {
    try {
      Picture::DecodePng(bytes, "p", "archive a.rpk, entry p.png");
      ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("archive a.rpk, entry p.png"), std::string::npos);
    }
  }
  // None of these gets as far as libsndfile: the empty input is shorter than the 12-byte header,
  // and the other two do not start with "RIFF".
  for (const auto& bytes : {std::vector<std::uint8_t>{}, png, std::vector<std::uint8_t>(64, 'R')}) {
    EXPECT_THROW(SoundClip::DecodeWav(bytes, "s", "archive a.rpk, entry s.wav"), AssetError);
  }
  // The intact bytes still decode, so the refusals above come from the input and not from a
  // decoder that refuses everything.
  EXPECT_EQ(SoundClip::DecodeWav(wav, "s", "here")->samples(), 4);
}

}  // namespace
}  // namespace engine
