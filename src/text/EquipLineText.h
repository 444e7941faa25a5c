#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct MagicAttribLevel;
struct Property;
struct PropMagic;
struct BasicProp;

// Pieces the attribute-line builders share: the value conventions of a described line, the
// attribute-level rows and the level mapping of a rolled value.
class EquipLineText {
 public:
  using Values = std::array<std::int64_t, 3>;

  // frames / 18, truncated to one decimal, in its shortest text ("1.5", "2", "0").
  static std::string Seconds(std::int64_t frames);
  // -value, the most negative value giving the largest.
  static std::int64_t Negated(std::int64_t value);
  static bool NegatesFirstValue(std::string_view symbol);  // "_resisttime" or "_resistrate"
  // The property's description with {0} signed, {1} in seconds and {2} plain; none when the
  // description cannot be filled.
  static std::optional<std::string> Describe(const Property& property, const Values& values);
  static std::optional<std::string> Describe(const Property& property, std::string first, const Values& values);
  // The first row of that attribute at that level; a level outside the rows' range has none.
  static const MagicAttribLevel* Row(std::int32_t magicID, std::int64_t level);
  static const MagicAttribLevel* Row(std::string_view magicName, std::int64_t level);
  // A value rolled on row `stored` shown on row `shown`: -1 is 0; without the stored row, or on
  // a one-value range, the shown minimum.
  static Values Map(const Values& rolled, const MagicAttribLevel* stored, const MagicAttribLevel& shown);
  // The levels of "n" or "a|b"; none when a part is not a number.
  static std::optional<std::array<std::int64_t, 2>> Levels(std::string_view magicLevel);
  static std::vector<const PropMagic*> ByIndex(const std::vector<PropMagic>& list);
  static std::vector<const BasicProp*> ByIndex(const std::vector<BasicProp>& list);
  // "Kỹ năng [name]: +bonus" in its colours; "" for an unknown skill.
  static std::string SkillLine(std::int64_t skillID, std::int64_t bonus);
  static const Property* BySymbol(std::string_view symbol);
  static const Property* ByID(std::int32_t id);
  // A template entry's range line ("low đến high") in the colour given; "" when a row of its
  // levels (raised by enh) is missing or the description cannot be filled.
  static std::string RangeLine(const PropMagic& entry, std::int64_t enh, std::string_view colour);
  // "Symbol Not Found :" and what was not found, as a line.
  static std::string NotFound(std::string_view symbol);
  static std::string NotFound(std::int64_t id);
};

}  // namespace game
