#pragma once

// A scene on the sample sprite archives for the single-picture views: the resource cache, the
// interface pool with the head widgets, the main and minimap canvases and a main camera at the
// origin, the monster catalogue and the wolf's sounds, all on a manual clock.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/Loader.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/Object2DFactory.h"
#include "shell/RBResourceManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"
#include "world/objects/HeadWidgets.h"
#include "world/objects/Monster.h"
#include "world/objects/MonsterAnimation2D.h"
#include "world/objects/MonsterAnimationManager.h"

#ifndef CLIENT_SAMPLE_DATA
#error "CLIENT_SAMPLE_DATA (the packed sample data) comes from data/CMakeLists.txt"
#endif

namespace game::testing {

inline constexpr const char* kMonsterSounds = "Resources/Sound/MonsterSound.rpk";

struct MonsterWorld {
  struct Restart {
    Restart() { ResetGameState(); }
    ~Restart() {
      engine::Templates::Reset();
      ResetGameState();
    }
  } restart;
  engine::TempFolder persistent;
  engine::TestLoop loop{Config(persistent.path())};
  engine::CapturedLog log{"monster"};
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  RBResourceManager* cache = root->AddComponent<RBResourceManager>();
  RBUIElementPoolManager* pool = nullptr;
  std::vector<std::shared_ptr<GSprite>> sprites;

  static engine::ApplicationConfig Config(const std::filesystem::path& persistent) {
    engine::ApplicationConfig c;
    c.persistentDataPath = persistent;
    c.builtInDataPath = CLIENT_SAMPLE_DATA;
    return c;
  }

  MonsterWorld() {
    pugi::xml_document doc;
    doc.load_file((testsupport::Repository() / "data/sample/Config/Assets/Config/MonsterActionSet.xml").c_str());
    Loader::LoadMonsterActionSetXML(doc.document_element());
    auto& sounds = MonsterAnimationManager::Instance().Sounds;
    sounds["monster_wolf"] = {"monster_wolf", "soi_gam.wav", "", "soi_chay.wav", "soi_rit.wav", "soi_tru.wav",
                              "soi_can.wav", "soi_can.wav"};
    Loader::MonsterActionSetSoundBundleDir = kMonsterSounds;
    cache->LoadArchive(kMonsterSounds, RBResourceCacheType::CachedPermenently);
    GScene::RegisterViewTemplates();
    RegisterHeadWidgetTemplates();
    Object2DFactory::RegisterTemplates();
    pool = loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
    pool->Models = HeadWidgetPoolModels();
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {0, 0, -10};
    Global::MainCamera = eye->AddComponent<engine::Camera>();
    FirstScene::BuildMainCanvas(*root);
    FirstScene::BuildMinimapCanvas(*root);
    loop.Steps(4, 0.02f);  // the pool builds a few a frame
  }

  void Step(float dt = 0.05f, int frames = 1) { loop.Steps(frames, dt); }

  // A monster view of the template of that kind, drawing the model, for a new sprite.
  Monster* View(GSpriteTypes kind, const std::string& resID, int monsterType = 0, const char* templateName = "Monster") {
    engine::SceneObject* object = engine::Templates::Instantiate(std::string("World/") + templateName, nullptr);
    if (!object) return nullptr;
    object->SetName(std::string(templateName) + std::to_string(sprites.size()));
    auto sprite = std::make_shared<GSprite>();
    sprite->SetSpriteType(kind);
    if (kind == GSpriteTypes::Monster) {
      sprite->MonsterData = std::make_shared<MonsterData>();
      sprite->MonsterData->set_monstertype(monsterType);
      sprite->MonsterData->set_hp(100);
      sprite->MonsterData->set_maxhp(100);
      sprite->MonsterData->set_rolename("Sói");
    }
    sprites.push_back(sprite);
    auto* view = object->GetComponent<Monster>();
    view->RefObject = sprite;
    view->ResID = resID;
    view->UpdateData();
    sprite->SetRole2D(object);
    return view;
  }

  // The picture drawn for the object's model ("archive:sprite"), empty when none.
  std::string Drawn(const engine::SceneObject& object) {
    std::string path = object.name() + "/Model/Body";
    engine::DrawList list = engine::DrawList::Capture(loop.scene());
    for (const engine::DrawItem& item : list.items()) {
      if (item.camera != "MainCamera" || item.object != path) continue;
      // The archive's file, named from the data folder on.
      std::string archive = item.picture.archive;
      if (std::size_t at = archive.rfind("/Data/"); at != std::string::npos) archive.erase(0, at + 6);
      return archive + ":" + item.picture.sprite;
    }
    return "";
  }
};

}  // namespace game::testing
