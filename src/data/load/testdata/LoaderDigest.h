#pragma once

// A digest of every table of the game-data registry, record by record in their order, so that a
// test can show a change to the load leaves what it loads as it was. Every field of every record
// goes in; pictures by name, shared records by their contents.

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "data/ActionSets.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/PropertyDefine.h"
#include "data/PropertyDictionary.h"
#include "data/SkillData.h"
#include "engine/Sprite.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace game::digest {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

template <class T>
concept Range = requires(const T& t) {
  t.begin();
  t.end();
};

// 64-bit FNV-1a over a fixed encoding: numbers as 8 bytes, reals by their bits, texts and lists
// with their lengths, absent values marked.
class Digest {
 public:
  std::uint64_t value() const { return hash_; }

  template <class... T>
  void operator()(const T&... fields) {
    (Add(fields), ...);
  }

  template <class T>
  void Add(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      Number(v ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      Number(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<T, float>) {
      Number(std::bit_cast<std::uint32_t>(v));
    } else if constexpr (std::is_same_v<T, double>) {
      Number(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(v)));
    } else if constexpr (std::is_integral_v<T>) {
      Number(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      Number(static_cast<std::int64_t>(v.size()));
      for (char c : v) Byte(static_cast<std::uint8_t>(c));
    } else if constexpr (IsSharedPtr<T>::value) {
      Number(v ? 1 : 0);
      if (v) Add(*v);
    } else if constexpr (IsOptional<T>::value) {
      Number(v ? 1 : 0);
      if (v) Add(*v);
    } else if constexpr (IsPair<T>::value) {
      Add(v.first);
      Add(v.second);
    } else if constexpr (IsVariant<T>::value) {
      Number(static_cast<std::int64_t>(v.index()));
      std::visit([this](const auto& alternative) { Add(alternative); }, v);
    } else if constexpr (Range<T>) {
      std::int64_t count = 0;
      for (const auto& element : v) {
        Add(element);
        ++count;
      }
      Number(count);
    } else {
      Fields(*this, v);  // a record: its own overload below
    }
  }

 private:
  void Byte(std::uint8_t b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ull;
  }
  void Number(std::int64_t n) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint64_t>(n) >> (8 * i)));
  }

  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

inline void Fields(Digest& d, const engine::Sprite& r) { d(r.name()); }
inline void Fields(Digest& d, const KMagicAttrib& r) { d(r.nAttribType, r.nValue, r.nType); }
inline void Fields(Digest& d, const PropertyDictionary& r) { d(r.GetDictionary()); }
inline void Fields(Digest& d, const Property& r) { d(r.ID, r.Name, r.SymbolName, r.Description, r.Type, r.IsPercent); }
inline void Fields(Digest& d, const MonsterDataXML& r) { d(r.ID, r.ResID, r.Name, r.ThuPhuc); }

