/*
 * Runs the pack commands in-process through Main and checks what they leave on disk. A helper
 * turns a list of strings into argv, and a fixture gives each test a temporary folder and resets
 * the key state afterwards. Results are read back with the engine's decoders, compared with a
 * Python script's output, or matched pixel by pixel against the picture command, so writer and
 * reader are held to one format. Failure cases expect exit code 1 for a refused value or input and
 * 2 for bad usage, and check that no output was left behind.
 */
#include "Pack.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Archive.h"
#include "engine/Picture.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/SpriteSheet.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/RBResourceCrypto.h"
#include "ui/login/showcase/CharacterShowcase.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::ReadWholeFile;
using json = nlohmann::json;

// Builds 128 bytes as 256 hex digits, stepping down by 3 from FF: FF, FC, F9 and so on. At i = 85
// the value reaches 0, and the mask wraps i = 86 from -3 to FD, so each term still prints as two
// digits.
const std::string kKey = [] {
  std::string hex;
  for (int i = 0; i < 128; ++i) hex += fmt::format("{:02X}", (255 - i * 3) & 0xFF);
  return hex;
}();

// Calls Main as a shell would and returns its exit code. The list is taken by value because argv
// needs writable characters, and callers can go on using their own strings afterwards.
int Pack(std::vector<std::string> args) {
  args.insert(args.begin(), "pack");
  std::vector<char*> argv;
  // The pointers are collected after "pack" has gone in at the front, since that insertion moves
  // the strings and would leave earlier pointers stale.
  for (auto& a : args) argv.push_back(a.data());
  return Main(static_cast<int>(argv.size()), argv.data());
}

// The reset is a static call, so it acts on state shared by the whole process. It sits in the
// destructor so that it also runs when a failed ASSERT ends a test early.
struct PackTest : ::testing::Test {
  ~PackTest() override { game::RBResourceCrypto::Reset(); }
  engine::testsupport::TempFolder dir;
};

// Covers a deflated entry with a non-ASCII name, a stored entry and a bare folder entry in one
// scrambled archive, so the reader is tested on input that our own packer did not make.
TEST_F(PackTest, UnpacksAScrambledArchiveMadeByAnOrdinaryZipTool) {
  engine::testsupport::MakeZip(dir / "a.rpk",
                               json::array({{{"name", "Map/Bản đồ.xml"}, {"method", "deflated"}, {"text", "<map/>"}},
                                            {{"name", "note.txt"}, {"method", "stored"}, {"text", std::string(300, 'n')}},
                                            {{"name", "Map/"}, {"method", "stored"}, {"text", ""}}}),
                               kKey);
  ASSERT_EQ(Pack({"--key", kKey, "unpack", (dir / "a.rpk").string(), (dir / "out").string()}), 0);
  EXPECT_EQ(ReadWholeFile(dir / "out/Map/Bản đồ.xml"), "<map/>");
  EXPECT_EQ(ReadWholeFile(dir / "out/note.txt"), std::string(300, 'n'));
  // The wrong key, or a scrambled archive taken as plain, fails and says so.
  testing::internal::CaptureStderr();
  // The scrambled bytes do not read as a zip when taken as they are, so the command must fail with
  // 1, and its message must name the archive.
  EXPECT_EQ(Pack({"--plain", "unpack", (dir / "a.rpk").string(), (dir / "out2").string()}), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("a.rpk"), std::string::npos);
}

