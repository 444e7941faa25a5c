#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "world/GMapData.h"

namespace game {

// What an NPC holds for the leader's quests.
enum class NPCTaskStates {
  None = 0,
  ToReceive_MainQuest = 1,
  ToReturn_MainQuest = 2,
  ToReceive_SubQuest = 3,
  ToReturn_SubQuest = 4,
  ToReceive_DailyQuest = 5,
  ToReturn_DailyQuest = 6,
};

// One marker of the local map; its tag tells its kind.
class UILocalMap_LocalMapTab_PointInfo : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Name;
  std::string Tag;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) {
    name_ = std::move(name);
    if (UIText_Name) UIText_Name->SetText(name_);
  }

 private:
  std::string name_;
};

// The map the player stands on: its picture with the markers, the leader, the destination flag
// and the line to it; a tap, a place or typed cells walk there.
class UILocalMap_LocalMapTab : public NXBehaviour {
 public:
  static constexpr const char* kBadFormat = "Hãy nhập vào đúng định dạng tọa độ X và Y nơi cần đến.";
  static constexpr const char* kUnreachable = "Vị trí này không đến được!";
  // How often the special monsters are asked for while the tab shows (seconds).
  static constexpr float kMonsterQueryInterval = 2;

  using NamedPoints = GMapData::NamedPoints;

  // A marker kind: the registered template its markers are made from and their tag.
  struct MarkerTemplate {
    std::string name;
    std::string tag;
  };

  // Set in the template.
  engine::Handle<engine::Image> UIImage_LocalMapImage;
  engine::Handle<engine::Button> UIButton_LocalMapImage;
  engine::Handle<engine::SceneObject> UIScroll_LocalMap;
  engine::Vector2 UIScroll_ViewSize;
  engine::Handle<engine::SceneObject> UIImage_LeaderIcon;
  engine::Handle<engine::SceneObject> UIImage_DestinationIcon;
  engine::Handle<engine::SceneObject> UI_PathLine;
  engine::Handle<engine::SceneObject> UI_LocalMapInfoRoot;
  engine::Handle<engine::SceneObject> UI_TaskStateRoot;
  MarkerTemplate ZoneTemplate, TrainAreaTemplate, NPCTemplate, TeleportTemplate, TeammateTemplate,
      SpecialMonsterTemplate, SpecialBossTemplate;
  std::vector<std::pair<NPCTaskStates, std::string>> TaskStateTemplates;
  engine::Handle<engine::InputField> UIInput_PosX;
  engine::Handle<engine::InputField> UIInput_PosY;
  engine::Handle<engine::Button> UIButton_GoToPos;

  engine::Vector2 RealMapSize;
  std::function<void(engine::Vector2)> LocalMapClicked;

  engine::Vector2 LeaderPosition() const { return leaderPosition_; }
  void SetLeaderPosition(engine::Vector2 world);
  // Also sizes the picture to its pixels.
  void SetLocalMapSprite(engine::AssetHandle<engine::Sprite> sprite);
  engine::Vector2 PictureSize() const;

  // World and picture positions; either size zero gives the zero point.
  engine::Vector2 WorldToPicture(engine::Vector2 world) const;
  engine::Vector2 PictureToWorld(engine::Vector2 picture) const;

  void UpdateNPCList(const NamedPoints& list) { UpdateMarkers(NPCTemplate, list); }
  void UpdateTrainAreaList(const NamedPoints& list) { UpdateMarkers(TrainAreaTemplate, list); }
  void UpdateZoneList(const NamedPoints& list) { UpdateMarkers(ZoneTemplate, list); }
  void UpdateTeleportList(const NamedPoints& list) { UpdateMarkers(TeleportTemplate, list); }
  void RefreshTeamMembers();
  void UpdateSpecialMonsterList(const std::vector<LocalMapMonsterData>& monsters);
  void UpdateLocalMapFlagPos(engine::Vector2 world);
  void DisplayNPCTaskStates();
  void RefreshNPCTaskStates();
  void ShowPathLine();
  void DestroyPathLine();
  void PointToLeaderPosition();
  // The scroll position as fractions of the scroll range; the view follows it.
  engine::Vector2 ScrollPosition() const { return scroll_; }

  // A tap at a point of the picture (its pixels from the lower-left corner).
  void TapPicture(engine::Vector2 picture);
  // The go button: the typed cells.
  void GoToTypedPos();
  void GoToPos(engine::Vector2 world);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void UpdateMarkers(const MarkerTemplate& kind, const NamedPoints& list);
  void RemoveMarkers(const MarkerTemplate& kind);
  void AddMarker(const MarkerTemplate& kind, const std::string& name, engine::Vector2 world);
  void PlaceLeaderIcon();
  void StartMonsterQuery();
  void StopMonsterQuery();
  static engine::Sequence QueryMonsters(float interval);

  engine::Vector2 leaderPosition_;
  engine::Vector2 scroll_;
  bool started_ = false;
  std::optional<engine::SequenceId> monsterQuery_;
};

}  // namespace game
