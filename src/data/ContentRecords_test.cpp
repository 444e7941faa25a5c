/*
 * Feeds small XML texts to the Loader functions for quests, factions, pets, titles, activities,
 * repute, prayer, the seashell game and the five elements, then checks the tables they fill. A
 * typical fixture test parses its text with Root, passes the node to a Load function and reads the
 * record back from Loader. Refused input goes through Error, and Mentions looks in the message for
 * the attribute or element at fault. Loader's tables outlive a single test, so the fixture resets
 * them, while loads inside one test do see what earlier ones left. The tests of activity times
 * work on plain ActivityXML values with a clock built by ServerTime.
 */
#include "data/ContentRecords.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "engine/Archive.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"

namespace game {
namespace {

// Owns the parsed documents of one test and clears the shared Loader state when the test ends. The
// destructor runs after a failed ASSERT too, so a test that stops halfway leaves no records for
// the next.
struct ContentTest : ::testing::Test {
  ~ContentTest() override { Loader::Reset(); }

  // The root of a document kept by the fixture.
  pugi::xml_node Root(const char* xml) {
    // A node is only a handle into its document, so the document has to be stored before the node
    // is returned. load_string copies the text, which is why callers may pass the c_str() of a
    // temporary string.
    docs.emplace_back(std::make_unique<pugi::xml_document>());
    // A syntax error is recorded as a failure with the text shown, but the test goes on with
    // whatever was parsed.
    EXPECT_TRUE(docs.back()->load_string(xml)) << xml;
    return docs.back()->document_element();
  }
  // The message of the GameDataError that `load` throws; empty when it throws none.
  template <class F>
  static std::string Error(F&& load) {
    // Only GameDataError is turned into text. Another exception type passes through and fails the
    // test, so a load that breaks in a different way is not taken for a proper refusal.
    try {
      load();
    } catch (const GameDataError& e) {
      return e.what();
    }
    // An empty result means the load was accepted. A Mentions check on it then fails, since no
    // name can be found in an empty text.
    return {};
  }

