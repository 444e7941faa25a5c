/*
 * Exercises Archive from opening to unloading: MakeZip builds zips on disk from JSON descriptions,
 * and the tests open them from memory or from the file, then list, read, extract or load typed
 * assets. ArchiveTest gives each test its own folder. TypedAssets adds a zip of pictures, sheets,
 * sounds and raw bytes, opened as "chars.rpk", and a TestLoop whose persistent path is that same
 * folder, so that error lines can be read back from the log there. Asynchronous tests have to step
 * that loop before they look at what their callbacks stored.
 */
#include "engine/Archive.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/SoundClip.h"
#include "engine/Sprite.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/TextAsset.h"
#include "engine/testdata/AssetTestSupport.h"

namespace engine {
namespace {

using json = nlohmann::json;
using testsupport::MakeZip;
using testsupport::ReadBytes;
using testsupport::TempFolder;

// The tests pass a single RGBA quadruple whatever the size, such as four numbers for a 4x3
// picture; the hero test compares the first decoded pixel with it.
json Png(const std::string& name, int w, int h, std::vector<int> rgba) {
  return {{"name", name}, {"png", {{"width", w}, {"height", h}, {"rgba", rgba}}}};
}

// The file name comes from the UTC time at this call, not from when the line was logged, so read
// the log soon after the load under test.
std::string ErrorLog(const std::filesystem::path& persistent) {
  return ReadWholeFile(persistent / "log" / LogSink::FileName("Error", Time::UtcNow()));
}

// Silences the log's echo for the length of a test and turns it on again afterwards, whatever it
// was before.
struct ArchiveTest : ::testing::Test {
  ArchiveTest() { Log::SetEcho(false); }
  ~ArchiveTest() override { Log::SetEcho(true); }
  TempFolder dir;
};

TEST_F(ArchiveTest, ReadsStoredAndDeflatedEntriesWithUtf8NamesFromMemory) {
  MakeZip(dir / "a.zip", json::array({
                             {{"name", "stored.txt"}, {"method", "stored"}, {"text", "Xin chào"}},
                             {{"name", "Bản đồ/tên.xml"}, {"method", "deflated"}, {"text", "<root a=\"1\"/>"}},
                             {{"name", "empty"}, {"method", "stored"}, {"text", ""}},
                         }));
  auto archive = Archive::OpenBytes(ReadBytes(dir / "a.zip"), "a.rpk");
  EXPECT_EQ(archive->EntryNames(), (std::vector<std::string>{"stored.txt", "Bản đồ/tên.xml", "empty"}));
  EXPECT_EQ(archive->ReadText("stored.txt"), "Xin chào");
  EXPECT_TRUE(archive->Contains("Bản đồ/tên.xml"));
  auto xml = archive->ReadXml("Bản đồ/tên.xml");
  ASSERT_TRUE(xml);
  EXPECT_EQ(xml->document_element().attribute("a").as_int(), 1);
  // An entry of no bytes gives an engaged optional holding an empty vector, which differs from the
  // nullopt of an absent entry.
  EXPECT_EQ(archive->ReadBytes("empty"), std::vector<std::uint8_t>{});
  // Exact, case-sensitive names only.
  EXPECT_FALSE(archive->Contains("STORED.txt"));
  // The part after the folder is not enough: the stored name is "Bản đồ/tên.xml".
  EXPECT_FALSE(archive->Contains("tên.xml"));
  EXPECT_EQ(archive->ReadBytes("stored"), std::nullopt);
  // The entry exists but its text has no root element, so this is a parse failure and not a
  // missing entry.
  EXPECT_THROW(archive->ReadXml("stored.txt"), ArchiveError);
}

TEST_F(ArchiveTest, NamesThatLeaveTheArchiveAreRefused) {
  MakeZip(dir / "slip.zip", json::array({{{"name", "../evil.txt"}, {"text", "x"}}, {{"name", "ok.txt"}, {"text", "y"}}}));
  auto archive = Archive::OpenBytes(ReadBytes(dir / "slip.zip"), "slip.rpk");
  // Listed as stored, so that a tool can name it, but never read.
  EXPECT_EQ(archive->EntryNames().front(), "../evil.txt");
  // Covers parent steps, absolute paths, backslashes, a drive prefix and the empty name.
  // "a/../../b" goes one level down and two up, ending one above the root. Contains answers false
  // where ReadBytes throws, even for "../evil.txt", which the zip really holds.
  for (const char* name : {"../evil.txt", "/etc/passwd", "a/../../b", "..\\evil.txt", "C:evil", ""}) {
    EXPECT_FALSE(archive->Contains(name)) << name;
    EXPECT_THROW(archive->ReadBytes(name), ArchiveError) << name;
  }
  // A refused neighbour does not spoil the other entries.
  EXPECT_EQ(archive->ReadText("ok.txt"), "y");
}

TEST_F(ArchiveTest, ExtractingWritesEveryEntryUnderTheFolder) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "out/Map");
  // Longer than the "new" that replaces it, so a file overwritten without being truncated would
  // keep a tail of old text and fail the comparison.
  std::ofstream(dir / "out/old.txt") << "a longer old text";
  fs::create_directory_symlink(dir / "out/Map", dir / "out/inner");  // a link that stays inside
  // One entry for each path rule: a backslash as separator, a trailing slash that makes a bare
  // folder, a file to replace, and a path through the inner link, whose text is therefore read
  // back from out/Map/x.txt.
  MakeZip(dir / "a.zip", json::array({{{"name", "Map\\Bản đồ.xml"}, {"text", "<map/>"}},
                                      {{"name", "Empty/"}, {"method", "stored"}, {"text", ""}},
                                      {{"name", "old.txt"}, {"method", "stored"}, {"text", "new"}},
                                      {{"name", "inner/x.txt"}, {"text", std::string(100000, 'x')}}}));
  Archive::OpenFile(dir / "a.zip")->ExtractTo(dir / "out");
  EXPECT_EQ(ReadWholeFile(dir / "out/Map/Bản đồ.xml"), "<map/>");
  EXPECT_TRUE(fs::is_directory(dir / "out/Empty"));
  EXPECT_EQ(ReadWholeFile(dir / "out/old.txt"), "new");
  EXPECT_EQ(ReadWholeFile(dir / "out/Map/x.txt"), std::string(100000, 'x'));
}

