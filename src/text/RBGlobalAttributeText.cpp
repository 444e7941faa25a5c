/*
 * Turns an attribute, a type with three numbers, into a line of display text. A hand-written list
 * pairs attributes with a Form and is turned at compile time into an array indexed by attribute
 * value. GetAttributeDescription looks the form up there, formats the numbers as it asks and fills
 * the description from PropertyDefine or a sentence written here. GetBuffAttributeDescription
 * joins such lines for a buff or falls back to its skill's short description. An empty string
 * means there is nothing to show, which is also the result while the property and skill tables are
 * not loaded.
 */
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/KMagicAttrib.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/PropertyDictionary.h"
#include "data/SkillData.h"
#include "data/XmlAttributes.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"

namespace game {

namespace {

using M = MAGIC_ATTRIB;

// How an attribute's values fill its description; the shared forms first, then the attributes
// with a text of their own.
enum class Form : std::uint8_t {
  // Must stay first: the slots of kFormByValue start at 0, and 0 has to mean an attribute without
  // a text.
  None,
  Signed,         // {0} = S(x)
  Plain,          // {0} = x
  // A stored 20 reaches S as -20, and a stored -20 as 20.
  ReversedSign,   // {0} = S(-x)
  Bare,           // no values
  // The second value counts frames, 18 to the second, so y = 27 fills {1} with "1.5".
  SignedSeconds,  // {0} = S(x), {1} = T(y)
  SignedPlain,    // {0} = S(x), {1} = y
  // The second value is passed over, so {1} in such a description stands for the third number.
  FirstThird,     // {0} = x, {1} = z
  ThreePlain,     // {0} = x, {1} = y, {2} = z
  // The values 20, 3 and 50 give 20 through S for {0} and "150" for {1}; the two factors do not
  // appear on their own.
  SignedProduct,  // {0} = S(x), {1} = y * z
  // Here and in RequiredEffect and AddSkillLevel the first value is a skill id to look up, and the
  // sentence is written in the code, so the property's description plays no part.
  SkillBan,
  RequiredEffect,
  // Differs from ThreePlain in the first value, which goes through S.
  AllSkill,
  Revive,
  IgnoreSkill,
  IgnoreAttackOnTime,
  RdcLifeWithDis,
  // Differs from SignedSeconds in the first value, which goes in without S.
  TricePoisonDamage,
  TriceStealState,
  AddStealFeatureSkill,
  AddSkillLevel,
  AddMagicByDist,
};
using F = Form;

// One row of the list, which is grouped by form for the reader. Lookups use kFormByValue, so the
// order of the rows does not affect the result.
struct FormRow {
  MAGIC_ATTRIB attribute;
  Form form;
};

// Every attribute with a text, once; the others have none.
constexpr FormRow kForms[] = {
    // Signed
    {M::magic_armordefense_v, F::Signed}, {M::magic_weapondamagemin_v, F::Signed},
    {M::magic_weapondamagemax_v, F::Signed}, {M::magic_weaponmagicmin_v, F::Signed},
    {M::magic_weaponmagicmax_v, F::Signed}, {M::magic_lifemax_v, F::Signed}, {M::magic_lifemax_p, F::Signed},
    {M::magic_life_v, F::Signed}, {M::magic_lifereplenish_v, F::Signed}, {M::magic_fastlifereplenish_v, F::Signed},
    {M::magic_manamax_v, F::Signed}, {M::magic_manamax_p, F::Signed}, {M::magic_mana_v, F::Signed},
    {M::magic_manareplenish_v, F::Signed}, {M::magic_fastmanareplenish_v, F::Signed},
    {M::magic_staminamax_v, F::Signed}, {M::magic_staminamax_p, F::Signed}, {M::magic_stamina_v, F::Signed},
    {M::magic_staminareplenish_v, F::Signed}, {M::magic_faststaminareplenish_v, F::Signed},
    {M::magic_strength_v, F::Signed}, {M::magic_dexterity_v, F::Signed}, {M::magic_vitality_v, F::Signed},
    {M::magic_energy_v, F::Signed}, {M::magic_poisontimereduce_p, F::Signed},
    {M::magic_poisondamagereduce_v, F::Signed}, {M::magic_fastwalkrun_p, F::Signed},
    {M::magic_fastwalkrun_v, F::Signed}, {M::magic_attackspeed_v, F::Signed}, {M::magic_castspeed_v, F::Signed},
    {M::magic_meleedamagereturn_v, F::Signed}, {M::magic_meleedamagereturn_p, F::Signed},
    {M::magic_rangedamagereturn_v, F::Signed}, {M::magic_rangedamagereturn_p, F::Signed},
    {M::magic_addphysicsdamage_v, F::Signed}, {M::magic_addfiredamage_v, F::Signed},
    {M::magic_addcolddamage_v, F::Signed}, {M::magic_addlightingdamage_v, F::Signed},
    {M::magic_addphysicsdamage_p, F::Signed}, {M::magic_addphysicsmagic_p, F::Signed},
    {M::magic_slowmissile_b, F::Signed}, {M::magic_changecamp_b, F::Signed}, {M::magic_damage2addmana_p, F::Signed},
    {M::magic_lucky_v, F::Signed}, {M::magic_steallifeenhance_p, F::Signed},
    {M::magic_stealstaminaenhance_p, F::Signed}, {M::magic_deadlystrikeenhance_r, F::Signed},
    {M::magic_manashield_p, F::Signed}, {M::magic_adddefense_v, F::Signed},
    {M::magic_fatallystrikeenhance_p, F::Signed}, {M::magic_attackratingenhance_v, F::Signed},
    {M::magic_attackratingenhance_p, F::Signed}, {M::magic_addcoldmagic_v, F::Signed},
    {M::magic_addfiremagic_v, F::Signed}, {M::magic_addlightingmagic_v, F::Signed},
    {M::magic_statusimmunity_b, F::Signed}, {M::magic_expenhance_p, F::Signed}, {M::magic_seriesres_p, F::Signed},
    {M::magic_seriesconquar_r, F::Signed}, {M::magic_seriesenhance_r, F::Signed}, {M::magic_nomovespeed, F::Signed},
    {M::magic_lucky_v_partner, F::Signed}, {M::magic_lifereplenish_p, F::Signed}, {M::magic_returnskill_p, F::Signed},
    {M::magic_poisondamagereturn_v, F::Signed}, {M::magic_poisondamagereturn_p, F::Signed},
    {M::magic_poison2decmana_p, F::Signed}, {M::magic_manareplenish_p, F::Signed},
    {M::magic_ignoredefenseenhance_v, F::Signed}, {M::magic_ignoredefenseenhance_p, F::Signed},
    {M::magic_deadlystrikedamageenhance_p, F::Signed}, {M::magic_addexpshare, F::Signed},
    {M::magic_subexplose, F::Signed}, {M::magic_poisontimeenhance_p, F::Signed},
    {M::magic_skilldamageptrim, F::Signed}, {M::magic_seriesenhance, F::Signed}, {M::magic_seriesabate, F::Signed},
    {M::magic_weaponbasedamagetrim, F::Signed}, {M::magic_skillselfdamagetrim, F::Signed},
    {M::magic_skillexpaddtion_p, F::Signed}, {M::magic_damage_added, F::Signed},
    {M::magic_seriesstate_added, F::Signed}, {M::magic_ignoreresist_p, F::Signed},
    {M::magic_defense_state, F::Signed}, {M::magic_ignore_debuff, F::Signed}, {M::magic_damage_all_resist, F::Signed},
    {M::magic_damage_physics_resist, F::Signed}, {M::magic_damage_poison_resist, F::Signed},
    {M::magic_damage_cold_resist, F::Signed}, {M::magic_damage_fire_resist, F::Signed},
    {M::magic_damage_light_resist, F::Signed}, {M::magic_damage_series_resist, F::Signed},
    {M::magic_damage_physics_receive_p, F::Signed}, {M::magic_damage_poison_receive_p, F::Signed},
    {M::magic_damage_cold_receive_p, F::Signed}, {M::magic_damage_fire_receive_p, F::Signed},
    {M::magic_damage_light_receive_p, F::Signed}, {M::magic_trice_eff_attackrating_v, F::Signed},
    {M::magic_trice_eff_attackrating_p, F::Signed}, {M::magic_trice_eff_physicsenhance_p, F::Signed},
    {M::magic_trice_eff_stealstamina_p, F::Signed}, {M::state_hurt_attacktime, F::Signed},
    {M::state_hurt_attackrate, F::Signed}, {M::state_weak_attacktime, F::Signed},
    {M::state_weak_attackrate, F::Signed}, {M::state_slowall_attacktime, F::Signed},
    {M::state_slowall_attackrate, F::Signed}, {M::state_burn_attacktime, F::Signed},
    {M::state_burn_attackrate, F::Signed}, {M::state_stun_attacktime, F::Signed},
    {M::state_stun_attackrate, F::Signed}, {M::state_fixed_attacktime, F::Signed},
    {M::state_fixed_attackrate, F::Signed}, {M::state_palsy_attacktime, F::Signed},
    {M::state_palsy_attackrate, F::Signed}, {M::state_slowrun_attacktime, F::Signed},
    {M::state_slowrun_attackrate, F::Signed}, {M::state_freeze_attacktime, F::Signed},
    {M::state_freeze_attackrate, F::Signed}, {M::state_confuse_attacktime, F::Signed},
    {M::state_confuse_attackrate, F::Signed}, {M::state_knock_attacktime, F::Signed},
    {M::state_knock_attackrate, F::Signed}, {M::state_silence_attacktime, F::Signed},
    {M::state_silence_attackrate, F::Signed}, {M::state_drag_attacktime, F::Signed},
    {M::state_drag_attackrate, F::Signed}, {M::state_float_attacktime, F::Signed},
    {M::state_float_attackrate, F::Signed}, {M::magic_addphysicsdamage_p1, F::Signed},
    {M::magic_addphysicsmagic_p1, F::Signed},
    // Plain
    {M::magic_metalskill_v, F::Plain}, {M::magic_woodskill_v, F::Plain}, {M::magic_waterskill_v, F::Plain},
    {M::magic_fireskill_v, F::Plain}, {M::magic_earthskill_v, F::Plain}, {M::magic_changefeature1, F::Plain},
    {M::magic_changefeature2, F::Plain}, {M::magic_stealfeature, F::Plain}, {M::magic_listen_msg, F::Plain},
    {M::magic_add120skillexpenhance_p, F::Plain}, {M::magic_prop_invincibility, F::Plain},
    {M::magic_prop_showhide, F::Plain}, {M::magic_prop_ignoretrap, F::Plain}, {M::magic_ignoreinitiative, F::Plain},
    {M::magic_infectcurse, F::Plain}, {M::magic_infectpoison, F::Plain}, {M::magic_setblurstate, F::Plain},
    {M::magic_protected, F::Plain}, {M::magic_removestate, F::Plain}, {M::magic_domainchangeself, F::Plain},
    {M::magic_adddomainskill1, F::Plain}, {M::magic_adddomainskill2, F::Plain}, {M::magic_adddomainskill3, F::Plain},
    {M::magic_stealskillstate, F::Plain}, {M::magic_wastemanap, F::Plain}, {M::magic_hide_all, F::Plain},
    {M::magic_clearcd, F::Plain}, {M::magic_runattackmany, F::Plain}, {M::magic_attackenhancebycostmana_p, F::Plain},
    {M::magic_trice_eff_fatallystrike_p, F::Plain}, {M::magic_appenddamage_p, F::Plain},
    {M::magic_skilladdition_superpose_magic, F::Plain}, {M::magic_ignore_curse_p, F::Plain},
    {M::magic_manatoskill_enhance, F::Plain}, {M::magic_addfiredamage_p, F::Plain},
    {M::magic_addcolddamage_p, F::Plain}, {M::magic_addlightingdamage_p, F::Plain},
    {M::magic_addpoisondamage_p, F::Plain}, {M::magic_addcoldmagic_p, F::Plain}, {M::magic_addfiremagic_p, F::Plain},
    {M::magic_addlightingmagic_p, F::Plain}, {M::magic_addpoisonmagic_p, F::Plain},
    {M::magic_create_illusion, F::Plain}, {M::magic_damage_inc_p, F::Plain},
    {M::magic_redeivedamage_dec_p2, F::Plain}, {M::magic_addmaxhpbymaxmp_p, F::Plain},
    {M::magic_fastlifereplenish_byvitality, F::Plain}, {M::magic_skilldamageptrimbylesshp, F::Plain},
    {M::magic_immediatereplbymaxstate_p, F::Plain}, {M::magic_addweaponbasedamagetrimbyvitality, F::Plain},
    {M::chuaduclos, F::Plain}, {M::chuakhams, F::Plain},
    // ReversedSign
    {M::magic_defencedeadlystrikedamagetrim, F::ReversedSign}, {M::magic_allseriesstateresisttime, F::ReversedSign},
    {M::magic_allseriesstateresistrate, F::ReversedSign}, {M::magic_allspecialstateresisttime, F::ReversedSign},
    {M::magic_allspecialstateresistrate, F::ReversedSign}, {M::magic_damage_return_receive_p, F::ReversedSign},
    {M::state_hurt_resisttime, F::ReversedSign}, {M::state_hurt_resistrate, F::ReversedSign},
    {M::state_weak_resisttime, F::ReversedSign}, {M::state_weak_resistrate, F::ReversedSign},
    {M::state_slowall_resisttime, F::ReversedSign}, {M::state_slowall_resistrate, F::ReversedSign},
    {M::state_burn_resisttime, F::ReversedSign}, {M::state_burn_resistrate, F::ReversedSign},
    {M::state_stun_resisttime, F::ReversedSign}, {M::state_stun_resistrate, F::ReversedSign},
    {M::state_fixed_resisttime, F::ReversedSign}, {M::state_fixed_resistrate, F::ReversedSign},
    {M::state_palsy_resisttime, F::ReversedSign}, {M::state_palsy_resistrate, F::ReversedSign},
    {M::state_slowrun_resisttime, F::ReversedSign}, {M::state_slowrun_resistrate, F::ReversedSign},
    {M::state_freeze_resisttime, F::ReversedSign}, {M::state_freeze_resistrate, F::ReversedSign},
    {M::state_confuse_resisttime, F::ReversedSign}, {M::state_confuse_resistrate, F::ReversedSign},
    {M::state_knock_resisttime, F::ReversedSign}, {M::state_knock_resistrate, F::ReversedSign},
    {M::state_silence_resisttime, F::ReversedSign}, {M::state_silence_resistrate, F::ReversedSign},
    {M::state_drag_resisttime, F::ReversedSign}, {M::state_drag_resistrate, F::ReversedSign},
    {M::state_float_resisttime, F::ReversedSign}, {M::state_float_resistrate, F::ReversedSign},
    // Bare
    {M::magic_hide, F::Bare}, {M::magic_removeshield, F::Bare}, {M::magic_skilladdition_keephide, F::Bare},
    {M::state_hurt_ignore, F::Bare}, {M::state_weak_ignore, F::Bare}, {M::state_slowall_ignore, F::Bare},
    {M::state_burn_ignore, F::Bare}, {M::state_stun_ignore, F::Bare}, {M::state_fixed_ignore, F::Bare},
    {M::state_palsy_ignore, F::Bare}, {M::state_slowrun_ignore, F::Bare}, {M::state_freeze_ignore, F::Bare},
    {M::state_confuse_ignore, F::Bare}, {M::state_knock_ignore, F::Bare}, {M::state_silence_ignore, F::Bare},
    {M::state_drag_ignore, F::Bare}, {M::state_float_ignore, F::Bare},
    // SignedSeconds
    {M::magic_addpoisondamage_v, F::SignedSeconds}, {M::magic_addpoisonmagic_v, F::SignedSeconds},
    {M::magic_staticmagicshieldcur_p, F::SignedSeconds}, {M::state_hurt_attack, F::SignedSeconds},
    {M::state_weak_attack, F::SignedSeconds}, {M::state_slowall_attack, F::SignedSeconds},
    {M::state_burn_attack, F::SignedSeconds}, {M::state_stun_attack, F::SignedSeconds},
    {M::state_fixed_attack, F::SignedSeconds}, {M::state_palsy_attack, F::SignedSeconds},
    {M::state_slowrun_attack, F::SignedSeconds}, {M::state_freeze_attack, F::SignedSeconds},
    {M::state_confuse_attack, F::SignedSeconds}, {M::state_silence_attack, F::SignedSeconds},
    {M::state_float_attack, F::SignedSeconds},
    // SignedPlain
    {M::magic_stealmanaenhance_p, F::SignedPlain}, {M::magic_lifepotion_v, F::SignedPlain},
    {M::magic_manapotion_v, F::SignedPlain}, {M::magic_dynamicmagicshield_v, F::SignedPlain},
    {M::magic_staticmagicshield_v, F::SignedPlain}, {M::magic_staticmagicshieldmax_p, F::SignedPlain},
    {M::magic_lifegrow_v, F::SignedPlain}, {M::magic_managrow_v, F::SignedPlain},
    {M::magic_staminagrow_v, F::SignedPlain}, {M::magic_posionweaken, F::SignedPlain},
    {M::magic_trice_eff_steallife_p, F::SignedPlain}, {M::magic_trice_eff_stealmana_p, F::SignedPlain},
    // FirstThird
    {M::magic_addphysicsmagic_v, F::FirstThird}, {M::magic_expenhance_v, F::FirstThird},
    {M::magic_trice_eff_physicsenhance_v, F::FirstThird}, {M::magic_trice_eff_colddamage_v, F::FirstThird},
    {M::magic_trice_eff_firedamage_v, F::FirstThird}, {M::magic_trice_eff_lightingdamage_v, F::FirstThird},
    {M::magic_trice_eff_magicdamage_v, F::FirstThird},
    // ThreePlain
    {M::magic_suddendeath, F::ThreePlain}, {M::magic_ignoreattack, F::ThreePlain}, {M::magic_locked, F::ThreePlain},
    {M::magic_skilladdition_addhidetime, F::ThreePlain}, {M::magic_skilladdition_decreasepercasttime, F::ThreePlain},
    // SignedProduct
    {M::state_knock_attack, F::SignedProduct}, {M::state_drag_attack, F::SignedProduct},
    // SkillBan
    {M::magic_ban_skill_1, F::SkillBan}, {M::magic_ban_skill_2, F::SkillBan}, {M::magic_ban_skill_3, F::SkillBan},
    {M::magic_ban_skill_4, F::SkillBan}, {M::magic_ban_skill_5, F::SkillBan}, {M::magic_ban_skill_6, F::SkillBan},
    // RequiredEffect
    {M::magic_skill_cost_buff1layers_v, F::RequiredEffect}, {M::magic_skill_cost_buff2layers_v, F::RequiredEffect},
    {M::magic_skill_cost_buff3layers_v, F::RequiredEffect}, {M::magic_skill_cost_buff4layers_v, F::RequiredEffect},
    {M::magic_skill_cost_buff5layers_v, F::RequiredEffect}, {M::magic_skill_cost_buff6layers_v, F::RequiredEffect},
    // Texts of their own
    {M::magic_allskill_v, F::AllSkill}, {M::magic_revive, F::Revive}, {M::magic_ignoreskill, F::IgnoreSkill},
    {M::magic_ignoreattackontime, F::IgnoreAttackOnTime}, {M::magic_rdclifewithdis, F::RdcLifeWithDis},
    {M::magic_trice_eff_poisondamage_v, F::TricePoisonDamage}, {M::magic_trice_eff_stealstate, F::TriceStealState},
    {M::magic_addstealfeatureskill, F::AddStealFeatureSkill},
    {M::magic_skilladdition_addskilllevel, F::AddSkillLevel},
    {M::magic_skilladdition_addmagicbydist, F::AddMagicByDist},
};

// Compares every pair of rows at compile time. The work grows with the square of the list, but
// none of it is left at run time.
constexpr bool EachAttributeOnce() {
  for (std::size_t i = 0; i < std::size(kForms); ++i) {
    // Starting after i compares each pair once and keeps a row from matching itself.
    for (std::size_t j = i + 1; j < std::size(kForms); ++j) {
      if (kForms[i].attribute == kForms[j].attribute) return false;
    }
  }
  return true;
}
// Without this check a repeated attribute would compile, and the later row would silently replace
// the form of the earlier one in kFormByValue.
static_assert(EachAttributeOnce());

// One more than magic_end, so that magic_end itself is a valid index.
constexpr std::size_t kFormSlots = static_cast<std::size_t>(M::magic_end) + 1;

// The table by attribute value, so a tooltip's lines look their forms up directly.
constexpr std::array<Form, kFormSlots> kFormByValue = [] {
  // The braces set every slot to Form::None, so attributes missing from kForms need no row.
  std::array<Form, kFormSlots> byValue{};
  // Runs in a constant expression, where an index outside the array is an error. An attribute
  // numbered above magic_end therefore stops the build and cannot write past the end.
  for (const FormRow& row : kForms) byValue[static_cast<std::size_t>(row.attribute)] = row.form;
  return byValue;
}();

// Gives the form for any number, known or not. The id may come from stored data, so it is not
// assumed to be a named enumerator.
Form FormOf(std::int32_t id) {
  // The sign is tested before the cast to an unsigned type. Ids outside the array count as having
  // no text, which the caller turns into an empty line.
  if (id < 0 || static_cast<std::size_t>(id) >= kFormSlots) return Form::None;
  return kFormByValue[static_cast<std::size_t>(id)];
}

// The position in the list is the numeric state: 5 is "Bỏng" and 21, the last, is "Trúng độc". The
// empty entries hold the places of states without a name; removing one would shift every name
// after it.
constexpr const char* kSeriesStateNames[] = {
    "",          "",         "Thọ thương", "Suy yếu",  "Làm chậm", "Bỏng",     "Choáng",      "",
    "",          "Bất động", "Tê liệt",    "Giảm tốc", "Đóng băng", "Hỗn loạn", "Đẩy lui",    "Kéo lại",
    "",          "",         "Hút lên cao", "",        "",         "Trúng độc",
};

// S, P and T are the ways a number enters a description: through AttributeToString, as plain
// digits, or as frames turned into seconds. The forms above are defined in these terms.
std::string S(std::int64_t value) { return RBGlobal::AttributeToString(value); }
std::string P(std::int64_t value) { return fmt::format("{}", value); }
// 40 frames are 2.22 seconds, cut to 2.2 and written as "2.2".
std::string T(std::int64_t frames) { return RBGlobal::DescriptionReal(RBGlobal::DescriptionSeconds(frames)); }

// Null for an unknown id; the callers here test for it before reading the skill.
const SkillDataEx* SkillNamed(std::int32_t id) { return Loader::Skills.Find(id); }

// The description of the property `id` filled with the values; "" when it has none or they do
// not fill it.
std::string Describe(std::int32_t id, const std::vector<std::string>& values) {
  auto property = PropertyDefine::PropertiesByID.find(id);
  // A property may be missing from the loaded table even though its attribute has a form, so this
  // is an ordinary outcome and gives an empty text.
  if (property == PropertyDefine::PropertiesByID.end()) return "";
  // A description that cannot be filled ends in the same empty text as a missing property, so
  // callers have one case to test.
  return RBGlobal::FormatDescription(property->second.Description, values, id).value_or("");
}

}  // namespace

std::string RBGlobal::DescriptionReal(float value) {
  if (value == 0) return "0";  // -0 as well
  // Room enough for fixed notation: the largest float takes 39 digits and a sign.
  char buffer[64];
  // to_chars ignores the locale, so the separator is a point whatever the language settings. The
  // fixed format keeps large values from switching to exponent form.
  auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return "0";
  // to_chars writes no terminating zero, so the string is built from both ends of the written
  // part.
  return std::string(buffer, last);
}

float RBGlobal::DescriptionSeconds(std::int64_t frames) {
  // The division is done in float, since integer division would lose the fraction before Truncate
  // sees it. 30 frames give 1.66 and then 1.6, cut and not rounded.
  return Utils::Truncate(static_cast<float>(frames) / 18.0f, 1);
}

// Turns a percentage into a factor with one decimal: 150 gives 1.5, and 255 gives 2.5 because the
// second decimal is cut.
float RBGlobal::DescriptionRatio(std::int64_t percent) {
  return Utils::Truncate(static_cast<float>(percent) / 100.0f, 1);
}

std::string RBGlobal::GetSeriesStateText(Enum::KE_STATE state) {
  // The state is compared as a number because callers cast raw attribute values to KE_STATE, and
  // these need not match a named state.
  const auto index = static_cast<std::int32_t>(state);
  // Out-of-range states get the same empty text as the unnamed ones inside the list.
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(kSeriesStateNames)) return "";
  return kSeriesStateNames[index];
}

