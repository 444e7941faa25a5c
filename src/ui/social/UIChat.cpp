/*
 * Keeps the chat history per channel and runs the chat window with its channel, sticker and voice
 * frames. An incoming line goes through AddMessage into a bounded history and, if the open tab
 * covers its channel, becomes a row with click handlers for its links; switching tabs rebuilds the
 * rows from the history. Outgoing text, stickers and locations meet in the input box and leave
 * through SendChat, while voice clips leave through SendVoiceChat. Two channels are tracked apart:
 * currentChannel is the tab being read, selectedChatChannel the one written to. Callbacks capture
 * engine handles and test them, because a click or reply may arrive after its window is gone.
 */
#include "ui/social/UIChat.h"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "audio/AudioRecorderAndPlayer.h"
#include "audio/RBVoiceChatManager.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/RichText.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"
#include "ui/core/ChatLinks.h"
#include "ui/core/WindowRows.h"
#include "ui/screen/PlayZone.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

using Channel = Enum::ChatChannel;

// The channels that keep a history, in the order the history was first made.
constexpr Channel kStoredChannels[] = {Channel::Faction, Channel::Guild, Channel::Family, Channel::Near,
                                       Channel::Private, Channel::System, Channel::System_Broad_Chat,
                                       Channel::Team, Channel::Global, Channel::KuaFuLine, Channel::Special};
// The channels a player can write to, in the order of their toggles. All and the two system
// channels are for reading, so they are left out.
constexpr Channel kFrameChannels[] = {Channel::Near,   Channel::Team,      Channel::Faction,
                                      Channel::Guild,  Channel::Family,    Channel::Global,
                                      Channel::KuaFuLine, Channel::Special, Channel::Private};
// The reading tabs, in display order. System_Broad_Chat has no tab of its own; its lines appear
// under System, All and Special.
constexpr Channel kTabChannels[] = {Channel::All,    Channel::Near,      Channel::Team,    Channel::Faction,
                                    Channel::Family, Channel::Guild,     Channel::Global,  Channel::KuaFuLine,
                                    Channel::Special, Channel::Private,  Channel::System};
constexpr const char* kPrivateButton = "{0} - <color=#6bc4ff>[{1}]</color>";
constexpr const char* kTooLong = "Độ dài tin nhắn đã vượt quá giới hạn!";

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one per code point. "Lý" is
// three bytes, 4C C3 BD; BD is skipped, so the result is 2.
std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Typed text as the player meant it: ill-formed bytes become U+FFFD (the tag cleaner leaves such
// text alone), then tags go until none is left ("<<b>b>x" hides one behind another).
std::string CleanTypedText(const std::string& typed) {
  std::string text;
  icu::UnicodeString::fromUTF8(typed).toUTF8String(text);
  for (std::string next = Utils::RemoveAllHTMLTags(text); next != text; next = Utils::RemoveAllHTMLTags(text))
    text = std::move(next);
  // Blanks are normalised after the tags are gone, so text made of tags and spaces ends up empty
  // and ClickSend can refuse it.
  return Utils::BasicNormalizeString(text);
}

// Empty while there is no role data, so a comparison with a non-empty name then finds no match.
std::string OwnRoleName() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? role->rolename() : std::string();
}

}  // namespace

// Adds labels for the two tabs that cannot be written to and leaves the rest to the frame's
// labels. System_Broad_Chat falls through to nullptr, so it needs a label before it can be given a
// tab.
const char* ChatChannelTabLabel(Enum::ChatChannel channel) {
  switch (channel) {
    case Channel::System: return "Hệ thống";
    case Channel::All: return "Tất cả";
    default: return ChatChannelFrameLabel(channel);
  }
}

// Returns nullptr for a channel that cannot be picked for writing. BuildChannels passes the result
// on unchecked, so a channel added to kFrameChannels needs a case here as well.
const char* ChatChannelFrameLabel(Enum::ChatChannel channel) {
  switch (channel) {
    case Channel::Guild: return "Bang hội";
    case Channel::Family: return "Gia tộc";
    case Channel::Team: return "Đội ngũ";
    case Channel::Near: return "Lân cận";
    case Channel::Faction: return "Môn phái";
    case Channel::Private: return "Mật";
    case Channel::Global: return "Thế giới";
    case Channel::Special: return "Đặc biệt";
    case Channel::KuaFuLine: return "Liên máy chủ";
    default: return nullptr;
  }
}

// ---- the channel frame

