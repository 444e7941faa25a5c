/*
 * Turns the server-list reply into the data of the login window and cuts it into groups for
 * display. FromReply fills the lists once. Groups then describes index ranges over them, and
 * Entries turns one such range into pointers. Those pointers, like the one from FindServer, point
 * into the lists and hold only while the lists are unchanged.
 */
#include "ui/login/XuanFuServerData.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

namespace {

void MoveInto(google::protobuf::RepeatedPtrField<BuffServerInfo>& from, std::vector<BuffServerInfo>& to) {
  to.reserve(static_cast<std::size_t>(from.size()));
  for (BuffServerInfo& server : from) to.push_back(std::move(server));
}

}  // namespace

std::shared_ptr<XuanFuServerData> XuanFuServerData::FromReply(BuffServerListDataEx&& reply) {
  auto data = std::make_shared<XuanFuServerData>();
  MoveInto(*reply.mutable_listserverdata(), data->ServerInfos);
  MoveInto(*reply.mutable_recommendlistserverdata(), data->RecommendServerInfos);
  // Both single servers are copies, so later changes to them do not touch the lists.
  if (!data->RecommendServerInfos.empty()) data->RecommendServer = data->RecommendServerInfos.front();
  if (!data->ServerInfos.empty()) {
    data->LastServer = data->ServerInfos.front();
  } else {
    data->LastServer = data->RecommendServer;
  }
  return data;
}

std::vector<XuanFuServerData::Group> XuanFuServerData::Groups() const {
  const int count = static_cast<int>(ServerInfos.size());
  // Rounds up: 23 servers give 23 / 10 = 2 full groups and one more for the remaining 3.
  const int groups = count / kServersPerGroup + (count % kServersPerGroup != 0 ? 1 : 0);
  std::vector<Group> out;
  out.reserve(static_cast<std::size_t>(groups) + 1);
  out.push_back({"Máy chủ đề cử", true, 0, static_cast<int>(RecommendServerInfos.size())});
  for (int g = groups - 1; g >= 0; --g) {
    const int first = g * kServersPerGroup;
    const int last = std::min(first + kServersPerGroup, count);  // one past the group's last entry
    out.push_back({fmt::format("Cụm {0} - {1}", first + 1, last), false, first, last - first});
  }
  return out;
}

std::vector<const BuffServerInfo*> XuanFuServerData::Entries(const Group& group) const {
  const std::vector<BuffServerInfo>& list = group.Recommended ? RecommendServerInfos : ServerInfos;
  std::vector<const BuffServerInfo*> out;
  // The second bound stops a group that reaches past the end of its list.
  for (int i = group.First; i < group.First + group.Count && i < static_cast<int>(list.size()); ++i)
    out.push_back(&list[static_cast<std::size_t>(i)]);
  return out;
}

// Recommended entries are not searched, so an id found only there gives null.
const BuffServerInfo* XuanFuServerData::FindServer(int serverID) const {
  for (const BuffServerInfo& server : ServerInfos)
    if (server.nserverid() == serverID) return &server;
  return nullptr;
}

}  // namespace game
