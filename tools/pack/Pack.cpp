/*
 * Runs a command-line tool that builds, opens and scrambles resource archives and makes
 * placeholder pictures, sprite sheets, tones and maps. Main reads the options, picks the command
 * and converts its arguments, then calls the function that does the work. Pictures are drawn on a
 * Canvas, and archives made here go through WriteZip, which can scramble the finished zip.
 * RBResourceCrypto keeps the key between calls, so it has to be set before anything is scrambled
 * or unscrambled; Main does this. Failures travel as exceptions up to Main, which turns them into
 * a message and an exit code.
 */
#include "Pack.h"

#include <png.h>
#include <sndfile.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <numbers>
#include <optional>

#include "ActionTables.h"
#include "BitmapFont.h"
#include "GridMap.h"
#include "ScaleConfig.h"
#include "engine/Archive.h"
#include "engine/AtomicFile.h"
#include "engine/ParseInteger.h"
#include "engine/Settings.h"
#include "shell/RBResourceCrypto.h"
#include "ui/login/showcase/CharacterShowcase.h"

namespace pack {

namespace fs = std::filesystem;
using game::RBResourceCrypto;

namespace {

std::vector<std::uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw PackError("cannot read " + p.string());
  // The extra parentheses around the first iterator keep the line from being parsed as the
  // declaration of a function.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw PackError("cannot read " + p.string());
  return bytes;
}

void WriteFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  engine::AtomicWriteFile(p, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// 1 January 2000, so that packing the same folder twice gives the same bytes.
constexpr time_t kFixedTime = 946684800;

}  // namespace

namespace {

// One entry of an archive being written: a file's bytes when `file` is given, else `bytes`.
struct ZipEntry {
  std::string name;
  fs::path file;
  // Not copied by libzip, which reads it only when the archive is closed, so the entries must stay
  // alive and unchanged until WriteZip returns.
  std::vector<std::uint8_t> bytes;
};

// Builds the zip in a temporary file beside the target ("m.rpk.packing" for "m.rpk"), reads it
// back, scrambles the bytes if asked and only then writes the target. A failure while zipping
// therefore leaves an existing archive as it was. With `scramble` the key must already be set.
void WriteZip(const fs::path& archive, const std::vector<ZipEntry>& entries, bool scramble) {
  fs::path temporary = archive;
  temporary += ".packing";
  int code = 0;
  // ZIP_TRUNCATE drops the contents of a temporary file left by an interrupted run, which would
  // otherwise be opened and added to.
  zip_t* za = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) throw PackError("cannot create " + temporary.string());
  // Gives up the zip and its temporary file and returns the error for the caller to throw. The
  // reason is a std::string made before the call, because the text of zip_strerror belongs to the
  // handle that zip_discard frees. The error code of the removal is ignored, so that a temporary
  // file not yet written does not hide the real reason.
  auto fail = [&](const std::string& why) {
    zip_discard(za);
    std::error_code ec;
    fs::remove(temporary, ec);
    return PackError(why);
  };
  for (const ZipEntry& e : entries) {
    // The last 0 of zip_source_buffer leaves the buffer's ownership here; the -1 of
    // zip_source_file means up to the end of the file.
    zip_source_t* src = e.file.empty() ? zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0)
                                       : zip_source_file(za, e.file.c_str(), 0, -1);
    if (!src) throw fail("cannot read " + (e.file.empty() ? e.name : e.file.string()) + ": " + zip_strerror(za));
    zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      // Only a successful zip_file_add hands the source over to the archive; after a failure it is
      // still ours to free.
      zip_source_free(src);
      throw fail("cannot add " + e.name + ": " + zip_strerror(za));
    }
    // The time is set on each entry, since libzip would otherwise store the file's own time or the
    // current one and the bytes would differ from run to run.
    auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 9) != 0 || zip_file_set_mtime(za, i, kFixedTime, 0) != 0)
      throw fail("cannot add " + e.name + ": " + zip_strerror(za));
  }
  // The sources are read, compressed and written here, so an unreadable file may show up only now.
  // A failed zip_close leaves the handle open, which is why fail can still discard it.
  if (zip_close(za) != 0) {
    std::string why = zip_strerror(za);
    throw fail("cannot write " + archive.string() + ": " + why);
  }
  std::vector<std::uint8_t> bytes = ReadFile(temporary);
  fs::remove(temporary);
  // Encrypts the zip as a whole, its directory included, which is why the finished file had to be
  // read back.
  if (scramble) RBResourceCrypto::Encrypt(bytes);
  WriteFile(archive, bytes);
}

}  // namespace