TEST_F(ArchiveTest, ExtractingRefusesEntriesThatLeadOutBeforeWritingAnything) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "elsewhere");
  struct Case {
    json entry;
    std::string link;  // made in the folder first, pointing at dir/elsewhere (or at a missing file)
  };
  const Case cases[] = {
      {{{"name", (dir / "elsewhere/abs.txt").string()}, {"text", "x"}}, ""},
      {{{"name", "../elsewhere/up.txt"}, {"text", "x"}}, ""},
      {{{"name", "..\\elsewhere\\up.txt"}, {"text", "x"}}, ""},
      {{{"name", "sub\\..\\..\\elsewhere\\up.txt"}, {"text", "x"}}, ""},
      {{{"name", "self"}, {"link", (dir / "elsewhere").string()}}, ""},
      {{{"name", "way/through.txt"}, {"text", "x"}}, "way"},
      {{{"name", "way\\through.txt"}, {"text", "x"}}, "way"},
      {{{"name", "dangling.txt"}, {"text", "x"}}, "dangling.txt"},
  };
  for (const auto& c : cases) {
    std::string name = c.entry["name"];
    SCOPED_TRACE(name);
    // Each case starts from an empty folder, so no link or file of an earlier case can decide the
    // result. remove_all deletes a link itself and does not follow it into elsewhere.
    fs::remove_all(dir / "out");
    fs::create_directories(dir / "out");
    // The target does not exist, so a check that follows the link would find nothing there, while
    // writing through it would create elsewhere/missing.txt.
    if (c.link == "dangling.txt")
      fs::create_symlink(dir / "elsewhere/missing.txt", dir / "out" / c.link);
    else if (!c.link.empty())
      fs::create_directory_symlink(dir / "elsewhere", dir / "out" / c.link);
    // The harmless entry comes first: if entries were written as they were checked, out/sub would
    // exist by the time the second one is refused.
    MakeZip(dir / "slip.zip", json::array({{{"name", "sub/first.txt"}, {"text", "1"}}, c.entry}));
    try {
      Archive::OpenFile(dir / "slip.zip")->ExtractTo(dir / "out");
      ADD_FAILURE() << "extracted";
    } catch (const ArchiveError& e) {
      // The message has to carry the name as stored, backslashes included.
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(dir / "out/sub"));
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  }
}

