#pragma once

// What the companion windows share: star rating, experience and health bars, the worn-equipment
// slots, the live preview, the rename checks, the hint text and the skill cell.
//
// How a window uses them:
//   - stars: PetStars(PetSkillTotal(pet, catalogueOnly)) gives the rating; DrawPetStars(container,
//     rating, stars) replaces the icons it drew last time (kept in `stars`) under the container.
//   - bars: PetExperience(pet) and PetHealth(hp, maxHP) give the "{0}/{1}" text and the bar value.
//   - slots: a PetEquipSlots member with its ten Slots set from the template (kPetSlotNames order);
//     Fill(items, reserve) puts each item on its slot by `Using`.
//   - preview: a PetPreview member with its Image set; Show(window, pet) on selection, Hide() when
//     the details are cleared, Destroy() from the window's OnDestroy.
//   - rename: CheckPetName(input) gives the trimmed name or the refusal to show.
//   - skills: PetSkillsInOrder(pet) walks the skills in ascending id; a cell is made by
//     AddWindowRow<UIPet_SkillInfo>(list, kPetSkillCellTemplate, ...) and SetSkill(id, level).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "text/ToolTipPanelValues.h"

namespace engine {
class Camera;
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class MonsterPreview;
class SpriteFromArchive;
class UIEquipStarIcon;
class UIItemBox;

// ---- stars
struct PetStarRating {
  float TotalStar = 1;
  SuperToolTipEquipStarColor EquipStarColor = SuperToolTipEquipStarColor::Basic;
};
// The star icon, the tooltip's own.
inline constexpr const char* kPetStarTemplate = "MainGame/UISuperToolTip/Star";
// From the total of skill levels: 0-4 one Basic star, 5-9 three Blue, 10-14 four and 15-19 five
// Purple, 20-24 six and 25-29 seven Orange, 30-34 eight and 35-39 nine Yellow; 40 and more no star
// and the Basic colour, so that no earlier companion's colour stays behind.
PetStarRating PetStars(std::int64_t total);
// The sum of the skills' levels; with catalogueOnly, only of skills in the skill catalogue.
std::int64_t PetSkillTotal(const PetData& pet, bool catalogueOnly);
// The skills as (id, level) in ascending id.
std::vector<std::pair<std::int32_t, std::int32_t>> PetSkillsInOrder(const PetData& pet);
// Destroys the icons in `stars`, then draws min(9, whole stars) full icons and a half one for a
// fraction of .5 or more under the container; the container is laid out again.
void DrawPetStars(engine::SceneObject* container, const PetStarRating& rating,
                  std::vector<engine::Handle<UIEquipStarIcon>>& stars);

// ---- bars
struct PetBar {
  std::string Text;
  float Value = 0;
};
// The experience the level needs: the level-up table's entry Level - 1 while Level is within the
// table (and above 0), else 0.
std::int64_t PetExpNeeded(std::int32_t level);
// "{0}/{1}" of Exp and the need; the bar 0 when the need is 0.
PetBar PetExperience(const PetData& pet);
// "{0}/{1}" of min(HP, MaxHP) and MaxHP; the bar 0 when MaxHP is 0 or less.
PetBar PetHealth(std::int64_t hp, std::int64_t maxHP);
// Sets the label and the bar when they exist.
void ShowPetBar(const PetBar& bar, engine::Label* text, engine::Slider* slider);

// ---- worn equipment
inline constexpr std::size_t kPetSlotCount = 10;
// In order of the positions 21..30 (121..130 in the reserve set).
inline constexpr std::array<const char*, kPetSlotCount> kPetSlotNames = {
    "UIItem_Weapon", "UIItem_Armor",    "UIItem_Ring", "UIItem_Cuff",    "UIItem_Amulet",
    "UIItem_Necklace", "UIItem_Belt", "UIItem_Boot", "UIItem_Pendant", "UIItem_Head"};
// The slot of a worn position: 21..30, or 121..130 only when the reserve set is shown; none else.
std::optional<std::size_t> PetSlotOf(std::int32_t usingPosition, bool reserve);

struct PetEquipSlots {
  std::array<engine::Handle<UIItemBox>, kPetSlotCount> Slots;

  void Clear();
  // Empties the slots, then shows each item on its position's slot; with catalogueOnly, items
  // whose template is not in the item catalogue are left out.
  void Fill(const google::protobuf::RepeatedPtrField<GoodsData>& items, bool reserve, bool catalogueOnly = false);
};

// ---- preview
class PetPreview {
 public:
  engine::Handle<engine::Image> Image;
  // The preview's camera whose picture the image shows, once the preview has started.
  engine::Handle<engine::Camera> PreviewCamera;

  // Without a catalogue entry for the companion's ResID nothing changes and false comes back;
  // else the preview (made on first use) takes the entry's ResID, faces down and the image shows.
  // A start callback after the window's end does nothing.
  bool Show(NXBehaviour& window, const PetData& pet);
  void Hide();
  void Destroy();
  MonsterPreview* Preview() const;

 private:
  engine::Handle<MonsterPreview> preview_;
};

// ---- rename
struct PetNameCheck {
  std::string Name;     // trimmed of Unicode white space
  std::string Refusal;  // empty when the name may be sent
};
// Empty, then 6..16 UTF-16 units, then the allowed characters, in this order.
PetNameCheck CheckPetName(std::string_view input);

// ---- record updates
// What the companion replies change on a listed companion.
void SetPetPoints(PetData& pet, std::int64_t str, std::int64_t dex, std::int64_t sta, std::int64_t intelligence,
                  std::int64_t remainPoints);
// The base stats, points, health and derived figures of an attribute record.
void CopyPetAttributes(PetData& pet, const PetData& record);
void SetPetBase(PetData& pet, std::int32_t joyful, std::int32_t life, std::int32_t level, std::int32_t exp,
                std::int32_t enlightenment);

// ---- hint
// The six lines of the companion rules, from the companion configuration; empty without it.
std::string PetHintText();

// ---- skill cell
inline constexpr const char* kPetSkillCellTemplate = "MainGame/Pet/PetSkillCell";

// One skill of a companion: its icon, and on a tap the skill's description at its level.
class PetSkillCell : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton;
  engine::Handle<SpriteFromArchive> UIImage_Icon;
  std::int32_t SkillID = -1;
  std::int32_t SkillLevel = 0;

  // A skill in the catalogue shows its icon; one not in it leaves the icon empty.
  void SetSkill(std::int32_t skillID, std::int32_t level);
  // Shows the description; nothing for a skill not in the catalogue.
  void ShowInfo() const;

  // The cell's template: a button with the icon.
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void Awake() override;
};

// The windows name the same cell after themselves.
using UIPet_SkillInfo = PetSkillCell;
using UIPetInfo_Skill = PetSkillCell;
using UIOtherRolePet_SkillInfo = PetSkillCell;

}  // namespace game
