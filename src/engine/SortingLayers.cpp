/*
 * Keeps the layer names in one function-local static vector that the static methods share. A
 * layer's rank is its index there, so a successful Set can change what IndexOf answers for the
 * same name.
 */
#include "engine/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace engine {

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> list{std::string(SortingLayers::kDefault)};
  return list;
}
}  // namespace

bool SortingLayers::Set(std::vector<std::string> names) {
  // The views point into the strings of names, so names may be moved from only after the last use
  // of distinct.
  std::set<std::string_view> distinct(names.begin(), names.end());
  if (distinct.size() != names.size() || !distinct.contains(kDefault)) {
    Log::Error("Sorting layers refused: the names must be distinct and include \"Default\"");
    return false;
  }
  List() = std::move(names);
  return true;
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& list = List();
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SortingLayers::Reset() { List() = {std::string(kDefault)}; }

}  // namespace engine
