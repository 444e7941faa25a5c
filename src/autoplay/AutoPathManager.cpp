/*
 * Turns the travel table into weighted route graphs and per-map link lists, then moves the leader
 * one link at a time along the stored route. PrepareData has to run before a search, a search
 * fills currentPaths, and the loop's Pass acts on it once a second. No position in the route is
 * stored: each pass looks up the role's current map in it, so a map change alone moves travel
 * forward. Requests for a map change share request_, which spaces out the repeats and ends travel
 * when they run out.
 */
#include "autoplay/AutoPathManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "autoplay/HorseToggle.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/Loader.h"
#include "engine/Component.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/NXBehaviour.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

constexpr const char* kNoRoute = "Không tìm thấy đường đi, hãy thử lại!";
constexpr const char* kItemGone =
    "Không có truyền tống phù hoặc đã hết hạn sử dụng, chuyển qua tìm đường thường!";
constexpr float kAtLink = 10;
// A link's Weight is both its cost in the search and the mark of its kind, so gates and NPCs are
// told apart by comparing it with these.
constexpr std::int32_t kGateWeight = static_cast<std::int32_t>(AutoPathXML::PathFindingPriority::Teleport);
constexpr std::int32_t kNPCWeight = static_cast<std::int32_t>(AutoPathXML::PathFindingPriority::TransferNPC);
constexpr int kHorseSlot = static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE);

using Node = AutoPathXML::Node;

void GroupBySource(const AutoPathManager::Links& links, std::map<std::int32_t, AutoPathManager::Links>& into) {
  for (const auto& link : links)
    if (link) into[link->FromMapCode].push_back(link);
}

// Edges are directed: a link 1 -> 2 gives no way from 2 back to 1.
void AddEdges(const AutoPathManager::Links& links, std::vector<Dijkstra::Edge>& into) {
  for (const auto& link : links)
    if (link) into.push_back({link->FromMapCode, link->ToMapCode, link->Weight});
}

float DistanceTo(const GSprite& leader, const Node& link) {
  const float dx = static_cast<float>(link.PosX) - static_cast<float>(leader.PosX());
  const float dy = static_cast<float>(link.PosY) - static_cast<float>(leader.PosY());
  return std::sqrt(dx * dx + dy * dy);
}

