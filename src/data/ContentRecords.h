#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "data/Enum.h"
#include "data/Table.h"
#include "engine/Sprite.h"

namespace game {

// Quests, factions, portraits, companions, titles, activities, repute, prayer, the seashell game
// and the five elements. Every attribute Parse reads is required unless marked optional (an absent
// optional text is empty); a missing element or attribute, or a value that does not parse, throws
// GameDataError naming the element and the attribute.

// One quest. PrevTask and TaskClass chain the quests of one line.
struct TaskDataXML {
  std::int32_t ID = 0;
  std::int32_t TaskClass = 0;
  std::string Title;
  std::int32_t PrevTask = 0;
  std::int32_t NextTask = 0;
  std::int32_t MinLevel = 0;
  std::int32_t MaxLevel = 0;
  std::int32_t SexCondition = 0;
  std::int32_t OccupCondition = 0;
  std::string AcceptTalk;     // optional
  std::string DoingTalk;      // optional
  std::string QuestionTable;  // optional
  std::string CompleteTalk;   // optional
  std::int32_t SourceNPC = 0;
  std::int32_t SourceMapCode = 0;
  std::int32_t DestMapCode = 0;
  std::int32_t DestNPC = 0;
  std::int32_t TargetNPC = 0;
  std::int32_t TargetMapCode = 0;
  std::int32_t TargetType = 0;
  std::string PropsName;  // optional
  std::int32_t FallPercent = 0;
  std::int32_t TargetNum = 0;
  std::string TargetPos;        // optional
  std::string Taskaward;        // optional
  std::string OtherTaskaward;   // optional
  std::string RandomTaskaward;  // optional
  std::int32_t BacKhoa = 0;
  std::int32_t Bac = 0;
  std::int32_t DongKhoa = 0;
  std::int32_t Experienceaward = 0;
  std::int32_t Point1 = 0;
  std::int32_t Point2 = 0;
  std::int32_t Point3 = 0;
  std::int32_t Point4 = 0;
  std::int32_t Point5 = 0;
  std::int32_t GoodsEndTime = 0;
  std::int32_t BuffID = 0;
  std::string Teleports;  // optional

  static TaskDataXML Parse(const pugi::xml_node& element);
};

// A faction with its sub-factions.
struct FactionXML {
  struct Sub {
    std::int32_t ID = 0;
    std::string Name;
    // The file holds a number; only 1 means physical.
    bool IsPhysical = false;
    std::vector<std::int32_t> SkillIDs;  // one per <Skill ID="...">

    static Sub Parse(const pugi::xml_node& element);
  };

  std::int32_t ID = 0;
  std::string Name;
  Enum::Elemental Elemental = Enum::Elemental::NONE;  // written as its number
  Enum::Sex Gender = Enum::Sex::MALE;                 // attribute Sex, written as its number
  Table<std::int64_t, Sub> Subs;                      // a later Sub with the same ID replaces

  static FactionXML Parse(const pugi::xml_node& element);
};

// The texts and pictures of a faction at role creation.
struct FactionIntroXML {
  std::int32_t ID = 0;
  std::string Description;
  std::string TypeDesc;
  std::int32_t DiffRate = 0;
  std::string Icon;
  std::string ActiveIcon;
  std::string Logo;
  std::string BG;
  std::string BG1;
  std::string BG2;
  std::string BGG;  // read from BG: always equal to it
  std::string BG11;
  std::string BG22;
  std::string VideoBundle;
  std::string Video;

  static FactionIntroXML Parse(const pugi::xml_node& element);
};

// A portrait a role can take.
struct RoleAvartaXML {
  std::int32_t ID = 0;
  std::string Name;
  std::int32_t Sex = 0;
  bool IsDefaultTake = false;
  std::string BundleDir;
  std::string AtlasName;
  std::string SpriteName;  // attribute Sprite

  static RoleAvartaXML Parse(const pugi::xml_node& element);
};

// The companion rules, from the sections of the file's root.
struct PetConfigXML {
  struct FeedItem {
    std::int32_t ItemID = 0;
    std::int32_t Point = 0;
  };
  struct SkillScroll {
    std::int32_t ItemID = 0;
    std::int32_t SkillID = 0;
  };
  struct SkillLevelUpData {
    std::int32_t Rate = 0;
    std::int32_t RequireEnlightenment = 0;
  };

