#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/Point.h"
#include "shell/RBPoolManager.h"
#include "world/PathFinderFast.h"
#include "world/objects/GSpriteTypes.h"

namespace engine {
class Archive;
class SceneObject;
}  // namespace engine

namespace game {

class DispatcherTimer;
class Effect;
class GGoodsPack;
struct GMapData;
class GSprite;
class GTeleport;
class IObject;
class PathFinderFast;
namespace Config {
struct Map;
}
class SelectTargetDeco;
class SkillResult;

// The world scene of the game screen: the leader's world object, the objects waiting to be shown,
// the three session timers and the per-frame pacing. One per game screen (PlayZone keeps it and
// Global::Data->GameScene reaches it); main thread only.
class GScene {
 public:
  // A monster waiting to be shown where the server placed it.
  struct BurstMonsterItem {
    std::shared_ptr<::game::MonsterData> MonsterData;
    int X = 0;
    int Y = 0;
    int Direction = 0;
  };
  // Another player waiting to be shown.
  struct OtherRoleItem {
    std::shared_ptr<::game::RoleData> RoleData;
    int X = 0;
    int Y = 0;
    int Direction = 0;
    int CurrentAction = 0;
  };

  // What differs between the kinds of world object the server shows, one entry a kind (the table
  // is where the objects are made).
  template <class Entry>
  struct Kind;

  // Start of the id range of each kind the server numbers on its own.
  static constexpr std::int64_t kNPCBaseID = 2130706432;          // 7F000000
  static constexpr std::int64_t kGrowPointBaseID = 2134900736;    // 7F400000
  static constexpr std::int64_t kDynamicAreaBaseID = 2134966272;  // 7F410000
  static constexpr std::int64_t kGoodsPackBaseID = 2135031808;    // 7F420000
  static constexpr std::int64_t kTeleportBaseID = 2135162880;     // 7F440000
  static constexpr std::int64_t kPetBaseID = 2135293952;          // 7F460000
  // A monotonic mark long before any.
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min() / 4;

  // Sets the values below, then creates and starts the timers.
  GScene();
  ~GScene();
  GScene(const GScene&) = delete;
  GScene& operator=(const GScene&) = delete;

  // Lifecycle.
  void Scene_Loaded();
  // The leader's values arrive as real numbers and are truncated.
  void LoadScene(int mapCode, float x, float y, float direction);
  // Once a frame, after the game screen's own frame work.
  void OnRenderScene();
  // On the game screen's sequence host: waits the frames, then the seconds when above 0, then
  // runs the action (if any). Without a game screen the action is dropped.
  static void RunLater(std::function<void()> action, float skipForSeconds, int totalSkipFrames);
  void ClearScene();
  // Asks the server for the map change of a gate, by its key: the leader stops first; an error line
  // when the scene has no such gate or no leader.
  void ToMapConversionByTeleportCode(int key);
  // Asks the server for a change to a map and position (no gate), while the game is played; with
  // relife 1 or more the leader is first given its full life, mana and vitality and stands. The
  // direction is not sent.
  void ToMapConversionByMapCode(int mapCode, int x, int y, int direction, int relife);
  static void ServerPlayGame();
  // Clears the current session's playing flag; harmless without a session or a scene.
  static void ServerStopGame();
  // The server's heartbeat answer: its clock minus the corrected clock becomes the server offset.
  void ServerClientHeart(std::int64_t roleID, std::int64_t serverMilliseconds);
  std::shared_ptr<GSprite> GetLeader() const { return Leader; }

  // Timer ticks.
  void SendClientHeart();
  void LeaderMovingTick();
  void PingTimeTick();

  // Queueing: appended to the kind's list, nothing else.
  void ToLoadMonster(std::shared_ptr<::game::MonsterData> monster, int x, int y, int direction);
  void ToLoadOtherRole(std::shared_ptr<::game::RoleData> role, int x, int y, int direction, int action);
  void ToLoadOtherRole1(std::shared_ptr<::game::RoleData> role, int x, int y, int direction, int action);
  void ToLoadBot(std::shared_ptr<::game::RoleData> bot);
  void ToLoadDynamicArea(std::shared_ptr<::game::DynamicArea> area);
  void ToLoadGoodsPack(std::shared_ptr<NewGoodsPackData> pack);
  void ToLoadGrowPoint(std::shared_ptr<GrowPointObject> point);
  void ToLoadPet(std::shared_ptr<PetDataMini> pet);
  void ToLoadStallBot(std::shared_ptr<StallBotData> bot);
  void ToLoadTraderCarriage(std::shared_ptr<::game::TraderCarriageData> carriage);

