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

// Which area of the router's cases a routed command belongs to; None for every other row.
enum class CommandArea {
  None,
  Inline,              // entering, clock, single objects, bag, money, tasks, chat, friends, mail, welfare
  ObjectStreams,       // the object batches
  TradeAndStall,
  Team,
  Guild,               // guild and colony
  Family,
  Companions,
  Enhancement,         // equipment enhancement, inlay, refine, crystal stones
  RoleAppearance,      // role attributes and appearance
  NameAndTitles,       // name, titles, repute, mount, ranks
  Notices,
  Dialogs,
  ServerWindows,       // server-opened windows and input
  OtherPlayers,
  DuelAndRevive,       // duel, free fight, revive
  Gathering,           // gathering and crafting
  Wheels,              // wheels and lucky games
  RankingsAndBattles,  // rankings, battles, escort, captcha
  SectChange,
  CombatMessages,
  SkillResults,
};
const char* AreaName(CommandArea area);

struct CommandInfo {
  int id;
  const char* name;
  PayloadKind received;
  SentKind sent;
  HandledBy handledBy;
  CommandArea area;
};

constexpr bool RoutedByGameScreen(HandledBy h) { return h == HandledBy::Router || h == HandledBy::RouterAndPreGame; }

// Every command the client sends or handles, sorted by id.
std::span<const CommandInfo> CommandTable();
const CommandInfo* FindCommand(int id);
// The command's name, or its number when it has none.
std::string CommandName(int id);

}  // namespace game
