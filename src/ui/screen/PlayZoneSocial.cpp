/*
 * Opens the team, friends, player browser, guild and family windows and turns their buttons into
 * server requests. Each opener gets its window from the matching member's Open, gives up if that
 * returns null, and then assigns the callbacks. The handlers mostly send and return, leaving the
 * visible result to later replies. Team handlers read the own role from GData at the moment of the
 * press, so they follow team changes made while a window is open. Lambdas that need a window or
 * the screen again hold an engine::Handle and test it first.
 */
#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/social/UIBrowsePlayer.h"
#include "ui/social/UICreateFamily.h"
#include "ui/social/UIFamily.h"
#include "ui/social/UIFamily_UIFamilyList.h"
#include "ui/social/UIFriendBox.h"
#include "ui/social/UIGuild.h"
#include "ui/social/UITeamFrame.h"

namespace game {

// ---- the team window and HUD team list

namespace {

// The own role leads its team and the member is someone else.
bool MayLeadTeammate(const RoleDataMini& member) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // A team ID of -1 means no team. If role 7 leads team 3, member 9 passes, but 7 itself does not,
  // so a leader can neither kick nor promote itself through the window.
  return role && role->teamid() != -1 && role->teamleaderroleid() == role->roleid() &&
         member.roleid() != role->roleid();
}

int OwnTeamID() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // A missing role reads as having no team, so callers need only the one comparison with -1.
  return role ? role->teamid() : -1;
}

constexpr const char* kNoTeamToAnswer = "Bạn chưa có nhóm, không thể thêm thành viên vào!";

}  // namespace

void PlayZone::ShowTeamFrame(std::vector<RoleDataMini> members) {
  ::game::UITeamFrame* window = UITeamFrame.Open();
  if (!window) return;
  engine::Handle<::game::UITeamFrame> shown(window);
  // The list is moved into the callback because it is handed over only when the window reports
  // Ready, after this method may have returned.
  window->Ready = [shown, members = std::move(members)] {
    if (shown) shown->AddTeammates(members);
  };
  window->CreateTeam = [] {
    // Creating needs no team and leaving needs one; a press in the wrong state is dropped
    // silently.
    if (OwnTeamID() == -1) RB_TCPHandler::SendCreateTeam();
  };
  window->LeaveTeam = [] {
    if (OwnTeamID() != -1) RB_TCPHandler::SendLeaveTeam();
  };
  window->KickOut = [](const RoleDataMini& member) {
    if (MayLeadTeammate(member)) RB_TCPHandler::SendKickOutTeammate(member.roleid());
  };
  window->ApproveTeamLeader = [](const RoleDataMini& member) {
    if (MayLeadTeammate(member)) RB_TCPHandler::SendApproveTeamLeader(member.roleid());
  };
  window->AgreeJoinTeam = [shown](const RoleDataMini& player) {
    // A player already in the team has a stale entry in the waiting list: it is removed locally
    // and no answer is sent.
    if (shown && shown->IsTeammateExist(player.roleid())) {
      shown->RemoveWaitingPlayer(player.roleid());
      return;
    }
    const int team = OwnTeamID();
    if (team == -1) {
      RBGlobal::AddNotification(kNoTeamToAnswer);
      return;
    }
    // The team ID sent is the one just checked, not one remembered from when the window opened.
    RB_TCPHandler::SendAgreeToJoinTeam(player.roleid(), team);
  };
  window->RefuseJoinTeam = [](const RoleDataMini& player) {
    if (OwnTeamID() == -1) {
      RBGlobal::AddNotification(kNoTeamToAnswer);
      return;
    }
    // The argument order differs from the agreement above: there the player's ID comes first, here
    // it is second, after -1.
    RB_TCPHandler::SendRefuseToJoinTeam(-1, player.roleid(), 1);
  };
}

// ---- end of the team window and HUD team list

// ---- the friends window and player browser

void PlayZone::ShowUIFriendBox() {
  ::game::UIFriendBox* box = UIFriendBox.Open();
  if (!box) return;
  box->AddFriend = [](const RoleDataMini& player) {
    // The last argument selects the kind of relation: 0 here for a friend, 1 for the black list
    // and 2 for an enemy in ShowUIBrowsePlayer. The requests are otherwise alike, so a wrong
    // number files the player in the wrong list.
    if (GameInstance::Game) GameInstance::Game->SpriteAddFriend(-1, player.roleid(), player.rolename(), 0);
  };
  box->RemoveFriend = [](const FriendData& entry) {
    // Removal names the relation by its own dbid, whereas adding and rejecting name the player by
    // role ID.
    if (GameInstance::Game) GameInstance::Game->SpriteRemoveFriend(entry.dbid());
  };
  box->RejectFriend = [](const RoleDataMini& player) {
    if (GameInstance::Game) GameInstance::Game->SpriteRejectFriend(player.roleid());
  };
  box->BrowseFriendInfo = [](const FriendData& entry) { RB_TCPHandler::SendCheckPlayerInfo(entry.otherroleid()); };
}