TEST_F(ArchiveTest, BrokenArchivesFailNamingArchiveAndEntry) {
  std::string filler(2000, 'A');
  // Stored without compression, so that the run of 'A's appears literally in the zip's bytes and
  // can be found and altered below.
  MakeZip(dir / "a.zip", json::array({{{"name", "big.txt"}, {"method", "stored"}, {"text", filler}}}));
  auto bytes = ReadBytes(dir / "a.zip");

  // Gives the text of the ArchiveError that `open` raises. "no failure" contains none of the names
  // searched for, so an open that succeeds fails the expectation; an exception of another type
  // escapes and fails the test.
  auto message = [](auto&& open) -> std::string {
    try {
      open();
    } catch (const ArchiveError& e) {
      return e.what();
    }
    return "no failure";
  };
  // A zip keeps its directory at the end, so the first half has lost it.
  std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
  EXPECT_NE(message([&] { Archive::OpenBytes(truncated, "cut.rpk"); }).find("cut.rpk"), std::string::npos);
  EXPECT_NE(message([&] { Archive::OpenBytes(std::vector<std::uint8_t>(300, 7), "noise.rpk"); }).find("noise.rpk"),
            std::string::npos);
  EXPECT_NE(message([&] { Archive::OpenBytes({}, "empty.rpk"); }).find("empty.rpk"), std::string::npos);
  EXPECT_NE(message([&] { Archive::OpenFile(dir / "missing.rpk"); }).find("missing.rpk"), std::string::npos);

  // One byte of the stored data changed: the directory is fine, the entry's checksum is not.
  auto corrupt = bytes;
  auto at = std::search(corrupt.begin(), corrupt.end(), filler.begin(), filler.begin() + 100);
  ASSERT_NE(at, corrupt.end());
  at[50] = 'B';
  auto archive = Archive::OpenBytes(corrupt, "crc.rpk");
  std::string why = message([&] { archive->ReadBytes("big.txt"); });
  EXPECT_NE(why.find("crc.rpk"), std::string::npos) << why;
  EXPECT_NE(why.find("big.txt"), std::string::npos) << why;
}

// The loop is declared before the archive, so it is running when the constructor opens the archive
// and is destroyed after it. The folder belongs to the base, so it is there before both and
// outlives them.
struct TypedAssets : ArchiveTest {
  TypedAssets() {
    // hero_1 is listed before hero_0 so that sheet order can be told from name order, and hero_0
    // leaves its pivot out to show the default. In the 4x3 picture hero_1 spans x 2 to 4, just
    // inside the edge.
    std::string sheet =
        "<sheet><sprite name=\"hero_1\" x=\"2\" y=\"0\" width=\"2\" height=\"3\" pivotX=\"0.25\" pivotY=\"0\"/>"
        "<sprite name=\"hero_0\" x=\"0\" y=\"1\" width=\"2\" height=\"2\"/></sheet>";
    MakeZip(dir / "a.zip",
            json::array({Png("hero.png", 4, 3, {10, 20, 30, 255}),
                         {{"name", "hero.sheet.xml"}, {"text", sheet}},
                         Png("plain.png", 5, 2, {1, 2, 3, 4}),
                         {{"name", "tone.wav"}, {"wav", {{"rate", 8000}, {"channels", 2}, {"frames", 16}}}},
                         {{"name", "data.bin"}, {"hex", "00ff10"}},
                         {{"name", "bad.png"}, {"text", "not a picture"}},
                         {{"name", "bad.wav"}, {"text", "RIFF but not really"}},
                         Png("wide.png", 4, 3, {0, 0, 0, 255}),
                         {{"name", "wide.sheet.xml"},
                          {"text", "<sheet><sprite name=\"w\" x=\"3\" y=\"0\" width=\"2\" height=\"1\"/></sheet>"}}}));
    archive = Archive::OpenBytes(ReadBytes(dir / "a.zip"), "chars.rpk");
  }
  TestLoop loop{[this] {
    ApplicationConfig c;
    c.persistentDataPath = dir.path();
    return c;
  }()};
  std::shared_ptr<Archive> archive;
};

