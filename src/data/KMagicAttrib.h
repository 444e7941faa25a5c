#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/MAGIC_ATTRIB.h"

namespace game {

// One magic attribute: which attribute and its three values. nType carries auxiliary codes of the
// enchantment records; arithmetic and equality ignore it.
//
// Arithmetic wraps in two's complement; a division by 0 gives 0 and the smallest value divided by
// -1 gives the smallest value, so no operation traps. A missing operand (a null pointer) or two
// different attribute types give no result.
class KMagicAttrib {
 public:
  MAGIC_ATTRIB nAttribType{};
  std::array<std::int32_t, 3> nValue{};
  std::array<std::int16_t, 3> nType{};

  static std::optional<KMagicAttrib> Add(const KMagicAttrib* a, const KMagicAttrib* b);
  static std::optional<KMagicAttrib> Subtract(const KMagicAttrib* a, const KMagicAttrib* b);
  static std::optional<KMagicAttrib> Multiply(const KMagicAttrib* a, const KMagicAttrib* b);
  static std::optional<KMagicAttrib> Divide(const KMagicAttrib* a, const KMagicAttrib* b);
  static std::optional<KMagicAttrib> Multiply(const KMagicAttrib* a, std::int32_t k);
  static std::optional<KMagicAttrib> Divide(const KMagicAttrib* a, std::int32_t k);
  // True when both are missing; false when only one is; else type and values compared.
  static bool Equal(const KMagicAttrib* a, const KMagicAttrib* b);

  KMagicAttrib Clone() const { return *this; }
  // "{5, 0, 10}".
  std::string ToString() const;

  friend bool operator==(const KMagicAttrib& a, const KMagicAttrib& b) { return Equal(&a, &b); }
};

// Both present: none only when the types differ.
std::optional<KMagicAttrib> operator+(const KMagicAttrib& a, const KMagicAttrib& b);
std::optional<KMagicAttrib> operator-(const KMagicAttrib& a, const KMagicAttrib& b);
std::optional<KMagicAttrib> operator*(const KMagicAttrib& a, const KMagicAttrib& b);
std::optional<KMagicAttrib> operator/(const KMagicAttrib& a, const KMagicAttrib& b);
KMagicAttrib operator*(const KMagicAttrib& a, std::int32_t k);
KMagicAttrib operator/(const KMagicAttrib& a, std::int32_t k);

}  // namespace game
