#pragma once

#include <array>
#include <cstddef>

#include "engine/Handle.h"
#include "net/proto/RoleRecords.pb.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

class CharacterPreview;
class NXBehaviour;
class UIItemBox;

// The 21 worn-item slots around a live preview, shared by the character window and the other
// role's equipment window. Slot i shows the piece worn at position i (or i + 100 in the reserve set).
class RoleEquipView {
 public:
  static constexpr std::size_t kSlotCount = 21;
  static constexpr std::array<const char*, kSlotCount> kSlotNames = {
      "UIItemBox_Hat",     "UIItemBox_Armor",  "UIItemBox_Belt",     "UIItemBox_Weapon",
      "UIItemBox_Shoe",    "UIItemBox_Wristband", "UIItemBox_Amulet", "UIItemBox_Ring",
      "UIItemBox_Necklace", "UIItemBox_Aromantic", "UIItemBox_Horse", "UIItemBox_Mask",
      "UIItemBox_Book",    "UIItemBox_Trap",   "UIItemBox_FiveElementSeal", "UIItemBox_Coat",
      "UIItemBox_HeroicSeal", "UIItemBox_Wind", "UIItemBox_Garment",  "UIItemBox_Outhat",
      "UIItemBox_TrangSuc"};
  enum Position : int { Hat = 0, Armor = 1, Weapon = 3, Coat = 15, Wind = 17, Garment = 18, Outhat = 19, TrangSuc = 20 };

  std::array<engine::Handle<UIItemBox>, kSlotCount> Slots;
  engine::Handle<engine::Image> UIImage_RolePreview;
  // The preview's camera whose picture the image shows, once the preview has started.
  engine::Handle<engine::Camera> PreviewCamera;

  // A preview record of the role with no appearance piece.
  static RoleDataMini EmptyPreview(std::int32_t roleID, std::int32_t roleSex);
  // Empties every slot.
  void Clear();
  // Shows the piece in slot `index` (0..20) and copies its template ids into the preview record.
  void Wear(std::size_t index, const GoodsData& item, RoleDataMini& preview);
  // Hands the record to the preview (made on first use), facing down.
  void ShowPreview(NXBehaviour& owner, RoleDataMini record);
  CharacterPreview* Preview() const;
  // The window's end takes the preview with it.
  void DestroyPreview();

 private:
  engine::Handle<CharacterPreview> characterPreview;
};

}  // namespace game
