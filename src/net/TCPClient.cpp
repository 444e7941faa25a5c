/*
 * Runs one server connection on a private I/O thread. Public calls set atomic flags on the
 * caller's thread and post the rest, so Impl's state, socket and write queue need no lock. Connect
 * leads through resolving and connecting to a read loop that feeds the reassembler, whose listener
 * dispatches each packet. SendData scrambles a copy of the packet and posts it to a queue that is
 * written one buffer at a time. Every way of ending passes through Impl::Close, which acts once;
 * CloseWith adds the event for endings that listeners must hear of.
 */
#include "net/TCPClient.h"

#include <asio.hpp>

#include <deque>
#include <future>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "net/TCPCmdHandler.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"

namespace game {

// Everything here runs on the I/O thread, but the constructor and the posting of work.
struct TCPClient::Impl {
  explicit Impl(TCPClient& o)
      : owner(o), work(asio::make_work_guard(io)), socket(io), resolver(io), connectTimer(io), writeTimer(io) {}

  // States only move forward. Connected means the socket is up but no byte has come yet; Confirmed
  // means data has arrived and the connect time-out is off. Closed is final.
  enum class State { New, Connecting, Connected, Confirmed, Closed };

  TCPClient& owner;
  // Must stay ahead of work, the socket, the resolver and the timers: they are built from it and
  // have to be destroyed before it.
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work;
  asio::ip::tcp::socket socket;
  asio::ip::tcp::resolver resolver;
  asio::steady_timer connectTimer;
  asio::steady_timer writeTimer;
  State state = State::New;
  // Goes false on Disconnect while the socket may still be open for queued writes, so the read
  // handler has to check it as well as the state.
  bool reading = false;
  bool closeAfterWrites = false;
  // The front element is the buffer of the write in flight. Appending to a deque does not move
  // existing elements, so Queue can add more meanwhile.
  std::deque<std::vector<std::uint8_t>> writes;
  bool writing = false;
  std::uint64_t writeGeneration = 0;
  std::uint8_t buffer[kReceiveBufferSize];
  std::vector<std::function<void()>> onClosed;
  std::thread thread;

  void Close() {
    if (state == State::Closed) return;
    state = State::Closed;
    owner.connected_ = false;
    owner.closed_ = true;
    reading = false;
    asio::error_code ec;
    connectTimer.cancel();
    writeTimer.cancel();
    resolver.cancel();
    // Shutdown fails on a socket that never connected; with the error code overload it does not
    // throw, so the close below still happens.
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket.close(ec);
    // The buffer of a write in flight must live until its (aborted) completion has run.
    if (writing && !writes.empty()) writes.erase(writes.begin() + 1, writes.end());
    else writes.clear();
    RunClosed();
  }

  void RunClosed() {
    // The list is emptied before the first call, so each callback runs once and one that registers
    // another cannot disturb this loop.
    for (auto& closed : std::exchange(onClosed, {})) {
      try {
        closed();
      } catch (...) {
        engine::Log::Exception(std::current_exception(), "TCPClient closed callback");
      }
    }
  }

  // Closes first, so that a SendData made in answer to the event already sees the client closed.
  void CloseWith(NetSocketTypes type, const char* error) {
    if (state == State::Closed) return;
    Close();
    owner.Raise(type, error);
  }

  void ConnectFailed(const std::string& why) {
    if (state == State::Closed) return;
    RBDebug::LogError("TCPClient connect failed: " + why);
    CloseWith(NetSocketTypes::SOCKET_CONN, "Connect Fail");
  }

  void Start(const std::string& ip, int port) {
    state = State::Connecting;
    // This one timer covers resolving, connecting and waiting for the first byte. If the first two
    // take 3 s of the default 15 s, the server has 12 s left to send something.
    connectTimer.expires_after(owner.connectTimeout);
    connectTimer.async_wait([this](const asio::error_code& ec) {
      // Cancelling sets ec, but a handler already queued arrives without it; by then the state is
      // Confirmed or Closed and it must do nothing.
      if (ec || (state != State::Connecting && state != State::Connected)) return;
      // Connected but silent counts as a failed connect.
      CloseWith(NetSocketTypes::SOCKET_CONN, "Connect Fail");
    });
    resolver.async_resolve(asio::ip::tcp::v4(), ip, std::to_string(port),
                           [this](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
                             if (state != State::Connecting) return;
                             if (ec || results.empty()) {
                               ConnectFailed(ec ? ec.message() : "no IPv4 address");
                               return;
                             }
                             auto endpoint = results.begin()->endpoint();
                             RBDebug::Log("ipAddress = " + endpoint.address().to_string());
                             socket.async_connect(endpoint, [this](const asio::error_code& cec) { Connected(cec); });
                           });
  }

