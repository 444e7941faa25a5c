#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/LoginRecords.pb.h"

namespace game {

// The server list of the current login (GData.ServerData).
class XuanFuServerData {
 public:
  static constexpr int kServersPerGroup = 10;

  std::optional<BuffServerInfo> RecommendServer;
  // The server chosen last; none until the list gives one.
  std::optional<BuffServerInfo> LastServer;
  std::vector<BuffServerInfo> RecordServerInfos;
  std::vector<BuffServerInfo> RecommendServerInfos;
  std::vector<BuffServerInfo> ServerInfos;

  // From a reply that has a recommended entry: the full and recommended lists, the first
  // recommended entry, and the first entry of the full list (else the first recommended) as last.
  // The reply's lists are moved out.
  static std::shared_ptr<XuanFuServerData> FromReply(BuffServerListDataEx&& reply);

  // A group of the list: the recommended servers, or entries [First, First + Count) of ServerInfos.
  struct Group {
    std::string Name;
    bool Recommended = false;
    int First = 0;
    int Count = 0;
  };
  // The recommended group first, then the numbered groups of ten from the last to the first.
  std::vector<Group> Groups() const;
  // The entries a group lists.
  std::vector<const BuffServerInfo*> Entries(const Group& group) const;
  // The entry of the full list with that id, or null.
  const BuffServerInfo* FindServer(int serverID) const;
};

}  // namespace game
