/*
 * Checks that a click inside a link passes its visible text to its handler, and that plain text
 * and links without one report false.
 */
#include "ui/core/UIRichText.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(UIRichTextTest, ALinkRunsTheHandlerOfItsIdWithItsText) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("chat");
  // UIRichText picks up this label from its own object; without it SetText and ClickAt would do
  // nothing.
  object->AddComponent<engine::Label>();
  auto* text = object->AddComponent<UIRichText>();
  text->SetText("Đến <link=goto>Tương Dương</link> gặp <link=npc>Lý Nhàn</link>");
  std::vector<std::string> got;
  text->ClickEvents["goto"] = [&](const std::string& t) { got.push_back("goto:" + t); };
  // The offsets are byte counts of the text without tags: plain text, the first byte of the goto
  // link, and the first byte of the npc link.
  struct Case {
    std::size_t at;
    bool ran;
  } cases[] = {{0, false}, {std::string("Đến ").size(), true}, {std::string("Đến Tương Dương gặp ").size(), false}};
  for (const Case& c : cases) EXPECT_EQ(text->ClickAt(c.at), c.ran) << c.at;
  EXPECT_EQ(got, (std::vector<std::string>{"goto:Tương Dương"})) << "an id without handler does nothing";
}

}  // namespace
}  // namespace game
