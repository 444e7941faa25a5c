// The role-creation panel: name checks up to the request sent, the sect lists' rings, the sex rules
// and showcases, and the random names.

#include "ui/login/UICreateRole.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/TestLoop.h"
#include "net/GameInstance.h"
#include "net/NetTestSupport.h"
#include "net/TCPGame.h"
#include "net/TCPOutPacket.h"
#include "shell/FirstScene.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/showcase/CharacterShowcase.h"

namespace game {
namespace {

// Fixture for the panel tests. It starts each test from a reset game with user 88 "acc", the two
// values that open the expected request text, and turns the packets sent into readable strings in
// sent. The observer captures this fixture, so it must not be called once the fixture is gone.
struct CreateRoleTest : ::testing::Test {
  CreateRoleTest() {
    ResetGameState();
    GameInstance::Init();
    GameInstance::Game->CurrentSession.UserID = "88";
    GameInstance::Game->CurrentSession.UserName = "acc";
    TCPGame::PacketObserver = [this](const TCPOutPacket& p) {
      // Checked for each packet, so a test also fails on a command that is not one the client
      // sends.
      EXPECT_TRUE(testing::ClientSentCommand(p.PacketCmdID));
      auto bytes = p.GetPacketBytes();
      // PacketDataSize is measured from the start of the buffer, header included, so the payload
      // is what lies between kHeaderSize and that end. One entry reads like "102
      // 88:acc:1:2:Thanh123:1:5".
      sent.push_back(std::to_string(p.PacketCmdID) + " " +
                     std::string(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize()));
    };
  }
  ~CreateRoleTest() override {
    ResetGameState();
    Loader::Reset();
  }

  // Puts one sect into both tables the panel reads, under the same id, with a single sub: sect 15
  // gets sub 150, "Route15". Tests call it before Build, because the panel's lists are filled from
  // the tables. diffRate comes out as the number of stars shown.
  static void AddFaction(int id, Enum::Elemental element, Enum::Sex gender, int diffRate = 2) {
    FactionXML faction;
    faction.ID = id;
    faction.Elemental = element;
    faction.Gender = gender;
    FactionXML::Sub sub;
    sub.ID = id * 10;
    sub.Name = "Route" + std::to_string(id);
    faction.Subs.Set(sub.ID, sub);
    Loader::Factions.Set(id, faction);
    FactionIntroXML intro;
    intro.ID = id;
    intro.Description = "Sect" + std::to_string(id);
    intro.DiffRate = diffRate;
    intro.Logo = "Logo" + std::to_string(id);
    Loader::FactionIntros.Set(id, intro);
  }

  UICreateRole* Build() {
    UICreateRole* built = UICreateRole::BuildPanel(*canvas->DynamicUIRoot);
    loop.Steps(5);  // started, the first element reported, the lists' first entries on
    return built;
  }

  // Joins title and text so that one comparison checks both; a hidden box gives "", whatever text
  // it still holds.
  std::string BoxText() const {
    const auto& b = *canvas->UIMessageBox;
    return b.Visible() ? b.Title + " / " + b.Content : "";
  }

  // The sects whose ring is on, in list order.
  static std::vector<int> Ringed(const std::vector<UICreateRole::Entry>& entries, const char* ring) {
    // Collects the ids in a list rather than returning the first hit, so that no ring or two rings
    // at once fail a comparison with {id}.
    std::vector<int> on;
    for (const auto& entry : entries)
      if (entry.Object->Find(ring)->activeSelf()) on.push_back(entry.FactionID);
    return on;
  }

