#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The windows the server opens by name whose window is not built yet; each gets its opener
// (OpenUICreateGuild) here once built. Until then the name is only logged.
constexpr std::string_view kWaitingWindows[] = {
    "UICreateGuild",
};

bool IsWaitingWindow(std::string_view name) {
  for (std::string_view w : kWaitingWindows)
    if (w == name) return true;
  return false;
}

void ReceiveOpenUI(PlayZone& zone, G2C_OpenUI& open) {
  const std::string& name = open.uiname();
  if (name == "UIGiftCode") {
    zone.OpenUIGiftCode();
  } else if (name == "UIEnhance") {
    zone.OpenUIEnhance();
  } else if (name == "UISignetEnhance") {
    zone.OpenUISignetEnhance();
  } else if (name == "UICreateFamily") {
    zone.OpenUICreateFamily();
  } else if (name == "UIFamilyList") {
    // No window: the list arrives as the reply.
    RB_TCPHandler::SendToSeverFamilyList();
  } else if (name == "UICrystalStoneSynthesis") {
    zone.OpenUICrystalStoneSynthesis();
  } else if (name == "UISplitCrystalStone" || name == "UISplitEquipCrystalStones") {
    // The lowest level that can be split, and the product rate in hundredths.
    if (open.parameters_size() < 2) throw CommandInputError(name + " without its two parameters");
    const std::int32_t lowestLevel = open.parameters(0);
    const float rate = static_cast<float>(open.parameters(1)) / 100.0f;
    if (name == "UISplitCrystalStone") {
      zone.OpenUISplitCrystalStone(lowestLevel, rate);
    } else {
      zone.OpenUISplitEquipCrystalStones(lowestLevel, rate);
    }
  } else if (name == "UIEquipRefineToFS") {
    zone.OpenUIEquipRefineToFS();
  } else if (name == "UIEquipLevelUp") {
    zone.OpenUIEquipLevelUp();
  } else if (name == "UIEStone") {
    zone.OpenUIEStone();
  } else if (name == "UITayAn") {
    zone.OpenUIEnhanceTA();
  } else if (name == "UIStoneNang") {
    zone.OpenUIStoneNang();
  } else if (name == "UIActivityTongKim") {
    zone.OpenActivityTongKim();
  } else if (IsWaitingWindow(name)) {
    RBDebug::Log("Open UI {0}: its window is not built yet", name);
  }
}

// Only these five are closed by the server.
void ReceiveCloseUI(PlayZone& zone, int, std::span<const std::uint8_t> bytes) {
  const std::string name(bytes.begin(), bytes.end());
  if (name == "UIEnhance") {
    zone.CloseUIEnhance();
  } else if (name == "UITayAn") {
    zone.CloseUIEnhanceTA();
  } else if (name == "UICrystalStoneSynthesis") {
    zone.CloseUICrystalStoneSynthesis();
  } else if (name == "UISplitEquipCrystalStones") {
    zone.CloseUISplitEquipCrystalStones();
  } else if (name == "UISplitCrystalStone") {
    zone.CloseUISplitCrystalStone();
  }
}

void ReceiveShowInputItems(PlayZone& zone, G2C_InputItems& request) {
  zone.OpenUIInputItems(request.title(), request.description(), request.otherdetail(), request.tag());
}

void ReceiveShowInputEquipAndMaterials(PlayZone& zone, G2C_InputEquipAndMaterials& request) {
  zone.OpenUIInputEquipAndMaterials(request.title(), request.description(), request.otherdetail(),
                                    request.mustincludematerials(), request.tag());
}

void ReceiveOpenInputSecondPassword(PlayZone& zone) { zone.OpenUIInputSecondPassword(); }

// A marker that could not live or be seen is skipped; the others are shown in order.
void ReceiveShowDebugObjects(PlayZone&, std::vector<G2C_ShowDebugObject>& markers) {
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const G2C_ShowDebugObject& m = markers[i];
    if (!std::isfinite(m.lifetime()) || m.lifetime() < 0 || m.size() < 1) {
      RBDebug::LogWarning("Debug marker {0} skipped: size {1}, life time {2}", i, m.size(), m.lifetime());
      continue;
    }
    RBGlobal::ShowDebugObjectAtPos(m.posx(), m.posy(), m.size(), m.lifetime());
  }
}

void ReceiveTestFromServer(PlayZone&, const FieldView& fields) {
  RBDebug::LogError("Receive from GS:");
  for (const std::string& field : fields.All()) RBDebug::LogError(field);
}

}  // namespace

// The cases of the windows the server opens and closes, its input requests and markers.
void RegisterServerWindowHandlers(CommandRegistry& registry) {
  registry.OnRecord<G2C_OpenUI>(CMD_RB_G2C_OPEN_UI, ReceiveOpenUI);
  registry.OnBytes(CMD_RB_G2C_CLOSE_UI, ReceiveCloseUI);
  registry.OnRecord<G2C_InputItems>(CMD_RB_SHOW_INPUTITEMS, ReceiveShowInputItems);
  registry.OnRecord<G2C_InputEquipAndMaterials>(CMD_RB_SHOW_INPUTEQUIPANDMATERIALS, ReceiveShowInputEquipAndMaterials);
  registry.OnNothing(CMD_RB_INPUT_SECONDPASSWORD, ReceiveOpenInputSecondPassword);
  registry.OnList<G2C_ShowDebugObject>(CMD_RB_G2C_SHOWDEBUGOBJECTS, ReceiveShowDebugObjects);
  registry.OnFields(CMD_RB_TESTPACKET, {}, ReceiveTestFromServer);
}

}  // namespace game