  // Held by pointer so that each document keeps its address when the vector grows; nodes handed
  // out earlier stay usable.
  std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

// Looks for a part of the message only, so the tests pin down which name is reported and not the
// full wording.
bool Mentions(const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; }

// Every `from` replaced by `to`; an element's name in its end tag too.
std::string Replaced(std::string xml, const std::string& from, const std::string& to) {
  auto all = [&xml](const std::string& a, const std::string& b) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text cannot loop for ever.
    for (std::size_t at = 0; (at = xml.find(a, at)) != std::string::npos; at += b.size()) xml.replace(at, a.size(), b);
  };
  all(from, to);
  // For "<Life>" to "<Lives>" the second pass turns "</Life>" into "</Lives>". Without it the XML
  // would no longer be well formed and Root would fail before the loader is reached.
  if (from.starts_with("<") && to.starts_with("<")) all("</" + from.substr(1), "</" + to.substr(1));
  return xml;
}

// ---- quests, factions, portraits

constexpr const char* kTaskTail =
    R"( NextTask="0" MinLevel="1" MaxLevel="10" SexCondition="-1" OccupCondition="-1" SourceNPC="1"
        SourceMapCode="1" DestMapCode="1" DestNPC="2" TargetNPC="2" TargetMapCode="1" TargetType="0" FallPercent="0"
        TargetNum="1" BacKhoa="0" Bac="0" DongKhoa="0" Experienceaward="10" Point1="1" Point2="2" Point3="3"
        Point4="4" Point5="5" GoodsEndTime="0" BuffID="7")";

TEST_F(ContentTest, TasksComeFromTheTasksChildAndALaterIdReplaces) {
  std::string xml = std::string("<Config><Tasks>") +  //
                    R"(<Task ID="1" TaskClass="0" Title="Nhập môn" PrevTask="-1" PropsName="Da hổ")" + kTaskTail +
                    "/>" + R"(<Task ID="2" TaskClass="0" Title="Diệt sói" PrevTask="1")" + kTaskTail + "/>" +
                    R"(<Task ID="1" TaskClass="4" Title="Nhập môn mới" PrevTask="-1")" + kTaskTail + "/>" +
                    "</Tasks></Config>";
  // A leftover record with an id that the XML does not use: the size of 2 below holds only if the
  // load empties the table.
  Loader::Tasks.Set(99, {});
  // Three elements with the ids 1, 2 and 1 give two records. The third takes over the slot of the
  // first, so iteration still starts with id 1.
  Loader::LoadTasks(Root(xml.c_str()));
  ASSERT_EQ(Loader::Tasks.size(), 2u) << "emptied first";
  EXPECT_EQ(Loader::Tasks.begin()->first, 1) << "the replaced record keeps its place";
  const TaskDataXML& first = *Loader::Tasks.Find(1);
  EXPECT_EQ(first.Title, "Nhập môn mới");
  EXPECT_EQ(first.TaskClass, 4);
  // The first element had a PropsName and the later one has none. An empty text shows that the
  // record is replaced as a whole and not merged attribute by attribute.
  EXPECT_EQ(first.PropsName, "") << "optional texts of the later record";
  EXPECT_EQ(first.Point5, 5);
  EXPECT_EQ(first.BuffID, 7);
  EXPECT_EQ(Loader::Tasks.Find(2)->PrevTask, 1);

  // A <Task> directly under the root does not count; the missing <Tasks> parent is what gets
  // reported.
  EXPECT_TRUE(Mentions(Error([&] { Loader::LoadTasks(Root("<Config><Task/></Config>")); }), "<Tasks>"));
  std::string noBuff =
      std::string(R"(<C><Tasks><Task ID="3" TaskClass="0" Title="x" PrevTask="0")") + kTaskTail + "/></Tasks></C>";
  // 10 is the length of BuffID="7", so exactly that attribute is cut out and the rest of the
  // element stays valid.
  noBuff.replace(noBuff.find(R"(BuffID="7")"), 10, "");
  EXPECT_TRUE(Mentions(Error([&] { Loader::LoadTasks(Root(noBuff.c_str())); }), "\"BuffID\" is missing"));
}

TEST_F(ContentTest, FactionSubsIntrosAndPortraits) {
  // Sub ID 1 appears twice, so four <Sub> elements make three records. The last one wins with its
  // own skill list: 103 alone, without 101 and 102.
  Loader::LoadFaction(Root(R"(<Factions>
      <Faction ID="1" Name="Thiếu Lâm" Elemental="1" Sex="0">
        <Sub ID="1" Name="Đao" IsPhysical="1"><Skill ID="101"/><Skill ID="102"/></Sub>
        <Sub ID="2" Name="Quyền" IsPhysical="2"/>
        <Sub ID="3" Name="Thiền" IsPhysical="0"/>
        <Sub ID="1" Name="Đao mới" IsPhysical="1"><Skill ID="103"/></Sub>
      </Faction>
      <Faction ID="5" Name="Nga My" Elemental="3" Sex="1"/>
    </Factions>)"));
  ASSERT_EQ(Loader::Factions.size(), 2u);
  const FactionXML& shaolin = *Loader::Factions.Find(1);
  EXPECT_EQ(shaolin.Elemental, Enum::Elemental::METAL);
  EXPECT_EQ(shaolin.Gender, Enum::Sex::MALE);
  EXPECT_EQ(Loader::Factions.Find(5)->Gender, Enum::Sex::FEMALE);
  ASSERT_EQ(shaolin.Subs.size(), 3u);
  EXPECT_TRUE(shaolin.Subs.Find(1)->IsPhysical);
  EXPECT_FALSE(shaolin.Subs.Find(2)->IsPhysical) << "only 1 is physical";
  EXPECT_FALSE(shaolin.Subs.Find(3)->IsPhysical);
  EXPECT_EQ(shaolin.Subs.Find(1)->Name, "Đao mới");
  EXPECT_EQ(shaolin.Subs.Find(1)->SkillIDs, std::vector<std::int32_t>{103});
  // IsPhysical is read as a number: 2 is accepted and means false, while the word "true" is
  // refused.
  EXPECT_TRUE(Mentions(
      Error([&] {
        Loader::LoadFaction(Root(
            R"(<F><Faction ID="1" Name="a" Elemental="1" Sex="0"><Sub ID="1" Name="b" IsPhysical="true"/></Faction></F>)"));
      }),
      "IsPhysical"));

  Loader::LoadFactionIntro(Root(R"(<F><Faction ID="1" Description="d" TypeDesc="t" DiffRate="2" Icon="i" ActiveIcon="ai"
      Logo="l" BG="bg_thieulam" BG1="b1" BG2="b2" BG11="b11" BG22="b22" VideoBundle="vb" Video="v"/></F>)"));
  // The one attribute BG fills two fields, BGG and BG.
  const FactionIntroXML& intro = *Loader::FactionIntros.Find(1);
  EXPECT_EQ(intro.BGG, "bg_thieulam");
  EXPECT_EQ(intro.BG, "bg_thieulam");
  EXPECT_EQ(intro.BG11, "b11");

  // IsDefaultTake, unlike IsPhysical, is a word, and upper case "TRUE" is accepted. The attribute
  // Sprite ends up in SpriteName.
  Loader::LoadRoleAvarta(Root(
      R"(<A><Avarta ID="2" Name="Nữ hiệp" Sex="1" IsDefaultTake="TRUE" BundleDir="b" AtlasName="a" Sprite="nu_1"/></A>)"));
  EXPECT_EQ(Loader::RoleAvartas.Find(2)->SpriteName, "nu_1");
  EXPECT_TRUE(Loader::RoleAvartas.Find(2)->IsDefaultTake);
}

// ---- companions

constexpr const char* kPetConfig = R"(<PetConfig>
  <Limitation MaxCanTake="5" MaxLevel="100" MaxSkill="8" MaxJoy="100" MaxLife="1000"/>
  <Base BaseAttackSkillID="9001" LevelUpRemainPoints="5" DieLoseLife="10" CallFightRequịreJoyOver="60"
        CallFightRequịreLifeOver="50" CallFightCostJoy="1" SubJoyInterval="300" OwnerExpP="10"/>
  <Items ResetAttributesItemID="20101" SkillStudyMedicineItemID="20102"/>
  <Feed>
    <Joyful><Item ItemID="1" Point="10"/><Item ItemID="1" Point="15"/><Item ItemID="2" Point="30"/></Joyful>
    <Life><Item ItemID="11" Point="100"/></Life>
    <Enlightenment/>
  </Feed>
  <ExpList><Exp Value="100"/><Exp Value="250"/></ExpList>
  <Scrolls><Scroll ItemID="201" SkillID="9101"/></Scrolls>
  <SkillLevelUp><LevelUpData Rate="100" RequireEnlightenment="0"/><LevelUpData Rate="80" RequireEnlightenment="5"/></SkillLevelUp>
  <SkillStudyRates><Data StudyNewRate="100"/><Data StudyNewRate="60"/></SkillStudyRates>
</PetConfig>)";

TEST_F(ContentTest, PetConfigSectionsAndTheMisspeltAttributes) {
  Loader::LoadPetConfig(Root(kPetConfig));
  ASSERT_TRUE(Loader::PetConfig);
  const PetConfigXML& c = *Loader::PetConfig;
  EXPECT_EQ(c.MaxLife, 1000);
  EXPECT_EQ(c.CallFightRequịreJoyOver, 60);
  EXPECT_EQ(c.CallFightRequịreLifeOver, 50);
  EXPECT_EQ(c.OwnerExpP, 10);
  EXPECT_EQ(c.SkillStudyMedicineItemID, 20102);
  // Item 1 is listed with 10 points and then with 15. The tables are keyed by item, so two entries
  // remain and the later 15 counts.
  ASSERT_EQ(c.FeedJoyItems.size(), 2u);
  EXPECT_EQ(c.FeedJoyItems.Find(1)->Point, 15);
  EXPECT_EQ(c.FeedLifeItems.Find(11)->Point, 100);
  // <Enlightenment/> is present but has no items, which gives an empty table. Leaving out such a
  // section is an error, as the <Life> case below shows.
  EXPECT_TRUE(c.FeedEnlightenmentItems.empty());
  // These lists have no key in the XML; the position in the document is the index, so the order
  // must be kept.
  EXPECT_EQ(c.LevelUpExps, (std::vector<std::int32_t>{100, 250}));
  EXPECT_EQ(c.SkillScrolls.Find(201)->SkillID, 9101);
  ASSERT_EQ(c.SkillLevelUps.size(), 2u);
  EXPECT_EQ(c.SkillLevelUps[1].RequireEnlightenment, 5);
  EXPECT_EQ(c.SkillStudyRates, (std::vector<std::int32_t>{100, 60}));

  // Each case renames one attribute or element, and the error must carry the name that the loader
  // looked for, not the one it met.
  struct Case {
    const char* from;
    const char* to;
    const char* named;
  } cases[] = {
      {"CallFightRequịreJoyOver", "CallFightRequireJoyOver", "CallFightRequịreJoyOver"},  // plain "i" is not read
      {"<Life>", "<Lives>", "<Life>"},
      {"<ExpList>", "<Exps>", "<ExpList>"},
  };
  for (const Case& k : cases) {
    const std::string xml = Replaced(kPetConfig, k.from, k.to);
    EXPECT_TRUE(Mentions(Error([&] { Loader::LoadPetConfig(Root(xml.c_str())); }), k.named)) << k.to;
  }
  // Three loads have failed by now and the values of the first are still there, so a record must
  // be complete before it takes the place of the old one.
  EXPECT_EQ(Loader::PetConfig->MaxLife, 1000) << "a failed load keeps the record";
}

TEST_F(ContentTest, PetSkillsAndPetsAddToWhatIsThere) {
  // Builds one <Pet> with the given id and skill list. The other attributes are the same for each
  // pet, with different numbers so that a mixed-up field shows.
  auto pet = [](int id, const char* skills) {
    return fmt::format(R"(<Pet ID="{0}" ResID="r" Name="Thỏ" TypeDesc="t" HP="1" Str="2" Dex="3" Sta="4" Int="5"
        StrToPAtk="6" DexToHit="7" DexToDodge="8" StaToHP="9" IntToMAtk="10" StrPerLevel="11" DexPerLevel="12"
        StaPerLevel="13" IntPerLevel="14" Skills="{1}"/>)",
                       id, skills);
  };
  Loader::LoadPets(Root(("<P>" + pet(1, "9101;9102") + pet(2, "") + "</P>").c_str()));
  // The second load adds pet 3 to pets 1 and 2. This differs from LoadTasks, which starts from an
  // empty table.
  Loader::LoadPets(Root(("<P>" + pet(3, " 7 ") + "</P>").c_str()));
  ASSERT_EQ(Loader::ListPets.size(), 3u) << "not emptied first";
  // Skills are split at ";". An empty attribute means no skills, and spaces around a number are
  // dropped, so " 7 " reads as 7.
  EXPECT_EQ(Loader::ListPets.Find(1)->Skills, (std::vector<std::int32_t>{9101, 9102}));
  EXPECT_TRUE(Loader::ListPets.Find(2)->Skills.empty());
  EXPECT_EQ(Loader::ListPets.Find(3)->Skills, std::vector<std::int32_t>{7});
  EXPECT_EQ(Loader::ListPets.Find(3)->Int, 5);
  // Once the text is not empty, each part between separators must be a number. "1;;2", "1;" and
  // ";" contain an empty part, and "1,2" is one part that is not a number.
  for (const char* bad : {"1;;2", "1;", "1,2", ";"})
    EXPECT_TRUE(Mentions(Error([&] { Loader::LoadPets(Root(("<P>" + pet(4, bad) + "</P>").c_str())); }), "Skills"))
        << bad;
}

// ---- titles

TEST_F(ContentTest, TitlesKeepTheirFramesInOrderAndListsAreEmptiedFirst) {
  Loader::LoadRoleTitles(Root(R"(<T><Title ID="1" Text="Tân thủ" Description="d" Duration="0"/></T>)"));
  EXPECT_EQ(Loader::RoleTitles.Find(1)->Text, "Tân thủ");
  // The duration is larger than a 32-bit integer can hold (at most 2147483647), so the field has
  // to be 64 bits wide. The frames are listed as f_1, f_0 so that sorting by name would show.
  const char* special =
      R"(<T><Title ID="2" Duration="8640000000" EffectID="5" BundleDir="b" AtlasName="a" AnimationSpeed="8">
      <Sprite Name="f_1"/><Sprite Name="f_0"/></Title></T>)";
  Loader::LoadSpecialTitles(Root(special));
  // Loading the same text twice must still leave one title; appending would give two.
  Loader::LoadSpecialTitles(Root(special));
  ASSERT_EQ(Loader::SpecialTitles.size(), 1u);
  EXPECT_EQ(Loader::SpecialTitles[0].Duration, 8640000000LL);
  EXPECT_EQ(Loader::SpecialTitles[0].SpriteNames, (std::vector<std::string>{"f_1", "f_0"}));

