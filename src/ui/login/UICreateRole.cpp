/*
 * Builds the role creation panel in code and runs it, from the choice of a sect to the create
 * request. BuildPanel makes the controls and Start wires them. An element toggle then calls the
 * handler chosen by BindSeries, which refills a sect list; a frame later the list's first entry is
 * switched on, and its callback shows that sect through ShowFaction. The choices are static, so
 * they outlast the panel, and ButtonCreateRole_Clicked reads sect and sex from them rather than
 * from the controls. Work that must follow a rebuilt list or star row is put off by a frame with
 * ExecuteSkipFrames.
 */
#include "ui/login/UICreateRole.h"

#include <unicode/unistr.h>

#include <fmt/format.h>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBFormValidation.h"
#include "shell/Super.h"
#include "shell/Utf8Text.h"
#include "ui/core/BindClick.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/login/PlatformUserLogin.h"
#include "ui/login/showcase/CharacterShowcase.h"

namespace game {

namespace {

// Given names for the random-name button; a few stand twice and come up twice as often.
constexpr std::string_view kNames[UICreateRole::kRandomNameCount] = {
    "VietHuyen", "CuongNguyen", "LamDuy", "CuongDao", "BaoLam", "HuyHuyen", "NhatTrang", "PhuongLoc",
    "PhucKhoi", "HuongDat", "ChiHuyen", "LongLoc", "BaoChau", "KhanhLam", "KimBach", "LamThuong",
    "LamNgan", "KhoaKiet", "MinhThuong", "CuongHieu", "KhanhHoa", "HuyQuan", "BaoNguyen", "VietThao",
    "CuongHanh", "HoangAnh", "LanDao", "BaoTan", "ChiUyen", "HaiTrinh", "GiaKhoi", "TrongNhi", "GiaBach",
    "TrongUyen", "HungQuan", "TungTrang", "QuocDat", "HoangBach", "NhatDat", "LamNguyen", "DucNga",
    "VietHoa", "KhanhThuong", "NgocLoc", "DungHieu", "MaiThuong", "SonHanh", "HungPhong", "TrucKiet",
    "XuanHoa", "GiaHoa", "TamDuy", "NhatThao", "PhucDat", "GiaKhang", "ThuHoa", "NhatKhang", "XuanLam",
    "ThuyTu", "NhatQuan", "ChiThao", "CuongAnh", "TungDuy", "XuanTai", "BaoKhang", "XuanPhat", "AnUyen",
    "LongTan", "KhanhThao", "QuangLam", "ThanhHoa", "TienNguyen", "XuanQuan", "QuangNgan", "TungQuan",
    "DieuVinh", "QuocQuan", "KimDuy", "LamBach", "VanThao", "XuanTai", "MyPhat", "MaiHanh", "DungHuyen",
    "KimNguyen", "GiaLoc", "TrongGiang", "BinhDao", "TamTrang", "VanBach", "KhanhTu", "DucBach",
    "QuocKhoi", "ThaoPhat", "TungHuyen", "YenBach", "ThuyLy", "LamKhoi", "DucThuong", "HuongKiet",
    "ThuyTam", "LanTai", "VanThuong", "QuocGiang", "VanBach", "NhatNhi", "NgocHoa", "ThanhAnh", "ChiLam",
    "TrongPhong", "DungHieu", "KhoaPhong", "KhanhTrang", "KhanhLoc", "QuangUyen", "ThaoThuong", "TungVy",
    "KhoaBach", "GiaNgan", "GiaKhoi", "DieuTrang", "KhoaHoa", "LamPhong", "HaNgan", "MyPhat",
    "HuongQuan", "GiaHanh", "XuanTu", "CuongTu", "NgocHieu", "DieuTu", "HaiHuyen", "DangTan", "TuanAnh",
    "TienHuyen", "CuongAnh", "KhanhKiet", "LinhKhoi", "YenKiet", "CuongVinh", "AnHanh", "MyVinh",
    "DucNga", "QuocAnh", "HoangVy", "BinhBach", "BaoHieu", "ChiNhi", "TienDat", "NgocKhoi", "ThaoKiet",
    "TuanHieu", "LongNgan", "VietAnh", "ThuyPhong", "PhucHanh", "PhucVu", "NhuY", "TamChau", "HoangThao",
    "LongNguyen", "ThanhLoc", "TuanTam", "LongHoa", "ThanhNgan", "TamKhang", "DangTai", "TuanHieu",
    "HuongLam", "CuongChau", "ThuKhang", "DucHieu", "KhanhUyen", "NgocBach", "ThuLoc", "HaiTrinh",
    "BaoKhang", "TrongTrang", "MinhDuy", "ThanhUyen", "TungDat", "TrucDat", "HoangPhong", "LongAnh",
    "HuyUyen", "SonDat", "AnKhang", "VietVu", "PhuongDao", "VanKiet", "KimGiang", "HoangHieu",
    "BinhBach", "ChiNgan", "HoangKhang", "LongHanh", "NgocTu", "PhuongTai", "ThuLam", "HungNga",
    "NhatDao", "HaiTam", "HaKhoi", "DangDuy", "ThaoHanh", "QuangHuyen", "ThuyQuan", "KhoaBach",
    "XuanAnh", "BaoQuan", "KimVinh", "VanNhi", "NhatLam", "BaoPhat", "BinhHanh", "ThanhVy", "LinhNgan",
    "QuocHoa", "XuanPhong", "KimDat", "NamTan", "HaiHoa", "HuyKhang", "VietKhoi", "DungVu", "VietThao",
    "PhuongTai", "VietVinh", "ChiPhong", "QuangTrang", "ThaoChau", "HuyLam", "HaNguyen", "QuangChau",
    "DungDuy", "DungDao", "LamDao", "HungKhoi", "CuongQuan", "LamTrang",
};

constexpr const char* kInputError = "Lỗi nhập liệu";

using P = TemplateParts;

constexpr float kButtonWidth = 140, kButtonHeight = 44;
constexpr float kToggle = 60;  // a toggle's side

// 16-bit text units, as the name limits count them.
int Units(std::string_view text) {
  // ICU stores text as UTF-16, so length() counts code units, not bytes: "Nữ" is 4 bytes in UTF-8
  // but 2 units here. A character outside the basic plane counts as 2.
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()))).length();
}