  void Connected(const asio::error_code& ec) {
    if (state != State::Connecting) return;
    if (ec) {
      ConnectFailed(ec.message());
      return;
    }
    state = State::Connected;
    // Both resets come before the first Read, so received bytes meet fresh session and reassembler
    // state.
    owner.session_->Reset();
    owner.inPacket_.Reset();
    owner.connected_ = true;
    reading = true;
    Read();
    // A read completion never runs inside the Read call, so listeners see this event before any
    // command. connected_ is already true, so they may answer it with SendData.
    owner.Raise(NetSocketTypes::SOCKET_CONN, "Success");
  }

  void Read() {
    socket.async_read_some(asio::buffer(buffer), [this](const asio::error_code& ec, std::size_t n) {
      if (!reading || state == State::Closed) return;
      if (ec || n == 0) {
        SocketClosed();
        return;
      }
      if (state == State::Connected) {
        state = State::Confirmed;
        connectTimer.cancel();
      }
      bool ok = false;
      // An exception leaves ok false and so ends like refused bytes, with a SOCKET_RECV "Failed"
      // event.
      try {
        ok = owner.inPacket_.WriteData(std::span<const std::uint8_t>(buffer, n), 0, static_cast<int>(n));
      } catch (...) {
        engine::Log::Exception(std::current_exception(), "TCPClient receive");
      }
      // A listener run by WriteData may have disconnected or destroyed the client; then no further
      // event or read may follow.
      if (!reading || state == State::Closed) return;
      if (!ok) {
        CloseWith(NetSocketTypes::SOCKET_RECV, "Failed");
        return;
      }
      Read();
    });
  }

  void SocketClosed() { CloseWith(NetSocketTypes::SOCKET_CLOSE, "Success"); }

  void Queue(std::vector<std::uint8_t> bytes) {
    if (state != State::Connected && state != State::Confirmed) return;
    writes.push_back(std::move(bytes));
    // Only one async_write may be pending, or the bytes of two packets could mix on the wire.
    if (!writing) WriteNext();
  }

  void WriteNext() {
    if (writes.empty()) {
      writing = false;
      if (closeAfterWrites) Close();
      return;
    }
    writing = true;
    // A time-out handler that was already queued when its write completed must not fire.
    std::uint64_t generation = ++writeGeneration;
    // The time-out starts anew for each buffer, so a long queue may take longer than sendTimeout
    // in all.
    writeTimer.expires_after(owner.sendTimeout);
    writeTimer.async_wait([this, generation](const asio::error_code& ec) {
      if (ec || state == State::Closed || generation != writeGeneration) return;
      SendFailed();
    });
    asio::async_write(socket, asio::buffer(writes.front()), [this](const asio::error_code& ec, std::size_t) {
      // If a write began as generation 1, its completion makes this 2 and the next write 3. A late
      // time-out handler holding 1 then matches nothing.
      ++writeGeneration;
      if (state == State::Closed) {
        writes.clear();
        writing = false;
        return;
      }
      writeTimer.cancel();
      if (ec) {
        SendFailed();
        return;
      }
      writes.pop_front();
      WriteNext();
    });
  }

  // A write that failed or did not finish in time closes the connection, as a closed peer would.
  void SendFailed() {
    if (state == State::Closed) return;
    // After Disconnect a failed write closes without an event, since the owner asked for the end
    // itself.
    if (closeAfterWrites) {
      Close();
      return;
    }
    CloseWith(NetSocketTypes::SOCKET_CLOSE, "Success");
  }

