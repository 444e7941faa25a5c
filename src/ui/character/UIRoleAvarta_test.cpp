/*
 * Checks that a portrait change sent through the manager reaches the portraits of that role and no
 * others. The fixture gives each test a fresh manager and a portrait table with the single record
 * 3, and Make builds portraits bound to a role id.
 */
#include "ui/character/UIRoleAvarta.h"

#include <gtest/gtest.h>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/RectTransform.h"
#include "engine/TestLoop.h"
#include "shell/ResetGameState.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIRoleAvartaManager.h"

namespace game {
namespace {

// The loop is a member, so it exists before the constructor body runs and outlives the destructor
// body; both resets happen while its scene is alive.
struct Portraits : ::testing::Test {
  Portraits() {
    ResetGameState();
    UIRoleAvartaManager::NewInstance();
    RoleAvartaXML record;
    record.ID = 3;
    record.BundleDir = "MainGame/Avarta.rpk";
    record.AtlasName = "Avarta";
    record.SpriteName = "Nam_3";
    Loader::RoleAvartas.Set(3, record);
  }
  ~Portraits() override { ResetGameState(); }
  // The picture component sits on the same object as the portrait and is bound by hand, as no
  // template is loaded here.
  UIRoleAvarta* Make(int roleID) {
    engine::SceneObject* object = loop.scene().CreateObject("UIRoleAvarta");
    object->AddComponent<engine::RectTransform>();
    auto* portrait = object->AddComponent<UIRoleAvarta>();
    portrait->UIImage_Avarta = object->AddComponent<SpriteFromArchive>();
    portrait->RoleID = roleID;
    return portrait;
  }
  engine::TestLoop loop;
};

TEST_F(Portraits, AnAvatarChangeReachesEveryPortraitOfThatRoleOnly) {
  UIRoleAvarta* mine = Make(1);
  UIRoleAvarta* mineAgain = Make(1);
  UIRoleAvarta* other = Make(2);
  // No frame is stepped between Make and this call, so the portraits must already be registered by
  // the time Make returns.
  UIRoleAvartaManager::Instance()->UpdateAvarta(1, 3);
  for (UIRoleAvarta* p : {mine, mineAgain}) {
    EXPECT_EQ(p->AvartaID(), 3);
    EXPECT_EQ(p->UIImage_Avarta->SpriteName, "Nam_3");
    EXPECT_EQ(p->UIImage_Avarta->BundleDir, "MainGame/Avarta.rpk");
  }
  // -1 is the id of a portrait that was never set, which shows that role 2 was not touched.
  EXPECT_EQ(other->AvartaID(), -1);
  EXPECT_EQ(other->UIImage_Avarta->SpriteName, "");

  UIRoleAvartaManager::Instance()->UpdateAvarta(5, 3);  // shown nowhere
  EXPECT_EQ(other->AvartaID(), -1);
  // Id 99 is not in the table: the id moves on from 3 to 99 while the picture of 3 remains.
  UIRoleAvartaManager::Instance()->UpdateAvarta(1, 99);
  EXPECT_EQ(mine->AvartaID(), 99);
  EXPECT_EQ(mine->UIImage_Avarta->SpriteName, "Nam_3") << "an unknown portrait keeps the picture";

  engine::Destroy(&mine->gameObject());
  // The count is read after a step, so that the destroyed object has left the scene; three
  // portraits were made, and two must still be listed.
  loop.Step();
  EXPECT_EQ(UIRoleAvartaManager::Instance()->elements.size(), 2u);
}

}  // namespace
}  // namespace game