  Loader::LoadMantleTitles(Root(
      R"(<T><Title RoleValue="100" AnimationSpeed="0.25" Scale="1.5" BundleDir="b" AtlasName="a"><Sprite Name="m"/></Title></T>)"));
  ASSERT_EQ(Loader::MantleTitles.size(), 1u);
  EXPECT_FLOAT_EQ(Loader::MantleTitles[0].AnimationSpeed, 0.25f);
  EXPECT_FLOAT_EQ(Loader::MantleTitles[0].Scale, 1.5f);
  // The <Title> here has nothing but an ID. Reading it as a rank would fail on its missing
  // attributes, so the load passes only because it is skipped.
  Loader::LoadOfficeTitles(Root(
      R"(<T><Rank ID="3" AnimationSpeed="0.1" Scale="1" BundleDir="b" AtlasName="a" EffectID="9"/><Title ID="4"/></T>)"));
  ASSERT_EQ(Loader::OfficeTitles.size(), 1u) << "only <Rank>";
  EXPECT_EQ(Loader::OfficeTitles[0].EffectID, 9);
  EXPECT_TRUE(Loader::OfficeTitles[0].SpriteNames.empty());
  EXPECT_TRUE(Mentions(
      Error([&] {
        Loader::LoadSpecialTitles(Root(
            R"(<T><Title ID="2" Duration="1" EffectID="5" BundleDir="b" AtlasName="a" AnimationSpeed="8"><Sprite/></Title></T>)"));
      }),
      "\"Name\""));
}