// ---- items
inline void Fields(Digest& d, const BasicProp& r) {
  d(r.BasicPropType, r.BasicPropPA1Min, r.BasicPropPA1Max, r.BasicPropPA2Min, r.BasicPropPA2Max, r.BasicPropPA3Min,
    r.BasicPropPA3Max, r.Index);
}
inline void Fields(Digest& d, const ReqProp& r) { d(r.ReqPropType, r.ReqPropValue); }
inline void Fields(Digest& d, const ENH& r) {
  d(r.EnhTimes, r.EnhMAName, r.EnhMAPA1Min, r.EnhMAPA1Max, r.EnhMAPA2Min, r.EnhMAPA2Max, r.EnhMAPA3Min, r.EnhMAPA3Max);
}
inline void Fields(Digest& d, const BookAttr& r) {
  d(r.StrInitMin, r.StrInitMax, r.DexInitMin, r.DexInitMax, r.VitInitMin, r.VitInitMax, r.EngInitMin, r.EngInitMax,
    r.SkillID1, r.SkillID2, r.SkillID3, r.SkillID4);
}
inline void Fields(Digest& d, const Medicine& r) { d(r.MagicName, r.Value); }
inline void Fields(Digest& d, const PropMagic& r) { d(r.MagicName, r.MagicLevel, r.IsActive, r.Index); }
inline void Fields(Digest& d, const RiderProp& r) {
  d(r.RidePropType, r.RidePropPA1Min, r.RidePropPA1Max, r.RidePropPA2Min, r.RidePropPA2Max, r.RidePropPA3Min,
    r.RidePropPA3Max);
}
inline void Fields(Digest& d, const ItemData& r) {
  d(r.ItemID, r.ReqLevel, r.Name, r.IconBundleDir, r.IconAtlasName, r.MapSpriteBundleDir, r.MapSpriteAtlasName,
    r.Category, r.Genre, r.DetailType, r.ParticularType, r.Level, r.SuiteID, r.Icon, r.View, r.Intro, r.BindType,
    r.Series, r.Price, r.ItemValue, r.MakeCost, r.ResMale, r.ResFemale, r.ListBasicProp, r.ListReqProp, r.ListEnhance,
    r.BookProperty, r.MedicineProp, r.GreenProp, r.StoneProp, r.HiddenProp, r.RiderProp, r.FightPower, r.IsArtifact,
    r.ScriptID, r.ZhenSkillID, r.NearbyZhenSkill);
}
inline void Fields(Digest& d, const MagicAttribLevel& r) {
  d(r.Name, r.Level, r.MagicName, r.MAGIC_ID, r.MA1Min, r.MA1Max, r.MA2Min, r.MA2Max, r.MA3Min, r.MA3Max, r.ReqLevel,
    r.ItemValue, r.Series, r.Suffix, r.IsDarkness, r.MA4Min, r.MA4Max, r.MA5Min, r.MA5Max);
  d(r.SWORD, r.BLADE, r.WAND, r.SPEAR, r.HAMMER, r.DUALBLADES, r.DARTS, r.KNIFE, r.CROSSBOW, r.ARMOR, r.RING,
    r.NECKLACE, r.AMULET, r.BOOT, r.BELT, r.HELM, r.CUFF, r.SACHET, r.PENDANT, r.METAL, r.WOOD, r.WATER, r.FIRE,
    r.EARTH, r.PET_HELM, r.PET_ARMOR, r.PET_AMULET, r.PET_BELT, r.PET_WEAPON, r.PET_BOOT, r.PET_CUFF, r.PET_NECK,
    r.PET_RING);
}
inline void Fields(Digest& d, const SuiteActive& r) { d(r.SuiteName, r.SuiteMAPA1, r.SuiteMAPA2, r.SuiteMAPA3); }
inline void Fields(Digest& d, const SuiteActiveProp& r) {
  d(r.SuiteID, r.Name, r.Head, r.Body, r.Belt, r.Weapon, r.Foot, r.Cuff, r.Amulet, r.Ring, r.Necklace, r.Pendant,
    r.ListActive);
}
inline void Fields(Digest& d, const ActiveByItem& r) { d(r.Pos1, r.Pos2); }
inline void Fields(Digest& d, const MagicSource& r) { d(r.MagicName, r.Index); }
inline void Fields(Digest& d, const MagicDesc& r) { d(r.MagicName, r.ListValue); }
inline void Fields(Digest& d, const MagicCombine& r) { d(r.MagicSourceDef, r.MagicDescDef); }
inline void Fields(Digest& d, const Equip_Type_Rate& r) { d(r.EquipType, r.Value); }
inline void Fields(Digest& d, const Enhance_Value& r) { d(r.EnhanceTimes, r.Value); }
inline void Fields(Digest& d, const Strengthen_Value& r) { d(r.StrengthenTimes, r.Value); }
inline void Fields(Digest& d, const Equip_StarLevel& r) {
  d(r.EQUIP_DETAIL_TYPE, r.STAR_LEVEL, r.EQUIP_LEVEL_1, r.EQUIP_LEVEL_2, r.EQUIP_LEVEL_3, r.EQUIP_LEVEL_4,
    r.EQUIP_LEVEL_5, r.EQUIP_LEVEL_6, r.EQUIP_LEVEL_7, r.EQUIP_LEVEL_8, r.EQUIP_LEVEL_9, r.EQUIP_LEVEL_10,
    r.EQUIP_LEVEL_11, r.EQUIP_LEVEL_12, r.EQUIP_LEVEL_13, r.EQUIP_LEVEL_14, r.EQUIP_LEVEL_15, r.EQUIP_LEVEL_16);
}
inline void Fields(Digest& d, const Equip_Random_Pos& r) { d(r.MAGIC_POS, r.Value); }
inline void Fields(Digest& d, const Equip_Level& r) { d(r.Level, r.Value); }
inline void Fields(Digest& d, const StarLevelStruct& r) {
  d(r.Value, r.StarLevel, r.NameColor, r.EmptyStar, r.FillStar);
}
inline void Fields(Digest& d, const ItemValueCaculation& r) {
  d(r.Magic_Combine_Def, r.List_Equip_Type_Rate, r.List_Enhance_Value, r.List_Strengthen_Value, r.List_Equip_StarLevel,
    r.List_Equip_Random_Pos, r.List_Equip_Level, r.List_StarLevelStruct);
}
inline void Fields(Digest& d, const SingNetExp& r) { d(r.Level, r.UpgardeExp, r.Value); }
inline void Fields(Digest& d, const EquipRefineXML& r) { d(r.RecipeItemID, r.SourceEquipID, r.ProductEquipID, r.Fee); }
inline void Fields(Digest& d, const EquipRefineStoneXML& r) {
  d(r.SourceEquipID, r.SourceEquipID1, r.SourceEquipID2, r.SourceEquipID3, r.ProductEquipID, r.Fee);
}
inline void Fields(Digest& d, const LifeSkillData& r) { d(r.Name, r.Gene, r.Belong); }
inline void Fields(Digest& d, const RecipeDesc& r) { d(r.KindId, r.Name); }
inline void Fields(Digest& d, const ItemCraf& r) { d(r.Rate, r.ItemTemplateID); }
inline void Fields(Digest& d, const ItemStuff& r) { d(r.Number, r.ItemTemplateID); }
inline void Fields(Digest& d, const Recipe& r) {
  d(r.ID, r.Category, r.Kind, r.Belong, r.SkillLevel, r.Cost, r.ExpGain, r.MakeTime, r.ListProduceOut,
    r.ListStuffRequest);
}
inline void Fields(Digest& d, const LifeSkillExp& r) { d(r.Level, r.Exp); }
inline void Fields(Digest& d, const LifeSkill& r) { d(r.TotalSkill, r.TotalRecipeDesc, r.TotalRecipe, r.TotalExp); }

