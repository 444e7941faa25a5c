#pragma once

// A game screen with its world scene for tests: the pools and the registry of the first scene, a
// playing session whose packets are kept, all on a manual frame clock.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioPlayer.h"
#include "autoplay/RBStoryBoard.h"
#include "engine/Clock.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "data/Loader.h"
#include "net/GameInstance.h"
#include "net/MyDateTime.h"
#include "net/NetTestSupport.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "shell/DispatcherTimer.h"
#include "shell/DispatcherTimerDriver.h"
#include "shell/FirstScene.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBObjectsManager.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBTimerManager.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

#ifndef CLIENT_SAMPLE_DATA
#error "CLIENT_SAMPLE_DATA (the packed sample data) comes from data/CMakeLists.txt"
#endif

namespace game::testing {

using namespace std::chrono_literals;
using enum TCPGameServerCmds;

struct Sent {
  int cmd;
  std::string payload;
};

inline int Cmd(TCPGameServerCmds c) { return static_cast<int>(c); }

// A game screen with its scene, the pools and the registry of the first scene, and a playing
// session of role 1 on map 5 whose packets are kept.
struct SceneWorld {
  struct Restart {
    ~Restart() {
      engine::Templates::Reset();
      ResetGameState();
      MyDateTime::Init();  // on the real clock again, once the manual one is gone
    }
  } restart;
  engine::ScopedTimeZone utc{"UTC0"};
  engine::TestLoop loop{SampleData()};
  engine::CapturedLog log{"gscene"};
  RBObjectsManager* registry = nullptr;
  RBObjectPoolManager* pool = nullptr;
  PlayZone* zone = nullptr;
  std::shared_ptr<TCPGame> game;
  std::shared_ptr<RoleData> role = std::make_shared<RoleData>();
  std::vector<Sent> sent;

  static engine::ApplicationConfig SampleData() {
    engine::ApplicationConfig c;
    c.builtInDataPath = CLIENT_SAMPLE_DATA;
    return c;
  }
  // The sample's maps, and Nam Phong's again as map 5, the map the tests load.
  static void LoadSampleMaps() {
    RBResourceCrypto::SetKey(testsupport::SampleResourceKey());
    pugi::xml_document doc;
    doc.load_file((testsupport::Repository() / "data/sample/Config/Assets/Config/MapConfig.xml").c_str());
    pugi::xml_node maps = doc.document_element();
    if (pugi::xml_node namPhong = maps.find_child_by_attribute("Map", "ID", "21"))
      maps.append_copy(namPhong).attribute("ID").set_value(5);
    Loader::LoadMapConfig(maps);
  }

  SceneWorld() {
    ResetGameState();
    LoadSampleMaps();
    RBDebug::EnableDebug = true;
    MyDateTime::Init();
    Global::Data = std::make_unique<GData>();
    GScene::RegisterViewTemplates();
    engine::SceneObject* host = loop.scene().CreateObject("PreloadObjects");
    pool = host->AddComponent<RBObjectPoolManager>();
    pool->Models = GScene::ViewPoolModels();
    // Skill sounds play on standalone players.
    if (!engine::Templates::Contains(AudioPlayer::kPoolName)) {
      engine::Templates::Register(AudioPlayer::kPoolName, AudioPlayer::BuildTemplate);
    }
    pool->Models.push_back({AudioPlayer::kPoolName, AudioPlayer::kPoolName, 4, true, -1});
    // After-images of the trails.
    if (!engine::Templates::Contains("SpriteRenderer")) {
      engine::Templates::Register("SpriteRenderer",
                                  [](engine::SceneObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
    }
    pool->Models.push_back({"SpriteRenderer", "SpriteRenderer", 10, true, -1});
    pool->MaxSpawnEachFrame = -1;
    registry = host->AddComponent<RBObjectsManager>();
    registry->Renders = FirstScene::Renders();
    host->AddComponent<RBStoryBoard>();
    host->AddComponent<RBTimerManager>();
    TCPGame::PacketObserver = [this](const TCPOutPacket& p) {
      auto bytes = p.GetPacketBytes();
      sent.push_back({static_cast<std::uint16_t>(p.PacketCmdID),
                      std::string(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize())});
    };
    GameInstance::Init();
    game = GameInstance::Game;
    game->CurrentSession.RoleID = 1;
    game->CurrentSession.PlayGame = true;
    role->set_roleid(1);
    role->set_rolename("Tôi");
    role->set_mapcode(5);
    role->set_currenthp(100);
    game->CurrentSession.roleData = role;
    zone = loop.scene().CreateObject("PlayZone")->AddComponent<PlayZone>();
    loop.Step(0.05f);  // the pools fill
  }

  // What the screen sends while it is taken down (a pending save) is no longer kept: the list
  // goes before the scene does.
  ~SceneWorld() { TCPGame::PacketObserver = nullptr; }

  GScene& scene() { return *zone->scene; }
  void Step(int frames = 1) { loop.Steps(frames, 0.05f); }
  // Moves both clocks and lets the timers that are due fire.
  void Advance(std::chrono::milliseconds d) {
    loop.clock().Advance(d);
    DispatcherTimerDriver::ExecuteTimers();
  }
  // What was sent, in order, as (command, payload) pairs.
  std::vector<std::pair<int, std::string>> SentPairs() const {
    std::vector<std::pair<int, std::string>> pairs;
    for (const Sent& s : sent) pairs.emplace_back(s.cmd, s.payload);
    return pairs;
  }
  std::vector<Sent> SentOf(TCPGameServerCmds c) const {
    std::vector<Sent> of;
    for (const Sent& s : sent) {
      if (s.cmd == Cmd(c)) of.push_back(s);
    }
    return of;
  }
  std::shared_ptr<MonsterData> Monster(int id, int type = 0, std::int64_t hp = 100) {
    auto m = std::make_shared<MonsterData>();
    m->set_roleid(id);
    m->set_monstertype(type);
    m->set_hp(hp);
    Global::Data->SystemMonsters[id] = m;
    return m;
  }
  std::shared_ptr<RoleData> Other(int id) {
    auto r = std::make_shared<RoleData>();
    r->set_roleid(id);
    r->set_rolename("P" + std::to_string(id));
    r->set_currenthp(100);
    Global::Data->OtherRoles[id] = r;
    Global::Data->OtherRolesByName[r->rolename()] = r;
    return r;
  }
  std::shared_ptr<NPCRole> NPC(int id, int resID, const std::string& name, int x = 0, int y = 0) {
    auto n = std::make_shared<NPCRole>();
    n->set_npcid(id);
    n->set_resid(resID);
    n->set_name(name);
    n->set_posx(x);
    n->set_posy(y);
    return n;
  }
  std::vector<int> Ids(GSpriteTypes type) const {
    std::vector<int> ids;
    for (const auto& o : registry->GetObjects(type)) ids.push_back(o->BaseID());
    return ids;
  }
  void LoadMap() { scene().LoadScene(5, 100.9f, 200.2f, 2); }
};

}  // namespace game::testing
