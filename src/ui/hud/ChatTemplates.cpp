/*
 * Builds the small chat box, its text line and the special chat box, and registers each under its
 * window's template name. BuildChatLine serves twice, as a registered template and as the hidden
 * sample line inside the chat box, so both have the same size and font.
 */
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "ui/core/UIRichText.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UISpecialChatBox.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// The width is the 300 of a line plus the 40 of the open button; change them together.
constexpr engine::Vector2 kChatSize{340, 100};
constexpr float kLineWidth = 300;
constexpr float kLineHeight = 20;

void BuildChatLine(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kLineWidth, kLineHeight));
  auto* label = root.AddComponent<engine::Label>();
  label->fontSize = 14;
  root.AddComponent<UIRichText>()->UIText = label;
}

// The lines stack down in a container that the scroll view moves; the open button sits at the right.
void BuildChatBoxMini(engine::SceneObject& root) {
  auto* chat = P::Window<UIChatBoxMini>(root, P::Anchored({0, 0}, {260, 130}, kChatSize), kPanel);
  engine::SceneObject& view = P::Child(root, "ScrollView", P::Corner(0, 0, kLineWidth, kChatSize.y));
  engine::ScrollRect* scroll = view.AddComponent<engine::ScrollRect>();
  engine::SceneObject& viewport = P::Child(view, "Viewport", P::Corner(0, 0, kLineWidth, kChatSize.y));
  // Anchored to the top left with no height of its own, so the lines extend downwards from the
  // top.
  engine::SceneObject& content =
      P::Child(viewport, "ChatBoxContentRoot", P::Anchored({0, 1}, {0, 0}, {kLineWidth, 0}));
  content.AddComponent<engine::VerticalLayoutGroup>();
  scroll->content = content.GetComponent<engine::RectTransform>();
  chat->ChatBoxContentRoot = &content;
  engine::SceneObject& line = P::Child(content, "UIRichText_Line", P::Corner(0, 0, kLineWidth, kLineHeight));
  BuildChatLine(line);
  // The sample is only a pattern for other lines and must not show as an empty first one.
  line.SetActive(false);
  chat->UIRichText_LineTemplate = line.GetComponent<UIRichText>();
  chat->UIButton_OpenChatBox = P::Button(root, "UIButton_OpenChatBox", P::Corner(kLineWidth, 0, 40, kChatSize.y),
                                         P::kButtonFace);
}

void BuildSpecialChatBox(engine::SceneObject& root) {
  constexpr engine::Vector2 kSize{480, 40};
  auto* box = P::Window<UISpecialChatBox>(root, P::Anchored({0.5f, 0}, {0, 130}, kSize), kPanel);
  // Leaves 8 units free on either side: 480 - 16 = 464.
  box->UIText_Content = P::Text(root, "UIText_Content", P::Corner(8, 0, kSize.x - 16, kSize.y), kFont);
}

}  // namespace

void RegisterChatTemplates() {
  Register(UIChatBoxMini::kTemplate, BuildChatBoxMini);
  Register(UIChatBoxMini::kLineTemplate, BuildChatLine);
  Register(UISpecialChatBox::kTemplate, BuildSpecialChatBox);
}

}  // namespace game::hud_templates