// An empty handle is skipped, so callers can pass controls that were not set or are already gone.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Switches the whole object that carries the component, not just the component. A handle to a
// scene object takes the plain overload above.
template <class T>
void SetActive(const engine::Handle<T>& component, bool on) {
  if (component) component->gameObject().SetActive(on);
}

void Rebuild(const engine::Handle<engine::SceneObject>& box) {
  if (!box) return;
  if (auto* layout = box->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

// Both parameters are taken by value because they must live in the coroutine's frame: the caller
// has returned by the time the wait ends, and a reference would dangle.
engine::Sequence SkipFrames(int skip, std::function<void()> work) {
  co_await engine::WaitForFrames{skip};
  if (work) work();
}

}  // namespace

// Puts the run-wide choices back to their initial values. A panel that is already open is not
// redrawn.
void UICreateRole::Reset() {
  PhaiDaChon = 0;
  SelectedModeLX = 0;
  PhaiChon0 = 0;
  PhaiChon1 = 0;
  NamHayNu = 1;
}

std::span<const std::string_view> UICreateRole::RandomNames() { return kNames; }

// The distribution includes both ends, hence the minus one. A name that stands twice comes up with
// a chance of 2 in 240. The table must hold exactly kRandomNameCount names: with more it does not
// compile, with fewer the rest would be drawn as empty names.
std::string_view UICreateRole::RandomName(std::mt19937& generator) {
  std::uniform_int_distribution<std::size_t> pick(0, kRandomNameCount - 1);
  return kNames[pick(generator)];
}

// ---- the panel's controls ----

UICreateRole* UICreateRole::BuildPanel(engine::SceneObject& parent) {
  engine::SceneObject& root = *parent.scene().CreateObject("UICreateRole", &parent);
  TemplateParts::FillParent(root);
  auto* panel = root.AddComponent<UICreateRole>();

  panel->UIImage_FactionBG.Image = P::Add<engine::Image>(root, "UIImage_FactionBG", P::Corner(0, 0, 1280, 720));
  panel->UIImage_FactionLogo.Image = P::Add<engine::Image>(root, "UIImage_FactionLogo", P::Corner(460, 560, 360, 120));

  // The two sect lists and the element row.
  engine::SceneObject& newList = P::Child(root, "UIToggle_New", P::Corner(20, 80, 120, 600));
  // MakeEntry looks this group up on the list and puts every new entry into it, so each list needs
  // its own group before it is filled.
  newList.AddComponent<engine::ToggleGroup>();
  newList.AddComponent<engine::VerticalLayoutGroup>();
  engine::SceneObject& oldList = P::Child(root, "UIToggle_Cu", P::Corner(20, 420, 120, 220));
  oldList.AddComponent<engine::ToggleGroup>();
  oldList.AddComponent<engine::VerticalLayoutGroup>();
  engine::SceneObject& elements = P::Child(root, "UIToggle_NH", P::Corner(20, 650, 360, 60));
  auto* elementGroup = elements.AddComponent<engine::ToggleGroup>();
  panel->UIToggle_New = &newList;
  panel->UIToggle_Cu = &oldList;
  panel->UIToggle_NH = &elements;
  // Elements are numbered from 1 and laid out 70 apart, so element 3 starts at x = 140. The
  // element is stored beside its toggle because the callbacks in Start need it.
  for (int e = 1; e <= 5; ++e) {
    const auto series = static_cast<Enum::Elemental>(e);
    engine::Toggle* toggle =
        P::Toggle(elements, "UIToggle_" + std::string(SectTable::ElementName(series)),
                  P::Corner(static_cast<float>(70 * (e - 1)), 0, kToggle, kToggle), P::kPlain, elementGroup);
    panel->UIToggle_Series.push_back({toggle, series});
  }
  panel->UIToggle_Series.front().UIToggle->SetIsOn(true);  // the element the panel opens on

  // Sex.
  engine::SceneObject& sexes = P::Child(root, "UIToggle_Sex", P::Corner(980, 420, 280, 70));
  auto* sexGroup = sexes.AddComponent<engine::ToggleGroup>();
  panel->UIToggle_Man = P::Toggle(sexes, "UIToggle_Man", P::Corner(0, 0, kToggle, kToggle), P::kPlain, sexGroup);
  panel->UIToggle_Woman = P::Toggle(sexes, "UIToggle_Woman", P::Corner(70, 0, kToggle, kToggle), P::kPlain, sexGroup);
  // This toggle and the next stand in for the ordinary pair when a sect takes a single sex;
  // ShowFactionPanel decides which of the four are visible.
  panel->UIToggle_ThieuLam =
      P::Toggle(sexes, "UIToggle_ThieuLam", P::Corner(140, 0, kToggle, kToggle), P::kPlain, sexGroup);
  panel->UIToggle_WomanNgaMi =
      P::Toggle(sexes, "UIToggle_WomanNgaMi", P::Corner(210, 0, kToggle, kToggle), P::kPlain, sexGroup);

  // The sect's panel.
  panel->UIText_FactionDescription =
      P::Add<engine::Label>(root, "UIText_FactionDescription", P::Corner(980, 200, 280, 200));
  panel->UIText_FactionTypeDesc = P::Add<engine::Label>(root, "UIText_FactionTypeDesc", P::Corner(980, 170, 280, 30));
  panel->UIText_FactionRoutes = P::Add<engine::Label>(root, "UIText_FactionRoutes", P::Corner(980, 140, 280, 30));
  panel->UIText_FactionGenders = P::Add<engine::Label>(root, "UIText_FactionGenders", P::Corner(980, 110, 280, 30));
  engine::SceneObject& stars = P::Child(root, "UIStars", P::Corner(980, 80, 280, 30));
  stars.AddComponent<engine::HorizontalLayoutGroup>();
  panel->StarBox = &stars;
  // Sect ids run from 1 to 15 and slots from 0 to 14. The same id - 1 is used in ShowFactionPanel
  // and PlayShowcase, so the three must change together.
  for (int id = 1; id <= 15; ++id) {
    const auto i = static_cast<std::size_t>(id - 1);
    panel->UIImage_Phai[i] = &P::Child(root, fmt::format("UIImage_Phai{}", id), P::Corner(980, 500, 280, 60));
    panel->UIImage_Phai[i]->AddComponent<engine::Image>();
    panel->UIImage_PhaiAni[i] = &P::Child(root, fmt::format("UIImage_PhaiAni{}", id), P::Corner(400, 120, 480, 440));
    auto* picture = panel->UIImage_PhaiAni[i]->AddComponent<engine::Image>();
    // The first sect's picture is also reachable as an archive picture, whose names
    // ShowFactionPanel clears on each sect change.
    if (id == 1) panel->UIImage_PhaiAni1.Image = picture;
  }
  for (int e = 1; e <= 5; ++e) {
    const std::string name(SectTable::ElementName(static_cast<Enum::Elemental>(e)));
    const auto i = static_cast<std::size_t>(e - 1);
    panel->ElementTexts[i] = &P::Child(root, "UIImage_NH" + name, P::Corner(980, 570, 120, 40));
    panel->ElementTexts[i]->AddComponent<engine::Image>();
    panel->ElementEffects[i] = &P::Child(root, "Eff" + name, P::Corner(980, 570, 120, 40));
  }
  // These pictures share one position; ShowFactionPanel leaves at most one of them active.
  for (int n = 1; n <= 12; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    panel->UIImage_KhongChe[i] = &P::Child(root, fmt::format("UIImage_KhongChe{}", n), P::Corner(1110, 570, 150, 40));
    panel->UIImage_KhongChe[i]->AddComponent<engine::Image>();
  }

  // The showcase objects and their buttons, one per sect and sex, lie on their sect's picture: the
  // panel shows the picture of the sect it shows, so only that sect's showcases play.
  engine::Handle<UICreateRole> self(panel);
  for (const SectRow& row : SectTable::Rows()) {
    // A sect's id must lie between 1 and 15 here, as it indexes the pictures made above.
    engine::SceneObject& picture = *panel->UIImage_PhaiAni[static_cast<std::size_t>(row.ID - 1)];
    // The offset grows only when a showcase was placed: with both sexes they start at 0 and 240,
    // while a sect with just a female one has it at 0.
    float left = 0;
    for (Enum::Sex sex : {Enum::Sex::MALE, Enum::Sex::FEMALE}) {
      std::optional<ShowcaseRow> showcase = SectTable::Showcase(row.ID, sex);
      if (!showcase) continue;
      engine::SceneObject& object = P::Child(picture, showcase->Object, P::Corner(left, 40, 240, 400));
      object.AddComponent<engine::Image>();
      auto* frames = object.AddComponent<SpriteFromArchive>();
      auto* character = object.AddComponent<CharacterShowcase>();
      // PlayShowcase later finds the component again by this name, so it has to be the one from
      // the table's row.
      character->Behaviour = showcase->Behaviour;
      character->imageUI = frames;
      // The button is centred under its 240 wide showcase: (240 - 140) / 2 gives the 50.
      engine::Button* button =
          P::Button(picture, showcase->Button, P::Corner(left + 50, 0, kButtonWidth, kButtonHeight), P::kPlain);
      // Plain copies for the callback, which runs long after the loop variables have ended.
      const int id = row.ID;
      const bool male = sex == Enum::Sex::MALE;
      button->onClick.Subscribe([self, id, male] {
        if (UICreateRole* p = self.get()) male ? p->ButtonNam(id) : p->ButtonNu(id);
      });
      left += 240;
    }
    picture.SetActive(false);  // until its sect is shown
  }

  panel->UIInput_RoleName = P::Add<engine::InputField>(root, "UIInput_RoleName", P::Corner(460, 40, 300, 44));
  panel->UIButton_ChangeName =
      P::Button(root, "UIButton_ChangeName", P::Corner(770, 40, kButtonWidth, kButtonHeight), P::kPlain);
  panel->UIButton_CreateRole =
      P::Button(root, "UIButton_CreateRole", P::Corner(1120, 20, kButtonWidth, kButtonHeight), P::kPlain);
  panel->UIButton_GoBack =
      P::Button(root, "UIButton_GoBack", P::Corner(20, 20, kButtonWidth, kButtonHeight), P::kPlain);
  panel->UIButton_GoBack1 =
      P::Button(root, "UIButton_GoBack1", P::Corner(1120, 660, kButtonWidth, kButtonHeight), P::kPlain);
  // This button and the next lie on the same spot; ShowLayout shows one and hides the other.
  panel->UIButton_LenNv = P::Button(root, "UIButton_LenNv", P::Corner(170, 20, kButtonWidth, kButtonHeight), P::kPlain);
  panel->UIButton_XuongNv =
      P::Button(root, "UIButton_XuongNv", P::Corner(170, 20, kButtonWidth, kButtonHeight), P::kPlain);
  return panel;
}

// ---- set-up and layouts ----

void UICreateRole::Start() {
  BindClick(UIButton_GoBack, this, &UICreateRole::ButtonGoBack_Clicked);
  BindClick(UIButton_GoBack1, this, &UICreateRole::ButtonGoBack1_Clicked);
  BindClick(UIButton_ChangeName, this, &UICreateRole::ButtonChangeName_Clicked);
  // UIButton_LenNv leads to the old layout (mode 1) and UIButton_XuongNv back to the new one (mode
  // 0).
  BindClick(UIButton_LenNv, this, &UICreateRole::SelectMasterMode);
  BindClick(UIButton_XuongNv, this, &UICreateRole::SelectMemoryMode);
  BindClick(UIButton_CreateRole, this, &UICreateRole::ButtonCreateRole_Clicked);

  engine::Handle<UICreateRole> self(this);
  // Subscribes a sex toggle. Switch-off reports are ignored, so a change from one toggle to
  // another is handled once, by the one that came on.
  auto bindSex = [self](const engine::Handle<engine::Toggle>& toggle, bool male, bool showcase) {
    if (!toggle) return;
    toggle->onValueChanged.Subscribe([self, male, showcase](bool on) {
      if (UICreateRole* p = self.get(); p && on) p->OnSexToggle(male, showcase);
    });
  };
  bindSex(UIToggle_Man, true, true);
  bindSex(UIToggle_Woman, false, true);
  bindSex(UIToggle_ThieuLam, true, true);
  // This toggle sets the sex and the background without starting a showcase; the other three start
  // one.
  bindSex(UIToggle_WomanNgaMi, false, false);

  for (const SeriesToggle& series : UIToggle_Series) {
    if (!series.UIToggle) continue;
    const Enum::Elemental element = series.Series;
    series.UIToggle->onValueChanged.Subscribe([self, element](bool on) {
      if (UICreateRole* p = self.get(); p && on) p->OnSeries(element);
    });
  }
  // The handler must be in place before the delayed call below, because OnSeries does nothing
  // while it is empty.
  BindSeries(true);
  // The element toggle that is on reports itself a frame after it starts: the first display.
  ExecuteSkipFrames(1, [this] {
    // Reports the first toggle found on and stops there; with none on, the lists stay empty until
    // one is switched.
    for (const SeriesToggle& series : UIToggle_Series) {
      if (series.UIToggle && series.UIToggle->isOn()) {
        OnSeries(series.Series);
        return;
      }
    }
  });
}

void UICreateRole::OnSeries(Enum::Elemental series) {
  std::function<void(Enum::Elemental)> handler = seriesHandler_;  // it may replace itself
  if (handler) handler(series);
}

// Installs what an element toggle does, according to SelectedModeLX. On the first start the
// handler fills both lists, since SetMode later swaps their visibility without filling either;
// after that it fills the list of the current layout alone.
void UICreateRole::BindSeries(bool firstStart) {
  const bool old = SelectedModeLX != 0;
  // Puts the element row back on its first toggle one frame later. The new layout uses this
  // because its list does not depend on the element.
  auto firstOn = [this] {
    ExecuteSkipFrames(1, [this] {
      if (!UIToggle_Series.empty() && UIToggle_Series.front().UIToggle) UIToggle_Series.front().UIToggle->SetIsOn(true);
    });
  };
  if (old) {
    seriesHandler_ = [this, firstStart](Enum::Elemental e) {
      if (firstStart) DisplayFactionsBySeriesNew(static_cast<int>(e));
      DisplayFactionsBySeries(static_cast<int>(e));
    };
  } else {
    seriesHandler_ = [this, firstStart, firstOn](Enum::Elemental e) {
      DisplayFactionsBySeriesNew(static_cast<int>(e));
      if (firstStart) DisplayFactionsBySeries(static_cast<int>(e));
      firstOn();
    };
  }
  ShowLayout(old);
  // On the first start the row is left alone here; DisplayList hides it once the new layout's list
  // is filled.
  if (!old && !firstStart) SetActive(UIToggle_NH, false);
}

// Swaps the two lists and their switch buttons. The element row is only ever turned on here;
// turning it off is left to BindSeries and DisplayList.
void UICreateRole::ShowLayout(bool old) {
  SetActive(UIToggle_Cu, old);
  SetActive(UIButton_XuongNv, old);
  SetActive(UIToggle_New, !old);
  SetActive(UIButton_LenNv, !old);
  if (old) SetActive(UIToggle_NH, true);
}

// The mode is stored first because BindSeries reads it. The lists keep their entries, and the
// layout's own last pick is shown again, so each layout remembers its sect. An id missing from the
// tables leaves the panel as it was.
void UICreateRole::SetMode(int mode) {
  SelectedModeLX = mode;
  BindSeries(false);
  if (mode != 0)
    DisplayFactionInfo1(PhaiChon1);
  else
    DisplayFactionInfo(PhaiChon0);
}

// Runs the work after the given number of frames. The work is moved into the sequence, so whatever
// it captures must still be valid then.
void UICreateRole::ExecuteSkipFrames(int skip, std::function<void()> work) {
  StartSequence(SkipFrames(skip, std::move(work)));
}

// ---- the sect lists ----

void UICreateRole::DisplayFactionsBySeries(int nSeries) { DisplayList(true, nSeries); }

// The element has no effect on this list: DisplayList filters by it for the old list only.
void UICreateRole::DisplayFactionsBySeriesNew(int nSeries) { DisplayList(false, nSeries); }

// The ring starts hidden and is later found by its name in MarkRing, so both must use the same
// constant. The object's name is provisional; DisplayList appends the sect's id.
engine::SceneObject* UICreateRole::MakeEntry(engine::SceneObject& list, const char* ring) {
  engine::SceneObject& entry =
      P::Toggle(list, "Phai", P::Corner(0, 0, 100, 100), P::kPlain, list.GetComponent<engine::ToggleGroup>())
          ->gameObject();
  P::Child(entry, ring, P::Corner(0, 0, 100, 100)).SetActive(false);
  return &entry;
}

// Rebuilds one list from the loaded tables. The old entries are destroyed and forgotten before the
// list itself is checked, so a missing list ends with no entries rather than stale ones.
void UICreateRole::DisplayList(bool oldList, int nSeries) {
  const engine::Handle<engine::SceneObject>& list = oldList ? UIToggle_Cu : UIToggle_New;
  std::vector<Entry>& entries = oldList ? oldEntries_ : newEntries_;
  for (const Entry& entry : entries)
    if (entry.Object) gameObject().scene().Destroy(entry.Object.get());
  entries.clear();
  if (!list) return;

  engine::Handle<UICreateRole> self(this);
  for (const auto& [key, faction] : Loader::Factions) {
    // With nSeries 2, the old list takes just the sects of element 2, while the new list takes
    // every sect that has an intro.
    if (oldList && static_cast<int>(faction.Elemental) != nSeries) continue;
    const FactionIntroXML* intro = Loader::FactionIntros.Find(faction.ID);
    // A sect without an intro gets no entry, since ShowFactionPanel would refuse to show it.
    if (!intro) continue;
    engine::SceneObject* object = MakeEntry(*list, oldList ? kOldRing : kNewRing);
    object->SetName(fmt::format("Phai{}", faction.ID));
    Entry entry{faction.ID, object, object->GetComponent<engine::Toggle>(), intro->Icon, intro->ActiveIcon};
    const int id = faction.ID;
    // Subscribed before the entry is first switched on below, because that switch is what makes
    // the first sect appear.
    entry.Toggle->onValueChanged.Subscribe([self, id, oldList](bool on) {
      UICreateRole* p = self.get();
      if (!p || !on) return;
      if (oldList) {
        PhaiChon1 = id;
        p->DisplayFactionInfo1(id);
      } else {
        // The pick is stored before the display because ShowFaction places the new list's ring by
        // PhaiChon0. In the other order the ring would stay on the sect picked before.
        PhaiChon0 = id;
        p->DisplayFactionInfo(id);
      }
    });
    entries.push_back(std::move(entry));
  }

  // An empty list yields an empty handle, and the delayed work then only rebuilds the layout.
  engine::Handle<engine::Toggle> first = entries.empty() ? nullptr : entries.front().Toggle;
  // A frame later the entries are laid out and the first is switched on, whose callback records it
  // as the pick and shows it. The handle is tested at that time because a refill in between
  // destroys the entry.
  ExecuteSkipFrames(1, [this, oldList, first] {
    Rebuild(oldList ? UIToggle_Cu : UIToggle_New);
    if (first) first->SetIsOn(true);
  });
  SetActive(UIToggle_NH, SelectedModeLX != 0);
}

// ---- a sect's panel ----

bool UICreateRole::ShowFactionPanel(int factionID) {
  // Both tables must know the sect. Otherwise the result is false and nothing on the panel has
  // changed yet.
  const FactionIntroXML* intro = Loader::FactionIntros.Find(factionID);
  const FactionXML* faction = Loader::Factions.Find(factionID);
  if (!intro || !faction) return false;

  // The background set follows the UIToggle_Man toggle, not NamHayNu; without that toggle the
  // second set is taken.
  const bool man = UIToggle_Man && UIToggle_Man->isOn();
  UIImage_FactionBG.Bundle = man ? intro->BG : intro->BGG;
  UIImage_FactionBG.Atlas = man ? intro->BG1 : intro->BG11;
  UIImage_FactionBG.Sprite = man ? intro->BG2 : intro->BG22;
  UIImage_FactionBG.Reload();

  // Everything is hidden first, so that just the chosen sect's pictures come back below. Hiding a
  // sect's picture also hides the showcases and buttons placed on it. One bound serves both
  // arrays, as they have the same length.
  for (std::size_t i = 0; i < UIImage_Phai.size(); ++i) {
    SetActive(UIImage_Phai[i], false);
    SetActive(UIImage_PhaiAni[i], false);
  }
  UIImage_PhaiAni1.Bundle.clear();
  UIImage_PhaiAni1.Atlas.clear();
  UIImage_PhaiAni1.Sprite.clear();
  UIImage_PhaiAni1.Reload();
  for (std::size_t i = 0; i < ElementTexts.size(); ++i) {
    SetActive(ElementTexts[i], false);
    SetActive(ElementEffects[i], false);
  }

  // Only a sect with a row here becomes PhaiDaChon, the id sent in the create request. Without a
  // row the earlier id stays, yet the result is still true and the texts are filled in.
  if (const SectRow* row = SectTable::Find(factionID)) {
    PhaiDaChon = factionID;
    // Ids and elements count from 1 and the arrays from 0: sect 7 uses slot 6, element 3 uses slot
    // 2.
    const auto sect = static_cast<std::size_t>(factionID - 1);
    const auto element = static_cast<std::size_t>(static_cast<int>(row->Element) - 1);
    SetActive(ElementTexts[element], true);
    SetActive(ElementEffects[element], true);
    SetActive(UIImage_Phai[sect], true);
    SetActive(UIImage_PhaiAni[sect], true);
    // A ControlImage of 4 turns on slot 3 and turns off the other eleven; a number outside 1 to 12
    // turns off all of them.
    for (std::size_t n = 0; n < UIImage_KhongChe.size(); ++n)
      SetActive(UIImage_KhongChe[n], static_cast<int>(n) + 1 == row->ControlImage);
    // A sect for one sex shows its single special toggle in place of the ordinary pair. A sect for
    // both shows the pair.
    const bool maleOnly = row->Sexes == SectSexes::MaleOnly;
    const bool femaleOnly = row->Sexes == SectSexes::FemaleOnly;
    SetActive(UIToggle_ThieuLam, maleOnly);
    SetActive(UIToggle_WomanNgaMi, femaleOnly);
    SetActive(UIToggle_Man, !maleOnly && !femaleOnly);
    SetActive(UIToggle_Woman, !maleOnly && !femaleOnly);
    // Forcing the sex keeps a choice made for the previous sect from reaching the request of a
    // sect that does not take it. A sect for both sexes keeps the current choice.
    if (maleOnly) NamHayNu = 0;
    if (femaleOnly) NamHayNu = 1;
    UIImage_FactionLogo.Bundle = "Pregame/CreateRole.rpk";
    UIImage_FactionLogo.Atlas = "CreateRole";
    UIImage_FactionLogo.PixelPerfect = true;
  }
  return true;
}

// Turns on the ring of the given sect and turns off the rest. If the sect is not in the list, no
// ring stays on.
void UICreateRole::MarkRing(std::vector<Entry>& entries, const char* ring, int factionID) {
  // By sect, not by place: the list keeps the table's order, which need not be the sects' order.
  for (const Entry& entry : entries) {
    if (!entry.Object) continue;
    if (engine::SceneObject* mark = entry.Object->Find(ring)) mark->SetActive(entry.FactionID == factionID);
  }
}

void UICreateRole::DisplayFactionInfo(int factionID) { ShowFaction(factionID, false); }

void UICreateRole::DisplayFactionInfo1(int factionID) { ShowFaction(factionID, true); }

void UICreateRole::ShowFaction(int factionID, bool oldLayout) {
  const FactionIntroXML* intro = Loader::FactionIntros.Find(factionID);
  const FactionXML* faction = Loader::Factions.Find(factionID);
  // Past this line both pointers are non-null: ShowFactionPanel makes the same two lookups and
  // returns false if either fails.
  if (!ShowFactionPanel(factionID)) return;
  // The old list is marked by PhaiDaChon, which ShowFactionPanel has just updated, so marking has
  // to come after it. The new list is marked by PhaiChon0, which the caller must have stored.
  if (oldLayout)
    MarkRing(oldEntries_, kOldRing, PhaiDaChon);
  else
    MarkRing(newEntries_, kNewRing, PhaiChon0);

  if (UIText_FactionDescription) UIText_FactionDescription->SetText("   " + intro->Description);
  if (UIText_FactionTypeDesc) UIText_FactionTypeDesc->SetText(intro->TypeDesc);
  // The separator is added only once something is in the text, so subs named A and B give "A, B"
  // and a single one gives "A".
  std::string routes;
  for (const auto& [key, sub] : faction->Subs) routes += (routes.empty() ? "" : ", ") + sub.Name;
  if (UIText_FactionRoutes) UIText_FactionRoutes->SetText(routes);
  // NONE means that the sect is open to both sexes.
  const char* genders = faction->Gender == Enum::Sex::NONE   ? "Nam, Nữ"
                        : faction->Gender == Enum::Sex::MALE ? "Nam"
                                                             : "Nữ";
  if (UIText_FactionGenders) UIText_FactionGenders->SetText(genders);

  if (!StarBox) return;
  // The loop works on a copy of the children, because destroying stars may change the box's own
  // list. Stars already destroyed are passed over.
  const std::vector<engine::Transform*> old = StarBox->transform().children();
  for (engine::Transform* star : old)
    if (!star->gameObject().destroyed()) gameObject().scene().Destroy(&star->gameObject());
  // One star per point of DiffRate, none at zero or below. They are all created at the same
  // position, and the rebuild a frame later spreads them out.
  for (int i = 0; i < intro->DiffRate; ++i) P::Add<engine::Image>(*StarBox, "Star", P::Corner(0, 0, 24, 24));
  ExecuteSkipFrames(1, [this] { Rebuild(StarBox); });
}

// ---- sex and showcase ----

void UICreateRole::OnSexToggle(bool male, bool playShowcase) {
  // Bundle and atlas stay as ShowFactionPanel set them; just the sprite name changes.
  UIImage_FactionBG.Sprite = "1";
  UIImage_FactionBG.Reload();
  NamHayNu = male ? 0 : 1;
  // A showcase button switches the toggle itself and restarts its own showcase.
  if (!playShowcase || settingSexForShowcase_) return;
  // Plays the showcase of the sect shown last, as the sex toggles carry no sect of their own.
  male ? ButtonNam(PhaiDaChon) : ButtonNu(PhaiDaChon);
}

void UICreateRole::ButtonNam(int Phai) { PlayShowcase(Phai, Enum::Sex::MALE); }

void UICreateRole::ButtonNu(int Phai) { PlayShowcase(Phai, Enum::Sex::FEMALE); }

// Switches the panel to the given sex and restarts that sect's showcase. Each lookup that fails
// ends the method before the toggle or NamHayNu is touched.
void UICreateRole::PlayShowcase(int Phai, Enum::Sex sex) {
  std::optional<ShowcaseRow> row = SectTable::Showcase(Phai, sex);
  if (!row) return;
  // The index relies on Showcase giving no row for an id outside 1 to 15, such as the 0 that
  // PhaiDaChon starts with.
  const engine::Handle<engine::SceneObject>& picture = UIImage_PhaiAni[static_cast<std::size_t>(Phai - 1)];
  // The object is found by the name BuildPanel gave it from the same table row.
  engine::SceneObject* object = picture ? picture->Find(row->Object) : nullptr;
  if (!object) {
    RBDebug::Log("characterObject chưa được gán!");
    return;
  }
  CharacterShowcase* showcase = CharacterShowcase::Of(*object, row->Behaviour);
  if (!showcase) {
    RBDebug::Log(fmt::format("Không tìm thấy {0} trên {1}!", row->Behaviour, row->Object));
    return;
  }
  const bool male = sex == Enum::Sex::MALE;
  const engine::Handle<engine::Toggle>& toggle = male ? UIToggle_Man : UIToggle_Woman;
  // Switching the toggle can call OnSexToggle before SetIsOn returns, and that would enter this
  // method again for PhaiDaChon. The flag stops it after the background and the sex are set, and
  // it must be cleared right afterwards so that the user's own clicks still play.
  settingSexForShowcase_ = true;
  if (toggle) toggle->SetIsOn(true);
  settingSexForShowcase_ = false;
  // Set here as well, because a missing toggle reports no change.
  NamHayNu = male ? 0 : 1;
  showcase->ResetAndPlayAnimation();
}

// ---- name and creation ----

void UICreateRole::ButtonGoBack_Clicked() {
  // Calling a copy keeps the function alive even if it replaces GoBack or destroys this panel
  // while it runs.
  std::function<void()> back = GoBack;
  if (back) back();
}

void UICreateRole::ButtonChangeName_Clicked() {
  std::random_device seed;
  // A new generator is seeded on each click. The name replaces whatever was typed and goes through
  // the same checks as a typed one.
  std::mt19937 generator(seed());
  if (UIInput_RoleName) UIInput_RoleName->SetText(std::string(RandomName(generator)));
}

void UICreateRole::ShowNameError(std::string_view text) { Super::ShowMessageBox(kInputError, text, true); }

// Checks the name step by step, and the first check that fails shows its message and sends
// nothing. Sect and sex are not checked here; they are sent as the static choices stand.
void UICreateRole::ButtonCreateRole_Clicked() {
  // A missing input field reads as an empty name and ends in the first message.
  const std::string text = UIInput_RoleName ? UIInput_RoleName->text() : std::string();
  if (text.empty()) return ShowNameError("Hãy nhập vào tên nhân vật!");
  if (!RBFormValidation::IsValidString(text, false, true, false, false))
    return ShowNameError("Tên nhân vật có chứa ký tự đặc biệt, hãy nhập lại!");
  // The lower limit is measured on the standardized text: 5 units are refused, 6 pass.
  if (Units(RBFormValidation::StandardizeString(text, true, false)) < 6)
    return ShowNameError("Tên nhân vật phải có tối thiểu 6 ký tự!");
  // The upper limit is measured on the text as typed, with 12 units accepted and 13 refused. Outer
  // white space counts here although the name is trimmed before it is sent: 11 letters and 2
  // spaces make 13.
  if (Units(text) >= 13) return ShowNameError("Tên nhân vật chỉ được có tối đa 12 ký tự!");

  // Without loaded global data the request names server 1.
  const int serverID = Global::Data ? Global::Data->GameServerID() : 1;
  Super::ShowNetWaiting("Đang khởi tạo nhân vật...");
  if (GameInstance::Game) {
    GameInstance::Game->CreateRole(NamHayNu, PhaiDaChon, std::string(utf8::TrimWhiteSpace(text)), serverID, kVillageID);
    // The chosen server is recorded right after the request is made, without looking at a result.
    PlatformUserLogin::RecordChosenServer();
  }
}

}  // namespace game