TEST_F(TypedAssets, PicturesAreCutByTheirSheetInItsOrder) {
  auto all = archive->LoadAssetWithSubAssets("hero", AssetKind::Sprite);
  ASSERT_EQ(all.size(), 2u);
  auto* first = dynamic_cast<Sprite*>(all[0].get());
  auto* second = dynamic_cast<Sprite*>(all[1].get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->name(), "hero_1");
  EXPECT_EQ(first->rect(), (PixelRect{2, 0, 2, 3}));
  EXPECT_EQ(first->pivotX(), 0.25f);
  EXPECT_EQ(first->pivotY(), 0.f);
  EXPECT_EQ(second->name(), "hero_0");
  // The sheet gives hero_0 no pivot, so it falls back to the middle.
  EXPECT_EQ(second->pivotX(), 0.5f);
  // Both sprites share one decoded picture and differ only in their rectangles.
  EXPECT_EQ(first->texture(), second->texture());
  ASSERT_TRUE(first->texture());
  EXPECT_EQ(first->texture()->width(), 4);
  EXPECT_EQ(first->texture()->height(), 3);
  EXPECT_EQ(first->texture()->archiveName(), archive->name());
  EXPECT_EQ(std::vector<std::uint8_t>(first->texture()->rgba().begin(), first->texture()->rgba().begin() + 4),
            (std::vector<std::uint8_t>{10, 20, 30, 255}));

  auto one = archive->LoadAsset("hero", AssetKind::Sprite);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->name(), "hero_1");
  // Without a sheet: the whole picture, under the asset's name.
  auto plain = std::dynamic_pointer_cast<Sprite>(archive->LoadAsset("plain", AssetKind::Sprite));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->name(), "plain");
  EXPECT_EQ(plain->rect(), (PixelRect{0, 0, 5, 2}));
}

TEST_F(TypedAssets, SoundsAndRawEntries) {
  auto tone = std::dynamic_pointer_cast<SoundClip>(archive->LoadAsset("tone", AssetKind::Sound));
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->channels(), 2);
  EXPECT_EQ(tone->frequency(), 8000);
  // Counts frames, not single values: 16 frames of two channels hold 32 values.
  EXPECT_EQ(tone->samples(), 16);
  // Frame 2 of 8000 * sin(2 pi 440 t) at 8000 Hz: int(8000 * sin(0.22 pi)) = 5099, in 16 bits.
  EXPECT_NEAR(tone->data()[4], 5099 / 32768.0, 1e-6);
  // Channels are interleaved, so frame 2 starts at index 2 * 2 = 4 and its second channel is at 5.
  EXPECT_EQ(tone->data()[4], tone->data()[5]);

  auto raw = std::dynamic_pointer_cast<TextAsset>(archive->LoadAsset("data.bin", AssetKind::Raw));
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->bytes(), (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
  // An untyped request takes the name exactly; typed ones add their extension.
  EXPECT_EQ(archive->LoadAsset("hero", AssetKind::Raw), nullptr);
  // The sprite request looks for "tone.png"; that "tone.wav" exists does not help it.
  EXPECT_EQ(archive->LoadAsset("tone", AssetKind::Sprite), nullptr);
  EXPECT_EQ(archive->LoadAsset("nothing", AssetKind::Sound), nullptr);
  EXPECT_TRUE(archive->LoadAssetWithSubAssets("nothing", AssetKind::Sprite).empty());
}

TEST_F(TypedAssets, WhatDoesNotDecodeComesBackAsAnotherTypeWithAnErrorLine) {
  // `entry` is the one the error line must blame. For "wide" that is the sheet, since the picture
  // decodes and only the rectangle is wrong: 3 + 2 = 5 passes the width of 4.
  struct Case {
    const char* name;
    AssetKind kind;
    const char* entry;
  } cases[] = {{"bad", AssetKind::Sprite, "bad.png"}, {"bad", AssetKind::Sound, "bad.wav"},
               {"wide", AssetKind::Sprite, "wide.sheet.xml"}};
  for (const auto& c : cases) {
    auto all = archive->LoadAssetWithSubAssets(c.name, c.kind);
    ASSERT_EQ(all.size(), 1u) << c.entry;
    EXPECT_NE(dynamic_cast<TextAsset*>(all[0].get()), nullptr) << c.entry;
    EXPECT_NE(ErrorLog(dir.path()).find(std::string("archive chars.rpk, entry ") + c.entry), std::string::npos) << c.entry;
  }
  EXPECT_NE(ErrorLog(dir.path()).find("lies outside the 4x3 picture"), std::string::npos);
}

