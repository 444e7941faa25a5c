#include "audio/RBVoiceChatManager.h"

#include <optional>
#include <utility>

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/GData.h"
#include "shell/GameInfo.h"
#include "shell/MainGame.h"
#include "shell/RBGlobal.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RequestOutcome.h"
#include "ui/login/SimpleHttpTask.h"

namespace game {

namespace {

constexpr const char* kSent = "Gửi tin nhắn thành công!";

// The failure texts: the cause stands unchanged between the quotes.
std::string SendFailed(const std::string& cause) { return "Gửi tin nhắn thoại thất bại. Mã lỗi: '" + cause + "'."; }
std::string GetFailed(const std::string& cause) {
  return "Tải nội dung tin nhắn thoại thất bại. Mã lỗi: '" + cause + "'.";
}

std::string VoiceUrl(std::string GameInfo::*url) {
  return MainGame::GameInfo ? (*MainGame::GameInfo).*url : std::string();
}

// The answer as a record of type T; nothing for a body that does not read as one (inflated past
// the cap, cut short, or carrying fields the record does not have: another record).
template <class T>
std::optional<T> ReadAnswer(const std::vector<std::uint8_t>& body) {
  try {
    std::optional<T> record = DataHelper::BytesToObject<T>(body, 0, static_cast<int>(body.size()));
    if (record && !record->GetReflection()->GetUnknownFields(*record).empty()) return std::nullopt;
    return record;
  } catch (const DecodeError& e) {
    engine::Log::Warning(std::string("RBVoiceChatManager: ") + e.what());
    return std::nullopt;
  }
}

// The step of the request's end that fails, or nothing once the body is there: the same four for
// both requests.
std::optional<std::string> RequestStepFailure(engine::WebRequest* request) {
  if (!request) return "Request is null";
  if (std::optional<std::string> failure = RequestFailure(*request)) return failure;
  if (request->bytes().empty()) return "ResponseData is null";
  return std::nullopt;
}

}  // namespace

std::string RBVoiceChatManager::MakeChatID() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  // The counter keeps two clips of one second apart; the local time is opaque to the service.
  const std::string text =
      fmt::format("{0}|{1}|{2}|{3}", role ? role->roleid() : 0, role ? role->zoneid() : 0,
                  engine::FormatLocal(engine::Time::UtcNow(), "%Y-%m-%d %H:%M:%S"), ++VoiceChatCount);
  return RBResourceCrypto::MakeMD5Hash(text);
}

ChatVoiceData RBVoiceChatManager::MakeVoiceChat(const std::string& toRoleName, Enum::ChatChannel channel,
                                                std::span<const std::uint8_t> clip) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  ChatVoiceData record;
  record.set_chatid(MakeChatID());
  record.set_fromrolename(role ? role->rolename() : std::string());
  record.set_torolename(toRoleName);
  // Members at 0 are left out, as the chat line's are.
  if (channel != Enum::ChatChannel::System) record.set_channel(static_cast<std::int32_t>(channel));
  record.mutable_voicedata()->set_arraudiochat(clip.data(), clip.size());
  return record;
}

void RBVoiceChatManager::SendVoiceChat(const std::string& toRoleName, Enum::ChatChannel channel,
                                       std::span<const std::uint8_t> clip) {
  auto record = std::make_shared<ChatVoiceData>(MakeVoiceChat(toRoleName, channel, clip));
  engine::Handle<RBVoiceChatManager> self(this);
  SimpleHttpTask::HttpPost(
      VoiceUrl(&GameInfo::PushVoiceUrl), std::nullopt, DataHelper::ObjectToBytes(*record),
      [self, record](engine::WebRequest* request) {
        // The game screen has ended: nothing to report to.
        if (self) self->SendVoiceChatCallback(request, *record);
      },
      kTimeOut);
}

void RBVoiceChatManager::SendGetVoiceChatContent(const std::string& chatID, VoiceContentCallback callback) {
  GetVoiceFile request;
  request.set_chatid(chatID);
  engine::Handle<RBVoiceChatManager> self(this);
  SimpleHttpTask::HttpPost(
      VoiceUrl(&GameInfo::GetVoiceUrl), std::nullopt, DataHelper::ObjectToBytes(request),
      [self, callback = std::move(callback)](engine::WebRequest* request) {
        if (self) self->GetVoiceChatContentCallback(request, callback);
      },
      kTimeOut);
}

void RBVoiceChatManager::SendVoiceChatCallback(engine::WebRequest* request, const ChatVoiceData& record) {
  if (std::optional<std::string> failure = RequestStepFailure(request)) {
    RBGlobal::AddNotification(SendFailed(*failure));
    return;
  }
  std::optional<VoiceChatResponse> answer = ReadAnswer<VoiceChatResponse>(request->bytes());
  if (!answer) {
    RBGlobal::AddNotification(SendFailed("ResponseData is not correct"));
    return;
  }
  if (answer->status() == 0) {
    RBGlobal::AddNotification(SendFailed("Server can not save data"));
    return;
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  const bool sent = GameInstance::Game &&
                    GameInstance::Game->SpriteSendChat(role ? role->rolename() : std::string(), record.torolename(),
                                                       "@VOICE_" + record.chatid(), record.channel());
  // The clip is stored either way; without the line no one can ask for it.
  RBGlobal::AddNotification(sent ? std::string(kSent) : SendFailed("Not in game"));
}

void RBVoiceChatManager::GetVoiceChatContentCallback(engine::WebRequest* request,
                                                     const VoiceContentCallback& callback) {
  if (std::optional<std::string> failure = RequestStepFailure(request)) {
    RBGlobal::AddNotification(GetFailed(*failure));
    return;
  }
  std::optional<ServerGetAudioChatData> answer = ReadAnswer<ServerGetAudioChatData>(request->bytes());
  if (!answer) {
    RBGlobal::AddNotification(GetFailed("ResponseData is not correct"));
    return;
  }
  if (!callback) return;
  const std::string& clip = answer->arraudiochat();
  callback(std::vector<std::uint8_t>(clip.begin(), clip.end()));
}

}  // namespace game
