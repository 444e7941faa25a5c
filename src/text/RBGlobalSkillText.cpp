/*
 * Writes the rich text that describes a skill at one level, the sentence for an auto skill, and
 * the leader's bonuses that feed into them. AnalysisPropertyInfo hands a property bag to
 * SkillText, which merges the leader's enchantments into a clone and walks the entries: some
 * become lines at once, others wait in fields for sections written after the walk. Related skills
 * are described by calling AnalysisPropertyInfo again, and auto skills come back through
 * SkillLevelPropertyInfo, so a global counter bounds the recursion. The Loader and PropertyDefine
 * tables have to be filled beforehand.
 */
#include <array>
#include <limits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/KMagicAttrib.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/PropertyDictionary.h"
#include "data/SkillData.h"
#include "net/ProtocolRecords.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"

namespace game {

namespace {

using M = MAGIC_ATTRIB;

// Property bags are keyed by 16-bit ids, so the enum is brought to that type before it is compared
// with a key or used in a range test.
constexpr std::int16_t Id(M attribute) { return static_cast<std::int16_t>(attribute); }

// Texts under way: a skill may name itself (or a ring of skills each other) as attached,
// appended, supported or triggered, so nesting stops at a fixed depth.
int g_textsUnderWay = 0;
// The test against this limit is "greater than", so the counter may read 0 to 4 on entry: five
// texts can be open at once and a sixth comes back empty.
constexpr int kDeepestNesting = 4;

// The destructor counts down even if writing throws, so the counter returns to its old value. A
// copy would count down without having counted up, hence the deleted copies. The counter is a
// plain global, so texts have to be written on one thread at a time.
struct NestedText {
  NestedText() { ++g_textsUnderWay; }
  ~NestedText() { --g_textsUnderWay; }
  NestedText(const NestedText&) = delete;
  NestedText& operator=(const NestedText&) = delete;
};

// Gives null for an id without a template, so callers test the result before using it.
const SkillDataEx* SkillOf(std::int64_t id) { return Loader::Skills.Find(id); }

// A bag of the level; a level outside the table's keys has none rather than a wrapped one.
template <class Level>
const PropertyDictionary* BagAt(const PropertiesByLevel<Level>& bags, std::int64_t level) {
  // The check has to come before the cast: with an 8-bit unsigned key, level 257 would otherwise
  // find the bag of level 1.
  if (level < std::numeric_limits<Level>::min() || level > std::numeric_limits<Level>::max()) return nullptr;
  auto found = bags.find(static_cast<Level>(level));
  return found != bags.end() && found->second ? found->second.get() : nullptr;
}

// The same guard for the auto skill tables, whose keys are one byte. The result points into the
// table and is not owned.
const AutoSkill::ValueByLevel* RowAt(const AutoSkill::Levels& rows, std::int64_t level) {
  if (level < 0 || level > 255) return nullptr;
  auto found = rows.find(static_cast<std::uint8_t>(level));
  return found != rows.end() ? &found->second : nullptr;
}

std::string P(std::int64_t value) { return fmt::format("{}", value); }
std::string Real(float value) { return RBGlobal::DescriptionReal(value); }
// Takes a duration in frames and converts it before formatting, so callers pass the raw attribute
// value.
std::string T(std::int64_t frames) { return Real(RBGlobal::DescriptionSeconds(frames)); }

// The description of the property `id` filled with the values; none when it has no description
// or they do not fill it.
std::optional<std::string> Describe(M attribute, const std::vector<std::string>& values) {
  const auto id = static_cast<std::int32_t>(attribute);
  auto property = PropertyDefine::PropertiesByID.find(id);
  if (property == PropertyDefine::PropertiesByID.end()) return std::nullopt;
  return RBGlobal::FormatDescription(property->second.Description, values, id);
}

// FMT_STRING carries the format as a type, so placeholders are checked against the arguments at
// compile time and a mismatch does not build.
template <class Format, class... Args>
std::string Fixed(Format format, Args&&... args) {
  return fmt::format(format, std::forward<Args>(args)...);
}

constexpr auto kSupportHeading = FMT_STRING("<color=#f868f1>Hỗ trợ:</color> <color=#0dff00>[{0}]</color>");

// The leader's learned skills whose template fits the leader, with the bag of their level.
template <class Visit>
void ForLearnedBags(Visit visit) {
  // The shared pointer keeps the role alive while the callback runs. Without a leader nothing is
  // visited, so the results built on this stay empty or zero.
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (leader == nullptr) return;
  for (const SkillData& learned : leader->skilldatalist()) {
    const std::int32_t level = Level(learned);
    if (level <= 0) continue;
    const SkillDataEx* skill = SkillOf(learned.skillid());
    if (skill == nullptr) continue;
    // Zero stands for any faction or any route: a template with FactionID 3 and SubID 0 fits a
    // leader of faction 3 on whichever route.
    if (skill->FactionID != 0 && skill->FactionID != leader->factionid()) continue;
    if (skill->SubID != 0 && skill->SubID != leader->subid()) continue;
    if (const PropertyDictionary* bag = BagAt(skill->Properties, level)) visit(*bag);
  }
}

// The state of one property text while it is written.
class SkillText {
 public:
  SkillText(const SkillDataEx& skill, std::int32_t level, bool isChildSkill)
      : skill_(skill), level_(level), child_(isChildSkill) {}