TEST_F(PackTest, EntriesThatWouldLandOutsideAreRefusedAndNothingIsWritten) {
  // The names cover a direct climb, an absolute path, a climb hidden behind a folder
  // (ok/../../evil.txt nets one level up) and a backslash as separator.
  for (const char* evil : {"../evil.txt", "/tmp/evil.txt", "ok/../../evil.txt", "..\\evil.txt"}) {
    SCOPED_TRACE(evil);
    // Starts each round without the folder, so that the check for first.txt speaks about this
    // archive alone.
    fs::remove_all(dir / "out");
    // The harmless entry comes first on purpose: an unpacker that checked names one by one while
    // writing would already have left first.txt behind when it met the second entry.
    engine::testsupport::MakeZip(dir / "slip.rpk", json::array({{{"name", "first.txt"}, {"text", "1"}},
                                                                {{"name", evil}, {"text", "gotcha"}}}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Pack({"--plain", "unpack", (dir / "slip.rpk").string(), (dir / "out").string()}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(evil), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "out/first.txt"));
    // This is where "../evil.txt" lands when resolved from the out folder.
    EXPECT_FALSE(fs::exists(dir / "evil.txt"));
  }
  // A link inside the folder does not carry a file out of it.
  fs::create_directories(dir / "out");
  fs::create_directories(dir / "elsewhere");
  // The name link/x.txt holds no ".." and is not absolute, so checking the text alone would accept
  // it. Only following the link shows that it ends up in the elsewhere folder.
  fs::create_directory_symlink(dir / "elsewhere", dir / "out/link");
  engine::testsupport::MakeZip(dir / "link.rpk",
                               json::array({{{"name", "first.txt"}, {"text", "1"}}, {{"name", "link/x.txt"}, {"text", "x"}}}));
  testing::internal::CaptureStderr();
  EXPECT_EQ(Pack({"--plain", "unpack", (dir / "link.rpk").string(), (dir / "out").string()}), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("link/x.txt"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "elsewhere/x.txt"));
  EXPECT_FALSE(fs::exists(dir / "out/first.txt"));
}

TEST_F(PackTest, PackedArchivesAreOrdinaryZipsUnderTheScramble) {
  fs::create_directories(dir / "src/Sub");
  std::ofstream(dir / "src/Sub/Tên.txt") << "Đao";
  std::ofstream(dir / "src/a.txt") << std::string(1000, 'a');
  ASSERT_EQ(Pack({"--plain", "pack", (dir / "src").string(), (dir / "plain.rpk").string()}), 0);
  // Read back by Python's zipfile, not by us.
  auto listed = json::parse(engine::testsupport::PythonOutput("fixtures.py", {"list", (dir / "plain.rpk").string()}));
  // The double braces make a JSON object, as nlohmann reads a list of pairs with string keys that
  // way. Objects compare by key, so the order of the entries in the archive plays no part here.
  EXPECT_EQ(listed, (json{{"Sub/Tên.txt", "Đao"}, {"a.txt", std::string(1000, 'a')}}));

  ASSERT_EQ(Pack({"--key", kKey, "pack", (dir / "src").string(), (dir / "s.rpk").string()}), 0);
  // The same as the fixture script's own scramble of the plain archive.
  ASSERT_EQ(engine::testsupport::RunPython("fixtures.py", {"scramble", (dir / "plain.rpk").string(),
                                                           (dir / "py.rpk").string(), kKey}),
            0);
  // The two sides come from separate runs over the same folder, so this equality needs the packing
  // to be repeatable as well as the scramble to match the script's.
  EXPECT_EQ(ReadWholeFile(dir / "s.rpk"), ReadWholeFile(dir / "py.rpk"));
  // Goes back and forth once more: unscrambling must give the plain archive byte for byte, and
  // scrambling that result must give the first scrambled file again.
  ASSERT_EQ(Pack({"--key", kKey, "unscramble", (dir / "s.rpk").string(), (dir / "back.rpk").string()}), 0);
  EXPECT_EQ(ReadWholeFile(dir / "back.rpk"), ReadWholeFile(dir / "plain.rpk"));
  ASSERT_EQ(Pack({"--key", kKey, "scramble", (dir / "back.rpk").string(), (dir / "again.rpk").string()}), 0);
  EXPECT_EQ(ReadWholeFile(dir / "again.rpk"), ReadWholeFile(dir / "s.rpk"));
}

TEST_F(PackTest, TheKeyComesFromTheSettingsFileUnlessGiven) {
  std::ofstream(dir / "src.txt") << std::string(500, 's');
  std::ofstream(dir / "settings.json") << json{{"resourceKey", kKey}}.dump();
  ASSERT_EQ(Pack({"--settings", (dir / "settings.json").string(), "scramble", (dir / "src.txt").string(),
                 (dir / "a.bin").string()}),
            0);
  ASSERT_EQ(Pack({"--key", kKey, "scramble", (dir / "src.txt").string(), (dir / "b.bin").string()}), 0);
  EXPECT_EQ(ReadWholeFile(dir / "a.bin"), ReadWholeFile(dir / "b.bin"));
  // Without this check the equality above would also hold if both commands had copied the file
  // unchanged.
  EXPECT_NE(ReadWholeFile(dir / "a.bin"), std::string(500, 's'));

  // Eight hex digits in place of the 256 that kKey has. The message must name both the settings
  // file and the member, so that a user can find the bad value.
  std::ofstream(dir / "bad.json") << R"({"resourceKey": "00FF10ab"})";
  testing::internal::CaptureStderr();
  EXPECT_EQ(Pack({"--settings", (dir / "bad.json").string(), "scramble", (dir / "src.txt").string(),
                 (dir / "c.bin").string()}),
            1);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("bad.json"), std::string::npos) << said;
  EXPECT_NE(said.find("resourceKey"), std::string::npos) << said;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Pack({"--key", "abc", "scramble", (dir / "src.txt").string(), (dir / "c.bin").string()}), 1);
  // An unknown command and a missing argument are usage errors and give 2, while the malformed key
  // above is a failure and gives 1.
  EXPECT_EQ(Pack({"frobnicate"}), 2);
  EXPECT_EQ(Pack({"pack", "only-one"}), 2);
  // The captured text is not needed, but the capture has to be ended: GoogleTest allows one stderr
  // capture at a time, and the next one would abort the run.
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(dir / "c.bin"));
}

