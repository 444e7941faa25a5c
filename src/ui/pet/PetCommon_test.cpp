/*
 * Checks the shared companion helpers in two ways. The pure functions (star rating, bars, rename
 * check, slot lookup) run over tables that pair an input with its expected output, with rows
 * picked at the edges of each range. The drawing, slot, skill cell and preview tests work on
 * PetCommonScene, a small live scene that registers the templates before it creates any object.
 * Tests that need catalogue data put it into the static Loader before calling the helper, and step
 * the loop before checking that something is gone.
 */
#include "ui/pet/PetCommon.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "shell/Object2DFactory.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIEquipStarIcon.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/core/WindowRows.h"
#include "ui/pet/PetTemplates.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "world/objects/MonsterPreview.h"

namespace game {
namespace {

using C = SuperToolTipEquipStarColor;

// Both ends of a band appear where the rating changes: 4 still gives one star and 5 already three,
// 39 gives nine and 40 none. A negative total, -3, falls into the lowest band and does not fail.
// The ratings are whole numbers, which a float holds exactly, so plain equality is enough here.
TEST(PetCommonTest, StarsFollowTheSkillTotalAndFortyResetsTheColour) {
  struct PetStarCase {
    std::int64_t total;
    float stars;
    C color;
  };
  const PetStarCase cases[] = {{0, 1, C::Basic},   {4, 1, C::Basic},   {5, 3, C::Blue},     {9, 3, C::Blue},
                               {10, 4, C::Purple}, {19, 5, C::Purple}, {20, 6, C::Orange},  {35, 9, C::Yellow},
                               {39, 9, C::Yellow}, {40, 0, C::Basic},  {57, 0, C::Basic},   {-3, 1, C::Basic}};
  for (const PetStarCase& c : cases) {
    const PetStarRating rating = PetStars(c.total);
    EXPECT_EQ(rating.TotalStar, c.stars) << c.total;
    EXPECT_EQ(rating.EquipStarColor, c.color) << c.total;
  }
  PetData none;
  EXPECT_EQ(PetStars(PetSkillTotal(none, false)).TotalStar, 1) << "no skills: one star";
}

TEST(PetCommonTest, ExperienceNeedsTheTableEntryBelowTheLevel) {
  testing::HudReplay r;
  Loader::PetConfig = std::make_shared<PetConfigXML>();
  // Level 1 reads entry 0 (100) and level 2 reads entry 1 (200), hence 50/100 and 50/200. Level 3
  // equals the number of entries and is already expected to need 0, so the 300 appears in none of
  // the results.
  Loader::PetConfig->LevelUpExps = {100, 200, 300};
  struct PetExpCase {
    std::int32_t level;
    std::int32_t exp;
    std::string text;
    float bar;
  };
  const PetExpCase cases[] = {{0, 5, "5/0", 0},     {-2, 5, "5/0", 0},  {1, 50, "50/100", 0.5f},
                              {2, 50, "50/200", 0.25f}, {3, 7, "7/0", 0}, {9, 7, "7/0", 0}};
  for (const PetExpCase& c : cases) {
    PetData pet;
    pet.set_level(c.level);
    pet.set_exp(c.exp);
    const PetBar bar = PetExperience(pet);
    EXPECT_EQ(bar.Text, c.text) << c.level;
    EXPECT_FLOAT_EQ(bar.Value, c.bar) << c.level;
  }
  // Level 1 needed 100 while the table was there, so the 0 expected below comes from the missing
  // configuration alone. Clearing the static pointer also keeps this table from reaching a later
  // test.
  Loader::PetConfig = nullptr;
  PetData pet;
  pet.set_level(1);
  EXPECT_EQ(PetExperience(pet).Text, "0/0") << "no configuration";
}

TEST(PetCommonTest, HealthShowsAtMostTheMaximumAndNoBarWithoutOne) {
  struct PetHealthCase {
    std::int64_t hp, maxHP;
    std::string text;
    float bar;
  };
  // The shown health is the smaller of the two values: 150 of 100 reads 100/100 with a full bar,
  // and 5 of -4 reads -4/-4 with the bar held at 0. The last row exceeds 32 bits, so it fails if a
  // value is narrowed on the way to the text.
  const PetHealthCase cases[] = {{150, 100, "100/100", 1}, {50, 200, "50/200", 0.25f}, {5, 0, "0/0", 0},
                                 {5, -4, "-4/-4", 0}, {5000000000, 10000000000, "5000000000/10000000000", 0.5f}};
  for (const PetHealthCase& c : cases) {
    const PetBar bar = PetHealth(c.hp, c.maxHP);
    EXPECT_EQ(bar.Text, c.text);
    EXPECT_FLOAT_EQ(bar.Value, c.bar) << c.text;
  }
}

TEST(PetCommonTest, RenameChecksRunInOrderOnTheTrimmedName) {
  const std::string empty = "Hãy nhập vào tên Đồng Hành!";
  const std::string length = "Tên Đồng Hành phải có từ 6 đến 16 ký tự!";
  const std::string symbol = "Tên Đồng Hành không được chứa ký tự đặc biệt!";
  struct PetNameCase {
    std::string input, name, refusal;
  };
  // Each row is refused by the first rule it breaks, and Name comes back trimmed even when
  // refused. The length limits are inclusive: TieuHo has 6 units and passes, BachHoLonTieuMiu has
  // 16 and passes, one more letter makes 17 and is refused. The ideographic space U+3000 is
  // trimmed like a blank or tab, and a stray byte that is not valid UTF-8 counts as a forbidden
  // character.
  const PetNameCase cases[] = {
      {"", "", empty},
      {" \t\u3000 ", "", empty},
      {"Hổ Bé", "Hổ Bé", length},
      {"  TieuHo  ", "TieuHo", ""},
      {"TieuHo", "TieuHo", ""},
      {"Bạch Hổ Lớn", "Bạch Hổ Lớn", symbol},  // a blank is no letter of a name
      {"BachHoLonTieuMiu", "BachHoLonTieuMiu", ""},
      {"BachHoLonTieuMiuA", "BachHoLonTieuMiuA", length},
      {"Tieu@Ho", "Tieu@Ho", symbol},
      {"Ho@Be", "Ho@Be", length},  // five units: the length is told first
      {"Hoa\xcc\x80ng", "Hoa\xcc\x80ng", ""},  // five letters, six units once the mark stands apart
      {"Đồng9Hành", "Đồng9Hành", ""},
      {"Tieu\xffHoBe", "Tieu\xffHoBe", symbol},
  };
  for (const PetNameCase& c : cases) {
    const PetNameCheck check = CheckPetName(c.input);
    EXPECT_EQ(check.Name, c.name) << c.input;
    EXPECT_EQ(check.Refusal, c.refusal) << c.input;
  }
}

TEST(PetCommonTest, SlotsTakeTheShownSetOnly) {
  struct PetSlotCase {
    std::int32_t position;
    bool reserve;
    std::optional<std::size_t> slot;
  };
  // The index is the position less the first one of its set: 30 - 21 = 9, and 130 - 121 = 9 in the
  // reserve set. A position of the set not shown gives nothing, as do the neighbours 20, 31 and
  // 131.
  const PetSlotCase cases[] = {{21, false, 0},           {30, false, 9},           {121, true, 0},
                               {130, true, 9},           {121, false, std::nullopt}, {21, true, std::nullopt},
                               {31, false, std::nullopt}, {131, true, std::nullopt}, {0, false, std::nullopt},
                               {-1, false, std::nullopt}, {20, false, std::nullopt}};
  for (const PetSlotCase& c : cases) EXPECT_EQ(PetSlotOf(c.position, c.reserve), c.slot) << c.position;
  // Names and slots are matched by index alone, so the two ends are pinned here; reordering the
  // array would move items to other boxes.
  EXPECT_STREQ(kPetSlotNames[0], "UIItem_Weapon");
  EXPECT_STREQ(kPetSlotNames[9], "UIItem_Head");
}

// A scene with a star row, ten slots and a skill list under one window object.
struct PetCommonScene : testing::HudReplay {
  engine::SceneObject* window = nullptr;
  engine::SceneObject* stars = nullptr;
  engine::SceneObject* skills = nullptr;
  PetEquipSlots slots;

