#pragma once

namespace game {

class GoodsData;
class PlayZone;

// What the game screen does for a bag item's tooltip action, from whichever window shows the bag:
// each check failing shows its notice and sends nothing; a sent request closes the tooltip.
void UseBagItem(PlayZone& zone, const GoodsData& item);
void EquipBagItem(PlayZone& zone, const GoodsData& item);
void ThrowAwayBagItem(PlayZone& zone, const GoodsData& item);
void AdvertiseBagItem(PlayZone& zone, const GoodsData& item);
// Sorts when the role holds at least one item.
void SortBag();

}  // namespace game
