#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pack {

// A failure of a command; main prints it and exits with 1.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Every file under the folder, deflated, named by its path relative to the folder with '/'
// (UTF-8). Fixed times and sorted names make the same folder give the same bytes.
void PackFolder(const std::filesystem::path& folder, const std::filesystem::path& archive, bool scramble);
// Refuses the whole archive, writing nothing, when any entry would land outside the folder
// (engine::Archive::ExtractTo).
void UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& folder, bool scramble);
void ScrambleFile(const std::filesystem::path& in, const std::filesystem::path& out, bool scramble);

// A plain coloured frame with a one-pixel darker border and the label drawn in the top-left corner.
void WritePicture(const std::filesystem::path& out, int width, int height, Colour colour, std::string_view label);
// "<name>.png" with `frames` frames side by side, each labelled "<name>_<i>", and "<name>.sheet.xml".
void WriteSheet(const std::filesystem::path& folder, std::string_view name, int frames, int width, int height,
                Colour colour);
// One prefixed run of a sprite sheet: pictures "<prefix>0".."<prefix><count-1>", or a single picture
// named "<prefix>" when count is 0.
struct SpriteRun {
  std::string prefix;
  int count = 0;
  Colour colour;
};
// "<name>.png" with one row of frames per run, each frame labelled with its picture name, and
// "<name>.sheet.xml" listing the pictures run by run.
void WriteSprites(const std::filesystem::path& folder, std::string_view name, const std::vector<SpriteRun>& runs,
                  int width, int height);
// A folder of sprite sets made at once: for each (name, count) the plain archive "<name>.rpk" with
// the sheet "<name>" that WriteSprites makes of one run of `count` frames per part (a part's count
// is not used).
void WriteSpriteSets(const std::filesystem::path& folder, const std::vector<SpriteRun>& parts,
                     const std::vector<std::pair<std::string, int>>& sets, int width, int height);
// The pictures of a map cut into parts: for part (column, row) the plain archive "{id}.rpk", id =
// column + columns * row + 1, holding the one sprite "{id}" of width x height pixels, labelled with
// its id, column and row; and "Minimap.rpk" with the sprite "Minimap", a cell per part, row 0 at the
// bottom as rows rise with y. Neighbouring parts differ in colour; every pivot is the bottom-left
// corner, so a part drawn at its corner covers its own rectangle.
void WriteMapImages(const std::filesystem::path& folder, int columns, int rows, int width, int height);
// The sect showcases' frames: for every archive name of the 28 showcases' frame lists the plain
// archive FOLDER/<name> holding the one sprite named like its file, width x height pixels and
// labelled with that name, action and stand frames in two colours.
void WriteShowcaseFrames(const std::filesystem::path& folder, int width, int height);
// A sine tone, 16-bit mono.
void WriteTone(const std::filesystem::path& out, double frequency, double seconds, int rate);

// The command line: returns the exit code (0, 1 on failure, 2 on bad usage).
int Main(int argc, char** argv);

}  // namespace pack