// ---- activities

constexpr const char* kActivity =
    R"(<_Act ID="1" ActivityName="Tống Kim" MapCode="40" NPCID="7101" LevelJoin="60" _State="{0}" DayOfWeek="{1}">{2}</_Act>)";

TEST_F(ContentTest, ActivityRecords) {
  Loader::LoadActivities(
      Root(fmt::format("<A>{0}</A>", fmt::format(kActivity, "HASEND", "1 3 5",
                                                 "<ItemReward>30001</ItemReward><ItemReward> 30002 </ItemReward>"
                                                 "<Time Hours=\"20\" Minute=\"5\"/><Time Hours=\"8\" Minute=\"0\"/>"))
               .c_str()));
  const ActivityXML& a = *Loader::Activities.Find(1);
  EXPECT_EQ(a.State, ActivityState::HASEND);
  // MsgTips is not in the XML; it is optional and stays empty.
  EXPECT_EQ(a.MsgTips, "");
  EXPECT_EQ(a.DayOfWeek, (std::vector<std::int32_t>{1, 3, 5}));
  // Rewards are the text inside the elements, and the spaces around 30002 are dropped.
  EXPECT_EQ(a.ItemReward, (std::vector<std::int32_t>{30001, 30002}));
  ASSERT_EQ(a.Time.size(), 2u);
  EXPECT_EQ(a.Time[0].Hour, 20);
  EXPECT_EQ(a.Time[0].Minute, 5);
  // The times are shown in document order, 20:05 before 08:00, although that is not their order in
  // the day.
  EXPECT_EQ(a.GetActivityTimes(), "20:05, 08:00");

  // The state may be given by name or by number: "3" reads as NOTOPEN and "1" as OPEN. The number
  // 4, the lower case "open" and the unknown "CLOSED" are refused.
  struct Case {
    const char* state;
    const char* days;
    const char* children;
    const char* error;  // nullptr: reads, with this state
    ActivityState expected;
  } cases[] = {
      {"NOTOPEN", "0", "", nullptr, ActivityState::NOTOPEN},
      {"3", "0", "", nullptr, ActivityState::NOTOPEN},
      {"1", "0", "", nullptr, ActivityState::OPEN},
      {"4", "0", "", "_State", {}},
      {"open", "0", "", "_State", {}},
      {"CLOSED", "0", "", "_State", {}},
      {"OPEN", "1  3", "", "DayOfWeek", {}},  // two spaces: an empty entry
      {"OPEN", "", "", "DayOfWeek", {}},
      {"OPEN", "1", "<ItemReward>x</ItemReward>", "<ItemReward>", {}},
      {"OPEN", "1", "<Time Hours=\"20\"/>", "\"Minute\"", {}},
  };
  for (const Case& c : cases) {
    pugi::xml_node root = Root(fmt::format("<A>{0}</A>", fmt::format(kActivity, c.state, c.days, c.children)).c_str());
    std::string error = Error([&] { Loader::LoadActivities(root); });
    if (c.error) {
      EXPECT_TRUE(Mentions(error, c.error)) << c.state << " / " << c.days << ": " << error;
    } else {
      EXPECT_EQ(error, "") << c.state;
      // Every text uses ID 1, so this looks at the record of the load just done and not at one
      // from an earlier case.
      EXPECT_EQ(Loader::Activities.Find(1)->State, c.expected) << c.state;
    }
  }
}

// Two digits are a minimum width: 123 is not cut, and in -1 the sign takes up one of the two
// places, so no zero is added.
TEST(ActivityTimeText, PadsHourAndMinuteToTwoDigits) {
  struct Case {
    int hour, minute;
    const char* text;
  } cases[] = {{9, 5, "09:05"}, {20, 0, "20:00"}, {0, 0, "00:00"}, {123, 7, "123:07"}, {-1, 30, "-1:30"}};
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  for (const Case& c : cases) EXPECT_EQ((ActivityXML::ActivityTime{c.hour, c.minute}.ToString()), c.text);
  EXPECT_EQ(ActivityXML{}.GetActivityTimes(), "");
}

// A server time on 2024-03-15 as RBGlobal::GetServerTime gives it: milliseconds since 0001-01-01,
// local time.
std::int64_t ServerTime(int hour, int minute, int second = 0) {
  // The 64-bit type carries the whole sum. The days alone make 738959 * 86400000 = 63846057600000
  // milliseconds, far beyond 32 bits.
  constexpr std::int64_t kDays = 738959;  // 0001-01-01 to 2024-03-15
  return ((kDays * 24 + hour) * 60 + minute) * 60'000 + second * 1000LL;
}