// Packs the regular files at any depth below the folder; a folder without files leaves no trace in
// the archive.
void PackFolder(const fs::path& folder, const fs::path& archive, bool scramble) {
  if (!fs::is_directory(folder)) throw PackError(folder.string() + " is not a folder");
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  if (files.empty()) throw PackError(folder.string() + " has no file to pack");
  // The directory iterator gives no fixed order, so the paths are sorted to make the order of
  // entries repeatable.
  std::sort(files.begin(), files.end());
  std::vector<ZipEntry> entries;
  for (const auto& f : files) {
    // Entry names are relative to the folder, with '/' on every platform and in UTF-8:
    // "folder/Rules/Fight.xml" becomes "Rules/Fight.xml". The copy through iterators is needed
    // because a std::u8string does not convert to a std::string.
    auto rel = fs::relative(f, folder).generic_u8string();
    entries.push_back({std::string(rel.begin(), rel.end()), f, {}});
  }
  WriteZip(archive, entries, scramble);
}

// Works in memory up to the extraction: the file is unscrambled first, as only the plain bytes
// open as a zip. A wrong key shows when the archive is opened, so that error gets the hint about
// the key.
void UnpackArchive(const fs::path& archive, const fs::path& folder, bool scramble) {
  std::vector<std::uint8_t> bytes = ReadFile(archive);
  if (scramble) RBResourceCrypto::Decrypt(bytes);
  std::shared_ptr<engine::Archive> zip;
  try {
    zip = engine::Archive::OpenBytes(std::move(bytes), archive.string());
  } catch (const std::exception& e) {
    throw PackError(std::string(e.what()) + (scramble ? " (wrong key, or not scrambled: try --plain)" : ""));
  }
  try {
    zip->ExtractTo(folder);
  } catch (const engine::ArchiveError& e) {
    throw PackError(e.what());
  }
}

// Here `scramble` chooses the direction: false unscrambles the file, whereas in PackFolder and
// UnpackArchive it means that the archive is plain. Both directions need the key.
void ScrambleFile(const fs::path& in, const fs::path& out, bool scramble) {
  std::vector<std::uint8_t> bytes = ReadFile(in);
  if (scramble)
    RBResourceCrypto::Encrypt(bytes);
  else
    RBResourceCrypto::Decrypt(bytes);
  WriteFile(out, bytes);
}

namespace {

// An RGBA picture, four bytes a pixel, row by row from the top. It starts as zeros, so whatever is
// not drawn stays transparent.
struct Canvas {
  int width, height;
  std::vector<std::uint8_t> rgba;
  Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {}
  // Replaces the pixel without blending and ignores points outside the canvas. In a canvas 10
  // wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  void Set(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  }
  // A frame at (x0, y0): the colour, a darker border, the label clipped to the frame.
  void Frame(int x0, int y0, int w, int h, Colour c, std::string_view label) {
    Colour border{static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2),
                  static_cast<std::uint8_t>(c.b / 2), 255};
    // The weights add up to 1000, so the brightness is compared with 128 in whole numbers. 5A8A4A
    // gives 26910 + 81006 + 8436 = 116352, under 128000, and so gets white ink.
    bool light = c.r * 299 + c.g * 587 + c.b * 114 > 128 * 1000;
    Colour ink = light ? Colour{0, 0, 0, 255} : Colour{255, 255, 255, 255};
    // A frame only one or two pixels wide or high is all border.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) Set(x0 + x, y0 + y, x == 0 || y == 0 || x == w - 1 || y == h - 1 ? border : c);
    // Starts the text two pixels in, which leaves the border and one pixel of space.
    int penX = 2;
    for (char ch : label) {
      const auto& rows = BitmapFont::Glyph(ch);
      for (int gy = 0; gy < BitmapFont::kHeight; ++gy)
        for (int gx = 0; gx < BitmapFont::kWidth; ++gx) {
          // The highest of the kWidth bits of a glyph's row is its leftmost pixel, hence the shift
          // by kWidth - 1 - gx below. Set clips to the canvas only, so the test against w - 1 and
          // h - 1 is what keeps a long label out of the border and the neighbouring frame.
          int x = penX + gx, y = 2 + gy;
          if ((rows[gy] >> (BitmapFont::kWidth - 1 - gx)) & 1 && x < w - 1 && y < h - 1) Set(x0 + x, y0 + y, ink);
        }
      penX += BitmapFont::kAdvance;
    }
  }
  void Save(const fs::path& out) const {
    png_image image = Header();
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    // A row stride of 0 tells libpng that the rows follow each other without gaps, as they do in
    // rgba.
    if (!png_image_write_to_file(&image, out.c_str(), 0, rgba.data(), 0, nullptr))
      throw PackError("cannot write " + out.string() + ": " + image.message);
  }
  std::vector<std::uint8_t> Encode(std::string_view name) const {
    png_image image = Header();
    png_alloc_size_t size = 0;
    // The first call, without a buffer, only asks for the size; the second fills a buffer of that
    // size and sets `size` to the bytes really written, to which the vector is then cut.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
      throw PackError("cannot encode " + std::string(name) + ": " + image.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
      throw PackError("cannot encode " + std::string(name) + ": " + image.message);
    bytes.resize(size);
    return bytes;
  }

 private:
  png_image Header() const {
    png_image image;
    // libpng expects the structure zeroed, its internal pointer included, with the version set
    // before use. The write calls change it, so each of them gets a fresh one.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return image;
  }
};

void CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192)
    throw PackError("a picture is 1 to 8192 pixels each way");
}

}  // namespace

