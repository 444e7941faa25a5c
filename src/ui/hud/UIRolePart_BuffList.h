#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIRolePart_BuffInfo.h"

namespace game {

class UIRolePart_BuffDetailBox;

// A buff as the role panel shows it.
struct BuffData {
  std::int32_t ID = 0;
  std::string Name;
  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string IconSpriteName;
  std::string Description;
  std::int64_t DurationSecond = -1;  // seconds left when shown; -1: endless
  std::int32_t Level = 0;
  BufferData RefObject;
};

// The leader's buffs on the role panel, by buff id; only buffs that are skills are shown.
class UIRolePart_BuffList : public HudPart {
 public:
  // Set in the template: the row the entries stand in (laid out by its layout group), the entry's
  // full template name and the detail box their icons open.
  engine::Handle<engine::SceneObject> UITransform_List;
  std::string EntryTemplate;
  engine::Handle<UIRolePart_BuffDetailBox> _UIRolePart_BuffDetailBox;

  // Each shown buff with its entry.
  std::map<std::int32_t, std::pair<BuffData, engine::Handle<UIRolePart_BuffInfo>>> Buffs;

  // Shows the buff or renews its entry, restarting its countdown.
  void AddBuff(const BufferData& buff);
  void RemoveBuff(std::int32_t id);
  // Forgets every entry now and shows the leader's buffs five frames later, as the role record
  // has them then.
  void RefreshDataList();

 protected:
  // Hiding the list stops its waits.
  void OnDisable() override {
    layoutPending_ = false;
    refresh_ = 0;
  }

 private:
  void ShowDetail(std::int32_t id);
  void RebuildLayoutLater();
  engine::Sequence RebuildLayout();
  engine::Sequence AddLeaderBuffs();
  bool layoutPending_ = false;
  engine::SequenceId refresh_ = 0;
};

}  // namespace game
