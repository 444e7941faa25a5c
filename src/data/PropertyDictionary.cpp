/*
 * Holds a bag of typed values keyed by 16-bit ID, combines bags, and converts them to and from the
 * portable text and XML attributes. The public methods take the mutex and leave the work to the
 * Locked helpers, which expect it to be held, or the bag to be still private to its creator. The
 * text writers work on a copy of the entries, so formatting and logging happen outside the lock.
 * XML parsing and both text writers look properties up in the PropertyDefine maps, so the
 * catalogue has to be loaded first.
 */
#include "data/PropertyDictionary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "data/PropertyDefine.h"
#include "data/XmlAttributes.h"
#include "engine/Log.h"

namespace game {

namespace {

// A value's type code is its alternative's place plus one.
template <PropertyType type>
using AlternativeOf = std::variant_alternative_t<static_cast<std::size_t>(type) - 1, PropertyValue>;
// Moving one of these alternatives in the variant stops the build, because the portable text
// stores codes derived from their places.
static_assert(std::is_same_v<AlternativeOf<PropertyType::Byte>, std::uint8_t>);
static_assert(std::is_same_v<AlternativeOf<PropertyType::Double>, double>);
static_assert(std::is_same_v<AlternativeOf<PropertyType::KMagicAttrib>, KMagicAttrib>);

PropertyType TypeOf(const PropertyValue& value) { return static_cast<PropertyType>(value.index() + 1); }

// These names are for messages and differ from the catalogue's words, for example "Int32" for
// "Int". A code outside the table, negative ones included, reads as "Undefined".
std::string_view TypeName(PropertyType type) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "Undefined", "Byte", "Short", "Int32", "Int64", "Float", "Double", "String", "KMagicAttrib"};
  auto code = static_cast<std::size_t>(type);
  return code < kNames.size() ? kNames[code] : kNames[0];
}

// Two's complement sums without signed overflow.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(std::int64_t{a} + b); }
// Unsigned addition wraps modulo 2^64, so the largest value plus 1 becomes the smallest.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// The shortest decimal text that reads back to the same value, never with an exponent.
template <class Real>
std::string Decimal(Real value) {
  std::array<char, 512> buffer;  // the longest fixed form of a double is about 330 characters
  // Without a precision argument to_chars picks the shortest digits. It writes no terminating
  // null, so the string is cut at `end`.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

// The integer alternatives share the last branch by widening to 64 bits. The portable text writes
// attributes itself and comes here only for the other types.
std::string ValueText(const PropertyValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_same_v<T, KMagicAttrib>) return v.ToString();
        else if constexpr (std::is_floating_point_v<T>) return Decimal(v);
        else return fmt::format("{}", static_cast<std::int64_t>(v));
      },
      value);
}


// `index` counts from 0 and must be within `fields`, which the callers' check for five fields
// ensures; the message counts from 1.
template <class T>
T EntryField(std::string_view entry, const std::vector<std::string_view>& fields, std::size_t index,
             const char* kind) {
  std::optional<T> value = XmlAttributes::Parse<T>(fields[index]);
  if (!value) {
    throw GameDataError(fmt::format("property text entry \"{0}\": field {1} \"{2}\" is not {3}", entry, index + 1,
                                    fields[index], kind));
  }
  return *value;
}

// "{a,b,c}" once spaces are removed.
std::optional<std::array<std::int32_t, 3>> AttributeValues(std::string_view text) {
  std::string compact;
  // Only the space character is dropped, so "{1, 2, 3}" becomes "{1,2,3}". The views below point
  // into `compact`, which must outlive them.
  std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return c != ' '; });
  std::string_view body = compact;
  // The size test comes first, as front() and back() need a character to look at.
  if (body.size() < 2 || body.front() != '{' || body.back() != '}') return std::nullopt;
  std::vector<std::string_view> parts = XmlAttributes::Split(body.substr(1, body.size() - 2), ',');
  if (parts.size() != 3) return std::nullopt;
  std::array<std::int32_t, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::optional<std::int32_t> v = XmlAttributes::Parse<std::int32_t>(parts[i]);
    if (!v) return std::nullopt;
    values[i] = *v;
  }
  return values;
}

}  // namespace

