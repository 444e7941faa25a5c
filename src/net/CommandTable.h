#pragma once

#include <span>
#include <string>

namespace game {

// How a received payload is handed on.
enum class PayloadKind {
  None,     // never received
  Line,     // text split at ':', at least two fields (the line login)
  Text,     // text split at every ':', empty fields kept
  Bytes,    // one binary record
  Session,  // consumed by the connection itself (command offset, scramble key); never dispatched
};

// How a sent payload is made.
enum class SentKind { None, Utf8Text, AsciiText, Protobuf, CipheredText };

// Who consumes a received command on the main thread.
enum class HandledBy {
  None,              // never received
  Router,            // the game screen's command router
  PreGame,           // the pre-game session
  RouterAndPreGame,  // both, each while its screen listens
  Session,           // the login reply inside the game session
  LineLogin,         // the login-line reply
};

struct CommandInfo {
  int id;
  const char* name;
  PayloadKind received;
  SentKind sent;
  HandledBy handledBy;
};

constexpr bool RoutedByGameScreen(HandledBy h) { return h == HandledBy::Router || h == HandledBy::RouterAndPreGame; }

// Every command the client sends or handles, sorted by id.
std::span<const CommandInfo> CommandTable();
const CommandInfo* FindCommand(int id);
// The command's name, or its number when it has none.
std::string CommandName(int id);

}  // namespace game
