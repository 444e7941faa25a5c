#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Enum.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/ScrollRect.h"
#include "engine/Sequence.h"
#include "engine/Toggle.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/core/UIRichText.h"

namespace game {

// A channel's label on the window's tabs and in the channel frame; null where it has none.
const char* ChatChannelTabLabel(Enum::ChatChannel channel);
const char* ChatChannelFrameLabel(Enum::ChatChannel channel);

// Picks the channel of outgoing lines and the whisper target.
class UIChat_SelectChannelFrame : public NXBehaviour {
 public:
  // One tab: a toggle with a label child "Text".
  static constexpr const char* kTabTemplate = "MainGame/UIChat_ChannelTab";

  // Set in the template.
  engine::Handle<engine::SceneObject> UI_TabRoot;
  engine::Handle<engine::InputField> UIInput_ChatTo;
  engine::Handle<engine::Button> UIButton_OKChatTo;
  engine::Handle<engine::Button> UIButton_Close;

  // Given by the chat window before Build, in its order.
  std::vector<std::pair<Enum::ChatChannel, std::string>> Channels;
  std::map<Enum::ChatChannel, engine::Handle<engine::Toggle>> channelToggles;
  Enum::ChatChannel lastSelectedChanned = Enum::ChatChannel::System;
  std::string PrivateChatToPlayerName;

  std::function<void(Enum::ChatChannel)> ChannelSelected;
  std::function<void(const std::string&)> ChatTo;
  std::function<void()> Close;

  // One tab per entry of Channels, all off; earlier tabs go.
  void Build();
  void SelectChannel(Enum::ChatChannel channel);
  void RefreshPrivateChannel();
  void ResetToggles();
  void Show();
  void Hide() { gameObject().SetActive(false); }
  bool Visible() const { return gameObject().activeSelf(); }

 protected:
  void Awake() override;

 private:
  void ClickOK();
};

// One sticker picture of the sticker frame.
class UIChat_SelectStickerFrame_StickerButton : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton;
  int Index = 0;
  std::function<void(int)> Click;

 protected:
  void Awake() override;
};

class UIChat_SelectStickerFrame : public NXBehaviour {
 public:
  static constexpr const char* kButtonTemplate = "MainGame/UIChat_StickerButton";

  // Set in the template: the pictures' names, in order, and the grid they go in.
  std::vector<std::string> UI_Stickers;
  engine::Handle<engine::SceneObject> UI_StickerRoot;
  engine::Handle<engine::Button> UIButton_Close;

  std::function<void(int)> SelectSticker;
  std::function<void()> Close;

  void Refresh();
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  bool Visible() const { return gameObject().activeSelf(); }
  const std::vector<engine::Handle<UIChat_SelectStickerFrame_StickerButton>>& Buttons() const { return buttons_; }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<UIChat_SelectStickerFrame_StickerButton>> buttons_;
};

// Records, plays back and sends one voice clip.
class UIChat_VoiceChatFrame : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_Send;
  engine::Handle<engine::Button> UIButton_Play;
  engine::Handle<engine::Toggle> UIToggle_Record;

  // The last finished recording.
  std::optional<std::string> VoiceData;

  std::function<void(const std::string&)> Send;
  std::function<void()> Close;

  // Shown with no recording kept.
  void Show();
  void Hide();
  bool Visible() const { return gameObject().activeSelf(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ClickSend();
  void ClickClose();
};

// The full chat window: the tabs of the run's chat history, the input line and its channel.
class UIChat : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIChat";
  static constexpr const char* kLineTemplate = "MainGame/UIChat_Line";
  static constexpr const char* kTabTemplate = "MainGame/UIChat_Tab";
  static constexpr std::size_t MaxMessage = 50;
  static constexpr const char* kNoTarget = "Chưa có";

  // A stored line and its place in the run's arrival order, which the merged tabs follow.
  struct StoredChat {
    SpriteChat chat;
    std::uint64_t arrival = 0;
  };
  // The run's history: one queue for each channel that keeps one.
  static inline std::map<Enum::ChatChannel, std::deque<StoredChat>> chatListData = {};

  // Set in the template.
  engine::Handle<UIChat_SelectChannelFrame> UI_SelectChannelFrame;
  engine::Handle<UIChat_SelectStickerFrame> UI_SelectStickerFrame;
  engine::Handle<UIChat_VoiceChatFrame> UI_VoiceChatFrame;
  engine::Handle<engine::SceneObject> UI_ChatContentRoot;
  engine::Handle<engine::ScrollRect> UIScrollView_Chat;
  engine::Handle<engine::SceneObject> UI_TabRoot;
  engine::Handle<engine::Button> UIButton_SelectChatChannel;
  engine::Handle<engine::Label> UIText_SelectChatChannel;
  engine::Handle<engine::InputField> UIInput_ChatMessage;
  engine::Handle<engine::Button> UIButton_SelectSticker;
  engine::Handle<engine::Button> UIButton_VoiceChat;
  engine::Handle<engine::Button> UIButton_Clear;
  engine::Handle<engine::Button> UIButton_SendChat;
  engine::Handle<engine::Button> UIButton_SendCurrentLocation;
  engine::Handle<engine::Button> UIButton_Close;

  std::function<void()> Close;
  std::function<void(const SpriteChat&)> SendChat;
  std::function<void()> ClearChat;
  // Addressee, channel, clip bytes.
  std::function<void(const std::string&, Enum::ChatChannel, const std::string&)> SendVoiceChat;
  std::function<void(std::int32_t, std::int32_t, std::int32_t)> GoTo;

  Enum::ChatChannel currentChannel = Enum::ChatChannel::All;
  Enum::ChatChannel selectedChatChannel = Enum::ChatChannel::Near;
  // Empty until a target is chosen; the channel button shows kNoTarget meanwhile.
  std::string selectedPlayerName;

  // A received line while the window is open, and while none is.
  void AddMessage(SpriteChat chat);
  static void AddMessageWithoutNotify(const SpriteChat& chat);
  void BuildChatContentByChannel();

  // The shown lines, oldest first.
  const std::deque<engine::Handle<UIRichText>>& Lines() const { return tmpChatTextQueue; }
  const std::map<Enum::ChatChannel, engine::Handle<engine::Toggle>>& Tabs() const { return tabs_; }

  // Every channel's queue, empty.
  static void ResetChatList();
  // A role enters the game: another role than the last one starts with no history and no target.
  static void EnterWithRole(std::int64_t roleID);
  // The whole run's state back to its start.
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Stores the line; false when its channel keeps no history.
  static bool Store(const SpriteChat& chat);
  void CreateMessage(const SpriteChat& chat);
  void BuildChannels();
  void ShowChannelButton();
  void ChoosePrivate(const std::string& name);
  void ClickSend();
  void ClickLocation();
  void AppendToInput(const std::string& token);
  void ClickClear();
  void ClickClose();
  void ClickChannelButton();
  void ClickVoice();
  void DestroyShownLines();
  void RebuildLayoutLater();
  engine::Sequence RebuildLayout();
  engine::Sequence SwitchOnAllTab();
  engine::Sequence SelectInFrameLater(Enum::ChatChannel channel);

  static inline std::uint64_t nextArrival_ = 0;
  static inline std::optional<std::int64_t> enteredRole_;

  std::deque<engine::Handle<UIRichText>> tmpChatTextQueue;
  std::map<Enum::ChatChannel, engine::Handle<engine::Toggle>> tabs_;
  bool layoutPending_ = false;
};

}  // namespace game