  PetCommonScene() {
    RegisterWidgetTemplates();
    Object2DFactory::RegisterTemplates();
    RegisterPetTemplates();
    window = w.loop.scene().CreateObject("PetCommonWindow");
    stars = w.loop.scene().CreateObject("Stars", window);
    skills = w.loop.scene().CreateObject("Skills", window);
    // Each box gets its index from kPetSlotNames, the same index PetSlotOf returns, so the tests
    // can read a slot by number.
    for (std::size_t i = 0; i < kPetSlotCount; ++i)
      slots.Slots[i] = w.loop.scene().CreateObject(kPetSlotNames[i], window)->AddComponent<UIItemBox>();
    w.Step();
  }
};

TEST(PetCommonTest, StarsAreRedrawnAndNoneStayAfterForty) {
  PetCommonScene s;
  // The same vector goes into every call below, because it is how DrawPetStars knows which icons
  // to remove.
  std::vector<engine::Handle<UIEquipStarIcon>> drawn;
  DrawPetStars(s.stars, PetStars(36), drawn);
  ASSERT_EQ(drawn.size(), 9u);
  for (auto& star : drawn) EXPECT_EQ(star->Type(), EquipStarType::Yellow);
  DrawPetStars(s.stars, PetStars(5), drawn);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0]->Type(), EquipStarType::Blue);
  DrawPetStars(s.stars, PetStars(40), drawn);
  EXPECT_TRUE(drawn.empty());
  // 1.5 gives one full icon and, as the fraction reaches .5, a half one in the half variant of the
  // same colour.
  DrawPetStars(s.stars, {1.5f, C::Orange}, drawn);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1]->Type(), EquipStarType::Half_Orange);
  // Counted after a step, the 2 children are the icons of the last call alone; the nine and the
  // three drawn before no longer hang under the container.
  s.w.Step();
  EXPECT_EQ(s.stars->transform().childCount(), 2u) << "the earlier icons are gone";
}

