#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// Rich text whose <link=id> spans run the handler registered under their id, with the link's text.
class UIRichText : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText;
  std::map<std::string, std::function<void(const std::string&)>> ClickEvents;

  std::string Text() const { return UIText ? UIText->text() : std::string(); }
  void SetText(std::string text);
  // A click at a byte of the visible text: the link there, if any, runs its handler; false when
  // no handler ran. The pointer's hit test gives the byte.
  bool ClickAt(std::size_t at);

 protected:
  void Awake() override;
};

}  // namespace game
