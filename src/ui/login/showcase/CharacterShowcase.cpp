#include "ui/login/showcase/CharacterShowcase.h"

#include <array>

namespace game {

namespace {

using enum Enum::Elemental;

constexpr std::array<SectRow, 15> kSects = {{
    {1, "ThieuLam", METAL, SectSexes::MaleOnly, 1},
    {2, "ThienVuong", METAL, SectSexes::Both, 8},
    {3, "DuongMon", WOOD, SectSexes::Both, 11},
    {4, "NguDoc", WOOD, SectSexes::Both, 10},
    {5, "NgaMi", WATER, SectSexes::FemaleOnly, 2},
    {6, "ThuyYen", WATER, SectSexes::Both, 10},
    {7, "CaiBang", FIRE, SectSexes::Both, 6},
    {8, "ThienNhan", FIRE, SectSexes::Both, 3},
    {9, "VoDang", EARTH, SectSexes::Both, 5},
    {10, "ConLon", EARTH, SectSexes::Both, 7},
    {11, "MinhGiao", WOOD, SectSexes::Both, 9},
    {12, "DoanThi", WATER, SectSexes::Both, 4},
    {13, "CoMo", EARTH, SectSexes::Both, 12},
    {14, "TieuDao", FIRE, SectSexes::Both, 1},
    {15, "BaDao", METAL, SectSexes::Both, 11},
}};

}  // namespace

std::span<const SectRow> SectTable::Rows() { return kSects; }

const SectRow* SectTable::Find(int id) {
  return id >= 1 && id <= 15 ? &kSects[static_cast<std::size_t>(id - 1)] : nullptr;
}

std::string_view SectTable::ElementName(Enum::Elemental element) {
  switch (element) {
    case METAL: return "Kim";
    case WOOD: return "Moc";
    case WATER: return "Thuy";
    case FIRE: return "Hoa";
    case EARTH: return "Tho";
    default: return "";
  }
}

std::optional<ShowcaseRow> SectTable::Showcase(int id, Enum::Sex sex) {
  const SectRow* row = Find(id);
  if (!row || sex == Enum::Sex::NONE) return std::nullopt;
  const bool male = sex == Enum::Sex::MALE;
  const std::string sect = row->Sect;
  // The single-sex sects name their object and behaviour their own way; their one button is "...Nam".
  switch (row->Sexes) {
    case SectSexes::MaleOnly:
      if (!male) return std::nullopt;
      return ShowcaseRow{id, sex, "character" + sect + "Nam", "CharacterS" + sect, "UIImage_" + sect + "Nam"};
    case SectSexes::FemaleOnly:
      if (male) return std::nullopt;
      return ShowcaseRow{id, sex, "character" + sect, "CharacterS" + sect + "Nu", "UIImage_" + sect + "Nam"};
    case SectSexes::Both:
      break;
  }
  const std::string suffix = male ? "Nam" : "Nu";
  return ShowcaseRow{id, sex, "character" + sect + suffix, "CharacterS" + sect + suffix, "UIImage_" + sect + suffix};
}

void CharacterShowcase::ResetAndPlayAnimation() {
  FrameIndex = 0;
  PlayingAction = true;
  Running = true;  // a running play is replaced by this one
  ++Restarts;
}

CharacterShowcase* CharacterShowcase::Of(const engine::SceneObject& object, std::string_view behaviour) {
  for (CharacterShowcase* showcase : object.GetComponents<CharacterShowcase>())
    if (showcase->Behaviour == behaviour) return showcase;
  return nullptr;
}

}  // namespace game