TEST_F(PackTest, SamplePicturesSheetsAndSoundsDecode) {
  ASSERT_EQ(Pack({"picture", (dir / "icon.png").string(), "40", "12", "3366CC", "Ab1"}), 0);
  ASSERT_EQ(Pack({"sheet", dir.path().string(), "run", "3", "32", "16", "FFCC00"}), 0);
  ASSERT_EQ(Pack({"sound", (dir / "hit.wav").string(), "440", "0.5", "8000"}), 0);

  auto bytes = engine::testsupport::ReadBytes(dir / "icon.png");
  auto icon = engine::Picture::DecodePng(bytes, "icon", "icon.png");
  ASSERT_EQ(icon->width(), 40);
  auto pixel = [&](const engine::Picture& p, int x, int y) {
    // Pixels are four bytes each, stored row by row. The row is widened to size_t before the
    // multiplication, so the index is not computed in int.
    const auto* q = &p.rgba()[(static_cast<std::size_t>(y) * p.width() + x) * 4];
    return std::vector<int>{q[0], q[1], q[2], q[3]};
  };
  // The border is the colour with each channel halved: 33 becomes 19, 66 becomes 33 and CC becomes
  // 66, while alpha stays 255. The next line tests the opposite corner, the last pixel of the 40 x
  // 12 picture.
  EXPECT_EQ(pixel(*icon, 0, 0), (std::vector<int>{0x19, 0x33, 0x66, 255}));   // border
  EXPECT_EQ(pixel(*icon, 39, 11), (std::vector<int>{0x19, 0x33, 0x66, 255}));
  // Characters advance by 6 pixels from x = 2, so the three of "Ab1" end before x = 20 and this
  // point shows plain background.
  EXPECT_EQ(pixel(*icon, 30, 5), (std::vector<int>{0x33, 0x66, 0xCC, 255}));  // background
  // 'A' starts at x = 2, y = 2: its top row is .###. and its fourth row #####.
  EXPECT_EQ(pixel(*icon, 2, 2), (std::vector<int>{0x33, 0x66, 0xCC, 255}));
  EXPECT_EQ(pixel(*icon, 3, 2), (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(pixel(*icon, 2, 5), (std::vector<int>{255, 255, 255, 255}));

  auto sheetPng = engine::testsupport::ReadBytes(dir / "run.png");
  auto picture = engine::Picture::DecodePng(sheetPng, "run", "run.png");
  EXPECT_EQ(picture->width(), 96);
  auto frames = engine::SpriteSheet::Parse(ReadWholeFile(dir / "run.sheet.xml"), 96, 16, "run.sheet.xml");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2].name, "run_2");
  // The third frame starts at 2 * 32 = 64 in a picture 3 * 32 = 96 pixels wide.
  EXPECT_EQ(frames[2].rect, (engine::PixelRect{64, 0, 32, 16}));
  EXPECT_EQ(frames[2].pivotY, 0.f);
  // Halfway down the left edge of the third frame: FF halves to 7F and CC to 66. A border drawn
  // only around the whole picture would leave plain yellow here.
  EXPECT_EQ(pixel(*picture, 64, 8), (std::vector<int>{0x7F, 0x66, 0x00, 255}));  // each frame has its border
  EXPECT_EQ(pixel(*picture, 67, 2), (std::vector<int>{0, 0, 0, 255}));           // 'R' in dark ink on yellow

  auto wav = engine::testsupport::ReadBytes(dir / "hit.wav");
  auto clip = engine::SoundClip::DecodeWav(wav, "hit", "hit.wav");
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->channels(), 1);
  // Half a second at 8000 samples per second gives 4000.
  EXPECT_EQ(clip->samples(), 4000);
  // Sample 2 lies at a phase of 2 * pi * 440 * 2 / 8000, about 0.691, whose sine is 0.637. Scaled
  // by the peak of 16000 out of 32768 this is about 0.311. The tolerance covers rounding to 16
  // bits, where one step is about 0.00003.
  EXPECT_NEAR(clip->data()[2], std::sin(2 * 3.14159265358979 * 440 * 2 / 8000) * 16000 / 32768, 1e-4);
}

