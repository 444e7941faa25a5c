/*
 * Does arithmetic, comparison and text output for attributes that hold three 32-bit values. The
 * named functions pick one of four wrapping operations and pass it to Pairwise, for two
 * attributes, or to Scaled, for an attribute and a number. The operators forward to the named
 * functions by address, so both forms obey the same rules. Results are new objects whose nType
 * stays zero.
 */
#include "data/KMagicAttrib.h"

#include <fmt/format.h>

namespace game {

namespace {

// Sums and products are taken in 64 bits and cut to 32: C++20 conversions wrap, so no signed
// overflow happens anywhere.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(v); }

// For example 2147483647 + 1 is 2147483648 in 64 bits and becomes -2147483648.
std::int32_t Plus(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} + b); }
std::int32_t Minus(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} - b); }
std::int32_t Times(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} * b); }
std::int32_t Over(std::int32_t a, std::int32_t b) {
  // Tested first, as an integer division by zero is undefined in C++. Other quotients truncate
  // toward zero: -7 / 2 is -3.
  if (b == 0) return 0;
  return Wrap(std::int64_t{a} / b);  // the smallest value over -1 wraps back to itself
}

template <class Op>
std::optional<KMagicAttrib> Pairwise(const KMagicAttrib* a, const KMagicAttrib* b, Op op) {
  // The null tests must stand before the type comparison, which reads through both pointers.
  if (a == nullptr || b == nullptr || a->nAttribType != b->nAttribType) return std::nullopt;
  KMagicAttrib result;
  result.nAttribType = a->nAttribType;
  for (std::size_t i = 0; i < result.nValue.size(); ++i) result.nValue[i] = op(a->nValue[i], b->nValue[i]);
  return result;
}

template <class Op>
std::optional<KMagicAttrib> Scaled(const KMagicAttrib* a, std::int32_t k, Op op) {
  if (a == nullptr) return std::nullopt;
  KMagicAttrib result;
  result.nAttribType = a->nAttribType;
  for (std::size_t i = 0; i < result.nValue.size(); ++i) result.nValue[i] = op(a->nValue[i], k);
  return result;
}

}  // namespace

std::optional<KMagicAttrib> KMagicAttrib::Add(const KMagicAttrib* a, const KMagicAttrib* b) {
  return Pairwise(a, b, Plus);
}
std::optional<KMagicAttrib> KMagicAttrib::Subtract(const KMagicAttrib* a, const KMagicAttrib* b) {
  return Pairwise(a, b, Minus);
}
std::optional<KMagicAttrib> KMagicAttrib::Multiply(const KMagicAttrib* a, const KMagicAttrib* b) {
  return Pairwise(a, b, Times);
}
std::optional<KMagicAttrib> KMagicAttrib::Divide(const KMagicAttrib* a, const KMagicAttrib* b) {
  return Pairwise(a, b, Over);
}
std::optional<KMagicAttrib> KMagicAttrib::Multiply(const KMagicAttrib* a, std::int32_t k) {
  return Scaled(a, k, Times);
}
std::optional<KMagicAttrib> KMagicAttrib::Divide(const KMagicAttrib* a, std::int32_t k) { return Scaled(a, k, Over); }

bool KMagicAttrib::Equal(const KMagicAttrib* a, const KMagicAttrib* b) {
  // With at least one pointer null, a == b holds only when both are.
  if (a == nullptr || b == nullptr) return a == b;
  return a->nAttribType == b->nAttribType && a->nValue == b->nValue;
}

// Doubled braces print one literal brace each.
std::string KMagicAttrib::ToString() const { return fmt::format("{{{0}, {1}, {2}}}", nValue[0], nValue[1], nValue[2]); }

std::optional<KMagicAttrib> operator+(const KMagicAttrib& a, const KMagicAttrib& b) {
  return KMagicAttrib::Add(&a, &b);
}
std::optional<KMagicAttrib> operator-(const KMagicAttrib& a, const KMagicAttrib& b) {
  return KMagicAttrib::Subtract(&a, &b);
}
std::optional<KMagicAttrib> operator*(const KMagicAttrib& a, const KMagicAttrib& b) {
  return KMagicAttrib::Multiply(&a, &b);
}
std::optional<KMagicAttrib> operator/(const KMagicAttrib& a, const KMagicAttrib& b) {
  return KMagicAttrib::Divide(&a, &b);
}
// Scaled gives no result only for a null pointer, which &a never is, so the optional can be
// dereferenced unchecked.
KMagicAttrib operator*(const KMagicAttrib& a, std::int32_t k) { return *KMagicAttrib::Multiply(&a, k); }
KMagicAttrib operator/(const KMagicAttrib& a, std::int32_t k) { return *KMagicAttrib::Divide(&a, k); }

}  // namespace game
