/*
 * Builds the text shown for a quest together with the action a click on it runs, and answers
 * whether a quest is done, which one follows and how it is labelled. Static quest data comes from
 * the Loader tables, progress from the leader's role record. GetTaskDetailString picks the wording
 * and action by TargetType, with the local helpers filling in names, places and walks. The actions
 * run later, so they carry copies of the values they need. A walk's arrival callback stops the
 * travel, opens an NPC's dialog or hands over to AutoQuest.
 */
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/MonsterDataXML.h"
#include "engine/ParseInteger.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/Point.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

using Action = RBGlobal::Action;

// Unpacks 0xRRGGBB into channels of 0 to 1, fully opaque. 0xffff42 gives red 1, green 1 and blue
// 66/255, about 0.26.
engine::Color Rgb(int rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// A negative code names a map group of the travel data; unknown codes have no name.
std::string MapName(int mapCode) {
  // Both lookups turn a miss into an empty name, which callers test to leave the place out of the
  // sentence.
  if (mapCode < 0) {
    const AutoPathXML::MapGroup* group = Loader::AutoPaths ? Loader::AutoPaths->MapGroups.Find(mapCode) : nullptr;
    return group ? group->Name : std::string();
  }
  const Config::Map* map = Loader::Maps.Find(mapCode);
  return map ? map->Name : std::string();
}

// NPCs, monsters and grow points share one template table.
const MonsterDataXML* Npc(int id) { return Loader::ListMonsters.Find(id); }
std::string NpcName(int id) {
  const MonsterDataXML* npc = Npc(id);
  return npc ? npc->Name : std::string();
}

// Without a role the result is -1, which equals no map code of zero or above.
int CurrentMapCode() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? role->mapcode() : -1;
}

void StopQuestAndTravel() {
  AutoQuest::Instance()->StopAutoQuest();
  AutoPathManager::Instance()->StopAutoPath();
}

// At the NPC: its dialog, as a tap on it would open it.
void TalkToNearestNPC(int npcID) { RBGlobal::TalkToArrivedNPC(RBGlobal::FindNearestNPCByResID(npcID)); }

// The NPC is searched for on arrival, not when the action is built, so the object found is the one
// standing there then. Finding none is handled by TalkToArrivedNPC with a notification.
Action TalkToNPC(int mapCode, int npcID) {
  return [mapCode, npcID] { RBGlobal::QuestAutoFindPathToNPC(mapCode, npcID, [npcID] { TalkToNearestNPC(npcID); }); };
}

// Hands the quest to the automatic quest once at its place; a quest not taken yet has nothing to
// finish, so the walk alone is done.
void FinishAtPlace(std::optional<std::int32_t> dbID, Action done) {
  if (!dbID) return;
  AutoQuest* quest = AutoQuest::Instance();
  // The record id and the completion are set before the start, so the automatic quest begins with
  // both in place. The completion is the walk back to the quest's NPC.
  quest->TaskDbID = *dbID;
  quest->Done = std::move(done);
  quest->StartAutoQuest();
}

Action FightAction(std::optional<std::int32_t> dbID, const TaskDataXML& quest) {
  // The captures copy the codes out of the quest and build the closing walk now, so the action
  // holds no reference to the quest record. Once at the monsters, FinishAtPlace takes over.
  return [dbID, map = quest.TargetMapCode, target = quest.TargetNPC, talk = TalkToNPC(quest.DestMapCode, quest.DestNPC)] {
    RBGlobal::QuestAutoFindPathToMonster(map, target, [dbID, talk] { FinishAtPlace(dbID, talk); });
  };
}

Action GatherAction(std::optional<std::int32_t> dbID, const TaskDataXML& quest) {
  // Works as FightAction does, but walks to a grow point instead of a monster.
  return [dbID, map = quest.TargetMapCode, target = quest.TargetNPC, talk = TalkToNPC(quest.DestMapCode, quest.DestNPC)] {
    RBGlobal::QuestAutoFindPathToGrowPoint(map, target, [dbID, talk] { FinishAtPlace(dbID, talk); });
  };
}

