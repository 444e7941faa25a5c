/*
 * Turns one draw item into a single line of text that can be compared as a string. The common
 * fields are printed for every item, while a turn, a line's points and a label's runs append their
 * own parts only when the item has them. The stream operator prints the same text as ToString.
 */
#include "engine/DrawItem.h"

#include <ostream>

#include <fmt/format.h>

namespace engine {

namespace {
// Fixed decimals, and no "-0.00" for a value that rounds to zero.
std::string Fixed(double value, int decimals) {
  std::string text = fmt::format("{:.{}f}", value, decimals);
  // At two decimals -0.004 formats as "-0.00", which holds nothing but '-', '0' and '.', so the
  // sign goes; -0.01 holds a 1 and keeps it.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}
// A line break in a text is written as backslash and n, so that each item stays on one line.
std::string OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}
std::string RunsText(const DrawItem& item) {
  if (item.runs.empty()) return {};
  std::string text = fmt::format(" | size {} |", item.fontSize);
  for (const TextRun& run : item.runs) {
    // A sprite index of 0 or more wins over the run's text. The bracket opened here is closed
    // after the optional parts.
    text += run.sprite >= 0 ? fmt::format(" [sprite {}", run.sprite) : fmt::format(" [\"{}\"", OneLine(run.text));
    if (run.color) {
      const Color& c = *run.color;
      text += fmt::format(" rgba({}, {}, {}, {})", Fixed(c.r, 3), Fixed(c.g, 3), Fixed(c.b, 3), Fixed(c.a, 3));
    }
    if (run.size > 0) text += fmt::format(" {}", run.size);
    if (run.bold) text += " b";
    if (run.italic) text += " i";
    if (run.strike) text += " s";
    // An index outside linkIds leaves the link part out instead of reading past the end.
    if (run.link >= 0 && static_cast<std::size_t>(run.link) < item.linkIds.size()) {
      text += " link=" + item.linkIds[static_cast<std::size_t>(run.link)];
    }
    text += "]";
  }
  return text;
}

std::string TurnAndLineText(const DrawItem& item) {
  std::string text;
  // Only an exact 0 leaves this part out: 0.001 still prints as "rot 0.00".
  if (item.angle != 0) text += " | rot " + Fixed(item.angle, 2);
  if (!item.line.empty()) {
    const Vector2 &first = item.line.front(), &last = item.line.back();
    text += fmt::format(" | line {} ({}, {})..({}, {}) width {}..{}", item.line.size(), Fixed(first.x, 2),
                        Fixed(first.y, 2), Fixed(last.x, 2), Fixed(last.y, 2), Fixed(item.startWidth, 2),
                        Fixed(item.endWidth, 2));
  }
  return text;
}

}  // namespace

std::string DrawItem::ToString() const {
  const PixelRect& r = picture.rect;
  // Depth needs more decimals than the other fields: heights of 460 and 470 become z 0.046 and
  // 0.047, which two decimals would both print as 0.05.
  return fmt::format("{} | {} | {}:{}:{} [{},{} {}x{}] | \"{}\" | ({}, {}) | {} x {} | rgba({}, {}, {}, {}) | flip {}{} | {} {} | z {}",
                     camera, object, picture.archive, picture.picture, picture.sprite, r.x, r.y, r.width, r.height, OneLine(text),
                     Fixed(position.x, 2), Fixed(position.y, 2), Fixed(size.x, 2), Fixed(size.y, 2), Fixed(color.r, 3),
                     Fixed(color.g, 3), Fixed(color.b, 3), Fixed(color.a, 3), flipX ? "X" : "-", flipY ? "Y" : "-",
                     sortingLayer, sortingOrder, Fixed(depth, 6)) +
         TurnAndLineText(*this) + RunsText(*this);
}

std::ostream& operator<<(std::ostream& out, const DrawItem& item) { return out << item.ToString(); }

}  // namespace engine
