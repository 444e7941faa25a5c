/*
 * Turns the XML of the character, monster, bullet, weapon-glow and layer-order configs into plain
 * records held in maps. Control follows the nesting of the XML: a root Parse walks its child
 * elements and hands them to the Parse of their own type. A missing or malformed attribute ends
 * the parse with an error, except a malformed colour, which is only warned about. When siblings
 * share a key, the later one replaces the earlier. Results are built in a local and returned, so
 * an error leaves no half-filled record behind.
 */
#include "data/ActionSets.h"

#include <charconv>

#include <fmt/format.h>

#include "data/XmlAttributes.h"
#include "engine/Log.h"

namespace game {

namespace {

using X = XmlAttributes;

// from_chars takes no leading plus, blank or "0x", and for an unsigned target no minus either. The
// check on end rejects a half-read pair: "1G" stops after the 1. "40" gives 64 / 255, about 0.251.
std::optional<float> HexChannel(std::string_view two) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
  if (ec != std::errc() || end != two.data() + two.size()) return std::nullopt;
  return static_cast<float>(value) / 255.f;
}

// Only a malformed text falls back to white; a missing attribute still throws from Required.
RgbaColor ColorAttribute(const pugi::xml_node& element, const char* name) {
  const std::string text = X::Required<std::string>(element, name);
  if (std::optional<RgbaColor> color = ParseHtmlColor(text)) return *color;
  // A wrong colour costs the look, not the data.
  engine::Log::Warning(fmt::format("{0}: attribute \"{1}\" = \"{2}\" is not a colour (#RRGGBB or #RRGGBBAA); "
                                   "opaque white is used",
                                   X::RecordName(element), name, text));
  return WeaponEnhanceConfigXML::kColorFailure;
}

// "5,6,7": part-type numbers; the empty text is the empty list.
std::vector<std::uint8_t> PartTypes(const pugi::xml_node& element) {
  // Required runs first, so a missing Values attribute is an error, while one that is present but
  // empty is a valid empty list.
  if (X::Required<std::string>(element, "Values").empty()) return {};
  return X::RequiredList<std::uint8_t>(element, "Values", ',');
}

}  // namespace

std::optional<RgbaColor> ParseHtmlColor(std::string_view text) {
  // Length 7 is three channels and length 9 is four, so the pairs read below are always whole.
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Pair i starts at 1 + 2i. With 7 characters the loop stops at i = 3, since 7 < 7 fails, and
  // alpha keeps its preset 1; with 9 it fills all four channels.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    std::optional<float> channel = HexChannel(text.substr(1 + i * 2, 2));
    if (!channel) return std::nullopt;
    channels[i] = *channel;
  }
  return RgbaColor{channels[0], channels[1], channels[2], channels[3]};
}

CharacterActionSetXML::Component CharacterActionSetXML::Component::Parse(const pugi::xml_node& element) {
  Component c;
  c.Code = X::Required<std::int32_t>(element, "Code");
  c.ID = X::Required<std::string>(element, "ID");
  c.BundleDir = X::Required<std::string>(element, "BundleDir");
  return c;
}

// One table row per part ties an element path to the two maps it fills, so one loop serves them
// all. A new part needs its two maps in the struct and a row here; without the row its elements
// are skipped silently.
CharacterActionSetXML CharacterActionSetXML::Parse(const pugi::xml_node& root) {
  struct Part {
    const char* side;  // nullptr: the root itself
    const char* name;
    ByID CharacterActionSetXML::*byID;
    ByCode CharacterActionSetXML::*byCode;
  };
  using C = CharacterActionSetXML;
  static constexpr Part kParts[] = {
      {"Male", "Garment", &C::MaleGarment, &C::MaleGarmentByCode},
      {"Male", "Outhat", &C::MaleOuthat, &C::MaleOuthatByCode},
      {"Male", "Wind", &C::MaleWind, &C::MaleWindByCode},
      {"Male", "TrangSuc", &C::MaleTrangSuc, &C::MaleTrangSucByCode},
      {"Male", "Armor", &C::MaleArmor, &C::MaleArmorByCode},
      {"Male", "Head", &C::MaleHead, &C::MaleHeadByCode},
      {"Male", "Mantle", &C::MaleMantle, &C::MaleMantleByCode},
      {"Male", "Weapon", &C::MaleWeapon, &C::MaleWeaponByCode},
      {"Female", "Garment", &C::FemaleGarment, &C::FemaleGarmentByCode},
      {"Female", "Outhat", &C::FemaleOuthat, &C::FemaleOuthatByCode},
      {"Female", "Wind", &C::FemaleWind, &C::FemaleWindByCode},
      {"Female", "TrangSuc", &C::FemaleTrangSuc, &C::FemaleTrangSucByCode},
      {"Female", "Armor", &C::FemaleArmor, &C::FemaleArmorByCode},
      {"Female", "Head", &C::FemaleHead, &C::FemaleHeadByCode},
      {"Female", "Mantle", &C::FemaleMantle, &C::FemaleMantleByCode},
      {"Female", "Weapon", &C::FemaleWeapon, &C::FemaleWeaponByCode},
      {nullptr, "Rider", &C::Rider, &C::RiderByCode},
  };
  CharacterActionSetXML r;
  for (const Part& part : kParts) {
    // pugixml returns a null node for an absent child, and a null node has no children, so a
    // missing side or part just leaves its maps empty.
    const pugi::xml_node parent = part.side ? root.child(part.side).child(part.name) : root.child(part.name);
    for (const pugi::xml_node set : parent.children("Set")) {
      // Both maps get their own record. The copy into the code map must come first, because the
      // store by ID moves the strings out of c. Two sets with one ID but different codes leave one
      // entry by ID, the later, and two by code.
      Component c = Component::Parse(set);
      (r.*part.byCode)[c.Code] = c;
      (r.*part.byID)[c.ID] = std::move(c);
    }
  }
  return r;
}