// "A" or "A ở <map>", by whether the map has a name.
std::string AtMap(std::string text, const std::string& mapName, const char* end = "") {
  // The end mark is added after the optional place, so it closes both forms: text "X" with end "."
  // gives "X." without a map name, and "X ở", the coloured name and "." with one.
  if (!mapName.empty()) text += fmt::format(" ở <color=#3af23e>{0}</color>", mapName);
  return text + end;
}

std::string ReportTo(const std::string& npc, const std::string& mapName, const char* end = "") {
  return AtMap(fmt::format("Báo cáo với <color=#f2e33a>[{0}]</color>", npc), mapName, end);
}

std::string HandTo(const std::string& npc, const std::string& mapName) {
  return AtMap(fmt::format("Đem giao cho <color=#f2e33a>[{0}]</color>", npc), mapName);
}

// The first two integers of "x|y"; a piece that is no integer is skipped, a missing one is -1.
Point ParseTargetPos(std::string_view text) {
  // Each round takes the piece before the next bar, and the loop ends at two integers or at the
  // last piece. "x|120|45|9" gives (120, 45): x is skipped and 9 is never read.
  std::vector<int> values;
  while (values.size() < 2) {
    const std::size_t bar = text.find('|');
    if (std::optional<int> value = engine::ParseInteger<int>(text.substr(0, bar))) values.push_back(*value);
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  // Pads the missing values: "120" gives (120, -1). NpcCellOrKeep takes a -1 as a sign that the
  // place is not given.
  values.resize(2, -1);
  return Point(values[0], values[1]);
}

// Where a use-item quest is reported: for a map group the current map when it is one of the
// group's, else the end of the travel route there, else the group's first map.
int ResolveDestMap(int destMapCode, int currentMap) {
  // Codes of zero or above are already single maps. Without the travel data a group code cannot be
  // resolved and comes back as it is.
  if (destMapCode >= 0 || !Loader::AutoPaths) return destMapCode;
  const AutoPathXML::MapGroup* group = Loader::AutoPaths->MapGroups.Find(destMapCode);
  // An unknown or empty group also returns its negative code. The emptiness check is needed for
  // front() below.
  if (!group || group->Maps.empty()) return destMapCode;
  if (std::find(group->Maps.begin(), group->Maps.end(), currentMap) != group->Maps.end()) return currentMap;
  // Only the route's end is wanted: the graph is asked directly, so a travel in progress keeps
  // its route, item and pending request.
  const std::vector<std::int32_t> route =
      AutoPathManager::Instance()->pathFinderWithoutTeleportItem.FindPath(currentMap, group->Maps);
  return route.empty() ? group->Maps.front() : route.back();
}

// The grid cell of the NPC on the current map; the position unchanged when it is not listed.
Point NpcCellOrKeep(int npcID, Point pos) {
  // One missing coordinate is enough to discard the cell: (120, 45) is kept, (120, -1) is looked
  // up by NPC. The lookup reads the map loaded at the time of the call, so callers must be on the
  // NPC's map.
  if (pos.X != -1 && pos.Y != -1) return pos;
  const GMapData* map = Global::CurrentMapData.get();
  if (!map || !map->NpcListByID) return pos;
  auto npc = map->NpcListByID->find(npcID);
  if (npc == map->NpcListByID->end()) return pos;
  const engine::Vector2 cell = RBGlobal::WorldPositionToGridPosition(static_cast<float>(npc->second.X),
                                                                     static_cast<float>(npc->second.Y));
  return Point(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// The fractions of the world position are cut off, since the walk functions are given whole
// coordinates here.
Point WorldOf(Point cell) {
  const engine::Vector2 world = RBGlobal::GridPositionToWorldPosition(cell);
  return Point(static_cast<int>(world.x), static_cast<int>(world.y));
}

std::string UseItemPlace(const TaskDataXML& quest, const std::string& items, Action& clickAction) {
  const int current = CurrentMapCode();
  const int dest = ResolveDestMap(quest.DestMapCode, current);
  const bool away = current != dest;
  Point cell = ParseTargetPos(quest.TargetPos);
  // Only when the leader is already on the report map can the NPC list be that map's. Elsewhere
  // the cell stays as parsed and is looked up after arrival.
  if (!away) cell = NpcCellOrKeep(quest.DestNPC, cell);
  const Point world = WorldOf(cell);
  const std::string targetMap = MapName(quest.TargetMapCode);
  const std::string use = fmt::format("Sử dụng <color=#f2e33a>{0}</color>", items);
  if (targetMap.empty()) {
    // The map and position are fixed when the text is built, not when it is clicked, so a map
    // change calls for building the text again.
    clickAction = [current, world] {
      RBGlobal::QuestAutoFindPath(current, world.X, world.Y, [] { StopQuestAndTravel(); });
    };
    if (away) return fmt::format("{0} ở <color=#3af23e>{1}</color>.", use, targetMap);
    return fmt::format("{0} tại <color=#3af23e>[({1}, {2})]</color>.", use, cell.X, cell.Y);
  }
  const int target = quest.TargetMapCode;
  if (away) {
    // The NPC's place can only be read once its map is loaded.
    clickAction = [target, cell, npcID = quest.DestNPC] {
      // Two stages: first the travel to the map, then, with that map loaded, the cell lookup and
      // the walk on it. The travel is stopped before the second walk starts, so the stop cannot
      // hit the new walk.
      RBGlobal::QuestAutoFindPathToMap(target, [target, cell, npcID] {
        StopQuestAndTravel();
        const Point world = WorldOf(NpcCellOrKeep(npcID, cell));
        RBGlobal::QuestAutoFindPath(target, world.X, world.Y, nullptr);
      });
    };
    return fmt::format("{0} ở <color=#3af23e>{1}</color>.", use, targetMap);
  }
  // The cell was settled above while on the report map, so the action can carry finished world
  // coordinates.
  clickAction = [target, world] {
    RBGlobal::QuestAutoFindPathToMap(target, [target, world] {
      StopQuestAndTravel();
      RBGlobal::QuestAutoFindPath(target, world.X, world.Y, nullptr);
    });
  };
  return fmt::format("{0} tại <color=#3af23e>[{1} ({2}, {3})]</color>.", use, targetMap, cell.X, cell.Y);
}

std::string BuyItems(const TaskDataXML& quest, const std::string& items, Action& clickAction) {
  const std::string targetMap = MapName(quest.TargetMapCode);
  const std::string target = NpcName(quest.TargetNPC);
  // With neither a map nor a seller known there is nowhere to walk, and the action stays as the
  // caller cleared it: none.
  if (targetMap.empty() && target.empty()) return fmt::format("Mua {0}.", items);
  if (target.empty()) {
    clickAction = [map = quest.TargetMapCode] { RBGlobal::QuestAutoFindPathToMap(map, [] { StopQuestAndTravel(); }); };
    return fmt::format("Mua {0} ở <color=#3af23e>{1}</color>.", items, targetMap);
  }
  clickAction = TalkToNPC(quest.DestMapCode, quest.TargetNPC);
  return AtMap(fmt::format("Mua {0} từ <color=#f2e33a>[{1}]</color>", items, target), targetMap, ".");
}

}  // namespace

TaskData* RBGlobal::GetTaskByStaticID(int taskID) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return nullptr;
  // Iterates the mutable list because the result points into the role's own record: a change made
  // through it changes the record, and it must not be kept once the entry is removed. The first
  // match wins.
  for (TaskData& task : *role->mutable_taskdatalist()) {
    if (task.doingtaskid() == taskID) return &task;
  }
  return nullptr;
}

bool RBGlobal::HadTaskBeenCompleted(int taskID) {
  const TaskDataXML* quest = Loader::Tasks.Find(taskID);
  if (!quest || !Global::Data) return false;
  // Finished quests are grouped by class, so the quest's class must be known before its id can be
  // looked up. find is used so that asking about a class with nothing finished adds no entry for
  // it.
  auto done = Global::Data->CompletedTasks.find(quest->TaskClass);
  return done != Global::Data->CompletedTasks.end() && done->second.contains(quest->ID);
}

bool RBGlobal::IsQuestCompleted(const TaskData& task) {
  const TaskDataXML* quest = Loader::Tasks.Find(task.doingtaskid());
  // A type outside the known ones is never done (and never shifts the mask by a negative amount).
  if (!quest || quest->TargetType < 0 || quest->TargetType > 12) return false;
  constexpr unsigned kCounted = 0x1CFE;  // 1 to 7, 10, 11 and 12
  // Counted types need the full target: with TargetNum 5, a value of 4 is not done and 5 is. Type
  // 7 shifts the mask to 0x39, whose low bit is set, so it is counted. Type 8 gives 0x1C, low bit
  // clear, so the first step finishes it.
  if ((kCounted >> quest->TargetType) & 1u) return task.doingtaskval1() >= quest->TargetNum;
  return task.doingtaskval1() > 0;
}

// Judged by the progress bar alone, so whatever shows that bar counts as collecting. Without a
// play zone the answer is false.
bool RBGlobal::IsCollecting() {
  const PlayZone* zone = PlayZone::GlobalPlayZone();
  return zone && zone->IsProgressBarVisible();
}

std::string RBGlobal::GetTaskPrefix(int taskID) {
  const TaskDataXML* quest = Loader::Tasks.Find(taskID);
  // An unknown quest gets no prefix at all, while a known one of an unlisted class gets the
  // default label.
  if (!quest) return {};
  switch (quest->TaskClass) {
    case 0:
      return "[Chính]";
    case 2:
      return "[BVĐ]";
    case 3:
      return "[Thương hội]";
    case 4:
      return "[Hải Tặc]";
    case 5:
      return "[Phụ]";
    default:
      return "[Khác]";
  }
}

engine::Color RBGlobal::GetTaskColorXML(int taskID) {
  const TaskDataXML* quest = Loader::Tasks.Find(taskID);
  // An unknown quest gets a colour with zero alpha, so it is transparent, unlike the opaque ones
  // from Rgb.
  if (!quest) return {0, 0, 0, 0};
  switch (quest->TaskClass) {
    case 0:
      return Rgb(0xffff42);
    case 5:
      return Rgb(0x61ddff);
    default:
      return Rgb(0x7bff42);
  }
}

const TaskDataXML* RBGlobal::GetNextTask(int taskClass) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return nullptr;
  for (const QuestInfo& info : role->questinfo()) {
    if (info.taskclass() != taskClass) continue;
    const TaskDataXML* current = Loader::Tasks.Find(info.curtaskindex());
    // The first entry of the class decides, even when its quest is unknown; later entries are not
    // tried. The result points into the Loader's table and is null when the chain ends.
    return current ? Loader::Tasks.Find(current->NextTask) : nullptr;
  }
  return nullptr;
}

