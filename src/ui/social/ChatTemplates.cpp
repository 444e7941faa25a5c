/*
 * Builds the chat window's object trees in code and registers the builders under the template
 * names that UIChat and its frames declare. The window builder fills one UIChat component with the
 * controls it makes, then passes it to three frame builders, each of which stores its own frame
 * component there. Lines, tabs and sticker buttons are templates of their own and are not made
 * with the window. Corner offsets count from the lower left, so a larger y lies higher.
 */
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIRichText.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIChat.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kChatWindowSize{720, 520};
constexpr engine::Vector2 kChatTabSize{96, 32};
constexpr float kChatLineWidth = 560;
constexpr float kChatLineHeight = 24;
// At 24 a line, 380 shows 15 whole lines (360) and part of a sixteenth.
constexpr float kChatListHeight = 380;
constexpr int kChatFont = 16;
constexpr int kChatInputLimit = 120;
constexpr int kChatStickerCount = 24;

void BuildChatWindowLine(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kChatLineWidth, kChatLineHeight));
  auto* label = root.AddComponent<engine::Label>();
  label->fontSize = kChatFont;
  // The rich text sits on the same object as the label and is pointed at it, so the label has to
  // be added first.
  root.AddComponent<UIRichText>()->UIText = label;
}

// A tab of the window or of the channel frame: a toggle and its label.
void BuildChatTab(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kChatTabSize.x, kChatTabSize.y), P::kButtonFace);
  root.AddComponent<engine::Toggle>();
  P::Text(root, "Text", P::Centre({0, 0}, kChatTabSize), kChatFont);
}

void BuildChatStickerButton(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 48, 48), P::kButtonFace);
  auto* sticker = root.AddComponent<UIChat_SelectStickerFrame_StickerButton>();
  sticker->UIButton = root.AddComponent<engine::Button>();
}

// A list of tabs that stack down, one of them on at a time.
engine::SceneObject& ChatTabColumn(engine::SceneObject& parent, std::string name, P::Place place, bool allowOff) {
  engine::SceneObject& column = P::Child(parent, std::move(name), place);
  // With tabs 32 high and 4 apart, n tabs need 36n - 4: the window's column of 500 holds exactly
  // 14, the channel frame's column of 320 exactly 9.
  column.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  // False for the window, where one tab has to stay on; true for the channel frame, where the
  // chosen tab may be turned off again.
  column.AddComponent<engine::ToggleGroup>()->allowSwitchOff = allowOff;
  return column;
}

void BuildChannelFrame(engine::SceneObject& parent, UIChat& chat) {
  engine::SceneObject& root = P::Box(parent, "UI_SelectChannelFrame", P::Corner(10, 60, 240, 420), P::kPanel);
  auto* frame = root.AddComponent<UIChat_SelectChannelFrame>();
  frame->UI_TabRoot = &ChatTabColumn(root, "UI_TabRoot", P::Corner(10, 90, 100, 320), true);
  frame->UIInput_ChatTo = P::Field(root, "UIInput_ChatTo", P::Corner(10, 48, 160, 32), P::kButtonFace, kChatFont);
  frame->UIButton_OKChatTo =
      P::Button(root, "UIButton_OKChatTo", P::Corner(176, 48, 54, 32), P::kButtonFace, {"OK", kChatFont});
  frame->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(200, 8, 32, 32), P::kButtonFace, {"X", kChatFont});
  chat.UI_SelectChannelFrame = frame;
}

void BuildStickerFrame(engine::SceneObject& parent, UIChat& chat) {
  engine::SceneObject& root = P::Box(parent, "UI_SelectStickerFrame", P::Corner(260, 60, 300, 260), P::kPanel);
  auto* frame = root.AddComponent<UIChat_SelectStickerFrame>();
  engine::SceneObject& grid = P::Child(root, "UI_StickerRoot", P::Corner(10, 10, 280, 200));
  grid.AddComponent<engine::GridLayoutGroup>();
  frame->UI_StickerRoot = &grid;
  // Only names are stored, Sticker_0 to Sticker_23; the grid itself starts without buttons, which
  // have their own template.
  for (int i = 0; i < kChatStickerCount; ++i) frame->UI_Stickers.push_back("Sticker_" + std::to_string(i));
  frame->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(260, 220, 32, 32), P::kButtonFace, {"X", kChatFont});
  chat.UI_SelectStickerFrame = frame;
}

