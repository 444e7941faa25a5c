#pragma once

// Helpers for tests of the world objects: a view that records what its sprite asks of it, and a
// world on a manual clock with the registry, the storyboard and the timers of the first scene.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "autoplay/RBStoryBoard.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "net/MyDateTime.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBObjectsManager.h"
#include "shell/RBTimerManager.h"
#include "world/objects/GSprite.h"
#include "world/objects/SpriteView.h"

namespace game::testing {

// Each call as "<ms> <call>", ms of Global::GetMyTimer, seconds with three digits.
class RecordingView : public SpriteView {
 public:
  ViewKind kind = ViewKind::Monster;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

  ViewKind Kind() const override { return kind; }
  void Note(const std::string& call) { log->push_back(fmt::format("{} {}", Global::GetMyTimer(), call)); }

  void SetDirection(Enum::Direction d) override { Note(fmt::format("SetDirection({})", Enum::NameOf(d))); }
  void OnPositionChanged() override { ++moves; }
  void ResetModelPosition() override { ++modelResets; }
  void Stand() override { Note("Stand"); }
  void FightStand() override { Note("FightStand"); }
  void Walk() override { Note("Walk"); }
  void Run() override { Note("Run"); }
  void Jump(float d) override { Note(fmt::format("Jump({:.3g})", d)); }
  void PlayMagicAction(float d) override { Note(fmt::format("PlayMagicAction({:.3g})", d)); }
  void Attack(float d) override { Note(fmt::format("Attack({:.3g})", d)); }
  void SpecialAttack(float d) override { Note(fmt::format("SpecialAttack({:.3g})", d)); }
  void RunAttack(float d) override { Note(fmt::format("RunAttack({:.3g})", d)); }
  void AttackMultipleTimes(float d, int n) override { Note(fmt::format("AttackMultipleTimes({:.3g},{})", d, n)); }
  void SpecialAttackMultipleTimes(float d, int n) override {
    Note(fmt::format("SpecialAttackMultipleTimes({:.3g},{})", d, n));
  }
  void Sit(float d) override { Note(fmt::format("Sit({:.3g})", d)); }
  void Hurt(float d) override { Note(fmt::format("Hurt({:.3g})", d)); }
  void Die() override { Note("Die"); }
  void PauseAllActions() override { Note("PauseAllActions"); }
  void ResumeActions() override { Note("ResumeActions"); }
  void UnlockRender() override { Note("UnlockRender"); }
  void MixColor(float r, float g, float b, float a) override {
    tint = fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", r, g, b, a);
  }
  void AddEffect(int id, Enum::EffectType type) override {
    Note(fmt::format("AddEffect({},{})", id, Enum::NameOf(type)));
  }
  void RemoveEffect(int id) override { Note(fmt::format("RemoveEffect({})", id)); }
  void UpdateHP() override { Note("UpdateHP"); }
  void Destroy() override { Note("Destroy"); }

  int moves = 0;
  int modelResets = 0;
  std::string tint;  // the last MixColor
};

// A scene on a manual clock (GetMyTimer 0 at the start) with the first scene's hosts; every kind
// registered, all of a kind updated each frame. Frames of 0.1 s unless told.
struct SpriteWorld {
  struct ClockRestart {
    ~ClockRestart() {
      Global::Data.reset();
      MyDateTime::Init();  // on the real clock again, once the manual one is gone
    }
  } restart;
  engine::TestLoop loop;
  RBObjectsManager* registry = nullptr;

  SpriteWorld() {
    MyDateTime::Init();
    Global::Data = std::make_unique<GData>();
    engine::SceneObject* host = loop.scene().CreateObject("PreloadObjects");
    registry = host->AddComponent<RBObjectsManager>();
    for (int kind = 0; kind <= static_cast<int>(GSpriteTypes::StallBot); ++kind) {
      registry->Renders.push_back({static_cast<GSpriteTypes>(kind), 100000, true});
    }
    host->AddComponent<RBStoryBoard>();
    host->AddComponent<RBTimerManager>();
  }

  // A started sprite of the kind with a record that has life (a role record for players and bots,
  // else the kind's own), on a scene object carrying a recording view of the given kind.
  std::shared_ptr<GSprite> Make(GSpriteTypes type, int id, RecordingView::ViewKind view = RecordingView::ViewKind::Monster,
                                std::int64_t hp = 100) {
    auto sprite = std::make_shared<GSprite>();
    sprite->SetBaseID(id);
    sprite->RoleID = id;
    sprite->SetSpriteType(type);
    switch (type) {
      case GSpriteTypes::Leader:
      case GSpriteTypes::Other:
      case GSpriteTypes::Bot:
        sprite->RoleData = std::make_shared<RoleData>();
        sprite->RoleData->set_currenthp(hp);
        break;
      case GSpriteTypes::Pet:
        sprite->PetData = std::make_shared<PetDataMini>();
        sprite->PetData->set_hp(hp);
        break;
      case GSpriteTypes::TraderCarriage:
        sprite->TraderCarriageData = std::make_shared<TraderCarriageData>();
        sprite->TraderCarriageData->set_hp(hp);
        break;
      default:
        sprite->MonsterData = std::make_shared<MonsterData>();
        sprite->MonsterData->set_hp(hp);
        break;
    }
    sprite->SetName(fmt::format("Role_{}", id));
    engine::SceneObject* object = loop.scene().CreateObject(sprite->Name());
    RecordingView* recording = object->AddComponent<RecordingView>();
    recording->kind = view;
    sprite->SetRole2D(object);
    sprite->Start();
    return sprite;
  }

  static RecordingView& ViewOf(const GSprite& sprite) {
    return *sprite.Role2D()->GetComponent<RecordingView>();
  }

  void Step(float dt = 0.1f) { loop.Step(dt); }
  void Steps(int frames, float dt = 0.1f) { loop.Steps(frames, dt); }
  std::int64_t Now() const { return Global::GetMyTimer(); }
};

}  // namespace game::testing
