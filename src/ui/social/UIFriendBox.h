#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIRoleAvarta;

// One relation on a page of the friend window.
class UIFriendBox_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIFriendBox_PlayerInfo";

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<UIRoleAvarta> UIImage_Avarta;
  engine::Handle<engine::Label> UIText_Name, UIText_FactionName, UIText_Level, UIText_OnlineState;

  // With the pointer's screen position.
  std::function<void(engine::Vector2)> Click;

  const FriendData& Data() const { return data_; }
  void SetData(const FriendData& data);

 protected:
  void Awake() override;

 private:
  FriendData data_;
};

// The actions on one relation, shown where its row was touched.
class UIFriendBox_InteractionBox : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton_BrowseInfo, UIButton_Remove, UIButton_Close;

  std::function<void()> BrowseInfo;
  std::function<void()> Remove;

  void Show(engine::Vector2 screenPosition);
  void Hide() { gameObject().SetActive(false); }
  bool Visible() const { return gameObject().activeSelf(); }

 protected:
  void Awake() override;
};

// One pending friend request.
class UIFriendBox_AskToBeFriendFrame_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIFriendBox_AskToBeFriendFrame_PlayerInfo";

  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText_Name, UIText_FactionName, UIText_Level;
  engine::Handle<engine::SceneObject> UI_Selected;

  std::function<void()> Click;

  const RoleDataMini& Data() const { return data_; }
  void SetData(const RoleDataMini& data);
  void SetSelected(bool selected);

 protected:
  void Awake() override;

 private:
  RoleDataMini data_;
};

// The pending friend requests, with add and reject.
class UIFriendBox_AskToBeFriendFrame : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> UI_ListRoot;
  engine::Handle<engine::Button> UIButton_Add, UIButton_Reject, UIButton_Close;

  std::function<void(const RoleDataMini&)> AddFriend;
  std::function<void(const RoleDataMini&)> RejectFriend;

  // A copy: the request list is rewritten by the replies.
  std::optional<RoleDataMini> selectedPlayer;

  // Shown with the pending list.
  void Show();
  void Hide() { gameObject().SetActive(false); }
  bool Visible() const { return gameObject().activeSelf(); }
  // Redraws from GData.AskToBeFriendList; a selected player no longer there is dropped.
  void Refresh();
  std::vector<UIFriendBox_AskToBeFriendFrame_PlayerInfo*> Rows() const;

 protected:
  void Awake() override;

 private:
  void Select(int roleID);
  void Press(const std::function<void(const RoleDataMini&)>& raise);

  std::vector<engine::Handle<UIFriendBox_AskToBeFriendFrame_PlayerInfo>> rows_;
};

// The friends, blocked and enemy lists, a page of six at a time, and the pending requests.
class UIFriendBox : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIFriendBox";
  static constexpr int MaxElement = 6;

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Toggle> UIToggle_FriendList, UIToggle_BlackList, UIToggle_EnemyList;
  engine::Handle<engine::Label> UIText_CurrentPage;
  engine::Handle<engine::Button> UIButton_PreviousPage, UIButton_NextPage, UIButton_AskToBeFriendList;
  engine::Handle<engine::SceneObject> UI_ListRoot;
  engine::Handle<UIFriendBox_InteractionBox> UI_InteractionBox;
  engine::Handle<UIFriendBox_AskToBeFriendFrame> UI_AskToBeFriendFrame;

  std::function<void()> Close;
  std::function<void(const RoleDataMini&)> AddFriend;
  std::function<void(const RoleDataMini&)> RejectFriend;
  std::function<void(const FriendData&)> RemoveFriend;
  std::function<void(const FriendData&)> BrowseFriendInfo;

  int currentType = 0;
  int currentPage = 1;
  int maxPage = 0;
  std::vector<FriendData> currentFriends;

  // Filters GData.FriendDataList again by the current list and redraws the current page.
  void Refresh();
  // Redraws the request frame when it is shown.
  void RefreshAskToBeFriendList();
  std::vector<UIFriendBox_PlayerInfo*> Rows() const;

 protected:
  void Start() override;

 private:
  void SwitchList(int type);
  void Filter();
  void DrawPage();
  void EntryClicked(const FriendData& entry, engine::Vector2 at);

  std::vector<engine::Handle<UIFriendBox_PlayerInfo>> rows_;
  // The relation the action box acts on, a copy.
  std::optional<FriendData> selectedEntry_;
};

}  // namespace game
