#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

class GoodsData;
class KMagicInfo;
class UIAnimatedImage;
class UIBag_Grid;
class UIItemBox;
class UIToggleSprite;

// The sockets of one equipment: up to five, read afresh from its Props each time. A socket is
// punched, a gem from the bag inlaid into a punched empty one, an inlaid gem taken out again; the
// server keeps the sockets and answers with the new Props.
class UIStoneNang : public NXBehaviour {
 public:
  static constexpr std::int32_t CrystalStoneGridMaxItems = 1;
  static constexpr int kSockets = 5;
  // A socket not punched yet, and one punched without a gem; any other attribute is the gem's.
  static constexpr std::int32_t chuaduclos = 4502;
  static constexpr std::int32_t chuakhams = 4503;

  engine::Handle<UIItemBox> UIItemBox_Equip;
  engine::Handle<UIToggleSprite> UIToggle_UseMoney;
  engine::Handle<UIToggleSprite> UIToggle_UseBoundMoney;
  engine::Handle<engine::Label> UIText_MoneyNeed;
  engine::Handle<engine::Label> UIText_SuccessPercent;
  engine::Handle<UIItemBox> UIItem_CrystalStoneTemplate;
  engine::Handle<UIItemBox> UIItem_StoneTemplate1;
  engine::Handle<UIItemBox> UIItem_StoneTemplate2;
  engine::Handle<UIItemBox> UIItem_StoneTemplate3;
  engine::Handle<UIItemBox> UIItem_StoneTemplate4;
  engine::Handle<UIItemBox> UIItem_StoneTemplate5;
  // The punch overlays over the sockets; a click punches that socket.
  engine::Handle<UIItemBox> UIImage_OKham1;
  engine::Handle<UIItemBox> UIImage_OKham2;
  engine::Handle<UIItemBox> UIImage_OKham3;
  engine::Handle<UIItemBox> UIImage_OKham4;
  engine::Handle<UIItemBox> UIImage_OKham5;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<engine::Button> UIButton_StoneNang;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIAnimatedImage> UIImage_StoneNangSuccessEffect;

  std::function<void()> Close;
  // The equipment, the crystal stones in slot order, the bound-money flag.
  std::function<void(const GoodsData&, const std::vector<GoodsData>&, bool)> StoneNang;
  // ... and the equipment's Props, the socket index 0 to 4.
  std::function<void(const GoodsData&, const std::vector<GoodsData>&, bool, const std::string&, std::int32_t)>
      StoneNangOKham;
  // ... and the gem to inlay.
  std::function<void(const GoodsData&, const std::vector<GoodsData>&, bool, const std::string&, std::int32_t,
                     const GoodsData&)>
      OKham1;
  // ... and the template id of the gem taken out.
  std::function<void(const GoodsData&, const std::vector<GoodsData>&, bool, const std::string&, std::int32_t,
                     std::int32_t)>
      OKham2;
  // Declared for the game screen; nothing raises them.
  std::function<void(const GoodsData&)> OKham3;
  std::function<void(const GoodsData&)> OKham4;
  std::function<void(const GoodsData&)> OKham5;
  // Set on placing an equipment; nothing calls it.
  std::function<GoodsData(const GoodsData&)> LoadDataGold;
  std::shared_ptr<GoodsData> sharedGoodsData;

  // The gem template an inlaid socket entry stands for; none for an empty socket, or an attribute
  // or strength outside the gem tables.
  static std::optional<std::int32_t> GemTemplateID(const KMagicInfo& entry);
  // Whether the gem fits the equipment kind (its template's DetailType).
  static bool GemFits(std::int32_t equipDetailType, std::int32_t gemID);

  // The reply's Props: hides the overlay of each punched empty socket and recomputes the texts.
  void HienThiKhamNam(std::string_view props);
  // The gem previews of the placed equipment's sockets.
  void CalculateProduct();
  void PlayEquipStoneNangSuccessEffect();
  void RefreshStoneNangEquip();
  void CalculateEnhanceRateAndMoneyDemand();
  void ButtonStoneNang_Clicked();
  // The punch of socket `index` (0 to 4).
  void Punch(int index);

  const ForgeSlot* EquipSlot() const { return equip_; }
  const ForgeFrame::Group& CrystalStoneSlots() const { return stones_; }
  const ForgeFrame::Group& GemSlots(int socket) const { return gems_[static_cast<std::size_t>(socket)]; }
  // The punch overlay of socket `socket` (0 to 4).
  UIItemBox* Overlay(int socket) const;

 protected:
  void Start() override;

 private:
  void BagItemClicked(const GoodsData& item);
  void ShowGem(const GoodsData& gem);
  void PlaceEquip(const GoodsData& record);
  void TakeDownEquip();
  void GemClicked(int socket);
  void ShowOverlays();
  void HideOverlay(int socket);
  bool BoundMoney() const;

  ForgeFrame Frame;
  ForgeSlot* equip_ = nullptr;
  ForgeFrame::Group stones_;
  std::array<ForgeFrame::Group, kSockets> gems_;
};

}  // namespace game