// For an entry at 20:00 the cases fix these steps: CANJOIN at 20:00, the stored state at 20:03 and
// 20:04, OPEN from 20:05 to 20:09, the stored state again at 20:10 and HASEND at 20:11. In an hour
// without an entry the result is CANJOIN while a later hour is scheduled, otherwise HASEND.
TEST(ActivitySchedule, StateAtFixedServerTimes) {
  // Sets only the state and the times, the two inputs that these cases vary.
  auto activity = [](ActivityState stored, std::vector<ActivityXML::ActivityTime> times) {
    ActivityXML a;
    a.State = stored;
    a.Time = std::move(times);
    return a;
  };
  // Two records that differ only in the stored state. Where both give the same result at a minute,
  // the clock decides; where they differ, as at 20:03, the stored state shows through.
  const ActivityXML atEightPmOpen = activity(ActivityState::OPEN, {{20, 0}});
  const ActivityXML atEightPmEnded = activity(ActivityState::HASEND, {{20, 0}});
  struct Case {
    const ActivityXML* activity;
    int hour, minute;
    ActivityState expected;
  } cases[] = {
      {&atEightPmOpen, 20, 7, ActivityState::OPEN},
      {&atEightPmEnded, 20, 7, ActivityState::OPEN},
      {&atEightPmEnded, 20, 5, ActivityState::OPEN},
      {&atEightPmEnded, 20, 9, ActivityState::OPEN},
      {&atEightPmEnded, 20, 0, ActivityState::CANJOIN},
      {&atEightPmEnded, 20, 3, ActivityState::HASEND},  // the stored state
      {&atEightPmOpen, 20, 3, ActivityState::OPEN},
      {&atEightPmOpen, 20, 4, ActivityState::OPEN},
      {&atEightPmEnded, 20, 10, ActivityState::HASEND},
      {&atEightPmOpen, 20, 10, ActivityState::OPEN},
      {&atEightPmOpen, 20, 11, ActivityState::HASEND},
      {&atEightPmOpen, 19, 59, ActivityState::CANJOIN},  // a later hour is scheduled
      {&atEightPmOpen, 21, 0, ActivityState::HASEND},
      {&atEightPmOpen, 23, 59, ActivityState::HASEND},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.activity->GetActivityState(ServerTime(c.hour, c.minute)), c.expected)
        << c.hour << ":" << c.minute << " stored " << static_cast<int>(c.activity->State);
  }

  const std::int64_t eightPast = ServerTime(20, 7);
  // NOTOPEN overrides the clock: at 20:07 an entry at 20:00 would otherwise give OPEN. It also
  // holds when there are no times at all.
  EXPECT_EQ(activity(ActivityState::NOTOPEN, {{20, 0}}).GetActivityState(eightPast), ActivityState::NOTOPEN);
  EXPECT_EQ(activity(ActivityState::HASEND, {}).GetActivityState(eightPast), ActivityState::CANJOIN) << "no time";
  EXPECT_EQ(activity(ActivityState::NOTOPEN, {}).GetActivityState(eightPast), ActivityState::NOTOPEN);
  // The first entry of the hour decides, not the nearest one.
  EXPECT_EQ(activity(ActivityState::OPEN, {{20, 30}, {20, 0}}).GetActivityState(eightPast), ActivityState::CANJOIN);
  // Extreme minutes from bad data must still give an answer. 7 - INT_MIN does not fit into an int,
  // so the distance cannot be computed in plain int arithmetic.
  EXPECT_EQ(activity(ActivityState::OPEN, {{20, INT_MIN}}).GetActivityState(eightPast), ActivityState::HASEND);
  EXPECT_EQ(activity(ActivityState::OPEN, {{20, INT_MAX}}).GetActivityState(eightPast), ActivityState::CANJOIN);
  // At 08:07 only the second entry is of this hour, and 8:02 lies 5 minutes back, which is the
  // first minute of OPEN.
  EXPECT_EQ(activity(ActivityState::HASEND, {{20, 0}, {8, 2}}).GetActivityState(ServerTime(8, 7)), ActivityState::OPEN)
      << "the hour of local time, not of UTC";
}

TEST(ActivitySchedule, NearestTimesOfToday) {
  ActivityXML a;
  // Deliberately unsorted, so that the nearest times come out right only if they are put in order
  // first.
  a.Time = {{18, 0}, {8, 0}, {21, 0}, {12, 30}};
  struct Case {
    int hour, minute, second;
    const char* nearest;
  } cases[] = {
      {12, 30, 0, "12:30, 18:00"},
      {12, 30, 1, "18:00, 21:00"},
      {0, 0, 0, "08:00, 12:30"},
      {20, 59, 59, "21:00"},
      {21, 0, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.GetNearestActivityTimes(ServerTime(c.hour, c.minute, c.second)), c.nearest)
        << c.hour << ":" << c.minute << ":" << c.second;
  }
  // Still the order in which the times were set, so finding the nearest ones must not sort the
  // record itself.
  EXPECT_EQ(a.GetActivityTimes(), "18:00, 08:00, 21:00, 12:30");
}

// ---- repute, prayer, the seashell game

