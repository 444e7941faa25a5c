/*
 * Declares the player search window and its parts: result rows, an action popup and a location
 * report. A name goes out through BrowsePlayer, the found players come back through SetPlayers and
 * become rows, and picking a row opens the popup on that player. The popup's buttons map to
 * callbacks that take the shown RoleDataMini, and the window has a callback of the same signature
 * for each of them. The location report is filled separately, through ShowPlayerLocationReport.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// Forward declarations are enough, since this header names these two types only inside
// engine::Handle; code that calls through those handles includes the full headers.
class UIRichText;
class UIRoleAvarta;

// One found player.
class UIBrowsePlayer_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIBrowsePlayer_PlayerInfo";

  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText_Name, UIText_Level, UIText_FactionName;

  std::function<void()> Click;

  const RoleDataMini& Data() const { return data_; }
  void SetData(const RoleDataMini& data);

 protected:
  void Awake() override;

 private:
  // A copy, so the row does not depend on an element of the window's players_, which the next
  // SetPlayers replaces.
  RoleDataMini data_;
};

// The actions on a found player.
class UIBrowsePlayer_PlayerInfoPopup : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Name, UIText_FactionName, UIText_Level, UIText_GuildName;
  engine::Handle<engine::Button> UIButton_PrivateChat, UIButton_AddFriend, UIButton_AddToBlackList, UIButton_AddEnemy,
      UIButton_CheckLocation, UIButton_InviteToTeam, UIButton_AskToJoinTeam, UIButton_Close;

  using PlayerAction = std::function<void(const RoleDataMini&)>;
  // Each action is handed the whole record, so a listener needs no lookup of who is on display.
  PlayerAction PrivateChat, AddFriend, AddToBlackList, AddEnemy, CheckLocation, InviteToTeam, AskToJoinTeam;

  const RoleDataMini& Data() const { return data_; }
  // Shows the player.
  void Show(const RoleDataMini& data);
  void Hide() { gameObject().SetActive(false); }
  bool Visible() const { return gameObject().activeSelf(); }

 protected:
  void Awake() override;

 private:
  void Raise(const PlayerAction& action) const;
  // Friend, block and enemy: refused for a player already in a relation list.
  void RaiseRelation(const PlayerAction& action) const;

  RoleDataMini data_;
};

// Where a player is, with a walk link when the map is a listed one.
class UIBrowsePlayer_PlayerLocationReport : public NXBehaviour {
 public:
  engine::Handle<UIRoleAvarta> UIImage_Avarta;
  engine::Handle<engine::Label> UIText_Name, UIText_Level, UIText_GuildName, UIText_FamilyName, UIText_FactionName;
  engine::Handle<UIRichText> UIText_Location;
  engine::Handle<engine::Button> UIButton_Close;

  const RoleDataMini& Data() const { return data_; }
  void SetData(const RoleDataMini& data);
  // Takes no record, unlike the popup's Show, so the text has to be filled through SetData as a
  // separate step.
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  bool Visible() const { return gameObject().activeSelf(); }

 protected:
  void Awake() override;

 private:
  void GoToTarget() const;

  RoleDataMini data_;
};

// Searches players by name and offers the actions on one found.
class UIBrowsePlayer : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIBrowsePlayer";

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close, UIButton_Search;
  engine::Handle<engine::InputField> UIInput_PlayerName;
  engine::Handle<engine::SceneObject> UI_ListRoot;
  engine::Handle<UIBrowsePlayer_PlayerInfoPopup> UI_PlayerInfoPopup;
  engine::Handle<UIBrowsePlayer_PlayerLocationReport> UI_PlayerLocationReport;

  std::function<void()> Close;
  std::function<void(const std::string&)> BrowsePlayer;
  using PlayerAction = UIBrowsePlayer_PlayerInfoPopup::PlayerAction;
  PlayerAction PrivateChat, AddFriend, AddToBlackList, AddEnemy, CheckLocation, InviteToTeam, AskToJoinTeam;

  // A reference into the window's own list: take a copy if the players must outlast the next
  // SetPlayers.
  const std::vector<RoleDataMini>& Players() const { return players_; }
  // Rebuilds the result rows.
  void SetPlayers(std::vector<RoleDataMini> players);
  void ShowPlayerLocationReport(const RoleDataMini& data);
  // Raw pointers to the current rows; ask again after SetPlayers, which rebuilds them.
  std::vector<UIBrowsePlayer_PlayerInfo*> Rows() const;

 protected:
  void Start() override;

 private:
  void Search();
  void ShowPopup(const RoleDataMini& player);

  std::vector<RoleDataMini> players_;
  // Handles, because rows are scene objects and can be destroyed while this vector still names
  // them.
  std::vector<engine::Handle<UIBrowsePlayer_PlayerInfo>> rows_;
};

}  // namespace game