  // The steps depend on each other: the walk collects what the later sections print. A child text
  // leaves out the head, the extra damage total, the damage additions, the enchantment and the
  // attached skills, but still writes its intervals, supported skills and auto skill.
  std::string Write(const PropertyDictionary& properties, bool isSupportSkill) {
    // The bag may be the one held by the skill tables, so enchantments go into a clone; merging
    // into the original would change the skill for later texts.
    std::unique_ptr<PropertyDictionary> copy = properties.Clone();
    // A support text shows only what an enchantment contributes, so the leader's enchantments are
    // not merged into it.
    if (!isSupportSkill) copy->SetProperties(*RBGlobal::GetEnchantProperties(skill_));
    const PropertyDictionary::Entries entries = copy->GetDictionary();
    if (!child_) WriteHead(*copy);
    // These defaults must be set before the walk, because event properties overwrite them, with
    // null if the named skill is unknown. Slot 1 has no default and is filled only by a fly event.
    attached_[0] = Existing(skill_.StartSkillID);
    attached_[2] = Existing(skill_.VanishSkillID);
    attached_[3] = Existing(skill_.FinishSkillID);
    for (const auto& [id, value] : entries) {
      if (const auto* attribute = std::get_if<KMagicAttrib>(&value)) Property(id, *attribute);
    }
    if (!child_) {
      const std::int64_t extra = RBGlobal::GetTotalAppendDamageByOtherSkills(skill_);
      if (extra >= 1) Line(Fixed(FMT_STRING("Sát thương cộng thêm từ các kỹ năng hỗ trợ: <color=#ffff1a>{0}%</color>"), extra));
    }
    // The intervals wait until the walk is over so that they can be compared: equal values print
    // one line, and a mounted interval without a normal one still prints.
    if (castInterval_ != 0) LineIf(Describe(M::magic_skill_mintimepercast_v, {Real(castInterval_)}));
    if (horseInterval_ != 0 && horseInterval_ != castInterval_) {
      LineIf(Describe(M::magic_skill_mintimepercastonhorse_v, {Real(horseInterval_)}));
    }
    if (!child_) WriteDamageAdditions();
    WriteSupported();
    if (!child_) WriteEnchantment();
    if (!child_) WriteAttached();
    // Both fields start at -1, so nothing is looked up unless a property supplied the pair.
    if (autoSkillID_ != -1 && autoSkillLevel_ != -1) {
      if (std::optional<std::string> sentence = RBGlobal::GetAutoSkillDesc(autoSkillID_, autoSkillLevel_)) {
        text_ += *sentence;
      }
    }
    // Line() ends with a newline and some sections open with a blank line. Trimming removes these
    // at both ends, so a nested text can sit inside another without stray gaps.
    return std::string(utf8::TrimWhiteSpace(text_));
  }

 private:
  static const SkillDataEx* Existing(std::int64_t id) { return id >= 1 ? SkillOf(id) : nullptr; }