  // <Limitation>
  std::int32_t MaxCanTake = 0;
  std::int32_t MaxLevel = 0;
  std::int32_t MaxSkill = 0;
  std::int32_t MaxJoy = 0;
  std::int32_t MaxLife = 0;
  // <Base>; the two CallFightRequịre names are spelt so in the files.
  std::int32_t BaseAttackSkillID = 0;
  std::int32_t LevelUpRemainPoints = 0;
  std::int32_t DieLoseLife = 0;
  std::int32_t CallFightRequịreJoyOver = 0;
  std::int32_t CallFightRequịreLifeOver = 0;
  std::int32_t CallFightCostJoy = 0;
  std::int32_t SubJoyInterval = 0;
  std::int32_t OwnerExpP = 0;
  // <Items>
  std::int32_t ResetAttributesItemID = 0;
  std::int32_t SkillStudyMedicineItemID = 0;
  // <Feed>: <Joyful>, <Life> and <Enlightenment>, keyed by ItemID.
  Table<std::int32_t, FeedItem> FeedJoyItems;
  Table<std::int32_t, FeedItem> FeedLifeItems;
  Table<std::int32_t, FeedItem> FeedEnlightenmentItems;
  std::vector<std::int32_t> LevelUpExps;          // <ExpList>, in order
  Table<std::int32_t, SkillScroll> SkillScrolls;  // <Scrolls>, keyed by ItemID
  std::vector<SkillLevelUpData> SkillLevelUps;    // <SkillLevelUp>, in order
  std::vector<std::int32_t> SkillStudyRates;      // <SkillStudyRates>, in order

  static PetConfigXML Parse(const pugi::xml_node& root);
};

// A companion template.
struct PetDataXML {
  std::int32_t ID = 0;
  std::string ResID;
  std::string Name;
  std::string TypeDesc;
  std::int32_t HP = 0;
  std::int32_t Str = 0;
  std::int32_t Dex = 0;
  std::int32_t Sta = 0;
  std::int32_t Int = 0;
  std::int32_t StrToPAtk = 0;
  std::int32_t DexToHit = 0;
  std::int32_t DexToDodge = 0;
  std::int32_t StaToHP = 0;
  std::int32_t IntToMAtk = 0;
  std::int32_t StrPerLevel = 0;
  std::int32_t DexPerLevel = 0;
  std::int32_t StaPerLevel = 0;
  std::int32_t IntPerLevel = 0;
  std::vector<std::int32_t> Skills;  // ";"-separated; an empty text is no skill

  static PetDataXML Parse(const pugi::xml_node& element);
};

// Titles. SpriteNames are the Name attributes of the <Sprite> children, in order: the frames of an
// animated title in the atlas AtlasName of the archive BundleDir.
struct KTitleXML {
  std::int32_t ID = 0;
  std::string Text;
  std::string Description;
  std::int32_t Duration = 0;

  static KTitleXML Parse(const pugi::xml_node& element);
};

struct KSpecialTitleXML {
  std::int32_t ID = 0;
  std::int64_t Duration = 0;
  std::int32_t EffectID = 0;
  std::string BundleDir;
  std::string AtlasName;
  std::int32_t AnimationSpeed = 0;
  std::vector<std::string> SpriteNames;

  static KSpecialTitleXML Parse(const pugi::xml_node& element);
};

struct MantleTitleXML {
  std::int32_t RoleValue = 0;
  float AnimationSpeed = 0;
  float Scale = 0;
  std::string BundleDir;
  std::string AtlasName;
  std::vector<std::string> SpriteNames;

  static MantleTitleXML Parse(const pugi::xml_node& element);
};

struct OfficeTitleXML {
  std::int32_t ID = 0;
  float AnimationSpeed = 0;
  float Scale = 0;
  std::string BundleDir;
  std::string AtlasName;
  std::int32_t EffectID = 0;
  std::vector<std::string> SpriteNames;

  static OfficeTitleXML Parse(const pugi::xml_node& element);
};

enum class ActivityState : std::int32_t { CANJOIN = 0, OPEN = 1, HASEND = 2, NOTOPEN = 3 };

// A scheduled activity. The state and the times are taken against a server time the caller gives
// (RBGlobal::GetServerTime in the game: milliseconds since 0001-01-01, local time).
struct ActivityXML {
  struct ActivityTime {
    std::int32_t Hour = 0;  // attribute Hours
    std::int32_t Minute = 0;

    // "HH:MM", hour and minute each padded with "0" to at least two digits.
    std::string ToString() const;
  };

  std::int32_t ID = 0;
  std::string ActivityName;
  std::int32_t MapCode = 0;
  std::int32_t NPCID = 0;
  std::int32_t LevelJoin = 0;
  std::string MsgTips;  // optional
  // Attribute _State: a member's name or its number.
  ActivityState State = ActivityState::CANJOIN;
  std::vector<std::int32_t> DayOfWeek;   // split at one space
  std::vector<std::int32_t> ItemReward;  // the text of each <ItemReward>
  std::vector<ActivityTime> Time;        // each <Time Hours="..." Minute="...">

  static ActivityXML Parse(const pugi::xml_node& element);

