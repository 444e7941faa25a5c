#pragma once

// The leader's skill use on the open input world: a map that allows PK, the leader (level 50, camp
// 1, 100 MP) with skill 100 learnt at level 1, the skill in the table (needs a target, radius 100,
// MP cost 20), monsters and players to aim at, and the requests of command 45009 decoded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBAutoPetManager.h"
#include "data/Loader.h"
#include "data/MAGIC_ATTRIB.h"
#include "data/SkillData.h"
#include "net/proto/SkillRecords.pb.h"
#include "ui/core/UINotificationTip.h"
#include "world/InputTestSupport.h"
#include "world/combat/SkillManager.h"

namespace game::testing {

struct SkillUseWorld : InputWorld {
  static constexpr int kSkill = 100;
  std::vector<C2G_UseSkill> casts;
  std::vector<std::string> castBytes;  // their payloads

  SkillUseWorld() {
    auto previous = TCPGame::PacketObserver;
    TCPGame::PacketObserver = [this, previous](const TCPOutPacket& p) {
      previous(p);
      if (static_cast<std::uint16_t>(p.PacketCmdID) != 45009) return;
      auto bytes = p.GetPacketBytes();
      castBytes.emplace_back(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize());
      casts.emplace_back().ParseFromArray(bytes.data() + TCPOutPacket::kHeaderSize,
                                          static_cast<int>(p.PacketDataSize()) - TCPOutPacket::kHeaderSize);
    };
    canvas->UINotificationTip->SetMaxCapacity(100);
    map->Setting.AllowPK = true;
    RoleData& me = *leader->RoleData;
    me.set_level(50);
    me.set_camp(1);
    me.set_currentmp(100);
    Skill(kSkill, 5, "enemy", 100);
    Learn(kSkill, 1);
  }

  static KMagicAttrib Attribute(MAGIC_ATTRIB id, int value) {
    KMagicAttrib a;
    a.nAttribType = id;
    a.nValue = {value, 0, 0};
    return a;
  }
  // A skill template with one level's properties (cost 20 MP, plus the given ones).
  static SkillDataEx& Skill(int id, int type, const std::string& targetType, int radius,
                            PropertyDictionary::Entries more = {}) {
    SkillDataEx s;
    s.ID = id;
    s.Type = static_cast<Enum::SkillType>(type);
    s.TargetType = targetType;
    s.AttackRadius = radius;
    s.SkillCostType = 1;
    more.emplace_back(static_cast<std::int16_t>(MAGIC_ATTRIB::magic_skill_cost_v),
                      Attribute(MAGIC_ATTRIB::magic_skill_cost_v, 20));
    s.Properties[1] = std::make_shared<const PropertyDictionary>(std::move(more));
    return Loader::Skills.Set(id, std::move(s));
  }
  SkillData& Learn(int id, int level) {
    SkillData& s = *leader->RoleData->add_skilldatalist();
    s.set_skillid(id);
    s.set_skilllevel(level);
    return s;
  }
  std::shared_ptr<GSprite> Enemy(int id, Point at, std::int64_t hp = 100) {
    auto m = Make(GSpriteTypes::Monster, id, RecordingView::ViewKind::Monster, hp);
    m->MonsterData->set_camp(2);
    m->MonsterData->set_roleid(id);
    Global::Data->SystemMonsters[id] = m->MonsterData;
    m->SetCoordinate(at);
    registry->AddObject(m);
    return m;
  }
  std::shared_ptr<GSprite> Player(int id, Point at, std::int64_t hp = 100) {
    auto p = Make(GSpriteTypes::Other, id, RecordingView::ViewKind::Character, hp);
    p->RoleData->set_roleid(id);
    p->RoleData->set_level(50);
    p->SetCoordinate(at);
    Global::Data->OtherRoles[id] = p->RoleData;
    registry->AddObject(p);
    return p;
  }
  std::vector<std::int64_t> TargetIDs() const {
    std::vector<std::int64_t> ids;
    for (const C2G_UseSkill& c : casts) ids.push_back(c.targetid());
    return ids;
  }
};

}  // namespace game::testing