void WritePicture(const fs::path& out, int width, int height, Colour colour, std::string_view label) {
  CheckSize(width, height);
  Canvas canvas(width, height);
  canvas.Frame(0, 0, width, height, colour, label);
  canvas.Save(out);
}

namespace {

// A sprite sheet's picture and its list.
struct SheetFiles {
  Canvas canvas;
  std::string xml;
};

// Checks everything, then draws one row of frames per run and lists each frame in the XML. Runs
// "walk" of 3 and "icon" of 0 at 32 x 48 give a 96 x 96 picture: walk0 to walk2 at y = 0, and a
// single "icon" at y = 48 with transparency beside it.
SheetFiles DrawSprites(const std::vector<SpriteRun>& runs, int width, int height) {
  if (runs.empty() || runs.size() > 64) throw PackError("a sheet has 1 to 64 runs");
  int columns = 1;
  for (const SpriteRun& run : runs) {
    if (run.count < 0 || run.count > 1024) throw PackError("a run has 0 to 1024 frames");
    // The name goes into an XML attribute as it is, so the characters that would need escaping are
    // refused.
    if (run.prefix.empty() || run.prefix.find_first_of("\"<>&") != std::string::npos)
      throw PackError("a run's name is not empty and has no '\"', '<', '>' or '&': " + run.prefix);
    columns = std::max(columns, run.count);
  }
  // The single frame is checked first: with at most 8192 pixels, 1024 columns and 64 rows, the
  // products in the next check cannot overflow an int.
  CheckSize(width, height);
  CheckSize(width * columns, height * static_cast<int>(runs.size()));
  Canvas canvas(width * columns, height * static_cast<int>(runs.size()));
  std::string xml = "<sheet>\n";
  for (std::size_t row = 0; row < runs.size(); ++row) {
    const SpriteRun& run = runs[row];
    int y = static_cast<int>(row) * height;
    // A count of 0 stands for one picture named by the prefix alone, without a number.
    for (int i = 0; i < std::max(run.count, 1); ++i) {
      std::string frame = run.count == 0 ? run.prefix : run.prefix + std::to_string(i);
      canvas.Frame(i * width, y, width, height, run.colour, frame);
      xml += "  <sprite name=\"" + frame + "\" x=\"" + std::to_string(i * width) + "\" y=\"" + std::to_string(y) +
             "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
             "\" pivotX=\"0.5\" pivotY=\"0\"/>\n";
    }
  }
  xml += "</sheet>\n";
  return {std::move(canvas), std::move(xml)};
}

}  // namespace

void WriteSprites(const fs::path& folder, std::string_view name, const std::vector<SpriteRun>& runs, int width,
                  int height) {
  // The checks are all in DrawSprites, so bad arguments are refused before a file is written.
  SheetFiles sheet = DrawSprites(runs, width, height);
  sheet.canvas.Save(folder / (std::string(name) + ".png"));
  engine::AtomicWriteFile(folder / (std::string(name) + ".sheet.xml"), sheet.xml);
}