  // Stored NOTOPEN stays; no time is CANJOIN. At an hour of the schedule, d = minute - its minute:
  // d <= 0 CANJOIN, 5..9 OPEN, above 10 HASEND, else (1..4 and 10) the stored state. At another
  // hour, CANJOIN while a later hour is scheduled, else HASEND.
  ActivityState GetActivityState(std::int64_t serverTime) const;
  // Every time, joined with ", ".
  std::string GetActivityTimes() const;
  // The two earliest of today's times at or after the server time, joined with ", ".
  std::string GetNearestActivityTimes(std::int64_t serverTime) const;
};

// Reputation: camps, their classes and the classes' levels. The file's names are lower case.
struct ReputeLevel {
  std::int32_t Id = 0;
  std::string Name;
  std::int32_t LevelUp = 0;
  std::int32_t RequireLevel = 0;  // optional, 0 when absent

  static ReputeLevel Parse(const pugi::xml_node& element);
};

struct ReputeClass {
  std::int32_t Id = 0;
  std::string Name;
  std::int32_t DefaultLevel = 0;
  std::int32_t DailyLimit = 0;
  std::string Tips;  // optional
  std::vector<ReputeLevel> Level;

  static ReputeClass Parse(const pugi::xml_node& element);
};

struct ReputeCamp {
  std::int32_t Id = 0;
  std::string Name;
  std::vector<ReputeClass> Class;

  static ReputeCamp Parse(const pugi::xml_node& element);
};

struct Repute {
  std::vector<ReputeCamp> Camp;

  static Repute Parse(const pugi::xml_node& root);
};

// One prayer result. Items and Buffs are written "a_b;c_d": at least one pair, each with its "_".
struct PlayerPrayXML {
  std::string Result;
  std::int32_t Repute = 0;
  std::string PrayWord;
  std::string PrayThing;
  std::vector<std::pair<std::int32_t, std::int32_t>> Items;
  std::vector<std::pair<std::int32_t, std::int32_t>> Buffs;

  static PlayerPrayXML Parse(const pugi::xml_node& element);
};

enum class SeashellCircleCellType : std::int32_t { GatherMakePoint = 0, Money = 1, BoundToken = 2, CrystalStone = 3 };

// The seashell-circle game. Unlike every other list of the game data, its ";"-separated lists skip
// an entry that does not parse, with a warning in the log.
struct RBSeashellCircle {
  struct BetRate {
    std::int32_t Bet_2 = 0;
    std::int32_t Bet_10 = 0;
    std::int32_t Bet_50 = 0;
  };
  struct Cell {
    SeashellCircleCellType Type = SeashellCircleCellType::GatherMakePoint;  // written as its number
    std::string Name;
    std::vector<std::int32_t> ValuesByStage;  // attribute StageValues
    std::vector<std::int32_t> Position_1;
    std::vector<std::int32_t> Position_2;
    std::vector<std::int32_t> Position_3;
  };
  struct ExchangeSeashellStage {
    std::int32_t Stage = 0;  // attribute ID
    std::int32_t Value = 0;
  };
  struct TurnRateByStage {
    std::int32_t Stage = 0;  // attribute ID
    std::int32_t RateToSameType = 0;
    std::int32_t RateToPosition_1 = 0;
    std::int32_t RateToPosition_2 = 0;
    std::int32_t RateToPosition_3 = 0;
  };

  std::int32_t MinTimeTick = 0;
  std::int32_t MaxTimeTick = 0;
  std::int32_t MinRound = 0;
  std::int32_t MaxRound = 0;
  std::int32_t RateToTreasure = 0;
  std::vector<std::int32_t> TreasurePosition;
  BetRate BetRates;                                      // <BetRate>
  std::vector<Cell> Cells;                               // <Cells><Cell .../></Cells>
  std::vector<ExchangeSeashellStage> ExchangeSeashells;  // <ExchangeSeashell><Stage .../></ExchangeSeashell>
  std::vector<TurnRateByStage> TurnRateByStages;         // <TurnRate><Stage .../></TurnRate>

  static RBSeashellCircle Parse(const pugi::xml_node& root);
};

// The five elements' names and picture names.
struct ElementDataXML {
  std::int32_t ID = 0;
  std::string Name;
  std::string SmallImage;
  std::string NormalImage;
  std::string BigImage;

  static ElementDataXML Parse(const pugi::xml_node& element);
};

// The first five <Element> children, in this order; fewer is an error.
struct ElementXML {
  std::string BundleDir;
  std::string AtlasName;
  ElementDataXML Metal;
  ElementDataXML Wood;
  ElementDataXML Earth;
  ElementDataXML Water;
  ElementDataXML Fire;

  static ElementXML Parse(const pugi::xml_node& root);
};

// An element with its pictures, from ElementXML and the element atlas; a picture is null when the
// atlas has none of its name.
struct ElementData {
  Enum::Elemental ElementType = Enum::Elemental::NONE;
  std::string Name;
  std::shared_ptr<engine::Sprite> SmallSprite;
  std::shared_ptr<engine::Sprite> NormalSprite;
  std::shared_ptr<engine::Sprite> BigSprite;
};

}  // namespace game