void UIChat_SelectChannelFrame::Awake() {
  engine::Handle<UIChat_SelectChannelFrame> self(this);
  if (UIButton_OKChatTo) UIButton_OKChatTo->onClick.Subscribe([self] {
    if (self) self->ClickOK();
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // The callback is copied before it runs, because it may destroy this frame and with it the
    // std::function being called. For the same reason self is tested again before Hide. The other
    // callbacks in the window follow this pattern.
    if (std::function<void()> close = self->Close) close();
    if (self) self->Hide();
  });
}

// Rebuilds the toggles from Channels, so the owner fills Channels first. A toggle that could not
// be made is skipped and gets no entry in channelToggles, which is why later lookups test for it.
void UIChat_SelectChannelFrame::Build() {
  for (auto& [channel, toggle] : channelToggles) {
    if (toggle) engine::Destroy(&toggle->gameObject());
  }
  channelToggles.clear();
  for (const auto& [channel, label] : Channels) {
    auto* toggle = AddWindowRow<engine::Toggle>(UI_TabRoot.get(), kTabTemplate, "chat channel");
    if (!toggle) continue;
    if (auto* text = toggle->gameObject().GetComponentInChildren<engine::Label>()) text->SetText(label);
    if (auto* group = UI_TabRoot ? UI_TabRoot->GetComponent<engine::ToggleGroup>() : nullptr) toggle->SetGroup(group);
    toggle->SetIsOn(false);
    engine::Handle<UIChat_SelectChannelFrame> self(this);
    toggle->onValueChanged.Subscribe([self, channel = channel](bool on) {
      // In a group, one click turns the old toggle off and the new one on; just the change to on
      // counts as a choice.
      if (!self || !on) return;
      // Recorded before the callback, so a SelectChannel for the same channel made from inside it
      // returns at once.
      self->lastSelectedChanned = channel;
      if (std::function<void(Enum::ChatChannel)> selected = self->ChannelSelected) selected(channel);
    });
    channelToggles[channel] = toggle;
  }
}

// Moves the selection from code. Asking for the channel already selected does nothing, so a caller
// that has changed the private target must call RefreshPrivateChannel itself, as ChoosePrivate
// does.
void UIChat_SelectChannelFrame::SelectChannel(Enum::ChatChannel channel) {
  if (channel == lastSelectedChanned) return;
  lastSelectedChanned = channel;
  if (channel == Channel::Private) RefreshPrivateChannel();
  ResetToggles();
  auto found = channelToggles.find(channel);
  if (found != channelToggles.end() && found->second) found->second->SetIsOn(true);
}

// Shows the Private toggle when there is a player to write to, and otherwise switches it off and
// hides it. Set PrivateChatToPlayerName before calling.
void UIChat_SelectChannelFrame::RefreshPrivateChannel() {
  auto found = channelToggles.find(Channel::Private);
  if (found == channelToggles.end() || !found->second) return;
  if (!PrivateChatToPlayerName.empty()) {
    found->second->gameObject().SetActive(true);
    return;
  }
  found->second->SetIsOn(false);
  found->second->gameObject().SetActive(false);
}

void UIChat_SelectChannelFrame::ResetToggles() {
  if (auto* group = UI_TabRoot ? UI_TabRoot->GetComponent<engine::ToggleGroup>() : nullptr) group->SetAllTogglesOff();
  // The toggles are also switched off one by one, which covers a tab root that has no ToggleGroup.
  for (auto& [channel, toggle] : channelToggles) {
    if (toggle) toggle->SetIsOn(false);
  }
}

void UIChat_SelectChannelFrame::Show() {
  gameObject().SetActive(true);
  if (UIInput_ChatTo) UIInput_ChatTo->SetText(PrivateChatToPlayerName);
  RelayOutWindowRows(UI_TabRoot.get());
}

// Accepts the typed player as the private target. The name is normalised before it is checked, so
// blanks alone count as empty and padding does not hide one's own name. On a refusal the previous
// target stays as it was.
void UIChat_SelectChannelFrame::ClickOK() {
  const std::string name = Utils::BasicNormalizeString(UIInput_ChatTo ? UIInput_ChatTo->text() : std::string());
  if (name.empty()) {
    RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle, "Hãy nhập vào tên người chơi muốn chat cùng, sau đó ấn OK!", true);
    return;
  }
  if (name == OwnRoleName()) {
    RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle, "Không thể tự chat mật với bản thân mình!", true);
    return;
  }
  PrivateChatToPlayerName = name;
  engine::Handle<UIChat_SelectChannelFrame> self(this);
  if (std::function<void(const std::string&)> chatTo = ChatTo) chatTo(name);
  // If Private was already selected, just the name has changed and ChatTo has passed it on, so the
  // toggles can stay as they are.
  if (!self || lastSelectedChanned == Channel::Private) return;
  lastSelectedChanned = Channel::Private;
  RefreshPrivateChannel();
  ResetToggles();
  auto found = channelToggles.find(Channel::Private);
  if (found != channelToggles.end() && found->second) found->second->SetIsOn(true);
}

