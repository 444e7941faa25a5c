#pragma once

#include <cstdint>
#include <functional>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "net/proto/CompanionRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIToggleSprite;

// One companion of the condensation list: name, element, worth and whether it is out; redrawn every
// second while live.
class UIPet_PetChanNguyenInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIPet_PetChanNguyenInfo";

  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<engine::Label> UIText_PetName, UIText_PetResName, UIText_Status, UIText_TaiPhu, UIText_NguHanh;
  // Declared by the template; nothing drives them.
  engine::Handle<engine::Image> UIImage_CorlorHeKim, UIImage_CorlorHeMoc, UIImage_CorlorHeThuy, UIImage_CorlorHeHoa,
      UIImage_CorlorHeTho;
  engine::Handle<engine::Image> UIImage_KhungVang, UIImage_KhungTim, UIImage_EffectVang, UIImage_EffectTim;
  std::function<void()> Select;

  const PetData& Data() const { return data_; }
  void SetData(PetData data);
  bool Active() const;
  void SetActive(bool on);

  // Level x 1000, halved (integer division) under 6 skills.
  static std::int64_t Worth(const PetData& pet);

 protected:
  void Start() override;

 private:
  void Refresh();
  engine::Sequence RefreshEverySecond();

  PetData data_;
};

}  // namespace game
