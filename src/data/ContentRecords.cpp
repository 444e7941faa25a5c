/*
 * Turns pugixml elements into the game's content records and answers schedule questions about
 * activities. Each Parse fills a local record through the small typed readers at the top and
 * returns it by value, so a GameDataError thrown midway leaves no half-filled record with the
 * caller. Records with nested parts call the Parse of the inner type or loop over the child
 * elements in document order. The activity methods work only from the parsed schedule and the
 * server time passed in, and keep no state between calls.
 */
#include "data/ContentRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "data/XmlAttributes.h"
#include "engine/Log.h"

namespace game {

namespace {

// From an element or, for a record of many attributes, from its index.
template <class Source>
std::int32_t ReadInt(const Source& e, const char* name) {
  return XmlAttributes::Required<std::int32_t>(e, name);
}
template <class Source>
std::string ReadText(const Source& e, const char* name) {
  return XmlAttributes::Required<std::string>(e, name);
}
// The default is an empty text, so a caller cannot tell an absent attribute from one written as
// "".
template <class Source>
std::string ReadOptionalText(const Source& e, const char* name) {
  return XmlAttributes::Optional<std::string>(e, name, {});
}

// The seashell game's lists go on past a bad entry.
std::vector<std::int32_t> LenientIntList(const pugi::xml_node& e, const char* name) {
  // Only the entries are treated leniently: an absent attribute still throws. A skipped entry
  // leaves no gap, so "3;x;5" gives {3, 5} and the 5 moves from index 2 to index 1.
  const std::string text = ReadText(e, name);
  std::vector<std::int32_t> values;
  for (std::string_view entry : XmlAttributes::Split(text, ';')) {
    if (std::optional<std::int32_t> value = XmlAttributes::Parse<std::int32_t>(entry)) {
      values.push_back(*value);
    } else {
      engine::Log::Warning(fmt::format("{0}: attribute \"{1}\" = \"{2}\": \"{3}\" is not a 32-bit integer, skipped",
                                       XmlAttributes::RecordName(e), name, text, entry));
    }
  }
  return values;
}

// Reads "5_10;7_2" as {5, 10} and {7, 2}, in the order written. One bad pair rejects the whole
// attribute, unlike LenientIntList.
std::vector<std::pair<std::int32_t, std::int32_t>> PairList(const pugi::xml_node& e, const char* name) {
  const std::string text = ReadText(e, name);
  if (text.empty()) XmlAttributes::Fail(e, name, "is empty; at least one pair a_b is needed");
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  for (std::string_view entry : XmlAttributes::Split(text, ';')) {
    // The split is at the first "_", so "1_2_3" leaves "2_3" as the second half.
    std::size_t bar = entry.find('_');
    if (bar == std::string_view::npos)
      XmlAttributes::Fail(e, name, fmt::format("= \"{0}\": the pair \"{1}\" has no \"_\"", text, entry));
    auto first = XmlAttributes::Parse<std::int32_t>(entry.substr(0, bar));
    auto second = XmlAttributes::Parse<std::int32_t>(entry.substr(bar + 1));
    if (!first || !second)
      XmlAttributes::Fail(e, name, fmt::format("= \"{0}\": the pair \"{1}\" is not two 32-bit integers", text, entry));
    // Both optionals hold a value here because Fail throws and does not return.
    pairs.emplace_back(*first, *second);
  }
  return pairs;
}

// No <Sprite> child gives an empty list and no error, but a <Sprite> without a Name throws.
std::vector<std::string> ReadSpriteNames(const pugi::xml_node& e) {
  std::vector<std::string> names;
  for (pugi::xml_node sprite : e.children("Sprite")) names.push_back(ReadText(sprite, "Name"));
  return names;
}

ActivityState ReadState(const pugi::xml_node& e) {
  // The order must match the numeric values of ActivityState, since a state written as a number is
  // used as an index into this array: "2" gives HASEND.
  static constexpr std::array<std::pair<std::string_view, ActivityState>, 4> kStates = {{
      {"CANJOIN", ActivityState::CANJOIN},
      {"OPEN", ActivityState::OPEN},
      {"HASEND", ActivityState::HASEND},
      {"NOTOPEN", ActivityState::NOTOPEN},
  }};
  const std::string text = ReadText(e, "_State");
  for (const auto& [name, state] : kStates) {
    if (text == name) return state;
  }
  // Reached only when no name matched. Names are compared exactly, so a lower-case "open" is not a
  // state.
  std::optional<std::int32_t> number = XmlAttributes::Parse<std::int32_t>(text);
  // The range is checked before indexing, so "4" or "-1" falls through to the error.
  if (number && *number >= 0 && *number < static_cast<std::int32_t>(kStates.size())) return kStates[*number].second;
  XmlAttributes::Fail(e, "_State", fmt::format("= \"{0}\" is not CANJOIN, OPEN, HASEND, NOTOPEN or 0 to 3", text));
}

// The units are 64-bit so that an hour multiplied by them is computed in 64 bits; in 32 bits the
// product would overflow from hour 597 on.
constexpr std::int64_t kMillisPerMinute = 60'000;
constexpr std::int64_t kMillisPerHour = 60 * kMillisPerMinute;
constexpr std::int64_t kMillisPerDay = 24 * kMillisPerHour;

// The built-in % takes the sign of a, so a time before the epoch would give a negative hour. Here
// FloorMod(-1, kMillisPerDay) is 86,399,999, the last millisecond of a day. b must be positive.
std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  std::int64_t r = a % b;
  return r < 0 ? r + b : r;
}

std::string PadTwo(std::int32_t value) {
  std::string text = std::to_string(value);
  // The test also guards the subtraction, which is unsigned and would wrap for a text longer than
  // two characters. 5 becomes "05"; 123 stays as it is.
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

// The pointers are only borrowed for the call. No times gives an empty text.
std::string Join(const std::vector<const ActivityXML::ActivityTime*>& times) {
  std::string text;
  for (const auto* t : times) {
    // An empty text means nothing has been added yet; this works because ToString always returns
    // at least the colon.
    if (!text.empty()) text += ", ";
    text += t->ToString();
  }
  return text;
}

}  // namespace

TaskDataXML TaskDataXML::Parse(const pugi::xml_node& element) {
  // The index stands in for the element in every read below, which is why the readers are
  // templates over their source.
  const XmlAttributeIndex e(element);
  TaskDataXML r;
  r.ID = ReadInt(e, "ID");
  r.TaskClass = ReadInt(e, "TaskClass");
  r.Title = ReadText(e, "Title");
  r.PrevTask = ReadInt(e, "PrevTask");
  r.NextTask = ReadInt(e, "NextTask");
  r.MinLevel = ReadInt(e, "MinLevel");
  r.MaxLevel = ReadInt(e, "MaxLevel");
  r.SexCondition = ReadInt(e, "SexCondition");
  r.OccupCondition = ReadInt(e, "OccupCondition");
  r.AcceptTalk = ReadOptionalText(e, "AcceptTalk");
  r.DoingTalk = ReadOptionalText(e, "DoingTalk");
  r.QuestionTable = ReadOptionalText(e, "QuestionTable");
  r.CompleteTalk = ReadOptionalText(e, "CompleteTalk");
  r.SourceNPC = ReadInt(e, "SourceNPC");
  r.SourceMapCode = ReadInt(e, "SourceMapCode");
  r.DestMapCode = ReadInt(e, "DestMapCode");
  r.DestNPC = ReadInt(e, "DestNPC");
  r.TargetNPC = ReadInt(e, "TargetNPC");
  r.TargetMapCode = ReadInt(e, "TargetMapCode");
  r.TargetType = ReadInt(e, "TargetType");
  r.PropsName = ReadOptionalText(e, "PropsName");
  r.FallPercent = ReadInt(e, "FallPercent");
  r.TargetNum = ReadInt(e, "TargetNum");
  r.TargetPos = ReadOptionalText(e, "TargetPos");
  r.Taskaward = ReadOptionalText(e, "Taskaward");
  r.OtherTaskaward = ReadOptionalText(e, "OtherTaskaward");
  r.RandomTaskaward = ReadOptionalText(e, "RandomTaskaward");
  r.BacKhoa = ReadInt(e, "BacKhoa");
  r.Bac = ReadInt(e, "Bac");
  r.DongKhoa = ReadInt(e, "DongKhoa");
  r.Experienceaward = ReadInt(e, "Experienceaward");
  r.Point1 = ReadInt(e, "Point1");
  r.Point2 = ReadInt(e, "Point2");
  r.Point3 = ReadInt(e, "Point3");
  r.Point4 = ReadInt(e, "Point4");
  r.Point5 = ReadInt(e, "Point5");
  r.GoodsEndTime = ReadInt(e, "GoodsEndTime");
  r.BuffID = ReadInt(e, "BuffID");
  r.Teleports = ReadOptionalText(e, "Teleports");
  return r;
}

FactionXML::Sub FactionXML::Sub::Parse(const pugi::xml_node& e) {
  Sub r;
  r.ID = ReadInt(e, "ID");
  r.Name = ReadText(e, "Name");
  // Any other number, such as 0 or 2, is false; a text that is not a number throws.
  r.IsPhysical = ReadInt(e, "IsPhysical") == 1;
  // The IDs keep document order, and repeats stay in the list.
  for (pugi::xml_node skill : e.children("Skill")) r.SkillIDs.push_back(ReadInt(skill, "ID"));
  return r;
}

FactionXML FactionXML::Parse(const pugi::xml_node& e) {
  FactionXML r;
  r.ID = ReadInt(e, "ID");
  r.Name = ReadText(e, "Name");
  r.Elemental = static_cast<Enum::Elemental>(ReadInt(e, "Elemental"));
  r.Gender = static_cast<Enum::Sex>(ReadInt(e, "Sex"));
  for (pugi::xml_node child : e.children("Sub")) {
    Sub sub = Sub::Parse(child);
    // The ID can be read and the Sub moved in one call, since moving a Sub merely copies its
    // integer ID. The key widens to 64 bits.
    r.Subs.Set(sub.ID, std::move(sub));
  }
  return r;
}

FactionIntroXML FactionIntroXML::Parse(const pugi::xml_node& e) {
  FactionIntroXML r;
  r.ID = ReadInt(e, "ID");
  r.Description = ReadText(e, "Description");
  r.TypeDesc = ReadText(e, "TypeDesc");
  r.DiffRate = ReadInt(e, "DiffRate");
  r.Icon = ReadText(e, "Icon");
  r.ActiveIcon = ReadText(e, "ActiveIcon");
  r.Logo = ReadText(e, "Logo");
  r.BG = ReadText(e, "BG");
  r.BG1 = ReadText(e, "BG1");
  r.BG2 = ReadText(e, "BG2");
  // This copies the field read above, so it must stay after the read of BG.
  r.BGG = r.BG;
  r.BG11 = ReadText(e, "BG11");
  r.BG22 = ReadText(e, "BG22");
  r.VideoBundle = ReadText(e, "VideoBundle");
  r.Video = ReadText(e, "Video");
  return r;
}

RoleAvartaXML RoleAvartaXML::Parse(const pugi::xml_node& e) {
  RoleAvartaXML r;
  r.ID = ReadInt(e, "ID");
  r.Name = ReadText(e, "Name");
  r.Sex = ReadInt(e, "Sex");
  // Read as a bool rather than compared with 1 like IsPhysical, so a text that is not a bool
  // throws.
  r.IsDefaultTake = XmlAttributes::Required<bool>(e, "IsDefaultTake");
  r.BundleDir = ReadText(e, "BundleDir");
  r.AtlasName = ReadText(e, "AtlasName");
  r.SpriteName = ReadText(e, "Sprite");
  return r;
}

// Sections are looked up by name, so their order in the file does not matter, but each one must be
// present even if it has no entries.
PetConfigXML PetConfigXML::Parse(const pugi::xml_node& root) {
  PetConfigXML r;
  pugi::xml_node limits = XmlAttributes::RequiredChild(root, "Limitation");
  r.MaxCanTake = ReadInt(limits, "MaxCanTake");
  r.MaxLevel = ReadInt(limits, "MaxLevel");
  r.MaxSkill = ReadInt(limits, "MaxSkill");
  r.MaxJoy = ReadInt(limits, "MaxJoy");
  r.MaxLife = ReadInt(limits, "MaxLife");

  pugi::xml_node base = XmlAttributes::RequiredChild(root, "Base");
  r.BaseAttackSkillID = ReadInt(base, "BaseAttackSkillID");
  r.LevelUpRemainPoints = ReadInt(base, "LevelUpRemainPoints");
  r.DieLoseLife = ReadInt(base, "DieLoseLife");
  r.CallFightRequịreJoyOver = ReadInt(base, "CallFightRequịreJoyOver");
  r.CallFightRequịreLifeOver = ReadInt(base, "CallFightRequịreLifeOver");
  r.CallFightCostJoy = ReadInt(base, "CallFightCostJoy");
  r.SubJoyInterval = ReadInt(base, "SubJoyInterval");
  r.OwnerExpP = ReadInt(base, "OwnerExpP");

  pugi::xml_node items = XmlAttributes::RequiredChild(root, "Items");
  r.ResetAttributesItemID = ReadInt(items, "ResetAttributesItemID");
  r.SkillStudyMedicineItemID = ReadInt(items, "SkillStudyMedicineItemID");

  pugi::xml_node feed = XmlAttributes::RequiredChild(root, "Feed");
  // Fills one feed table from the named section under <Feed>. The table is passed by reference, so
  // the entries land directly in r.
  auto readFeed = [&feed](const char* name, Table<std::int32_t, FeedItem>& into) {
    for (pugi::xml_node item : XmlAttributes::RequiredChild(feed, name).children("Item")) {
      FeedItem f{ReadInt(item, "ItemID"), ReadInt(item, "Point")};
      // A later item with the same ItemID replaces the earlier one.
      into.Set(f.ItemID, f);
    }
  };
  readFeed("Joyful", r.FeedJoyItems);
  readFeed("Life", r.FeedLifeItems);
  readFeed("Enlightenment", r.FeedEnlightenmentItems);

  // Only the position in the list tells the entries apart, so leaving one out shifts all that
  // follow.
  for (pugi::xml_node exp : XmlAttributes::RequiredChild(root, "ExpList").children("Exp"))
    r.LevelUpExps.push_back(ReadInt(exp, "Value"));
  for (pugi::xml_node scroll : XmlAttributes::RequiredChild(root, "Scrolls").children("Scroll")) {
    SkillScroll s{ReadInt(scroll, "ItemID"), ReadInt(scroll, "SkillID")};
    r.SkillScrolls.Set(s.ItemID, s);
  }
  for (pugi::xml_node data : XmlAttributes::RequiredChild(root, "SkillLevelUp").children("LevelUpData"))
    r.SkillLevelUps.push_back({ReadInt(data, "Rate"), ReadInt(data, "RequireEnlightenment")});
  for (pugi::xml_node data : XmlAttributes::RequiredChild(root, "SkillStudyRates").children("Data"))
    r.SkillStudyRates.push_back(ReadInt(data, "StudyNewRate"));
  return r;
}

PetDataXML PetDataXML::Parse(const pugi::xml_node& e) {
  PetDataXML r;
  r.ID = ReadInt(e, "ID");
  r.ResID = ReadText(e, "ResID");
  r.Name = ReadText(e, "Name");
  r.TypeDesc = ReadText(e, "TypeDesc");
  r.HP = ReadInt(e, "HP");
  r.Str = ReadInt(e, "Str");
  r.Dex = ReadInt(e, "Dex");
  r.Sta = ReadInt(e, "Sta");
  r.Int = ReadInt(e, "Int");
  r.StrToPAtk = ReadInt(e, "StrToPAtk");
  r.DexToHit = ReadInt(e, "DexToHit");
  r.DexToDodge = ReadInt(e, "DexToDodge");
  r.StaToHP = ReadInt(e, "StaToHP");
  r.IntToMAtk = ReadInt(e, "IntToMAtk");
  r.StrPerLevel = ReadInt(e, "StrPerLevel");
  r.DexPerLevel = ReadInt(e, "DexPerLevel");
  r.StaPerLevel = ReadInt(e, "StaPerLevel");
  r.IntPerLevel = ReadInt(e, "IntPerLevel");
  // The first read makes the attribute required and lets an empty text through as no skills. Only
  // a text with content reaches the strict list reader: "12;15" gives two IDs.
  if (!ReadText(e, "Skills").empty()) r.Skills = XmlAttributes::RequiredList<std::int32_t>(e, "Skills", ';');
  return r;
}

KTitleXML KTitleXML::Parse(const pugi::xml_node& e) {
  KTitleXML r;
  r.ID = ReadInt(e, "ID");
  r.Text = ReadText(e, "Text");
  r.Description = ReadText(e, "Description");
  r.Duration = ReadInt(e, "Duration");
  return r;
}

KSpecialTitleXML KSpecialTitleXML::Parse(const pugi::xml_node& e) {
  KSpecialTitleXML r;
  r.ID = ReadInt(e, "ID");
  // This field is 64 bits wide, where the Duration of KTitleXML is 32, so ReadInt would refuse a
  // value such as 3000000000.
  r.Duration = XmlAttributes::Required<std::int64_t>(e, "Duration");
  r.EffectID = ReadInt(e, "EffectID");
  r.BundleDir = ReadText(e, "BundleDir");
  r.AtlasName = ReadText(e, "AtlasName");
  r.AnimationSpeed = ReadInt(e, "AnimationSpeed");
  r.SpriteNames = ReadSpriteNames(e);
  return r;
}

MantleTitleXML MantleTitleXML::Parse(const pugi::xml_node& e) {
  MantleTitleXML r;
  r.RoleValue = ReadInt(e, "RoleValue");
  // A float here and in OfficeTitleXML, while KSpecialTitleXML takes a whole number: "1.5" is
  // valid only for the first two.
  r.AnimationSpeed = XmlAttributes::Required<float>(e, "AnimationSpeed");
  r.Scale = XmlAttributes::Required<float>(e, "Scale");
  r.BundleDir = ReadText(e, "BundleDir");
  r.AtlasName = ReadText(e, "AtlasName");
  r.SpriteNames = ReadSpriteNames(e);
  return r;
}

OfficeTitleXML OfficeTitleXML::Parse(const pugi::xml_node& e) {
  OfficeTitleXML r;
  r.ID = ReadInt(e, "ID");
  r.AnimationSpeed = XmlAttributes::Required<float>(e, "AnimationSpeed");
  r.Scale = XmlAttributes::Required<float>(e, "Scale");
  r.BundleDir = ReadText(e, "BundleDir");
  r.AtlasName = ReadText(e, "AtlasName");
  r.EffectID = ReadInt(e, "EffectID");
  r.SpriteNames = ReadSpriteNames(e);
  return r;
}

std::string ActivityXML::ActivityTime::ToString() const { return fmt::format("{0}:{1}", PadTwo(Hour), PadTwo(Minute)); }

ActivityXML ActivityXML::Parse(const pugi::xml_node& e) {
  ActivityXML r;
  r.ID = ReadInt(e, "ID");
  r.ActivityName = ReadText(e, "ActivityName");
  r.MapCode = ReadInt(e, "MapCode");
  r.NPCID = ReadInt(e, "NPCID");
  r.LevelJoin = ReadInt(e, "LevelJoin");
  r.MsgTips = ReadOptionalText(e, "MsgTips");
  r.State = ReadState(e);
  r.DayOfWeek = XmlAttributes::RequiredList<std::int32_t>(e, "DayOfWeek", ' ');
  for (pugi::xml_node reward : e.children("ItemReward")) {
    // The ID is the element's text, not an attribute, so the attribute readers do not apply and
    // the error is built by hand with both the activity and the reward named. For an element
    // without text, get() returns an empty string, not null.
    std::optional<std::int32_t> id = XmlAttributes::Parse<std::int32_t>(reward.text().get());
    if (!id)
      throw GameDataError(fmt::format("{0}: {1}: the text \"{2}\" is not a 32-bit integer",
                                      XmlAttributes::RecordName(e), XmlAttributes::RecordName(reward),
                                      reward.text().get()));
    r.ItemReward.push_back(*id);
  }
  // The times stay in document order, which need not be chronological, so the methods below cannot
  // rely on sorting.
  for (pugi::xml_node time : e.children("Time")) r.Time.push_back({ReadInt(time, "Hours"), ReadInt(time, "Minute")});
  return r;
}

// Only the time of day counts; DayOfWeek is not consulted. With one time 19:30 and a stored state
// other than NOTOPEN: 18:50 and 19:20 give CANJOIN, 19:32 the stored state, 19:35 OPEN, 19:41 and
// 20:00 HASEND.
ActivityState ActivityXML::GetActivityState(std::int64_t serverTime) const {
  if (State == ActivityState::NOTOPEN) return ActivityState::NOTOPEN;
  if (Time.empty()) return ActivityState::CANJOIN;
  const std::int64_t now = serverTime;
  // Both values rest on the epoch falling at midnight. 70,500,000 ms into a day gives hour 19, and
  // the 2,100,000 ms left in that hour give minute 35.
  const std::int64_t hour = FloorMod(now, kMillisPerDay) / kMillisPerHour;
  const std::int64_t minute = FloorMod(now, kMillisPerHour) / kMillisPerMinute;
  // The first entry in list order with this hour decides.
  auto at = std::find_if(Time.begin(), Time.end(), [hour](const ActivityTime& t) { return t.Hour == hour; });
  if (at != Time.end()) {
    const std::int64_t d = minute - at->Minute;  // 64 bits: the data's minute can be any 32-bit number
    if (d <= 0) return ActivityState::CANJOIN;
    if (d >= 5 && d <= 9) return ActivityState::OPEN;
    if (d > 10) return ActivityState::HASEND;
    return State;
  }
  // No entry has the current hour at this point, so it is enough to know whether a greater one
  // exists.
  bool later = std::any_of(Time.begin(), Time.end(), [hour](const ActivityTime& t) { return t.Hour > hour; });
  return later ? ActivityState::CANJOIN : ActivityState::HASEND;
}

// Keeps the order of the file and does not sort.
std::string ActivityXML::GetActivityTimes() const {
  std::vector<const ActivityTime*> all;
  for (const ActivityTime& t : Time) all.push_back(&t);
  return Join(all);
}

// With 20:00, 09:00, 12:00 and 18:30 scheduled, at 10:15 the result is "12:00, 18:30". It never
// looks into the next day, so after the last time the text is empty.
std::string ActivityXML::GetNearestActivityTimes(std::int64_t serverTime) const {
  const std::int64_t now = serverTime;
  // The midnight that starts the current day, to which each scheduled time is added.
  const std::int64_t today = now - FloorMod(now, kMillisPerDay);
  std::vector<std::pair<std::int64_t, const ActivityTime*>> coming;
  for (const ActivityTime& t : Time) {
    std::int64_t at = today + t.Hour * kMillisPerHour + t.Minute * kMillisPerMinute;
    // The comparison is to the millisecond: 12:00 still counts at exactly 12:00:00.000 and is
    // dropped one millisecond later. The stored pointers stay valid because Time does not change
    // in this const method.
    if (at >= now) coming.emplace_back(at, &t);
  }
  // The sort is needed because the schedule may be out of order; being stable, it leaves equal
  // times in file order.
  std::stable_sort(coming.begin(), coming.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const ActivityTime*> nearest;
  for (std::size_t i = 0; i < coming.size() && i < 2; ++i) nearest.push_back(coming[i].second);
  return Join(nearest);
}

ReputeLevel ReputeLevel::Parse(const pugi::xml_node& e) {
  ReputeLevel r;
  r.Id = ReadInt(e, "id");
  r.Name = ReadText(e, "name");
  r.LevelUp = ReadInt(e, "level_up");
  // 0 stands for an absent attribute, so a written 0 looks the same.
  r.RequireLevel = XmlAttributes::Optional<std::int32_t>(e, "require_level", 0);
  return r;
}

ReputeClass ReputeClass::Parse(const pugi::xml_node& e) {
  ReputeClass r;
  r.Id = ReadInt(e, "id");
  r.Name = ReadText(e, "name");
  r.DefaultLevel = ReadInt(e, "default_level");
  r.DailyLimit = ReadInt(e, "daily_limit");
  r.Tips = ReadOptionalText(e, "tips");
  for (pugi::xml_node level : e.children("level")) r.Level.push_back(ReputeLevel::Parse(level));
  return r;
}

ReputeCamp ReputeCamp::Parse(const pugi::xml_node& e) {
  ReputeCamp r;
  r.Id = ReadInt(e, "id");
  r.Name = ReadText(e, "name");
  for (pugi::xml_node c : e.children("class")) r.Class.push_back(ReputeClass::Parse(c));
  return r;
}

// Builds the tree from the top down: each level reads its own attributes and passes its direct
// children to the next Parse. An error in the deepest level throws out through here, so no partial
// tree is returned.
Repute Repute::Parse(const pugi::xml_node& root) {
  Repute r;
  for (pugi::xml_node camp : root.children("camp")) r.Camp.push_back(ReputeCamp::Parse(camp));
  return r;
}

PlayerPrayXML PlayerPrayXML::Parse(const pugi::xml_node& e) {
  PlayerPrayXML r;
  r.Result = ReadText(e, "Result");
  r.Repute = ReadInt(e, "Repute");
  r.PrayWord = ReadText(e, "PrayWord");
  r.PrayThing = ReadText(e, "PrayThing");
  r.Items = PairList(e, "Items");
  r.Buffs = PairList(e, "Buffs");
  return r;
}

RBSeashellCircle RBSeashellCircle::Parse(const pugi::xml_node& root) {
  RBSeashellCircle r;
  r.MinTimeTick = ReadInt(root, "MinTimeTick");
  r.MaxTimeTick = ReadInt(root, "MaxTimeTick");
  r.MinRound = ReadInt(root, "MinRound");
  r.MaxRound = ReadInt(root, "MaxRound");
  r.RateToTreasure = ReadInt(root, "RateToTreasure");
  // Leniency covers the lists alone; the single numbers above still throw when they do not parse.
  r.TreasurePosition = LenientIntList(root, "TreasurePosition");

  pugi::xml_node bet = XmlAttributes::RequiredChild(root, "BetRate");
  // The values are assigned by position, so their order must follow the members of BetRate.
  r.BetRates = {ReadInt(bet, "Bet_2"), ReadInt(bet, "Bet_10"), ReadInt(bet, "Bet_50")};

  for (pugi::xml_node e : XmlAttributes::RequiredChild(root, "Cells").children("Cell")) {
    Cell cell;
    cell.Type = static_cast<SeashellCircleCellType>(ReadInt(e, "Type"));
    cell.Name = ReadText(e, "Name");
    cell.ValuesByStage = LenientIntList(e, "StageValues");
    cell.Position_1 = LenientIntList(e, "Position_1");
    cell.Position_2 = LenientIntList(e, "Position_2");
    cell.Position_3 = LenientIntList(e, "Position_3");
    r.Cells.push_back(std::move(cell));
  }
  for (pugi::xml_node e : XmlAttributes::RequiredChild(root, "ExchangeSeashell").children("Stage"))
    r.ExchangeSeashells.push_back({ReadInt(e, "ID"), ReadInt(e, "Value")});
  for (pugi::xml_node e : XmlAttributes::RequiredChild(root, "TurnRate").children("Stage")) {
    // Also filled by position, with ID going to Stage. The members are all 32-bit integers, so
    // reordering them in the struct would mix up the rates without a compile error.
    r.TurnRateByStages.push_back({ReadInt(e, "ID"), ReadInt(e, "RateToSameType"), ReadInt(e, "RateToPosition_1"),
                                  ReadInt(e, "RateToPosition_2"), ReadInt(e, "RateToPosition_3")});
  }
  return r;
}

ElementDataXML ElementDataXML::Parse(const pugi::xml_node& e) {
  ElementDataXML r;
  r.ID = ReadInt(e, "ID");
  r.Name = ReadText(e, "Name");
  r.SmallImage = ReadText(e, "SmallImage");
  r.NormalImage = ReadText(e, "NormalImage");
  r.BigImage = ReadText(e, "BigImage");
  return r;
}

// An element's place in the file decides which member it fills, whatever its ID or Name says: the
// first is Metal and the fifth is Fire.
ElementXML ElementXML::Parse(const pugi::xml_node& root) {
  ElementXML r;
  r.BundleDir = ReadText(root, "BundleDir");
  r.AtlasName = ReadText(root, "AtlasName");
  // The pointers refer to members of the local r, so they are used only before it is returned.
  std::array<ElementDataXML*, 5> into = {&r.Metal, &r.Wood, &r.Earth, &r.Water, &r.Fire};
  std::size_t found = 0;
  for (pugi::xml_node e : root.children("Element")) {
    // A sixth <Element> is ignored without being parsed, so errors inside it go unreported.
    if (found == into.size()) break;
    *into[found++] = ElementDataXML::Parse(e);
  }
  if (found < into.size())
    throw GameDataError(
        fmt::format("{0}: {1} <Element> children where five are needed", XmlAttributes::RecordName(root), found));
  return r;
}

}  // namespace game