  void Line(std::string_view line) {
    text_ += line;
    text_ += '\n';
  }
  void LineIf(const std::optional<std::string>& line) {
    if (line) Line(std::string_view(*line));
  }

  void WriteHead(const PropertyDictionary& bag) {
    if (auto cost = Stored(bag, M::magic_skill_cost_v)) LineIf(Describe(M::magic_skill_cost_v, {P(cost->nValue[0])}));
    std::optional<std::int64_t> radius;
    // A stored radius wins over the template even when it is below 1: a stored 0 with a template
    // radius of 400 prints nothing. The template value counts only when the bag has no radius at
    // all.
    if (auto stored = Stored(bag, M::magic_skill_attackradius)) {
      if (stored->nValue[0] >= 1) radius = stored->nValue[0];
    } else if (skill_.AttackRadius >= 1) {
      radius = skill_.AttackRadius;
    }
    if (radius) {
      if (auto text = Describe(M::magic_skill_attackradius, {P(*radius)})) Line("<color=#3d9eff>" + *text + "</color>");
    }
  }

  // Returns a copy, so the result does not depend on how long the dictionary walked here lives.
  static std::optional<KMagicAttrib> Stored(const PropertyDictionary& bag, M attribute) {
    for (const auto& [id, value] : bag.GetDictionary()) {
      if (id != Id(attribute)) continue;
      if (const auto* a = std::get_if<KMagicAttrib>(&value)) return *a;
    }
    return std::nullopt;
  }

  // A nested text of another skill at a level; none when that skill has no bag there.
  static std::optional<std::string> Nested(const SkillDataEx& skill, const PropertyDictionary* bag,
                                           std::int64_t level, bool isSupportSkill) {
    // Nullopt lets the caller drop the heading as well. An empty string is a different result,
    // given by the depth limit or by a bag that yields no lines, and callers still print the
    // heading for it.
    if (bag == nullptr) return std::nullopt;
    return RBGlobal::AnalysisPropertyInfo(skill, *bag, static_cast<std::int32_t>(level), true, isSupportSkill);
  }

  // Groups keep the order in which the skills are first named. The reference points into a growing
  // vector, so it has to be used before another group is added.
  std::vector<std::string>& Supported(std::int64_t skillID) {
    for (auto& [id, lines] : supported_) {
      if (id == skillID) return lines;
    }
    return supported_.emplace_back(skillID, std::vector<std::string>{}).second;
  }
  // A missing line adds no group, so a description that could not be filled does not leave a bare
  // heading behind.
  void Support(std::int64_t skillID, std::optional<std::string> line) {
    if (line) Supported(skillID).push_back(std::move(*line));
  }

