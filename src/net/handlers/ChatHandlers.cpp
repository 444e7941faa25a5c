#include <fmt/format.h>

#include "engine/RichText.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIChat.h"

namespace game {

namespace {

constexpr int kSystemChannel = 1;
constexpr int kSpecialChannel = 9;

// Another client's line reaches every reader filtered: only the links the line carries act.
void OnChat(PlayZone& zone, SpriteChat& chat) {
  RBGlobal::FilterChatContent(chat);
  chat.set_ticktime(RBGlobal::GetCurrentTimeMilis());
  if (UIChatBoxMini* mini = zone.UIChatBoxMini.Get()) mini->AddMessage(chat);
  if (chat.channel() == kSpecialChannel) {
    if (UISpecialChatBox* box = zone.UISpecialChatBox.Get()) {
      box->SetContent(fmt::format("<color=#61bff5>[{0}]</color>: {1}", engine::EscapeRichText(chat.fromrolename()),
                                  chat.content()));
      box->SetVisible(true);
    }
  }
  if (chat.channel() == kSystemChannel) zone.AddSystemNotification(chat.content());
  // The history keeps the line whether or not the window is open.
  if (UIChat* window = zone.UIChat.Get()) window->AddMessage(chat);
  else UIChat::AddMessageWithoutNotify(chat);
}

}  // namespace

// The cases of chat.
void RegisterChatHandlers(CommandRegistry& registry) {
  registry.OnRecord<SpriteChat>(TCPGameServerCmds::CMD_SPR_CHAT, OnChat);
}

}  // namespace game
