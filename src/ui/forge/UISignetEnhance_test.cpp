/*
 * Replays the signet window through server messages in one run: opened by name, opened again,
 * asked to close, clicked in the bag, sent a failed and a successful enhancement, then closed by
 * its button. The steps build on each other, so their order matters.
 */
#include "ui/forge/UISignetEnhance.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Loader.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

TEST(UISignetEnhanceTest, OpenedByNameItTakesNothingFromTheBagAndASuccessPlaysItsEffect) {
  CanvasReplay r;
  RegisterWidgetTemplates();
  RegisterInventoryTemplates();
  RegisterForgeTemplates();
  SetCatalogueItem(60, 18, 1, 3, 10).ParticularType = 1;
  r.w.role->set_bagnum(4);
  GoodsData& stone = *r.w.role->add_goodsdatalist();
  stone.set_id(7);
  stone.set_goodsid(60);
  stone.set_gcount(1);
  stone.set_using_(-1);
  r.w.LoadMap();
  r.w.Step(2);
  r.Receive(CMD_RB_G2C_OPEN_UI, Rec("G2C_OpenUI", {{"UIName", "UISignetEnhance"}}));
  r.w.Step();
  UISignetEnhance* window = r.w.zone->UISignetEnhance.Get();
  ASSERT_NE(window, nullptr);
  r.Receive(CMD_RB_G2C_OPEN_UI, Rec("G2C_OpenUI", {{"UIName", "UISignetEnhance"}}));
  // The same pointer shows that the window was kept and not rebuilt.
  EXPECT_EQ(r.w.zone->UISignetEnhance.Get(), window) << "a second 50044 changes nothing";
  r.Receive(CMD_RB_G2C_CLOSE_UI, "UISignetEnhance");
  EXPECT_TRUE(r.w.zone->UISignetEnhance.IsOpen()) << "not a window the server closes";
  // The slots exist from the start, filled or not.
  EXPECT_EQ(window->FSSlots().slots.size(), 15u);

  // The handler is copied out before the call, so it stays alive even if the click changes the
  // slot.
  auto click = window->UIBag_Grid->Slots()[0]->Click;
  click();
  ASSERT_TRUE(r.w.zone->UISuperToolTip.IsOpen());
  EXPECT_TRUE(r.w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons.empty());

  // Reads the state afresh at each call, so the same check serves before and after each reply.
  const auto effect = [&] { return window->UIImage_EnhanceSuccessEffect->gameObject().activeSelf(); };
  EXPECT_FALSE(effect());
  // Payload "0" leaves the effect hidden; only "1" shows it.
  r.Receive(CMD_RB_SIGNET_ENHANCE, "0");
  EXPECT_FALSE(effect());
  r.Receive(CMD_RB_SIGNET_ENHANCE, "1");
  EXPECT_TRUE(effect());

  ASSERT_TRUE(window->UIButton_Close->Click());
  EXPECT_FALSE(r.w.zone->UISignetEnhance.IsOpen());
  // A success that arrives after the window has closed must not log an error naming its command.
  r.Receive(CMD_RB_SIGNET_ENHANCE, "1");
  EXPECT_EQ(r.w.log.Text("Error").find("50075"), std::string::npos);
}

}  // namespace
}  // namespace game