void BuildVoiceFrame(engine::SceneObject& parent, UIChat& chat) {
  engine::SceneObject& root = P::Box(parent, "UI_VoiceChatFrame", P::Corner(260, 60, 300, 140), P::kPanel);
  auto* frame = root.AddComponent<UIChat_VoiceChatFrame>();
  frame->UIToggle_Record = P::Toggle(root, "UIToggle_Record", P::Corner(10, 50, 90, 40), P::kButtonFace, nullptr);
  // The toggle gets its caption as a child label of its own 90 by 40 size, while the buttons
  // beside it take theirs as an argument.
  P::Text(frame->UIToggle_Record->gameObject(), "Text", P::Centre({0, 0}, {90, 40}), kChatFont)->SetText("Thu âm");
  frame->UIButton_Play = P::Button(root, "UIButton_Play", P::Corner(105, 50, 90, 40), P::kButtonFace, {"Nghe", kChatFont});
  frame->UIButton_Send = P::Button(root, "UIButton_Send", P::Corner(200, 50, 90, 40), P::kButtonFace, {"Gửi", kChatFont});
  frame->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(260, 100, 32, 32), P::kButtonFace, {"X", kChatFont});
  chat.UI_VoiceChatFrame = frame;
}

// Tabs down the left, the lines in a scroll view, the input row under them; the frames over the lines.
void BuildChatWindow(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, kChatWindowSize), P::kPanel);
  auto* chat = root.AddComponent<UIChat>();
  chat->UI_TabRoot = &ChatTabColumn(root, "UI_TabRoot", P::Corner(10, 10, kChatTabSize.x, 500), false);

  engine::SceneObject& view = P::Child(root, "UIScrollView_Chat", P::Corner(140, 110, kChatLineWidth, kChatListHeight));
  auto* scroll = view.AddComponent<engine::ScrollRect>();
  // Pinned to the view's top left, as wide as a line and with no height at first; the layout group
  // stacks the lines inside it.
  engine::SceneObject& content =
      P::Child(view, "UI_ChatContentRoot", P::Anchored({0, 1}, {0, 0}, {kChatLineWidth, 0}));
  content.AddComponent<engine::VerticalLayoutGroup>();
  scroll->content = content.GetComponent<engine::RectTransform>();
  chat->UIScrollView_Chat = scroll;
  chat->UI_ChatContentRoot = &content;

  chat->UIButton_SelectChatChannel =
      P::Button(root, "UIButton_SelectChatChannel", P::Corner(140, 60, 150, 40), P::kButtonFace, {"", kChatFont});
  // Looks up the caption label inside the button just made and keeps it in the chat, so the button
  // has to be built first.
  chat->UIText_SelectChatChannel = chat->UIButton_SelectChatChannel->gameObject().GetComponentInChildren<engine::Label>();
  chat->UIInput_ChatMessage = P::Field(root, "UIInput_ChatMessage", P::Corner(296, 60, 300, 40), P::kButtonFace, kChatFont);
  chat->UIInput_ChatMessage->characterLimit = kChatInputLimit;
  chat->UIButton_SendChat =
      P::Button(root, "UIButton_SendChat", P::Corner(602, 60, 100, 40), P::kButtonFace, {"Gửi", kChatFont});
  // The bottom row is laid out by hand: buttons 100 wide start every 106 from x = 140, so there is
  // a gap of 6, and the last one, at 458, ends at 558.
  chat->UIButton_SelectSticker =
      P::Button(root, "UIButton_SelectSticker", P::Corner(140, 10, 100, 40), P::kButtonFace, {"Biểu cảm", kChatFont});
  chat->UIButton_VoiceChat =
      P::Button(root, "UIButton_VoiceChat", P::Corner(246, 10, 100, 40), P::kButtonFace, {"Giọng nói", kChatFont});
  chat->UIButton_SendCurrentLocation =
      P::Button(root, "UIButton_SendCurrentLocation", P::Corner(352, 10, 100, 40), P::kButtonFace, {"Vị trí", kChatFont});
  chat->UIButton_Clear = P::Button(root, "UIButton_Clear", P::Corner(458, 10, 100, 40), P::kButtonFace, {"Xóa", kChatFont});
  chat->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(676, 480, 36, 36), P::kButtonFace, {"X", kChatFont});

  // The frames are made last, as later children of the same root as the scroll view they cover.
  // The sticker and voice frames share the corner (260, 60), so they would overlap if shown
  // together.
  BuildChannelFrame(root, *chat);
  BuildStickerFrame(root, *chat);
  BuildVoiceFrame(root, *chat);
}

}  // namespace

// Has to run before the chat window or its rows are loaded by name. Both kinds of tab share one
// builder, so a change to it shows in both places.
void RegisterChatTemplates() {
  CanvasManager::RegisterUITemplate(UIChat::kTemplate, BuildChatWindow);
  CanvasManager::RegisterUITemplate(UIChat::kLineTemplate, BuildChatWindowLine);
  CanvasManager::RegisterUITemplate(UIChat::kTabTemplate, BuildChatTab);
  CanvasManager::RegisterUITemplate(UIChat_SelectChannelFrame::kTabTemplate, BuildChatTab);
  CanvasManager::RegisterUITemplate(UIChat_SelectStickerFrame::kButtonTemplate, BuildChatStickerButton);
}

}  // namespace game
