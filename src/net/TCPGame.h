#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "net/Session.h"
#include "net/SocketConnectEventArgs.h"
#include "net/TCPClient.h"
#include "shell/Point.h"

namespace google::protobuf {
class Message;
}

namespace game {

class GoodsData;
class RB_TCPHandler;
class RBTCPSkillManager;
class PetData;
enum class TCPGameServerCmds : int;

enum class GameStates { CLIENT_READY = 0, CLIENT_CONNECTING = 1, CLIENT_CONNECTED = 2, CLIENT_LOGON = 3 };

// The session with the game server: owns the game connection, logs in with command 100 as soon as
// it is up, turns its events into three session events and offers one method per request.
//
// Made with std::make_shared (the connection's listener holds it weakly). The connection's
// listener only hands each event to the main thread (Dispatcher), tagged with the connection's
// serial; all the session's work, the three events included, runs there, and only for events of
// the current connection.
class TCPGame : public std::enable_shared_from_this<TCPGame> {
 public:
  using Event = engine::Event<TCPGame&, SocketConnectEventArgs&>;
  using MainThreadQueue = std::function<void(std::function<void()>)>;

  // How socket events reach the main thread; empty: MainGame's queue. Tests install their own.
  static inline MainThreadQueue Dispatcher;
  // From any thread: the Dispatcher, else MainGame's queue; logged and dropped without either.
  static void QueueOnMainThread(std::function<void()> action);
  // Sees every packet a sender made, just before it is handed to the connection (a test seam).
  static inline std::function<void(const TCPOutPacket&)> PacketObserver;

  Session CurrentSession;
  Event SocketFailed;   // connection or login failed, or the connection was lost
  Event SocketSuccess;  // login accepted
  Event SocketCommand;  // a received command other than the login reply

  TCPGame();
  // The connections are closed as they are (no logout) and their I/O threads joined.
  ~TCPGame();
  TCPGame(const TCPGame&) = delete;
  TCPGame& operator=(const TCPGame&) = delete;

  GameStates GameState() const { return _GameState; }
  TCPClient& GameClient() { return *tcpClient; }
  bool ConnectedState() const { return tcpClient->Connected(); }
  bool ActiveDisconnect() const { return _ActiveDisconnect; }
  void ActiveDisconnect(bool value) { _ActiveDisconnect = value; }

  // Throws std::logic_error "TCPGame connect faild" unless the state is CLIENT_READY.
  void Connect(const std::string& ip, int port, bool setEvent);
  void Disconnect();
  // A new connection. The old one stops reading, lets its queued writes (a logout) go out, closes,
  // and is then destroyed on the main thread.
  void ResetGameClient();
  // Every connection of the session stops reading and closes once its queued writes are out; waits
  // for that, a little over the send time-out at most. What the executable does before it drops
  // the session, so that the joins happen while the log still has its sink.
  void CloseAfterWrites();
  // The scene's ping check gave up: a silent failure.
  void PingTimeOut();
  // From any thread: hands an event of the current connection to the main thread.
  void SocketConnect(TCPClient& sender, const SocketConnectEventArgs& e);

  void SpriteLogOut();

