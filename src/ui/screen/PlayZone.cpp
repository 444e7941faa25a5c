#include "ui/screen/PlayZone.h"

#include <fmt/format.h>

#include "autoplay/RBAutoPetManager.h"
#include "engine/Log.h"
#include "net/CommandTable.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UISystemNotification.h"
#include "ui/hud/UIRolePart_PingInfo.h"
#include "world/GScene.h"

namespace game {

void PlayZone::Awake() {
  instance_ = this;
  RBAutoPetManager::NewInstance();
  scene = std::make_shared<GScene>();
  if (Global::Data) Global::Data->GameScene = scene;
}

void PlayZone::Update() {
  if (scene) scene->OnRenderScene();
}

void PlayZone::CloseSocket() { RBDebug::Log("PlayZone.CloseSocket"); }

void PlayZone::LoadScene(int mapCode, float x, float y, float direction) {
  engine::Log::Info(fmt::format("PlayZone.LoadScene: map {0} at ({1}, {2}), direction {3}", mapCode,
                                static_cast<int>(x), static_cast<int>(y), static_cast<int>(direction)));
  if (scene) scene->LoadScene(mapCode, x, y, direction);
}

void PlayZone::GameSocketCommand(TCPGame&, const SocketConnectEventArgs& e) {
  if (e.CmdID == CmdId(TCPGameServerCmds::CMD_SPR_CHECK)) UIRolePart_PingInfo::LastReceivePingTick = e.ArrivalMillis;
  ProcessNetCommandByUI(e);
}

void PlayZone::ProcessNetCommandByUI(const SocketConnectEventArgs& e) {
  try {
    ProcessNetCommand(e);
  } catch (...) {
    RBDebug::LogException(std::current_exception());
    // The reason only: the payload may hold what the log must not.
    std::string reason;
    try {
      throw;
    } catch (const CommandInputError& bad) {
      reason = bad.what();
    } catch (...) {
      reason = "its case failed";
    }
    engine::Log::Error(fmt::format("Command {0} {1} dropped: {2}", e.CmdID, CommandName(e.CmdID), reason));
  }
}

void PlayZone::ProcessNetCommand(const SocketConnectEventArgs& e) {
  InWaitPingCount = 0;  // any command shows the connection is alive
  const CommandRegistry& cases = Commands ? *Commands : CommandRegistry::Game();
  const CommandRegistry::Case* c = cases.Find(e.CmdID);
  if (!c) return;
  const auto cmd = static_cast<TCPGameServerCmds>(e.CmdID);
  switch (c->shape) {
    case PayloadShape::Fields: {
      const std::size_t count = e.fields.size();
      if (!AssertNetworkException(c->rule.Holds(count), static_cast<int>(count), cmd)) {
        throw CommandInputError(fmt::format("{0} fields", count));
      }
      c->fields(*this, FieldView(e.fields));
      return;
    }
    case PayloadShape::Bytes:
      c->bytes(*this, e.CmdID, e.bytesData);
      return;
    case PayloadShape::Record:
    case PayloadShape::List: {
      if (c->decoded(*this, e.bytesData)) return;
      if (c->undecodable) c->undecodable(*this);
      AssertNetworkException(false, e.CmdID);
      throw CommandInputError("its record does not decode");
    }
    case PayloadShape::Nothing:
      c->nothing(*this);
      return;
  }
}

bool PlayZone::AssertNetworkException(bool condition, int number, std::optional<TCPGameServerCmds> command) {
  if (condition) return true;
  std::string line = fmt::format("AssertException: {0}", number);
  if (command) line += fmt::format(", Socket: {0}", CommandName(CmdId(*command)));
  RBDebug::LogError(line);
  return false;
}

void PlayZone::AddSystemNotification(const std::string& text) {
  if (!systemNotification_) {
    if (CanvasManager* canvas = CanvasManager::Instance()) systemNotification_ = canvas->UISystemNotification;
  }
  if (UISystemNotification* banner = systemNotification_.get()) banner->AddMessage(text);
}

}  // namespace game
