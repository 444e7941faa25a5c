#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enum.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"

namespace game {

// An element toggle of the old layout's filter row.
struct SeriesToggle {
  engine::Handle<engine::Toggle> UIToggle;
  Enum::Elemental Series = Enum::Elemental::NONE;
};

// The names of an archive picture an image shows; the picture itself is fetched from the archive
// when the archive pictures are wired, Reload() counts the requests until then.
struct ArchivePicture {
  engine::Handle<engine::Image> Image;
  std::string Bundle;
  std::string Atlas;
  std::string Sprite;
  bool PixelPerfect = false;
  int Reloads = 0;
  void Reload() { ++Reloads; }
};

// The role screen's panel on which a new role is made: sect, sex, showcase, name, create request.
class UICreateRole : public NXBehaviour {
 public:
  // The choices live for the whole run and survive closing and reopening the panel.
  static inline std::int32_t PhaiDaChon = 0;      // the sect sent in the request (last shown)
  static inline std::int32_t SelectedModeLX = 0;  // 0 the new layout, else the old one
  static inline std::int32_t PhaiChon0 = 0;       // last picked in the new list
  static inline std::int32_t PhaiChon1 = 0;       // last picked in the old list
  static inline std::int32_t NamHayNu = 1;        // 0 male, 1 female
  static void Reset();

  static constexpr int kVillageID = 5;
  static constexpr std::size_t kRandomNameCount = 240;

  // Makes the panel's controls under the parent and returns the panel.
  static UICreateRole* BuildPanel(engine::SceneObject& parent);

  // The built-in given names, some twice; one is drawn uniformly with the generator.
  static std::span<const std::string_view> RandomNames();
  static std::string_view RandomName(std::mt19937& generator);

  std::function<void()> GoBack;

  void SetMode(int mode);
  void SelectMemoryMode() { SetMode(0); }
  void SelectMasterMode() { SetMode(1); }
  void DisplayFactionsBySeries(int nSeries);
  void DisplayFactionsBySeriesNew(int nSeries);
  void DisplayFactionInfo(int factionID);
  void DisplayFactionInfo1(int factionID);
  void ButtonNam(int Phai);
  void ButtonNu(int Phai);
  void ButtonChangeName_Clicked();
  void ButtonCreateRole_Clicked();
  void ButtonGoBack_Clicked();
  void ButtonGoBack1_Clicked() { ButtonGoBack_Clicked(); }
  void ExecuteSkipFrames(int skip, std::function<void()> work);

  // Controls.
  engine::Handle<engine::InputField> UIInput_RoleName;
  engine::Handle<engine::Button> UIButton_CreateRole, UIButton_ChangeName, UIButton_GoBack, UIButton_GoBack1,
      UIButton_LenNv, UIButton_XuongNv;
  engine::Handle<engine::SceneObject> UIToggle_New, UIToggle_Cu, UIToggle_NH;  // the two lists, the element row
  engine::Handle<engine::Toggle> UIToggle_Man, UIToggle_Woman, UIToggle_ThieuLam, UIToggle_WomanNgaMi;
  std::vector<SeriesToggle> UIToggle_Series;
  ArchivePicture UIImage_FactionBG, UIImage_FactionLogo, UIImage_PhaiAni1;
  engine::Handle<engine::Label> UIText_FactionDescription, UIText_FactionTypeDesc, UIText_FactionRoutes,
      UIText_FactionGenders;
  engine::Handle<engine::SceneObject> StarBox;
  // [id - 1]; a sect's picture carries its showcase objects and buttons.
  std::array<engine::Handle<engine::SceneObject>, 15> UIImage_Phai, UIImage_PhaiAni;
  std::array<engine::Handle<engine::SceneObject>, 5> ElementTexts, ElementEffects;      // [element - 1]
  std::array<engine::Handle<engine::SceneObject>, 12> UIImage_KhongChe;                 // [n - 1]

  // An entry of a sect list: its sect, its object and its pictures.
  struct Entry {
    int FactionID = 0;
    engine::Handle<engine::SceneObject> Object;
    engine::Handle<engine::Toggle> Toggle;
    std::string Icon;
    std::string ActiveIcon;
  };
  const std::vector<Entry>& NewEntries() const { return newEntries_; }
  const std::vector<Entry>& OldEntries() const { return oldEntries_; }
  static constexpr const char* kNewRing = "VongTronActive";
  static constexpr const char* kOldRing = "VongTronActiveCu";

 protected:
  void Start() override;

 private:
  void BindSeries(bool firstStart);
  void OnSeries(Enum::Elemental series);
  void DisplayList(bool oldList, int nSeries);
  bool ShowFactionPanel(int factionID);
  void ShowFaction(int factionID, bool oldLayout);
  void MarkRing(std::vector<Entry>& entries, const char* ring, int factionID);
  void ShowLayout(bool old);
  void PlayShowcase(int Phai, Enum::Sex sex);
  void OnSexToggle(bool male, bool playShowcase);
  void ShowNameError(std::string_view text);
  engine::SceneObject* MakeEntry(engine::SceneObject& list, const char* ring);

  std::function<void(Enum::Elemental)> seriesHandler_;
  std::vector<Entry> newEntries_, oldEntries_;
  bool settingSexForShowcase_ = false;
};

}  // namespace game