void PlayZone::ShowUIBrowsePlayer() {
  ::game::UIBrowsePlayer* browser = UIBrowsePlayer.Open();
  if (!browser) return;
  browser->BrowsePlayer = [](const std::string& name) { RB_TCPHandler::SendBrowsePlayer(name); };
  browser->PrivateChat = [](const RoleDataMini& player) { RBGlobal::OpenPrivateChatBoxWith(player.rolename()); };
  browser->AddFriend = [](const RoleDataMini& player) {
    // From the browser a friend is only asked for; the friends window's AddFriend uses
    // SpriteAddFriend instead.
    if (GameInstance::Game) GameInstance::Game->SpriteAskFriend(player.roleid());
  };
  browser->AddToBlackList = [](const RoleDataMini& player) {
    if (GameInstance::Game) GameInstance::Game->SpriteAddFriend(-1, player.roleid(), player.rolename(), 1);
  };
  browser->AddEnemy = [](const RoleDataMini& player) {
    if (GameInstance::Game) GameInstance::Game->SpriteAddFriend(-1, player.roleid(), player.rolename(), 2);
  };
  browser->CheckLocation = [](const RoleDataMini& player) { RB_TCPHandler::SendCheckPlayerLocation(player.roleid()); };
  // The team requests go only where the server could grant them.
  browser->InviteToTeam = [](const RoleDataMini& player) {
    std::shared_ptr<RoleData> me = GData::RoleData();
    // An invitation needs the own role to lead a team and the player to have none. With own team 3
    // led by the own role, a player with team -1 is invited and one with team 5 is not.
    if (me && me->teamid() != -1 && me->teamleaderroleid() == me->roleid() && player.teamid() == -1) {
      RB_TCPHandler::SendInviteToTeam(player.roleid());
    }
  };
  browser->AskToJoinTeam = [](const RoleDataMini& player) {
    std::shared_ptr<RoleData> me = GData::RoleData();
    // The mirror case of the invitation: the own role must be without a team and the player in
    // one.
    if (me && me->teamid() == -1 && player.teamid() != -1) RB_TCPHandler::SendAskToJoinTeam(player.roleid());
  };
}

// ---- end of the friends window and player browser

// ---- the guild window

void PlayZone::OpenUIGuild(const GuildInfomation& data) {
  if (::game::UIGuild* open = UIGuild.Get()) {
    // An open window only takes the new data. Its callbacks stay as assigned at the first opening,
    // so returning here avoids opening and wiring it again.
    open->SetData(data);
    return;
  }
  ::game::UIGuild* window = UIGuild.Open();
  if (!window) return;
  window->Data = data;
  window->ChangeSlogan = [](const std::string& text) { RB_TCPHandler::SendChangeGuildSlogan(text); };
  window->SetProfit = [](int value) { RB_TCPHandler::SendChangeGuildProfit(value); };
  window->WithdrawSelfMoney = [](int amount) { RB_TCPHandler::SendWithdrawSelfGuildMoney(amount); };
  // The sub-windows open with their replies; the lists are asked for from their first page.
  window->OpenGuildMemberList = [] { RB_TCPHandler::SendGetGuildMembers(1); };
  window->OpenGuildOpenGuildShare = [] { RB_TCPHandler::SendGetGuildShareList(1); };
  window->OpenGuildExcellenceVote = [] { RB_TCPHandler::SendGetGuildExcellenceMembers(1); };
  // The dedication and activity windows are not built yet.
  window->OpenGuildDedication = [] { engine::Log::Info("PlayZone: the guild dedication window is not built"); };
  window->OpenGuildActivity = [] { engine::Log::Info("PlayZone: the guild activity window is not built"); };
  // Only the request is sent; unlike QuitFamily below, this handler does not close the window.
  window->LeaveGuild = [] { RB_TCPHandler::SendFamilyQuitGuild(); };
}

// ---- end of the guild window

// ---- the family windows

void PlayZone::OpenUICreateFamily() {
  ::game::UICreateFamily* create = UICreateFamily.Open();
  if (!create) return;
  engine::Handle<PlayZone> self(this);
  create->Cancel = [self] {
    if (self) self->ClosUICreateFamily();
  };
  // The dialog is not closed here after sending; in this method only Cancel closes it.
  create->CreateFamily = [](const std::string& name) { RB_TCPHandler::SpriteCreateFamily(name); };
}

void PlayZone::OpenUIFamilyList(const std::vector<FamilyInfo>& families) {
  ::game::UIFamily_UIFamilyList* list = UIFamily_UIFamilyList.Open();
  if (!list) return;
  list->AskToJoin = [](std::int32_t familyID) { RB_TCPHandler::SendToSeverFamilyAskToJoin(familyID); };
  // The list is filled last, when the join callback is already in place.
  list->SetData(families);
}

void PlayZone::OpenUIFamily(const Family& family) {
  ::game::UIFamily* window = UIFamily.Open();
  if (!window) return;
  engine::Handle<PlayZone> self(this);
  window->ChangeSlogan = [](const std::string& text) { RB_TCPHandler::SendToSeverChangeSlogsn(text); };
  window->ChangeAskToJoinFamilyRequirement = [](const std::string& text) {
    RB_TCPHandler::SendToSeverChangeRequestFamily(text);
  };
  window->Approve = [](const FamilyMember& member, std::int32_t rank) {
    RB_TCPHandler::SendToSeverChangeRank(member.roleid(), rank);
  };
  window->KickOut = [](const FamilyMember& member) { RB_TCPHandler::SendToSeverKickMemberOutFamily(member.roleid()); };
  // Accepting and refusing share one request and differ only in the flag, true here and false
  // below.
  window->AcceptToJoinFamily = [](std::int32_t roleID) { RB_TCPHandler::SendToSeverFamilyResponseRequest(roleID, true); };
  window->RefuseToJoinFamily = [](std::int32_t roleID) {
    RB_TCPHandler::SendToSeverFamilyResponseRequest(roleID, false);
  };
  // Closed at once, before any reply.
  window->QuitFamily = [self] {
    RB_TCPHandler::SendToSeverOutFamily();
    // The request above does not depend on the screen, so it goes out even when the handle is
    // empty; only the closing needs it.
    if (self) self->ClosUIFamily();
  };
  window->SetData(family);
}

// ---- end of the family windows

}  // namespace game