std::string RBGlobal::QuestFormatItems(std::string_view itemsText) {
  std::string text;
  while (true) {
    const std::size_t comma = itemsText.find(',');
    // Pieces that are no integer and ids without an item are skipped. The separator is added only
    // before a second or later name, so a skipped id leaves no stray comma.
    if (std::optional<int> id = engine::ParseInteger<int>(itemsText.substr(0, comma))) {
      if (const ItemData* item = Loader::Items.Find(*id)) {
        if (!text.empty()) text += ", ";
        text += fmt::format("<color=#fffc2e>[{0}]</color>", item->Name);
      }
    }
    if (comma == std::string_view::npos) break;
    itemsText.remove_prefix(comma + 1);
  }
  return text;
}

std::string RBGlobal::GetTaskDetailString(const TaskData& task, Action& clickAction) {
  // Cleared before the lookup, so an unknown quest cannot leave the caller with the action of an
  // earlier one.
  clickAction = nullptr;
  const TaskDataXML* quest = Loader::Tasks.Find(task.doingtaskid());
  if (!quest) return {};
  return GetTaskDetailString(&task, *quest, IsQuestCompleted(task), clickAction);
}

// task is null for a quest not taken yet: the text is the same, but fight and gather actions then
// end with the walk. An empty result comes with no action, and some texts have none either, so
// callers must test clickAction before running it.
std::string RBGlobal::GetTaskDetailString(const TaskData* task, const TaskDataXML& quest, bool isCompleted,
                                          Action& clickAction) {
  clickAction = nullptr;
  const bool npcKnown = Npc(quest.DestNPC) != nullptr;
  const bool targetKnown = Npc(quest.TargetNPC) != nullptr;
  const int type = quest.TargetType;
  if (type < 0 || type > 11) return {};
  // Buying and using items name their NPC when they can; the others need theirs.
  if (type != 3 && type != 4 && !npcKnown) return {};
  // These three types name the monster or grow point in their text, so an unknown target leaves
  // nothing to show.
  if ((type == 1 || type == 2 || type == 7) && !targetKnown) return {};
  const std::string npc = NpcName(quest.DestNPC);
  const std::string target = NpcName(quest.TargetNPC);
  const std::string destMap = MapName(quest.DestMapCode);
  const std::string targetMap = MapName(quest.TargetMapCode);
  // The automatic quest follows the record by its id, so a quest handed in meanwhile ends it.
  const std::optional<std::int32_t> dbID = task ? std::optional<std::int32_t>(task->dbid()) : std::nullopt;
  // Formatted only in the branches that mention items. Capturing the quest by reference is fine
  // here because the lambda is used only during this call, unlike the actions.
  const auto items = [&quest] { return QuestFormatItems(quest.PropsName); };
  const Action talk = TalkToNPC(quest.DestMapCode, quest.DestNPC);

  // These four types read the same whether done or not, so they are settled before isCompleted is
  // looked at.
  switch (quest.TargetType) {
    case 0:
      clickAction = talk;
      return AtMap(fmt::format("Tìm gặp <color=#f2e33a>[{0}]</color>", npc), destMap, ".");
    case 5:
      clickAction = talk;
      return AtMap(fmt::format("Đem {0} tới cho <color=#f2e33a>[{1}]</color>", items(), npc), destMap, ".");
    case 6:
      // Handed over where the leader stands: no walk.
      clickAction = [npcID = quest.DestNPC] {
        StopQuestAndTravel();
        TalkToNearestNPC(npcID);
      };
      return AtMap(fmt::format("Nhận {0} từ <color=#f2e33a>[{1}]</color>", items(), npc), destMap, ".");
    case 8:
      clickAction = talk;
      return AtMap(fmt::format("Trả lời câu hỏi của <color=#f2e33a>[{0}]</color>", npc), destMap, ".");
    default:
      break;
  }

  // A finished quest points to the NPC it is reported to, no longer to its target.
  if (isCompleted) {
    switch (quest.TargetType) {
      case 1:
      case 10:
      case 11:
        clickAction = talk;
        return ReportTo(npc, destMap);
      case 2:
      case 7:
        clickAction = talk;
        return HandTo(npc, destMap);
      case 3:
        clickAction = talk;
        return ReportTo(npc, destMap, ".");
      case 4:
        // The destination may be a map group, which is narrowed to one map from where the leader
        // stands as the text is built. The text still shows the name found for the original code.
        clickAction = TalkToNPC(ResolveDestMap(quest.DestMapCode, CurrentMapCode()), quest.DestNPC);
        return ReportTo(npc, destMap, ".");
      case 9:
        clickAction = talk;
        return AtMap(fmt::format("Báo cáo kết quả với <color=#f2e33a>[{0}]</color>", npc), destMap);
      default:
        return {};
    }
  }

  // Types 9, 10 and 11 only describe what to do: they have no place to walk to, so their action
  // stays empty.
  switch (quest.TargetType) {
    case 1:
      clickAction = FightAction(dbID, quest);
      return AtMap(fmt::format("Tiêu diệt <color=#3af2ec>{0}</color> tên <color=#f2e33a>[{1}]</color>", quest.TargetNum,
                               target),
                   targetMap);
    case 2:
      clickAction = FightAction(dbID, quest);
      return fmt::format("Tiêu diệt <color=#f2e33a>[{0}]</color>", target) +
             (targetMap.empty() ? std::string() : fmt::format(" ở <color=#3af23e>{0}</color>", targetMap)) +
             fmt::format(", đoạt lấy <color=#2effdc>{0} cái</color> {1}", quest.TargetNum, items());
    case 3:
      return BuyItems(quest, items(), clickAction);
    case 4:
      return UseItemPlace(quest, items(), clickAction);
    case 7:
      clickAction = GatherAction(dbID, quest);
      return AtMap(fmt::format("Thu thập <color=#2effdc>{0} cái</color> {1}", quest.TargetNum, items()), targetMap);
    case 9:
      return "Gia nhập <color=#f2e33a>một môn phái bất kỳ</color>";
    case 10:
      return fmt::format("Chế tạo <color=#2effdc>{0} cái</color> {1}.", quest.TargetNum, items());
    case 11:
      return fmt::format("Cường hóa {0} lên cấp <color=#2effdc>{1}</color>.", items(), quest.TargetNum);
    default:
      return {};
  }
}

