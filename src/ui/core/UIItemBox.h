#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "data/ItemData.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class SpriteFromArchive;
class UIAnimatedImage;

// The square that shows one item everywhere (bag, shops, rewards, tooltips): the template's icon,
// the stack size, a durability warning, a time-limit badge, bound and locked marks and an
// enhancement glow; a click runs Click.
class UIItemBox : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIItemBox";
  static constexpr const char* kFallbackBundleDir = "Icon/EquipIcon1.rpk";
  static constexpr const char* kFallbackAtlasName = "EquipIcon1";
  static constexpr const char* kFallbackSpriteName = "hoicham";
  static constexpr const char* kLowDurabilityColor = "#ff2929";

  // The controls, set where the slot's template is built.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<SpriteFromArchive> UIImage_ItemIcon;
  engine::Handle<engine::Image> UIImage_LockIcon;
  engine::Handle<engine::Image> UIImage_UnboundIcon;
  engine::Handle<engine::Image> UIImage_BindIcon;
  engine::Handle<engine::Image> UIImage_UnopenedIcon;
  engine::Handle<engine::Label> UIText_ItemType;
  engine::Handle<engine::Label> UIText_Quantity;
  engine::Handle<engine::Label> UIText_Durability;
  engine::Handle<engine::Label> UIText_Duration;
  engine::Handle<UIAnimatedImage> UIAnimatedImage_EnhanceEffect_1;
  engine::Handle<UIAnimatedImage> UIAnimatedImage_EnhanceEffect_2;
  engine::Handle<UIAnimatedImage> UIAnimatedImage_EnhanceEffect_3;
  engine::Handle<UIAnimatedImage> UIAnimatedImage_EnhanceEffect_4;
  engine::Handle<UIAnimatedImage> UIAnimatedImage_UseItemSuccessfully;

  // Kept for callers; the slot does not show it.
  std::vector<PropMagic> StoneProp;
  // What a click does; the item tooltip unless a window sets its own (or nothing).
  std::function<void()> Click;

  UIItemBox();
  ~UIItemBox() override;

  const std::shared_ptr<GoodsData>& Data() const { return _Data; }
  // Stores the item (or none) and redraws the whole slot.
  void SetData(std::shared_ptr<GoodsData> data);
  void Refresh() { DoRefresh(); }
  void RefreshQuantity();
  std::int32_t Quantity() const { return _Quantity; }
  // Written as decimal text, shown only above 1.
  void SetQuantity(std::int32_t quantity);
  void SetShowQuantity(bool show);
  std::int32_t Duration() const { return _Duration; }
  void SetDuration(std::int32_t seconds);
  std::int32_t Durability() const { return _Durability; }
  void SetDurability(std::int32_t durability);
  std::int32_t EnhanceType() const { return _EnhanceType; }
  void SetEnhanceType(std::int32_t type);
  void SetCanBeUsed(bool usable);
  void SetBound(bool bound);
  bool IsOpened() const;
  void SetIsOpened(bool opened);
  void SetIconBundleDir(const std::string& dir);
  void SetIconAtlasName(const std::string& atlas);
  void SetIconSpriteName(const std::string& sprite);
  const std::string& TypeText() const { return typeText_; }
  void SetTypeText(std::string text);
  void PlayUseItemSuccessfullyEffect();

  // The badge of a remaining time: "" for none (-1), "< 1h", "{0}h" or "{0}d".
  static std::string DurationBadge(std::int32_t seconds);
  // Seconds from the server's now (milliseconds since year one, as RBGlobal.GetServerTime) to an
  // end time "yyyy-MM-dd HH:mm:ss", capped at 2^31-1; -1 for none, a past time or an unreadable one.
  static std::int32_t RemainingSeconds(std::string_view endtime, std::int64_t serverNowMillis);
  // An end time "yyyy-MM-dd HH:mm:ss" in milliseconds since the start of year 1; none if unreadable.
  static std::optional<std::int64_t> EndTimeMillis(std::string_view text);

 protected:
  void Awake() override;
  void Start() override;
  // The bound mark is drawn by this slot; UIItemBoxCN has none.
  virtual bool HasBindMark() const { return true; }

 private:
  void DoRefresh();
  void RedrawDurability();
  void RedrawDuration();
  void LoadIcon(const std::string& dir, const std::string& atlas, const std::string& sprite);

  std::shared_ptr<GoodsData> _Data;
  std::int32_t _Quantity = 0;
  std::int32_t _Duration = -1;
  std::int32_t _Durability = -1;
  std::int32_t _EnhanceType = 0;
  std::string typeText_;
  bool clickAssigned_ = false;
};

// The slot without a bound mark, for window templates that ask for it.
class UIItemBoxCN : public UIItemBox {
 public:
  static constexpr const char* kTemplate = "MainGame/UIItemBoxCN";

 protected:
  bool HasBindMark() const override { return false; }
};

}  // namespace game