  // Server arrivals; failures are logged and the object is not made.
  void ServerNewGrowPoint(std::shared_ptr<GrowPointObject> point);
  void ServerNewDynamicArea(std::shared_ptr<::game::DynamicArea> area);
  void ServerNewNPC(std::shared_ptr<NPCRole> npc);
  void ServerNewPet(std::shared_ptr<PetDataMini> pet);
  void ServerNewTraderCarriage(std::shared_ptr<::game::TraderCarriageData> carriage);
  void ServerNewGoodsPack(std::shared_ptr<NewGoodsPackData> pack);
  // Server removals.
  void ServerDelGrowPoint(int mapCode, std::int64_t id);
  void ServerDelDynamicArea(int mapCode, std::int64_t id);
  void ServerDelNPC(int mapCode, std::int64_t id);
  void ServerDelGoodsPack(int mapCode, std::int64_t id);
  void ServerDelPet(std::int64_t id);
  void ServerDelTraderCarriage(std::int64_t id);
  void ServerDelGrowPoint1(std::int64_t id);
  void ServerDelDynamicArea1(std::int64_t id);
  void ServerDelNPC1(std::int64_t id);
  void ServerDelGoodsPack1(std::int64_t id);

  // Loading one waiting entry of a kind (the pacing calls these).
  void AddListMonster(const BurstMonsterItem& item);
  void AddListRole(const OtherRoleItem& item);
  void AddListGrowPoint(const std::shared_ptr<GrowPointObject>& point);
  void AddListGoodsPack(const std::shared_ptr<NewGoodsPackData>& pack);
  void AddListDynamicArea(const std::shared_ptr<::game::DynamicArea>& area);
  void AddListBot(const std::shared_ptr<::game::RoleData>& bot);
  void AddListPet(const std::shared_ptr<PetDataMini>& pet);
  void AddListStallBot(const std::shared_ptr<StallBotData>& bot);
  void AddListTraderCarriage(const std::shared_ptr<::game::TraderCarriageData>& carriage);
  std::shared_ptr<GSprite> LoadMonster(const BurstMonsterItem& item);
  std::shared_ptr<GSprite> LoadRole(const OtherRoleItem& item);
  std::shared_ptr<GSprite> LoadGrowPoint(const std::shared_ptr<GrowPointObject>& point);
  std::shared_ptr<GGoodsPack> LoadGoodsPack(const std::shared_ptr<NewGoodsPackData>& pack);
  std::shared_ptr<GSprite> LoadDynamicArea(const std::shared_ptr<::game::DynamicArea>& area);
  std::shared_ptr<GSprite> LoadBot(const std::shared_ptr<::game::RoleData>& bot);
  std::shared_ptr<GSprite> LoadPet(const std::shared_ptr<PetDataMini>& pet);
  std::shared_ptr<GSprite> LoadStallBot(const std::shared_ptr<StallBotData>& bot);
  std::shared_ptr<GSprite> LoadTraderCarriage(const std::shared_ptr<::game::TraderCarriageData>& carriage);
  void AddNewNPC(const std::shared_ptr<NPCRole>& npc);
  std::shared_ptr<GSprite> AddNewNPCEx(const std::shared_ptr<NPCRole>& npc);
  void LoadLeader(int x, int y, int direction);
  // LoadLeader keeping the old leader's place in the registry, not started, its costume pieces
  // hidden by the flags given.
  void LoadLeaderTest(int x, int y, int direction, int hideGarment, int hideOuthat, int hideWind, int hideTrangSuc);

  // Removals; the map forms tell whether the map matched.
  bool DelBot(int mapCode, std::int64_t id);
  bool DelDynamicAreas(int mapCode, std::int64_t id);
  bool DelGoodsPack(int mapCode, std::int64_t id);
  bool DelGrowPoints(int mapCode, std::int64_t id);
  bool DelNpc(int mapCode, std::int64_t id);
  bool DelPet(std::int64_t id);
  bool DelTraderCarriage(std::int64_t id);
  bool DelStallBot(std::int64_t id);
  void DelBot1(std::int64_t id);
  void DelDynamicAreas1(std::int64_t id);
  void DelGrowPoints1(std::int64_t id);
  void DelNpc1(std::int64_t id);
  void ServerRoleLeave(std::int64_t roleID);
  void ServerRoleLeave1(std::int64_t roleID);