TEST(PetCommonTest, SlotsFillByPositionAndEmptyAgain) {
  PetCommonScene s;
  Loader::Items.Set(9001, ItemData{});
  RoleData role;
  auto add = [&](std::int32_t id, std::int32_t goods, std::int32_t position) {
    GoodsData* item = role.add_goodsdatalist();
    item->set_id(id);
    item->set_goodsid(goods);
    item->set_using_(position);
  };
  // The items cover the main set (21 and 30), the reserve set (130) and no worn position (-1).
  // Only 9001 is in the catalogue, so item 3 shows what catalogueOnly changes.
  add(1, 9001, 21);
  add(2, 9001, 130);
  add(3, 9002, 30);  // no template
  add(4, 9001, -1);
  s.slots.Fill(role.goodsdatalist(), false);
  ASSERT_TRUE(s.slots.Slots[0]->Data());
  EXPECT_EQ(s.slots.Slots[0]->Data()->id(), 1);
  ASSERT_TRUE(s.slots.Slots[9]->Data());
  EXPECT_EQ(s.slots.Slots[9]->Data()->id(), 3);
  // Slot 9 still holds item 3 from the call before, so finding it empty also proves that Fill
  // clears the slots first.
  s.slots.Fill(role.goodsdatalist(), false, true);
  EXPECT_FALSE(s.slots.Slots[9]->Data()) << "the catalogue decides when asked";
  s.slots.Fill(role.goodsdatalist(), true);
  EXPECT_FALSE(s.slots.Slots[0]->Data());
  ASSERT_TRUE(s.slots.Slots[9]->Data());
  EXPECT_EQ(s.slots.Slots[9]->Data()->id(), 2);
}