TEST_F(ContentTest, ReputeTree) {
  Loader::LoadReputes(Root(R"(<repute>
      <camp id="1" name="Chính phái">
        <class id="2" name="Sông Mây" default_level="1" daily_limit="500" tips="t">
          <level id="1" name="Vô danh" level_up="100"/>
          <level id="2" name="Sơ nhập" level_up="500" require_level="20"/>
        </class>
        <class id="3" name="Sư môn" default_level="1" daily_limit="300"/>
      </camp>
    </repute>)"));
  ASSERT_TRUE(Loader::Reputes);
  ASSERT_EQ(Loader::Reputes->Camp.size(), 1u);
  const ReputeCamp& camp = Loader::Reputes->Camp[0];
  ASSERT_EQ(camp.Class.size(), 2u);
  ASSERT_EQ(camp.Class[0].Level.size(), 2u);
  // The first level has no require_level, which reads as 0. A class without tips or levels is
  // accepted as well.
  EXPECT_EQ(camp.Class[0].Level[0].RequireLevel, 0);
  EXPECT_EQ(camp.Class[0].Level[1].RequireLevel, 20);
  EXPECT_EQ(camp.Class[0].DailyLimit, 500);
  EXPECT_EQ(camp.Class[1].Tips, "");
  // daily_limit, in contrast, has no default, and leaving it out stops the load.
  EXPECT_TRUE(Mentions(Error([&] {
                         Loader::LoadReputes(
                             Root(R"(<r><camp id="1" name="c"><class id="1" name="x" default_level="1"/></camp></r>)"));
                       }),
                       "daily_limit"));
}

TEST_F(ContentTest, PrayerPairs) {
  auto pray = [](const char* items, const char* buffs) {
    return fmt::format(
        R"(<P><Pray Result="1_2_3" Repute="5" PrayWord="Tiểu cát" PrayThing="p" Items="{0}" Buffs="{1}"/></P>)", items,
        buffs);
  };
  Loader::LoadPlayerPray(Root(pray("40002_2;40003_1", "502_-1").c_str()));
  // The record is found by the whole Result text; "1_2_3" is a key here and is not split.
  const PlayerPrayXML& p = *Loader::PlayerPrays.Find("1_2_3");
  using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Entries are separated by ";" and the two numbers of a pair by "_", so "40002_2;40003_1" gives
  // (40002, 2) and (40003, 1). A negative second number is allowed.
  EXPECT_EQ(p.Items, (Pairs{{40002, 2}, {40003, 1}}));
  EXPECT_EQ(p.Buffs, (Pairs{{502, -1}}));

  // Both lists need at least one entry, and each entry exactly two numbers. That rules out an
  // empty text, a trailing ";", a third number as in "1_2_3", and a missing first number as in
  // "_1".
  struct Case {
    const char* items;
    const char* buffs;
    const char* named;
  } cases[] = {
      {"40002", "1_1", "Items"},  // no "_"
      {"", "1_1", "Items"},      {"1_1", "", "Buffs"},    {"1_1;", "1_1", "Items"},
      {"1_1", "1_2_3", "Buffs"}, {"1_x", "1_1", "Items"}, {"_1", "1_1", "Items"},
  };
  for (const Case& c : cases) {
    std::string xml = pray(c.items, c.buffs);
    // The name is looked for with its quotation marks, as the message writes attribute names.
    EXPECT_TRUE(Mentions(Error([&] { Loader::LoadPlayerPray(Root(xml.c_str())); }), std::string("\"") + c.named + "\""))
        << c.items << " / " << c.buffs;
  }
}

// Collects the warning lines written while it lives.
struct ContentRecordsLog : engine::CapturedLog {
  ContentRecordsLog() : CapturedLog("content_records") {}
};

// A valid setup except for the "x" in the first Position_1, the entry that has to be skipped.
constexpr const char* kSeashell = R"(<RBSeashellCircle MinTimeTick="50" MaxTimeTick="400" MinRound="2" MaxRound="5"
      RateToTreasure="15" TreasurePosition="3;9">
  <BetRate Bet_2="2" Bet_10="10" Bet_50="50"/>
  <Cells>
    <Cell Type="1" Name="Bạc" StageValues="1000;2000" Position_1="1;x;3" Position_2="" Position_3="22"/>
    <Cell Type="3" Name="Huyền tinh" StageValues="1" Position_1="5" Position_2="17" Position_3="6;12"/>
  </Cells>
  <ExchangeSeashell><Stage ID="1" Value="1"/><Stage ID="2" Value="5"/></ExchangeSeashell>
  <TurnRate><Stage ID="1" RateToSameType="40" RateToPosition_1="50" RateToPosition_2="35" RateToPosition_3="15"/></TurnRate>
</RBSeashellCircle>)";

TEST_F(ContentTest, SeashellListsSkipABadEntryWithAWarning) {
  // Must exist before the load, because it catches only what is written during its lifetime.
  ContentRecordsLog log;
  Loader::LoadSeashellCircle(Root(kSeashell));
  ASSERT_TRUE(Loader::SeashellCircleInfo);
  const RBSeashellCircle& s = *Loader::SeashellCircleInfo;
  EXPECT_EQ(s.TreasurePosition, (std::vector<std::int32_t>{3, 9}));
  EXPECT_EQ(s.BetRates.Bet_50, 50);
  ASSERT_EQ(s.Cells.size(), 2u);
  EXPECT_EQ(s.Cells[0].Type, SeashellCircleCellType::Money);
  EXPECT_EQ(s.Cells[0].ValuesByStage, (std::vector<std::int32_t>{1000, 2000}));
  // "1;x;3" loses its bad entry and keeps the rest in order. The skill lists of pets are stricter
  // and refuse the whole load for such an entry.
  EXPECT_EQ(s.Cells[0].Position_1, (std::vector<std::int32_t>{1, 3}));
  EXPECT_TRUE(s.Cells[0].Position_2.empty());
  EXPECT_EQ(s.Cells[1].Position_3, (std::vector<std::int32_t>{6, 12}));
  ASSERT_EQ(s.ExchangeSeashells.size(), 2u);
  EXPECT_EQ(s.ExchangeSeashells[1].Stage, 2);
  EXPECT_EQ(s.ExchangeSeashells[1].Value, 5);
  ASSERT_EQ(s.TurnRateByStages.size(), 1u);
  EXPECT_EQ(s.TurnRateByStages[0].RateToPosition_3, 15);
  // Taken as a copy here, before the failing loads below can write more lines.
  const std::string warnings = log.Text();
  EXPECT_TRUE(Mentions(warnings, "Position_1")) << warnings;
  EXPECT_TRUE(Mentions(warnings, "\"x\"")) << warnings;

  // Only the lists go on: other values and missing elements still stop the load.
  struct Case {
    const char* from;
    const char* to;
    const char* named;
  } cases[] = {
      {R"(Bet_10="10")", R"(Bet_10="x")", "Bet_10"},
      {R"(Type="1")", R"(Type="Money")", "Type"},
      {R"(StageValues="1")", "", "StageValues"},
      {"<TurnRate>", "<Turn>", "<TurnRate>"},
  };
  for (const Case& c : cases) {
    const std::string xml = Replaced(kSeashell, c.from, c.to);
    EXPECT_TRUE(Mentions(Error([&] { Loader::LoadSeashellCircle(Root(xml.c_str())); }), c.named)) << c.to;
  }
}

