#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class NetSocketTypes {
  SOCKET_CONN = 0,   // connect result
  SOCKET_SEND = 1,   // send failure
  SOCKET_RECV = 2,   // receive failure
  SOCKET_CLOSE = 3,  // connection closed
  SOCKT_CMD = 4,     // received command
  SOCKET_1 = 5,
  SOCKET_2 = 6,
  SOCKET_3 = 7,
  SOCKET_4 = 8,
  SOCKET_5 = 9,
  SOCKET_6 = 10,
};

// One event of a connection: a connect result, a failure, or a received command.
struct SocketConnectEventArgs {
  std::string RemoteEndPoint;
  std::string Error;  // "Success", "Failed" or "Connect Fail"
  std::string ErrorMsg;
  bool ReturnStartPage = false;
  bool ShowMsgBox = false;
  NetSocketTypes NetSocketType = NetSocketTypes::SOCKET_CONN;
  int CmdID = -1;
  std::vector<std::string> fields;
  std::vector<std::uint8_t> bytesData;
  // When the first dispatch made a received command: the monotonic clock, in milliseconds.
  std::int64_t ArrivalMillis = 0;
};

// Where the first dispatch sends what it makes: the connection (its TCPClient).
class SocketEventTarget {
 public:
  virtual ~SocketEventTarget() = default;
  virtual std::string GetRemoteEndPoint() const = 0;
  virtual void RaiseSocketConnect(SocketConnectEventArgs&& e) = 0;
};

}  // namespace game
