/*
 * Looks up a faction's name and colour and puts both on a label, with a fallback text when the
 * lookup gives an empty name.
 */
#include "ui/social/SocialParts.h"

#include "shell/RBGlobal.h"

namespace game {

std::string SocialFactionText(std::int64_t factionID, engine::Color& color) {
  std::string name = RBGlobal::GetFactionName(factionID, color);
  return name.empty() ? std::string("Không rõ") : name;
}

void ShowSocialFaction(engine::Label* label, std::int64_t factionID) {
  if (!label) return;
  engine::Color color;
  label->SetText(SocialFactionText(factionID, color));
  label->color = color;
}

}  // namespace game