TEST(PetCommonTest, SkillCellShowsItsIconAndTellsTheSkillAtItsLevel) {
  PetCommonScene s;
  SkillDataEx skill;
  skill.ID = 2380;
  skill.Name = "Kim Thân";
  skill.IconBundleDir = "Icon/SkillIcon";
  skill.IconAtlasName = "Skill";
  skill.Icon = "kim";
  Loader::Skills.Set(2380, skill);
  // The higher id is inserted first, and a protobuf map promises no order, so the ascending result
  // below must come from PetSkillsInOrder.
  PetData pet;
  (*pet.mutable_skills())[2381] = 4;
  (*pet.mutable_skills())[2380] = 2;
  EXPECT_EQ(PetSkillsInOrder(pet), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2380, 2}, {2381, 4}}));
  // Skill 2381 has no catalogue entry, so its 4 levels count only in the full sum: 2 against 4 + 2
  // = 6.
  EXPECT_EQ(PetSkillTotal(pet, true), 2);
  EXPECT_EQ(PetSkillTotal(pet, false), 6);

  UIPet_SkillInfo* known = AddWindowRow<UIPet_SkillInfo>(s.skills, kPetSkillCellTemplate, "skill");
  UIPetInfo_Skill* missing = AddWindowRow<UIPetInfo_Skill>(s.skills, kPetSkillCellTemplate, "skill");
  ASSERT_TRUE(known && missing);
  EXPECT_EQ(known->SkillID, -1);
  known->SetSkill(2380, 2);
  missing->SetSkill(2381, 4);
  EXPECT_EQ(known->UIImage_Icon->SpriteName, "kim");
  EXPECT_TRUE(missing->UIImage_Icon->SpriteName.empty());
  s.w.Step();
  // The unknown skill is tapped first; after the known one a tooltip would already be open and its
  // absence could not be checked.
  ASSERT_TRUE(missing->UIButton->Click());
  EXPECT_FALSE(s.w.zone->UISuperToolTip.Get()) << "a skill not in the catalogue tells nothing";
  ASSERT_TRUE(known->UIButton->Click());
  ASSERT_TRUE(s.w.zone->UISuperToolTip.Get());
  EXPECT_EQ(s.w.zone->UISuperToolTip.Get()->MainToolTip()->UIText_Title->text(), "Kim Thân");
}

TEST(PetCommonTest, PreviewNeedsATemplateAndItsStartEndsWithTheWindow) {
  PetCommonScene s;
  PetDataXML entry;
  entry.ID = 7;
  entry.ResID = "pet_tiger";
  Loader::ListPets.Set(7, entry);
  // Show needs some NXBehaviour as the owning window; an item box on the window object serves, and
  // it ends when that object is destroyed.
  auto* owner = s.window->AddComponent<UIItemBox>();
  PetPreview preview;
  preview.Image = s.w.loop.scene().CreateObject("UIImage_PetPreview", s.window)->AddComponent<engine::Image>();
  // Hidden beforehand, so that the image turning active can only come from a successful Show.
  preview.Image->gameObject().SetActive(false);

  PetData unknown;
  unknown.set_resid(8);
  EXPECT_FALSE(preview.Show(*owner, unknown));
  EXPECT_FALSE(preview.Preview());
  EXPECT_FALSE(preview.Image->gameObject().activeSelf());

  PetData tiger;
  tiger.set_resid(7);
  ASSERT_TRUE(preview.Show(*owner, tiger));
  ASSERT_TRUE(preview.Preview());
  EXPECT_EQ(preview.Preview()->ResID, "pet_tiger");
  EXPECT_EQ(preview.Preview()->Direction(), Enum::Direction::DOWN);
  EXPECT_TRUE(preview.Image->gameObject().activeSelf());
  MonsterPreview* first = preview.Preview();
  ASSERT_TRUE(preview.Show(*owner, tiger));
  EXPECT_EQ(preview.Preview(), first) << "made once";
  preview.Hide();
  EXPECT_FALSE(preview.Image->gameObject().activeSelf());

  // No step has run since the first Show, so the preview's start can only come after its window is
  // destroyed, which is the case the callback has to survive.
  engine::Destroy(s.window);
  s.w.Step();
  EXPECT_FALSE(preview.PreviewCamera) << "started after the window went: nothing taken";
  preview.Destroy();
  s.w.Step();
  EXPECT_FALSE(preview.Preview());
}

}  // namespace
}  // namespace game
