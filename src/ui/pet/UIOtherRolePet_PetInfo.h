#pragma once

#include <cstdint>
#include <functional>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/CompanionRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIToggleSprite;

// One companion in another player's list: name, template name and worth; selecting it shows it.
class UIOtherRolePet_PetInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIOtherRolePet_PetInfo";

  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<engine::Label> UIText_PetName, UIText_PetResName, UIText_TaiPhu;
  // Run when the row becomes selected.
  std::function<void()> Select;

  const PetData& Data() const { return data_; }
  void SetData(PetData data);
  bool Active() const;
  void SetActive(bool on);

  // (S / 36 + 1) x B x 0.4164 truncated, S the levels of the catalogue's skills, B the level x 1000
  // cut to a half (4 or 5 skills) or a third (under 4).
  static std::int64_t Worth(const PetData& pet);

 protected:
  void Start() override;

 private:
  PetData data_;
};

}  // namespace game
