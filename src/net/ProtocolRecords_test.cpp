#include "net/ProtocolRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <google/protobuf/util/message_differencer.h>

#include "engine/TestLoop.h"
#include "net/DataHelper.h"
#include "net/NetTestSupport.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/LoginRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"

namespace game {
namespace {

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

using testing::HexBytes;

// Keys are tag << 3 | wire type (0 varint, 2 length-delimited, 5 four bytes), written as varints.
const char* const kRoleDataBytes =
    "08 07"                                // 1 RoleID 7
    "12 03 4C C3 BD"                       // 2 RoleName "Lý"
    "48 AC 02"                             // 9 Experience 300
    "68 FF FF FF FF FF FF FF FF FF 01"     // 13 PosX -1: an int32 goes out as ten bytes
    "88 01 80 E4 97 D0 12"                 // 17 MaxHP 5000000000
    "E2 01 04 10 65 18 03"                 // 28 SkillDataList [{SkillID 101, SkillLevel 3}]
    "B0 03 01"                             // 54 IsRiding
    "C2 03 0B 08 02 12 07 08 02 10 05 18 E8 07"  // 56 LifeSkills 2 -> {2, 5, 1000}
    "C2 03 08 08 09 12 04 08 09 10 01"     // 56 LifeSkills 9 -> {9, 1}
    "F8 03 03 F8 03 C8 01"                 // 63 SelfTitles [3, 200], one key per element
    "C0 04 01"                             // 72 SpecialTitleID 1, after the gap
    "9A 05 01 61";                         // 83 ValuteProps "a"

RoleData SampleRoleData() {
  RoleData r;
  r.set_roleid(7);
  r.set_rolename("L\xC3\xBD");
  r.set_experience(300);
  r.set_posx(-1);
  r.set_maxhp(5000000000LL);
  SkillData* s = r.add_skilldatalist();
  s->set_skillid(101);
  s->set_skilllevel(3);
  r.set_isriding(true);
  // Put in out of key order; the bytes list them in key order.
  LifeSkillPram& nine = (*r.mutable_lifeskills())[9];
  nine.set_lifeskillid(9);
  nine.set_lifeskilllevel(1);
  LifeSkillPram& two = (*r.mutable_lifeskills())[2];
  two.set_lifeskillid(2);
  two.set_lifeskilllevel(5);
  two.set_lifeskillexp(1000);
  r.add_selftitles(3);
  r.add_selftitles(200);
  r.set_specialtitleid(1);
  r.set_valuteprops("a");
  return r;
}

GoodsData SampleGoodsData() {
  GoodsData g;
  g.set_id(5);
  g.set_goodsid(1001);
  g.set_using_(1);
  g.set_forge_level(3);
  (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Creator)] = "Le\xCC\x82";  // "Lê" decomposed
  (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Pram_1)] = "x";
  return g;
}

SkillData SampleSkillData() {
  SkillData s;
  s.set_dbid(12);
  s.set_skillid(300);
  s.set_skilllevel(2);
  s.set_lastusedtick(1LL << 40);
  s.set_cooldowntick(1500);
  s.set_bonuslevel(-2);
  s.set_canstudy(true);
  return s;
}