  // Handles one attribute in one of three ways: a line right away, a value kept in a field for a
  // later section, or a line filed under the skill it supports. What the three values mean changes
  // with the attribute: x is a plain amount in one case, a frame count or a skill id in another.
  void Property(std::int16_t id, const KMagicAttrib& a) {
    const std::int64_t x = a.nValue[0], y = a.nValue[1], z = a.nValue[2];
    const auto attribute = static_cast<M>(id);
    switch (attribute) {
      case M::magic_skill_attackradius:
      case M::magic_skill_maxmissile:
      case M::magic_missile_speed_v:
      case M::magic_missile_hitcount:
      case M::magic_missile_ablility:
      case M::magic_reduce_near_magic_damage:
      case M::magic_reduce_far_magic_damage:
      case M::magic_reduce_near_physic_damage:
      case M::magic_reduce_far_physic_damage:
      case M::magic_manatoskill_enhance:
      case M::magic_addfiredamage_p:
      case M::magic_addcolddamage_p:
      case M::magic_addlightingdamage_p:
      case M::magic_addpoisondamage_p:
      case M::magic_addcoldmagic_p:
      case M::magic_addfiremagic_p:
      case M::magic_addlightingmagic_p:
      case M::magic_addpoisonmagic_p:
      case M::magic_create_illusion:
      case M::magic_damage_inc_p:
      case M::magic_redeivedamage_dec_p2:
      case M::magic_addmaxhpbymaxmp_p:
      case M::magic_fastlifereplenish_byvitality:
      case M::magic_skilldamageptrimbylesshp:
      case M::magic_immediatereplbymaxstate_p:
      case M::magic_addweaponbasedamagetrimbyvitality:
      case M::chuaduclos:
      case M::chuakhams: LineIf(Describe(attribute, {P(x)})); return;
      case M::magic_missile_lifetime_v: LineIf(Describe(attribute, {T(x)})); return;
      case M::magic_trice_eff_seriesdamage_r:
        LineIf(Describe(attribute, {P(x), RBGlobal::GetSeriesText(skill_.ElementalSeries)}));
        return;
      case M::magic_missile_range: LineIf(Describe(attribute, {P(z)})); return;
      case M::magic_skill_statetime:
        if (x >= 1) LineIf(Describe(attribute, {T(x)}));
        return;
      case M::magic_addedwithenemycount:
        LineIf(Describe(attribute, {P(z), P(y)}));
        if (const SkillDataEx* other = SkillOf(x)) {
          // Describes this skill rather than the other one, but with the other's bag at this
          // skill's level.
          LineIf(Nested(skill_, BagAt(other->Properties, level_), level_, false));
        }
        return;
      case M::magic_skill_param1_v:
        if (skill_.RawPropertiesConfig == "miyingzong") {
          Line(Fixed(FMT_STRING("Cự ly di chuyển tối đa: <color=#ffff1a>{0}</color>"), x));
        }
        return;
      case M::magic_skill_mintimepercast_v: castInterval_ = RBGlobal::DescriptionSeconds(x); return;
      case M::magic_skill_mintimepercastonhorse_v: horseInterval_ = RBGlobal::DescriptionSeconds(x); return;
      case M::magic_autoskill:
        // Nothing is printed here; Write describes the pair after all other sections.
        autoSkillID_ = a.nValue[0];
        autoSkillLevel_ = a.nValue[1];
        return;
      case M::magic_addenchant:
        enchant_ = Loader::EnchantSkills.Find(a.nValue[0]);
        enchantLevel_ = y;
        return;
      case M::magic_skill_startevent: attached_[0] = SkillOf(x); return;
      case M::magic_skill_flyevent: attached_[1] = SkillOf(x); return;
      case M::magic_skill_vanishedevent: attached_[2] = SkillOf(x); return;
      case M::magic_skill_collideevent: attached_[3] = SkillOf(x); return;
      case M::magic_skill_appendskill:
      case M::magic_skill_appendskill2:
      case M::magic_skill_appendskill3:
      case M::magic_skill_appendskill4:
      case M::magic_skill_appendskill5:
      case M::magic_skill_appendskill6:
        // Here y is the appended skill's own level, independent of level_: a level 10 text can
        // append a skill at level 3. Without a bag at that level nothing is added.
        if (const SkillDataEx* appended = SkillOf(x)) {
          if (auto nested = Nested(*appended, BagAt(appended->Properties, y), y, false)) {
            Line(Fixed(FMT_STRING("<color=#0cf500>[{0} (Cấp {1})]</color>\n{2}"), appended->Name, y, *nested));
          }
        }
        return;
      case M::magic_skilladdition_adddamagepercent:
      case M::magic_skilladdition_adddamagepercent2:
      case M::magic_skilladdition_adddamagepercent3:
      case M::magic_skilladdition_adddamagepercent4:
      case M::magic_skilladdition_adddamagepercent5:
      case M::magic_skilladdition_adddamagepercent6:
        if (const SkillDataEx* other = SkillOf(x)) {
          // The slot is the distance from the first id, so the third attribute lands in slot 2.
          // This needs the six ids to be consecutive in the enum.
          damageAdditions_[static_cast<std::size_t>(id - Id(M::magic_skilladdition_adddamagepercent))] = {other, a};
        }
        return;
      case M::magic_missileaaddition_addrange:
      case M::magic_missileaaddition_addrange2:
      case M::magic_missileaaddition_addrange3:
      case M::magic_missileaaddition_addrange4:
      case M::magic_missileaaddition_addrange5:
      case M::magic_missileaaddition_addrange6: Support(x, Describe(attribute, {P(y)})); return;
      case M::magic_skilladdition_addmissilethroughrate:
      case M::magic_skilladdition_addpowerwhencol:
      case M::magic_skilladdition_addrangewhencol:
      case M::magic_skilladdition_addmissilenum: Support(x, Describe(attribute, {P(y), P(z)})); return;
      case M::magic_skilladdition_decautoskillcdtime: Support(x, Describe(attribute, {T(z)})); return;
      case M::magic_skilladdition_addstartskill:
      case M::magic_skilladdition_addflyskill:
      case M::magic_skilladdition_addvanishskill: {
        // All three name the supported skill x first and the skill cast with it, y, second,
        // described at level z.
        Supported(x);
        // The group for x exists by now, so its heading is printed even when y is unknown or has
        // no bag at level z, provided x itself has a template.
        const SkillDataEx* supported = SkillOf(x);
        const SkillDataEx* cast = SkillOf(y);
        if (supported == nullptr || cast == nullptr) return;
        if (auto nested = Nested(*cast, BagAt(cast->Properties, z), z, false)) {
          Support(x, Fixed(FMT_STRING("Khi thi triển <color=yellow>[{0}]</color> đồng thời thi triển "
                                      "<color=yellow>[{1}]</color>\n{2}"),
                           supported->Name, cast->Name, *nested));
        }
        return;
      }
      default: {
        // The immunities have no attribute text of their own.
        if (id >= Id(M::magic_immune_skill_1) && id <= Id(M::magic_immune_skill_20)) {
          if (const SkillDataEx* immune = SkillOf(x)) {
            Line(Fixed(FMT_STRING("Xác suất <color=#ffff1a>{1}%</color> vô hiệu hóa kỹ năng <color=#0cf500>[{0}]</color>"),
                       immune->Name, y));
          }
          return;
        }
        // Attributes without a case of their own use the general text, and an empty one is dropped
        // so that it leaves no blank line.
        std::string text = RBGlobal::GetAttributeDescription(a);
        if (!text.empty()) Line(text);
        return;
      }
    }
  }

