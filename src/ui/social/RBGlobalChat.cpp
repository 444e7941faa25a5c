#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

constexpr int kPrivateChannel = 7;

// The tag of a channel whose lines name their sender; none for the others.
const char* SenderLineTag(int channel) {
  switch (channel) {
    case 2: return "<color=#feb07c>[Bang hội]</color>";
    case 3: return "<color=#b67cfe>[Gia tộc]</color>";
    case 4: return "<color=#a072fe>[Đội ngũ]</color>";
    case 5: return "<color=#bdfffe>[Lân cận]</color>";
    case 6: return "<color=#fef472>[Môn phái]</color>";
    case 8: return "<color=#5dfd6b>[Thế giới]</color>";
    case 9: return "<color=#f561e1>[Đặc biệt]</color>";
    case 10: return "<color=#9cff38>[Liên máy chủ]</color>";
    default: return nullptr;
  }
}

}  // namespace

std::string RBGlobal::DisplayChat(const SpriteChat& chat) {
  const int channel = chat.channel();
  if (channel == 0 || channel == 1) return fmt::format("<color=#fd58fd>[Hệ thống]</color>: {0}", chat.content());
  if (channel == kPrivateChannel) {
    const std::shared_ptr<RoleData> role = GData::RoleData();
    const std::string own = role ? role->rolename() : std::string();
    // The sender test first: a line to oneself reads as sent.
    if (role && chat.fromrolename() == own)
      return fmt::format(
          "<color=#fe9a9a>[Mật]</color> Bạn nói với <link=\"SelectRole\"><color=#5dabfd>{0}</color></link>: {1}",
          chat.torolename(), chat.content());
    if (role && chat.torolename() == own)
      return fmt::format(
          "<color=#fe9a9a>[Mật]</color> <link=\"SelectRole\"><color=#5dabfd>{0}</color></link> nói với bạn: {1}",
          chat.fromrolename(), chat.content());
    return std::string();
  }
  if (const char* tag = SenderLineTag(channel))
    return fmt::format("{0} <link=\"SelectRole\"><color=#5dabfd>{1}</color></link>: {2}", tag, chat.fromrolename(),
                       chat.content());
  return chat.content();
}

void RBGlobal::AddChatBoxMiniLine(std::string content) {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  UIChatBoxMini* mini = zone ? zone->UIChatBoxMini.Get() : nullptr;
  if (!mini) return;
  SpriteChat line;
  line.set_channel(-1);
  line.set_content(std::move(content));
  mini->AddMessage(line);
}

void RBGlobal::AddNotificationChatBoxMini(std::string_view message) {
  AddChatBoxMiniLine(fmt::format("<color=red>{0}</color>", message));
}

}  // namespace game
