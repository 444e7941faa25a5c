// The skill tooltip's panel, worked out without a window.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Color.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"
#include "text/ToolTipPanelValues.h"

namespace game {

namespace {

// An empty line argument yields a blank line, or ends the paragraph before it.
void Line(std::string& text, std::string_view line) {
  text += line;
  text += '\n';
}

// The faction and branch requirement; false when it writes nothing.
bool WriteRequirement(std::string& text, const SkillDataEx& skill) {
  // The result tells the caller whether the block has already been closed with a blank line. An
  // unknown faction counts as no requirement.
  if (skill.FactionID == 0) return false;
  const FactionXML* faction = Loader::Factions.Find(skill.FactionID);
  if (faction == nullptr) return false;
  // Without a leader no faction or branch is met.
  std::shared_ptr<RoleData> leader = GData::RoleData();
  // 0 cannot equal the skill's faction here, as that was found to be non-zero above, so a missing
  // leader ends in the red line.
  const std::int32_t leaderFaction = leader ? leader->factionid() : 0;
  const std::int32_t leaderSub = leader ? leader->subid() : 0;
  // The faction is tested before the branch, so a leader of another faction sees only the faction
  // line, even if the branch differs too.
  if (leaderFaction != skill.FactionID) {
    Line(text, fmt::format("<color=red>Yêu cầu môn phái: {0}</color>", faction->Name));
  } else {
    engine::Color color;
    // Called for the colour it writes to its second argument; the returned string is not used.
    RBGlobal::GetElementString(static_cast<int>(faction->Elemental), color);
    const std::string hex = RBGlobal::ToHexRGB(color);
    if (skill.SubID == 0) {
      Line(text, fmt::format("Yêu cầu môn phái: <color=#{0}>{1}</color>", hex, faction->Name));
    } else {
      const FactionXML::Sub* sub = faction->Subs.Find(skill.SubID);
      // Nothing has been appended at this point, so false is still accurate.
      if (sub == nullptr) return false;
      if (skill.SubID == leaderSub) {
        Line(text, fmt::format("Yêu cầu hệ phái: <color=#{0}>{1}</color>", hex, sub->Name));
      } else {
        Line(text, fmt::format("<color=red>Yêu cầu hệ phái: {0}</color>", sub->Name));
      }
    }
  }
  Line(text, "");
  return true;
}

// A level's property text as one line; nothing for a level without properties, or below 1.
void WriteLevel(std::string& text, const SkillDataEx& skill, std::int64_t level) {
  if (level < 1) return;
  // The level stays 64 bits wide, so 257 is looked up as 257 and not as a wrapped 1.
  if (std::optional<std::string> properties = RBGlobal::SkillLevelPropertyInfo(skill, level)) Line(text, *properties);
}

}  // namespace

ToolTipPanelValues RBGlobal::SkillToolTipValues(const SkillDataEx& skill, std::int32_t learned,
                                                std::int32_t effective) {
  std::string body;
  Line(body, fmt::format("<color=#b8f2ff>{0}</color>", skill.FullDesc));
  Line(body, "");
  bool limits = false;
  if (skill.ElementalSeries != 0) {
    Line(body, fmt::format("Ngũ hành: {0}", GetSeriesText(skill.ElementalSeries)));
    limits = true;
  }
  if (skill.WeaponLimit != 0) {
    Line(body, fmt::format("Vũ khí: <color=#ffd70f>{0}</color>", GetWeaponKind(skill.WeaponLimit)));
    limits = true;
  }
  if (skill.HorseLimit) {
    Line(body, "Không thể thi triển khi cưỡi");
    limits = true;
  }
  // WriteRequirement must stay on the left, since it has to run even when no limit line was
  // written. The blank line is added here only if it wrote none, so the head never ends in two.
  if (!WriteRequirement(body, skill) && limits) Line(body, "");

  const std::int32_t max = skill.MaxSkillLevel;
  // Worked in 64 bits so that the level after the effective one never overflows.
  const std::int64_t current = effective;
  // A negative learned level matches neither branch and shows no level block at all.
  if (learned == 0) {
    Line(body, fmt::format("<color=#3dfff5>Cấp học: <color=#ffdd00>{0}/{1}</color></color>", 1, max));
    WriteLevel(body, skill, 1);
  } else if (learned > 0) {
    Line(body, fmt::format("<color=#3dfff5>Cấp hiện tại: <color=#ffdd00>{0}/{1}</color></color>", current, max));
    // The note goes by the learned level, the next block by the effective one. Of 10 levels,
    // learned 10 with effective 9 shows both; learned 9 with effective 11 shows neither.
    if (learned >= max) Line(body, "<color=#ff0f0f>Đã đạt cấp cao nhất</color>");
    WriteLevel(body, skill, current);
    if (current < max) {
      Line(body, "");
      Line(body, fmt::format("<color=#3dfff5>Cấp kế tiếp: <color=#ffdd00>{0}/{1}</color></color>", current + 1, max));
      if (skill.AttackRadius >= 1) {
        Line(body, fmt::format("<color=#3d9eff>Cự ly thi triển:</color> <color=#ffff1a>{0}</color>", skill.AttackRadius));
      }
      WriteLevel(body, skill, current + 1);
    }
  }

  ToolTipPanelValues values;
  values.Title = skill.Name;
  values.TitleColor = "#FFFFFF";
  values.ShortDesc = skill.ShortDesc;
  values.IconBundleDir = skill.IconBundleDir;
  values.IconAtlasName = skill.IconAtlasName;
  values.IconSpriteName = skill.Icon;
  // A skill has no item box, buttons or stars, so these parts of the shared panel are switched
  // off.
  values.ShowItemBoxBackground = false;
  values.ShowFunctionButtons = false;
  values.ShowBottomDesc = true;
  values.TotalStar = 0;
  values.EquipStarColor = SuperToolTipEquipStarColor::Basic;
  // The lines all end in newlines, and the description is followed by a blank one; trimming keeps
  // them from leaving empty space at the foot of the panel.
  values.Content = std::string(utf8::TrimWhiteSpace(body));
  return values;
}

}  // namespace game