// ---- the five elements

std::string ElementRoot(int children) {
  const char* elements[] = {
      R"(<Element ID="1" Name="Kim" SmallImage="kim_s" NormalImage="kim_n" BigImage="kim_b"/>)",
      R"(<Element ID="2" Name="Mộc" SmallImage="chung" NormalImage="moc_n" BigImage="moc_b"/>)",
      R"(<Element ID="5" Name="Thổ" SmallImage="chung" NormalImage="tho_n" BigImage="tho_b"/>)",
      R"(<Element ID="3" Name="Thủy" SmallImage="thuy_s" NormalImage="thuy_n" BigImage="thuy_b"/>)",
      R"(<Element ID="4" Name="Hỏa" SmallImage="hoa_s" NormalImage="hoa_n" BigImage="hoa_b"/>)",
      R"(<Element ID="6" Name="Thừa" SmallImage="kim_s" NormalImage="x" BigImage="y"/>)",
  };
  std::string xml = R"(<Elements BundleDir="Resources/UI/Elemental.rpk" AtlasName="Ngũ hành">)";
  for (int i = 0; i < children; ++i) xml += elements[i];
  return xml + "</Elements>";
}

TEST_F(ContentTest, ElementRecordsNeedFiveChildren) {
  // Six children are accepted and the extra one is ignored, whereas four are too few and raise an
  // error further down.
  Loader::LoadElement(Root(ElementRoot(6).c_str()));
  ASSERT_TRUE(Loader::ElementXML);
  EXPECT_EQ(Loader::ElementXML->AtlasName, "Ngũ hành");
  EXPECT_EQ(Loader::ElementXML->Metal.Name, "Kim");
  EXPECT_EQ(Loader::ElementXML->Earth.Name, "Thổ") << "the third child";
  EXPECT_EQ(Loader::ElementXML->Water.ID, 3);
  EXPECT_EQ(Loader::ElementXML->Fire.BigImage, "hoa_b") << "the fifth child; a sixth is not read";
  EXPECT_TRUE(Mentions(Error([&] { Loader::LoadElement(Root(ElementRoot(4).c_str())); }), "<Element>"));
  // The refused load with four children has left the earlier record in place.
  EXPECT_EQ(Loader::ElementXML->Metal.Name, "Kim");
}

TEST_F(ContentTest, BuildElementsMatchesPicturesByName) {
  engine::testsupport::TempFolder dir;
  // The sheet's order differs from the elements'; "chung" is the small picture of wood and earth.
  const char* names[] = {"hoa_b", "khac", "kim_s", "kim_n", "chung", "kim_b", "thuy_n"};
  std::string sheet = "<sheet>";
  // Each picture is one pixel of a strip 7 wide and 1 high, cut at x = 0 to 6, so the sheet fits
  // its image exactly.
  for (int i = 0; i < 7; ++i)
    sheet += fmt::format(R"(<sprite name="{0}" x="{1}" y="0" width="1" height="1"/>)", names[i], i);
  sheet += "</sheet>";
  engine::testsupport::MakeZip(
      dir / "Elemental.rpk", nlohmann::json::array({{{"name", "Ngũ hành.png"},
                                                     {"png", {{"width", 7}, {"height", 1}, {"rgba", {1, 2, 3, 255}}}}},
                                                    {{"name", "Ngũ hành.sheet.xml"}, {"text", sheet}}}));
  auto archive = engine::Archive::OpenFile(dir / "Elemental.rpk");

  // Called on purpose before LoadElement. The element records tell which picture belongs where, so
  // without them nothing is built, yet the archive is still unloaded.
  Loader::BuildElements(*archive);
  EXPECT_TRUE(Loader::Elements.empty()) << "no element records yet";
  EXPECT_TRUE(archive->unloaded()) << "let go all the same";

  Loader::LoadElement(Root(ElementRoot(5).c_str()));
  // The first call has unloaded the archive, so it must be opened again before its pictures can be
  // read.
  archive = engine::Archive::OpenFile(dir / "Elemental.rpk");
  Loader::BuildElements(*archive);
  ASSERT_EQ(Loader::Elements.size(), 5u);
  std::vector<Enum::Elemental> order;
  // Iteration has to follow the order metal, wood, earth, water, fire, and the key must agree with
  // the type stored in the record.
  for (const auto& [type, record] : Loader::Elements) {
    EXPECT_EQ(record.ElementType, type);
    order.push_back(type);
  }
  EXPECT_EQ(order, (std::vector<Enum::Elemental>{Enum::Elemental::METAL, Enum::Elemental::WOOD, Enum::Elemental::EARTH,
                                                 Enum::Elemental::WATER, Enum::Elemental::FIRE}));
  // Shows an unset picture as "-", so that missing ones can be compared as text without touching a
  // null pointer.
  auto name = [](const std::shared_ptr<engine::Sprite>& s) { return s ? s->name() : std::string("-"); };
  const ElementData& metal = *Loader::Elements.Find(Enum::Elemental::METAL);
  EXPECT_EQ(metal.Name, "Kim");
  EXPECT_EQ(name(metal.SmallSprite) + name(metal.NormalSprite) + name(metal.BigSprite), "kim_skim_nkim_b");
  EXPECT_EQ(name(Loader::Elements.Find(Enum::Elemental::WOOD)->SmallSprite), "chung");
  // Wood and earth both ask for "chung". The sprite goes to wood, which comes first, and earth's
  // small picture stays null; code that uses these records has to allow for that.
  EXPECT_EQ(name(Loader::Elements.Find(Enum::Elemental::EARTH)->SmallSprite), "-") << "the first match only";
  const ElementData& water = *Loader::Elements.Find(Enum::Elemental::WATER);
  EXPECT_EQ(water.Name, "Thủy");
  // The sheet has no "thuy_s", so that picture is null, but the element itself is still built with
  // its name and its other pictures.
  EXPECT_EQ(name(water.SmallSprite) + name(water.NormalSprite), "-thuy_n");
  EXPECT_EQ(name(Loader::Elements.Find(Enum::Elemental::FIRE)->BigSprite), "hoa_b");

  EXPECT_TRUE(archive->unloaded());
  ASSERT_TRUE(metal.BigSprite);
  // The record shares ownership of the sprite, so unloading the archive must neither destroy it
  // nor take away its texture.
  EXPECT_FALSE(metal.BigSprite->destroyed()) << "the pictures outlive the archive";
  EXPECT_NE(metal.BigSprite->texture(), nullptr);
}

