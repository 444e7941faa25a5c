#include "ui/hud/UIRolePart_BuffList.h"

#include <algorithm>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "shell/RBGlobal.h"

namespace game {

void UIRolePart_BuffList::AddBuff(const BufferData& buff) {
  std::int64_t seconds = -1;
  if (buff.buffersecs() != -1) {
    // A buff already over shows 0 seconds: a negative count would read as endless.
    seconds = std::max<std::int64_t>(0, (buff.starttime() + buff.buffersecs() - RBGlobal::GetServerTime()) / 1000);
  }
  const SkillDataEx* skill = Loader::Skills.Find(buff.bufferid());
  if (auto it = Buffs.find(buff.bufferid()); it != Buffs.end()) {
    it->second.RefObject = buff;
    it->second.DurationSecond = seconds;
    if (skill) it->second.Name = skill->Name;
    return;
  }
  if (!skill) return;
  BuffData& shown = Buffs[buff.bufferid()];
  shown.ID = buff.bufferid();
  shown.Name = skill->Name;
  shown.Level = static_cast<std::int32_t>(buff.bufferval());
  shown.Description = skill->FullDesc;
  shown.DurationSecond = seconds;
  shown.IconBundleDir = skill->IconBundleDir;
  shown.IconAtlasName = skill->IconAtlasName;
  shown.IconSpriteName = skill->Icon;
  shown.RefObject = buff;
}

}  // namespace game
