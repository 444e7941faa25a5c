#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ScrollRect.h"
#include "engine/Sequence.h"
#include "ui/core/UIRichText.h"
#include "ui/hud/HudPart.h"

namespace game {

class SpriteChat;

// The last chat lines, small, on the head-up display.
class UIChatBoxMini : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIChatBoxMini";
  // One line: a copy of this template is made for every line; an inactive one under the container
  // is the panel's line template.
  static constexpr const char* kLineTemplate = "MainGame/MainUI/UIChatBoxMini_Line";
  static constexpr std::size_t MaxMessage = 20;

  // Set in the template: the lines' container, inside a scroll view two levels up.
  engine::Handle<engine::SceneObject> ChatBoxContentRoot;
  engine::Handle<engine::Button> UIButton_OpenChatBox;
  engine::Handle<UIRichText> UIRichText_LineTemplate;

  // The player asks for the whole chat window.
  std::function<void()> OpenChatBox;
  // The player taps a place named in a line: map code, x, y.
  std::function<void(std::int32_t, std::int32_t, std::int32_t)> GoTo;

  // A line for the record, with the links of its content; the oldest goes past MaxMessage.
  void AddMessage(const SpriteChat& chat);
  void ClearChat();

  // The lines, oldest first.
  const std::deque<engine::Handle<UIRichText>>& Lines() const { return chatContentList; }

 protected:
  void Awake() override;
  // Hiding stops the pending scroll with the other sequences.
  void OnDisable() override { scrollPending_ = false; }

 private:
  void RegisterLinks(UIRichText& line, const SpriteChat& chat);
  void DestroyLinesExceptTemplate();
  engine::Sequence ScrollToNewest();

  engine::Handle<engine::ScrollRect> scrollView_;
  bool scrollPending_ = false;
  std::deque<engine::Handle<UIRichText>> chatContentList;
};

}  // namespace game