// ---- the sticker frame

void UIChat_SelectStickerFrame_StickerButton::Awake() {
  engine::Handle<UIChat_SelectStickerFrame_StickerButton> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Index and Click are read at the moment of the click, because Refresh assigns them after the
    // row has been created.
    if (std::function<void(int)> click = self->Click) click(self->Index);
  });
}

void UIChat_SelectStickerFrame::Awake() {
  engine::Handle<UIChat_SelectStickerFrame> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
    if (self) self->Hide();
  });
  Refresh();
}

// Replaces the buttons with one per entry of UI_Stickers. The position in that list is what goes
// into a message, so the third sticker is Index 2 and is typed as "#2"; reordering the list
// changes what the same message text means.
void UIChat_SelectStickerFrame::Refresh() {
  DropWindowRows(buttons_);
  engine::Handle<UIChat_SelectStickerFrame> self(this);
  for (std::size_t i = 0; i < UI_Stickers.size(); ++i) {
    auto* button = AddWindowRow<UIChat_SelectStickerFrame_StickerButton>(UI_StickerRoot.get(), kButtonTemplate,
                                                                        "sticker");
    if (!button) continue;
    button->gameObject().SetName(UI_Stickers[i]);
    button->Index = static_cast<int>(i);
    button->Click = [self](int index) {
      if (!self) return;
      if (std::function<void(int)> select = self->SelectSticker) select(index);
    };
    buttons_.emplace_back(button);
  }
}

// ---- the voice frame
//
// It records and plays through the client's one recorder (Global::Recorder); without it (a scene
// with no first-scene objects) nothing is recorded.

namespace {

void ReleaseVoiceRecorder() {
  if (AudioRecorderAndPlayer* recorder = Global::Recorder.get()) recorder->Release();
}

}  // namespace

void UIChat_VoiceChatFrame::Awake() {
  engine::Handle<UIChat_VoiceChatFrame> self(this);
  if (UIToggle_Record) UIToggle_Record->onValueChanged.Subscribe([self](bool on) {
    if (!self) return;
    AudioRecorderAndPlayer* recorder = Global::Recorder.get();
    // Switching on drops the earlier clip and starts afresh. Switching off must stop the recorder
    // before its result is read. Without a recorder VoiceData stays empty, so Play is disabled and
    // Send refuses.
    if (on) {
      if (recorder) recorder->Release();
      RBGlobal::AddNotification("Bắt đầu thu âm!");
      if (recorder) recorder->Record();
      self->VoiceData.reset();
    } else {
      RBGlobal::AddNotification("Ngừng thu âm!");
      if (recorder) recorder->StopRecording();
      self->VoiceData = recorder ? recorder->ResultData() : std::nullopt;
    }
  });
  if (UIButton_Play) UIButton_Play->onClick.Subscribe([] {
    // Needs no handle to the frame, since the recorder is shared by the client; Update keeps the
    // button disabled while there is no clip.
    if (AudioRecorderAndPlayer* recorder = Global::Recorder.get()) recorder->Play();
  });
  if (UIButton_Send) UIButton_Send->onClick.Subscribe([self] {
    if (self) self->ClickSend();
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) self->ClickClose();
  });
}

void UIChat_VoiceChatFrame::Update() {
  if (UIButton_Play) UIButton_Play->interactable = VoiceData.has_value();
}

void UIChat_VoiceChatFrame::Show() {
  gameObject().SetActive(true);
  // A clip left from an earlier opening is forgotten, so it cannot be sent by mistake.
  VoiceData.reset();
}

// Releases the recorder as well, so closing the frame in the middle of a recording does not leave
// it running. Close the frame through here and not by deactivating the object directly.
void UIChat_VoiceChatFrame::Hide() {
  gameObject().SetActive(false);
  ReleaseVoiceRecorder();
}