// Makes one plain archive per set from the same parts: the set "idle" of 4 with the parts "body"
// and "head" gives idle.rpk, whose sheet has two rows of four frames, body0 to body3 and head0 to
// head3.
void WriteSpriteSets(const fs::path& folder, const std::vector<SpriteRun>& parts,
                     const std::vector<std::pair<std::string, int>>& sets, int width, int height) {
  if (sets.empty()) throw PackError("sprite sets need at least one set");
  // The name becomes a file name as well as an entry name, so path separators are refused too. All
  // names are checked before the first archive is written.
  for (const auto& [name, count] : sets) {
    if (name.empty() || name.find_first_of("/\\\"<>&") != std::string::npos)
      throw PackError("a set's name is not empty and has no '/', '\\', '\"', '<', '>' or '&': " + name);
  }
  fs::create_directories(folder);
  for (const auto& [name, count] : sets) {
    std::vector<SpriteRun> runs;
    // The count of the part itself is not used; the set's count applies to every part.
    for (const SpriteRun& part : parts) runs.push_back({part.prefix, count, part.colour});
    SheetFiles sheet = DrawSprites(runs, width, height);
    WriteZip(folder / (name + ".rpk"),
             {{name + ".png", {}, sheet.canvas.Encode(name)},
              {name + ".sheet.xml", {}, std::vector<std::uint8_t>(sheet.xml.begin(), sheet.xml.end())}},
             false);
  }
}

void WriteSheet(const fs::path& folder, std::string_view name, int frames, int width, int height, Colour colour) {
  // Checked here because DrawSprites takes 0 frames as a single picture without a number.
  if (frames < 1 || frames > 1024) throw PackError("a sheet has 1 to 1024 frames");
  WriteSprites(folder, name, {{std::string(name) + "_", frames, colour}}, width, height);
}

namespace {

// One sprite covering the whole picture, its pivot at the bottom-left corner.
ZipEntry OneSpriteSheet(const std::string& name, int width, int height) {
  // The list shares its base name with the picture that the callers put beside it, NAME.png and
  // NAME.sheet.xml.
  std::string xml = "<sheet>\n  <sprite name=\"" + name + "\" x=\"0\" y=\"0\" width=\"" + std::to_string(width) +
                    "\" height=\"" + std::to_string(height) + "\" pivotX=\"0\" pivotY=\"0\"/>\n</sheet>\n";
  return {name + ".sheet.xml", {}, std::vector<std::uint8_t>(xml.begin(), xml.end())};
}

constexpr Colour kMapColours[2] = {{0x5A, 0x8A, 0x4A, 255}, {0x8A, 0x7A, 0x4A, 255}};
constexpr std::int64_t kMostMapParts = 100000;

}  // namespace

void WriteMapImages(const fs::path& folder, int columns, int rows, int width, int height) {
  // Multiplied in 64 bits, so that two large counts cannot overflow before they are compared with
  // the limit.
  if (columns < 1 || rows < 1 || static_cast<std::int64_t>(columns) * rows > kMostMapParts)
    throw PackError("a map has at least one column and one row and at most " + std::to_string(kMostMapParts) +
                    " parts");
  CheckSize(width, height);
  fs::create_directories(folder);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      // Ids start at 1 and run along the rows: with 4 columns, column 2 of row 1 is 2 + 4 * 1 + 1
      // = 7.
      const std::string id = std::to_string(column + static_cast<std::int64_t>(columns) * row + 1);
      Canvas canvas(width, height);
      canvas.Frame(0, 0, width, height, kMapColours[(column + row) % 2],
                   id + " C" + std::to_string(column) + " R" + std::to_string(row));
      WriteZip(folder / (id + ".rpk"), {{id + ".png", {}, canvas.Encode(id)}, OneSpriteSheet(id, width, height)},
               false);
    }
  // Small cells, so that a large map still gives a small picture.
  const int cell = std::clamp(1024 / std::max(columns, rows), 1, 16);
  // The cell is 1024 divided by the longer side, kept within 1 to 16 pixels: 8 x 4 parts give 16
  // and a picture of 128 x 64, while 200 columns give 5.
  Canvas minimap(columns * cell, rows * cell);
  // Rows count from the bottom of the minimap, so row 0 is drawn last in y: with 4 rows of 16
  // pixels it starts at y = 48. The colours alternate by the same rule as on the parts.
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      minimap.Frame(column * cell, (rows - 1 - row) * cell, cell, cell, kMapColours[(column + row) % 2], "");
  WriteZip(folder / "Minimap.rpk",
           {{"Minimap.png", {}, minimap.Encode("Minimap")}, OneSpriteSheet("Minimap", minimap.width, minimap.height)},
           false);
}

