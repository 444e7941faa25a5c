/*
 * Turns a weapon category number into its Vietnamese kind name; a number that is not listed gives
 * an empty string, not an error.
 */
#include "shell/RBGlobal.h"

namespace game {

std::string RBGlobal::GetWeaponKind(int weaponCategory) {
  switch (weaponCategory) {
    case 11: return "Triền thủ";
    case 12: return "Kiếm";
    case 13: return "Đao";
    case 14: return "Côn";
    case 15: return "Thương";
    case 16: return "Chùy";
    case 22: return "Phi đao";
    case 23: return "Tụ tiễn";
    default: return "";  // 21 included: the kind has no name
  }
}

}  // namespace game
