#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// Spreads the role's free potential points over strength, dexterity, stamina and intelligence and
// sends the spread itself. Holding an add or take-back button repeats it faster and faster.
class UIRoleRemainPoint : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/RoleInfo/UIRoleRemainPoint";
  // The four attributes, in the order of the Accept event.
  enum Attribute { Str = 0, Dex = 1, Sta = 2, Int = 3 };

  engine::Handle<engine::Label> UIText_Str, UIText_Dex, UIText_Sta, UIText_Int, UIText_RemainPoint;
  engine::Handle<engine::Button> UIButton_AddStr, UIButton_SubStr, UIButton_AddDex, UIButton_SubDex, UIButton_AddSta,
      UIButton_SubSta, UIButton_AddInt, UIButton_SubInt, UIButton_Accept, UIButton_Cancel, UIButton_Close;

  std::function<void()> Close;
  // The points added to strength, dexterity, stamina and intelligence.
  std::function<void(std::int64_t, std::int64_t, std::int64_t, std::int64_t)> Accept;

  // The stored value of an attribute, shown as its pending value too; nothing is taken back then.
  void SetAttribute(Attribute which, std::int64_t value);
  void SetRemainPoint(std::int64_t points);
  std::int64_t Pending(Attribute which) const { return pending_[which]; }
  std::int64_t TmpRemainPoint() const { return tmpRemainPoint; }
  bool IsChanged(Attribute which) const { return pending_[which] != stored_[which]; }
  bool IsPointChanged() const;

  void AddPoint(Attribute which);
  void SubPoint(Attribute which);
  void Accept_Clicked();
  void Cancel_Clicked();
  void Close_Clicked();

 protected:
  void Awake() override;
  // An accepted spread (never negative): raised, then sent for the role.
  virtual void Commit(const std::array<std::int64_t, 4>& added);
  // The dialog goes and Close is raised.
  virtual void Dismiss();

 private:
  engine::Handle<engine::Label> Label(Attribute which) const;
  engine::Handle<engine::Button> AddButton(Attribute which) const;
  engine::Handle<engine::Button> SubButton(Attribute which) const;
  void Show(Attribute which);
  void ShowRemain();
  void SetAddUsable(bool usable);
  void SetCommitUsable();
  void HoldToRepeat(const engine::Handle<engine::Button>& button, void (UIRoleRemainPoint::*step)(Attribute),
                    Attribute which);

  std::int64_t _RemainPoint = 0;
  std::int64_t tmpRemainPoint = 0;
  std::array<std::int64_t, 4> stored_{};
  // What the labels show: the stored value plus the points added here.
  std::array<std::int64_t, 4> pending_{};
};

}  // namespace game
