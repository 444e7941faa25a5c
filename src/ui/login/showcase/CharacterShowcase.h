#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enum.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"

namespace game {

class SpriteFromArchive;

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

// Frame numbers First, First + Step, ... up to Last; a run with Step 0 is unused.
struct ShowcaseFrameRun {
  int First = 0;
  int Last = 0;
  int Step = 0;
};

// One of the 28 showcase behaviours and its frame archives:
// "Phai/<sect>/[<gender>/]<prefix>_<action word or stand>_<number, four digits>.rpk", the sect
// folder being the sect's name in the sect table.
struct ShowcaseFrames {
  const char* Behaviour = "";     // CharacterSBaDaoNam
  int SectID = 0;
  const char* GenderFolder = "";  // "Nam", "Nu", or "" for none
  const char* Prefix = "";        // M2_BD
  const char* ActionWord = "";    // "action", or "ACTION" for three of them
  std::array<ShowcaseFrameRun, 6> Action{};
  int Stand = 0;  // stand frames, numbered from 1

  // The archive names in playing order, with the archive extension.
  std::vector<std::string> ActionFrames() const;
  std::vector<std::string> StandFrames() const;
  // The file name without folders and extension: the picture's atlas and sprite name.
  static std::string PictureName(std::string_view archive);

  static std::span<const ShowcaseFrames> Rows();
  static const ShowcaseFrames* Find(std::string_view behaviour);
};

// A sect's showcase on its showcase object: the action frames once, then the stand frames in an
// endless loop, each frame its own archive. One class for the 28 behaviours, each named by
// `Behaviour` and configured by its row of the showcase table.
class CharacterShowcase : public engine::Component {
 public:
  std::string Behaviour;
  engine::Handle<SpriteFromArchive> imageUI;  // set by the screen's template
  float frameRate = 0.1f;                     // seconds a frame stays; read again at every frame
  std::vector<std::string> actionFrames;
  std::vector<std::string> standFrames;
  int currentFrame = 0;  // the next frame of the list playing
  bool isActionAnimation = true;
  engine::SequenceId frameSequence = 0;  // the running frame sequence; 0 for none

  // From the first action frame again. Hidden, it only resets: showing starts the frames.
  void ResetAndPlayAnimation();
  void ResetAnimationState();
  // Both lists from the behaviour's row, replacing what they held (empty for an unknown behaviour).
  void FillLists();
  void ShowFrame(const std::string& archive);

  // The object's showcase of that behaviour, or null.
  static CharacterShowcase* Of(const engine::SceneObject& object, std::string_view behaviour);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Restart();
  engine::Sequence PlayFrames();
};

}  // namespace game