void UIChat_VoiceChatFrame::ClickSend() {
  if (!VoiceData) {
    RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle, "Không có đoạn thu âm nào, không thể gửi đi!", true);
    return;
  }
  // A copy, because the callback may destroy the frame that owns VoiceData.
  const std::string clip = *VoiceData;
  engine::Handle<UIChat_VoiceChatFrame> self(this);
  if (std::function<void(const std::string&)> send = Send) send(clip);
  if (self) self->Hide();
}

void UIChat_VoiceChatFrame::ClickClose() {
  // With nothing recorded there is nothing to lose, so the frame closes without asking. An unsent
  // clip brings up the confirmation below.
  if (!VoiceData) {
    engine::Handle<UIChat_VoiceChatFrame> self(this);
    if (std::function<void()> close = Close) close();
    if (self) self->Hide();
    return;
  }
  engine::Handle<UIChat_VoiceChatFrame> self(this);
  RBGlobal::ShowMessageBox("Tin nhắn vẫn chưa được gửi đi, xác nhận đóng khung?",
                           [self] {
                             if (self) self->Hide();
                           },
                           true);
}

// ---- the chat window

void UIChat::ResetChatList() {
  chatListData.clear();
  // Indexing creates an empty history. The keys made here decide which channels Store accepts, so
  // a channel missing from kStoredChannels keeps no lines.
  for (Channel channel : kStoredChannels) chatListData[channel];
}

// Coming back with the same role keeps the history and the private target. A different role starts
// without either, so one character does not see another's messages.
void UIChat::EnterWithRole(std::int64_t roleID) {
  if (enteredRole_ && *enteredRole_ == roleID) return;
  enteredRole_ = roleID;
  ResetChatList();
  RBGlobal::LastPrivateToRoleName.clear();
}

void UIChat::Reset() {
  ResetChatList();
  nextArrival_ = 0;
  // Forgetting the role makes the next EnterWithRole start afresh even for the same id.
  enteredRole_.reset();
}

// Files the line under its channel and returns false if that channel keeps no history. The arrival
// number is shared by all channels, so lines merged from several histories can be put back in
// order.
bool UIChat::Store(const SpriteChat& chat) {
  if (chatListData.empty()) ResetChatList();
  auto found = chatListData.find(static_cast<Channel>(chat.channel()));
  if (found == chatListData.end()) return false;
  found->second.push_back({chat, nextArrival_++});
  // One line goes in per call, so dropping one from the front is enough to hold the limit.
  if (found->second.size() > MaxMessage) found->second.pop_front();
  return true;
}

// The line is not drawn now; it appears the next time a tab covering its channel is built. A
// channel without a history drops it.
void UIChat::AddMessageWithoutNotify(const SpriteChat& chat) { Store(chat); }

// Stores the line and draws it if the open tab covers its channel. With the Guild tab open, a Team
// line is stored and not drawn, while under All or Special both are drawn. The conditions mirror
// those of BuildChatContentByChannel; change them together, or a line would come or go when the
// tab is reopened. The message is taken by value because the branch without a history recolours
// it.
void UIChat::AddMessage(SpriteChat chat) {
  const auto channel = static_cast<Channel>(chat.channel());
  if (!Store(chat)) {
    // No history for it: shown now whatever the tab, and gone with the next rebuild.
    chat.set_content("<color=#ff2e2e>" + chat.content() + "</color>");
    CreateMessage(chat);
  } else if (channel == currentChannel || currentChannel == Channel::All || currentChannel == Channel::Special ||
             (channel == Channel::System_Broad_Chat && currentChannel == Channel::System)) {
    CreateMessage(chat);
  }
  // Trims the shown rows as Store trims the history. A handle whose row is already gone is still
  // popped, so the loop ends.
  while (tmpChatTextQueue.size() > MaxMessage) {
    if (UIRichText* oldest = tmpChatTextQueue.front().get()) engine::Destroy(&oldest->gameObject());
    tmpChatTextQueue.pop_front();
  }
  RebuildLayoutLater();
}

void UIChat::BuildChatContentByChannel() {
  if (chatListData.empty()) ResetChatList();
  // Pointers into chatListData, which saves copying the messages; the histories must not change
  // until the last line has been drawn.
  std::vector<const StoredChat*> lines;
  auto take = [&](Channel channel) {
    auto found = chatListData.find(channel);
    if (found == chatListData.end()) return;
    for (const StoredChat& line : found->second) lines.push_back(&line);
  };
  if (currentChannel == Channel::All || currentChannel == Channel::Special) {
    for (Channel channel : kStoredChannels) take(channel);
  } else if (currentChannel == Channel::System) {
    take(Channel::System);
    take(Channel::System_Broad_Chat);
  } else {
    take(currentChannel);
  }
  // Arrival order, not the stamps: a server may fill them and the local clock may jump.
  std::ranges::sort(lines, {}, &StoredChat::arrival);
  // A tab shows as many lines as it holds live.
  const std::size_t first = lines.size() > MaxMessage ? lines.size() - MaxMessage : 0;
  for (std::size_t i = first; i < lines.size(); ++i) CreateMessage(lines[i]->chat);
  RebuildLayoutLater();
}

