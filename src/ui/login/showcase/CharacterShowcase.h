#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/Enum.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace game {

// Which sexes a sect takes at role creation.
enum class SectSexes { Both, MaleOnly, FemaleOnly };

// One sect of role creation: its name in control names, element, sexes and control picture.
struct SectRow {
  int ID = 0;
  const char* Sect = "";
  Enum::Elemental Element = Enum::Elemental::NONE;
  SectSexes Sexes = SectSexes::Both;
  int ControlImage = 0;  // n of UIImage_KhongChe<n>
};

// A sect's showcase for one sex: the object that carries it, its behaviour and the button that plays it.
struct ShowcaseRow {
  int SectID = 0;
  Enum::Sex Sex = Enum::Sex::MALE;
  std::string Object;     // characterThienVuongNam
  std::string Behaviour;  // CharacterSThienVuongNam
  std::string Button;     // UIImage_ThienVuongNam
};

// The fifteen sects of role creation, by identifier.
struct SectTable {
  static std::span<const SectRow> Rows();
  static const SectRow* Find(int id);
  // "Kim", "Moc", "Thuy", "Hoa", "Tho"; "" for no element.
  static std::string_view ElementName(Enum::Elemental element);
  // The showcase of a sect for a sex, none when the sect does not take that sex.
  static std::optional<ShowcaseRow> Showcase(int id, Enum::Sex sex);
};

// A sect's showcase animation on its showcase object; one class for the 28 behaviours, each named
// by the sect table. The frames arrive with the animation sets; until then the component keeps the
// frame index and whether the action frames or the stand loop play.
class CharacterShowcase : public engine::Component {
 public:
  std::string Behaviour;
  int FrameIndex = 0;
  bool PlayingAction = false;
  bool Running = false;
  int Restarts = 0;

  // From the first action frame again: the action once, then the stand loop.
  void ResetAndPlayAnimation();

  // The object's showcase of that behaviour, or null.
  static CharacterShowcase* Of(const engine::SceneObject& object, std::string_view behaviour);
};

}  // namespace game