  // Declaration order matters here: the canvas is built from the loop's scene, so loop has to come
  // first. All three members exist before the constructor's body runs, and so before the observer
  // can add to sent.
  engine::TestLoop loop;
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
  std::vector<std::string> sent;
};

TEST_F(CreateRoleTest, NameChecksInOrderThenTheRequestWithVillageFive) {
  AddFaction(2, Enum::Elemental::METAL, Enum::Sex::NONE);
  UICreateRole* panel = Build();
  // The panel picks its first sect by itself. The test stops if that fails, because the sect is a
  // field of each request expected below.
  ASSERT_EQ(UICreateRole::PhaiDaChon, 2);
  // Makes the sex female, which is the 1 after "acc" in the expected request; the 2 after it is
  // the sect.
  panel->ButtonNu(2);

  const std::string special = "Lỗi nhập liệu / Tên nhân vật có chứa ký tự đặc biệt, hãy nhập lại!";
  const std::string tooShort = "Lỗi nhập liệu / Tên nhân vật phải có tối thiểu 6 ký tự!";
  const std::string tooLong = "Lỗi nhập liệu / Tên nhân vật chỉ được có tối đa 12 ký tự!";
  struct Case {
    std::string name;
    std::string box;  // "" when the name passes
  };
  // Lengths are counted in characters, not bytes: "Đức12" has 5 characters but at least 8 bytes in
  // UTF-8, and "Đặng" has 4 but at least 7, so a byte count would let both through. "ThanhTanHaiA"
  // is exactly 12 and passes, one more letter fails, and "123456" meets the minimum of 6. The
  // empty name gets its own box, so it is tested before the length. A leading blank is refused,
  // not trimmed.
  const std::vector<Case> cases = {
      {"", "Lỗi nhập liệu / Hãy nhập vào tên nhân vật!"},
      {"Thanh Tan", special},   {"ThanhTan.", special}, {"Thanh,Tan", special}, {"Thanh;Tan", special},
      {"Thanh:Tan", special},   {"Thanh+Tan", special}, {"Thanh-Tan", special}, {"Thanh*Tan", special},
      {"Thanh/Tan", special},   {"Thanh(Tan", special}, {"Thanh)Tan", special}, {"Thanh'Tan", special},
      {"Thanh😀", special},      {"Thanh中文", special},   {" ThanhTan", special},
      {"NhuY", tooShort},       {"AnhTu", tooShort},    {"Đức12", tooShort},
      {"ThanhTanHaiA", ""},     {"ThanhTanHaiAn", tooLong},
      {"Thành123", ""},         {"123456", ""},         {"Đặng", tooShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Box and packet list are emptied for each case, so that neither can pass on what the case
    // before left behind.
    canvas->UIMessageBox->Reset();
    sent.clear();
    panel->UIInput_RoleName->SetText(c.name);
    // The click has to be taken every time, also straight after a case that sent a request.
    ASSERT_TRUE(panel->UIButton_CreateRole->Click());
    if (c.box.empty()) {
      EXPECT_EQ(BoxText(), "Thông báo / Đang khởi tạo nhân vật...");
      // Comparing the whole list also proves that one click sends one packet. For the first
      // passing name it is "102 88:acc:1:2:ThanhTanHaiA:1:5".
      EXPECT_EQ(sent, std::vector<std::string>{"102 88:acc:1:2:" + c.name + ":1:5"});
    } else {
      EXPECT_EQ(BoxText(), c.box);
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(panel->UIInput_RoleName->text(), c.name);  // a refused name stays
    }
  }

  // The server is the last chosen one, 0 read as 1; a male showcase makes the request male.
  Global::Data = std::make_unique<GData>();
  // Turns the third field of the request from 1 to 0, while the sect stays 2.
  panel->ButtonNam(2);
  sent.clear();
  panel->UIInput_RoleName->SetText("BaoDuy");
  panel->UIButton_CreateRole->Click();
  EXPECT_EQ(sent, std::vector<std::string>{"102 88:acc:0:2:BaoDuy:" + std::to_string(Global::Data->GameServerID()) +
                                           ":5"});
}

TEST_F(CreateRoleTest, RingsMarkTheChosenSectWhateverTheTableOrder) {
  // Table order 15, 1, 2, 5: neither list holds the sects in identifier order.
  AddFaction(15, Enum::Elemental::METAL, Enum::Sex::NONE);
  // With 15 in front, a ring placed at position id - 1 would go wrong: for sect 1 that is entry 0,
  // which is sect 15.
  AddFaction(1, Enum::Elemental::METAL, Enum::Sex::MALE);
  AddFaction(2, Enum::Elemental::METAL, Enum::Sex::NONE);
  AddFaction(5, Enum::Elemental::WATER, Enum::Sex::FEMALE);
  UICreateRole* panel = Build();
  ASSERT_EQ(panel->NewEntries().size(), 4u);
  ASSERT_EQ(panel->OldEntries().size(), 3u);  // the metal sects
  // The sect chosen at the start is the first in table order, 15, not the one with the lowest id.
  EXPECT_EQ(Ringed(panel->NewEntries(), UICreateRole::kNewRing), std::vector<int>{15});

  // In table order these picks are sects 1, 5 and 2. Sect 2 comes last, and is the choice the new
  // layout has to bring back at the end of the test.
  for (std::size_t pick : {1u, 3u, 2u}) {
    const int id = panel->NewEntries()[pick].FactionID;
    SCOPED_TRACE(id);
    ASSERT_TRUE(panel->NewEntries()[pick].Toggle->Click());
    // Each layout remembers its own pick, PhaiChon0 for the new one and PhaiChon1 for the old one,
    // while PhaiDaChon is the sect in force.
    EXPECT_EQ(UICreateRole::PhaiChon0, id);
    EXPECT_EQ(UICreateRole::PhaiDaChon, id);
    EXPECT_EQ(Ringed(panel->NewEntries(), UICreateRole::kNewRing), std::vector<int>{id});
  }

  ASSERT_TRUE(panel->UIButton_LenNv->Click());  // the old layout
  EXPECT_EQ(UICreateRole::SelectedModeLX, 1);
  EXPECT_TRUE(panel->UIToggle_Cu->activeSelf());
  EXPECT_FALSE(panel->UIToggle_New->activeSelf());
  // Ending on entry 0, sect 15, makes the last picks of the two layouts differ, 15 against 2. A
  // single pick shared by both would show in the check after switching back.
  for (std::size_t pick : {1u, 2u, 0u}) {
    const int id = panel->OldEntries()[pick].FactionID;
    SCOPED_TRACE(id);
    ASSERT_TRUE(panel->OldEntries()[pick].Toggle->Click());
    EXPECT_EQ(UICreateRole::PhaiChon1, id);
    EXPECT_EQ(Ringed(panel->OldEntries(), UICreateRole::kOldRing), std::vector<int>{id});
  }
  ASSERT_TRUE(panel->UIButton_XuongNv->Click());  // back: the new layout's last pick shows again
  EXPECT_EQ(UICreateRole::PhaiDaChon, panel->NewEntries()[2].FactionID);
}

TEST_F(CreateRoleTest, SexRulesAndShowcasesPerSect) {
  // The three sects cover the three gender rules, male only, female only and both, and have
  // different star counts, so a value left from another sect is noticed.
  AddFaction(1, Enum::Elemental::METAL, Enum::Sex::MALE, 0);
  AddFaction(5, Enum::Elemental::WATER, Enum::Sex::FEMALE, 3);
  AddFaction(2, Enum::Elemental::METAL, Enum::Sex::NONE, 1);
  UICreateRole* panel = Build();
  // Reads the four sex toggles as one string in a fixed order, so that "1100" means the two
  // general toggles are shown and the two special ones hidden.
  auto visible = [&] {
    std::string v;
    for (auto* t : {panel->UIToggle_Man.get(), panel->UIToggle_Woman.get(), panel->UIToggle_ThieuLam.get(),
                    panel->UIToggle_WomanNgaMi.get()})
      v += t->gameObject().activeSelf() ? "1" : "0";
    return v;
  };
  struct Case {
    int sect;
    int sex;              // NamHayNu after
    std::string toggles;  // Man, Woman, ThieuLam, NgaMi shown
    std::string genders;
    std::size_t stars;
  };
  // The order of the cases matters. Sects 1 and 5 force their own sex, while sect 2 accepts both
  // and keeps what was set before: 1 after sect 5, then 0 after sect 1. That is why sect 2 stands
  // in the table twice with different results.
  const std::vector<Case> cases = {
      {1, 0, "0010", "Nam", 0},
      {5, 1, "0001", "Nữ", 3},
      {2, 1, "1100", "Nam, Nữ", 1},  // the sex last set stays
      {1, 0, "0010", "Nam", 0},
      {2, 0, "1100", "Nam, Nữ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sect);
    panel->DisplayFactionInfo(c.sect);
    loop.Step();
    EXPECT_EQ(UICreateRole::PhaiDaChon, c.sect);
    EXPECT_EQ(UICreateRole::NamHayNu, c.sex);
    EXPECT_EQ(visible(), c.toggles);
    EXPECT_EQ(panel->UIText_FactionGenders->text(), c.genders);
    EXPECT_EQ(panel->UIText_FactionDescription->text(), "   Sect" + std::to_string(c.sect));
    std::size_t stars = 0;
    // Destroyed stars may still be listed as children, so only the live ones count. Going from
    // sect 5 with 3 stars to sect 2 with 1 must give 1, not 4.
    for (auto* star : panel->StarBox->transform().children()) stars += !star->gameObject().destroyed();
    EXPECT_EQ(stars, c.stars);
    // The logo is pointed at its atlas only: no picture named, none reloaded, the record's Logo unread.
    const ArchivePicture& logo = panel->UIImage_FactionLogo;
    EXPECT_EQ(logo.Bundle + " " + logo.Atlas, "Pregame/CreateRole.rpk CreateRole");
    EXPECT_TRUE(logo.PixelPerfect);
    EXPECT_EQ(logo.Sprite, "");
    EXPECT_EQ(logo.Reloads, 0);
  }

  // The 28 showcases lie on their sect's picture: each button restarts its own showcase and sets the sex.
  for (const auto& picture : panel->UIImage_PhaiAni) picture->SetActive(true);
  loop.Step();  // the showcases have started
  // Counted so that the loop cannot pass by skipping too much; the total is compared after it.
  int buttons = 0;
  for (const SectRow& row : SectTable::Rows()) {
    // Pictures are stored by sect id less one: sect 1 has picture 0.
    engine::SceneObject& picture = *panel->UIImage_PhaiAni[static_cast<std::size_t>(row.ID - 1)];
    for (Enum::Sex sex : {Enum::Sex::MALE, Enum::Sex::FEMALE}) {
      auto s = SectTable::Showcase(row.ID, sex);
      // No showcase exists for a sex the sect does not take, so that pair has no button to press.
      if (!s) continue;
      SCOPED_TRACE(s->Button);
      ++buttons;
      CharacterShowcase* shown = picture.Find(s->Object)->GetComponent<CharacterShowcase>();
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->Behaviour, s->Behaviour);
      // Puts the showcase into a state that a restart has to change. Without this the checks after
      // the click could pass on what its normal start had left.
      shown->currentFrame = 9;
      shown->isActionAnimation = false;
      ASSERT_TRUE(picture.Find(s->Button)->GetComponent<engine::Button>()->Click());
      EXPECT_EQ(shown->currentFrame, 1);  // the first action frame shown at once
      EXPECT_TRUE(shown->isActionAnimation);
      EXPECT_NE(shown->frameSequence, 0u);
      EXPECT_EQ(UICreateRole::NamHayNu, sex == Enum::Sex::MALE ? 0 : 1);
    }
  }
  EXPECT_EQ(buttons, 28);
  EXPECT_EQ(SectTable::Showcase(1, Enum::Sex::MALE)->Behaviour, "CharacterSThieuLam");
  EXPECT_EQ(SectTable::Showcase(5, Enum::Sex::FEMALE)->Object, "characterNgaMi");
  // The button of this female showcase has a name ending in Nam. The loop above looks it up in the
  // picture by exactly this name, so the table and the picture have to keep the same spelling.
  EXPECT_EQ(SectTable::Showcase(5, Enum::Sex::FEMALE)->Button, "UIImage_NgaMiNam");

  // A sex the sect does not take, or no sect: nothing at all.
  UICreateRole::NamHayNu = 1;
  panel->ButtonNam(5);
  UICreateRole::NamHayNu = 0;
  panel->ButtonNu(1);
  panel->ButtonNu(16);
  panel->ButtonNam(0);
  EXPECT_EQ(UICreateRole::NamHayNu, 0);

  // A showcase object without its behaviour changes neither the sex nor the toggles.
  engine::SceneObject* object = panel->UIImage_PhaiAni[1]->Find("characterThienVuongNu");
  loop.scene().Destroy(object->GetComponent<CharacterShowcase>());
  const bool womanOn = panel->UIToggle_Woman->isOn();
  panel->ButtonNu(2);
  EXPECT_EQ(UICreateRole::NamHayNu, 0);
  EXPECT_EQ(panel->UIToggle_Woman->isOn(), womanOn);
}

TEST_F(CreateRoleTest, RandomNamesAreTheTableAndAllButOnePassTheChecks) {
  const auto names = UICreateRole::RandomNames();
  ASSERT_EQ(names.size(), 240u);
  const std::set<std::string_view> distinct(names.begin(), names.end());
  // 240 entries with 226 different names means that 14 entries repeat an earlier one. Both counts
  // are fixed here, so removing repeats from the table fails the test.
  EXPECT_EQ(distinct.size(), 226u);
  // Capitalised syllables of plain ASCII letters: no blank, no mark, no two capitals in a row.
  auto shaped = [](std::string_view name) {
    // The casts are needed because the character functions are undefined for negative char values,
    // which bytes above 127 become where char is signed.
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const auto c = static_cast<unsigned char>(name[i]);
      if (c > 127 || !std::isalpha(c)) return false;
      // "NhuY" passes, since its Y follows a small letter; "NHuy" would not.
      if (i > 0 && std::isupper(c) && std::isupper(static_cast<unsigned char>(name[i - 1]))) return false;
    }
    return true;
  };
  std::vector<std::string_view> shortOnes;
  for (std::string_view name : names) {
    EXPECT_TRUE(shaped(name)) << name;
    EXPECT_GE(name.size(), 4u);
    // At most 11 letters stays below the panel's limit of 12, so a table name can only be refused
    // for being too short.
    EXPECT_LE(name.size(), 11u);
    if (name.size() < 6) shortOnes.push_back(name);
  }
  EXPECT_EQ(shortOnes, std::vector<std::string_view>{"NhuY"});

  // Two generators with the same seed must give the same 50 names, so RandomName may draw on
  // nothing but the generator it is handed.
  std::mt19937 a(7), b(7);
  std::vector<std::string_view> first, second;
  for (int i = 0; i < 50; ++i) {
    first.push_back(UICreateRole::RandomName(a));
    second.push_back(UICreateRole::RandomName(b));
  }
  EXPECT_EQ(first, second);
  // Catches a function that keeps returning one name, which the comparison above would accept.
  EXPECT_GT(std::set<std::string_view>(first.begin(), first.end()).size(), 30u);

  AddFaction(2, Enum::Elemental::METAL, Enum::Sex::NONE);
  UICreateRole* panel = Build();
  ASSERT_TRUE(panel->UIButton_ChangeName->Click());
  // Which name the button picks is not fixed, so only its being in the table is checked.
  EXPECT_TRUE(distinct.contains(panel->UIInput_RoleName->text()));
  for (std::string_view name : distinct) {
    SCOPED_TRACE(name);
    sent.clear();
    canvas->UIMessageBox->Reset();
    panel->UIInput_RoleName->SetText(std::string(name));
    panel->UIButton_CreateRole->Click();
    // "NhuY" has 4 characters against the minimum of 6; the other 225 names must each send one
    // request.
    EXPECT_EQ(sent.size(), name == "NhuY" ? 0u : 1u);
    if (name == "NhuY") {
      EXPECT_EQ(BoxText(), "Lỗi nhập liệu / Tên nhân vật phải có tối thiểu 6 ký tự!");
    }
  }
}

TEST_F(CreateRoleTest, BothBackButtonsRunGoBackWhenSet) {
  // No sect is added, so this also shows that the panel can be built from empty tables.
  UICreateRole* panel = Build();
  panel->UIButton_GoBack->Click();  // unset: nothing
  int back = 0;
  panel->GoBack = [&] { ++back; };
  panel->UIButton_GoBack->Click();
  panel->UIButton_GoBack1->Click();
  // One call from each button; the click made before GoBack was set is not made up for later.
  EXPECT_EQ(back, 2);
}

}  // namespace
}  // namespace game