// Adds one row and registers a handler per clickable link, keyed by the link's id. The handlers
// own copies of what they need, since the row outlives the chat argument.
void UIChat::CreateMessage(const SpriteChat& chat) {
  auto* line = AddWindowRow<UIRichText>(UI_ChatContentRoot.get(), kLineTemplate, "chat");
  if (!line) return;
  line->SetText(RBGlobal::DisplayChat(chat));
  engine::Handle<UIChat> self(this);
  line->ClickEvents.emplace("SelectRole", [self](const std::string& name) {
    // Clicking one's own name does nothing, in line with ClickOK, which refuses a private chat
    // with oneself.
    if (!self || name == OwnRoleName()) return;
    self->ChoosePrivate(name);
  });
  // Just the first voice link of a message is given a handler; the walk link below is treated the
  // same way.
  if (std::optional<ChatVoiceLink> voice = FirstChatVoiceLink(chat.content())) {
    line->ClickEvents.emplace(voice->id, [self, clip = voice->clip](const std::string&) {
      if (!self) return;
      RBVoiceChatManager* service = RBVoiceChatManager::Instance();
      if (!service) return;
      service->SendGetVoiceChatContent(clip, [self](const std::vector<std::uint8_t>& bytes) {
        // Only while this window still lives.
        if (self) PlayFetchedVoice(bytes);
      });
    });
  }
  if (std::optional<ChatWalkLink> walk = FirstChatWalkLink(chat.content())) {
    line->ClickEvents.emplace(walk->id, [self, map = walk->map, x = walk->x, y = walk->y](const std::string&) {
      if (!self) return;
      if (std::function<void(std::int32_t, std::int32_t, std::int32_t)> goTo = self->GoTo) goTo(map, x, y);
    });
  }
  // Two entries of one id: the first keeps the link.
  for (const GoodsData& goods : chat.items()) {
    // Shared so that the handler keeps the item alive by itself; in AddMessage the message is a
    // local that is gone by the time of a click.
    auto record = std::make_shared<GoodsData>(goods);
    line->ClickEvents.emplace("ITEM_" + std::to_string(goods.id()),
                              [record](const std::string&) { RBGlobal::ShowItemInfo(record); });
  }
  for (const PetData& pet : chat.pets()) {
    auto record = std::make_shared<PetData>(pet);
    line->ClickEvents.emplace("PET_" + std::to_string(pet.id()), [record](const std::string&) {
      if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->ShowUIPetInfo(*record);
    });
  }
  // Appended in drawing order, so the front is the oldest row, which AddMessage relies on when
  // trimming.
  tmpChatTextQueue.emplace_back(line);
}

void UIChat::DestroyShownLines() {
  for (engine::Handle<UIRichText>& line : tmpChatTextQueue) {
    if (!line) continue;
    // Switched off before it is destroyed, so the layout pass below does not make room for it even
    // if the object lingers for a while.
    line->gameObject().SetActive(false);
    engine::Destroy(&line->gameObject());
  }
  tmpChatTextQueue.clear();
  RelayOutWindowRows(UI_ChatContentRoot.get());
}

void UIChat::RebuildLayoutLater() {
  // Several lines arriving in one frame share a single pass: the first sets the flag and the
  // others return here.
  if (layoutPending_) return;
  layoutPending_ = true;
  StartSequence(RebuildLayout());
}

engine::Sequence UIChat::RebuildLayout() {
  // The wait lets the new rows be laid out, so that the scroll goes to the real bottom. The flag
  // is cleared afterwards, so a line that arrives later starts another pass.
  co_await engine::NextFrame{};
  layoutPending_ = false;
  if (UIScrollView_Chat) UIScrollView_Chat->ShowBottom();
}