// ---- skills
inline void Fields(Digest& d, const SkillConfigAttribute::ValueByLevel& r) { d(r.Level, r.Value); }
inline void Fields(Digest& d, const SkillConfigAttribute::Symbol& r) { d(r.Name, r.Values); }
inline void Fields(Digest& d, const SkillConfigAttribute& r) { d(r.PropertyName, r.Symbols); }
inline void Fields(Digest& d, const SkillDataEx& r) {
  d(r.ID, r.Name, r.ShortDesc, r.FullDesc, r.Type, r.FactionID, r.SubID, r.IconBundleDir, r.IconAtlasName, r.Icon,
    r.CastEffectID, r.MaleCastSound, r.FemaleCastSound, r.StateEffectID, r.IsArua, r.AttackRadius, r.CastActionID,
    r.IsPhysical, r.TargetType, r.StartSkillID, r.FinishSkillID, r.VanishSkillID, r.RequireLevel, r.MaxSkillLevel,
    r.WeaponLimit, r.HorseLimit, r.RawPropertiesConfig, r.Properties, r.ElementalSeries, r.FixedAttackActionCount,
    r.IsSkillNoTarget, r.SkillCostType, r.AutoIndex, r.IsSkillNoAddAttackSpeedCooldown);
}
inline void Fields(Digest& d, const RelatedSkill& r) { d(r.ID, r.Properties); }
inline void Fields(Digest& d, const EnchantSkill& r) { d(r.ID, r.Name, r.RelatedSkills); }
inline void Fields(Digest& d, const AutoSkill::ValueByLevel& r) { d(r.Level, r.Value); }
inline void Fields(Digest& d, const AutoSkill& r) {
  d(r.StackCount, r.ID, r.Name, r.Type, r.CastPercentByLevel, r.CastSkillID, r.CastSkillLevelByLevel, r.ParentSkillID,
    r.DelayPerCastByLevel, r.MaxCastCountByLevel, r.ActivateIfLostBuff, r.ActivateIfHitTarget,
    r.ActivateWhenHPPercentDropBelow, r.ActivateWhenBeHit, r.ActivateWhenDoCritHit, r.ActivateAfterDie,
    r.ActivateAfterDoTotalCritHit, r.ActivateWhenBeHitBySkills, r.ActivateWhenHitWithSkills,
    r.ActivateIfNoUseSkillForFrame, r.ActivateIfNoUseSkillCauseLostInvisibilityForFrame, r.ActivateEachFrame);
}
inline void Fields(Digest& d, const StateEffectXML& r) {
  d(r.ID, r.PosType, r.Layer, r.EffectBundle, r.IconBundle, r.IconName, r.Loop, r.IsBuff, r.Description, r.PosX,
    r.PosY);
}
inline void Fields(Digest& d, const BulletConfig& r) {
  d(r.ID, r.Name, r.MoveKind, r.IsFollowTarget, r.StartHeight, r.ExplodeRadius, r.DamageInterval, r.LifeTime,
    r.MoveSpeed, r.LoopAnimation, r.ExplodeRadiusAddTimes);
}

