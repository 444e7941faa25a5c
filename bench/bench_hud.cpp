// 1,000 fight frames of the head-up display: the leader's and the target's life change every frame,
// 30 buffs count down, 5 skill buttons cool down, and the monster face checks its target among
// 1,000 monsters. Against a loop that writes the same texts and fills into plain labels and images
// of the same world, the display's parts switched off.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIMonsterFace.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIRolePart_BuffList.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace {

using namespace game;

constexpr int kFrames = 1000;
// One iteration steps 1,000 of these, about 33.3 seconds of loop time.
constexpr float kFrame = 1.0f / 30;
constexpr int kBuffs = 30;
constexpr int kCooling = 5;
constexpr int kMonsters = 1000;
// Buffs and bar skills are stored in the same Loader::Skills table, so their id ranges must stay
// apart: 7000 to 7029 for buffs, 7100 to 7104 for skills. With kBuffs above 100 the buffs would
// replace the skills' records.
constexpr int kFirstBuff = 7000;
constexpr int kFirstSkill = 7100;
constexpr std::int64_t kTarget = 1;
// As milliseconds this is 86,400,000, which still fits the int that the skill cooldown is cast to;
// 25 days would not.
constexpr std::int64_t kLongMs = 24LL * 3600 * 1000;  // outlasts every run

// The game screen in a fight: buffs, cooling skills on the bar, a monster targeted among many.
struct HudFight {
  game::testing::HudReplay replay;

  HudFight() {
    // The records are filled in after replay has been constructed, and some go into process-wide
    // tables, so a caller resets the game state before building a HudFight and again once it is
    // gone.
    RoleData& role = *replay.w.role;
    role.set_maxhp(100000);
    role.set_maxmp(5000);
    role.set_maxstamina(100);
    std::string keys;
    for (int i = 0; i < kCooling; ++i) {
      SkillDataEx skill;
      skill.ID = kFirstSkill + i;
      skill.Name = "Chiêu " + std::to_string(i);
      Loader::Skills.Set(skill.ID, skill);
      SkillData* learned = role.add_skilldatalist();
      learned->set_skillid(skill.ID);
      learned->set_skilllevel(1);
      learned->set_cooldowntick(static_cast<int>(kLongMs));
      learned->set_lastusedtick(RBGlobal::GetServerTime());
      keys += std::to_string(skill.ID) + "|";
    }
    // Gives ten keys parted by bars, 7100|7101|7102|7103|7104|-1|-1|-1|-1|-1: each cooling skill
    // leaves its own trailing bar, so the filler can follow directly.
    role.set_mainquickbarkeys(keys + "-1|-1|-1|-1|-1");
    for (int i = 0; i < kBuffs; ++i) {
      SkillDataEx buff;
      buff.ID = kFirstBuff + i;
      buff.Name = "Hộ Thể " + std::to_string(i);
      Loader::Skills.Set(buff.ID, buff);
      BufferData* b = role.add_bufferdatalist();
      b->set_bufferid(buff.ID);
      b->set_starttime(RBGlobal::GetServerTime());
      b->set_buffersecs(kLongMs);
      b->set_bufferval(1);
    }
    // Ids run from 1 to kMonsters, so kTarget must lie in that range: target() uses at(), which
    // throws for an id that is not there.
    for (int id = 1; id <= kMonsters; ++id) {
      auto monster = std::make_shared<MonsterData>();
      monster->set_roleid(static_cast<int>(id));
      monster->set_rolename("Sói " + std::to_string(id));
      monster->set_hp(1000000);
      monster->set_maxhp(1000000);
      Global::Data->SystemMonsters[id] = monster;
    }
  }

  PlayZone& zone() const { return *replay.w.zone; }
  RoleData& role() const { return *replay.w.role; }
  MonsterData& target() const { return *Global::Data->SystemMonsters.at(kTarget); }

  // Each frame takes a blow on both sides.
  void Hit(int frame) {
    // The leader's values wrap so that they stay high however long the run is: life goes from
    // 100000 down to 99001 and back, mana from 5000 to 4951, stamina from 100 to 91.
    role().set_currenthp(100000 - frame % 1000);
    role().set_currentmp(5000 - frame % 50);
    role().set_currentstamina(100 - frame % 10);
    // There is no wrap here, so the target's life differs in each frame, also from one iteration
    // to the next.
    target().set_hp(1000000 - frame);
  }
};