void WriteShowcaseFrames(const fs::path& folder, int width, int height) {
  CheckSize(width, height);
  constexpr Colour kAction{0xC0, 0x60, 0x30, 255}, kStand{0x30, 0x70, 0xC0, 255};
  for (const game::ShowcaseFrames& row : game::ShowcaseFrames::Rows()) {
    for (bool action : {true, false}) {
      for (const std::string& archive : action ? row.ActionFrames() : row.StandFrames()) {
        // The sprite's name is worked out from the archive's path by the game's own function, so
        // that both sides agree on it.
        const std::string name = game::ShowcaseFrames::PictureName(archive);
        Canvas canvas(width, height);
        canvas.Frame(0, 0, width, height, action ? kAction : kStand, name);
        const fs::path out = folder / archive;
        // `archive` may hold folders of its own, so the parent is made for each frame.
        fs::create_directories(out.parent_path());
        WriteZip(out, {{name + ".png", {}, canvas.Encode(name)}, OneSpriteSheet(name, width, height)}, false);
      }
    }
  }
}

void WriteTone(const fs::path& out, double frequency, double seconds, int rate) {
  // The ranges are written as !(inside), because every comparison with NaN is false and NaN is
  // refused this way. A tone at half the rate or above could not be told from a lower one.
  if (rate < 1000 || rate > 192000 || !(seconds > 0 && seconds <= 600) || !(frequency > 0 && frequency < rate / 2.0))
    throw PackError("a tone needs a rate of 1000 to 192000, up to 600 seconds and a frequency under half the rate");
  SF_INFO info;
  std::memset(&info, 0, sizeof info);
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  SNDFILE* sf = sf_open(out.c_str(), SFM_WRITE, &info);
  if (!sf) throw PackError("cannot write " + out.string() + ": " + sf_strerror(nullptr));
  auto frames = static_cast<sf_count_t>(std::llround(seconds * rate));
  std::vector<short> samples(static_cast<std::size_t>(frames));
  // The phase is computed from i each time rather than summed up, so rounding errors do not grow.
  // The peak of 16000 is about half of what 16 bits hold.
  for (sf_count_t i = 0; i < frames; ++i)
    samples[static_cast<std::size_t>(i)] =
        static_cast<short>(std::lround(16000 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate)));
  // The count is compared after sf_close, so that the file is closed on failure too.
  sf_count_t written = sf_writef_short(sf, samples.data(), frames);
  sf_close(sf);
  if (written != frames) throw PackError("cannot write " + out.string());
}

namespace {

constexpr const char* kUsage = R"(usage: pack [--key HEX | --plain] [--settings FILE] COMMAND ARGS...
  pack FOLDER ARCHIVE          zip every file of the folder, then scramble it
  unpack ARCHIVE FOLDER        un-scramble, then unzip (refuses entries that would land outside)
  scramble IN OUT              scramble a file
  unscramble IN OUT            un-scramble a file
  picture OUT.png WIDTH HEIGHT RRGGBB [LABEL]
                               a plain coloured frame with its label (default: the file's name)
  sheet FOLDER NAME FRAMES WIDTH HEIGHT RRGGBB
                               NAME.png with the frames side by side, and NAME.sheet.xml
  sprites FOLDER NAME WIDTH HEIGHT RUN...
                               one sheet NAME.png of several runs of frames, one row each, and
                               NAME.sheet.xml; a RUN is PREFIX:COUNT:RRGGBB (pictures PREFIX0 to
                               PREFIX<COUNT-1>) or NAME:RRGGBB (one picture)
  sprite-sets FOLDER WIDTH HEIGHT PREFIX:RRGGBB[,PREFIX:RRGGBB...] SET:COUNT...
                               plain archives FOLDER/SET.rpk, one per SET, each holding the sheet
                               SET (as sprites makes it) with a run PREFIX:COUNT:RRGGBB per prefix
  showcase FOLDER WIDTH HEIGHT  the sect showcases' frames, plain archives FOLDER/Phai/.../NAME.rpk,
                               one per frame, each holding the sprite NAME labelled with it
  sound OUT.wav FREQUENCY SECONDS [RATE]
                               a tone (rate 22050 unless given)
  table KIND SOURCE.json OUT   a binary action or sound table of the configuration archive from its
                               readable source; KIND is actions, character-sounds, monster-sounds
                               or bullet-sounds
  map FOLDER ARCHIVE           a map archive, scrambled: the folder's lists and rules as they are,
                               and its one NAME.map grid as NAME.xml, Obs.txt and Blur.txt
  map-image FOLDER COLUMNS ROWS WIDTH HEIGHT
                               a map's pictures, plain archives: FOLDER/{id}.rpk per part of
                               WIDTH x HEIGHT pixels, id = column + COLUMNS * row + 1, and
                               FOLDER/Minimap.rpk
  scale CONFIG TABLES OUT      a configuration folder of a full game's size made from the sample's
                               (its Config folder and the sources of its binary tables), to pack
The key is the settings file's "resourceKey" (default: the client's data/settings.json) unless
--key gives it; --plain packs and unpacks archives that are not scrambled.
)";

