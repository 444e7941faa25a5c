/*
 * Declares the card for another player: widget handles, the Close event and a copy of the record
 * shown. SetData is the way in for a record, and Data gives back the last one stored.
 */
#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIRoleAvarta;

// Another player's card: portrait, name, level, sect, family and guild.
class UIPlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIPlayerInfo";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIRoleAvarta> UIImage_Avarta;
  // Any of these may be unbound; SetData skips a label that is missing and still fills the others.
  engine::Handle<engine::Label> UIText_Name, UIText_Level, UIText_FactionName, UIText_FamilyName, UIText_GuildName;

  // Raised by the close button; while it is empty, a click has no effect.
  std::function<void()> Close;

  const RoleDataMini& Data() const { return data_; }
  void SetData(const RoleDataMini& data);

 protected:
  void Start() override;

 private:
  // An own copy, so the card does not depend on how long the caller's record lives.
  RoleDataMini data_;
};

}  // namespace game