// A linear search in insertion order. The pointer is good only while the lock is held and no entry
// is added or removed.
const PropertyValue* PropertyDictionary::FindLocked(std::int16_t id) const {
  auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.first == id; });
  return found == entries_.end() ? nullptr : &found->second;
}

PropertyValue* PropertyDictionary::FindLocked(std::int16_t id) {
  // Casting const away is allowed because this overload runs on a non-const object.
  return const_cast<PropertyValue*>(std::as_const(*this).FindLocked(id));
}

// Overwrites value and type but keeps the entry's place; going through the lookup keeps each ID
// unique.
void PropertyDictionary::StoreLocked(std::int16_t id, PropertyValue value) {
  if (PropertyValue* stored = FindLocked(id)) {
    *stored = std::move(value);
  } else {
    entries_.emplace_back(id, std::move(value));
  }
}

// The first value for an ID is stored as it is; later ones are combined with it by type.
void PropertyDictionary::AddLocked(std::int16_t id, PropertyValue value) {
  PropertyValue* stored = FindLocked(id);
  if (stored == nullptr) {
    entries_.emplace_back(id, std::move(value));
    return;
  }
  // Values of different types do not mix: the stored one stays and the added one is dropped.
  if (stored->index() != value.index()) return;
  // The wider result waits here because `old` refers into *stored; changing the alternative inside
  // the visitor would destroy the object in use.
  std::optional<PropertyValue> widened;
  std::visit(
      [&](auto& old) {
        using T = std::decay_t<decltype(old)>;
        const T& added = std::get<T>(value);
        if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t>) {
          // Byte and Short sums become Int32, so 200 + 100 gives 300 instead of overflowing a
          // byte. The entry then counts as Int32 in later type checks.
          widened.emplace(std::in_place_type<std::int32_t>, std::int32_t{old} + std::int32_t{added});
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
          old = WrappingAdd(old, added);
        } else if constexpr (std::is_same_v<T, std::string>) {
          // The added text goes in front: "b" stored and "a" added give "ab".
          old.insert(0, added);
        } else if constexpr (std::is_same_v<T, KMagicAttrib>) {
          // Only the numbers are summed; the stored nAttribType stays.
          for (std::size_t i = 0; i < old.nValue.size(); ++i) {
            old.nValue[i] = WrappingAdd(old.nValue[i], added.nValue[i]);
          }
        } else {
          old += added;
        }
      },
      *stored);
  if (widened) *stored = std::move(*widened);
}

bool PropertyDictionary::ContainsKey(std::int16_t id) const {
  std::lock_guard lock(mutex_);
  return FindLocked(id) != nullptr;
}

void PropertyDictionary::Remove(std::int16_t id) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [id](const Entry& e) { return e.first == id; });
}

std::size_t PropertyDictionary::Count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void PropertyDictionary::AddProperty(std::int16_t id, std::optional<PropertyValue> value) {
  // An empty optional changes nothing and needs no lock.
  if (!value) return;
  std::lock_guard lock(mutex_);
  AddLocked(id, *std::move(value));
}

void PropertyDictionary::AddProperties(const PropertyDictionary& other) {
  // Adding a bag to itself combines each entry with its own value, so an Int32 of 5 becomes 10.
  // The separate branch locks the mutex once, as it must not be locked twice.
  if (&other == this) {
    std::lock_guard lock(mutex_);
    Entries snapshot = entries_;  // the sums change entries_ while it is walked
    for (Entry& e : snapshot) AddLocked(e.first, std::move(e.second));
    return;
  }
  // scoped_lock takes both mutexes without deadlock, even when two threads add the same two bags
  // to each other.
  std::scoped_lock lock(other.mutex_, mutex_);
  for (const Entry& e : other.entries_) AddLocked(e.first, e.second);
}

// Entries of the other bag win and missing ones are added; IDs found only here stay.
void PropertyDictionary::SetProperties(const PropertyDictionary& other) {
  if (&other == this) return;
  std::scoped_lock lock(other.mutex_, mutex_);
  for (const Entry& e : other.entries_) StoreLocked(e.first, e.second);
}

