#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/RichText.h"

namespace engine {

// Text in its rect, in its colour and font size, with rich-text tags (see ParseRichText). The
// text is parsed once per change; an empty label draws nothing.
class Label : public Graphic {
 public:
  int fontSize = 14;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const RichText& parsed() const;

 protected:
  bool Fill(DrawItem& item) const override;

 private:
  std::string text_;
  mutable RichText parsed_;
  mutable bool stale_ = false;
};

}  // namespace engine