// The cheapest link of the map to `next`, the nearest of those, the first on equal distances.
std::shared_ptr<const Node> ChooseLink(const std::map<std::int32_t, AutoPathManager::Links>& byMap,
                                       std::int32_t map, std::int32_t next, const GSprite& leader) {
  // A route holds only map codes, so the link between two of its maps is chosen again here, from
  // where the leader stands.
  auto at = byMap.find(map);
  if (at == byMap.end()) return nullptr;
  std::shared_ptr<const Node> best;
  float bestDistance = 0;
  for (const auto& link : at->second) {
    if (!link || link->ToMapCode != next) continue;
    const float distance = DistanceTo(leader, *link);
    // Weight is compared before distance, so a cheaper link wins even when farther away. Both
    // comparisons are strict, which keeps the earlier link on a full tie.
    if (!best || link->Weight < best->Weight || (link->Weight == best->Weight && distance < bestDistance)) {
      best = link;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

// The loop holds a raw pointer to this object, so it has to be stopped before the memory goes.
AutoPathManager::~AutoPathManager() {
  if (engine::Component* host = loopHost_.get(); host && loopId_ != 0) host->StopSequence(loopId_);
}

void AutoPathManager::PrepareData() {
  commonEdges.clear();
  teleportItemEdges.clear();
  pathFinderWithTeleportItem.clear();
  pathFinderWithoutTeleportItem = Dijkstra();
  const std::shared_ptr<AutoPathXML> table = Loader::AutoPaths;
  if (!table) return;
  // NPC links come before gates here, and GroupBySource keeps that order within each map.
  Links common = table->TransferNPCs;
  common.insert(common.end(), table->Teleports.begin(), table->Teleports.end());
  GroupBySource(common, commonEdges);
  std::vector<Dijkstra::Edge> commonList;
  AddEdges(common, commonList);
  for (const auto& [itemID, links] : table->TeleportItems) {
    // An item's lists hold the common links too, since its route may also pass gates and NPCs.
    std::map<std::int32_t, Links>& edges = teleportItemEdges[itemID];
    GroupBySource(common, edges);
    GroupBySource(links, edges);
    // The item's own edges first: its maps enter the node order first.
    std::vector<Dijkstra::Edge> list;
    AddEdges(links, list);
    list.insert(list.end(), commonList.begin(), commonList.end());
    pathFinderWithTeleportItem.insert_or_assign(itemID, Dijkstra(list));
  }
  pathFinderWithoutTeleportItem = Dijkstra(commonList);
}

// Every search ends here. Clearing request_ gives the new route its full number of sends, and an
// empty result becomes no route at all. FinishMoveByPaths is left alone, so an action already set
// carries over to the new route.
void AutoPathManager::SetRoute(std::vector<std::int32_t> route) {
  request_ = {};
  if (route.empty()) {
    currentPaths.reset();
  } else {
    currentPaths = std::move(route);
  }
}

void AutoPathManager::FindPathWithTeleportItem(std::int32_t itemID, std::int32_t from, std::int32_t to) {
  auto graph = pathFinderWithTeleportItem.find(itemID);
  if (graph == pathFinderWithTeleportItem.end()) return FindPathWithoutTeleportItem(from, to);
  teleportItemUsing = itemID;
  SetRoute(graph->second.FindPath(from, to));
}

void AutoPathManager::FindPathWithTeleportItem(std::int32_t itemID, std::int32_t from,
                                               const std::vector<std::int32_t>& to) {
  auto graph = pathFinderWithTeleportItem.find(itemID);
  if (graph == pathFinderWithTeleportItem.end()) return FindPathWithoutTeleportItem(from, to);
  teleportItemUsing = itemID;
  SetRoute(graph->second.FindPath(from, to));
}

void AutoPathManager::FindPathWithoutTeleportItem(std::int32_t from, std::int32_t to) {
  teleportItemUsing = -1;
  SetRoute(pathFinderWithoutTeleportItem.FindPath(from, to));
}

void AutoPathManager::FindPathWithoutTeleportItem(std::int32_t from, const std::vector<std::int32_t>& to) {
  teleportItemUsing = -1;
  SetRoute(pathFinderWithoutTeleportItem.FindPath(from, to));
}

// A walk already under way is not halted here; its arrival callback checks IsAutoPathing and then
// asks for nothing. The path text is left to the callers.
void AutoPathManager::StopAutoPath() {
  currentPaths.reset();
  FinishMoveByPaths = nullptr;
  request_ = {};
}

void AutoPathManager::ShowTextAutoFightPath() {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->ShowTextAutoFindPath();
}

void AutoPathManager::HideTextAutoFindPath() {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->HideTextAutoFindPath();
}

void AutoPathManager::StartLoop(NXBehaviour& host) {
  // One loop only: a new game screen takes it over from the old one.
  if (engine::Component* old = loopHost_.get(); old && loopId_ != 0) old->StopSequence(loopId_);
  loopHost_ = engine::Handle<engine::Component>(&host);
  loopId_ = host.StartSequence(Loop(this));
}

// The instance outlives every pass: its reset stops the loop first.
engine::Sequence AutoPathManager::Loop(AutoPathManager* self) {
  // The loop runs on without a route too, as Pass then returns early. A travel set later is picked
  // up by the next pass.
  for (;;) {
    self->Pass();
    co_await engine::WaitForSeconds{AutoPathSleepTime};
  }
}

void AutoPathManager::Finish() {
  // Taken before the stop, so that a travel the action starts is kept.
  std::function<void()> finish = std::exchange(FinishMoveByPaths, nullptr);
  StopAutoPath();
  // Arrived: the pass showed the text, nothing walks on to hide it.
  HideTextAutoFindPath();
  // Called last, because the action may set a new route and a new finish action on this same
  // object.
  if (finish) finish();
}

// The finish action is dropped without being run, as the destination was not reached.
void AutoPathManager::GiveUp() {
  HideTextAutoFindPath();
  RBGlobal::AddNotification(kNoRoute);
  StopAutoPath();
}

bool AutoPathManager::RequestAnswerDue(std::int32_t mapCode) const {
  // A send at tick 10000 is still awaited at 14999 and no longer at 15000. The check on sends
  // keeps a fresh request, whose tick is 0, from counting as awaited while the timer is below
  // 5000.
  return request_.mapCode == mapCode && request_.sends > 0 &&
         Global::GetMyTimer() - request_.lastSendTick < kChangeMapResendMillis;
}

void AutoPathManager::RequestChangeMap(std::int32_t mapCode, const Node& link, std::int32_t itemID) {
  if (request_.mapCode != mapCode) request_ = {mapCode, 0, 0};
  if (RequestAnswerDue(mapCode)) return;
  // Tested after the wait above, so the last send gets its full time as well: with sends at 0, 5
  // and 10 seconds, travel gives up at 15. There is no timer here; the repeats depend on Pass
  // calling again.
  if (request_.sends >= kChangeMapSends) return GiveUp();
  RB_TCPHandler::SendAutoPathChangeMap(link.ToMapCode, itemID, link.Weight == kNPCWeight);
  ++request_.sends;
  request_.lastSendTick = Global::GetMyTimer();
}

void AutoPathManager::Pass() {
  if (!Global::Data || !Global::Data->GameScene) return;
  std::shared_ptr<GSprite> leader = Global::Data->Leader();
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!leader || !role) return;
  if (Global::Data->WaitingForMapChange) return;
  if (!currentPaths) return;
  // A walk in progress is left to end by itself; otherwise each pass would start it anew.
  if (leader->IsMoving) return;

  HorseToggle::Seen(role->isriding());
  const bool horse = std::any_of(role->goodsdatalist().begin(), role->goodsdatalist().end(),
                                 [](const GoodsData& item) { return item.using_() == kHorseSlot; });
  if (horse && !role->isriding()) HorseToggle::Request(false);

  if (!RBAutoFightManager::DoingAutoSell) RBAutoFightManager::StopAutoFight();
  ShowTextAutoFightPath();

  // A reference into currentPaths, which dangles once the route is replaced or reset, so it must
  // not be read after a search, Finish or GiveUp.
  const std::vector<std::int32_t>& route = *currentPaths;
  const std::int32_t map = role->mapcode();
  auto here = std::find(route.begin(), route.end(), map);
  if (route.empty() || (here != route.end() && here + 1 == route.end())) return Finish();
  // On route {1, 2, 3}, map 2 leads to 3. A map outside the route, such as 7, leads to the route's
  // first map, 1.
  const std::int32_t next = here == route.end() ? route.front() : *(here + 1);
  // Forgets the request of a map that was left, so that coming back to it later starts again from
  // zero sends.
  if (request_.mapCode != map) request_ = {};

  std::shared_ptr<const Node> link;
  std::int32_t itemID = -1;
  if (teleportItemUsing != -1) {
    if (!RBGlobal::HaveItem(teleportItemUsing)) {
      RBGlobal::AddNotification(kItemGone);
      // Searches from the map the leader is on now, keeping only the old destination. The new
      // route is walked from the next pass on.
      FindPathWithoutTeleportItem(map, route.back());
      // A failed search clears the route but not the finish action, which would otherwise stay
      // behind for a later travel.
      if (!currentPaths) StopAutoPath();
      return;
    }
    auto edges = teleportItemEdges.find(teleportItemUsing);
    if (edges != teleportItemEdges.end()) link = ChooseLink(edges->second, map, next, *leader);
    itemID = teleportItemUsing;
  } else {
    link = ChooseLink(commonEdges, map, next, *leader);
  }
  if (!link) return GiveUp();

  // An item usable anywhere asks at once.
  if (link->PosX == -1 && link->PosY == -1) return RequestChangeMap(map, *link, itemID);
  // Standing at the link, each pass comes through here again, and that is what drives the repeated
  // sends.
  if (DistanceTo(*leader, *link) <= kAtLink) {
    // A gate changes the map when stepped on; the others ask until answered.
    if (link->Weight != kGateWeight) RequestChangeMap(map, *link, itemID);
    return;
  }
  // The callback runs after this pass has ended, so it takes its own copy of the link.
  Node target = *link;
  RBLeaderMovingManager::AutoFindRoad(Point(target.PosX, target.PosY), [target, itemID, map] {
    // Looked up on arrival instead of captured, since a reset during the walk destroys the old
    // instance; a new one has no route and stops at the check below.
    AutoPathManager* self = AutoPathManager::Instance();
    std::shared_ptr<GSprite> there = Global::Data ? Global::Data->Leader() : nullptr;
    // A travel stopped on the way asks for nothing.
    if (!self->IsAutoPathing() || target.Weight == kGateWeight || !there || DistanceTo(*there, target) > kAtLink)
      return;
    // Asks on arrival without waiting for the next pass, which then finds the answer still due and
    // sends nothing more.
    self->RequestChangeMap(map, target, itemID);
  });
}

}  // namespace game
