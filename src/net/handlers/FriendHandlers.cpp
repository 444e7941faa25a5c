/*
 * Applies the server's friend messages to the relations and the pending askers in Global::Data,
 * tells the player, and refreshes the friend window when there is one. RegisterFriendHandlers ties
 * each command to its handler and to the form its payload is decoded from. The handlers change the
 * data before they refresh, because the refresh calls carry no data of their own. The relation
 * list is optional: it is absent until a list or a first relation arrives, which is not the same
 * as being empty.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIFriendBox.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

std::string FriendListName(int friendType) {
  switch (friendType) {
    case 0:
      return "Hảo hữu";
    case 1:
      return "Chặn";
    // Any type other than 0 and 1 lands here, so a 7 is named like a 2.
    default:
      return "Kẻ thù";
  }
}

void DropAsker(int roleID) {
  std::erase_if(Global::Data->AskToBeFriendList, [roleID](const RoleDataMini& r) { return r.roleid() == roleID; });
}

// The open friend window's lists again, from GData.
void RefreshFriendBox(PlayZone& zone) {
  if (UIFriendBox* box = zone.UIFriendBox.Get()) box->Refresh();
}

void RefreshFriendRequests(PlayZone& zone) {
  if (UIFriendBox* box = zone.UIFriendBox.Get()) box->RefreshAskToBeFriendList();
}

void AddFriend(PlayZone& zone, FriendData& f) {
  const std::string listName = FriendListName(f.friendtype());
  // A negative DbID is an error code and is never stored. Codes other than the two below refresh
  // the window without telling anything.
  if (f.dbid() < 0) {
    if (f.dbid() == -10001) {
      RBGlobal::AddNotification(fmt::format("Danh sách {0} đã đầy!", listName));
    } else if (f.dbid() == -10000) {
      RBGlobal::AddNotification("Người chơi không tồn tại!");
    }
    RefreshFriendBox(zone);
    return;
  }
  auto& list = Global::Data->FriendDataList;
  // A relation can arrive before the full list has; it then starts the list.
  if (!list) list.emplace();
  // A relation already held is overwritten in place, so a change of type keeps its position and
  // makes no second entry.
  auto same = std::find_if(list->begin(), list->end(), [&f](const FriendData& e) { return e.dbid() == f.dbid(); });
  if (same != list->end()) {
    *same = f;
  } else {
    list->push_back(f);
  }
  RefreshFriendBox(zone);
  RBGlobal::AddNotification(fmt::format("Thêm {0} vào danh sách {1} thành công!", f.otherrolename(), listName));
  // Whatever list the player was put in, their pending request is settled.
  DropAsker(f.otherroleid());
  RefreshFriendRequests(zone);
}

// Field 0 is the relation's DbID; the other two are not read.
void RemoveFriend(PlayZone& zone, const FieldView& fields) {
  const int dbID = fields.Number(0);
  auto& list = Global::Data->FriendDataList;
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [dbID](const FriendData& e) { return e.dbid() == dbID; });
  // An unknown relation has no name to tell.
  if (it == list->end()) return;
  // Copied before the erase, which destroys the entry that holds the name.
  const std::string name = it->otherrolename();
  list->erase(it);
  RefreshFriendBox(zone);
  RBGlobal::AddNotification(fmt::format("Xóa quan hệ với {0}!", name));
}

void RejectFriend(PlayZone& zone, const FieldView& fields) {
  // Field 1 depends on field 0: with the leader's role id there, it is the role id of the asker to
  // drop; otherwise it is the name of the player who refused.
  if (GData::LeaderRecord(fields.Number(0))) {
    DropAsker(fields.Number(1));
    RefreshFriendRequests(zone);
  } else {
    RBGlobal::AddNotification(fmt::format("{0} từ chối lời mời kết bạn của bạn.", fields.Text(1)));
  }
}

void AskFriend(PlayZone& zone, RoleDataMini& asker) {
  RBGlobal::AddNotification(fmt::format("{0} muốn kết hảo hữu với bạn!", asker.rolename()));
  auto& askers = Global::Data->AskToBeFriendList;
  if (std::none_of(askers.begin(), askers.end(), [&asker](const RoleDataMini& r) { return r.roleid() == asker.roleid(); })) {
    askers.push_back(asker);
  }
  RefreshFriendRequests(zone);
}

// An open window shows the new list.
void GetFriends(PlayZone& zone, std::vector<FriendData>& friends) {
  // The old list is replaced as a whole; an empty message leaves a list that is present but empty.
  Global::Data->FriendDataList = std::move(friends);
  if (zone.UIFriendBox.IsOpen()) {
    RefreshFriendBox(zone);
  } else {
    zone.ShowUIFriendBox();
  }
}

}  // namespace

// The cases of friends.
void RegisterFriendHandlers(CommandRegistry& registry) {
  registry.OnList<FriendData>(CMD_SPR_GETFRIENDS, GetFriends);
  registry.OnRecord<FriendData>(CMD_SPR_ADDFRIEND, AddFriend);
  registry.OnFields(CMD_SPR_REMOVEFRIEND, FieldRule::Exactly(3), RemoveFriend);
  registry.OnFields(CMD_SPR_REJECTFRIEND, FieldRule::Exactly(2), RejectFriend);
  registry.OnRecord<RoleDataMini>(CMD_SPR_ASKFRIEND, AskFriend);
}

}  // namespace game