TEST_F(TypedAssets, UnloadingWithOrWithoutTheAssetsTakenOut) {
  // `kept` owns the sprite throughout, so the handle below can turn empty only if the sprite is
  // destroyed.
  auto kept = archive->LoadAsset("hero", AssetKind::Sprite);
  AssetHandle<Sprite> handle(std::dynamic_pointer_cast<Sprite>(kept));
  archive->Unload(false);
  EXPECT_TRUE(archive->unloaded());
  EXPECT_TRUE(handle);
  EXPECT_EQ(archive->ReadBytes("data.bin"), std::nullopt);
  EXPECT_EQ(archive->LoadAsset("plain", AssetKind::Sprite), nullptr);

  auto again = Archive::OpenBytes(ReadBytes(dir / "a.zip"), "chars.rpk");
  auto sprite = again->LoadAsset("hero", AssetKind::Sprite);
  auto clip = again->LoadAsset("tone", AssetKind::Sound);
  again->Unload(true);
  // The test still owns both assets, so the pointers stay valid while the payload is gone and
  // handles resolve to nothing.
  EXPECT_TRUE(sprite->destroyed());
  EXPECT_TRUE(clip->destroyed());
  EXPECT_FALSE(AssetHandle<Asset>(sprite));
  EXPECT_TRUE(std::dynamic_pointer_cast<SoundClip>(clip)->data().empty());
}

TEST_F(TypedAssets, AsynchronousLoadsCompleteOnTheMainThreadInALaterFrame) {
  std::shared_ptr<Archive> opened;
  // A placeholder that tells "not called yet" from the empty error of a successful open.
  std::string openError = "not called";
  Archive::OpenFileAsync(dir / "a.zip", [&](std::shared_ptr<Archive> a, std::string e) {
    opened = std::move(a);
    openError = std::move(e);
  });
  std::string missingError;
  Archive::OpenFileAsync(dir / "missing.zip", [&](std::shared_ptr<Archive> a, std::string e) {
    EXPECT_EQ(a, nullptr);
    missingError = std::move(e);
  });
  EXPECT_EQ(openError, "not called");
  // Waits for both callbacks, so the test does not depend on which open finishes first.
  ASSERT_TRUE(testsupport::StepUntil(loop, [&] { return opened && !missingError.empty(); }));
  EXPECT_EQ(openError, "");
  EXPECT_NE(missingError.find("missing.zip"), std::string::npos);

  std::vector<std::shared_ptr<Asset>> sprites;
  bool called = false;
  opened->LoadAssetWithSubAssetsAsync("hero", AssetKind::Sprite, [&](std::vector<std::shared_ptr<Asset>> all) {
    sprites = std::move(all);
    called = true;
  });
  EXPECT_FALSE(called);
  ASSERT_TRUE(testsupport::StepUntil(loop, [&] { return called; }));
  EXPECT_EQ(sprites.size(), 2u);
  // Counts requests, not results: one load brought two sprites.
  EXPECT_EQ(opened->assetLoads(), 1u);
}

TEST_F(TypedAssets, AsynchronousLoadsWhoseReadThrowsStillCallBackEmpty) {
  // bad_alloc is not an ArchiveError, so it stands for a failure outside those the archive raises
  // itself.
  SetArchiveReadHookForTesting([](std::string_view) { throw std::bad_alloc(); });
  int calls = 0;
  // Both start true, so that false can come only from a callback that received nothing.
  bool gotOne = true, gotAll = true;
  archive->LoadAssetAsync("hero", AssetKind::Sprite, [&](std::shared_ptr<Asset> a) {
    gotOne = a != nullptr;
    ++calls;
  });
  archive->LoadAssetWithSubAssetsAsync("data.bin", AssetKind::Raw, [&](std::vector<std::shared_ptr<Asset>> all) {
    gotAll = !all.empty();
    ++calls;
  });
  // The outcome is kept and asserted only after the hook is cleared; an ASSERT here would leave
  // the test with the throwing hook still set for those that follow.
  bool called = testsupport::StepUntil(loop, [&] { return calls == 2; }, std::chrono::seconds(5));
  SetArchiveReadHookForTesting(nullptr);
  ASSERT_TRUE(called);
  EXPECT_FALSE(gotOne);
  EXPECT_FALSE(gotAll);
  for (const char* asset : {"hero", "data.bin"}) {
    std::string line = std::string("archive chars.rpk, asset ") + asset + ": the background load failed: std::bad_alloc";
    EXPECT_NE(ErrorLog(dir.path()).find(line), std::string::npos) << line;
  }
  // A few further frames would expose a callback delivered twice.
  loop.Steps(3);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