  // Prints by slot, not in the order of the entries, and rebuilds the attribute id from the slot:
  // slot 2 is the first id plus 2. A null skill marks an unused slot.
  void WriteDamageAdditions() {
    for (std::size_t slot = 0; slot < damageAdditions_.size(); ++slot) {
      const auto& [other, a] = damageAdditions_[slot];
      if (other == nullptr) continue;
      const auto attribute = static_cast<M>(Id(M::magic_skilladdition_adddamagepercent) + static_cast<int>(slot));
      LineIf(Describe(attribute, {other->Name, P(a.nValue[1]), P(a.nValue[2])}));
    }
  }

  void WriteSupported() {
    for (const auto& [id, lines] : supported_) {
      // Lines may have been collected for an id without a template. The whole group is then
      // skipped, as there is no name to put in its heading.
      const SkillDataEx* supported = SkillOf(id);
      if (supported == nullptr) continue;
      Line(Fixed(kSupportHeading, supported->Name));
      for (const std::string& line : lines) Line(line);
    }
  }

  // An unknown enchantment or a level below 1 prints nothing. Otherwise the blank line is written
  // before it is known whether a related skill yields text, and the final trim removes it if
  // nothing follows.
  void WriteEnchantment() {
    if (enchant_ == nullptr || enchantLevel_ < 1) return;
    Line("");
    for (const auto& [id, related] : enchant_->RelatedSkills) {
      const SkillDataEx* skill = SkillOf(related.ID);
      if (skill == nullptr) continue;
      // The bag comes from the enchantment's entry, not from the related skill's template, and the
      // last argument makes this a support text.
      auto nested = Nested(*skill, BagAt(related.Properties, enchantLevel_), enchantLevel_, true);
      if (!nested) continue;
      Line(Fixed(kSupportHeading, skill->Name));
      Line(*nested);
    }
  }

