/*
 * Keeps a short run of chat lines in a scroll view. A record comes in through AddMessage, is
 * formatted by RBGlobal::DisplayChat into a new line object, gets its click handlers from
 * RegisterLinks and joins the queue, from whose front old lines leave. The pending flag joins
 * lines added close together into one scroll, which runs a frame later as a sequence.
 */
#include "ui/hud/UIChatBoxMini.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioRecorderAndPlayer.h"
#include "audio/RBVoiceChatManager.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/ChatLinks.h"
#include "ui/screen/PlayZone.h"

namespace game {

void UIChatBoxMini::Awake() {
  // The click handlers hold a handle, not a bare this, and test it first, so a click that comes
  // after the panel is gone does nothing.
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
  // A copy without the rich text component is destroyed here, or it would stay under the container
  // with no entry in the queue.
  if (!line) {
    if (object) engine::Destroy(object);
    return;
  }
  object->SetActive(true);
  line->SetText(RBGlobal::DisplayChat(chat));
  RegisterLinks(*line, chat);
  chatContentList.emplace_back(line);
  // One removal is enough, because each add brings one line: the 21st makes the size 21, the front
  // goes and 20 stay.
  if (chatContentList.size() > MaxMessage) {
    // The handle is empty if the line was destroyed elsewhere; its entry is popped all the same.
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
  if (std::optional<ChatVoiceLink> voice = FirstChatVoiceLink(chat.content())) {
    line.ClickEvents.emplace(voice->id, [clip = voice->clip](const std::string&) {
      RBVoiceChatManager* service = RBVoiceChatManager::Instance();
      if (!service) return;
      service->SendGetVoiceChatContent(clip, [](const std::vector<std::uint8_t>& bytes) { PlayFetchedVoice(bytes); });
    });
  }
  if (std::optional<ChatWalkLink> walk = FirstChatWalkLink(chat.content())) {
    engine::Handle<UIChatBoxMini> self(this);
    line.ClickEvents.emplace(walk->id, [self, map = walk->map, x = walk->x, y = walk->y](const std::string&) {
      if (self && self->GoTo) self->GoTo(map, x, y);
    });
  }
  // Two entries of one id: the first keeps the link.
  for (const GoodsData& goods : chat.items()) {
    // The handler may run long after the caller's record is gone, so it shares ownership of its
    // own copy.
    auto record = std::make_shared<GoodsData>(goods);
    line.ClickEvents.emplace("ITEM_" + std::to_string(goods.id()),
                             [record](const std::string&) { RBGlobal::ShowItemInfo(record); });
  }
  for (const PetData& pet : chat.pets()) {
    auto record = std::make_shared<PetData>(pet);
    line.ClickEvents.emplace("PET_" + std::to_string(pet.id()), [record](const std::string&) {
      if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->ShowUIPetInfo(*record);
    });
  }
}

engine::Sequence UIChatBoxMini::ScrollToNewest() {
  co_await engine::NextFrame{};
  // Cleared before the container is tested, since an early return with the flag still set would
  // keep later lines from starting a scroll.
  scrollPending_ = false;
  if (!ChatBoxContentRoot) co_return;
  if (scrollView_) scrollView_->ShowBottom();
}

}  // namespace game
