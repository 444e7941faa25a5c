#pragma once

// The protocol's command names with their identifiers, from the one list in TCPGameServerCmds.def,
// which also gives the command table (CommandTable.h) its rows.

namespace game {

enum class TCPGameServerCmds : int {
#define CMD(name, id, received, sent, handled, area) name = id,
#include "net/TCPGameServerCmds.def"
#undef CMD
};

// The identifier as packets and SocketConnectEventArgs::CmdID carry it.
constexpr int CmdId(TCPGameServerCmds cmd) { return static_cast<int>(cmd); }

}  // namespace game
