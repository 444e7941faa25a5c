#pragma once

#include <stdexcept>

namespace game {

// A downloaded or saved XML document that cannot be read: not well-formed, or missing an element or
// attribute the record needs, or holding a value of the wrong form. The message names what is wrong.
class XmlFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