// Updates only IDs that are already here and never adds one. With `keep` set, the present values
// stay and nothing happens.
void PropertyDictionary::MergeProperties(const PropertyDictionary& other, bool keep) {
  if (&other == this || keep) return;
  std::scoped_lock lock(other.mutex_, mutex_);
  for (const Entry& e : other.entries_) {
    if (PropertyValue* stored = FindLocked(e.first)) *stored = e.second;
  }
}

PropertyDictionary::Entries PropertyDictionary::GetDictionary() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::unique_ptr<PropertyDictionary> PropertyDictionary::Clone() const {
  auto copy = std::make_unique<PropertyDictionary>();
  // The copy's own mutex is not needed, since no other thread can know the copy yet.
  copy->entries_ = GetDictionary();
  return copy;
}

// Entries are split by "|" and have the fields ID, type code and three values.
// "5_3_100_0_0|86_8_10_0_20" gives ID 5 the Int32 100 and ID 86 the attribute values 10, 0 and 20.
// The result is null for empty text, so callers must check it. If an ID repeats, the last entry
// wins.
std::unique_ptr<PropertyDictionary> PropertyDictionary::FromPortableDBString(std::string_view text) {
  if (text.empty()) return nullptr;
  auto bag = std::make_unique<PropertyDictionary>();
  for (std::string_view entry : XmlAttributes::Split(text, '|')) {
    std::vector<std::string_view> fields = XmlAttributes::Split(entry, '_');
    // Checked before the type is known, so entries of unknown types need five fields as well.
    if (fields.size() != 5) {
      throw GameDataError(
          fmt::format("property text entry \"{0}\": {1} fields where 5 are expected", entry, fields.size()));
    }
    auto id = EntryField<std::int16_t>(entry, fields, 0, "a 16-bit integer");
    auto code = EntryField<std::int16_t>(entry, fields, 1, "a 16-bit integer");
    PropertyValue value;
    switch (static_cast<PropertyType>(code)) {
      case PropertyType::Byte: value = EntryField<std::uint8_t>(entry, fields, 2, "an 8-bit unsigned integer"); break;
      case PropertyType::Short: value = EntryField<std::int16_t>(entry, fields, 2, "a 16-bit integer"); break;
      case PropertyType::Integer: value = EntryField<std::int32_t>(entry, fields, 2, "a 32-bit integer"); break;
      case PropertyType::Long: value = EntryField<std::int64_t>(entry, fields, 2, "a 64-bit integer"); break;
      case PropertyType::Float: value = EntryField<float>(entry, fields, 2, "a 32-bit real"); break;
      case PropertyType::Double: value = EntryField<double>(entry, fields, 2, "a 64-bit real"); break;
      case PropertyType::String: value = std::string(fields[2]); break;
      case PropertyType::KMagicAttrib: {
        KMagicAttrib attribute;
        // The text has no field for the attribute type; the property ID supplies it.
        attribute.nAttribType = static_cast<MAGIC_ATTRIB>(id);
        for (std::size_t i = 0; i < attribute.nValue.size(); ++i) {
          attribute.nValue[i] = EntryField<std::int32_t>(entry, fields, 2 + i, "a 32-bit integer");
        }
        value = attribute;
        break;
      }
      default:
        continue;  // a type this client does not know
    }
    bag->StoreLocked(id, std::move(value));  // not shared yet
  }
  // Text whose entries all have unknown types gives null too, not an empty bag.
  if (bag->entries_.empty()) return nullptr;
  return bag;
}

