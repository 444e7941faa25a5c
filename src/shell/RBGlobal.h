#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Enum.h"
#include "data/Table.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "shell/Point.h"
#include "text/ToolTipPanelValues.h"

namespace engine {
struct Color;
class SoundClip;
struct Vector2;
}

namespace game {

struct CalcProb;
struct ComposeItem;
struct CrystalStoneCount;
class BufferData;
class DecoBotData;
class GoodsData;
class GSprite;
class IObject;
struct ItemData;
class ItemGenByteData;
class ItemGenByteDataa;
class KMagicAttrib;
class NPCTaskState;
class PropertyDictionary;
class RoleData;
class RoleDataMini;
struct ReqProp;
class ShopItem;
class ShopTab;
class SpriteChat;
struct StarLevelStruct;
struct SkillDataEx;
struct ToolTipPanelValues;
class TaskData;
struct TaskDataXML;
class TeamMemberAttributes;
struct GMapData;
class UIListItemBox;
class UISuperToolTip;
class UISuperToolTip_Component;

// An item offered by a shop, with the tab that sells it (its money kind).
struct ShopEntry {
  const ShopItem& Item;
  const ShopTab& Tab;
};

// The static helper every subsystem uses.
class RBGlobal {
 public:
  enum class DebugConsoleLogType { Log = 0, Success = 1, Info = 2, Warning = 3, Error = 4, Exception = 5 };

  // Adds a line to the debug console when one exists.
  static void WriteDebugConsoleLog(DebugConsoleLogType kind, std::string_view text);
  // The console line of a kind, with its rich-text tag.
  static std::string DebugConsoleLine(DebugConsoleLogType kind, std::string_view text);

  // Server clock minus local clock, in milliseconds; written by the clock synchronisation.
  static inline std::int64_t LastDiffTimeToServer = 0;
  // Local date and time now, in milliseconds since the start of year 1.
  static std::int64_t GetCurrentTimeMilis();
  // The corrected clock (MyDateTime: it follows the monotonic clock from its start) plus the
  // server's offset.
  static std::int64_t GetServerTime();

  // The device's unique identifier, set at start-up.
  static inline std::string DeviceInfo;
  static const std::string& GetDeviceInfo() { return DeviceInfo; }
  static std::string GetDeviceGeneration();
  static std::string GetDeviceModel();

  // A byte count as "{0}TB", "{0}GB", "{0}MB", "{0}KB" or "{0}B", rounded to `decimals` places.
  static std::string ToPrettySize(std::int64_t bytes, int decimals);
  static std::string BytesToString(std::int64_t bytes) { return ToPrettySize(bytes, 2); }
  // Seconds, truncated, as "{0} ngày" from a day, "{0} giờ" from an hour, else minutes and two-digit
  // seconds "{0}:{1}".
  static std::string DisplayTime(float seconds);

  // The display formatters. Integers are worked in 64 bits; a negative value is "-" and the text of
  // its magnitude, the most negative included. Float seconds are clamped into 32 bits before they
  // are truncated (TruncateToInt32).
  // A float clamped into 32 bits, then truncated; NaN counts as 0.
  static std::int32_t TruncateToInt32(float value);
  // "{0} Ức {1} Vạn {2}" with the zero parts left out; "0" for nothing.
  static std::string GetDisplayMoney(std::int64_t amount);
  // Digits grouped by three with "."; empty for no number.
  static std::string GetDisplayNumber(std::optional<std::int64_t> number);
  // The grouped whole part, ",", then the hundredths as two digits.
  static std::string GetDisplayNumber(std::optional<float> number);
  static std::string GetMoneyName(Enum::MoneyType type);
  static constexpr const char* MoneyIconBundleDir = "MainGame/Bag.rpk";
  static constexpr const char* MoneyIconAtlasName = "Bag";
  static const std::map<Enum::MoneyType, std::string>& MoneySpriteName();
  // Three empty texts for a kind without an icon.
  static void GetMoneyDisplayImage(Enum::MoneyType type, std::string& bundleDir, std::string& atlasName,
                                   std::string& spriteName);
  // Days, hours, minutes and seconds without the zero parts: named and joined by spaces ("0 giây"
  // for none), or bare and joined by ":" ("00:00" for none); the day part is always named.
  static std::string DisplayFullDateAndTime(float seconds, bool fullNames);
  static std::string DisplayTimeHourMinuteSecondOnly(float seconds, bool fullNames);
  static std::string DisplayDateOnly(float seconds);
  static std::string SexToString(int sex);
  // "+{0}" from 0 up, else "-" and the magnitude; the 8-bit form is always "+{0}".
  static std::string AttributeToString(std::int32_t value);
  static std::string AttributeToString(std::int16_t value);
  static std::string AttributeToString(std::uint8_t value);
  static std::string AttributeToString(std::int64_t value);
  static std::string AttributeToString(float value);
  static std::string AttributeToString(double value);
  static std::string GetGuildRankName(std::int32_t rank);
  static std::string GetFamilyRankName(std::int32_t rank);
  // Whole seconds from the Unix epoch to a local date and time given in milliseconds since the start
  // of year 1 (the form of GetCurrentTimeMilis), the epoch taken in the device's time zone.
  static std::int64_t ConvertDateTimeInt(std::int64_t localMillisSinceYearOne);
  // The corrected clock's time stamp: milliseconds since 2000-01-01 00:00:00.
  static std::int64_t GetTimeStamp();