// ---- action sets and the binary tables
inline void Fields(Digest& d, const RgbaColor& r) { d(r.r, r.g, r.b, r.a); }
inline void Fields(Digest& d, const CharacterActionSetXML::Component& r) { d(r.Code, r.ID, r.BundleDir); }
inline void Fields(Digest& d, const CharacterActionSetXML& r) {
  d(r.MaleWind, r.MaleWindByCode, r.MaleTrangSuc, r.MaleTrangSucByCode, r.MaleGarment, r.MaleGarmentByCode,
    r.MaleOuthat, r.MaleOuthatByCode, r.MaleArmor, r.MaleArmorByCode, r.MaleHead, r.MaleHeadByCode, r.MaleMantle,
    r.MaleMantleByCode, r.MaleWeapon, r.MaleWeaponByCode, r.FemaleTrangSuc, r.FemaleTrangSucByCode, r.FemaleWind,
    r.FemaleWindByCode, r.FemaleGarment, r.FemaleGarmentByCode, r.FemaleOuthat, r.FemaleOuthatByCode, r.FemaleArmor,
    r.FemaleArmorByCode, r.FemaleHead, r.FemaleHeadByCode, r.FemaleMantle, r.FemaleMantleByCode, r.FemaleWeapon,
    r.FemaleWeaponByCode, r.Rider, r.RiderByCode);
}
inline void Fields(Digest& d, const CharacterActionSetLayerSort::ActionInfo& r) { d(r.Name, r.Dirs, r.Layers); }
inline void Fields(Digest& d, const CharacterActionSetLayerSort& r) { d(r.MaleActions, r.FemaleActions); }
inline void Fields(Digest& d, const MonsterActionSetXML::Component& r) {
  d(r.ID, r.Use8Dir, r.BundleDir, r.PosX, r.PosY, r.Height, r.AutoFlip);
}
inline void Fields(Digest& d, const MonsterActionSetXML& r) { d(r.Monsters); }
inline void Fields(Digest& d, const BulletResData& r) {
  d(r.ResID, r.Name, r.BundleDir, r.PosX, r.PosY, r.ExplodePosX, r.ExplodePosY, r.HasFlyAction, r.HasFadeOutAction,
    r.HasExplodeAction, r.FlyAnimDuration, r.FadeOutAnimDuration, r.ExplodeAnimDuration, r.Use8Dir, r.Use16Dir,
    r.Use32Dir, r.AutoRotate, r.UseTrailEffect, r.TrailDuration, r.TrailPeriod);
}
inline void Fields(Digest& d, const BulletActionSetXML& r) { d(r.SoundBundleDir, r.ResDatas); }
inline void Fields(Digest& d, const WeaponEnhanceConfigXML::EffectDetails& r) {
  d(r.Level, r.BodyGlowColorFrom, r.BodyGlowColorTo, r.BodyGlowThreshold, r.BodyAlpha, r.StarColor, r.StarAlpha);
}
inline void Fields(Digest& d, const WeaponEnhanceConfigXML::EffectBySeries& r) { d(r.Series, r.EffectsByLevel); }
inline void Fields(Digest& d, const WeaponEnhanceConfigXML& r) { d(r.Category, r.EffectsBySeries); }
inline void Fields(Digest& d, const CharacterAnimationManager::PlayerAction& r) { d(r.Type, r.Ride, r.Normal); }
inline void Fields(Digest& d, const CharacterAnimationManager::ActionByWeapon& r) { d(r.WeaponID, r.Actions); }
inline void Fields(Digest& d, const CharacterAnimationManager::SoundByAction& r) { d(r.ActionName, r.SoundName); }
inline void Fields(Digest& d, const MonsterActionSetSound& r) {
  d(r.ResID, r.FightStand, r.NormalStand, r.Run, r.Wound, r.Die, r.NormalAttack, r.CritAttack);
}
inline void Fields(Digest& d, const BulletAnimationManager::SoundInfo& r) {
  d(r.ID, r.SoundFly, r.SoundFadeOut, r.SoundExplode);
}