void BM_HudFightFrames(benchmark::State& state) {
  // The last argument 0 keeps a value already set in the environment, so a run can be pointed at
  // other data.
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    // The inner block ends the fight's lifetime before the final ResetGameState, so the display is
    // destroyed while the state it was built on still stands.
    HudFight b;
    PlayZone& zone = b.zone();
    UISkillBar* bar = zone.UIBottomBar.Get() ? zone.UIBottomBar.Get()->_UISkillBar.get() : nullptr;
    UIRolePart* panel = zone.UIRolePart.Get();
    if (!bar || !panel || !panel->_UIRolePart_BuffList) {
      state.SkipWithError("no display");
      return;
    }
    // HudFight wrote the skills and buffs straight into the role's records, so the bar and the
    // buff list are told to read them before timing starts.
    bar->RefreshSkillIcon();
    bar->RefreshCooldowns();
    panel->_UIRolePart_BuffList->RefreshDataList();
    zone.objectFaceType = GSpriteTypes::Monster;
    zone.objectFaceRoleID = kTarget;
    zone.ShowObjectRoleFace1(GSpriteTypes::Monster, kTarget);
    b.replay.w.loop.Steps(6, kFrame);  // the buffs come five frames after the rebuild
    // A display missing some buffs would do less work and give a flattering time, so the run is
    // marked as failed instead.
    if (panel->_UIRolePart_BuffList->Buffs.size() != kBuffs) {
      state.SkipWithError("the buffs did not show");
      return;
    }
    // Declared outside the timing loop so that the count runs on between iterations; starting
    // again at 0 would repeat the same target life values.
    int frame = 0;
    for (auto _ : state) {
      for (int i = 0; i < kFrames; ++i, ++frame) {
        // The blow lands first, then both faces are told of it, and the step comes last, so each
        // frame works on that frame's values.
        b.Hit(frame);
        zone.RefreshRoleFace();
        zone.NotifyRoleFace(kTarget, b.role().roleid());
        b.replay.w.loop.Step(kFrame);
      }
    }
    // Checked after the loop, because a face that closed on the way would have left later frames
    // with less to do.
    if (!zone.UIMonsterFace.Get()->Visible()) state.SkipWithError("the monster face closed");
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
  ResetGameState();
}

// The same texts and fills written by hand into labels and images under the canvas.
struct PlainBar {
  engine::Label* text;
  engine::Image* fill;
};

// Label and image sit on one new child object of the parent, and the bar only keeps pointers to
// them, so it is usable as long as that object lives.
PlainBar MakeBar(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& object = *parent.scene().CreateObject(name, &parent);
  return {object.AddComponent<engine::Label>(), object.AddComponent<engine::Image>()};
}

// Life 99500 of 100000 gives the text "99500/100000" and a fill of 0.995. Both sides are cast
// before dividing, since whole-number division would give 0 for any value below max; max must not
// be 0.
void WriteBar(const PlainBar& bar, std::int64_t value, std::int64_t max) {
  bar.text->SetText(fmt::format("{}/{}", value, max));
  bar.fill->fillAmount = static_cast<float>(value) / static_cast<float>(max);
}

void BM_HudFightFrames_Baseline(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    // The same fight is built here, so the cost of its world and loop is in both measurements.
    HudFight b;
    CanvasManager& canvas = *b.replay.canvas;
    // The roots are switched off, not destroyed, and a root that is not set is skipped. The plain
    // objects hang directly under the canvas object, beside these roots, so they stay active.
    for (const engine::Handle<engine::SceneObject>* root :
         {&canvas.MainUIRoot, &canvas.UnderLayUIRoot, &canvas.DynamicUIRoot, &canvas.OnTopUIRoot}) {
      if (*root) (*root)->SetActive(false);
    }
    engine::SceneObject& plain = *canvas.gameObject().scene().CreateObject("Plain", &canvas.gameObject());
    const PlainBar hp = MakeBar(plain, "HP"), mp = MakeBar(plain, "MP"), vitality = MakeBar(plain, "Vitality"),
                   target = MakeBar(plain, "Target");
    std::vector<engine::Label*> timers;
    for (int i = 0; i < kBuffs; ++i) {
      timers.push_back(plain.scene().CreateObject("Buff", &plain)->AddComponent<engine::Label>());
    }
    std::vector<engine::Image*> masks;
    for (int i = 0; i < kCooling; ++i) {
      masks.push_back(plain.scene().CreateObject("Mask", &plain)->AddComponent<engine::Image>());
    }
    const float total = static_cast<float>(kLongMs / 1000);
    int frame = 0;
    float elapsed = 0;
    // Starting at -1 makes the first frame write the timers, when elapsed is 0.033 and its whole
    // second is 0. After that they are rewritten only when the second changes, about once in 30
    // frames.
    int shownSecond = -1;
    for (auto _ : state) {
      for (int i = 0; i < kFrames; ++i, ++frame) {
        b.Hit(frame);
        WriteBar(hp, b.role().currenthp(), b.role().maxhp());
        WriteBar(mp, b.role().currentmp(), b.role().maxmp());
        WriteBar(vitality, b.role().currentstamina(), b.role().maxstamina());
        WriteBar(target, b.target().hp(), b.target().maxhp());
        elapsed += kFrame;
        if (static_cast<int>(elapsed) != shownSecond) {
          shownSecond = static_cast<int>(elapsed);
          for (engine::Label* timer : timers) timer->SetText(RBGlobal::DisplayTime(total - elapsed));
        }
        // Unlike the texts, the masks move every frame: 30 seconds in, the fill is 86370 / 86400,
        // about 0.99965.
        for (engine::Image* mask : masks) mask->fillAmount = (total - elapsed) / total;
        b.replay.w.loop.Step(kFrame);
      }
    }
  }
  // Counting frames as items makes the reported rate frames per second, whatever number of
  // iterations was run.
  state.SetItemsProcessed(state.iterations() * kFrames);
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_HudFightFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HudFightFrames_Baseline)->Unit(benchmark::kMillisecond);