TEST(ProtocolRecordsTest, RecordsMatchBytesWorkedOutFromTheirTables) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Message>()> make;
    std::string hex;
  };
  const Case cases[] = {
      {"RoleData", [] { return std::make_unique<RoleData>(SampleRoleData()); }, kRoleDataBytes},
      {"GoodsData", [] { return std::make_unique<GoodsData>(SampleGoodsData()); },
       "08 05"                           // 1 Id 5
       "10 E9 07"                        // 2 GoodsID 1001
       "18 01"                           // 3 Using 1
       "20 03"                           // 4 Forge_level 3
       "72 05 08 00 12 01 78"            // 14 OtherParams 0 -> "x": the entry keeps its key 0
       "72 08 08 03 12 04 4C 65 CC 82"}, // 14 OtherParams 3 -> "Le" + U+0302
      {"SkillData", [] { return std::make_unique<SkillData>(SampleSkillData()); },
       "08 0C"                                // 1 DbID 12
       "10 AC 02"                             // 2 SkillID 300
       "18 02"                                // 3 SkillLevel 2
       "20 80 80 80 80 80 20"                 // 4 LastUsedTick 2^40
       "28 DC 0B"                             // 5 CooldownTick 1500
       "30 FE FF FF FF FF FF FF FF FF 01"     // 6 BonusLevel -2
       "38 01"},                              // 7 CanStudy
      {"CS_SprUseGoods",
       [] {
         auto r = std::make_unique<CS_SprUseGoods>();
         r->set_roleid(7);
         r->add_dbids(1);
         r->add_dbids(300);
         return r;
       },
       "08 07 10 01 10 AC 02"},  // DbIds unpacked: one key 2 per element
      {"SpritePositionData",
       [] {
         auto r = std::make_unique<SpritePositionData>();
         r->set_roleid(5000000000LL);
         r->add_nearbyplayers(-1);
         return r;
       },
       "08 80 E4 97 D0 12 28 FF FF FF FF FF FF FF FF FF 01"},
      {"SpriteChat",
       [] {
         auto r = std::make_unique<SpriteChat>();
         r->set_content("hi");
         r->add_items()->set_id(1);
         return r;
       },
       "22 02 68 69 32 02 08 01"},
      {"G2C_ShowDebugObject",
       [] {
         auto r = std::make_unique<G2C_ShowDebugObject>();
         r->set_posx(10);
         r->set_posy(-20);
         r->set_size(2);
         r->set_lifetime(1.5f);
         return r;
       },
       "08 0A 10 EC FF FF FF FF FF FF FF FF 01 18 02 25 00 00 C0 3F"},  // 1.5f = 3FC00000, low byte first
      {"LineData",
       [] {
         auto r = std::make_unique<LineData>();
         r->set_lineid(1);
         r->set_gameserverip("127.0.0.1");
         r->set_gameserverport(4503);
         return r;
       },
       "08 01 12 09 31 32 37 2E 30 2E 30 2E 31 18 97 23"},
      {"MonsterData",
       [] {
         auto r = std::make_unique<MonsterData>();
         r->set_rolename("a");
         r->set_hp(5000000000LL);
         r->set_posy(-1);
         return r;
       },
       "0A 01 61"                                 // 1 RoleName "a"
       "18 80 E4 97 D0 12"                        // 3 HP, 64 bits
       "50 FF FF FF FF FF FF FF FF FF 01"},       // 10 PosY -1
      {"PetDataMini",
       [] {
         auto r = std::make_unique<PetDataMini>();
         r->set_atkspeed(3);
         r->set_posx(2);
         return r;
       },
       "30 03 40 02"},  // 6 AtkSpeed, 8 PosX
      {"LoginRep",
       [] {
         auto r = std::make_unique<LoginRep>();
         r->set_errorcode(1);
         r->set_erorrmsg("ok");
         r->set_accesstoken("t");
         r->set_lastlogintime("x");
         r->set_lastloginip("1.2");
         return r;
       },
       "08 01 12 02 6F 6B 1A 01 74 22 01 78 2A 03 31 2E 32"},
      {"RegisterRep",
       [] {
         auto r = std::make_unique<RegisterRep>();
         r->set_errorcode(-1);
         r->set_erorrmsg("");
         return r;
       },
       "08 FF FF FF FF FF FF FF FF FF 01 12 00"},  // an empty text set is written
      {"ClientVerifySIDData",
       [] {
         auto r = std::make_unique<ClientVerifySIDData>();
         r->set_strsid("s");
         r->set_ltime(1000);
         r->set_strmd5("AB");
         return r;
       },
       "0A 01 73 10 E8 07 1A 02 41 42"},
      {"ServerVerifySIDData",
       [] {
         auto r = std::make_unique<ServerVerifySIDData>();
         r->set_strplatformuserid("7");
         r->set_ltime(2);
         r->set_strtoken("k");
         return r;
       },
       "0A 01 37 18 02 2A 01 6B"},
      {"BuffServerListDataEx",
       [] {
         auto r = std::make_unique<BuffServerListDataEx>();
         BuffServerInfo* s = r->add_listserverdata();
         s->set_nserverid(2);
         s->add_listmaponline(1);
         s->add_listmaponline(2);
         s->set_strurl("h");
         s->set_nserverport(4503);
         r->mutable_lastserverlogin()->set_nserverid(3);
         return r;
       },
       "0A 0C 10 02 20 01 20 02 42 01 68 48 97 23"  // 1 ListServerData [{2 nServerID, 4 listMapOnline x2, 8 strURL, 9 port}]
       "1A 02 10 03"},                               // 3 LastServerLogin {2 nServerID 3}
      {"AddNewObjects",
       [] {
         auto r = std::make_unique<AddNewObjects>();
         r->add_monsters()->set_roleid(5);
         r->add_players()->set_roleid(6);
         r->add_pets()->set_roleid(1);
         r->add_decobots()->set_horseid(7);
         r->add_npcs()->set_npcid(2);
         r->add_carriages()->set_roleid(3);
         return r;
       },
       "0A 02 58 05"      // 1 Monsters [{11 RoleID 5}]
       "12 02 10 06"      // 2 Players [{2 RoleID 6}]
       "1A 02 60 01"      // 3 Pets [{12 RoleID 1}]
       "32 03 88 01 07"   // 6 DecoBots [{17 HorseID 7}]
       "42 02 28 02"      // 8 NPCs [{5 NPCID 2}]
       "5A 02 30 03"},    // 11 Carriages [{6 RoleID 3}]
      {"RemoveObjects",
       [] {
         auto r = std::make_unique<RemoveObjects>();
         r->add_monsters(9);
         r->add_traps(4);
         r->add_carriages(300);
         return r;
       },
       "08 09 48 04 58 AC 02"},  // 1 Monsters 9, 9 Traps 4, 11 Carriages 300
      {"ClientServerListDataEx",
       [] {
         auto r = std::make_unique<ClientServerListDataEx>();
         r->set_time(1);
         r->set_md5("m");
         r->set_serverid(9);
         r->set_userid("u");
         return r;
       },
       "08 01 12 01 6D 18 09 22 01 75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Message> built = c.make();
    std::string golden = HexBytes(c.hex);
    EXPECT_EQ(Hex(DataHelper::SerializeDeterministic(*built)), Hex(golden));
    std::unique_ptr<Message> parsed(built->New());
    ASSERT_TRUE(parsed->ParseFromString(golden));
    EXPECT_TRUE(MessageDifferencer::Equals(*parsed, *built));
  }
}

