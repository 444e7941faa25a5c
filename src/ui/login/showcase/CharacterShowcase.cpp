/*
 * Plays a character's animation on the login screens as a series of pictures, one archive per
 * frame. The tables tie a sect and sex to a behaviour name, and that name to its frame numbers. On
 * Start the component looks up its row and fills two lists of archive names. PlayFrames then shows
 * the action frames once and the stand frames over and over, until the object is hidden. Enabling
 * the object again begins with the action.
 */
#include "ui/login/showcase/CharacterShowcase.h"

#include <array>

#include <fmt/format.h>

#include "ui/core/SpriteFromArchive.h"

namespace game {

namespace {

using enum Enum::Elemental;

// Find uses id - 1 as the index, so the rows must stay in id order without gaps, and its upper
// limit of 15 must change with the table.
constexpr std::array<SectRow, 15> kSects = {{
    {1, "ThieuLam", METAL, SectSexes::MaleOnly, 1},
    {2, "ThienVuong", METAL, SectSexes::Both, 8},
    {3, "DuongMon", WOOD, SectSexes::Both, 11},
    {4, "NguDoc", WOOD, SectSexes::Both, 10},
    {5, "NgaMi", WATER, SectSexes::FemaleOnly, 2},
    {6, "ThuyYen", WATER, SectSexes::Both, 10},
    {7, "CaiBang", FIRE, SectSexes::Both, 6},
    {8, "ThienNhan", FIRE, SectSexes::Both, 3},
    {9, "VoDang", EARTH, SectSexes::Both, 5},
    {10, "ConLon", EARTH, SectSexes::Both, 7},
    {11, "MinhGiao", WOOD, SectSexes::Both, 9},
    {12, "DoanThi", WATER, SectSexes::Both, 4},
    {13, "CoMo", EARTH, SectSexes::Both, 12},
    {14, "TieuDao", FIRE, SectSexes::Both, 1},
    {15, "BaDao", METAL, SectSexes::Both, 11},
}};

// The 28 showcases: behaviour, sect, gender folder, file prefix, action word, action frame numbers
// in playing order, stand frames.
constexpr ShowcaseFrameRun Every2nd(int first, int last) { return {first, last, 2}; }
// Thirteen sects have two rows and the two single-sex ones have one each, which makes 28. The
// behaviour names must match those SectTable::Showcase builds. Prefix and action word go into the
// file names as written, so their mixed case matters.
constexpr std::array<ShowcaseFrames, 28> kShowcases = {{
    {"CharacterSThieuLam", 1, "", "M2_SL", "ACTION", {Every2nd(2, 52)}, 16},
    {"CharacterSThienVuongNam", 2, "Nam", "M2_TW", "action", {Every2nd(1, 61)}, 16},
    {"CharacterSThienVuongNu", 2, "Nu", "F2_TW", "action", {Every2nd(1, 61)}, 16},
    {"CharacterSDuongMonNam", 3, "Nam", "M2_TM", "action", {Every2nd(2, 72)}, 16},
    {"CharacterSDuongMonNu", 3, "Nu", "F2_TM", "action", {Every2nd(2, 64)}, 16},
    {"CharacterSNguDocNam", 4, "Nam", "M2_5d", "action", {Every2nd(1, 53)}, 16},
    {"CharacterSNguDocNu", 4, "Nu", "F2_5D", "action", {Every2nd(0, 70)}, 15},
    {"CharacterSNgaMiNu", 5, "Nu", "F2_EM", "action", {Every2nd(1, 61)}, 16},
    {"CharacterSThuyYenNam", 6, "Nam", "M2_CY", "action", {Every2nd(0, 58)}, 16},
    {"CharacterSThuyYenNu", 6, "Nu", "F2_CY", "action", {Every2nd(0, 58)}, 16},
    {"CharacterSCaiBangNam", 7, "Nam", "M2_GB", "ACTION", {Every2nd(0, 88)}, 16},
    {"CharacterSCaiBangNu", 7, "Nu", "F2_GB", "action", {Every2nd(0, 80)}, 16},
    {"CharacterSThienNhanNam", 8, "Nam", "M2_TR", "action", {Every2nd(1, 61)}, 16},
    {"CharacterSThienNhanNu", 8, "Nu", "F2_TR", "action", {Every2nd(1, 65)}, 16},
    {"CharacterSVoDangNam", 9, "Nam", "M2_WD", "action", {Every2nd(1, 61)}, 16},
    {"CharacterSVoDangNu", 9, "Nu", "F2_WD", "ACTION", {Every2nd(1, 61)}, 16},
    {"CharacterSConLonNam", 10, "Nam", "M2_KL", "action", {Every2nd(1, 75)}, 16},
    {"CharacterSConLonNu", 10, "Nu", "F2_KL", "action", {Every2nd(1, 57)}, 16},
    {"CharacterSMinhGiaoNam", 11, "Nam", "M2_MJ", "action", {Every2nd(0, 56)}, 15},
    {"CharacterSMinhGiaoNu", 11, "Nu", "F2_MJ", "action", {Every2nd(1, 61)}, 16},
    {"CharacterSDoanThiNam", 12, "Nam", "M2_DL", "action", {Every2nd(1, 61)}, 16},
    {"CharacterSDoanThiNu", 12, "Nu", "F2_DL", "action", {Every2nd(0, 62)}, 16},
    {"CharacterSCoMoNam", 13, "Nam", "M2_GM", "action",
     {Every2nd(0, 6), Every2nd(10, 20), Every2nd(24, 26), Every2nd(30, 34), Every2nd(38, 40), Every2nd(44, 62)}, 16},
    {"CharacterSCoMoNu", 13, "Nu", "F2_GM", "action", {Every2nd(0, 62)}, 16},
    {"CharacterSTieuDaoNam", 14, "Nam", "M2_XY", "action", {Every2nd(1, 61)}, 15},
    {"CharacterSTieuDaoNu", 14, "Nu", "F2_XY", "action", {Every2nd(1, 61)}, 15},
    {"CharacterSBaDaoNam", 15, "Nam", "M2_BD", "action", {Every2nd(1, 57), ShowcaseFrameRun{58, 60, 1}}, 15},
    {"CharacterSBaDaoNu", 15, "Nu", "F2_BD", "action", {Every2nd(1, 53), ShowcaseFrameRun{54, 61, 1}}, 15},
}};

// "Phai/BaDao/Nam/M2_BD_action_0001.rpk"
std::string FrameName(const ShowcaseFrames& row, std::string_view word, int number) {
  const SectRow* sect = SectTable::Find(row.SectID);
  const std::string_view gender = row.GenderFolder;
  return fmt::format("Phai/{}/{}{}{}_{}_{:04}.rpk", sect ? sect->Sect : "", gender, gender.empty() ? "" : "/",
                     row.Prefix, word, number);
}

}  // namespace

std::span<const SectRow> SectTable::Rows() { return kSects; }

const SectRow* SectTable::Find(int id) {
  // The range check comes first, so an id of 0, below 0 or above 15 gives null instead of an index
  // outside the table.
  return id >= 1 && id <= 15 ? &kSects[static_cast<std::size_t>(id - 1)] : nullptr;
}

std::string_view SectTable::ElementName(Enum::Elemental element) {
  switch (element) {
    case METAL: return "Kim";
    case WOOD: return "Moc";
    case WATER: return "Thuy";
    case FIRE: return "Hoa";
    case EARTH: return "Tho";
    default: return "";
  }
}

// Nothing comes back for an unknown id, for no sex, or for a sex the sect does not take. Any other
// value than MALE is treated as female once NONE is ruled out.
std::optional<ShowcaseRow> SectTable::Showcase(int id, Enum::Sex sex) {
  const SectRow* row = Find(id);
  if (!row || sex == Enum::Sex::NONE) return std::nullopt;
  const bool male = sex == Enum::Sex::MALE;
  const std::string sect = row->Sect;
  // The single-sex sects name their object and behaviour their own way; their one button is "...Nam".
  switch (row->Sexes) {
    case SectSexes::MaleOnly:
      if (!male) return std::nullopt;
      // The object's name ends in "Nam" but the behaviour's does not, matching the table's
      // "CharacterSThieuLam".
      return ShowcaseRow{id, sex, "character" + sect + "Nam", "CharacterS" + sect, "UIImage_" + sect + "Nam"};
    case SectSexes::FemaleOnly:
      if (male) return std::nullopt;
      // Here the object has no ending, the behaviour ends in "Nu" and the button still ends in
      // "Nam".
      return ShowcaseRow{id, sex, "character" + sect, "CharacterS" + sect + "Nu", "UIImage_" + sect + "Nam"};
    case SectSexes::Both:
      break;
  }
  const std::string suffix = male ? "Nam" : "Nu";
  return ShowcaseRow{id, sex, "character" + sect + suffix, "CharacterS" + sect + suffix, "UIImage_" + sect + suffix};
}

// Goes through the runs in order, both ends included. {1, 57, 2} followed by {58, 60, 1} gives 29
// and then 3 names. A step of zero or less would never reach the end, so such a run is skipped.
std::vector<std::string> ShowcaseFrames::ActionFrames() const {
  std::vector<std::string> names;
  for (const ShowcaseFrameRun& run : Action)
    for (int n = run.First; run.Step > 0 && n <= run.Last; n += run.Step)
      names.push_back(FrameName(*this, ActionWord, n));
  return names;
}

// Stand frames count from 1 without gaps, unlike the action frames, which may start at 0 and skip
// numbers.
std::vector<std::string> ShowcaseFrames::StandFrames() const {
  std::vector<std::string> names;
  for (int n = 1; n <= Stand; ++n) names.push_back(FrameName(*this, "stand", n));
  return names;
}

// Drops the folders and the last extension: "Phai/BaDao/Nam/M2_BD_action_0001.rpk" becomes
// "M2_BD_action_0001". Without a slash or a dot that part is left as it is.
std::string ShowcaseFrames::PictureName(std::string_view archive) {
  const std::size_t slash = archive.rfind('/');
  std::string_view file = slash == std::string_view::npos ? archive : archive.substr(slash + 1);
  if (const std::size_t dot = file.rfind('.'); dot != std::string_view::npos) file = file.substr(0, dot);
  return std::string(file);
}

std::span<const ShowcaseFrames> ShowcaseFrames::Rows() { return kShowcases; }

const ShowcaseFrames* ShowcaseFrames::Find(std::string_view behaviour) {
  for (const ShowcaseFrames& row : kShowcases)
    if (behaviour == row.Behaviour) return &row;
  return nullptr;
}

void CharacterShowcase::ResetAnimationState() {
  currentFrame = 0;
  isActionAnimation = true;
}

void CharacterShowcase::ResetAndPlayAnimation() {
  ResetAnimationState();
  // A sequence cannot run on a hidden object; showing it starts the frames from the first.
  if (!isActiveAndEnabled()) return;
  Restart();
}

// The running sequence is stopped first. Two at once would both advance currentFrame and skip
// pictures.
void CharacterShowcase::Restart() {
  if (frameSequence != 0) StopSequence(frameSequence);
  frameSequence = StartSequence(PlayFrames());
}

void CharacterShowcase::FillLists() {
  const ShowcaseFrames* row = ShowcaseFrames::Find(Behaviour);
  // A behaviour without a row leaves both lists empty, and PlayFrames then idles without showing
  // anything.
  actionFrames = row ? row->ActionFrames() : std::vector<std::string>{};
  standFrames = row ? row->StandFrames() : std::vector<std::string>{};
}

void CharacterShowcase::ShowFrame(const std::string& archive) {
  SpriteFromArchive* image = imageUI.get();
  if (!image) return;
  // The picture inside an archive has the archive's own file name, so one string gives all three
  // arguments.
  const std::string picture = ShowcaseFrames::PictureName(archive);
  // A frame that cannot be loaded is the widget's error line; the next frame comes on time.
  image->Load(archive, picture, picture);
}

// On the first showing this may come before Start has filled the lists. The sequence then waits on
// empty lists until Start restarts it.
void CharacterShowcase::OnEnable() {
  ResetAnimationState();
  if (frameSequence == 0) frameSequence = StartSequence(PlayFrames());
}

// The lists must be filled before the restart, so that the new sequence begins with the first
// action frame.
void CharacterShowcase::Start() {
  FillLists();
  Restart();
}

// Clearing the id matters: OnEnable starts a sequence only when it is 0, so a stale id would leave
// the character still after being shown again.
void CharacterShowcase::OnDisable() {
  StopSequence(frameSequence);
  frameSequence = 0;
}

engine::Sequence CharacterShowcase::PlayFrames() {
  for (;;) {
    // The flag is read once per turn, so the list shown and the test for its end below belong to
    // the same phase.
    const bool action = isActionAnimation;
    const std::vector<std::string>& list = action ? actionFrames : standFrames;
    if (list.empty()) {
      // The loop has to yield here, or an empty list would spin without ever giving the frame
      // back.
      co_await engine::NextFrame{};
      continue;
    }
    const int count = static_cast<int>(list.size());
    // The index is a public field: one set out of range starts the list again.
    if (currentFrame < 0 || currentFrame >= count) currentFrame = 0;
    ShowFrame(list[static_cast<std::size_t>(currentFrame)]);
    currentFrame = (currentFrame + 1) % count;
    // The index returns to 0 after the last frame, which ends the action for good until a reset.
    // The stand list then starts at 0 and wraps round endlessly. With 26 action frames, the switch
    // comes as index 25 is shown.
    if (action && currentFrame == 0) isActionAnimation = false;
    co_await engine::WaitForSeconds{frameRate};
  }
}

// One object may carry several showcases, so the behaviour name picks the right one. Null means
// that none matches.
CharacterShowcase* CharacterShowcase::Of(const engine::SceneObject& object, std::string_view behaviour) {
  for (CharacterShowcase* showcase : object.GetComponents<CharacterShowcase>())
    if (showcase->Behaviour == behaviour) return showcase;
  return nullptr;
}

}  // namespace game
