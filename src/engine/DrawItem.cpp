#include "engine/DrawItem.h"

#include <ostream>

#include <fmt/format.h>

namespace engine {

namespace {
// Fixed decimals, and no "-0.00" for a value that rounds to zero.
std::string Fixed(double value, int decimals) {
  std::string text = fmt::format("{:.{}f}", value, decimals);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}
}  // namespace

std::string DrawItem::ToString() const {
  const PixelRect& r = picture.rect;
  return fmt::format("{} | {} | {}:{}:{} [{},{} {}x{}] | \"{}\" | ({}, {}) | {} x {} | rgba({}, {}, {}, {}) | flip {}{} | {} {} | z {}",
                     camera, object, picture.archive, picture.picture, picture.sprite, r.x, r.y, r.width, r.height, text,
                     Fixed(position.x, 2), Fixed(position.y, 2), Fixed(size.x, 2), Fixed(size.y, 2), Fixed(color.r, 3),
                     Fixed(color.g, 3), Fixed(color.b, 3), Fixed(color.a, 3), flipX ? "X" : "-", flipY ? "Y" : "-",
                     sortingLayer, sortingOrder, Fixed(depth, 6));
}

std::ostream& operator<<(std::ostream& out, const DrawItem& item) { return out << item.ToString(); }

}  // namespace engine
