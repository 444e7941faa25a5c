#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The kinds of the bottom gain texts, by their colour kind.
enum class GainKind { Silver = 0, BoundSilver = 1, Coins = 2, BoundCoins = 3, Experience = 4 };

// What an amount that grew shows the player: the bottom gain text of its kind and the system line
// of the mini chat.
struct GainNotice {
  GainKind kind = GainKind::Silver;
  std::string text;
  std::string chatLine;
};

// The notice of a money amount going from `before` to `now`, the gain in its display form; none
// unless it grew. Experience below is not money.
std::optional<GainNotice> MoneyGainNotice(GainKind kind, std::int32_t before, std::int32_t now);
// The same for experience, the gain as a plain number; any two 64-bit amounts, without overflow.
std::optional<GainNotice> ExperienceGainNotice(std::int64_t before, std::int64_t now);

}  // namespace game
