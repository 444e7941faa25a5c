/*
 * Checks that money boxes draw themselves on starting, then follow only the updates of their own
 * kind until they are destroyed.
 */
#include "ui/inventory/UIMoneyBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/UIMoneyManager.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using Enum::MoneyType;
using Strings = std::vector<std::string>;

TEST(UIMoneyBoxTest, AnUpdateRedrawsTheBoxesOfItsKindOnly) {
  SceneWorld w;
  RoleData& role = *w.role;
  role.set_boundmoney(1);
  role.set_money(1234567);
  role.set_token(3);
  role.set_boundtoken(4);
  std::vector<UIMoneyBox*> boxes;
  // Bac appears twice, at indexes 1 and 4, to show that one update reaches all boxes of a kind.
  for (MoneyType type : {MoneyType::BacKhoa, MoneyType::Bac, MoneyType::Dong, MoneyType::DongKhoa, MoneyType::Bac})
    boxes.push_back(MakeMoneyBox(w.loop.scene(), type));
  w.Step();
  auto texts = [&] {
    Strings shown;
    for (UIMoneyBox* box : boxes) shown.push_back(box->UIText_Amount->text());
    return shown;
  };
  EXPECT_EQ(texts(), (Strings{"1", "1.234.567", "3", "4", "1.234.567"})) << "each box draws itself when it starts";

  // All four amounts change at once, so a box that still shows its old text proves that the update
  // passed it by.
  role.set_boundmoney(10);
  role.set_money(20);
  role.set_token(30);
  role.set_boundtoken(40);
  UIMoneyManager::Instance()->UpdateValue(MoneyType::Bac);
  EXPECT_EQ(texts(), (Strings{"1", "20", "3", "4", "20"}));
  UIMoneyManager::Instance()->UpdateValue(MoneyType::DongKhoa);
  EXPECT_EQ(texts(), (Strings{"1", "20", "3", "40", "20"}));

  engine::Destroy(&boxes[1]->gameObject());
  w.Step();
  // Five boxes less the destroyed one; a pointer left behind would be used by the next update.
  EXPECT_EQ(UIMoneyManager::Instance()->elements.size(), 4u) << "a destroyed box leaves the chain";
  // Without the leader's record a box keeps its text.
  w.game->CurrentSession.roleData.reset();
  UIMoneyManager::Instance()->UpdateValue(MoneyType::BacKhoa);
  EXPECT_EQ(boxes[0]->UIText_Amount->text(), "1");
}

}  // namespace
}  // namespace game