TEST_F(PackTest, SpriteSheetsHoldPrefixedRunsRowByRow) {
  ASSERT_EQ(Pack({"sprites", dir.path().string(), "di_bo_0", "80", "12", "BODY_:12:C04040", "LEFTHAND_:2:40C040",
                  "hoicham_nho:4040C0"}),
            0);
  auto picture = engine::Picture::DecodePng(engine::testsupport::ReadBytes(dir / "di_bo_0.png"), "di_bo_0", "di_bo_0.png");
  // The picture is as wide as the longest run, 12 frames, and has one row for each of the three
  // runs.
  ASSERT_EQ(picture->width(), 12 * 80);
  ASSERT_EQ(picture->height(), 3 * 12);
  auto frames = engine::SpriteSheet::Parse(ReadWholeFile(dir / "di_bo_0.sheet.xml"), picture->width(), picture->height(),
                                           "di_bo_0.sheet.xml");
  // 12 + 2 + 1 frames, listed run by run, so indexes 0 to 11 are BODY_, 12 and 13 are LEFTHAND_,
  // and 14 is the picture given without a count, whose name gets no number.
  ASSERT_EQ(frames.size(), 15u);
  EXPECT_EQ(frames[10].name, "BODY_10");
  EXPECT_EQ(frames[10].rect, (engine::PixelRect{800, 0, 80, 12}));
  EXPECT_EQ(frames[13].name, "LEFTHAND_1");
  EXPECT_EQ(frames[13].rect, (engine::PixelRect{80, 12, 80, 12}));
  EXPECT_EQ(frames[14].name, "hoicham_nho");
  EXPECT_EQ(frames[14].rect, (engine::PixelRect{0, 24, 80, 12}));
  auto pixel = [&](int x, int y) {
    const auto* q = &picture->rgba()[(static_cast<std::size_t>(y) * picture->width() + x) * 4];
    return std::vector<int>{q[0], q[1], q[2], q[3]};
  };
  // These points lie one pixel inside the bottom right border of their frames. Frame 10 of the
  // first run covers x 800 to 879 and y 0 to 11, so (878, 10) is background, well past the end of
  // the label.
  EXPECT_EQ(pixel(878, 10), (std::vector<int>{0xC0, 0x40, 0x40, 255}));  // each run its colour
  EXPECT_EQ(pixel(158, 22), (std::vector<int>{0x40, 0xC0, 0x40, 255}));
  EXPECT_EQ(pixel(78, 34), (std::vector<int>{0x40, 0x40, 0xC0, 255}));
  EXPECT_EQ(pixel(200, 30), (std::vector<int>{0, 0, 0, 0}));  // cells past a short run stay clear
  // "BODY_10": the label's last '0' starts at 2 + 6 * 6 in the frame; its top row is .###.
  EXPECT_EQ(pixel(800 + 38, 2), (std::vector<int>{0xC0, 0x40, 0x40, 255}));
  EXPECT_EQ(pixel(800 + 39, 2), (std::vector<int>{255, 255, 255, 255}));

  testing::internal::CaptureStderr();
  // In turn: an explicit count of 0, a count that is no number, a missing colour, a quote in the
  // prefix, an empty prefix and a colour of four digits. A run list that is absent altogether is a
  // usage error instead.
  for (const char* run : {"BODY_:0:C04040", "BODY_:x:C04040", "BODY_", "a\"b:C04040", ":3:C04040", "BODY_:2:C040"})
    EXPECT_EQ(Pack({"sprites", (dir / "bad").string(), "s", "8", "8", run}), 1) << run;
  EXPECT_EQ(Pack({"sprites", (dir / "bad").string(), "s", "8", "8"}), 2);
  testing::internal::GetCapturedStderr();
  // The folder itself must be missing, which shows that the runs are checked before anything is
  // created.
  EXPECT_FALSE(fs::exists(dir / "bad"));
}

