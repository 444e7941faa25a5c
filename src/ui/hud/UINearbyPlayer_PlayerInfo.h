#pragma once

#include <functional>
#include <memory>

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// One row of the nearby players: name, level and sect of a player. A row without a record is free.
class UINearbyPlayer_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UINearbyPlayer_PlayerInfo";
  static constexpr int kFontSize = 26;

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText_PlayerName;
  engine::Handle<engine::Label> UIText_PlayerLevel;
  engine::Handle<engine::Label> UIText_PlayerFaction;

  // Raised by a tap on the row.
  std::function<void()> Click;

  const std::shared_ptr<::game::RoleData>& RoleData() const { return _RoleData; }
  // Stores the record; a present one is drawn.
  void SetRoleData(std::shared_ptr<::game::RoleData> role);

  engine::Color NameColor() const { return UIText_PlayerName ? UIText_PlayerName->color : engine::Color{}; }
  void SetNameColor(engine::Color color) {
    if (UIText_PlayerName) UIText_PlayerName->color = color;
  }

  bool Visible() const { return gameObject().activeSelf(); }
  void SetVisible(bool on) { gameObject().SetActive(on); }

 protected:
  void Awake() override;
  void Start() override { ApplyFontSize(); }
  void OnEnable() override { ApplyFontSize(); }

 private:
  void ApplyFontSize();
  std::shared_ptr<::game::RoleData> _RoleData;
};

}  // namespace game
