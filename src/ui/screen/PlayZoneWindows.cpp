// The game screen's windows opened on demand: the item tooltip.
#include "ui/core/UISuperToolTip.h"
#include "ui/screen/PlayZone.h"

namespace game {

::game::UISuperToolTip* PlayZone::OpenUISuperToolTip() {
  if (::game::UISuperToolTip* open = UISuperToolTip.Get()) return open;
  return UISuperToolTip.Open();
}

}  // namespace game