  void WriteAttached() {
    // Indexed by slot together with attached_, so the two must keep the same length and order.
    static constexpr const char* kHeadings[] = {"Đồng thời thi triển", "Đồng thời thi triển", "Kết thúc thi triển",
                                                "Đánh trúng thi triển"};
    for (std::size_t i = 0; i < attached_.size(); ++i) {
      const SkillDataEx* skill = attached_[i];
      // A config of "empty" leaves the skill out even though it has a template.
      if (skill == nullptr || skill->RawPropertiesConfig == "empty") continue;
      auto nested = Nested(*skill, BagAt(skill->Properties, level_), level_, false);
      if (!nested) continue;
      Line("");
      Line(Fixed(FMT_STRING("<color=#ffadfa>{0}:</color> <color=#0dff00>[{1} (Cấp {2})]</color>"), kHeadings[i],
                 skill->Name, level_));
      Line(*nested);
    }
  }

  // Held by reference, so the skill has to outlive this object; AnalysisPropertyInfo uses it only
  // as a temporary for one call.
  const SkillDataEx& skill_;
  const std::int32_t level_;
  const bool child_;
  std::string text_;
  float castInterval_ = 0;
  float horseInterval_ = 0;
  std::int32_t autoSkillID_ = -1;
  std::int32_t autoSkillLevel_ = -1;
  const EnchantSkill* enchant_ = nullptr;
  std::int64_t enchantLevel_ = 0;
  std::array<std::pair<const SkillDataEx*, KMagicAttrib>, 6> damageAdditions_{};
  // Simultaneous, second simultaneous, at-end, on-hit.
  std::array<const SkillDataEx*, 4> attached_{};
  std::vector<std::pair<std::int64_t, std::vector<std::string>>> supported_;
};

// Unknown ids are left out, and the comma goes in only after a name has been written: a known, an
// unknown and a known skill give two names with one comma between them.
std::string SkillList(const std::vector<std::int32_t>& ids) {
  std::string list;
  for (std::int32_t id : ids) {
    const SkillDataEx* skill = SkillOf(id);
    if (skill == nullptr) continue;
    if (!list.empty()) list += ", ";
    list += Fixed(FMT_STRING("<color=yellow>[{0}]</color>"), skill->Name);
  }
  return list;
}

}  // namespace

std::string RBGlobal::AnalysisPropertyInfo(const SkillDataEx& skill, const PropertyDictionary& properties,
                                           std::int32_t level, bool isChildSkill, bool isSupportSkill) {
  if (g_textsUnderWay > kDeepestNesting) return "";
  // The guard needs a name: an unnamed temporary would count down again before the text is
  // written.
  NestedText nesting;
  return SkillText(skill, level, isChildSkill).Write(properties, isSupportSkill);
}

// Nullopt means the skill has no bag at this level, which a caller can tell apart from a text that
// came out empty.
std::optional<std::string> RBGlobal::SkillLevelPropertyInfo(const SkillDataEx& skill, std::int64_t level) {
  const PropertyDictionary* bag = BagAt(skill.Properties, level);
  if (bag == nullptr) return std::nullopt;
  return AnalysisPropertyInfo(skill, *bag, static_cast<std::int32_t>(level), false, false);
}

// Has three outcomes: nullopt when the level is below 1 or when the record, one of its four level
// rows, the cast skill or the lost state is missing; an empty string when no trigger is set;
// otherwise the sentence.
std::optional<std::string> RBGlobal::GetAutoSkillDesc(std::int32_t autoSkillID, std::int32_t level) {
  if (level <= 0) return std::nullopt;
  const AutoSkill* autoSkill = Loader::AutoSkills.Find(autoSkillID);
  if (autoSkill == nullptr) return std::nullopt;
  const auto* percent = RowAt(autoSkill->CastPercentByLevel, level);
  const auto* delay = RowAt(autoSkill->DelayPerCastByLevel, level);
  const auto* maxCasts = RowAt(autoSkill->MaxCastCountByLevel, level);
  const auto* castLevel = RowAt(autoSkill->CastSkillLevelByLevel, level);
  if (percent == nullptr || delay == nullptr || maxCasts == nullptr || castLevel == nullptr) return std::nullopt;
  const std::int32_t p = percent->Value;
  // A row of -1 means cast at the auto skill's own level: at level 7, a row of -1 gives 7 and a
  // row of 3 gives 3.
  const std::int32_t l = castLevel->Value == -1 ? level : castLevel->Value;
  const SkillDataEx* cast = SkillOf(autoSkill->CastSkillID);
  if (cast == nullptr) return std::nullopt;
  // This is a full text, not a child one, and can lead to further auto skills; the nesting counter
  // ends such a loop. A cast skill without a bag at this level keeps its sentence, with an empty
  // body.
  const std::string t = SkillLevelPropertyInfo(*cast, l).value_or("");
  const std::string& q = cast->Name;
  auto seconds = [](std::int32_t frames) { return DescriptionReal(DescriptionSeconds(frames)); };

  const AutoSkill& a = *autoSkill;
  std::string text;
  // The first matching branch wins, so the order is part of the result: with several triggers set,
  // only the earliest one here is described. Most numeric triggers use -1 for unset, the critical
  // hit total uses 0 or less, and the skill lists are unset when empty.
  if (a.ActivateIfLostBuff != -1) {
    const SkillDataEx* state = SkillOf(a.ActivateIfLostBuff);
    if (state == nullptr) return std::nullopt;
    text = Fixed(FMT_STRING("Khi mất trạng thái <color=#ffd429>[{0}]</color>, có tỷ lệ <color=#ffd429>{1}%</color> "
                            "kích hoạt:\n<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 state->Name, p, q, l, t);
  } else if (a.ActivateIfHitTarget && !a.ActivateWhenBeHit) {
    text = Fixed(FMT_STRING("Đánh trúng mục tiêu có tỷ lệ <color=#ffd429>{0}%</color> kích hoạt:\n"
                            "<color=#42ff29>{1} (Cấp {2})</color>\n{3}\n"),
                 p, q, l, t);
  } else if (a.ActivateIfHitTarget && a.ActivateWhenBeHit) {
    text = Fixed(FMT_STRING("Khi bị đánh trúng hoặc bị đánh trúng có tỷ lệ <color=#ffd429>{0}%</color> kích hoạt:\n"
                            "<color=#42ff29>{1} (Cấp {2})</color>\n{3}\n"),
                 p, q, l, t);
  } else if (a.ActivateWhenHPPercentDropBelow != -1) {
    text = Fixed(FMT_STRING("Khi sinh lực giảm xuống dưới <color=#ffd429>{0}%</color>, có tỷ lệ "
                            "<color=#ffd429>{1}%</color> kích hoạt:\n<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 a.ActivateWhenHPPercentDropBelow, p, q, l, t);
  } else if (a.ActivateWhenBeHit) {
    // Reached only when ActivateIfHitTarget is off, because the two branches that test it above
    // take the cases where it is on.
    text = Fixed(FMT_STRING("Khi bị đánh trúng có tỷ lệ <color=#ffd429>{0}%</color> kích hoạt:\n"
                            "<color=#42ff29>{1} (Cấp {2})</color>\n{3}\n"),
                 p, q, l, t);
  } else if (a.ActivateWhenDoCritHit) {
    text = Fixed(FMT_STRING("Khi đánh chí mạng có tỷ lệ <color=#ffd429>{0}%</color> kích hoạt:\n"
                            "<color=#42ff29>{1} (Cấp {2})</color>\n{3}\n"),
                 p, q, l, t);
  } else if (a.ActivateAfterDie) {
    text = Fixed(FMT_STRING("Khi bị trọng thương có tỷ lệ <color=#ffd429>{0}%</color> kích hoạt:\n"
                            "<color=#42ff29>{1} (Cấp {2})</color>\n{3}\n"),
                 p, q, l, t);
  } else if (a.ActivateAfterDoTotalCritHit > 0) {
    text = Fixed(FMT_STRING("Khi đánh chí mạng tổng cộng {0} lần, có <color=#ffd429>{1}%</color> kích hoạt:\n"
                            "<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 a.ActivateAfterDoTotalCritHit, p, q, l, t);
  } else if (!a.ActivateWhenBeHitBySkills.empty()) {
    text = Fixed(FMT_STRING("Khi bị đánh trúng bởi một trong các kỹ năng {0}, có <color=#ffd429>{1}%</color> "
                            "kích hoạt:\n<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 SkillList(a.ActivateWhenBeHitBySkills), p, q, l, t);
  } else if (!a.ActivateWhenHitWithSkills.empty()) {
    text = Fixed(FMT_STRING("Khi đánh trúng mục tiêu bằng một trong các kỹ năng {0}, có <color=#ffd429>{1}%</color> "
                            "kích hoạt:\n<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 SkillList(a.ActivateWhenHitWithSkills), p, q, l, t);
  } else if (a.ActivateIfNoUseSkillForFrame != -1) {
    text = Fixed(FMT_STRING("Nếu không dùng kỹ năng trong vòng {0} giây, có <color=#ffd429>{1}%</color> kích hoạt:\n"
                            "<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 seconds(a.ActivateIfNoUseSkillForFrame), p, q, l, t);
  } else if (a.ActivateIfNoUseSkillCauseLostInvisibilityForFrame != -1) {
    text = Fixed(FMT_STRING("Nếu không dùng kỹ năng làm mất trạng thái ẩn thân trong vòng {0} giây, có "
                            "<color=#ffd429>{1}%</color> kích hoạt:\n<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 seconds(a.ActivateIfNoUseSkillCauseLostInvisibilityForFrame), p, q, l, t);
  } else if (a.ActivateEachFrame != -1) {
    text = Fixed(FMT_STRING("Sau mỗi {0} giây, có <color=#ffd429>{1}%</color> kích hoạt:\n"
                            "<color=#42ff29>{2} (Cấp {3})</color>\n{4}\n"),
                 seconds(a.ActivateEachFrame), p, q, l, t);
  } else {
    // Returns before the limits below, so an auto skill without a trigger shows neither an
    // interval nor a cast count.
    return std::string();
  }
  // Counts 18 frames to the second, and the division drops the rest: 18 to 35 show 1, 45 shows 2,
  // and a delay below 18 prints no line instead of 0.
  if (delay->Value >= 18) {
    text += Fixed(FMT_STRING("Giãn cách kích hoạt liên tục: <color=#ffd429>{0} giây</color>\n"), delay->Value / 18);
  }
  if (maxCasts->Value >= 1) text += Fixed(FMT_STRING("Kích hoạt tối đa: <color=#ffd429>{0} lần</color>"), maxCasts->Value);
  return text;
}

// Collects what the enchantments of the leader's learned skills add to this skill. The caller owns
// the new dictionary, which is empty rather than null when nothing applies.
std::unique_ptr<PropertyDictionary> RBGlobal::GetEnchantProperties(const SkillDataEx& skill) {
  auto result = std::make_unique<PropertyDictionary>();
  ForLearnedBags([&](const PropertyDictionary& bag) {
    for (const auto& [id, value] : bag.GetDictionary()) {
      if (id != Id(M::magic_addenchant)) continue;
      const auto* enchantment = std::get_if<KMagicAttrib>(&value);
      // The first value is the enchantment id and the second its level, which picks the bag:
      // values 12 and 3 add the level 3 bag that enchantment 12 holds for this skill.
      if (enchantment == nullptr || enchantment->nValue[1] <= 0) continue;
      const EnchantSkill* enchant = Loader::EnchantSkills.Find(enchantment->nValue[0]);
      if (enchant == nullptr) continue;
      const RelatedSkill* related = enchant->RelatedSkills.Find(skill.ID);
      if (related == nullptr) continue;
      if (const PropertyDictionary* added = BagAt(related->Properties, enchantment->nValue[1])) {
        result->AddProperties(*added);
      }
    }
  });
  return result;
}

// Sums the second value of the damage attributes whose first value is this skill's id. Two learned
// skills giving 10 and 15 yield 25; with none the total is 0, for which Write prints no line.
std::int64_t RBGlobal::GetTotalAppendDamageByOtherSkills(const SkillDataEx& skill) {
  std::int64_t total = 0;
  ForLearnedBags([&](const PropertyDictionary& bag) {
    for (const auto& [id, value] : bag.GetDictionary()) {
      // The range test relies on the six ids being consecutive, as the slots in SkillText do.
      if (id < Id(M::magic_skilladdition_adddamagepercent) || id > Id(M::magic_skilladdition_adddamagepercent6)) {
        continue;
      }
      const auto* addition = std::get_if<KMagicAttrib>(&value);
      if (addition != nullptr && addition->nValue[0] == skill.ID) total += addition->nValue[1];
    }
  });
  return total;
}

}  // namespace game