  // Lookups.
  std::shared_ptr<GSprite> FindSprite(std::int64_t roleID) const;
  std::shared_ptr<GSprite> FindSprite(std::string_view name) const;
  std::shared_ptr<IObject> FindName(std::string_view name) const;
  std::vector<std::shared_ptr<GGoodsPack>> FindGoodsPacks(const std::function<bool(const GGoodsPack&)>& filter) const;
  std::shared_ptr<GGoodsPack> FindNearestGoodsPack(const std::function<bool(const GGoodsPack&)>& filter) const;

  // The life bar of a sprite's view, and the leader's mana bar (drawn by the head-up display).
  void RefreshSpriteLife(GSprite& sprite);
  void RefreshLeaderMagic();

  // Skill results: the target's new life into its record, its bars, face and death, and the head
  // text when the leader's side takes part. A record naming no known sprite does nothing.
  void ReceiveSkillResult(const ::game::SkillResult& result);
  // In order; a failing one ends the list.
  void ReceiveSkillResults(const std::vector<::game::SkillResult>& results);
  void ProcessSkillResult(const ::game::SkillResult& result);

  // The pooled views of the world objects and their state effects: templates and pool models.
  static void RegisterViewTemplates();
  // The model a role wears from its worn items and its own hide flags.
  static RoleDataMini RoleAppearance(const ::game::RoleData& role);
  static std::vector<RBPoolManager::Model> ViewPoolModels();

  // Registration under the object's kind and BaseID.
  void Add(const std::shared_ptr<IObject>& object);
  void Remove(const IObject& object);

  // Updates of known objects.
  void ServerLinearMove(std::int64_t roleID, int fromX, int fromY, int toX, int toY, const std::string& pathString,
                        int action);
  void ServerStopMove(std::int64_t roleID, int x, int y, int moveSpeed, int direction);
  void ServerChangePos(std::int64_t roleID, int x, int y, int direction);
  void ServerPetChangePos(std::int64_t petID, int x, int y);
  void ServerRealive(std::int64_t roleID, int x, int y, int direction, int series, std::int64_t hp, int mp,
                     int stamina);
  void ServerRealiveTest(std::int64_t roleID, int x, int y, int direction, int hideGarment, int hideOuthat,
                         int hideWind, int hideTrangSuc);
  void ServerRealife(std::int64_t roleID, int x, int y, int direction, std::int64_t hp, int mp, int stamina);
  void ServerUpdateRoleData(std::int64_t roleID, std::int64_t maxHP, int maxMP, int maxStamina, std::int64_t hp,
                            int mp, int stamina);
  void ServerChangeCode(std::int64_t roleID);
  void ChangeBodyCode(GSprite& sprite);
  void ChangeBodyCodeDoi(GSprite& sprite, std::int64_t roleID, int hideGarment, int hideOuthat, int hideWind,
                         int hideTrangSuc);
  void ServerChangePKMode(std::int64_t roleID, int pkMode, int camp);
  void ServerChangePKValue(std::int64_t roleID, int pkValue);
  void ServerChangeStallName(std::int64_t roleID, const std::string& stallName);
  void ServerLoadAlready(std::int64_t roleID, int x, int y, int toX, int toY, int direction, int action,
                         const std::string& pathString, int camp);
  void ServerUpdateNPCTaskState(int npcResID, int taskState);
  void UpdateNPCTaskState(GSprite& sprite, int taskState);

  // The scene's own values.
  int TimeSyncCounter = 0;
  // Monotonic seconds of the previous ping tick; none before the first.
  std::optional<double> LastProcessTicks;
  // Wall-clock milliseconds of the previous ping tick; none before the first.
  std::optional<std::int64_t> LastDateTimeTicks;
  // Monotonic milliseconds of the last heartbeat sent.
  std::int64_t LastClientHearTicks = kNever;
  int MapCode = -1;
  bool EnableChangMap = false;
  std::shared_ptr<GSprite> Leader;
  std::unique_ptr<DispatcherTimer> LeaderMovingTimer;
  std::unique_ptr<DispatcherTimer> PingTimer;
  std::unique_ptr<DispatcherTimer> ClientHeartTimer;
  bool isMarkClick = false;
  // Monotonic milliseconds of the leader's last coordinate change on a loaded map.
  std::int64_t LastEventTicks = kNever;