int ToInt(std::string_view s) {
  std::optional<int> v = engine::ParseInteger<int>(s);
  if (!v) throw PackError("not a whole number: " + std::string(s));
  return *v;
}

double ToDouble(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use, so the end is compared as well: "1.5x"
  // is refused, not read as 1.5.
  if (ec != std::errc() || end != s.data() + s.size()) throw PackError("not a number: " + std::string(s));
  return v;
}

Colour ToColour(std::string_view s) {
  if (s.size() != 6) throw PackError("a colour is six hexadecimal digits, RRGGBB: " + std::string(s));
  std::uint8_t c[3];
  for (int i = 0; i < 3; ++i) {
    // Two digits per channel; the check of the end refuses a pair such as "5G", of which only the
    // 5 would be read.
    auto [end, ec] = std::from_chars(s.data() + 2 * i, s.data() + 2 * i + 2, c[i], 16);
    if (ec != std::errc() || end != s.data() + 2 * i + 2) throw PackError("not a colour: " + std::string(s));
  }
  return {c[0], c[1], c[2], 255};
}

// PREFIX:COUNT:RRGGBB or NAME:RRGGBB; the name itself may hold no ':'.
SpriteRun ToRun(std::string_view s) {
  // One colon means NAME:RRGGBB and keeps the count 0, DrawSprites' mark for a single picture. In
  // "a:3:FF0000" the colons are at 1 and 3, and the count is the text between them. A written
  // count of 0 is refused, as it would be taken for that mark.
  std::size_t first = s.find(':'), last = s.rfind(':');
  if (first == std::string_view::npos) throw PackError("a run is PREFIX:COUNT:RRGGBB or NAME:RRGGBB: " + std::string(s));
  SpriteRun run{std::string(s.substr(0, first)), 0, ToColour(s.substr(last + 1))};
  if (first != last) {
    run.count = ToInt(s.substr(first + 1, last - first - 1));
    if (run.count < 1) throw PackError("a run of PREFIX:COUNT has at least one frame: " + std::string(s));
  }
  return run;
}

}  // namespace