// Writes what FromPortableDBString reads. An entry that cannot be written is left out and does not
// fail the rest: without a word if its ID is not in the catalogue, otherwise with a warning.
std::string PropertyDictionary::ToPortableDBString() const {
  std::string text;
  for (const auto& [id, value] : GetDictionary()) {
    auto found = PropertyDefine::PropertiesByID.find(id);
    if (found == PropertyDefine::PropertiesByID.end()) continue;
    const Property& property = found->second;
    auto skip = [&, id = id](std::string_view why) {  // clang refuses to capture a binding by reference
      engine::Log::Warning(fmt::format("Property {0} ({1}) left out of the property text: {2}", id,
                                       property.SymbolName, why));
    };
    // The code written below is the catalogue's, so a value of another type would be read back
    // wrongly.
    if (TypeOf(value) != property.Type) {
      skip(fmt::format("it holds {0} where the catalogue has {1}", TypeName(TypeOf(value)), TypeName(property.Type)));
      continue;
    }
    std::string fields;
    if (const auto* attribute = std::get_if<KMagicAttrib>(&value)) {
      fields = fmt::format("{0}_{1}_{2}", attribute->nValue[0], attribute->nValue[1], attribute->nValue[2]);
    } else {
      const double* real = std::get_if<double>(&value);
      const float* real32 = std::get_if<float>(&value);
      if ((real != nullptr && !std::isfinite(*real)) || (real32 != nullptr && !std::isfinite(*real32))) {
        skip("the value is not finite");
        continue;
      }
      const std::string* words = std::get_if<std::string>(&value);
      // Both characters are separators: "a_b" would turn five fields into six and make the reader
      // throw.
      if (words != nullptr && words->find_first_of("_|") != std::string::npos) {
        skip("the text holds \"_\" or \"|\"");
        continue;
      }
      // The two zeros fill the entry up to five fields.
      fields = ValueText(value) + "_0_0";
    }
    // Looks at the text and not at a loop count, because the first entries may have been skipped.
    if (!text.empty()) text += '|';
    text += fmt::format("{0}_{1}_{2}", id, static_cast<int>(property.Type), fields);
  }
  return text;
}

// Goes by the element's attributes and ignores names the catalogue does not have. Unlike the
// portable reader, it returns an empty bag, not null, when nothing matches.
std::unique_ptr<PropertyDictionary> PropertyDictionary::Parse(const pugi::xml_node& element) {
  auto bag = std::make_unique<PropertyDictionary>();
  for (pugi::xml_attribute attribute : element.attributes()) {
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto found = PropertyDefine::PropertiesBySymbolName.find(std::string_view(attribute.name()));
    if (found == PropertyDefine::PropertiesBySymbolName.end()) continue;
    const Property& property = found->second;
    const char* name = attribute.name();
    PropertyValue value;
    switch (property.Type) {
      case PropertyType::Byte: value = XmlAttributes::Required<std::uint8_t>(element, name); break;
      case PropertyType::Short: value = XmlAttributes::Required<std::int16_t>(element, name); break;
      case PropertyType::Integer: value = XmlAttributes::Required<std::int32_t>(element, name); break;
      case PropertyType::Long: value = XmlAttributes::Required<std::int64_t>(element, name); break;
      case PropertyType::Float: value = XmlAttributes::Required<float>(element, name); break;
      // Read as a 32-bit real and then widened, so it has float precision only.
      case PropertyType::Double: value = double{XmlAttributes::Required<float>(element, name)}; break;
      case PropertyType::String: value = std::string(attribute.value()); break;
      case PropertyType::KMagicAttrib: {
        std::optional<std::array<std::int32_t, 3>> values = AttributeValues(attribute.value());
        if (!values) {
          // This call has to leave by an exception, since `values` is dereferenced below. The
          // doubled braces print as single ones.
          XmlAttributes::Fail(element, name,
                              fmt::format("= \"{0}\" is not an attribute such as {{1, 2, 3}}", attribute.value()));
        }
        KMagicAttrib magic;
        magic.nAttribType = static_cast<MAGIC_ATTRIB>(property.ID);
        magic.nValue = *values;
        value = magic;
        break;
      }
      default:
        continue;  // no type to parse it by
    }
    bag->StoreLocked(property.ID, std::move(value));  // not shared yet
  }
  return bag;
}

std::string PropertyDictionary::ToString() const {
  std::string text;
  for (const auto& [id, value] : GetDictionary()) {
    auto found = PropertyDefine::PropertiesByID.find(id);
    if (found == PropertyDefine::PropertiesByID.end()) continue;
    // The type shown is the catalogue's, which may differ from that of the stored value. Each
    // entry ends with ", ", the last one too, as in "[5 (p_int) - Int32] = 100, ".
    text += fmt::format("[{0} ({1}) - {2}] = {3}, ", id, found->second.SymbolName, TypeName(found->second.Type),
                        ValueText(value));
  }
  return text;
}

}  // namespace game