  // Used by the world input.
  int JoyStickCheckDirectionChangePeriodMilis = 200;
  int JoyStickChangePosEveryMilis = 1000;
  int JoyStickChangeDirEveryMilis = 200;
  int ClickCheckPeriodMilis = 100;
  engine::Vector2 LastClickPosition{};
  engine::Vector2 LastJoyPosition{};
  int LastJoyStickDir = -1;
  int LastTeleportKey = -1;

  // Waiting lists, oldest first.
  std::deque<BurstMonsterItem> waitToBeAddedMonster;
  std::deque<OtherRoleItem> waitToBeAddedRole;
  std::deque<std::shared_ptr<GrowPointObject>> waitToBeAddedGrowPoint;
  std::deque<std::shared_ptr<NewGoodsPackData>> waitToBeAddedGoodsPack;
  std::deque<std::shared_ptr<::game::DynamicArea>> waitToBeAddedDynamicArea;
  std::deque<std::shared_ptr<::game::RoleData>> waitToBeAddedBot;
  std::deque<std::shared_ptr<PetDataMini>> waitToBeAddedPets;
  std::deque<std::shared_ptr<StallBotData>> waitToBeAddedStallBot;
  std::deque<std::shared_ptr<::game::TraderCarriageData>> waitToBeAddedCarriages;

 private:
  void OnFrameEvents();
  // Keeps a sprite's grid cell current while a map is loaded.
  void UpdateGridCell(GSprite& sprite) const;
  void UpdateLeaderEvent(GSprite* sprite);
  // The common steps of a sprite kind: made, loaded, started, given a view from the pool.
  std::shared_ptr<GSprite> MakeSprite(GSpriteTypes type, int baseID, std::string name, bool trackCell);
  engine::SceneObject* TakeView(std::string_view poolName, const std::string& name, GSprite& sprite, int x, int y);
  void ApplyBuffs(GSprite& sprite, const google::protobuf::RepeatedPtrField<BufferData>& buffs);
  void BuildLeader(int x, int y, int direction, const int* hideFlags, bool destroyOld, bool start);
  // The operations every kind shares, each led by the kind's entry.
  template <class Entry>
  void Queue(const Kind<Entry>& kind, Entry entry);
  template <class Entry>
  void ServerNew(const Kind<Entry>& kind, Entry entry);
  template <class Entry>
  void ServerDel(const Kind<Entry>& kind, int mapCode, std::int64_t id);
  template <class Entry>
  void ServerDel(const Kind<Entry>& kind, std::int64_t id);
  template <class Entry>
  void AddList(const Kind<Entry>& kind, const Entry& entry);
  template <class Entry>
  std::shared_ptr<GSprite> Load(const Kind<Entry>& kind, const Entry& entry);
  template <class Entry>
  bool Del(const Kind<Entry>& kind, int mapCode, std::int64_t id);
  template <class Entry>
  bool Del(const Kind<Entry>& kind, std::int64_t id);
  // The leader when the id is the leader's, else the registered sprite.
  std::shared_ptr<GSprite> ObjectOf(std::int64_t roleID) const;
  bool IsLeaderID(std::int64_t roleID) const;
  // The sprites' event handlers reach the scene through it while it lives.
  std::shared_ptr<GScene*> self_ = std::make_shared<GScene*>(this);

