/*
 * Shows the leader's position, masks the mini map where the current map has none, and slides the
 * panel away and back. Start wires the buttons and passes the medicine box's two events on to this
 * part's own handlers. The slide keeps no state of its own: whichever of the show and hide buttons
 * is active tells where the panel stands.
 */
#include "ui/hud/UIRadarMap.h"

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/RectTransform.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/HudSlide.h"
#include "ui/hud/UIRadarMap_QuickMedicineBox.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

bool IsGameMaster() {
  // A role not yet loaded counts as no game master.
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->gmauth() == 1;
}

// The map the role stands on, when the map table has it.
const Config::Map* CurrentMap() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? Loader::Maps.Find(role->mapcode()) : nullptr;
}

}  // namespace

void UIRadarMap::Start() {
  engine::Handle<UIRadarMap> self(this);
  // Both buttons share one handler, because ToggleSlide reads the direction from the button that
  // is active.
  for (const engine::Handle<engine::Button>* button : {&UIButton_Show, &UIButton_Hide}) {
    if (*button) (*button)->onClick.Subscribe([self] {
      if (self) self->ToggleSlide();
    });
  }
  if (UIButton_OpenMap) UIButton_OpenMap->onClick.Subscribe([self] {
    if (self) self->OpenLocalMap();
  });
  // The panel starts out shown, so only the hide button is active. ToggleSlide relies on one of
  // the two being active whenever the panel is at rest.
  if (UIButton_Show) UIButton_Show->gameObject().SetActive(false);
  if (UIButton_Hide) UIButton_Hide->gameObject().SetActive(true);
  // Decided once, here; RedrawPosition asks again before it writes the text.
  if (UIText_WorldPosition) UIText_WorldPosition->gameObject().SetActive(IsGameMaster());
  if (UIRadarMap_QuickMedicineBox) {
    UIRadarMap_QuickMedicineBox->UseMedicine = [self](std::shared_ptr<GoodsData> item) {
      if (!self) return;
      // The handler is looked up when the event comes, so it may be set or replaced after Start.
      if (std::function<void(std::shared_ptr<GoodsData>)> use = self->UseMedicine) use(std::move(item));
    };
    UIRadarMap_QuickMedicineBox->MedicineSelected = [self](std::shared_ptr<GoodsData> hp,
                                                          std::shared_ptr<GoodsData> mp) {
      if (!self) return;
      if (auto selected = self->MedicineSelected) selected(std::move(hp), std::move(mp));
    };
  }
  RedrawPosition();
}

void UIRadarMap::SetLeaderPosition(engine::Vector2 cell) {
  leaderPosition_ = cell;
  RedrawPosition();
}

void UIRadarMap::RedrawPosition() {
  if (UIText_Position) {
    UIText_Position->SetText(fmt::format("{0},{1}", RBGlobal::DescriptionReal(leaderPosition_.x),
                                         RBGlobal::DescriptionReal(leaderPosition_.y)));
  }
  // The cell above comes from SetLeaderPosition, while the world position is read from the scene's
  // leader. Without a leader the label keeps its last text.
  if (!UIText_WorldPosition || !IsGameMaster()) return;
  const GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  if (std::shared_ptr<GSprite> leader = scene ? scene->GetLeader() : nullptr)
    UIText_WorldPosition->SetText(fmt::format("{0},{1}", leader->PosX(), leader->PosY()));
}

void UIRadarMap::Refresh() {
  const Config::Map* map = CurrentMap();
  // A map the table lacks has no mini map either.
  if (UIImage_MiniMapMask) UIImage_MiniMapMask->SetActive(!map || !map->ShowMiniMap);
}

void UIRadarMap::OpenLocalMap() {
  const Config::Map* map = CurrentMap();
  // An unknown map is treated like one without a mini map: the player gets the notice and
  // GoToLocalMap is not raised.
  if (map && map->ShowMiniMap) {
    if (std::function<void()> go = GoToLocalMap) go();
    return;
  }
  RBGlobal::AddNotification(kNoLocalMap);
}

void UIRadarMap::ToggleSlide() {
  const bool out = UIButton_Hide && UIButton_Hide->gameObject().activeSelf();
  const bool in = UIButton_Show && UIButton_Show->gameObject().activeSelf();
  // Both buttons are hidden while sliding: a press then does nothing.
  if (!out && !in) return;
  // Hidden before the slide starts, so a second press cannot start another slide against the
  // first.
  if (UIButton_Hide) UIButton_Hide->gameObject().SetActive(false);
  if (UIButton_Show) UIButton_Show->gameObject().SetActive(false);
  engine::Handle<UIRadarMap> self(this);
  // With the hide button active the panel goes from VisiblePosition to InvisiblePosition, and with
  // the show button the other way.
  const engine::Vector2 from = out ? VisiblePosition : InvisiblePosition;
  const engine::Vector2 to = out ? InvisiblePosition : VisiblePosition;
  StartSequence(SlidePanel(gameObject().GetComponent<engine::RectTransform>(), from, to, AnimationDuration,
                           [self, out] {
                             if (!self) return;
                             // The opposite button appears: after sliding out it is the show
                             // button, so the next press brings the panel back.
                             const engine::Handle<engine::Button>& next =
                                 out ? self->UIButton_Show : self->UIButton_Hide;
                             if (next) next->gameObject().SetActive(true);
                           }));
}

}  // namespace game
