#pragma once

#include <functional>
#include <optional>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Toggle.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// One member of the family window's list; it keeps its own copy of the member.
class UIFamily_MemberList_MemberInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Family/UIFamily_MemberList_MemberInfo";

  // Set in the template.
  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Label> UIText_MemberName;
  engine::Handle<engine::Label> UIText_MemberFaction;
  engine::Handle<engine::Label> UIText_MemberLevel;
  engine::Handle<engine::Label> UIText_MemberRank;
  engine::Handle<engine::Label> UIText_MemberState;

  // Raised when the row's toggle turns on.
  std::function<void()> Select;

  const std::optional<FamilyMember>& Data() const { return data_; }
  void SetData(const FamilyMember& member);

 protected:
  void Awake() override;

 private:
  std::optional<FamilyMember> data_;
};

}  // namespace game