// Returns 0 when the command is done, 1 when it failed and 2 when the command line was not
// understood, with the usage on stderr.
int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string key, settings = PACK_DEFAULT_SETTINGS;
  bool plain = false;
  std::size_t at = 0;
  try {
    // Options count only before the command. A --key or --settings without a value falls through
    // to the usage.
    for (; at < args.size() && args[at].starts_with("--"); ++at) {
      if (args[at] == "--plain") {
        plain = true;
      } else if ((args[at] == "--key" || args[at] == "--settings") && at + 1 < args.size()) {
        (args[at] == "--key" ? key : settings) = args[at + 1];
        ++at;
      } else {
        std::cerr << kUsage;
        return 2;
      }
    }
    if (at >= args.size()) {
      std::cerr << kUsage;
      return 2;
    }
    std::string command = args[at];
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
    // Throws the text "usage" as a signal, which the inner catch below recognises.
    auto need = [&](std::size_t least, std::size_t most) {
      if (rest.size() < least || rest.size() > most) throw std::invalid_argument("usage");
    };
    // Reads the settings file only when --key gave nothing. A key from the file that is refused is
    // reported with the file's name.
    auto useKey = [&] {
      if (key.empty()) {
        engine::Settings s;
        s.Load(settings, {});
        key = s.GetString("resourceKey");
        try {
          RBResourceCrypto::SetKey(key);
        } catch (const std::invalid_argument& e) {
          throw PackError("settings file " + settings + ", key \"resourceKey\": " + e.what());
        }
      } else {
        RBResourceCrypto::SetKey(key);
      }
    };
    try {
      if (command == "pack" || command == "unpack") {
        need(2, 2);
        if (!plain) useKey();
        if (command == "pack")
          PackFolder(rest[0], rest[1], !plain);
        else
          UnpackArchive(rest[0], rest[1], !plain);
      } else if (command == "scramble" || command == "unscramble") {
        need(2, 2);
        // Called even with --plain, since these two commands do nothing without a key.
        useKey();
        ScrambleFile(rest[0], rest[1], command == "scramble");
      } else if (command == "picture") {
        need(4, 5);
        WritePicture(rest[0], ToInt(rest[1]), ToInt(rest[2]), ToColour(rest[3]),
                     rest.size() > 4 ? rest[4] : fs::path(rest[0]).stem().string());
      } else if (command == "sheet") {
        need(6, 6);
        WriteSheet(rest[0], rest[1], ToInt(rest[2]), ToInt(rest[3]), ToInt(rest[4]), ToColour(rest[5]));
      } else if (command == "sprites") {
        // Four fixed arguments and up to 64 runs, the limit of DrawSprites.
        need(5, 68);
        std::vector<SpriteRun> runs;
        for (std::size_t i = 4; i < rest.size(); ++i) runs.push_back(ToRun(rest[i]));
        WriteSprites(rest[0], rest[1], runs, ToInt(rest[2]), ToInt(rest[3]));
      } else if (command == "sprite-sets") {
        need(5, 4096);
        std::vector<SpriteRun> parts;
        // Ends after the part that no comma follows: in "a:FF0000,b:00FF00" the first part ends at
        // 8, the second starts at 9 and takes the rest.
        for (std::size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
          comma = rest[3].find(',', from);
          SpriteRun part = ToRun(std::string_view(rest[3]).substr(from, comma == std::string::npos ? comma : comma - from));
          if (part.count != 0) throw PackError("a set's part is PREFIX:RRGGBB: " + part.prefix);
          parts.push_back(std::move(part));
        }
        std::vector<std::pair<std::string, int>> sets;
        for (std::size_t i = 4; i < rest.size(); ++i) {
          std::size_t colon = rest[i].rfind(':');
          if (colon == std::string::npos) throw PackError("a set is NAME:COUNT: " + rest[i]);
          int count = ToInt(std::string_view(rest[i]).substr(colon + 1));
          if (count < 1) throw PackError("a set has at least one frame: " + rest[i]);
          sets.emplace_back(rest[i].substr(0, colon), count);
        }
        WriteSpriteSets(rest[0], parts, sets, ToInt(rest[1]), ToInt(rest[2]));
      } else if (command == "showcase") {
        need(3, 3);
        WriteShowcaseFrames(rest[0], ToInt(rest[1]), ToInt(rest[2]));
      } else if (command == "sound") {
        need(3, 4);
        WriteTone(rest[0], ToDouble(rest[1]), ToDouble(rest[2]), rest.size() > 3 ? ToInt(rest[3]) : 22050);
      } else if (command == "table") {
        need(3, 3);
        std::optional<ActionTable> kind = ActionTableNamed(rest[0]);
        if (!kind) throw std::invalid_argument("usage");
        WriteActionTable(*kind, rest[1], rest[2]);
      } else if (command == "map") {
        need(2, 2);
        if (!plain) useKey();
        PackMap(rest[0], rest[1], !plain);
      } else if (command == "map-image") {
        need(5, 5);
        WriteMapImages(rest[0], ToInt(rest[1]), ToInt(rest[2]), ToInt(rest[3]), ToInt(rest[4]));
      } else if (command == "scale") {
        need(3, 3);
        WriteScaledConfig(rest[0], rest[1], rest[2]);
      } else {
        std::cerr << kUsage;
        return 2;
      }
    } catch (const std::invalid_argument& e) {
      // Only the "usage" signal prints the help; another invalid_argument, such as a refused
      // --key, goes on to the outer catch and ends with 1.
      if (std::string_view(e.what()) != "usage") throw;
      std::cerr << kUsage;
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "pack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace pack