// ---- maps
inline void Fields(Digest& d, const Config::Map& r) {
  d(r.ID, r.Name, r.Code, r.Width, r.Height, r.MusicBundle, r.ImageFolder, r.PartWidth, r.PartHeight, r.HorizontalCount,
    r.VerticalCount, r.Obstruction, r.Teleport, r.Zone, r.NPCList, r.MonsterList, r.GrowPointList, r.MapSetting,
    r.Level, r.MapType, r.ShowMiniMap);
}
inline void Fields(Digest& d, const AutoPathXML::MapGroup& r) { d(r.ID, r.Name, r.Maps); }
inline void Fields(Digest& d, const AutoPathXML::Node& r) {
  d(r.FromMapCode, r.ToMapCode, r.PosX, r.PosY, r.ToX, r.ToY, r.Weight);
}
inline void Fields(Digest& d, const AutoPathXML& r) { d(r.MapGroups, r.TeleportItems, r.TransferNPCs, r.Teleports); }
inline void Fields(Digest& d, const WorldMapXML::Place& r) { d(r.MapCode, r.IconName, r.IconPosX, r.IconPosY, r.Type); }
inline void Fields(Digest& d, const WorldMapXML::WayPort& r) { d(r.MapCode, r.IconPosX, r.IconPosY); }
inline void Fields(Digest& d, const WorldMapXML::World::Area& r) { d(r.ID, r.Name, r.PosX, r.PosY); }
inline void Fields(Digest& d, const WorldMapXML::World& r) { d(r.ImageFileName, r.Areas, r.Places); }
inline void Fields(Digest& d, const WorldMapXML::Area& r) { d(r.ID, r.ImageFileName, r.Places, r.WayPorts); }
inline void Fields(Digest& d, const WorldMapXML& r) { d(r.WorldMap, r.Areas); }
inline void Fields(Digest& d, const CrossServerMapXML::MapInfo& r) {
  d(r.MapName, r.IconName, r.IconPosX, r.IconPosY, r.Type, r.NPCMapCode, r.NPCID);
}
inline void Fields(Digest& d, const CrossServerMapXML& r) { d(r.Maps); }
inline void Fields(Digest& d, const ColonyMapXML& r) { d(r.MapID, r.Type, r.MapFightID, r.PosX, r.PosY, r.Star); }

