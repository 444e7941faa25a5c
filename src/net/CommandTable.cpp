#include "net/CommandTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace game {

namespace {

constexpr CommandInfo kTable[] = {
#define CMD(name, id, received, sent, handled, area) \
  {id, #name, PayloadKind::received, SentKind::sent, HandledBy::handled, CommandArea::area},
#include "net/TCPGameServerCmds.def"
#undef CMD
};

// FindCommand searches by halves.
constexpr bool SortedById() {
  for (std::size_t i = 1; i < std::size(kTable); ++i) {
    if (kTable[i - 1].id >= kTable[i].id) return false;
  }
  return true;
}
static_assert(SortedById(), "TCPGameServerCmds.def must stay sorted by id, each id once");

// Exactly the routed rows name an area.
constexpr bool AreasOnRoutedRows() {
  for (const CommandInfo& c : kTable) {
    if (RoutedByGameScreen(c.handledBy) != (c.area != CommandArea::None)) return false;
  }
  return true;
}
static_assert(AreasOnRoutedRows(), "TCPGameServerCmds.def: a routed row without an area, or an area elsewhere");

}  // namespace

std::span<const CommandInfo> CommandTable() { return kTable; }

const CommandInfo* FindCommand(int id) {
  auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id, [](const CommandInfo& c, int v) { return c.id < v; });
  return it != std::end(kTable) && it->id == id ? &*it : nullptr;
}

const char* AreaName(CommandArea area) {
  switch (area) {
    case CommandArea::None: return "None";
    case CommandArea::Inline: return "Inline";
    case CommandArea::ObjectStreams: return "ObjectStreams";
    case CommandArea::TradeAndStall: return "TradeAndStall";
    case CommandArea::Team: return "Team";
    case CommandArea::Guild: return "Guild";
    case CommandArea::Family: return "Family";
    case CommandArea::Companions: return "Companions";
    case CommandArea::Enhancement: return "Enhancement";
    case CommandArea::RoleAppearance: return "RoleAppearance";
    case CommandArea::NameAndTitles: return "NameAndTitles";
    case CommandArea::Notices: return "Notices";
    case CommandArea::Dialogs: return "Dialogs";
    case CommandArea::ServerWindows: return "ServerWindows";
    case CommandArea::OtherPlayers: return "OtherPlayers";
    case CommandArea::DuelAndRevive: return "DuelAndRevive";
    case CommandArea::Gathering: return "Gathering";
    case CommandArea::Wheels: return "Wheels";
    case CommandArea::RankingsAndBattles: return "RankingsAndBattles";
    case CommandArea::SectChange: return "SectChange";
    case CommandArea::CombatMessages: return "CombatMessages";
    case CommandArea::SkillResults: return "SkillResults";
  }
  return "?";
}

std::string CommandName(int id) {
  const CommandInfo* c = FindCommand(id);
  return c ? std::string(c->name) : std::to_string(id);
}

}  // namespace game
