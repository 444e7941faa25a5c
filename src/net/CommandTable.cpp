#include "net/CommandTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace game {

namespace {

constexpr CommandInfo kTable[] = {
#define CMD(name, id, received, sent, handled) {id, #name, PayloadKind::received, SentKind::sent, HandledBy::handled},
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

}  // namespace

std::span<const CommandInfo> CommandTable() { return kTable; }

const CommandInfo* FindCommand(int id) {
  auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id, [](const CommandInfo& c, int v) { return c.id < v; });
  return it != std::end(kTable) && it->id == id ? &*it : nullptr;
}

std::string CommandName(int id) {
  const CommandInfo* c = FindCommand(id);
  return c ? std::string(c->name) : std::to_string(id);
}

}  // namespace game