// Chooses the form by attribute type and passes the texts in the order of the description's places
// {0}, {1} and {2}. The result has no line break at its end; a caller that joins lines adds its
// own.
std::string RBGlobal::GetAttributeDescription(const KMagicAttrib& attribute) {
  const auto id = static_cast<std::int32_t>(attribute.nAttribType);
  // Held in 64 bits, so the negation and the product below are also computed in 64 bits.
  const std::int64_t x = attribute.nValue[0], y = attribute.nValue[1], z = attribute.nValue[2];
  // There is no default case, which lets a compiler warn when a new Form is added without a case
  // here.
  switch (FormOf(id)) {
    case Form::None: return "";
    case Form::Signed: return Describe(id, {S(x)});
    case Form::Plain: return Describe(id, {P(x)});
    case Form::ReversedSign: return Describe(id, {S(-x)});
    // No values are passed, but the text still goes through Describe, so a missing property gives
    // an empty line here as well.
    case Form::Bare: return Describe(id, {});
    case Form::SignedSeconds: return Describe(id, {S(x), T(y)});
    case Form::SignedPlain: return Describe(id, {S(x), P(y)});
    case Form::FirstThird: return Describe(id, {P(x), P(z)});
    case Form::ThreePlain: return Describe(id, {P(x), P(y), P(z)});
    case Form::SignedProduct: return Describe(id, {S(x), P(y * z)});
    case Form::SkillBan: {
      const SkillDataEx* skill = SkillNamed(attribute.nValue[0]);
      // An unknown skill drops the whole line, as a sentence with an empty name would tell the
      // player nothing.
      if (skill == nullptr) return "";
      return fmt::format("Sau khi sử dụng vô hiệu hóa kỹ năng <color=#0cf500>[{0}]</color>", skill->Name);
    }
    case Form::RequiredEffect: {
      const SkillDataEx* skill = SkillNamed(attribute.nValue[0]);
      if (skill == nullptr) return "";
      return fmt::format("Yêu cầu phải có hiệu ứng [{0}] mới có thể kích hoạt kỹ năng!", skill->Name);
    }
    case Form::AllSkill: return Describe(id, {S(x), P(y), P(z)});
    case Form::Revive: return Describe(id, {S(x), S(y), S(z)});
    // The third value picks the word for {0}: 1 gives "ngoại", 2 gives "nội", and any other
    // number, 0 included, gives "nội ngoại". The first value then fills {1}, and the second is not
    // used.
    case Form::IgnoreSkill: return Describe(id, {z == 1 ? "ngoại" : z == 2 ? "nội" : "nội ngoại", P(x)});
    // The single value is a number of frames, so 36 fills {0} with "2".
    case Form::IgnoreAttackOnTime: return Describe(id, {T(x)});
    case Form::RdcLifeWithDis: return Describe(id, {P(x), P(y)});
    case Form::TricePoisonDamage: return Describe(id, {P(x), T(y)});
    // The first two values change places: 10, 20 and 30 fill {0}, {1} and {2} with 20, 10 and 30.
    case Form::TriceStealState: return Describe(id, {P(y), P(x), P(z)});
    // Looks up the description under the id of magic_stealfeature, not under this attribute's own.
    case Form::AddStealFeatureSkill: return Describe(static_cast<std::int32_t>(M::magic_stealfeature), {});
    case Form::AddSkillLevel: {
      const SkillDataEx* skill = SkillNamed(attribute.nValue[0]);
      // A bonus of zero or less gives no line, even when the skill is known.
      if (skill == nullptr || y < 1) return "";
      return fmt::format("Kỹ năng <color=#4ce600>[{0}]</color> <color=#ffff1a>+{1}</color>", skill->Name, y);
    }
    case Form::AddMagicByDist:
      // The values 5, 150 and 3 become "Bỏng", "1.5" and "3". A state without a name still gives a
      // line, with an empty text in {0}.
      return Describe(id, {GetSeriesStateText(static_cast<Enum::KE_STATE>(attribute.nValue[0])),
                           DescriptionReal(DescriptionRatio(y)), P(z)});
  }
  // Reached only if the form matches none of the cases; it also gives the function a result on
  // every path.
  return "";
}

