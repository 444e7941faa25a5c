#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// One request to join; it keeps its own copy of the request.
class UIFamily_AskToJoinFrame_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Family/UIFamily_AskToJoinFrame_PlayerInfo";

  // Set in the template.
  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Label> UIText_PlayerName;
  engine::Handle<engine::Label> UIText_PlayerFaction;
  engine::Handle<engine::Label> UIText_PlayerLevel;
  engine::Handle<engine::Label> UIText_DateJoinFamily;
  engine::Handle<engine::Label> UIText_RolePrestige;

  std::function<void()> Select;

  const std::optional<RequestJoin>& Data() const { return data_; }
  // None: the name, sect, level and time are empty.
  void SetData(const std::optional<RequestJoin>& request);

 protected:
  void Awake() override;

 private:
  std::optional<RequestJoin> data_;
};

// The requests to join, accepted or refused by the leader and deputies.
class UIFamily_AskToJoinFrame : public NXBehaviour {
 public:
  using Requests = google::protobuf::RepeatedPtrField<RequestJoin>;

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Accept;
  engine::Handle<engine::Button> UIButton_Refuse;
  engine::Handle<engine::Button> UIButton_Back;
  engine::Handle<engine::SceneObject> UITransform_PlayerList;

  // The selected requester's role id; it lasts while the request is listed.
  std::optional<std::int32_t> selectedPlayer;

  std::function<void(std::int32_t)> Accept;
  std::function<void(std::int32_t)> Refuse;
  std::function<void()> Back;

  // The family window's own list, read, never copied; null for none.
  const Requests* Data() const { return requests_; }
  void SetData(const Requests* requests);
  void Refresh();
  std::vector<UIFamily_AskToJoinFrame_PlayerInfo*> Rows() const;
  // The row of a request gone from the list; the selection goes with it.
  void RemovePlayer(std::int32_t roleID);

 protected:
  void Awake() override;

 private:
  const RequestJoin* Find(std::int32_t roleID) const;
  void SelectPlayer(std::int32_t roleID);
  void SetActionsOn(bool on);
  void Respond(bool accept);

  const Requests* requests_ = nullptr;
  std::vector<engine::Handle<UIFamily_AskToJoinFrame_PlayerInfo>> rows_;
};

}  // namespace game