std::string RBGlobal::GetNextTasDetailString(int taskClass, Action& clickAction) {
  clickAction = nullptr;
  const TaskDataXML* next = GetNextTask(taskClass);
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Only the upper level limit hides the quest. With levels 20 to 30, level 31 gets nothing, while
  // level 15 gets the text with the required level added.
  if (!next || !role || role->level() > next->MaxLevel) return {};
  const MonsterDataXML* npc = Npc(next->SourceNPC);
  if (!npc) return {};
  std::string text = AtMap(fmt::format("Nhận nhiệm vụ tại <color=#f2e33a>[{0}]</color>", npc->Name),
                           MapName(next->SourceMapCode));
  // The map form ends its sentence; the bare one does not.
  if (!MapName(next->SourceMapCode).empty()) text += ".";
  // Set even when the leader's level is still too low, so the walk to the NPC works before the
  // quest can be taken.
  clickAction = TalkToNPC(next->SourceMapCode, next->SourceNPC);
  if (role->level() < next->MinLevel)
    text += fmt::format("\n<color=red>Yêu cầu cấp độ <color=#f2e33a>{0}</color>.</color>", next->MinLevel);
  return text;
}

void RBGlobal::TalkToArrivedNPC(const std::shared_ptr<GSprite>& npc) {
  // Stops first, ahead of the null check, so the automatic quest and travel end even when the NPC
  // was not found.
  StopQuestAndTravel();
  if (!npc) {
    AddNotification("Không tìm thấy NPC tương ứng!");
    return;
  }
  // Scene NPCs carry their id shifted up by kNPCBaseID, and the target id is stored without that
  // shift. It is set before NPCClick so that the click handling finds it already in place.
  if (Global::Data) Global::Data->TargetNpcID = npc->RoleID - GScene::kNPCBaseID;
  if (GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr) scene->NPCClick(npc);
}

}  // namespace game
