#pragma once

// A world for tests of the world input and the leader's movement: the sprite world's manual clock
// and hosts, the game screen's scene on an open map of 64 x 32 cells (one region) with its leader
// (role 1, 150 units a second) at (100, 100), a main camera that maps screen pixels onto the same
// world point, the game screen's joystick, the target ring, the click mark, and the session's
// packets recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBLeaderMovingManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/JoyStick.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacket.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UINotificationTip.h"
#include "shell/FirstScene.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/GMapData.h"
#include "world/SelectTargetDeco.h"
#include "world/combat/Effect.h"
#include "world/objects/SpriteTestSupport.h"

namespace game::testing {

struct InputWorld : SpriteWorld {
  static constexpr int kMapCellsX = 64;
  static constexpr int kMapCellsY = 32;

  // The game screen's scene: its frames run the joystick, the ground tap and the click mark.
  std::shared_ptr<GScene> scene;
  std::shared_ptr<GMapData> map = std::make_shared<GMapData>();
  std::shared_ptr<GSprite> leader;
  CanvasManager* canvas = nullptr;
  engine::JoyStick* stick = nullptr;
  SelectTargetDeco* ring = nullptr;
  Effect* mark = nullptr;
  // Ids of the commands sent, in order.
  std::vector<int> sent;
  std::vector<std::string> sentMoves;  // "to x,y path" of each move
  // The server ids of the NPC talks and the gatherings asked for.
  std::vector<std::int64_t> npcClicks;
  std::vector<std::int64_t> growPointClicks;

  InputWorld() {
    GameInstance::Init();
    GameInstance::Game->CurrentSession.PlayGame = true;
    GameInstance::Game->CurrentSession.RoleID = 1;
    TCPGame::PacketObserver = [this](const TCPOutPacket& p) {
      int cmd = static_cast<std::uint16_t>(p.PacketCmdID);
      sent.push_back(cmd);
      auto bytes = p.GetPacketBytes();
      if (cmd == static_cast<int>(TCPGameServerCmds::CMD_SPR_MOVE)) {
        SpriteMoveData r;
        r.ParseFromArray(bytes.data() + TCPOutPacket::kHeaderSize,
                         static_cast<int>(p.PacketDataSize()) - TCPOutPacket::kHeaderSize);
        sentMoves.push_back(std::to_string(r.tox()) + "," + std::to_string(r.toy()) + " " + r.pathstring());
      }
      std::string text(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize());
      if (cmd == static_cast<int>(TCPGameServerCmds::CMD_RB_CLICKON_NPC)) npcClicks.push_back(std::stoll(text));
      if (cmd == static_cast<int>(TCPGameServerCmds::CMD_RB_C2G_GROWPOINT_CLICK))
        growPointClicks.push_back(std::stoll(text));
    };
    engine::SceneObject* screen = loop.scene().CreateObject("PlayZone");
    PlayZone* zone = screen->AddComponent<PlayZone>();
    // The screen's start (no role record yet, so no map) before the scene is set up by hand.
    loop.Step(0.02f);
    sent.clear();
    scene = zone->scene;
    scene->EnableChangMap = true;
    std::string why;
    map->SizeGrids(kMapCellsX * GMapData::kCellSize, kMapCellsY * GMapData::kCellSize, kMapCellsX, kMapCellsY, why);
    for (int x = 0; x < kMapCellsX; ++x) {
      for (int y = 0; y < kMapCellsY; ++y) SetCell(x, y, 1, 2);
    }
    scene->CurrentMapData = map;
    Global::CurrentMapData = map;
    leader = Make(GSpriteTypes::Leader, 1, RecordingView::ViewKind::Character);
    leader->RoleData->set_roleid(1);
    leader->RoleData->set_movespeed(10);
    leader->RoleData->set_currentstamina(100);
    leader->RoleData->set_maxstamina(100);
    GameInstance::Game->CurrentSession.roleData = leader->RoleData;
    leader->SetCoordinate(Point(100, 100));
    scene->Leader = leader;

    stick = loop.scene().CreateObject("JoyStick", screen)->AddComponent<engine::JoyStick>();
    zone->JoyStick = stick;
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {640, 360, -10};
    Global::MainCamera = eye->AddComponent<engine::Camera>();
    ring = loop.scene().CreateObject("SelectTargetDeco")->AddComponent<SelectTargetDeco>();
    scene->SelectTargetDeco = ring;
    mark = loop.scene().CreateObject("Effect")->AddComponent<Effect>();
    scene->ClickMoveDeco = mark;
    canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
    Step(0.02f);
  }

  ~InputWorld() {
    ResetGameState();
    Global::Data = std::make_unique<GData>();  // for the sprite world's own tear-down
  }

  // A cell's obstruction byte (0 blocked) and region label; the finder is made again for the change.
  void SetCell(int x, int y, std::uint8_t walk, std::uint8_t label) {
    map->Obstructions.Set(x, y, walk);
    map->BlurPositions.Set(x, y, label);
    scene->PathFinder.reset();
  }
  // Every cell of the columns from x0 to x1.
  void SetColumns(int x0, int x1, std::uint8_t walk, std::uint8_t label) {
    for (int x = x0; x <= x1; ++x) {
      for (int y = 0; y < kMapCellsY; ++y) SetCell(x, y, walk, label);
    }
  }

  int Count(TCPGameServerCmds cmd) const {
    return static_cast<int>(std::count(sent.begin(), sent.end(), static_cast<int>(cmd)));
  }
  std::vector<std::string> Notifications() const {
    std::vector<std::string> texts;
    for (const auto& line : canvas->UINotificationTip->listContents()) {
      if (line && line->UIText) texts.push_back(line->UIText->text());
    }
    return texts;
  }
  // A tap on the ground or on an object at a screen point, between two frames.
  void Tap(engine::Vector2 screen) {
    engine::Input::PointerDown(screen);
    Step(0.02f);
    engine::Input::PointerUp();
  }
};

}  // namespace game::testing