// ---- content
inline void Fields(Digest& d, const TaskDataXML& r) {
  d(r.ID, r.TaskClass, r.Title, r.PrevTask, r.NextTask, r.MinLevel, r.MaxLevel, r.SexCondition, r.OccupCondition,
    r.AcceptTalk, r.DoingTalk, r.QuestionTable, r.CompleteTalk, r.SourceNPC, r.SourceMapCode, r.DestMapCode, r.DestNPC,
    r.TargetNPC, r.TargetMapCode, r.TargetType, r.PropsName, r.FallPercent, r.TargetNum, r.TargetPos, r.Taskaward,
    r.OtherTaskaward, r.RandomTaskaward, r.BacKhoa, r.Bac, r.DongKhoa, r.Experienceaward, r.Point1, r.Point2, r.Point3,
    r.Point4, r.Point5, r.GoodsEndTime, r.BuffID, r.Teleports);
}
inline void Fields(Digest& d, const FactionXML::Sub& r) { d(r.ID, r.Name, r.IsPhysical, r.SkillIDs); }
inline void Fields(Digest& d, const FactionXML& r) { d(r.ID, r.Name, r.Elemental, r.Gender, r.Subs); }
inline void Fields(Digest& d, const FactionIntroXML& r) {
  d(r.ID, r.Description, r.TypeDesc, r.DiffRate, r.Icon, r.ActiveIcon, r.Logo, r.BG, r.BG1, r.BG2, r.BGG, r.BG11,
    r.BG22, r.VideoBundle, r.Video);
}
inline void Fields(Digest& d, const RoleAvartaXML& r) {
  d(r.ID, r.Name, r.Sex, r.IsDefaultTake, r.BundleDir, r.AtlasName, r.SpriteName);
}
inline void Fields(Digest& d, const PetConfigXML::FeedItem& r) { d(r.ItemID, r.Point); }
inline void Fields(Digest& d, const PetConfigXML::SkillScroll& r) { d(r.ItemID, r.SkillID); }
inline void Fields(Digest& d, const PetConfigXML::SkillLevelUpData& r) { d(r.Rate, r.RequireEnlightenment); }
inline void Fields(Digest& d, const PetConfigXML& r) {
  d(r.MaxCanTake, r.MaxLevel, r.MaxSkill, r.MaxJoy, r.MaxLife, r.BaseAttackSkillID, r.LevelUpRemainPoints,
    r.DieLoseLife, r.CallFightRequịreJoyOver, r.CallFightRequịreLifeOver, r.CallFightCostJoy, r.SubJoyInterval,
    r.OwnerExpP, r.ResetAttributesItemID, r.SkillStudyMedicineItemID, r.FeedJoyItems, r.FeedLifeItems,
    r.FeedEnlightenmentItems, r.LevelUpExps, r.SkillScrolls, r.SkillLevelUps, r.SkillStudyRates);
}
inline void Fields(Digest& d, const PetDataXML& r) {
  d(r.ID, r.ResID, r.Name, r.TypeDesc, r.HP, r.Str, r.Dex, r.Sta, r.Int, r.StrToPAtk, r.DexToHit, r.DexToDodge,
    r.StaToHP, r.IntToMAtk, r.StrPerLevel, r.DexPerLevel, r.StaPerLevel, r.IntPerLevel, r.Skills);
}
inline void Fields(Digest& d, const KTitleXML& r) { d(r.ID, r.Text, r.Description, r.Duration); }
inline void Fields(Digest& d, const KSpecialTitleXML& r) {
  d(r.ID, r.Duration, r.EffectID, r.BundleDir, r.AtlasName, r.AnimationSpeed, r.SpriteNames);
}
inline void Fields(Digest& d, const MantleTitleXML& r) {
  d(r.RoleValue, r.AnimationSpeed, r.Scale, r.BundleDir, r.AtlasName, r.SpriteNames);
}
inline void Fields(Digest& d, const OfficeTitleXML& r) {
  d(r.ID, r.AnimationSpeed, r.Scale, r.BundleDir, r.AtlasName, r.EffectID, r.SpriteNames);
}
inline void Fields(Digest& d, const ActivityXML::ActivityTime& r) { d(r.Hour, r.Minute); }
inline void Fields(Digest& d, const ActivityXML& r) {
  d(r.ID, r.ActivityName, r.MapCode, r.NPCID, r.LevelJoin, r.MsgTips, r.State, r.DayOfWeek, r.ItemReward, r.Time);
}
inline void Fields(Digest& d, const ReputeLevel& r) { d(r.Id, r.Name, r.LevelUp, r.RequireLevel); }
inline void Fields(Digest& d, const ReputeClass& r) { d(r.Id, r.Name, r.DefaultLevel, r.DailyLimit, r.Tips, r.Level); }
inline void Fields(Digest& d, const ReputeCamp& r) { d(r.Id, r.Name, r.Class); }
inline void Fields(Digest& d, const Repute& r) { d(r.Camp); }
inline void Fields(Digest& d, const PlayerPrayXML& r) {
  d(r.Result, r.Repute, r.PrayWord, r.PrayThing, r.Items, r.Buffs);
}
inline void Fields(Digest& d, const RBSeashellCircle::BetRate& r) { d(r.Bet_2, r.Bet_10, r.Bet_50); }
inline void Fields(Digest& d, const RBSeashellCircle::Cell& r) {
  d(r.Type, r.Name, r.ValuesByStage, r.Position_1, r.Position_2, r.Position_3);
}
inline void Fields(Digest& d, const RBSeashellCircle::ExchangeSeashellStage& r) { d(r.Stage, r.Value); }
inline void Fields(Digest& d, const RBSeashellCircle::TurnRateByStage& r) {
  d(r.Stage, r.RateToSameType, r.RateToPosition_1, r.RateToPosition_2, r.RateToPosition_3);
}
inline void Fields(Digest& d, const RBSeashellCircle& r) {
  d(r.MinTimeTick, r.MaxTimeTick, r.MinRound, r.MaxRound, r.RateToTreasure, r.TreasurePosition, r.BetRates, r.Cells,
    r.ExchangeSeashells, r.TurnRateByStages);
}
inline void Fields(Digest& d, const ElementDataXML& r) { d(r.ID, r.Name, r.SmallImage, r.NormalImage, r.BigImage); }
inline void Fields(Digest& d, const ElementXML& r) {
  d(r.BundleDir, r.AtlasName, r.Metal, r.Wood, r.Earth, r.Water, r.Fire);
}
inline void Fields(Digest& d, const ElementData& r) {
  d(r.ElementType, r.Name, r.SmallSprite, r.NormalSprite, r.BigSprite);
}