  // The popups of the main canvas, each on its on-top layer. Without a main canvas or a window's
  // template, an error line and nothing else.
  using Action = std::function<void()>;
  using InputNumberAction = std::function<void(std::int32_t)>;
  using InputStringAction = std::function<void(const std::string&)>;
  static constexpr const char* kDefaultTitle = "Thông báo";
  static constexpr const char* kDefaultInputPrompt = "Nhập vào chuỗi bên dưới";

  // A button is shown for each action given; a true flag gives a button that only closes the box.
  // The flag forms take a real bool only, so that a text never passes for a flag.
  static void ShowMessageBox(std::string_view title, std::string_view content, Action ok, Action cancel);
  static void ShowMessageBox(std::string_view content);
  template <std::same_as<bool> Flag>
  static void ShowMessageBox(std::string_view content, Flag showOK) {
    ShowMessageBox(kDefaultTitle, content, showOK ? Action(Nothing) : nullptr, nullptr);
  }
  static void ShowMessageBox(std::string_view content, Action ok);
  template <std::same_as<bool> Flag>
  static void ShowMessageBox(std::string_view content, Action ok, Flag showCancel) {
    ShowMessageBox(kDefaultTitle, content, std::move(ok), showCancel ? Action(Nothing) : nullptr);
  }
  static void ShowMessageBox(std::string_view content, Action ok, Action cancel);
  static void ShowMessageBox(std::string_view title, std::string_view content);
  template <std::same_as<bool> Flag>
  static void ShowMessageBox(std::string_view title, std::string_view content, Flag showOK) {
    ShowMessageBox(title, content, showOK ? Action(Nothing) : nullptr, nullptr);
  }
  static void ShowMessageBox(std::string_view title, std::string_view content, Action ok);
  template <std::same_as<bool> Flag>
  static void ShowMessageBox(std::string_view title, std::string_view content, Action ok, Flag showCancel) {
    ShowMessageBox(title, content, std::move(ok), showCancel ? Action(Nothing) : nullptr);
  }

