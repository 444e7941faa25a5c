#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class SessionData;
class TCPOutPacket;
class Session;

// Command 20, the login line, as every connection that logs in on it sends and reads it: the text
// made from the launch values, and the identity its success reply carries. The callers keep their
// own refusal codes and texts.
class LoginLine {
 public:
  // The client version code, then "uid", "n", "t", "cm" and "token", each with every ':' removed.
  static std::string Text();
  // The text framed as command 20 with the connection's command offset.
  static std::shared_ptr<TCPOutPacket> Packet(const SessionData& session);

  struct Identity {
    std::string UserID;
    std::string UserName;
    std::string UserToken;
    int UserIsAdult = 0;
  };
  // The identity of a success reply; nothing with fewer than four fields or a fourth that is not
  // an integer.
  static std::optional<Identity> ReadIdentity(const std::vector<std::string>& fields);
  static void Apply(const Identity& identity, Session& session);
};

}  // namespace game