// Lists what the buff's own custom attributes do, one line for each that has a text. The skill's
// short description is used when no such line results.
std::string RBGlobal::GetBuffAttributeDescription(const BufferData& buff) {
  std::string text;
  if (buff.has_customproperty()) {
    // Stays null when reading fails, so the code after the try block can tell a usable bag from
    // none.
    std::unique_ptr<PropertyDictionary> bag;
    try {
      // Only GameDataError is caught, so any other exception still reaches the caller.
      bag = PropertyDictionary::FromPortableDBString(buff.customproperty());
    } catch (const GameDataError&) {
      bag = nullptr;  // an unreadable text shows the skill's own description
    }
    if (bag != nullptr) {
      // The lines follow the iteration order of the dictionary; nothing here sorts them.
      for (const auto& [id, value] : bag->GetDictionary()) {
        // The bag can hold values of other types. get_if gives null for those, and they are passed
        // over without an error.
        const auto* attribute = std::get_if<KMagicAttrib>(&value);
        if (attribute == nullptr) continue;
        std::string line = GetAttributeDescription(*attribute);
        // Attributes without a text are left out, so they make no blank lines. Every line kept
        // ends in a line break, the last one too.
        if (!line.empty()) text += line + "\n";
      }
    }
  }
  // Tests the text and not the bag: a bag that was read well but produced no line also goes on to
  // the skill's description.
  if (!text.empty()) return text;
  // The buff's id doubles as the id of the skill it comes from.
  const SkillDataEx* skill = SkillNamed(buff.bufferid());
  // An unknown skill ends in an empty string, so the caller must be ready for a buff with nothing
  // to show.
  return skill != nullptr ? skill->ShortDesc : "";
}

}  // namespace game
