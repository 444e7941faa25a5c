/*
 * Turns a sheet's XML into checked frames and frames into sprites. Parse gives all frames or
 * throws at the first fault, so a caller never sees a partial list. Cut does no checks of its own:
 * its frames should come from Parse with the size of the same picture.
 */
#include "engine/SpriteSheet.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include <pugixml.hpp>

#include "engine/ParseInteger.h"

namespace engine {

namespace {

// The end test refuses trailing text: "1.5px" stops at the p and fails. std::from_chars also
// accepts "inf" and "nan", which is why the caller tests for a finite value.
bool ParseReal(const char* text, float& out) {
  std::string_view s(text);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::vector<SheetFrame> SpriteSheet::Parse(std::string_view xml, int pictureWidth, int pictureHeight,
                                           std::string_view where) {
  auto fail = [&](const std::string& why) { return AssetError(std::string(where) + ": bad sprite sheet: " + why); };
  pugi::xml_document doc;
  auto parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) throw fail(std::string("XML error: ") + parsed.description());
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "sheet") throw fail("the root element is not <sheet>");
  std::vector<SheetFrame> frames;
  for (pugi::xml_node node : root.children()) {
    // Comments and text between the sprites are passed over; only a foreign element is an error.
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) != "sprite") throw fail(std::string("unexpected element <") + node.name() + ">");
    SheetFrame f;
    f.name = node.attribute("name").as_string();
    // The number is the sprite's zero-based place in the sheet, since each earlier sprite has been
    // pushed by now. It identifies a sprite that has no name.
    std::string label = "sprite " + std::to_string(frames.size()) + (f.name.empty() ? "" : " \"" + f.name + "\"");
    if (f.name.empty()) throw fail(label + " has no name");
    struct Field {
      const char* attr;
      int* value;
    } ints[] = {{"x", &f.rect.x}, {"y", &f.rect.y}, {"width", &f.rect.width}, {"height", &f.rect.height}};
    for (auto& field : ints) {
      pugi::xml_attribute a = node.attribute(field.attr);
      // An absent attribute and a malformed one both end as nullopt and share one message.
      std::optional<int> value = a ? ParseInteger<int>(a.value()) : std::nullopt;
      if (!value) throw fail(label + ": \"" + field.attr + "\" is missing or not a whole number");
      *field.value = *value;
    }
    struct Pivot {
      const char* attr;
      float* value;
    } pivots[] = {{"pivotX", &f.pivotX}, {"pivotY", &f.pivotY}};
    // An absent pivot keeps the SheetFrame default. One that is present must be finite but has no
    // range, so -0.5 and 1.25 pass and put the pivot outside the sprite.
    for (auto& p : pivots) {
      pugi::xml_attribute a = node.attribute(p.attr);
      if (a && (!ParseReal(a.value(), *p.value) || !std::isfinite(*p.value)))
        throw fail(label + ": \"" + p.attr + "\" is not a number");
    }
    const auto& r = f.rect;
    if (r.width <= 0 || r.height <= 0) throw fail(label + " is empty");
    // The sums are 64-bit because x and width may each be 2147483647, whose total does not fit an
    // int. Touching the edge is allowed: x 8 with width 2 fits a picture 10 wide.
    if (r.x < 0 || r.y < 0 || std::int64_t{r.x} + r.width > pictureWidth || std::int64_t{r.y} + r.height > pictureHeight)
      throw fail(label + " (" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                 std::to_string(r.height) + ") lies outside the " + std::to_string(pictureWidth) + "x" +
                 std::to_string(pictureHeight) + " picture");
    frames.push_back(std::move(f));
  }
  if (frames.empty()) throw fail("it lists no sprite");
  return frames;
}

std::vector<std::shared_ptr<Sprite>> SpriteSheet::Cut(const std::shared_ptr<Picture>& picture,
                                                      const std::vector<SheetFrame>& frames) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(frames.size());
  for (const auto& f : frames) sprites.push_back(std::make_shared<Sprite>(f.name, picture, f.rect, f.pivotX, f.pivotY));
  return sprites;
}

}  // namespace engine