MonsterActionSetXML::Component MonsterActionSetXML::Component::Parse(const pugi::xml_node& element) {
  Component c;
  c.ID = X::Required<std::string>(element, "ID");
  c.Use8Dir = X::Required<bool>(element, "Use8Dir");
  c.BundleDir = X::Required<std::string>(element, "BundleDir");
  c.PosX = X::Required<std::int16_t>(element, "PosX");
  c.PosY = X::Required<std::int16_t>(element, "PosY");
  c.Height = X::Required<std::int16_t>(element, "Height");
  c.AutoFlip = X::Required<bool>(element, "AutoFlip");
  return c;
}

MonsterActionSetXML MonsterActionSetXML::Parse(const pugi::xml_node& root) {
  MonsterActionSetXML r;
  for (const pugi::xml_node set : root.children("Set")) {
    Component c = Component::Parse(set);
    // The key is a separate copy, so the map key and the ID inside the moved record both keep
    // their text.
    std::string key = c.ID;
    r.Monsters[std::move(key)] = std::move(c);
  }
  return r;
}

BulletResData BulletResData::Parse(const pugi::xml_node& e) {
  BulletResData r;
  r.ResID = X::Required<std::int32_t>(e, "ID");
  r.Name = X::Required<std::string>(e, "Name");
  r.BundleDir = X::Required<std::string>(e, "BundleDir");
  r.PosX = X::Required<std::int16_t>(e, "PosX");
  r.PosY = X::Required<std::int16_t>(e, "PosY");
  r.ExplodePosX = X::Required<std::int16_t>(e, "ExplodePosX");
  r.ExplodePosY = X::Required<std::int16_t>(e, "ExplodePosY");
  r.HasFlyAction = X::Required<bool>(e, "HasFlyAction");
  r.HasFadeOutAction = X::Required<bool>(e, "HasFadeOutAction");
  r.HasExplodeAction = X::Required<bool>(e, "HasExplodeAction");
  r.FlyAnimDuration = X::Required<std::int32_t>(e, "FlyAnimDuration");
  r.FadeOutAnimDuration = X::Required<std::int32_t>(e, "FadeOutAnimDuration");
  r.ExplodeAnimDuration = X::Required<std::int32_t>(e, "ExplodeAnimDuration");
  r.Use8Dir = X::Required<bool>(e, "Use8Dir");
  r.Use16Dir = X::Required<bool>(e, "Use16Dir");
  r.Use32Dir = X::Required<bool>(e, "Use32Dir");
  r.AutoRotate = X::Required<bool>(e, "AutoRotate");
  r.UseTrailEffect = X::Required<bool>(e, "UseTrailEffect");
  r.TrailDuration = X::Required<float>(e, "TrailDuration");
  r.TrailPeriod = X::Required<float>(e, "TrailPeriod");
  return r;
}

BulletActionSetXML BulletActionSetXML::Parse(const pugi::xml_node& root) {
  BulletActionSetXML r;
  const pugi::xml_node sound = root.child("Sound");
  // Checked before the bullets are read, so a file without <Sound> reports that, even when a
  // bullet is broken too.
  if (!sound) throw GameDataError(fmt::format("<{0}>: the child <Sound> (the sound archive) is missing", root.name()));
  r.SoundBundleDir = X::Required<std::string>(sound, "BundleDir");
  for (const pugi::xml_node bullet : root.children("Bullet")) {
    BulletResData d = BulletResData::Parse(bullet);
    // The key is a number, which the move leaves intact; a repeated ID keeps the last bullet.
    r.ResDatas[d.ResID] = std::move(d);
  }
  return r;
}

