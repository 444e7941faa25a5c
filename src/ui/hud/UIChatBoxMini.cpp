#include "ui/hud/UIChatBoxMini.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/ParseInteger.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"
#include "ui/core/CanvasManager.h"

namespace game {

namespace {

// The groups of the first match of a pattern in the text, group 0 the whole match; none when it
// does not match.
std::vector<std::string> FirstMatchOf(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
  if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return {};
  std::vector<std::string> groups;
  for (int g = 0; g <= matcher->groupCount(); ++g) {
    icu::UnicodeString part = matcher->group(g, status);
    if (U_FAILURE(status)) return {};
    groups.emplace_back();
    part.toUTF8String(groups.back());
  }
  return groups;
}

}  // namespace

void UIChatBoxMini::Awake() {
  engine::Handle<UIChatBoxMini> self(this);
  if (UIButton_OpenChatBox) UIButton_OpenChatBox->onClick.Subscribe([self] {
    if (self && self->OpenChatBox) self->OpenChatBox();
  });
  if (ChatBoxContentRoot) {
    if (engine::Transform* parent = ChatBoxContentRoot->transform().parent()) {
      if (engine::Transform* view = parent->parent()) scrollView_ = view->gameObject().GetComponent<engine::ScrollRect>();
    }
  }
  DestroyLinesExceptTemplate();
}

void UIChatBoxMini::DestroyLinesExceptTemplate() {
  if (!ChatBoxContentRoot) return;
  CanvasManager::DestroyChildren(ChatBoxContentRoot,
                                 UIRichText_LineTemplate ? &UIRichText_LineTemplate->gameObject() : nullptr);
}

void UIChatBoxMini::ClearChat() {
  chatContentList.clear();
  DestroyLinesExceptTemplate();
}

void UIChatBoxMini::AddMessage(const SpriteChat& chat) {
  if (!ChatBoxContentRoot) return;
  const std::string name = std::string(CanvasManager::kTemplateFolder) + kLineTemplate;
  engine::SceneObject* object = engine::Templates::Instantiate(name, ChatBoxContentRoot.get());
  UIRichText* line = object ? object->GetComponent<UIRichText>() : nullptr;
  if (!line) {
    if (object) engine::Destroy(object);
    return;
  }
  object->SetActive(true);
  line->SetText(RBGlobal::DisplayChat(chat));
  RegisterLinks(*line, chat);
  chatContentList.emplace_back(line);
  if (chatContentList.size() > MaxMessage) {
    if (UIRichText* oldest = chatContentList.front().get()) engine::Destroy(&oldest->gameObject());
    chatContentList.pop_front();
  }
  // One layout a frame however many lines came in it.
  if (!scrollPending_) {
    scrollPending_ = true;
    StartSequence(ScrollToNewest());
  }
}

void UIChatBoxMini::RegisterLinks(UIRichText& line, const SpriteChat& chat) {
  // Links come from the content as the sender wrote it, each kind once, the first match only. An
  // ill-formed text has none.
  icu::UnicodeString content;
  if (!utf8::FromUtf8(chat.content(), content)) content.remove();
  static const std::unique_ptr<icu::RegexPattern> kVoice = utf8::Compile(u"<link=\"(VoiceChat_(\\w+))\">");
  static const std::unique_ptr<icu::RegexPattern> kWalk =
      utf8::Compile(u"<link=\"(GoTo_(\\d+)_(\\d+)_(\\d+))\">");

  if (std::vector<std::string> voice = FirstMatchOf(*kVoice, content); !voice.empty()) {
    // RBVoiceChatManager.SendGetVoiceChatContent(voice[2], ...) goes here, the clip's bytes then
    // played by Global's Recorder, once the voice service is built.
    line.ClickEvents.emplace(voice[1], [](const std::string&) {});
  }
  if (std::vector<std::string> walk = FirstMatchOf(*kWalk, content); !walk.empty()) {
    // \d takes any script's digits: a place that is not plain decimal in 32 bits is no link.
    const auto map = engine::ParseInteger<std::int32_t>(walk[2]);
    const auto x = engine::ParseInteger<std::int32_t>(walk[3]);
    const auto y = engine::ParseInteger<std::int32_t>(walk[4]);
    if (map && x && y) {
      engine::Handle<UIChatBoxMini> self(this);
      line.ClickEvents.emplace(walk[1], [self, map = *map, x = *x, y = *y](const std::string&) {
        if (self && self->GoTo) self->GoTo(map, x, y);
      });
    }
  }
  // Two entries of one id: the first keeps the link.
  for (const GoodsData& goods : chat.items()) {
    auto record = std::make_shared<GoodsData>(goods);
    line.ClickEvents.emplace("ITEM_" + std::to_string(goods.id()),
                             [record](const std::string&) { RBGlobal::ShowItemInfo(record); });
  }
  for (const PetData& pet : chat.pets()) {
    // PlayZone.ShowUIPetInfo with the record goes here once the companion window is built.
    line.ClickEvents.emplace("PET_" + std::to_string(pet.id()), [](const std::string&) {});
  }
}

engine::Sequence UIChatBoxMini::ScrollToNewest() {
  co_await engine::NextFrame{};
  scrollPending_ = false;
  if (!ChatBoxContentRoot) co_return;
  if (auto* layout = ChatBoxContentRoot->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
  // The container grows with its lines so that the view can reach the newest, at the bottom.
  if (auto* rect = ChatBoxContentRoot->GetComponent<engine::RectTransform>()) {
    float height = 0;
    for (const auto& line : chatContentList) {
      if (!line) continue;
      if (auto* r = line->gameObject().GetComponent<engine::RectTransform>()) height += r->sizeDelta.y;
    }
    rect->sizeDelta.y = height;
  }
  if (scrollView_) scrollView_->SetNormalizedPosition({0, 0});
}

}  // namespace game
