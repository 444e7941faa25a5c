#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/SessionData.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPInPacket.h"
#include "net/TCPOutPacket.h"
#include "net/TCPOutPacketPool.h"

namespace asio {
class io_context;
}

namespace game {

// One TCP connection to a server. Its own I/O thread does every touch of the socket, the timers
// and the write queue, so its events leave in order; every outcome reaches the listeners as one
// SocketConnect event, on that thread, and nothing ever throws out of it. A client that was
// closed is never reconnected: its owner makes a new one. Listeners run on the I/O thread and
// only queue work for the main thread; they may call Destroy but must never free the client.
class TCPClient : public SocketEventTarget {
 public:
  using Listener = std::function<void(TCPClient& sender, const SocketConnectEventArgs& e)>;
  using ListenerToken = std::uint64_t;
  enum class DisconnectHow { Receive, Send, Both };

  static constexpr int kReceiveBufferSize = 6144;

  explicit TCPClient(int poolFactor = 1);
  // Destroy, then the I/O thread is joined: no completion outlives the client.
  ~TCPClient() override;
  TCPClient(const TCPClient&) = delete;
  TCPClient& operator=(const TCPClient&) = delete;

  // Starts resolving and connecting; false when a connect was started already or it is closed.
  bool Connect(const std::string& ip, int port);
  // Scrambles and queues the packet; false (and no event) when not connected or when the packet
  // holds no bytes.
  bool SendData(const std::shared_ptr<TCPOutPacket>& packet);
  // Stops reading at once and raises nothing; queued writes still go out within the send time-out.
  void Disconnect(DisconnectHow how);
  // Disconnect, then `closed` runs on the I/O thread once the client is closed (at once there when
  // it is closed already). Raises nothing.
  void CloseAfterWrites(std::function<void()> closed);
  // Cancels everything at once; waits up to 5 s for the I/O thread to close, then stops it.
  void Destroy();

  ListenerToken AddSocketConnect(Listener listener);
  void RemoveSocketConnect(ListenerToken token);

  bool Connected() const { return connected_.load(); }
  const std::string& RemoteIP() const { return serverIp_; }
  int RemotePort() const { return serverPort_; }
  std::string GetRemoteEndPoint() const override;
  TCPInPacket& MyTCPInPacket() { return inPacket_; }
  TCPOutPacketPool& OutPacketPool() { return pool_; }
  SessionData& Session() { return *session_; }
  std::int64_t LastSendDataTicks() const { return lastSendDataTicks_.load(); }
  int ReceiveTimeout() const { return 1000000; }
  int SendTimeout() const { return static_cast<int>(sendTimeout.count()); }

  // Adjustable for tests.
  std::chrono::milliseconds connectTimeout{15000};
  std::chrono::milliseconds sendTimeout{10000};

  void RaiseSocketConnect(SocketConnectEventArgs&& e) override;

 private:
  struct Impl;
  void Raise(NetSocketTypes type, const char* error);

  std::shared_ptr<SessionData> session_;
  TCPOutPacketPool pool_;
  TCPInPacket inPacket_;
  std::string serverIp_;
  int serverPort_ = 0;
  std::atomic<bool> connected_{false};
  std::atomic<bool> closed_{false};
  std::atomic<bool> connectStarted_{false};
  std::atomic<std::int64_t> lastSendDataTicks_{0};
  std::mutex listenersMutex_;
  std::vector<std::pair<ListenerToken, Listener>> listeners_;
  ListenerToken lastToken_ = 0;
  std::unique_ptr<Impl> impl_;
};

}  // namespace game