// The alpha amounts are fractions on the same scale as the fields, not percents: 20 percent must
// arrive as 0.2, turning 0.5 into 0.7. The threshold amount is added as a plain integer. Colours
// and Level stay as they are.
void WeaponEnhanceConfigXML::EffectDetails::ChangeValue(std::int32_t thresholdAdd, float alphaAdd, float starAlphaAdd) {
  BodyGlowThreshold += thresholdAdd;
  BodyAlpha += alphaAdd;
  StarAlpha += starAlphaAdd;
}

WeaponEnhanceConfigXML::EffectDetails WeaponEnhanceConfigXML::EffectDetails::Parse(const pugi::xml_node& e) {
  EffectDetails d;
  d.Level = X::Required<std::int32_t>(e, "Level");
  d.BodyGlowColorFrom = ColorAttribute(e, "BodyGlowColorFrom");
  d.BodyGlowColorTo = ColorAttribute(e, "BodyGlowColorTo");
  d.BodyGlowThreshold = X::Required<std::int32_t>(e, "BodyGlowThreshold");
  // The file holds whole percents, so 35 becomes 0.35. The cast comes before the division; integer
  // division would drop the fraction.
  d.BodyAlpha = static_cast<float>(X::Required<std::int32_t>(e, "BodyAlpha")) / 100.f;
  d.StarColor = ColorAttribute(e, "StarColor");
  d.StarAlpha = static_cast<float>(X::Required<std::int32_t>(e, "StarAlpha")) / 100.f;
  return d;
}

WeaponEnhanceConfigXML::EffectBySeries WeaponEnhanceConfigXML::EffectBySeries::Parse(const pugi::xml_node& e) {
  EffectBySeries s;
  const auto series = X::Required<std::int32_t>(e, "Series");
  // The range is checked on the integer, before the cast, so that Series ends up as one of the
  // enum's elements. COUNT itself is already out of range. The "0 to 5" in the message is fixed
  // text and must be changed along with the enum.
  if (series < 0 || series >= static_cast<std::int32_t>(Enum::Elemental::COUNT))
    X::Fail(e, "Series", fmt::format("= \"{0}\" is not an element (0 to 5)", series));
  s.Series = static_cast<Enum::Elemental>(series);
  for (const pugi::xml_node detail : e.children("Detail")) {
    EffectDetails d = EffectDetails::Parse(detail);
    s.EffectsByLevel[d.Level] = d;
  }
  return s;
}

WeaponEnhanceConfigXML WeaponEnhanceConfigXML::Parse(const pugi::xml_node& e) {
  WeaponEnhanceConfigXML r;
  r.Category = X::Required<std::int32_t>(e, "Category");
  for (const pugi::xml_node effect : e.children("Effect")) {
    EffectBySeries s = EffectBySeries::Parse(effect);
    // A second <Effect> of the same series replaces the first with all its levels; the two are not
    // merged.
    r.EffectsBySeries[s.Series] = std::move(s);
  }
  return r;
}

CharacterActionSetLayerSort::ActionInfo CharacterActionSetLayerSort::ActionInfo::Parse(const pugi::xml_node& e) {
  ActionInfo a;
  a.Name = X::Required<std::string>(e, "Name");
  // An action without <Dirs> or <Layers> is valid: the null node yields no children and that map
  // stays empty.
  for (const pugi::xml_node dir : e.child("Dirs").children("Dir")) {
    const auto id = X::Required<std::uint8_t>(dir, "ID");
    // The 8-bit read already rejects negatives and values above 255, so only the upper bound is
    // left to test.
    if (id > 7) X::Fail(dir, "ID", fmt::format("= \"{0}\" is not a direction (0 to 7)", id));
    a.Dirs[id] = PartTypes(dir);
  }
  // Frame numbers may use the whole 8-bit range, unlike directions. The right side of an
  // assignment is evaluated first, so when both attributes are wrong the error names Values, not
  // ID.
  for (const pugi::xml_node layer : e.child("Layers").children("Layer"))
    a.Layers[X::Required<std::uint8_t>(layer, "ID")] = PartTypes(layer);
  return a;
}

CharacterActionSetLayerSort CharacterActionSetLayerSort::Parse(const pugi::xml_node& root) {
  CharacterActionSetLayerSort r;
  // The pairs hold pointers to the maps of r, so the loop fills r itself although the pair is
  // copied into the binding.
  for (auto [side, actions] : {std::pair{"Male", &r.MaleActions}, std::pair{"Female", &r.FemaleActions}}) {
    for (const pugi::xml_node action : root.child(side).children("Action")) {
      ActionInfo a = ActionInfo::Parse(action);
      std::string key = a.Name;
      (*actions)[std::move(key)] = std::move(a);
    }
  }
  return r;
}

}  // namespace game
