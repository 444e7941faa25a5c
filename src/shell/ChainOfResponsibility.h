#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// An observer list in insertion order: the preview managers and the bag, money and portrait
// managers of the windows are built on it.
template <class T>
class ChainOfResponsibility {
 public:
  std::vector<T> elements;

  void AddElement(T element) { elements.push_back(std::move(element)); }
  // Its first occurrence only.
  void RemoveElement(const T& element) {
    auto it = std::find(elements.begin(), elements.end(), element);
    if (it != elements.end()) elements.erase(it);
  }
  // Once for each element listed when called, in list order, so an action may add or remove
  // elements; nothing without an action.
  void NotifyAllElements(const std::function<void(const T&)>& action) {
    if (!action) return;
    const std::vector<T> listed = elements;
    for (const T& e : listed) action(e);
  }
};

}  // namespace game
