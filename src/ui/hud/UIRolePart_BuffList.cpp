/*
 * Maps each buff id to its data and its entry object, and keeps the two in step. AddBuff either
 * renews an existing pair or builds a new one; the entry's callbacks come back with the id, to
 * open the detail box or to remove the buff when its time is up. Changes to the row ask for a
 * layout rebuild, which waits a frame and is shared by all changes made meanwhile. A full refresh
 * empties the list at once and refills it through AddBuff from the role record.
 */
#include "ui/hud/UIRolePart_BuffList.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/hud/UIRolePart_BuffDetailBox.h"

namespace game {

void UIRolePart_BuffList::AddBuff(const BufferData& buff) {
  std::int64_t seconds = -1;
  // The record's times are in milliseconds and the result is whole seconds: start 10000, length
  // 5000 and server time 12500 leave 2500, shown as 2.
  if (buff.buffersecs() != -1) {
    // A buff already over shows 0 seconds, and its countdown drops it at once: a negative count
    // would read as endless.
    seconds = std::max<std::int64_t>(0, (buff.starttime() + buff.buffersecs() - RBGlobal::GetServerTime()) / 1000);
  }
  const std::int32_t id = buff.bufferid();
  const SkillDataEx* skill = Loader::Skills.Find(id);
  RebuildLayoutLater();
  if (auto it = Buffs.find(id); it != Buffs.end()) {
    BuffData& shown = it->second.first;
    // The detail text is built from this record on each click, so a renewed buff must replace it.
    shown.RefObject = buff;
    shown.DurationSecond = seconds;
    if (skill) shown.Name = fmt::format("{0}", skill->Name);
    if (UIRolePart_BuffInfo* entry = it->second.second.get()) {
      entry->DurationSecond = seconds;
      // With 0 seconds left this calls RemoveBuff, which erases the pair; neither the iterator nor
      // shown may be used after it.
      entry->RestartCountDown();
    }
    return;
  }
  if (!skill) return;
  BuffData shown;
  shown.ID = id;
  shown.Name = skill->Name;
  shown.Level = static_cast<std::int32_t>(buff.bufferval());
  shown.Description = skill->FullDesc;
  shown.DurationSecond = seconds;
  shown.IconBundleDir = skill->IconBundleDir;
  shown.IconAtlasName = skill->IconAtlasName;
  shown.IconSpriteName = skill->Icon;
  shown.RefObject = buff;

  engine::SceneObject* object = engine::Templates::Instantiate(EntryTemplate, UITransform_List.get());
  UIRolePart_BuffInfo* entry = object ? object->GetComponent<UIRolePart_BuffInfo>() : nullptr;
  if (object && !entry) {
    engine::Destroy(object);
    engine::Log::Error("buff entry template '" + EntryTemplate + "' has no buff entry");
  }
  engine::Handle<UIRolePart_BuffList> self(this);
  if (entry) {
    // The callbacks hold the id and look the buff up when they run, so they stay valid whatever
    // happens to the map.
    entry->IconClick = [self, id] {
      if (self) self->ShowDetail(id);
    };
    entry->TimeOut = [self, id] {
      if (self) self->RemoveBuff(id);
    };
    entry->LoadIcon(shown.IconBundleDir, shown.IconAtlasName, shown.IconSpriteName);
    entry->ShowTimer = !skill->IsArua;
    entry->DurationSecond = seconds;
  }
  // Stored even when no entry could be made, so code that walks Buffs must expect an empty handle.
  Buffs[id] = {std::move(shown), engine::Handle<UIRolePart_BuffInfo>(entry)};
  // Last: a buff with nothing left is removed within the call.
  if (entry) entry->RestartCountDown();
}

void UIRolePart_BuffList::RemoveBuff(std::int32_t id) {
  if (auto it = Buffs.find(id); it != Buffs.end()) {
    // This can run from the entry's own TimeOut. An id that is not shown changes nothing but still
    // asks for a rebuild.
    if (UIRolePart_BuffInfo* entry = it->second.second.get()) engine::Destroy(&entry->gameObject());
    Buffs.erase(it);
  }
  RebuildLayoutLater();
}

void UIRolePart_BuffList::RefreshDataList() {
  Buffs.clear();
  if (UITransform_List) {
    CanvasManager::DestroyChildren(UITransform_List);
  }
  // One rebuild at a time: the later one reads the role record when it fires anyway.
  if (refresh_) StopSequence(refresh_);
  refresh_ = StartSequence(AddLeaderBuffs());
}

engine::Sequence UIRolePart_BuffList::AddLeaderBuffs() {
  co_await engine::WaitForFrames{5};
  // The wait is over, so a RefreshDataList from here on has no sequence to stop.
  refresh_ = 0;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) co_return;
  // A copy: a buff that times out at once must not change the list being walked.
  const auto buffs = role->bufferdatalist();
  for (const BufferData& buff : buffs) AddBuff(buff);
}

void UIRolePart_BuffList::ShowDetail(std::int32_t id) {
  UIRolePart_BuffDetailBox* box = _UIRolePart_BuffDetailBox.get();
  auto it = Buffs.find(id);
  if (!box || it == Buffs.end()) return;
  const BuffData& shown = it->second.first;
  // Without an entry the box opens at the Position it had before.
  if (UIRolePart_BuffInfo* entry = it->second.second.get()) {
    if (auto* rect = entry->gameObject().GetComponent<engine::RectTransform>()) {
      const engine::Rect at = rect->screenRect();
      box->Position = {at.x + at.width / 2, at.y + at.height / 2};
    }
  }
  box->BuffName = shown.Name;
  box->BuffDetail = RBGlobal::GetBuffAttributeDescription(shown.RefObject);
  box->BuffLevel = shown.Level;
  box->IconBundleDir = shown.IconBundleDir;
  box->IconAtlasName = shown.IconAtlasName;
  box->IconSpriteName = shown.IconSpriteName;
  box->Show();
}

void UIRolePart_BuffList::RebuildLayoutLater() {
  // Many changes in one frame need one rebuild.
  if (layoutPending_) return;
  // Stays set until the rebuild's wait ends. OnDisable has to clear it as well, or a stopped wait
  // would block every later rebuild.
  layoutPending_ = true;
  StartSequence(RebuildLayout());
}

engine::Sequence UIRolePart_BuffList::RebuildLayout() {
  co_await engine::NextFrame{};
  // Cleared before the rebuild, so the next change can schedule its own.
  layoutPending_ = false;
  if (!UITransform_List) co_return;
  if (auto* layout = UITransform_List->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