TEST(ProtocolRecordsTest, ReceivedRoleDataReadsAsItsTable) {
  RoleData r;
  ASSERT_TRUE(r.ParseFromString(HexBytes(kRoleDataBytes)));
  EXPECT_EQ(r.posx(), -1);
  EXPECT_EQ(r.maxhp(), 5000000000LL);
  EXPECT_EQ(r.lifeskills().at(2).lifeskillexp(), 1000);
  EXPECT_EQ(r.lifeskills().at(9).lifeskilllevel(), 1);
  ASSERT_EQ(r.selftitles_size(), 2);
  EXPECT_EQ(r.selftitles(1), 200);
  // No tag 30: empty text, and known to be absent.
  EXPECT_EQ(r.mainquickbarkeys(), "");
  EXPECT_FALSE(r.has_mainquickbarkeys());
  EXPECT_FALSE(r.has_title());

  // A packed list (key 63 with wire type 2) is read as well.
  RoleData packed;
  ASSERT_TRUE(packed.ParseFromString(HexBytes("FA 03 03 03 C8 01")));
  ASSERT_EQ(packed.selftitles_size(), 2);
  EXPECT_EQ(packed.selftitles(1), 200);
}

TEST(ProtocolRecordsTest, RecordsWithoutMembersKeepTheirBytes) {
  // 26 TaskDataList [{unknown 1: 5}], 82 Pets [{unknown 2: "z"}].
  const std::string golden = HexBytes("D2 01 02 08 05 92 05 03 12 01 7A");
  RoleData r;
  ASSERT_TRUE(r.ParseFromString(golden));
  ASSERT_EQ(r.taskdatalist_size(), 1);
  ASSERT_EQ(r.pets_size(), 1);
  EXPECT_EQ(Hex(DataHelper::SerializeDeterministic(r)), Hex(golden));
}

TEST(ProtocolRecordsTest, SkillLevel) {
  struct Case {
    std::int32_t skillLevel, bonusLevel, level;
  } cases[] = {{0, 2, 0}, {3, 2, 5}, {1, 0, 1}, {-1, 5, 0}, {5, -2, 3}, {INT32_MAX, 1, INT32_MIN}};
  for (const auto& c : cases) {
    SkillData s;
    s.set_skilllevel(c.skillLevel);
    s.set_bonuslevel(c.bonusLevel);
    EXPECT_EQ(Level(s), c.level) << c.skillLevel << " + " << c.bonusLevel;
  }
}

