#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

class InputField : public Component {
 public:
  // Most characters (code points of the UTF-8 text) kept; 0: no limit.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the limit; the listeners run when the text changed.
  void SetText(std::string text);
  // The player leaves the field.
  void EndEdit() { onEndEdit.Invoke(text_); }

 private:
  std::string text_;
};

}  // namespace engine
