/*
 * Parses a label's text lazily: SetText only marks the parse stale, so several changes before the
 * next parsed() or Fill cost one parse, and an equal text none.
 */
#include "engine/Label.h"

#include <utility>

namespace engine {

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  stale_ = true;
}

const RichText& Label::parsed() const {
  if (stale_) {
    parsed_ = ParseRichText(text_);
    stale_ = false;
  }
  return parsed_;
}

bool Label::Fill(DrawItem& item) const {
  const RichText& rich = parsed();
  if (rich.runs.empty()) return false;
  item.text = rich.plain;
  item.runs = rich.runs;
  item.linkIds = rich.linkIds;
  item.fontSize = fontSize;
  return true;
}

}  // namespace engine