TEST(ProtocolRecordsTest, SkillCooldownByTheServerClock) {
  engine::TestLoop loop;
  RBGlobal::LastDiffTimeToServer = 250;
  const std::int64_t now = RBGlobal::GetServerTime();
  struct Case {
    std::int64_t lastUsed;
    std::int32_t cooldown;
    bool cooling;
  } cases[] = {
      {now - 999, 1000, true}, {now - 1000, 1000, false}, {now, 0, false},  {now, 1, true},
      {now + 5, 0, true},      {0, 1000, false},          {INT64_MIN, INT32_MAX, false},
  };
  for (const auto& c : cases) {
    SkillData s;
    s.set_lastusedtick(c.lastUsed);
    s.set_cooldowntick(c.cooldown);
    EXPECT_EQ(IsCooldown(s), c.cooling) << "used at " << c.lastUsed << ", now " << now << ", cooldown " << c.cooldown;
  }
  RBGlobal::Reset();
}

TEST(ProtocolRecordsTest, PrioritizedIsKeptByDbIDBesideTheRecord) {
  SkillData a = SampleSkillData();
  SkillData b;
  b.set_dbid(13);
  EXPECT_EQ(Prioritized(a), 0);
  SetPrioritized(a, 4);
  EXPECT_EQ(Prioritized(a), 4);
  EXPECT_EQ(Prioritized(SampleSkillData()), 4);  // a fresh copy of the same learned skill
  EXPECT_EQ(Prioritized(b), 0);
  EXPECT_EQ(DataHelper::SerializeDeterministic(a), DataHelper::SerializeDeterministic(SampleSkillData()));  // never on the wire
  ResetPrioritized();
  EXPECT_EQ(Prioritized(a), 0);
}

TEST(ProtocolRecordsTest, CreatorIsTheComposedTextUnderKey3) {
  EXPECT_EQ(Creator(SampleGoodsData()), "L\xC3\xAA");
  struct Case {
    const char* stored;  // nullptr: no key 3
    const char* creator;
  } cases[] = {
      {nullptr, ""},
      {"", ""},
      {"Tra\xCC\x82\xCC\x80n", "Tr\xE1\xBA\xA7n"},  // a + U+0302 + U+0300 becomes U+1EA7
      {"Tr\xE1\xBA\xA7n", "Tr\xE1\xBA\xA7n"},
      {"A\xFF", "A\xEF\xBF\xBD"},  // a bad byte becomes U+FFFD
  };
  for (const auto& c : cases) {
    GoodsData g;
    (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Pram_3)] = "other";
    if (c.stored) (*g.mutable_otherparams())[static_cast<int>(ItemPramenter::Creator)] = c.stored;
    EXPECT_EQ(Creator(g), c.creator) << (c.stored ? c.stored : "(absent)");
  }
}

TEST(ProtocolRecordsTest, ReputeCampAndClass) {
  struct Case {
    std::int32_t dbid, camp, klass;
  } cases[] = {{305, 3, 5}, {0, 0, 0}, {99, 0, 99}, {1200, 12, 0}, {-305, -3, -5}};
  for (const auto& c : cases) {
    ReputeInfo r;
    r.set_dbid(c.dbid);
    EXPECT_EQ(Camp(r), c.camp) << c.dbid;
    EXPECT_EQ(Class(r), c.klass) << c.dbid;
  }
}

TEST(ProtocolRecordsTest, Positions) {
  G2C_ShowDebugObject marker;
  marker.set_posx(10);
  marker.set_posy(-20);
  EXPECT_EQ(Pos(marker), Point(10, -20));
  TrapRole trap;
  trap.set_posx(3);
  trap.set_posy(4);
  EXPECT_EQ(Pos(trap), Point(3, 4));
}

TEST(ProtocolRecordsTest, GlobalStateStartsEmptyAndResets) {
  GData data;
  EXPECT_FALSE(data.PortableGoodsDataList);
  EXPECT_FALSE(data.ExchangeDataItem);
  EXPECT_TRUE(data.OtherRoles.empty());

  Global::LineDataList.emplace_back().set_lineid(1);
  Global::CurrentListData = Global::LineDataList.front();
  Global::RoleDataBackUp = SampleRoleData();
  Global::Reset();
  EXPECT_TRUE(Global::LineDataList.empty());
  EXPECT_FALSE(Global::CurrentListData);
  EXPECT_FALSE(Global::RoleDataBackUp);
}

}  // namespace
}  // namespace game
