#pragma once

#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "net/proto/CompanionRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// The skill-study window of one companion: what its owner reads and writes, and a close button.
class UIPet_StudySkill : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Pet/UIPet_StudySkill";

  engine::Handle<engine::Button> UIButton_Close;
  // The companion shown, a copy the owner keeps up to date.
  PetData Data;
  std::function<void()> Close;
  // (skill book, medicine): the items' instance ids.
  std::function<void(std::int32_t, std::int32_t)> Study;

  // Redraws from Data; the window has no drawn content of its own yet, so it only counts.
  void RefreshData() { ++refreshes_; }
  int Refreshes() const { return refreshes_; }

 protected:
  void Start() override;

 private:
  int refreshes_ = 0;
};

}  // namespace game