void UIChat::Awake() {
  engine::Handle<UIChat> self(this);
  // Wires a button to a member function. A button missing from the template is skipped, and a
  // click after the window is gone is ignored.
  auto on = [self](engine::Handle<engine::Button>& button, void (UIChat::*click)()) {
    if (button) button->onClick.Subscribe([self, click] {
      if (self) (self.get()->*click)();
    });
  };
  on(UIButton_SendChat, &UIChat::ClickSend);
  on(UIButton_SendCurrentLocation, &UIChat::ClickLocation);
  on(UIButton_Clear, &UIChat::ClickClear);
  on(UIButton_Close, &UIChat::ClickClose);
  on(UIButton_SelectChatChannel, &UIChat::ClickChannelButton);
  on(UIButton_VoiceChat, &UIChat::ClickVoice);
  if (UIButton_SelectSticker) UIButton_SelectSticker->onClick.Subscribe([self] {
    if (!self || !self->UI_SelectStickerFrame) return;
    UIChat_SelectStickerFrame& stickers = *self->UI_SelectStickerFrame;
    if (stickers.Visible()) stickers.Hide();
    else stickers.Show();
  });
}

void UIChat::Start() {
  BuildChannels();
  engine::Handle<UIChat> self(this);
  if (UI_SelectStickerFrame) {
    // A pick leaves the frame open for the next one.
    UI_SelectStickerFrame->SelectSticker = [self](int index) {
      // The sticker travels as text: index 2 becomes "#2" at the end of the input, subject to its
      // length limit.
      if (self) self->AppendToInput("#" + std::to_string(index));
    };
  }
  if (UI_VoiceChatFrame) {
    UI_VoiceChatFrame->Send = [self](const std::string& clip) {
      if (!self) return;
      // The addressee as for a typed line: the target in private only.
      const std::string to = self->selectedChatChannel == Channel::Private ? self->selectedPlayerName : std::string();
      if (auto send = self->SendVoiceChat) send(to, self->selectedChatChannel, clip);
    };
  }
  // The remembered name may come from outside this window, for example from the private chat
  // button of the player search.
  if (!RBGlobal::LastPrivateToRoleName.empty()) selectedPlayerName = RBGlobal::LastPrivateToRoleName;
  if (UI_SelectChannelFrame) UI_SelectChannelFrame->Hide();
  if (UI_SelectStickerFrame) UI_SelectStickerFrame->Hide();
  if (UI_VoiceChatFrame) UI_VoiceChatFrame->Hide();
}

// Fills the channel frame, chooses the channel to write to and builds the reading tabs. It ends by
// scheduling the switch to the All tab.
void UIChat::BuildChannels() {
  engine::Handle<UIChat> self(this);
  if (UIChat_SelectChannelFrame* frame = UI_SelectChannelFrame.get()) {
    frame->Channels.clear();
    for (Channel channel : kFrameChannels) frame->Channels.emplace_back(channel, ChatChannelFrameLabel(channel));
    frame->Build();
    // Near is selected before ChannelSelected is assigned in this function, so on the first build
    // the preset does not run the handler below and cannot override the choice made further down.
    frame->SelectChannel(Channel::Near);
    frame->ChannelSelected = [self](Enum::ChatChannel channel) {
      if (!self) return;
      self->selectedChatChannel = channel;
      self->ShowChannelButton();
      // The server checks the item; the notice only says what it takes.
      if (channel == Channel::KuaFuLine)
        RBGlobal::AddNotification("Kênh chat đặc biệt yêu cầu vật phẩm [Ốc biển truyền thanh (trung)]!");
      else if (channel == Channel::Special)
        RBGlobal::AddNotification("Kênh chat đặc biệt yêu cầu vật phẩm [Ốc biển truyền thanh (tiểu)]!");
      if (self->UI_SelectChannelFrame) self->UI_SelectChannelFrame->Hide();
    };
    frame->ChatTo = [self](const std::string& name) {
      if (!self) return;
      self->selectedPlayerName = name;
      // Also kept outside the window, so the next chat window starts with this player as its
      // target.
      RBGlobal::LastPrivateToRoleName = name;
      self->ShowChannelButton();
    };
  }
  // A remembered target opens the window in Private; otherwise it starts in Near.
  if (!RBGlobal::LastPrivateToRoleName.empty()) {
    selectedPlayerName = RBGlobal::LastPrivateToRoleName;
    if (UI_SelectChannelFrame) UI_SelectChannelFrame->PrivateChatToPlayerName = selectedPlayerName;
    selectedChatChannel = Channel::Private;
  } else {
    selectedChatChannel = Channel::Near;
  }
  ShowChannelButton();

  for (auto& [channel, tab] : tabs_) {
    if (tab) engine::Destroy(&tab->gameObject());
  }
  tabs_.clear();
  for (Channel channel : kTabChannels) {
    auto* tab = AddWindowRow<engine::Toggle>(UI_TabRoot.get(), kTabTemplate, "chat tab");
    if (!tab) continue;
    if (auto* text = tab->gameObject().GetComponentInChildren<engine::Label>()) text->SetText(ChatChannelTabLabel(channel));
    if (auto* group = UI_TabRoot ? UI_TabRoot->GetComponent<engine::ToggleGroup>() : nullptr) tab->SetGroup(group);
    tab->onValueChanged.Subscribe([self, channel](bool on) {
      if (!self || !on) return;
      // Set before the rebuild, which reads currentChannel to decide which histories to draw. The
      // old rows go first, or the new ones would be added below them.
      self->currentChannel = channel;
      self->DestroyShownLines();
      self->BuildChatContentByChannel();
    });
    tabs_[channel] = tab;
  }
  StartSequence(SwitchOnAllTab());
}