// Each set holds what the sprites and plain pack commands make of the same runs.
TEST_F(PackTest, SpriteSetsAreOnePlainArchivePerSetWithARunPerPart) {
  ASSERT_EQ(Pack({"sprite-sets", (dir / "Armor").string(), "80", "12", "BODY_:C04040,HAIR_:805020", "chay_0:12",
                  "chay_7:12", "dung_yen_3:4"}),
            0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir / "Armor")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"chay_0.rpk", "chay_7.rpk", "dung_yen_3.rpk"}));
  // One set of 12 frames and one of 4, so that a frame count taken from the wrong set would show
  // up in the comparison.
  const std::pair<const char*, int> made[] = {{"chay_7", 12}, {"dung_yen_3", 4}};
  for (const auto& [set, frames] : made) {
    SCOPED_TRACE(set);
    fs::path one = dir / "one" / set;
    // Makes the same set the long way: each part becomes a run with the set's frame count, drawn
    // by the sprites command into a folder of its own, which is then packed plain.
    ASSERT_EQ(Pack({"sprites", one.string(), set, "80", "12", fmt::format("BODY_:{}:C04040", frames),
                    fmt::format("HAIR_:{}:805020", frames)}),
              0);
    ASSERT_EQ(Pack({"--plain", "pack", one.string(), (dir / "one" / (std::string(set) + ".rpk")).string()}), 0);
    auto made = engine::Archive::OpenFile(dir / "Armor" / (std::string(set) + ".rpk"));
    auto alone = engine::Archive::OpenFile(dir / "one" / (std::string(set) + ".rpk"));
    ASSERT_EQ(made->EntryNames(), alone->EntryNames());
    EXPECT_EQ(made->EntryNames().size(), 2u);
    // Compares the contents of each entry, so a difference is reported by the name of the entry it
    // is in.
    for (const std::string& entry : alone->EntryNames()) EXPECT_EQ(made->ReadBytes(entry), alone->ReadBytes(entry)) << entry;
  }
  auto archive = engine::Archive::OpenFile(dir / "Armor" / "dung_yen_3.rpk");
  auto all = archive->LoadAssetWithSubAssets("dung_yen_3", engine::AssetKind::Sprite);
  std::vector<std::string> pictures;
  for (const auto& asset : all) pictures.push_back(asset->name());
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(pictures, (std::vector<std::string>{"BODY_0", "BODY_1", "BODY_2", "BODY_3", "HAIR_0", "HAIR_1", "HAIR_2",
                                                "HAIR_3"}));

  testing::internal::CaptureStderr();
  // In turn: a count on a part, an empty part after a trailing comma, a set without a count, a
  // count of 0, a slash in a set name and an empty set name.
  const std::vector<std::vector<std::string>> bad = {
      {"BODY_:2:C04040", "s:2"}, {"BODY_:C04040,", "s:2"}, {"BODY_:C04040", "s"}, {"BODY_:C04040", "s:0"},
      {"BODY_:C04040", "a/b:2"}, {"BODY_:C04040", ":2"}};
  for (std::vector<std::string> args : bad) {
    args.insert(args.begin(), {"sprite-sets", (dir / "bad").string(), "8", "8"});
    EXPECT_EQ(Pack(args), 1) << args[4] << " " << args[5];
  }
  EXPECT_EQ(Pack({"sprite-sets", (dir / "bad").string(), "8", "8", "BODY_:C04040"}), 2);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(dir / "bad"));
}

