/*
 * Shows rich text in a label and turns a click at a byte of its visible text into a call of the
 * handler for the link there.
 */
#include "ui/core/UIRichText.h"

#include "engine/SceneObject.h"

namespace game {

void UIRichText::Awake() {
  if (!UIText) UIText = gameObject().GetComponent<engine::Label>();
}

void UIRichText::SetText(std::string text) {
  if (UIText) UIText->SetText(std::move(text));
}

bool UIRichText::ClickAt(std::size_t at) {
  if (!UIText) return false;
  const engine::RichText& parsed = UIText->parsed();
  for (const engine::TextLink& link : parsed.links) {
    // The end is exclusive: a link from 4 to 10 takes bytes 4 to 9.
    if (at < link.begin || at >= link.end) continue;
    auto it = ClickEvents.find(link.id);
    if (it == ClickEvents.end() || !it->second) return false;
    auto handler = it->second;  // the handler may change the table
    handler(parsed.plain.substr(link.begin, link.end - link.begin));
    return true;
  }
  return false;
}

}  // namespace game