// Waits four frames and then switches the All tab on, which goes through the handler set in
// BuildChannels. The assignment at the end keeps currentChannel right even if that tab could not
// be made.
engine::Sequence UIChat::SwitchOnAllTab() {
  co_await engine::WaitForFrames{4};
  auto found = tabs_.find(Channel::All);
  if (found != tabs_.end() && found->second) found->second->SetIsOn(true);
  currentChannel = Channel::All;
}

// Shows the channel being written to. For Private with the target Long the text is "Mật -
// <color=#6bc4ff>[Long]</color>"; with no target, kNoTarget takes the place of the name.
void UIChat::ShowChannelButton() {
  if (!UIText_SelectChatChannel) return;
  if (selectedChatChannel == Channel::Private) {
    // A player's name is shown as typed, never read as tags.
    UIText_SelectChatChannel->SetText(fmt::format(fmt::runtime(kPrivateButton), "Mật",
                                                  selectedPlayerName.empty() ? std::string(kNoTarget)
                                                                             : engine::EscapeRichText(selectedPlayerName)));
    return;
  }
  const char* label = ChatChannelFrameLabel(selectedChatChannel);
  // The label is null for a channel outside the frame's list, so the button is blanked instead.
  UIText_SelectChatChannel->SetText(label ? label : "");
}

// Turns a clicked name into the private target. The frame must have the name before
// RefreshPrivateChannel, which hides the toggle when it is empty. That call is made here because
// SelectChannel returns early if Private is already selected.
void UIChat::ChoosePrivate(const std::string& name) {
  selectedPlayerName = name;
  if (UIChat_SelectChannelFrame* frame = UI_SelectChannelFrame.get()) {
    frame->PrivateChatToPlayerName = name;
    frame->RefreshPrivateChannel();
    frame->SelectChannel(Channel::Private);
  }
  selectedChatChannel = Channel::Private;
  ShowChannelButton();
}

void UIChat::Update() {
  // Tests the raw text, so tags or blanks alone leave the button enabled; ClickSend is what turns
  // those away.
  if (UIButton_SendChat) UIButton_SendChat->interactable = UIInput_ChatMessage && !UIInput_ChatMessage->text().empty();
}

// Checks the text and then the target, hands a SpriteChat to SendChat and empties the input. A
// refusal returns early and leaves the typed text for the player to correct.
void UIChat::ClickSend() {
  const std::string typed = UIInput_ChatMessage ? UIInput_ChatMessage->text() : std::string();
  // Only tags or blanks count as nothing typed.
  const std::string content = CleanTypedText(typed);
  if (typed.empty() || content.empty()) {
    RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle, "Hãy nhập vào nội dung chat.", true);
    return;
  }
  if (selectedChatChannel == Channel::Private && selectedPlayerName.empty()) {
    RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle, "Không có tên người chơi cần gửi tin mật!", true);
    return;
  }
  engine::Handle<UIChat> self(this);
  if (std::function<void(const SpriteChat&)> send = SendChat) {
    SpriteChat chat;
    chat.set_fromrolename(OwnRoleName());
    // selectedPlayerName survives a change of channel, so it is sent for Private alone; otherwise
    // a public line would carry an old addressee.
    chat.set_torolename(selectedChatChannel == Channel::Private ? selectedPlayerName : std::string());
    chat.set_content(content);
    chat.set_channel(static_cast<std::int32_t>(selectedChatChannel));
    send(chat);
  }
  // The line shows when the server sends it back.
  if (self && self->UIInput_ChatMessage) self->UIInput_ChatMessage->SetText("");
}