  // Bounds and initial value not given keep the box's defaults (the whole 32-bit range, 0).
  static void ShowInputNumber(std::string_view prompt, InputNumberAction ok);
  static void ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                              InputNumberAction ok);
  static void ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                              std::int32_t initValue, InputNumberAction ok);
  static void ShowInputNumber(std::string_view prompt, InputNumberAction ok, Action cancel);
  static void ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                              InputNumberAction ok, Action cancel);
  static void ShowInputNumber(std::string_view prompt, std::int32_t minValue, std::int32_t maxValue,
                              std::int32_t initValue, InputNumberAction ok, Action cancel);

  // A missing prompt is kDefaultInputPrompt, a missing initial text empty.
  static void ShowInputString(InputStringAction ok);
  static void ShowInputString(InputStringAction ok, Action cancel);
  static void ShowInputString(std::string_view prompt, InputStringAction ok, Action cancel);
  static void ShowInputString(std::string_view prompt, InputStringAction ok);
  static void ShowInputString(std::string_view prompt, std::string_view text, InputStringAction ok);
  static void ShowInputString(std::string_view prompt, std::string_view text, InputStringAction ok, Action cancel);

  // The canvas's resident widgets.
  static void ShowLoadingFrame(std::string_view hint);
  static void HideLoadingFrame();
  static void AddSystemMessage(std::string_view text);
  static void AddNotification(std::string_view text);

  // ---- quest walking (autoplay/RBGlobalQuestWalk.cpp): across maps when needed; positions in
  // world units; moveDone runs on arrival.
  static bool IsNeedFindPathToOtherMaps(int mapCode);
  static void QuestAutoFindPathToMap(int mapCode, Action moveDone);
  static void QuestAutoFindPathToNPC(int mapCode, int npcID, Action moveDone);
  static void QuestAutoFindPathToMonster(int mapCode, int monsterID, Action moveDone);
  static void QuestAutoFindPathToGrowPoint(int mapCode, int growPointID, Action moveDone);
  static void QuestAutoFindPath(int mapCode, int posX, int posY, Action moveDone);
  // ---- end of quest walking

  // Chat lines (ui/social/RBGlobalChat.cpp).
  // The rich text of a chat line: channel tag, sender and content; a line made by the client (or
  // of a channel without a tag) is its content alone.
  // Names are shown as they are written.
  static std::string DisplayChat(const SpriteChat& chat);
  // What a received line of a player channel may show: its registered link units (the items and
  // companions it carries, its first voice clip, its first plain place) keep their tags; every
  // other '<' is shown as text. The server's own channels 0 and 1 are left as they are.
  static void FilterChatContent(SpriteChat& chat);
  // A line made by the client, of that content as it stands, into the HUD mini chat when it exists.
  static void AddChatBoxMiniLine(std::string content);
  // The same, the message in red.
  static void AddNotificationChatBoxMini(std::string_view message);
  // Whispering to a player: the name becomes the whisper target and the chat window opens. An open
  // window keeps its own target; it takes this one when it next opens.
  static void OpenPrivateChatBoxWith(std::string_view roleName);

  // The item tooltip on the dynamic layer, with the caller's buttons (caption, action) and the shop
  // entry it is offered by, if any; for equipment the item the leader wears in its place is shown
  // beside it. An open tooltip is refilled. Nothing for no item or an unknown template.
  using ToolTipButton = std::pair<std::string, Action>;
  static void ShowItemInfo(const std::shared_ptr<GoodsData>& goods, std::vector<ToolTipButton> buttons = {},
                           const ShopEntry* shop = nullptr);
  static void CloseItemInfo();
  // Item tooltip texts (text/RBGlobalItemToolTip.cpp).
  // Everything one panel shows for the item; none for an unknown template.
  static std::optional<ToolTipPanelValues> ItemToolTipValues(const GoodsData& goods, std::vector<ToolTipButton> buttons,
                                                             const ShopEntry* shop);
  // Fills the panel with the item and builds it; nothing for an unknown template.
  static void BuildToolTipItemInfo(UISuperToolTip_Component& panel, const GoodsData& goods,
                                   std::vector<ToolTipButton> buttons, const ShopEntry* shop);
  // The requirement lines against the leader, each ending with a line break.
  static std::string BuildEquipRequiration(const std::vector<ReqProp>& requirements);
  // The reputation or honour a shop entry asks of the leader; "" for none.
  static std::string GetShopItemRequiration(const ShopItem& shop);

  // The item list popup on the dynamic layer, returned for the caller; null without a canvas or
  // template. A missing description is "Danh sách vật phẩm".
  using ItemAction = std::function<void(const std::shared_ptr<GoodsData>&)>;
  using ItemList = std::vector<std::shared_ptr<GoodsData>>;
  static UIListItemBox* ShowItemListBox(std::string_view description, ItemList items, ItemAction itemClick,
                                        Action close);
  static UIListItemBox* ShowItemListBox(ItemList items);
  static UIListItemBox* ShowItemListBox(ItemList items, ItemAction itemClick);
  static UIListItemBox* ShowItemListBox(ItemList items, ItemAction itemClick, Action close);
  static UIListItemBox* ShowItemListBox(std::string_view description, ItemList items);
  static UIListItemBox* ShowItemListBox(std::string_view description, ItemList items, ItemAction itemClick);
  // The item input box on the dynamic layer; its Close destroys it.
  static void ShowInputItems(std::string_view title, std::string_view description, std::string_view hint,
                             std::function<bool(const GoodsData&)> filter, std::function<void(const ItemList&)> ok);
  // Asks the game screen's companion chooser; until the game screen has one, an error line.
  static void ShowSelectPet(std::function<void(std::int32_t)> selected);

  // A move speed as world units per second (world/combat).
  static int MoveSpeedToPixel(int moveSpeed);
  // The seconds one walk or run cycle lasts at a move speed (world/combat).
  static float MoveSpeedToFrameDuration(int moveSpeed);
  // The seconds one attack or cast lasts at an attack speed (world/combat).
  static float AttackSpeedToFrameDuration(int attackSpeed);
  // A clock mark long before any: the monotonic clock starts at 0, and "never" counts as long ago.
  static constexpr std::int64_t kNeverTick = std::numeric_limits<std::int64_t>::min() / 4;
  // Global::GetMyTimer at the leader's last cast that attack speed paces, and at its last cast of
  // a skill that attack speed does not pace (world/combat).
  static inline std::int64_t LastUseSkillTick = kNeverTick;
  static inline std::int64_t LastUseSkillNoAffectAtkSpeedTick = kNeverTick;
  // Whether the leader's last skill action is over: no request pending, 100 ms after a skill
  // attack speed does not pace, and one action time (cast speed for a non-physical branch) after
  // the last cast (world/combat).
  static bool FinishedUseSkillAction();
  // Whether the item template is equipment (genres 1 to 4); false for an unknown template (text).
  static bool IsEquip(int itemID);
  // Whether the leader meets every requirement of the equipment, tested in list order; false for
  // an unknown template or an item that is not equipment. Without a leader a requirement fails (text).
  static bool IsCanUseEquip(const GoodsData& item);
  // The element of a faction; NONE for a faction the game data does not have (text).
  static Enum::Elemental GetFactionElement(int factionID);
  // The faction's name, its colour the faction colour when its element is NONE to EARTH, else
  // white; "" and white for a faction the game data does not have (text).
  static std::string GetFactionName(std::int64_t factionID, engine::Color& color);
  // Takes a world object out of the scene: stops a sprite's movement, unregisters it when asked,
  // then destroys it; nothing for no object (world).
  static void RemoveObject(const std::shared_ptr<IObject>& object, bool unregister);

  // World objects of the scene (world).
  // Set by a tap on a target; the scene clears it 0.1 s later, and until then a ground tap does
  // not move the leader.
  static inline bool IsClickOnTarget = false;
  // Destroys every registered object, then empties the registry.
  static void RemoveAllObjects();
  // The first registered sprite with that role id; none when there is none.
  static std::shared_ptr<GSprite> FindSpriteByID(std::int64_t roleID);
  // The registered sprites whose monster view has that template id.
  static std::vector<std::shared_ptr<GSprite>> FindSpritesByResID(int resID);
  // The NPC nearest to the leader with that template id, or with that name; none without a leader.
  static std::shared_ptr<GSprite> FindNearestNPCByResID(int resID);
  static std::shared_ptr<GSprite> FindNearestNPCByName(std::string_view name);
  // The role's worn items by equipment position (Using 0 to 30; a later item at a position
  // replaces an earlier one).
  static std::map<Enum::KE_EQUIP_POSITION, GoodsData> GetEquips(const RoleData& role);
  // A full role from another player's or a decoration bot's compact record, its worn items listed
  // at their positions (only those whose template exists); none for no record or one without
  // its role id.
  static std::shared_ptr<RoleData> RoleDataMiniToRoleData(const RoleDataMini* mini);
  static std::shared_ptr<RoleData> DecoBotDataToRoleData(const DecoBotData* bot);
  // The leader's quest state entry for an NPC template; none without one.
  static NPCTaskState* FindTaskByNPCResID(int npcResID);
  // ---- quest texts and actions (autoplay/RBGlobalQuest.cpp)
  // The leader's running quest with that database id; none without one.
  static TaskData* GetTaskData(int dbID);
  // The leader's running quest of that template; none without one.
  static TaskData* GetTaskByStaticID(int taskID);
  static bool HadTaskBeenCompleted(int taskID);
  // Whether the quest's goal is reached: counted target types by the count against TargetNum, the
  // others once the count is above 0; false for an unknown quest or a type above 12.
  static bool IsQuestCompleted(const TaskData& task);
  // A gathering is in progress (the game screen's progress bar shows).
  static bool IsCollecting();
  // The quest's class mark ("[Chính]" for main quests); empty for an unknown quest.
  static std::string GetTaskPrefix(int taskID);
  static engine::Color GetTaskColorXML(int taskID);
  // The quest that follows the leader's current one of that class; none when unknown.
  static const TaskDataXML* GetNextTask(int taskClass);
  // Known item names of a comma-separated id list, coloured, joined by ", ".
  static std::string QuestFormatItems(std::string_view itemsText);
  // A running quest's objective line in rich text and what a tap on it does (none: no action).
  static std::string GetTaskDetailString(const TaskData& task, Action& clickAction);
  static std::string GetTaskDetailString(const TaskData* task, const TaskDataXML& quest, bool isCompleted,
                                         Action& clickAction);
  // Where to take the next quest of a class, and what a tap does.
  static std::string GetNextTasDetailString(int taskClass, Action& clickAction);
  // The end of a walk to talk to an NPC: stops the automatic quest and travel, then clicks the
  // NPC as a tap on it would; none: "Không tìm thấy NPC tương ứng!".
  static void TalkToArrivedNPC(const std::shared_ptr<GSprite>& npc);
  // ---- end of quest texts and actions
  static void ShowNPCTaskState(GSprite& sprite, int state);
  static void HideNPCTaskState(GSprite& sprite);
  // The geometry of the current map (Global::CurrentMapData; world). World positions turn into
  // cells floored, so a negative position is off the grid; a cell off the grid is blocked and in
  // no region.
  // Both cells in one region; false without map data.
  static bool HasPath(const engine::Vector2& from, const engine::Vector2& to);
  // (x / cell width, y / cell height), and back.
  static engine::Vector2 WorldPositionToGridPosition(float x, float y);
  static engine::Vector2 GridPositionToWorldPosition(float x, float y);
  static engine::Vector2 WorldPositionToGridPosition(const engine::Vector2& position);
  // The cell's corner.
  static engine::Vector2 GridPositionToWorldPosition(Point cell);
  // The corner of the farthest walkable cell of the straight line, or `from` when there is none,
  // no map data, or both in one cell.
  static engine::Vector2 FindLinearNoObsPoint(const engine::Vector2& from, const engine::Vector2& to);
  // The straight cell line from a to b (both ends), cut before its first cell the grid's CanMove
  // rejects; true when nothing was cut.
  static bool Bresenham(std::vector<Point>& list, Point a, Point b, const GMapData& grid);
  // The leading cells of the list up to the first one CanMove rejects.
  static std::vector<Point> GetLinearPath(const std::vector<Point>& cells, const GMapData& grid);
  // The cell itself when walkable, else the first walkable cell of the rings around it (corners
  // first); the cell itself when a ring lies wholly outside the walkable rectangle or there is no
  // map data.
  static Point GetRandomNoObsPointAroundPos(Point cell);
  static Enum::Direction Dir16ToDir8(int direction16);
  static Enum::Direction16 Dir8ToDir16(int direction);
  // The picture drawn for a facing when the right-facing ones mirror the left; -1 for no facing.
  static int GetAutoFlipDirection(int direction);

  // Worn-equipment appearance (world/objects): the resource id of the picture sets an item shows
  // on a character. Sex 1 reads the female code and maps, any other sex the male ones. Armour,
  // helmet, weapon, garment and outer hat fall back to the code-0 look for an unknown item or
  // code; ornament, wings, cloak and mount give "" (nothing worn). A known item whose code the
  // catalogue lacks, or a missing code-0 look, gives "" and one error line.
  static std::string GetArmorResByID(int armorID, int sex);
  static std::string GetHelmResByID(int helmID, int sex);
  static std::string GetWeaponResByID(int weaponID, int sex);
  static std::string GetGarmentResByID(int garmentID, int sex);
  static std::string GetOuthatResByID(int outhatID, int sex);
  static std::string GetTrangSucResByID(int trangsucID, int sex);
  static std::string GetWindResByID(int windID, int sex);
  static std::string GetMantleResByID(int mantleID, int sex);
  // Mounts read the male code for either sex.
  static std::string GetHorseResByID(int horseID);
  // The weapon record that picks the weapon glow; none without a record or for an unknown weapon.
  static std::shared_ptr<GoodsData> GetWeaponData(const RoleDataMini* mini);

  // Hostility and PK rules (world/combat/RBGlobalHostility.cpp). A companion stands for its owner
  // and a carriage for its owner; players below level 30, or a leader below it, are never hostile.
  static constexpr std::int32_t ProtectionLevel = 30;
  // The duel partner's role id, -1 for none; and the players in a declared fight with the leader.
  // Written by the duel and fight handlers.
  static inline std::int32_t ChallengePartnerID = -1;
  static inline std::set<std::int64_t> ActiveFightWith;
  // Whether the current map's safe grid marks the cell under the point; false without a grid.
  static bool InSafeArea(float x, float y);
  static bool IsTeammate(const GSprite& target);
  static bool IsGuildMate(const GSprite& target);
  // Hostile to the leader (names, lists and the target search).
  static bool IsEnemy(const GSprite& target);
  // The leader may attack it.
  static bool CanAttack(const GSprite& sprite);
  // Another player that may attack the leader.
  static bool IsDangerous(const GSprite& target);
  // The name colours, parsed on the first read while the cache is still white.
  static inline engine::Color _EnemyPlayerNameColor;
  static inline engine::Color _DangerousPlayerNameColor;
  static engine::Color EnemyPlayerNameColor();
  static engine::Color DangerousPlayerNameColor();
  // Copies a member's live attributes into its teammate entry; a member not listed is ignored.
  static void UpdateTeammateAttributes(const TeamMemberAttributes& teamMember);

  // Skill use checks (world/combat/SkillManagerUse.cpp).
  // The basic attack skills, one per weapon kind, in this order; and the bare-hand one.
  static inline const std::vector<int> ListNewbieAttackSkill{1, 2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr int NewbieHandAttackSkill = 1;
  // Whether the leader may use the skill (kind, a basic attack's weapon, faction, branch); silent.
  static bool IsCanUseSkill(const SkillDataEx& skillData);
  // The basic attack of the worn weapon's kind; none without a weapon, its template, or a match.
  static const SkillDataEx* GetNewbieSkillCorrespondingToCurrentWeapon();
  // The display name of a weapon kind; empty for a kind without one (text).
  static std::string GetWeaponKind(int weaponCategory);
  // Whether the element of the first faction restrains that of the second; an unknown faction
  // counts as element 0 (text).
  static bool g_IsConquer(int sourceFactionID, int targetFactionID);

  // Skill results and combat texts (world/combat/RBGlobalCombatText.cpp).
  // The head text of a hit, miss or immunity, shown when the leader's side takes part.
  static void ShowSkillResultText(GSprite* caster, GSprite* target, Enum::SkillResult type, std::int64_t damage);
  // Queues a head text on the sprite; without a colour the template's is kept.
  static void ShowSpriteHeaderText(GSprite* sprite, Enum::DamageType type, const std::string& content);
  static void ShowSpriteHeaderText(GSprite* sprite, Enum::DamageType type, const std::string& content,
                                   const engine::Color& color);
  // A gain text at the bottom of the screen: 0-3 money (yellow), 4 experience, 5 gathering and
  // 6 crafting points (pink); it waits hidden for its turn in the bottom-text queue.
  static void ShowTextForExpMoneyOrGatherMakePoint(int type, const std::string& content);
  // The new-item hint for an item that grew by count; nothing for no item or no growth.
  static void HintNewGoodsText(const GoodsData* itemGD, std::int32_t count);

  // Fixed effects on sprites (world/combat/RBGlobalEffects.cpp).
  // Marks are endless buffs of the sprite; flashes are cast effects of the view.
  // The elite (72), leader and pirate (73) or boss (74) mark of a monster type.
  static void PlayMonsterSpecialEffect(GSprite& sprite, int monsterType);
  // The duel's end on a character: 62 for the winner, 63 for the loser, taken off after 5 s unless
  // the view has gone to another sprite or away.
  static void PlayChallengeEffect(GSprite& sprite, bool isWinner);
  // The level-up flash (86) on the leader, or on the leader's companion shown in the scene.
  static void PlayRoleLevelUpEffect();
  static void PlayPetLevelUpEffect();
  // The achievement flash (88) on the leader.
  static void PlayRoleAchievementUpEffect();
  // The quest flashes on the leader: accepted (RoleReceiveTaskEffect), completed (RoleCompleteTaskEffect).
  static void PlayRoleReceiveQuestEffect();
  static void PlayRoleCompleteQuestEffect();
  // A character's office-rank or special-title mark as its role now says: every mark of the table
  // off, then the one of the role's rank or title on.
  static void RefreshOfficeRankEffect(GSprite& sprite);
  static void RefreshSpecialTitleEffect(GSprite& sprite);

  // Item templates picked from the catalogue, pointing into it.
  using ItemCatalogue = Table<std::int32_t, const ItemData*>;

  // Item, equipment and skill descriptions (text/). Each area's declarations go below its line.
  // A catalogue description filled with its values ("{n}" takes values[n]); none, with one warning
  // per property id, when it names a value beyond those given or does not read as a template.
  static std::optional<std::string> FormatDescription(std::string_view description,
                                                      std::span<const std::string> values, std::int32_t propertyID);
  // Ids already warned about, so that a bad catalogue line does not flood the log on every tooltip.
  static inline std::set<std::int32_t> WarnedDescriptionIDs;
  // Catalogue queries and rules (text/RBGlobalItems.cpp).
  // The template's name in composed form (NFC); "" for an unknown id.
  static std::string GetItemName(int itemID);
  // With the enhancement suffix, when asked, for equipment and companion equipment up to the
  // pendant: " +{level}" once enhanced, else " - Chưa cường hóa".
  static std::string GetItemName(const GoodsData& goods, bool includeEnhancement);
  // Kind tests on the template; false for an unknown id.
  static bool IsPetEquipItem(int itemID);
  static bool IsEquipD(int itemID);
  static bool IsSignet(int itemID);
  static bool IsItemCanUse(int itemID);
  static bool IsDiscountCoupon(int itemID);
  // Genres 1 to 4, and 7.
  static bool IsItemEquip(int genre);
  static bool IsPetEquip(int genre);
  // Detail types 1 to 11, and below 12.
  static bool CanEquipEnhance(const ItemData& item);
  static bool CanEquipBeEnhance(const ItemData& item);
  static int GetEquipType(int detailType) { return detailType; }
  // A record that shows a template: count 1, durability 100, the template's element; null for none.
  static std::shared_ptr<GoodsData> CreateItemPreview(const ItemData* item);
  // The first item of the role's list worn at the position; null for no role or nothing there.
  static const GoodsData* GetEquipData(const RoleData* role, int position);
  // The leader's items of a template: whether a stack is left, and the sum of the stacks (worn
  // ones included); false and 0 without a leader.
  static bool HaveItem(int itemID);
  static std::int64_t GetItemCountInBag(int itemID);
  // Bindings below 3 may be sold; never an enhanced equipment or an unknown template.
  static bool IsItemCanBeSold(int bindType) { return bindType < 3; }
  static bool IsCanBeSold(const GoodsData& goods);
  // "Chưa mở" and "Chưa rõ" for a kind or slot without a name.
  static std::string GetEquipTypeString(int detailType);
  static std::string GetPetEquipTypeString(int petSlot);
  // The recommended element of a template by its own element; 0 without one.
  static std::int32_t GetRecommendSeries(const ItemData& item);
  // "Dùng cho <color=#RRGGBB>Môn phái hệ {element}</color>" by the instance's element; "" without one.
  static std::string GetRecommendSeriesText(const GoodsData& goods);
  // The element's name and colour; "Vô" and white for an element the game data lacks.
  static std::string GetElementString(int element, engine::Color& color);
  // The faction's element as text with its colour; "Vô" and white for an unknown faction.
  static std::string GetFactionElementString(std::int64_t factionID, engine::Color& color);
  // Six upper-case hex digits of a colour's red, green and blue.
  static std::string ToHexRGB(const engine::Color& color);
  // Value and star rating (text/RBGlobalStars.cpp).
  // The star band of an equipment, a copy with its Value set to the item's wealth; none for an
  // unknown template, an item that is not equipment or a star level without a band.
  static std::optional<StarLevelStruct> StarCalculation(const GoodsData& goods);
  // The name colour by the band; white for an item that is no equipment, green without a band.
  static engine::Color GetItemColor(const GoodsData& goods);
  // The weapon glow tier 0 to 4 by the band's stars.
  static std::int32_t GetWeaponEnhanceType(const GoodsData& goods);
  // The item's chat link in its name colour; "" for no item.
  static std::string GetItemDescInfoStringForChat(const GoodsData* goods);
  // Enhancement, refining and crystal stones (text/RBGlobalForge.cpp).
  // The stone catalogues by item id, highest level first; built on first use, emptied with the
  // game data (LoadConfig::ResetTables).
  static inline std::optional<ItemCatalogue> listCrystalStones;
  static inline std::optional<ItemCatalogue> listCrystalStonesnew;
  static inline std::optional<ItemCatalogue> listttla;
  static const ItemCatalogue& ListCrystalStones();
  static const ItemCatalogue& ListCrystalStonesNew();
  static const ItemCatalogue& ListTayTuyLA();
  static std::int32_t CalculateEquipMaxEnhanceLevel(const ItemData& item);
  static bool IsRefinedEquip(const ItemData* item);
  static bool IsRefinedEquipStone(const ItemData* item);
  // Chance and fee of enhancing with the chosen stones; chance 0 when the fee leaves nothing.
  static CalcProb GetEquipEnhanceRequirement(const std::vector<const GoodsData*>& stones, const GoodsData& equip);
  static ComposeItem GetComposeCrystalStonesProduct(const std::vector<const GoodsData*>& stones, bool bound);
  // The stones a split pays out, one entry per stone.
  static std::vector<const ItemData*> GetCrystalStonesBySplitingEquip(const GoodsData& equip, float rate);
  static std::vector<const ItemData*> GetCrystalStonesBySplitingHighLevelCrystalStone(const GoodsData& stone,
                                                                                      float rate);
  static std::vector<const ItemData*> GetCrystalStonesBySplitingHighLevelCrystalStoneBT(const GoodsData& stone);
  // The same pay-outs counted: each kind once, in the order first met, so that a huge rate asks
  // for no huge list.
  static std::vector<CrystalStoneCount> CountCrystalStonesBySplitingEquip(const GoodsData& equip, float rate);
  static std::vector<CrystalStoneCount> CountCrystalStonesBySplitingHighLevelCrystalStone(const GoodsData& stone,
                                                                                          float rate);
  static std::vector<CrystalStoneCount> CountCrystalStonesBySplitingHighLevelCrystalStoneBT(const GoodsData& stone);
  static double CalcEnhanceValue(const GoodsData& equip);
  static std::int32_t CalcRefineMoney(const GoodsData& equip);
  // Percent, not capped; 0 when the equipment has no enhancement value.
  static std::int32_t CalculateRefineRate(const GoodsData& equip, const std::vector<const GoodsData*>& stones);
  // Levels a signet by fed five-element stones; stops at the top level or a level without a row.
  static void CalculateSignetEnhance(std::int32_t totalFS, std::int32_t level, std::int64_t exp,
                                     std::int32_t& nextLevel, std::int64_t& nextExp);
  static bool IsEquipAbleToRefineIntoFS(const GoodsData& equip);
  static std::int32_t CalculateTotalFSByRefiningEquip(const GoodsData& equip);
  // Magic-attribute texts (text/RBGlobalAttributeText.cpp).
  // One attribute as a line of its catalogue description, its values in the form the attribute
  // takes; "" for an attribute without text, without a description, or one its values cannot fill.
  static std::string GetAttributeDescription(const KMagicAttrib& attribute);
  // The texts of the buff's own attributes, each followed by "\n"; without any, the short
  // description of the buff's skill ("" for an unknown skill).
  static std::string GetBuffAttributeDescription(const BufferData& buff);
  // The name of a series or special state; "" for the others.
  static std::string GetSeriesStateText(Enum::KE_STATE state);
  // A real of a description: its shortest text, "." as the point, never an exponent, "0" for -0.
  static std::string DescriptionReal(float value);
  // Frames (18 a second) as seconds, and a percentage as a ratio, cut to one decimal.
  static float DescriptionSeconds(std::int64_t frames);
  static float DescriptionRatio(std::int64_t percent);
  // Skill-property texts (text/RBGlobalSkillText.cpp).
  // The property text of a skill at one level (trimmed). Attached, appended, supported, enchanted
  // and triggered skills are described by nested calls, at most four deep: a deeper call gives "".
  static std::string AnalysisPropertyInfo(const SkillDataEx& skill, const PropertyDictionary& properties,
                                          std::int32_t level, bool isChildSkill, bool isSupportSkill);
  // The property text of a skill at a level, as a skill of its own (neither attached nor
  // supporting); none for a level its table lacks.
  static std::optional<std::string> SkillLevelPropertyInfo(const SkillDataEx& skill, std::int64_t level);
  // The sentence of a triggered skill at a level; none for a level of 0 or less, an unknown
  // triggered, cast or lost-state skill, or a level one of its tables lacks.
  static std::optional<std::string> GetAutoSkillDesc(std::int32_t autoSkillID, std::int32_t level);
  // The enchantment properties the leader's learned skills add to the skill.
  static std::unique_ptr<PropertyDictionary> GetEnchantProperties(const SkillDataEx& skill);
  // The extra damage percentage the leader's learned skills give the skill.
  static std::int64_t GetTotalAppendDamageByOtherSkills(const SkillDataEx& skill);
  // The skill tooltip's panel for a learned level (0 not learned, below 0 no levels shown) and the
  // effective level (learned plus bonus) (text/RBGlobalSkillToolTip.cpp).
  static ToolTipPanelValues SkillToolTipValues(const SkillDataEx& skill, std::int32_t learned,
                                               std::int32_t effective);
  // Opens the tooltip window with the skill's panel (shell/RBGlobalSkillInfo.cpp).
  static void ShowSkillItemInfo(const SkillDataEx& skill, std::int32_t learned, std::int32_t effective);
  // Rolled properties and equipment attribute lines (text/RBGlobalEquipLines.cpp).
  // Texts end each line with "\n"; none throws for unknown data. `element` is the instance's
  // Series, `enh` its Forge_level.
  // Props read as a record: nothing when it is empty, holds "ERORR", is not standard Base64,
  // does not parse, or inflates past the cap. The rolled form is taken only when no list tag
  // arrives as a plain number (the older form's encoding).
  static std::optional<ItemGenByteData> ReadItemGenByteData(std::string_view props);
  static std::optional<ItemGenByteDataa> ReadItemGenByteDataa(std::string_view props);
  // Empty, or holding "ERORR": the lines come from the template's ranges.
  static bool IsTemplateProps(std::string_view props);
  // Socket, base and green lines; a record that is not the rolled form goes to the older builder.
  static std::string InitEquipBaseAttributes(std::string_view props, const ItemData* item, std::int32_t element,
                                             std::int32_t enh);
  static std::string InitEquipBaseAttributesold(std::string_view props, const ItemData* item, std::int32_t element,
                                                std::int32_t enh);
  // The template's base lines under their head (horses).
  static std::string InitEquipBaseAttributes1(std::string_view props, const ItemData* item, std::int32_t element,
                                              std::int32_t enh);
  // The five-element activation head and the hidden lines.
  static std::string InitEquipHiddenProbs(std::string_view props, const ItemData* item, std::int32_t element,
                                          std::int32_t enh, bool allOrnament);
  static std::string InitEquipHiddenProbsold(std::string_view props, const ItemData* item, std::int32_t element,
                                             std::int32_t enh, bool allOrnament);
  // Some worn item's template enhances with "active_all_ornament".
  static bool IsActive_all_ornament();
  static std::string GetSeriesText(std::int32_t element);
  static std::string GetAccrueByName(std::int32_t element);
  static std::string GetSeriesEnhanceByName(std::int32_t element, engine::Color& color);
  static std::string GetSeriesConqueByName(std::int32_t element, engine::Color& color);
  static std::string GetResValue(std::int32_t element);
  static std::string GetEquipPositionString(std::int32_t position);
  static std::int32_t GetEquipPositionByEquipType(std::int32_t detailType);
  // The Series of the leader's first item worn there with a known template; 0 for none.
  static std::int32_t GetItemSeriesByPostion(std::int32_t position);
  // current * 100 / (max - min), toward zero; 0 for an empty range.
  static std::int64_t RecaculationPercent(std::int64_t min, std::int64_t max, std::int64_t current);
  // Set, enhancement, signet, book, horse and formation lines (text/RBGlobalItemLines.cpp).
  // The set block of a template; empty without a set.
  static std::string InitActiveSuite(const ItemData* item);
  // The leader's items worn (Using 0..99) whose template is of the set.
  static std::int32_t CountAllSuiteID(std::int32_t suiteID);
  static bool GetActiveSuteIDByPos(std::int32_t suiteID, std::int32_t position);
  static std::string InitEquipEnhance(const GoodsData& goods, const ItemData* item);
  // Signet lines; InitSignetProperty is the two five-element lines alone.
  static std::string InitEquipBaseAttributesAn(const GoodsData& goods, std::string_view props, const ItemData* item,
                                               std::int32_t element, std::int32_t enh);
  static std::string InitSignetProperty(const GoodsData& goods, const ItemData* item);
  static std::string InitBookProperty(const GoodsData& goods, const ItemData* item);
  static std::string InitHorseProperty(const ItemData* item);
  static std::string InitZhenProperty(const ItemData* item);

  // Map, scene behaviours and overlays (world/). Each area's declarations go below its line.
  // Static tables and item lists (shell/RBGlobalTables.cpp).
  // The name last used in a private chat.
  static inline std::string LastPrivateToRoleName;
  // The five elements an equipment kind recommends, by the item's own series 1 to 5 (entry
  // series - 1); a kind without a row recommends none.
  static const std::map<Enum::KE_ITEM_EQUIP_DETAILTYPE, std::array<int, 5>>& SeriesFix();
  static constexpr float PEEL_RESTORE_RATE_12 = 0.03f;
  static constexpr float PEEL_RESTORE_RATE_14 = 0.05f;
  static constexpr float ENHANCE_COST_RATE = 0.1f;
  // The effect shown over an NPC for its quest state (1 to 6); a state without a row shows none.
  static const std::map<int, int>& NpcTaskStateEffects();
  // Played on the leader when a quest is accepted and when it is completed.
  static constexpr int RoleReceiveTaskEffect = 83;
  static constexpr int RoleCompleteTaskEffect = 85;
  // Item templates by id, in the catalogue's order; each list is built on its first read from
  // Loader::Items and kept until Reset; they point into the catalogue and are reset with it.
  static inline std::optional<ItemCatalogue> listPetHPMedicines;
  static inline std::optional<ItemCatalogue> listHPMedicines;
  static inline std::optional<ItemCatalogue> listMPMedicines;
  static inline std::optional<ItemCatalogue> listFoods;
  static inline std::optional<ItemCatalogue> listWines;
  // A medicine effect named "skill_param2_v" (companion medicine).
  static const ItemCatalogue& ListPetHPMedicines();
  // "lifepotion_v", companion medicines left out.
  static const ItemCatalogue& ListHPMedicines();
  // "manapotion_v".
  static const ItemCatalogue& ListMPMedicines();
  // "lifegrow_v" or "managrow_v".
  static const ItemCatalogue& ListFoods();
  // Kind 1 with a particular type from 48 to 52.
  static const ItemCatalogue& ListWines();
  static void ResetTables();
  // Debug markers and navigation-map conversions (world/RBGlobalOverlays.cpp).
  // A marker of `size` units square at the world point for `lifeTime` seconds (DebugObject); nothing,
  // with an error line, without its template.
  static void ShowDebugObjectAtPos(int x, int y, int size, float lifeTime);
  // World units and the picture of the local map: (x * w / RealMapSize.x, y * h / RealMapSize.y)
  // with (w, h) the current map view's minimap size, and back. The zero point without map data,
  // without a minimap, or when a size has a zero side.
  static engine::Vector2 WorldPositionToWorldNavigationMapPosition(const engine::Vector2& world);
  static engine::Vector2 WorldNavigationMapPositionToWorldPosition(const engine::Vector2& onMap);
  // The same for a given map size and picture size.
  static engine::Vector2 WorldPositionToWorldNavigationMapPosition(const engine::Vector2& world,
                                                                   const engine::Vector2& realMapSize,
                                                                   const engine::Vector2& pictureSize);
  static engine::Vector2 WorldNavigationMapPositionToWorldPosition(const engine::Vector2& onMap,
                                                                   const engine::Vector2& realMapSize,
                                                                   const engine::Vector2& pictureSize);

  // Voice clips as one unsigned byte per value, silence 127 (audio/RBGlobalVoice.cpp). Values are
  // scaled by 128, rounded to nearest (halves to even) and clamped; not a number is 127.
  static std::vector<std::uint8_t> AudioClipToBytes(const engine::SoundClip& clip);
  // (b - 127) / 128 x gain per byte, into a clip of VoiceAudioManager::GetOrCreateAudioClip; none
  // when it makes none. The caller owns the clip.
  static std::shared_ptr<engine::SoundClip> BytesToAudioClip(std::span<const std::uint8_t> bytes, int channels,
                                                             int frequency, bool is3D, float gain);

  static void Reset();

 private:
  static void Nothing() {}
  // The tooltip window: the game screen's, else one on the main canvas; an open one is reused.
  // Null, with an error line naming the caller, when it cannot be had (shell/RBGlobalToolTipWindow.cpp).
  static UISuperToolTip* OpenToolTipWindow(std::string_view caller);
};

// Effect ids of the client's own effects.
struct RBConstants {
  static constexpr int EFFECT_LEVELUP = 100000;
  static constexpr int EFFECT_RANKUP = 100001;
  static constexpr int EFFECT_TARGET = 100002;
};

}  // namespace game
