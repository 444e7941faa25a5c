/*
 * Pins the wire format of the skill and team records to byte strings worked out by hand. Each case
 * fills a record and gives its expected bytes; one loop then checks both directions, writing the
 * record and reading the bytes back. A changed field number or wire type in the record definitions
 * shows up here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <google/protobuf/util/message_differencer.h>

#include "net/NetTestSupport.h"
#include "net/proto/SkillRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"

namespace game {
namespace {

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

using testing::HexBytes;

// Keys are tag << 3 | wire type (0 varint, 2 length-delimited, 5 four bytes); floats low byte first.
TEST(SkillRecordsTest, RecordsMatchBytesWorkedOutByHand) {
  struct Case {
    const char* name;
    // A factory returning the base type lets one table hold different record types, which the loop
    // handles through Message alone.
    std::function<std::unique_ptr<Message>()> make;
    const char* hex;
  };
  const Case cases[] = {
      {"C2G_UseSkill with a target",
       [] {
         auto r = std::make_unique<C2G_UseSkill>();
         // 300 does not fit in seven bits: the low seven, 0x2C, go first with the continuation bit
         // as AC, then the remaining 2 as 02.
         r->set_skillid(300);
         r->set_direction(5);
         // Larger than 32 bits can hold, so a field narrowed to 32 bits would not give these five
         // bytes.
         r->set_targetid(5000000000LL);
         r->set_posx(1234);
         r->set_posy(567);
         return r;
       },
       "08 AC 02"              // 1 SkillID 300
       "10 05"                 // 2 Direction 5
       "18 80 E4 97 D0 12"     // 3 TargetID 5000000000, 64 bits
       "20 D2 09"              // 4 PosX 1234
       "28 B7 04"},            // 5 PosY 567; TargetPosX/Y unset, not written
      {"C2G_UseSkill without a target",
       [] {
         auto r = std::make_unique<C2G_UseSkill>();
         r->set_skillid(1);
         // A negative varint is sign-extended to 64 bits and takes ten bytes, nine FF and a final
         // 01. A zigzag field would write a single 01 instead.
         r->set_targetid(-1);
         r->set_targetposx(0);
         r->set_targetposy(-2);
         return r;
       },
       "08 01"                                // 1 SkillID 1
       "18 FF FF FF FF FF FF FF FF FF 01"     // 3 TargetID -1
       "30 00"                                // 6 TargetPosX 0, set so written
       "38 FE FF FF FF FF FF FF FF FF 01"},   // 7 TargetPosY -2
      {"G2C_CreateBullet",
       [] {
         auto r = std::make_unique<G2C_CreateBullet>();
         r->set_bulletid(77);
         r->set_resid(1001);
         r->set_fromx(100);
         r->set_fromy(200);
         r->set_tox(100);
         r->set_toy(200);
         r->set_targetid(-1);
         // Set explicitly to zero, so it is still written as 40 00; the same holds for the false
         // further down.
         r->set_velocity(0);
         r->set_lifetime(5.0f);
         r->set_loopanimation(true);
         r->set_delay(-0.5f);
         r->set_casterid(9);
         r->set_comeback(false);
         r->set_circledirvectorx(0.25f);
         // 15 is the highest field number whose key fits in one byte: 15 << 3 | 5 = 0x7D.
         r->set_circledirvectory(-1.0f);
         return r;
       },
       "08 4D"                                // 1 BulletID 77
       "10 E9 07"                             // 2 ResID 1001
       "18 64"                                // 3 FromX 100
       "20 C8 01"                             // 4 FromY 200
       "28 64"                                // 5 ToX 100
       "30 C8 01"                             // 6 ToY 200
       "38 FF FF FF FF FF FF FF FF FF 01"     // 7 TargetID -1
       "40 00"                                // 8 Velocity 0
       "4D 00 00 A0 40"                       // 9 LifeTime 5.0f = 40A00000
       "50 01"                                // 10 LoopAnimation
       "5D 00 00 00 BF"                       // 11 Delay -0.5f = BF000000
       "60 09"                                // 12 CasterID 9
       "68 00"                                // 13 Comeback false
       "75 00 00 80 3E"                       // 14 CircleDirVectorX 0.25f = 3E800000
       "7D 00 00 80 BF"},                     // 15 CircleDirVectorY -1.0f = BF800000
      {"G2C_RenewSkillList",
       [] {
         auto r = std::make_unique<G2C_RenewSkillList>();
         r->set_skillpoint(3);
         // The nested record is written as key 12, its length 04, then its own fields. Those start
         // at number 2: 10 65 is the skill 101 and 18 03 its level.
         SkillData* s = r->add_skilldatalist();
         s->set_skillid(101);
         s->set_skilllevel(3);
         return r;
       },
       "08 03"                  // 1 SkillPoint 3
       "12 04 10 65 18 03"},    // 2 SkillDataList [{SkillID 101, SkillLevel 3}]
      {"TeamMemberAttributes",
       [] {
         // The numbers jump from 1 to 6 to 9, so the keys 30 and 48 fix the positions of the
         // fields in use; the unset ones between them leave no bytes.
         auto r = std::make_unique<TeamMemberAttributes>();
         r->set_roleid(7);
         r->set_maxhp(5000000000LL);
         r->set_level(90);
         return r;
       },
       "08 07"                  // 1 RoleID 7
       "30 80 E4 97 D0 12"      // 6 MaxHP 5000000000, 64 bits
       "48 5A"},                // 9 Level 90
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Message> filled = c.make();
    const std::string bytes = HexBytes(c.hex);
    EXPECT_EQ(filled->SerializeAsString(), bytes);
    // New() makes an empty record of the same concrete type as the filled one.
    std::unique_ptr<Message> parsed(filled->New());
    ASSERT_TRUE(parsed->ParseFromString(bytes));
    EXPECT_TRUE(MessageDifferencer::Equals(*parsed, *filled));
    // Parsing accepts field numbers the record does not declare and keeps them aside as unknown.
    // None left over means each key in the bytes matched a declared field and wire type.
    EXPECT_TRUE(parsed->GetReflection()->GetUnknownFields(*parsed).empty());
  }
}

}  // namespace
}  // namespace game