void UIChat::ClickLocation() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // With no role the map is null too, so the check below covers both and role can be used freely
  // after it.
  const Config::Map* map = role ? Loader::Maps.Find(role->mapcode()) : nullptr;
  if (!map) {
    RBGlobal::AddNotification("Không tìm thấy bản đồ hiện tại!");
    return;
  }
  if (Global::CurrentMapData && Global::CurrentMapData->Setting.IsCopyScene) {
    RBGlobal::AddNotification("Bản đồ hiện tại không cho phép lấy vị trí!");
    return;
  }
  // The leader's world position, in the units the walk links go back to.
  engine::Vector2 at{static_cast<float>(role->posx()), static_cast<float>(role->posy())};
  PlayZone* zone = PlayZone::GlobalPlayZone();
  // The role record's position is the fallback; when the scene has a leader, its sprite's current
  // position is used instead.
  if (std::shared_ptr<GSprite> leader = zone && zone->scene ? zone->scene->GetLeader() : nullptr)
    at = leader->PositionInVector2();
  // The casts drop the fraction: map 5 at (1500.7, 600.2) gives "@GOTO_5_1500_600".
  AppendToInput(fmt::format("@GOTO_{0}_{1}_{2}", map->ID, static_cast<int>(at.x), static_cast<int>(at.y)));
}

// Adds a sticker or location token whole or not at all, since a cut token would no longer read as
// one. The length is counted in code points and must stay below the limit: with a limit of 10,
// "#2" fits after 7 characters (9) and is refused after 8 (10). A limit of 0 or less means none.
void UIChat::AppendToInput(const std::string& token) {
  if (!UIInput_ChatMessage) return;
  const std::string text = UIInput_ChatMessage->text();
  const int limit = UIInput_ChatMessage->characterLimit;
  if (limit > 0 && CodePoints(text) + CodePoints(token) >= static_cast<std::size_t>(limit)) {
    RBGlobal::AddNotification(kTooLong);
    return;
  }
  UIInput_ChatMessage->SetText(text + token);
}

void UIChat::ClickClear() {
  engine::Handle<UIChat> self(this);
  RBGlobal::ShowMessageBox("Xác nhận xóa toàn bộ tin nhắn?",
                           [self] {
                             if (!self) return;
                             // The queues are emptied and their keys kept, because Store looks a
                             // channel up by key and would turn away one that is missing.
                             for (auto& [channel, queue] : chatListData) queue.clear();
                             self->DestroyShownLines();
                             self->RebuildLayoutLater();
                             if (std::function<void()> clear = self->ClearChat) clear();
                           },
                           true);
}

void UIChat::ClickClose() {
  engine::Handle<UIChat> self(this);
  // Shared by the direct close and the confirmed one. The window may be gone by the time the
  // player answers, so the handle is tested inside.
  auto close = [self] {
    if (!self) return;
    if (std::function<void()> closing = self->Close) closing();
  };
  if (!UIInput_ChatMessage || UIInput_ChatMessage->text().empty()) {
    close();
    return;
  }
  RBGlobal::ShowMessageBox("Nội dung Chat vẫn chưa được gửi. Xác nhận <color=yellow>thoát</color>?", close, true);
}

void UIChat::ClickChannelButton() {
  UIChat_SelectChannelFrame* frame = UI_SelectChannelFrame.get();
  if (!frame) return;
  if (frame->Visible()) {
    frame->Hide();
    return;
  }
  frame->Show();
  // The channel is passed by value, so the sequence selects what was current at the click even if
  // the choice changes during the wait.
  StartSequence(SelectInFrameLater(selectedChatChannel));
}

engine::Sequence UIChat::SelectInFrameLater(Enum::ChatChannel channel) {
  co_await engine::WaitForFrames{4};
  // Fetched again after the wait, because the frame may have been destroyed in those four frames.
  UIChat_SelectChannelFrame* frame = UI_SelectChannelFrame.get();
  if (!frame || channel == frame->lastSelectedChanned) co_return;
  if (channel == Channel::Private) frame->RefreshPrivateChannel();
  frame->SelectChannel(channel);
}

void UIChat::ClickVoice() {
  UIChat_VoiceChatFrame* voice = UI_VoiceChatFrame.get();
  if (!voice) return;
  if (voice->Visible()) voice->Hide();  // which releases the recorder
  else voice->Show();
}

// The recorder is shared and outlives the window, so a window destroyed with its voice frame still
// open has to release it here.
void UIChat::OnDestroy() { ReleaseVoiceRecorder(); }

}  // namespace game