TEST_F(PackTest, MapImagesAreOnePlainArchivePerPartNamedByItsIdAndAMinimap) {
  // Three columns, two rows: ids run along a row first, from 1.
  ASSERT_EQ(Pack({"map-image", (dir / "Image").string(), "3", "2", "90", "40"}), 0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir / "Image")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"1.rpk", "2.rpk", "3.rpk", "4.rpk", "5.rpk", "6.rpk", "Minimap.rpk"}));

  // The two colours alternate like a chessboard: light where column + row is even, dark where it
  // is odd. Part 5 at (1, 1) is therefore light and part 6 at (2, 1) dark.
  const std::vector<int> light{0x5A, 0x8A, 0x4A, 255}, dark{0x8A, 0x7A, 0x4A, 255};
  auto pixel = [](const engine::Sprite& s, int x, int y) {
    const engine::Picture& p = *s.texture();
    const auto* q = &p.rgba()[(static_cast<std::size_t>(y) * p.width() + x) * 4];
    return std::vector<int>{q[0], q[1], q[2], q[3]};
  };
  // The one sprite of an archive opened as it is (not scrambled), with its pivot at the corner.
  auto only = [&](const std::string& name) -> std::shared_ptr<engine::Sprite> {
    auto archive = engine::Archive::OpenFile(dir / "Image" / (name + ".rpk"));
    auto all = archive->LoadAssetWithSubAssets(name, engine::AssetKind::Sprite);
    // EXPECT is used because an ASSERT returns without a value, which a lambda returning a pointer
    // cannot do. On failure the lambda gives null, and the callers assert on that.
    EXPECT_EQ(all.size(), 1u) << name;
    auto sprite = all.empty() ? nullptr : std::dynamic_pointer_cast<engine::Sprite>(all.front());
    if (!sprite) return nullptr;
    EXPECT_EQ(sprite->name(), name);
    EXPECT_EQ(sprite->pivotX(), 0.f) << name;
    EXPECT_EQ(sprite->pivotY(), 0.f) << name;
    return sprite;
  };
  struct Part {
    int id, column, row;
    const std::vector<int>& colour;
  };
  for (const Part& part : {Part{1, 0, 0, light}, Part{2, 1, 0, dark}, Part{3, 2, 0, light}, Part{4, 0, 1, dark},
                           Part{5, 1, 1, light}, Part{6, 2, 1, dark}}) {
    SCOPED_TRACE(part.id);
    auto sprite = only(std::to_string(part.id));
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->rect(), (engine::PixelRect{0, 0, 90, 40}));
    // Close to the bottom right corner but inside the border, and far from the label, whose seven
    // characters end before x = 44.
    EXPECT_EQ(pixel(*sprite, 85, 35), part.colour);
    // Pixel for pixel the labelled frame the picture command draws.
    std::string label = fmt::format("{} C{} R{}", part.id, part.column, part.row);
    ASSERT_EQ(Pack({"picture", (dir / "expected.png").string(), "90", "40", part.colour == light ? "5A8A4A" : "8A7A4A",
                    label}),
              0);
    auto expected = engine::Picture::DecodePng(engine::testsupport::ReadBytes(dir / "expected.png"), "e", "e.png");
    EXPECT_TRUE(expected->rgba() == sprite->texture()->rgba()) << label;
  }
  // The minimap has a cell per part, row 0 at the bottom.
  auto minimap = only("Minimap");
  ASSERT_TRUE(minimap);
  // A minimap cell is 16 pixels square, so 3 x 2 parts give 48 x 32.
  ASSERT_EQ(minimap->rect(), (engine::PixelRect{0, 0, 3 * 16, 2 * 16}));
  // Picture rows count from the top while map rows rise from the bottom, so map row 0 fills y 16
  // to 31. The points tested are the centres of their cells.
  EXPECT_EQ(pixel(*minimap, 8, 24), light);  // part 1, bottom left
  EXPECT_EQ(pixel(*minimap, 24, 24), dark);
  EXPECT_EQ(pixel(*minimap, 8, 8), dark);    // part 4, top left
  EXPECT_EQ(pixel(*minimap, 40, 8), dark);   // part 6

  testing::internal::CaptureStderr();
  // In turn: no columns, negative rows, zero width, a height of 9000, a million parts and a row
  // count that is no number. These give 1, and the call below that lacks its height gives 2.
  for (std::vector<std::string> bad : {std::vector<std::string>{"0", "2", "8", "8"}, {"2", "-1", "8", "8"},
                                       {"2", "2", "0", "8"}, {"2", "2", "8", "9000"}, {"1000", "1000", "8", "8"},
                                       {"2", "x", "8", "8"}}) {
    bad.insert(bad.begin(), {"map-image", (dir / "bad").string()});
    EXPECT_EQ(Pack(bad), 1) << bad[2] << " " << bad[3] << " " << bad[4] << " " << bad[5];
  }
  EXPECT_EQ(Pack({"map-image", (dir / "bad").string(), "2", "2", "8"}), 2);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(dir / "bad"));
}