  // Requests. Those marked "playing" send nothing unless GData::PlayGame().
  void GetRoleList(int zoneID);
  void SendVersion();
  void CreateRole(int sex, int factionID, const std::string& name, int serverID, int villageID);
  void GetNewbieVillages();
  void InitPlayGame();
  void TimeSynchronization();
  void TimeSynchronizationByClient();
  void StartPlayGame();
  void RBLeaderMoveTo(Point fromPos, Point toPos, const std::string& pathString);  // playing
  // The leader's stop, with the server time; nothing without a leader.
  void SpriteStopMove();  // playing
  // The leader's position on the role's map and the players in view; nothing without a leader.
  void SpritePosition();
  // The real-time and the wall-clock milliseconds since the previous ping tick.
  void SpriteCheck(std::int64_t processSubTicks, std::int64_t dateTimeSubTicks);  // playing
  void SpriteMapConversion(int teleportID, int toMapCode, int toMapX, int toMapY);  // playing
  void SpriteEnterMap();
  void SpriteBuyGoods(int shopItemID, int goodsNum, int shopID, int couponID);  // playing
  void SpriteBuyOutGoods(int goodsDbId);                                         // playing
  void SpriteRecommendPoint(std::int64_t nStrengthPoint, std::int64_t nIntelligencePoint,
                            std::int64_t nDexterityPoint, std::int64_t nConstitutionPoint);  // playing
  void SpriteModGoods(int modType, int id, int goodsID, int isusing, int site, int gcount, int bagIndex,
                      const std::string& extraParams);  // playing
  void SpriteGetFriends();                              // playing
  void SpriteAddFriend(int dbID, int roleID, const std::string& otherName, int friendType);  // playing
  void SpriteRemoveFriend(int dbID);                                                         // playing
  void SpriteRejectFriend(int roleID);                                                       // playing
  void SpriteAskFriend(int roleID);                                                          // playing
  void SpriteGetThing(int autoID, int GoodsID);                                              // playing
  void SpriteUpdatePKMode(int pkMode);                                                       // playing
  void SpriteAbandonTask(int dbID, int taskID);                                              // playing
  // playing; false when not playing, so that nothing went out.
  bool SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName, const std::string& content,
                      int channel);
  bool SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName, const std::string& content,
                      int channel, const std::vector<GoodsData>& items, const std::vector<PetData>& pets);  // playing
  bool SpriteSendChat(const std::string& fromRoleName, const std::string& toRoleName, const std::string& content,
                      int channel, const std::vector<GoodsData>& items);  // playing
  void SpriteUseGoods(const std::vector<int>& itemDbIDs);                 // playing
  void SpriteGoodsExchange(int otherRoleID, int exchangeType, int exchangeID);  // playing
  // A stall request: the operation, a 64-bit value (an item or role id, or -1) and a text.
  void SpriteGoodsInstall(int operation, std::int64_t value, const std::string& text);  // playing
  void SpriteLoadAlready(int ohterRoleID);                                     // playing
  void SpriteSortBag();                                                        // playing
  void SpriteSortPortableBag();                                                // playing
  void SpriteHeart();
  void SpriteGetUserMailList();                                // playing
  void SpriteGetUserMailData(int mailID);                      // playing
  void SpriteFetchMailGoods(int mailID);                       // playing
  void SpriteDeleteUserMail(const std::string& mailIDs);       // playing
  void QueryWelfareRechargeInfo(int nRoleID);                  // playing
  void QueryWelfareEverydayOnlineInfo(int nRoleID);            // playing
  void QueryWelfareSevenDayLoginInfo(int nRoleID);             // playing
  void QueryWelfareSeriesLoginInfo(int nRoleID);               // playing
  void QueryWelfareLevelUpInfo(int nRoleID);                   // playing
  void SendSpriteGetSeriesLoginAward(int nRoleID, int nIndex);  // playing
  void SendSpriteGetLevelUpAward(int nRoleID, int nIndex);      // playing
  void SendSpriteGetSevenDayLoginAward(int nRoleID);            // playing
  void SendSpriteGetEverydayOnlineAward(int nRoleID);           // playing
  void SendSpriteGetRechargeAward(int nRoleID, int nActiveID, int nIndex);  // playing
  void SpriteBuyMonthCard();                                    // playing
  void SpriteMonthCardInfo();                                   // playing
  void SpriteGetMonthCardAwardCard(int getDay);                 // playing
  void SendGetFirstDownloadResourceAward();                     // playing
  void SendToServerDeviceType();                                // playing
  // Type 1 sends the value, type -1 its negation; any other type sends nothing.
  void ModifyStoreMoney(int type, int value);

  // The client version code the login texts carry (settings "clientVersionCode").
  static std::int64_t ClientVersionCode();

 private:
  friend class RB_TCPHandler;  // the game's own requests send through the session's senders
  friend class RBTCPSkillManager;  // the combat requests

  // The text of command 100; none when a value holds ':'.
  std::optional<std::string> LoginText() const;
  // A queued event on the main thread; a received command that throws is logged with its context.
  void DispatchSocketEvent(std::uint64_t serial, SocketConnectEventArgs e);
  void OnSocketEvent(std::uint64_t serial, SocketConnectEventArgs e);
  void OnLoginReply(SocketConnectEventArgs& e);
  // Raises SocketFailed with the text: a login that cannot go on sends the player back to the start.
  void Fail(SocketConnectEventArgs& e, std::string text, bool returnStartPage = true);
  // A connection lost, or not made: the game screen offers a reconnect instead.
  void FailConnection(SocketConnectEventArgs& e, std::string text) { Fail(e, std::move(text), false); }
  void ListenTo(TCPClient& client);
  static void QueueSocketEvent(std::weak_ptr<TCPGame> self, std::uint64_t serial, const SocketConnectEventArgs& e);
  void ForgetClosed(std::uint64_t serial);

  bool Playing() const;
  void SendFields(TCPGameServerCmds cmd, const std::vector<std::string>& fields);
  void SendRecord(TCPGameServerCmds cmd, const google::protobuf::Message& record);
  // The bytes as they are, as the payload.
  void SendBytes(TCPGameServerCmds cmd, std::span<const std::uint8_t> bytes);
  // The connection's answer: false when it is not connected or the packet holds no bytes.
  bool SendPacket(const std::shared_ptr<TCPOutPacket>& packet);

  GameStates _GameState = GameStates::CLIENT_READY;
  bool _ActiveDisconnect = false;
  static inline bool missingVersionLogged_ = false;  // main thread only
  std::unique_ptr<TCPClient> tcpClient;
  // Which connection a queued event belongs to: a replaced one's late events are stale.
  std::atomic<std::uint64_t> clientSerial_{1};
  bool listened_ = false;  // the current connection has the session's listener
  int lastCmdID_ = -1;     // the command dispatched before, for the log of a bad one
  // Replaced connections closing after their queued writes, by serial.
  std::vector<std::pair<std::uint64_t, std::unique_ptr<TCPClient>>> closing_;
};

}  // namespace game
