#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "data/KMagicAttrib.h"

namespace game {

// The alternatives are in the order of their type codes (PropertyType 1 to 8).
using PropertyValue =
    std::variant<std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float, double, std::string, KMagicAttrib>;

template <class T, class Variant>
struct IsAlternativeOf;
template <class T, class... Alternatives>
struct IsAlternativeOf<T, std::variant<Alternatives...>>
    : std::bool_constant<(std::is_same_v<T, Alternatives> || ...)> {};
template <class T>
concept PropertyValueType = IsAlternativeOf<T, PropertyValue>::value;

// A skill level's, an item's or a buff's properties: property identifier (a MAGIC_ATTRIB value) to
// a typed value, kept in the order first stored. Every operation takes the bag's lock, since
// bags are shared with worker threads; values go in and out as copies, so bags never share an
// attribute.
class PropertyDictionary {
 public:
  using Entry = std::pair<std::int16_t, PropertyValue>;
  using Entries = std::vector<Entry>;

  PropertyDictionary() = default;
  // A bag holding these entries in this order; no two may have the same id.
  explicit PropertyDictionary(Entries entries) : entries_(std::move(entries)) {}
  PropertyDictionary(const PropertyDictionary&) = delete;
  PropertyDictionary& operator=(const PropertyDictionary&) = delete;

  // The value when present and of type T, else T's default or the fallback.
  template <PropertyValueType T>
  T Get(std::int16_t id) const {
    return Get<T>(id, T{});
  }
  template <PropertyValueType T>
  T Get(std::int16_t id, T fallback) const {
    std::lock_guard lock(mutex_);
    const PropertyValue* value = FindLocked(id);
    if (const T* typed = value != nullptr ? std::get_if<T>(value) : nullptr) return *typed;
    return fallback;
  }

  // Stores the value, replacing any; a replaced value keeps its place.
  template <PropertyValueType T>
  void Set(std::int16_t id, T value) {
    std::lock_guard lock(mutex_);
    StoreLocked(id, PropertyValue(std::in_place_type<T>, std::move(value)));
  }

  bool ContainsKey(std::int16_t id) const;
  void Remove(std::int16_t id);
  std::size_t Count() const;

  // Stores the value when the id is absent; else sums it into the stored one when both have the
  // same type: 8- and 16-bit integers become a 32-bit sum, other numbers sum in their type
  // (integers wrap), attributes add element by element, texts join as new then old. No value, or
  // a value of another type, changes nothing.
  void AddProperty(std::int16_t id, std::optional<PropertyValue> value);
  // AddProperty for every entry of the other bag (this bag itself included: it doubles).
  void AddProperties(const PropertyDictionary& other);
  // Stores every entry of the other bag, replacing.
  void SetProperties(const PropertyDictionary& other);
  // Replaces, unless `keep`, the entries present in both bags; adds none.
  void MergeProperties(const PropertyDictionary& other, bool keep);

  // A copy of the entries in stored order.
  Entries GetDictionary() const;
  std::unique_ptr<PropertyDictionary> Clone() const;

  // The server's property text: "id_type_v1_v2_v3" entries joined by "|". No bag for an empty
  // text or when no entry has a known type code; GameDataError naming a malformed entry.
  static std::unique_ptr<PropertyDictionary> FromPortableDBString(std::string_view text);
  // Entries without a catalogue definition are left out; so are those whose value does not fit
  // the text (another type than the catalogue's, a non-finite real, a text holding "_" or "|"),
  // with a warning.
  std::string ToPortableDBString() const;

  // One attribute per catalogue symbol, parsed by the catalogue's type; GameDataError naming the
  // element and the attribute when one does not parse.
  static std::unique_ptr<PropertyDictionary> Parse(const pugi::xml_node& element);

  // "[id (symbol) - type] = value, " for every entry with a catalogue definition.
  std::string ToString() const;

 private:
  const PropertyValue* FindLocked(std::int16_t id) const;
  PropertyValue* FindLocked(std::int16_t id);
  void StoreLocked(std::int16_t id, PropertyValue value);
  void AddLocked(std::int16_t id, PropertyValue value);

  mutable std::mutex mutex_;
  Entries entries_;
};

}  // namespace game