TEST_F(PackTest, ShowcaseFramesAreOnePlainArchivePerFrameOfTheTwentyEight) {
  ASSERT_EQ(Pack({"showcase", (dir / "UI").string(), "112", "16"}), 0);
  std::size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir / "UI")) files += e.is_regular_file();
  std::size_t frames = 0;
  for (const game::ShowcaseFrames& row : game::ShowcaseFrames::Rows())
    frames += row.ActionFrames().size() + row.StandFrames().size();
  // The files are counted on disk and the frames in the lists, so two frames sharing one archive
  // name would make the numbers differ.
  EXPECT_EQ(files, frames);
  EXPECT_EQ(frames, 1342u);  // 900 action and 442 stand frames

  // Each holds one sprite named like its file: the labelled frame the picture command draws.
  struct Frame {
    const char* archive;
    const char* colour;
  };
  // Two action frames and one stand frame, from folders of different depth and with different
  // letter case in their names, so the colour cannot hang on one spelling.
  for (const Frame& frame : {Frame{"Phai/ThieuLam/M2_SL_ACTION_0002.rpk", "C06030"},
                             Frame{"Phai/BaDao/Nam/M2_BD_stand_0015.rpk", "3070C0"},
                             Frame{"Phai/NguDoc/Nu/F2_5D_action_0000.rpk", "C06030"}}) {
    SCOPED_TRACE(frame.archive);
    const std::string name = game::ShowcaseFrames::PictureName(frame.archive);
    auto archive = engine::Archive::OpenFile(dir / "UI" / frame.archive);
    auto all = archive->LoadAssetWithSubAssets(name, engine::AssetKind::Sprite);
    ASSERT_EQ(all.size(), 1u);
    auto sprite = std::dynamic_pointer_cast<engine::Sprite>(all.front());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), name);
    ASSERT_EQ(sprite->rect(), (engine::PixelRect{0, 0, 112, 16}));
    // The frame has room for the whole label: 17 characters of 6 pixels from x = 2 end before x =
    // 104, within the width of 112.
    ASSERT_EQ(Pack({"picture", (dir / "expected.png").string(), "112", "16", frame.colour, name}), 0);
    auto expected = engine::Picture::DecodePng(engine::testsupport::ReadBytes(dir / "expected.png"), "e", "e.png");
    EXPECT_TRUE(expected->rgba() == sprite->texture()->rgba());
  }

  testing::internal::CaptureStderr();
  EXPECT_EQ(Pack({"showcase", (dir / "bad").string(), "0", "16"}), 1);
  EXPECT_EQ(Pack({"showcase", (dir / "bad").string(), "112"}), 2);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(dir / "bad"));
}

}  // namespace
}  // namespace pack