// ---- the sample files

TEST_F(ContentTest, SampleFilesFillEveryTable) {
  // The test needs this environment variable and fails without it. The sample folder is found
  // relative to it, one level up.
  const char* root = std::getenv("CLIENT_TESTDATA");
  ASSERT_NE(root, nullptr);
  const std::filesystem::path config =
      std::filesystem::path(root) / ".." / "data" / "sample" / "Config" / "Assets" / "Config";
  struct File {
    const char* path;
    void (*load)(const pugi::xml_node&);
  } files[] = {
      {"SystemTasks.xml", &Loader::LoadTasks},
      {"Faction.xml", &Loader::LoadFaction},
      {"FactionIntro.xml", &Loader::LoadFactionIntro},
      {"RoleAvarta.xml", &Loader::LoadRoleAvarta},
      {"PetConfig.xml", &Loader::LoadPetConfig},
      {"Pet.xml", &Loader::LoadPets},
      {"Title.xml", &Loader::LoadRoleTitles},
      {"SpecialTitle.xml", &Loader::LoadSpecialTitles},
      {"AnimatedTitle/MantleTItle.xml", &Loader::LoadMantleTitles},
      {"AnimatedTitle/OfficeTitle.xml", &Loader::LoadOfficeTitles},
      {"Activity/ActivityList.xml", &Loader::LoadActivities},
      {"repute.xml", &Loader::LoadReputes},
      {"Activity/PlayerPray.xml", &Loader::LoadPlayerPray},
      {"Activity/RBSeashellCircle.xml", &Loader::LoadSeashellCircle},
      {"Element.xml", &Loader::LoadElement},
  };
  for (const File& f : files) {
    pugi::xml_document doc;
    // A file that cannot be read or parsed ends the test at once, while a loader's refusal below
    // is only recorded, so one run reports the refusals of all files that parse.
    ASSERT_TRUE(doc.load_file((config / f.path).c_str())) << f.path;
    EXPECT_EQ(Error([&] { f.load(doc.document_element()); }), "") << f.path;
  }
  EXPECT_FALSE(Loader::Tasks.empty());
  EXPECT_FALSE(Loader::Factions.empty());
  EXPECT_FALSE(Loader::FactionIntros.empty());
  EXPECT_FALSE(Loader::RoleAvartas.empty());
  // ASSERT and not EXPECT, because the next line dereferences the pointer; the same goes for the
  // other single records below.
  ASSERT_TRUE(Loader::PetConfig);
  EXPECT_FALSE(Loader::PetConfig->LevelUpExps.empty());
  EXPECT_FALSE(Loader::ListPets.empty());
  EXPECT_FALSE(Loader::RoleTitles.empty());
  EXPECT_FALSE(Loader::SpecialTitles.empty());
  EXPECT_FALSE(Loader::MantleTitles.empty());
  EXPECT_FALSE(Loader::OfficeTitles.empty());
  EXPECT_FALSE(Loader::Activities.empty());
  ASSERT_TRUE(Loader::Reputes);
  EXPECT_FALSE(Loader::Reputes->Camp.empty());
  EXPECT_FALSE(Loader::PlayerPrays.empty());
  ASSERT_TRUE(Loader::SeashellCircleInfo);
  EXPECT_FALSE(Loader::SeashellCircleInfo->Cells.empty());
  ASSERT_TRUE(Loader::ElementXML);
  // The sample's element archive is a sheet "Elemental" of the frames Elemental_0 to Elemental_14.
  EXPECT_EQ(Loader::ElementXML->AtlasName, "Elemental");
  // Five elements with three pictures each make 15 frames, so the first picture of metal and the
  // last of fire are the two ends, 0 and 14.
  EXPECT_EQ(Loader::ElementXML->Metal.SmallImage, "Elemental_0");
  EXPECT_EQ(Loader::ElementXML->Fire.BigImage, "Elemental_14");
}

}  // namespace
}  // namespace game