template <class T>
std::uint64_t Of(const T& table) {
  Digest d;
  d(table);
  return d.value();
}

// Every table of the registry with its digest, in the registry's order.
inline std::vector<std::pair<std::string, std::uint64_t>> TableDigests() {
  const auto& character = CharacterAnimationManager::Instance();
  return {
      {"PropertiesBySymbolName", Of(PropertyDefine::PropertiesBySymbolName)},
      {"PropertiesByID", Of(PropertyDefine::PropertiesByID)},
      {"ListMonsters", Of(Loader::ListMonsters)},
      {"Items", Of(Loader::Items)},
      {"MagicAttribLevels", Of(Loader::MagicAttribLevels)},
      {"SuiteActiveProps", Of(Loader::SuiteActiveProps)},
      {"g_anEquipActive", Of(Loader::g_anEquipActive)},
      {"ItemValues", Of(Loader::ItemValues)},
      {"SignetExps", Of(Loader::SignetExps)},
      {"EquipRefineRecipesStone", Of(Loader::EquipRefineRecipesStone)},
      {"EquipRefineRecipes", Of(Loader::EquipRefineRecipes)},
      {"LifeSkills", Of(Loader::LifeSkills)},
      {"Series", Of(std::vector<std::array<std::int32_t, 6>>{Loader::g_nAccrueSeries, Loader::g_nConquerSeries,
                                                             Loader::g_nAccruedSeries, Loader::g_nConqueredSeries})},
      {"Skills", Of(Loader::Skills)},
      {"SkillAttributeLists", Of(Loader::SkillAttributeLists)},
      {"EnchantSkills", Of(Loader::EnchantSkills)},
      {"AutoSkills", Of(Loader::AutoSkills)},
      {"ListEffects", Of(Loader::ListEffects)},
      {"BulletConfigs", Of(Loader::BulletConfigs)},
      {"CharacterActionSetXML", Of(Loader::CharacterActionSetXML)},
      {"CharacterActionSetLayerSort", Of(Loader::CharacterActionSetLayerSort)},
      {"MonsterActionSetXML", Of(Loader::MonsterActionSetXML)},
      {"BulletActionSetXML", Of(Loader::BulletActionSetXML)},
      {"WeaponEnhanceConfigXMLs", Of(Loader::WeaponEnhanceConfigXMLs)},
      {"ActionNames", Of(character.ActionNames)},
      {"MaleSounds", Of(character.MaleSounds)},
      {"FemaleSounds", Of(character.FemaleSounds)},
      {"MonsterSounds", Of(MonsterAnimationManager::Instance().Sounds)},
      {"BulletSounds", Of(BulletAnimationManager::Instance().Sounds)},
      {"Maps", Of(Loader::Maps)},
      {"AutoPaths", Of(Loader::AutoPaths)},
      {"WorldMap", Of(Loader::WorldMap)},
      {"CrossServerMap", Of(Loader::CrossServerMap)},
      {"ColonyMaps", Of(Loader::ColonyMaps)},
      {"Tasks", Of(Loader::Tasks)},
      {"Factions", Of(Loader::Factions)},
      {"FactionIntros", Of(Loader::FactionIntros)},
      {"RoleAvartas", Of(Loader::RoleAvartas)},
      {"PetConfig", Of(Loader::PetConfig)},
      {"ListPets", Of(Loader::ListPets)},
      {"RoleTitles", Of(Loader::RoleTitles)},
      {"SpecialTitles", Of(Loader::SpecialTitles)},
      {"MantleTitles", Of(Loader::MantleTitles)},
      {"OfficeTitles", Of(Loader::OfficeTitles)},
      {"Activities", Of(Loader::Activities)},
      {"Reputes", Of(Loader::Reputes)},
      {"PlayerPrays", Of(Loader::PlayerPrays)},
      {"SeashellCircleInfo", Of(Loader::SeashellCircleInfo)},
      {"ElementXML", Of(Loader::ElementXML)},
      {"Elements", Of(Loader::Elements)},
      {"SoundBundleDirs",
       Of(std::vector<std::string>{Loader::CharacterActionSetSoundBundleDir, Loader::MonsterActionSetSoundBundleDir,
                                   Loader::SkillCastSoundBundleDir})},
  };
}

}  // namespace game::digest
