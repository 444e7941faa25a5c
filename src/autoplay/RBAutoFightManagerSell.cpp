#include "autoplay/RBAutoFightManager.h"

#include "world/GGoodsPack.h"

namespace game {

// Pick-up and the sale do nothing yet.

std::shared_ptr<GGoodsPack> RBAutoFightManager::AutoPickUpItems() { return nullptr; }
engine::Sequence RBAutoFightManager::DoSellItem() { co_return; }
void RBAutoFightManager::ResetListIgnoreGoodsPack() {}

}  // namespace game