  void Disconnect(DisconnectHow how) {
    reading = false;
    owner.connected_ = false;
    if (state == State::Closed) return;
    asio::error_code ec;
    connectTimer.cancel();
    if (how == DisconnectHow::Receive) socket.shutdown(asio::ip::tcp::socket::shutdown_receive, ec);
    closeAfterWrites = true;
    // Queue starts a write whenever none is running, so not writing means an empty queue.
    // Otherwise WriteNext closes once the last buffer is out.
    if (!writing) Close();
  }
};

TCPClient::TCPClient(int poolFactor)
    : session_(std::make_shared<SessionData>(SessionData::SaltFromSettings())),
      pool_(5 * poolFactor, session_),
      inPacket_(131072, session_),
      impl_(std::make_unique<Impl>(*this)) {
  inPacket_.SetListener([this](TCPInPacket& p) { return TCPCmdHandler::ProcessServerCmd(*this, p.PacketCmdID(), p.GetPacketBytes()); });
  // Started last, when everything its handlers use exists. An exception from a handler leaves
  // run(), which is then simply entered again; a normal return ends the thread.
  impl_->thread = std::thread([this] {
    for (;;) {
      try {
        impl_->io.run();
        return;
      } catch (...) {
        engine::Log::Exception(std::current_exception(), "TCPClient I/O thread");
      }
    }
  });
}

// Must not run on the I/O thread, which cannot join itself.
TCPClient::~TCPClient() {
  Destroy();
  impl_->work.reset();
  impl_->io.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

bool TCPClient::Connect(const std::string& ip, int port) {
  // The exchange lets one of two racing callers through. The flag is never cleared, so a failed
  // attempt uses the client up too.
  if (connected_.load() || closed_.load() || connectStarted_.exchange(true)) return false;
  RBDebug::Log(ip + "PORT :" + std::to_string(port));
  serverIp_ = ip;
  serverPort_ = port;
  asio::post(impl_->io, [this, ip, port] {
    if (impl_->state == Impl::State::New) impl_->Start(ip, port);
  });
  return true;
}

bool TCPClient::SendData(const std::shared_ptr<TCPOutPacket>& packet) {
  if (!connected_.load()) return false;
  if (!packet || !packet->HasBytes()) {
    engine::Log::Error("TCPClient.SendData: packet " + std::to_string(packet ? packet->PacketCmdID : 0) +
                       " holds no bytes (its write was refused); nothing sent");
    return false;
  }
  auto src = packet->GetPacketBytes();
  std::vector<std::uint8_t> bytes(src.begin(), src.begin() + packet->PacketDataSize());
  // Scrambling happens here, on the caller's thread, so the session's state at the time of this
  // call counts, not that at the time of writing.
  session_->SortBytes(bytes);
  lastSendDataTicks_ = RBGlobal::GetCurrentTimeMilis();
  asio::post(impl_->io, [this, bytes = std::move(bytes)]() mutable { impl_->Queue(std::move(bytes)); });
  return true;
}

void TCPClient::Disconnect(DisconnectHow how) {
  connected_ = false;
  asio::post(impl_->io, [this, how] { impl_->Disconnect(how); });
}

void TCPClient::CloseAfterWrites(std::function<void()> closed) {
  connected_ = false;
  asio::post(impl_->io, [this, closed = std::move(closed)]() mutable {
    // Stored before Disconnect, which may close at once and run it. On a client already closed
    // Disconnect returns early, so RunClosed is called below; after a fresh close the list is
    // empty and that call does nothing.
    if (closed) impl_->onClosed.push_back(std::move(closed));
    impl_->Disconnect(DisconnectHow::Both);
    if (impl_->state == Impl::State::Closed) impl_->RunClosed();
  });
}

void TCPClient::Destroy() {
  RBDebug::Log("TCPClient Destroy");
  connected_ = false;
  closed_ = true;
  // Waiting here on the I/O thread would block the very thread that has to run the posted close.
  if (impl_->thread.get_id() == std::this_thread::get_id()) {
    impl_->Close();  // from a listener: the reassembler's own listener may be running
    return;
  }
  inPacket_.SetListener(nullptr);
  if (impl_->io.stopped()) return;  // an earlier Destroy gave up waiting: nothing runs any more
  // Run the close on the I/O thread and wait for it, so nothing is in flight afterwards. The
  // promise is shared: when the wait gives up, the close still runs, after this frame is gone.
  auto done = std::make_shared<std::promise<void>>();
  auto finished = done->get_future();
  asio::post(impl_->io, [this, done] {
    impl_->Close();
    done->set_value();
  });
  if (finished.wait_for(std::chrono::seconds(5)) != std::future_status::ready) impl_->io.stop();
}

TCPClient::ListenerToken TCPClient::AddSocketConnect(Listener listener) {
  std::lock_guard lock(listenersMutex_);
  listeners_.emplace_back(++lastToken_, std::move(listener));
  return lastToken_;
}

void TCPClient::RemoveSocketConnect(ListenerToken token) {
  std::lock_guard lock(listenersMutex_);
  std::erase_if(listeners_, [&](const auto& l) { return l.first == token; });
}

std::string TCPClient::GetRemoteEndPoint() const { return serverIp_ + ":" + std::to_string(serverPort_); }

void TCPClient::RaiseSocketConnect(SocketConnectEventArgs&& e) {
  std::vector<std::pair<ListenerToken, Listener>> snapshot;
  {
    std::lock_guard lock(listenersMutex_);
    // Calling from a copy, without the lock, lets listeners add or remove listeners without a
    // deadlock. One removed during this loop may still get the current event.
    snapshot = listeners_;
  }
  for (auto& [token, listener] : snapshot) {
    try {
      if (listener) listener(*this, e);
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "SocketConnect listener");
    }
  }
}

void TCPClient::Raise(NetSocketTypes type, const char* error) {
  SocketConnectEventArgs e;
  e.RemoteEndPoint = GetRemoteEndPoint();
  e.Error = error;
  e.NetSocketType = type;
  RaiseSocketConnect(std::move(e));
}

}  // namespace game
