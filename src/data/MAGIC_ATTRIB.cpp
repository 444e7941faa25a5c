/*
 * Translates between attribute names and their numbers, using one constant array expanded from the
 * header's member list. Name lookups go through a hash map built from that array on first use, and
 * number lookups search the array itself by bisection. Two compile-time checks guard it: one on
 * the number of members, one on the order of their values that the bisection needs. Nothing
 * changes after construction, so lookups can run in any order.
 */
#include "data/MAGIC_ATTRIB.h"

#include <algorithm>
#include <unordered_map>

namespace game {

namespace {

// Only the name is used: #name gives its text and MAGIC_ATTRIB::name the number the enum settled
// on, so implicit and explicit values are handled alike and the second argument is ignored.
#define CLIENT_MAGIC_ATTRIB_ENTRY(name, value) MagicAttribMember{#name, MAGIC_ATTRIB::name},
constexpr MagicAttribMember kMembers[] = {CLIENT_MAGIC_ATTRIB_MEMBERS(CLIENT_MAGIC_ATTRIB_ENTRY)};
#undef CLIENT_MAGIC_ATTRIB_ENTRY
// Adding or removing a list entry stops the build here until the count is updated, which makes an
// accidental change to the list visible.
static_assert(std::size(kMembers) == 523);

constexpr bool ValuesNeverDecrease() {
  for (std::size_t i = 1; i < std::size(kMembers); ++i) {
    // Only a drop is rejected; equal neighbours pass, because some members share a number, such as
    // the two with 1044.
    if (kMembers[i].value < kMembers[i - 1].value) return false;
  }
  return true;
}
// MagicAttribName's binary search depends on it.
static_assert(ValuesNeverDecrease());

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run.
std::span<const MagicAttribMember> MagicAttribMembers() { return kMembers; }

std::optional<MAGIC_ATTRIB> MagicAttribFromName(std::string_view name) {
  // Built once, on the first call, and initialised by the language in a way that concurrent first
  // calls can share. The keys are views of string literals, so the map copies no text and no key
  // can dangle.
  static const std::unordered_map<std::string_view, MAGIC_ATTRIB> byName = [] {
    std::unordered_map<std::string_view, MAGIC_ATTRIB> map;
    for (const MagicAttribMember& m : kMembers) map.emplace(m.name, m.value);
    return map;
  }();
  // The match is exact and case-sensitive; an unknown or empty name gives nullopt.
  auto found = byName.find(name);
  if (found == byName.end()) return std::nullopt;
  return found->second;
}

std::string_view MagicAttribName(MAGIC_ATTRIB value) {
  // lower_bound stops at the first entry not below the value, which is why a shared number gives
  // the member declared first: 1044 gives magic_trice_eff_state_begin, not magic_trice_eff_hurt. A
  // name turned into a number and back may therefore come out different.
  auto found = std::lower_bound(std::begin(kMembers), std::end(kMembers), value,
                                [](const MagicAttribMember& m, MAGIC_ATTRIB v) { return m.value < v; });
  // The end test must come first, since a number above the last member leaves nothing to
  // dereference. The second test catches gaps: 2 lands on magic_normal_begin, which is 80, so the
  // result is empty.
  if (found == std::end(kMembers) || found->value != value) return {};
  return found->name;
}

}  // namespace game
