#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace engine {
class WebRequest;
}

namespace game {

class ChatVoiceData;

// The voice chat of the game screen, on the screen's own object: it lives while the screen does.
// A clip goes to the voice web service by HTTP and only a line naming it goes through the chat;
// a listener fetches the clip by that name.
class RBVoiceChatManager : public NXBehaviour {
 public:
  using VoiceContentCallback = std::function<void(const std::vector<std::uint8_t>& clip)>;

  // The manager of the game screen, or null outside the game.
  static RBVoiceChatManager* Instance() { return instance_.get(); }

  // The upload of one clip from the leader, under a new clip id.
  static ChatVoiceData MakeVoiceChat(const std::string& toRoleName, Enum::ChatChannel channel,
                                     std::span<const std::uint8_t> clip);
  // Uploads the clip to the version file's PushVoiceUrl; once stored, sends the chat line
  // "@VOICE_" + its id. Each outcome is one notification.
  void SendVoiceChat(const std::string& toRoleName, Enum::ChatChannel channel, std::span<const std::uint8_t> clip);
  // Fetches the clip from GetVoiceUrl and hands its bytes to the callback; a failure is one
  // notification and no call.
  void SendGetVoiceChatContent(const std::string& chatID, VoiceContentCallback callback);

  // The ends of the two requests: the finished request, or null after the time-out.
  void SendVoiceChatCallback(engine::WebRequest* request, const ChatVoiceData& record);
  void GetVoiceChatContentCallback(engine::WebRequest* request, const VoiceContentCallback& callback);

  static constexpr float kTimeOut = 10;
  // Clips made in this run, so that two within one second still get two ids.
  static inline std::uint64_t VoiceChatCount = 0;

  static void Reset() { VoiceChatCount = 0; }

 protected:
  void Awake() override {
    if (!instance_) instance_ = this;
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.Reset();
  }

 private:
  static std::string MakeChatID();

  static inline engine::Handle<RBVoiceChatManager> instance_;
};

}  // namespace game