  // Map data and paths.
 public:
  // Loads the map of MapCode: its record, its archive's rules, grids and lists, and its gates.
  // True when loaded; otherwise the error is logged naming map, entry and attribute, and the scene
  // keeps no map data and EnableChangMap is false.
  bool LoadMapData();
  // The loaded map's data (also Global::CurrentMapData); none between maps.
  std::shared_ptr<GMapData> CurrentMapData;
  // The map's one walkability test of a cell; false without map data.
  bool CanMove(int x, int y) const;
  bool CanMove(Point cell) const { return CanMove(cell.X, cell.Y); }
  bool CanMoveByWorldPos(const engine::Vector2& p) const;
  // The map's gates, registered and started.
  std::vector<std::shared_ptr<GTeleport>> TeleportList;
  // Made on the first search of a map.
  std::unique_ptr<PathFinderFast> PathFinder;
  // The world points of a walk from start to target, both corrected in place: a blocked start
  // moves to the nearest walkable cell, a blocked target to the farthest walkable cell of the
  // straight line from the mover's cell. Empty when there is no walk. Points between the ends
  // are cell corners.
  std::vector<engine::Vector2> FindPath(const GSprite* mover, engine::Vector2& start, engine::Vector2& target);
  // The cells of the searched path, smoothed; empty when there is none.
  std::vector<PointF> FindPathUsingAStar(Point start, Point end);
  // The farthest walkable cell of the straight line from the mover's cell toward the target;
  // none when that line has under two walkable cells or there is no mover or map.
  std::optional<Point> FindLinearNoObsMaxPoint(const GSprite* mover, Point target) const;
  // The parent of the world objects, found or made by LoadMapData.
  engine::SceneObject* Root2DScene = nullptr;

 private:
  // The steps of LoadMapData; each throws GameDataError naming the entry and attribute.
  std::shared_ptr<engine::Archive> LoadMapBundle(const Config::Map& record) const;
  void LoadMapSetting(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const;
  void LoadObstruction(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const;
  void LoadTeleportList(const engine::Archive& bundle, const Config::Map& record, GMapData& map);
  void LoadMinimapMonsterList(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const;
  void LoadMinimapNPCList(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const;
  void LoadMinimapGrowPointList(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const;
  void LoadMinimapZone(const engine::Archive& bundle, const Config::Map& record, GMapData& map) const;

  // World input.
 public:
  // Global::GetMyTimer milliseconds (the monotonic clock) of the last joystick step and ground
  // tap; the first of each is never throttled.
  std::int64_t LastJoyStickTick = kNever;
  std::int64_t LastClickTick = kNever;
  // The ring under the selected object and the mark at the tapped ground, made per map.
  engine::Handle<::game::SelectTargetDeco> SelectTargetDeco;
  engine::Handle<Effect> ClickMoveDeco;

  // Clicks on world objects, reported by their views.
  void NPCClick(const std::shared_ptr<GSprite>& sprite);
  void GrowPointClick(const std::shared_ptr<GSprite>& sprite, std::function<void()> callback);
  // As a tap on the grow point: walk up to it and gather, with nothing to run afterwards.
  void GrowPointClick(const std::shared_ptr<GSprite>& growPoint);
  void DropItemClick(const std::shared_ptr<GGoodsPack>& goodsPack);
  void PlayerShopClick(const std::shared_ptr<GSprite>& sprite);
  void OtherRoleClick(const std::shared_ptr<GSprite>& sprite);
  void MonsterClick(const std::shared_ptr<GSprite>& sprite);
  void PetClick(const std::shared_ptr<GSprite>& sprite);

  void SetSelectTarget(const std::shared_ptr<GSprite>& sprite);
  void RemoveSelectTarget();
  bool IsSpriteSelected(const std::shared_ptr<GSprite>& sprite) const;

  // Every frame: a ground tap, handled 0.1 s later by HandleClickMove.
  void UpdateSelectedObject();
  void HandleClickMove(engine::Vector2 screenPosition);
  void SetClickMovePos(engine::Vector2 p);
  void RemoveClickMovePos();
  engine::Vector2 GetClickMovePos() const;
  // Every frame: the on-screen joystick.
  void UpdateJoyStickDirection();

 private:
  // The guards the four walk-up clicks share; true when the click goes on, the leader stopped.
  bool PrepareWalkUp(const std::shared_ptr<GSprite>& leader);
  // True when the target is within reach and the leader can act; farther, the leader walks up
  // and `again` runs on arrival.
  bool WalkUpTo(const std::shared_ptr<GSprite>& leader, engine::Vector2 target, bool notify,
                std::function<void()> again);
  void OpenPlayerShop(const std::shared_ptr<GSprite>& sprite);
  // The leader cannot be steered now: jumping, dead or without life.
  static bool Incapable(const GSprite& leader);
  void SelectAndShowFace(const std::shared_ptr<GSprite>& sprite);
};

}  // namespace game
