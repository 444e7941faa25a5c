/*
 * Holds what the pet windows share: turning pet records into stars, bars and worn items, checking
 * a new name, copying server values into a record, and showing the pet's preview and skills. The
 * calculations are plain functions that return a small result, which a separate draw function or
 * the window puts on screen, as PetStars does for DrawPetStars and PetExperience for ShowPetBar.
 * Catalogue data comes from Loader, and an entry that isn't there leads to an empty or skipped
 * result. PetPreview and PetSkillCell are the parts that keep state between calls.
 */
#include "ui/pet/PetCommon.h"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "shell/Object2DFactory.h"
#include "shell/RBFormValidation.h"
#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIEquipStarIcon.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"
#include "world/objects/MonsterPreview.h"

namespace game {

// ---- stars

PetStarRating PetStars(std::int64_t total) {
  // One step of the rating: it applies to totals under `below` that no earlier band took.
  struct Band {
    std::int64_t below;
    float stars;
    SuperToolTipEquipStarColor color;
  };
  using C = SuperToolTipEquipStarColor;
  static constexpr Band kBands[] = {{5, 1, C::Basic},   {10, 3, C::Blue},    {15, 4, C::Purple}, {20, 5, C::Purple},
                                    {25, 6, C::Orange}, {30, 7, C::Orange}, {35, 8, C::Yellow}, {40, 9, C::Yellow}};
  // The first match wins, so the bands must stay in rising order. A total of 12 passes 5 and 10
  // and stops at 15, giving 4 purple stars; a total of exactly 10 already belongs to that band.
  for (const Band& band : kBands)
    if (total < band.below) return {band.stars, band.color};
  return {0, C::Basic};
}

std::int64_t PetSkillTotal(const PetData& pet, bool catalogueOnly) {
  std::int64_t total = 0;
  // With catalogueOnly, skills whose id isn't in Loader::Skills add nothing; otherwise every level
  // counts.
  for (const auto& [id, level] : pet.skills())
    if (!catalogueOnly || Loader::Skills.Contains(id)) total += level;
  return total;
}

std::vector<std::pair<std::int32_t, std::int32_t>> PetSkillsInOrder(const PetData& pet) {
  // A protobuf map has no fixed iteration order, so the skills are copied and sorted to keep rows
  // from changing places between draws. Ids are unique in the map, so the id alone decides the
  // order.
  std::vector<std::pair<std::int32_t, std::int32_t>> skills(pet.skills().begin(), pet.skills().end());
  std::sort(skills.begin(), skills.end());
  return skills;
}

void DrawPetStars(engine::SceneObject* container, const PetStarRating& rating,
                  std::vector<engine::Handle<UIEquipStarIcon>>& stars) {
  // The old stars go first, even when nothing is drawn afterwards, so a rating of zero clears the
  // row.
  DropWindowRows(stars);
  if (!container || !(rating.TotalStar > 0)) return;
  const int color = static_cast<int>(rating.EquipStarColor);
  // Each colour owns two neighbouring star types, the half star at 2 * color and the whole one at
  // 2 * color + 1: colour 2 uses 4 and 5. A colour outside 0 to 4 still gets its stars, but they
  // keep the template's look.
  const bool known = color >= 0 && color <= 4;
  auto add = [&](int type) {
    UIEquipStarIcon* star = AddWindowRow<UIEquipStarIcon>(container, kPetStarTemplate, "companion star");
    if (!star) return;
    if (known) star->SetType(static_cast<EquipStarType>(type));
    stars.emplace_back(star);
  };
  // Whole stars are capped at nine, and a fraction of at least 0.5 adds one half star after them:
  // 3.5 draws three whole and one half.
  const int whole = static_cast<int>(std::min(9.0f, std::floor(rating.TotalStar)));
  for (int i = 0; i < whole; ++i) add(2 * color + 1);
  if (rating.TotalStar - std::floor(rating.TotalStar) >= 0.5f) add(2 * color);
}

// ---- bars

std::int64_t PetExpNeeded(std::int32_t level) {
  if (!Loader::PetConfig || level <= 0) return 0;
  const auto& table = Loader::PetConfig->LevelUpExps;
  // Level 1 reads entry 0, so level 3 reads entry 2. A level at or above the table's size gives 0,
  // which PetExperience takes as having no requirement.
  if (static_cast<std::size_t>(level) >= table.size()) return 0;
  return table[static_cast<std::size_t>(level) - 1];
}

PetBar PetExperience(const PetData& pet) {
  const std::int64_t need = PetExpNeeded(pet.level());
  PetBar bar;
  bar.Text = fmt::format("{0}/{1}", pet.exp(), need);
  // A need of 0 gives an empty bar instead of a division by zero. The division is done in double,
  // as large 64-bit values would lose precision in float.
  bar.Value = need == 0 ? 0.0f : static_cast<float>(static_cast<double>(pet.exp()) / static_cast<double>(need));
  return bar;
}

PetBar PetHealth(std::int64_t hp, std::int64_t maxHP) {
  // Health above the maximum is shown as the maximum: 120 of 100 becomes "100/100" and a full bar.
  const std::int64_t shown = std::min(hp, maxHP);
  PetBar bar;
  bar.Text = fmt::format("{0}/{1}", shown, maxHP);
  bar.Value = maxHP <= 0 ? 0.0f : static_cast<float>(static_cast<double>(shown) / static_cast<double>(maxHP));
  return bar;
}

void ShowPetBar(const PetBar& bar, engine::Label* text, engine::Slider* slider) {
  if (text) text->SetText(bar.Text);
  if (slider) slider->SetValue(bar.Value);
}

// ---- worn equipment

std::optional<std::size_t> PetSlotOf(std::int32_t usingPosition, bool reserve) {
  // Worn and reserve equipment use separate position ranges that map to the same slots: 21 in the
  // worn set and 121 in the reserve set are both slot 0.
  const std::int32_t first = reserve ? 121 : 21;
  if (usingPosition < first || usingPosition >= first + static_cast<std::int32_t>(kPetSlotCount)) return std::nullopt;
  return static_cast<std::size_t>(usingPosition - first);
}

void PetEquipSlots::Clear() {
  for (auto& slot : Slots)
    if (slot) slot->SetData(nullptr);
}

void PetEquipSlots::Fill(const google::protobuf::RepeatedPtrField<GoodsData>& items, bool reserve,
                         bool catalogueOnly) {
  // Slots that no item claims must end up empty, so all are cleared before filling.
  Clear();
  for (const GoodsData& item : items) {
    const std::optional<std::size_t> slot = PetSlotOf(item.using_(), reserve);
    if (!slot || !Slots[*slot]) continue;
    if (catalogueOnly && !Loader::Items.Contains(item.goodsid())) continue;
    // The slot gets its own copy, so it doesn't depend on the list staying alive. If two items
    // claim one slot, the later one is shown.
    Slots[*slot]->SetData(std::make_shared<GoodsData>(item));
  }
}

// ---- preview

bool PetPreview::Show(NXBehaviour& window, const PetData& pet) {
  // Looked up before anything is touched: for an unknown pet the image and the preview stay as
  // they were, and the caller gets false.
  const PetDataXML* entry = Loader::ListPets.Find(pet.resid());
  if (!entry) return false;
  // One preview object serves all later calls; only its ResID changes, and UpdateResID has to
  // follow that change.
  if (!preview_) preview_ = Object2DFactory::MakeMonsterPreview();
  MonsterPreview* preview = preview_.get();
  if (!preview) return false;
  if (Image) Image->gameObject().SetActive(true);
  preview->ResID = entry->ResID;
  preview->UpdateResID();
  preview->SetDirection(Enum::Direction::DOWN);
  // The callback also uses `this`, which the handle to the window guards only indirectly. The
  // PetPreview must therefore live as long as the window passed in.
  engine::Handle<NXBehaviour> owner(&window);
  engine::Handle<MonsterPreview> shown(preview);
  // A window on its way out takes nothing.
  preview->OnStart = [this, owner, shown] {
    if (owner && !owner->gameObject().destroyed() && shown) PreviewCamera = shown->ReferenceCamera;
  };
  // A preview that is being reused may already have its camera, so it is taken here as well as in
  // OnStart.
  if (preview->ReferenceCamera) PreviewCamera = preview->ReferenceCamera;
  preview->ResumeCurrentAction();
  return true;
}

void PetPreview::Hide() {
  // Hides only the image; the preview object stays for the next Show.
  if (Image) Image->gameObject().SetActive(false);
}

void PetPreview::Destroy() {
  if (MonsterPreview* preview = preview_.get()) {
    // The callback is dropped before the object is destroyed, so it can't run later and write into
    // this PetPreview.
    preview->OnStart = nullptr;
    engine::Destroy(&preview->gameObject());
  }
  preview_ = nullptr;
}

MonsterPreview* PetPreview::Preview() const { return preview_.get(); }

// ---- rename

PetNameCheck CheckPetName(std::string_view input) {
  PetNameCheck check;
  // Name holds the trimmed text even when it is refused. An empty Refusal means the name is
  // accepted.
  check.Name = std::string(utf8::TrimWhiteSpace(input));
  if (check.Name.empty()) {
    check.Refusal = "Hãy nhập vào tên Đồng Hành!";
    return check;
  }
  // Text that is not UTF-8 has no length to count: the character check below refuses it.
  icu::UnicodeString decoded;
  // The length is counted in UTF-16 units, not bytes, so an accented letter stored as one code
  // point counts once although it takes several bytes in UTF-8.
  if (utf8::FromUtf8(check.Name, decoded) && (decoded.length() < 6 || decoded.length() > 16)) {
    check.Refusal = "Tên Đồng Hành phải có từ 6 đến 16 ký tự!";
    return check;
  }
  if (!RBFormValidation::IsValidString(check.Name, false, true, false, false))
    check.Refusal = "Tên Đồng Hành không được chứa ký tự đặc biệt!";
  return check;
}

// ---- record updates

void SetPetPoints(PetData& pet, std::int64_t str, std::int64_t dex, std::int64_t sta, std::int64_t intelligence,
                  std::int64_t remainPoints) {
  pet.set_str(str);
  pet.set_dex(dex);
  pet.set_sta(sta);
  pet.set_int_(intelligence);
  pet.set_remainpoints(remainPoints);
}

void CopyPetAttributes(PetData& pet, const PetData& record) {
  // Copies field by field rather than the whole message, so the level, experience, joy, life and
  // enlightenment that SetPetBase writes, and the skills, stay untouched. A field not set in
  // `record` reads as its default and is copied like the others.
  SetPetPoints(pet, record.str(), record.dex(), record.sta(), record.int_(), record.remainpoints());
  pet.set_hp(record.hp());
  pet.set_patk(record.patk());
  pet.set_matk(record.matk());
  pet.set_hit(record.hit());
  pet.set_dodge(record.dodge());
  pet.set_crit(record.crit());
  pet.set_movespeed(record.movespeed());
  pet.set_atkspeed(record.atkspeed());
  pet.set_castspeed(record.castspeed());
  pet.set_iceres(record.iceres());
  pet.set_fireres(record.fireres());
  pet.set_pdef(record.pdef());
  pet.set_lightningres(record.lightningres());
  pet.set_poisonres(record.poisonres());
  pet.set_maxhp(record.maxhp());
}

void SetPetBase(PetData& pet, std::int32_t joyful, std::int32_t life, std::int32_t level, std::int32_t exp,
                std::int32_t enlightenment) {
  pet.set_joyful(joyful);
  pet.set_life(life);
  pet.set_level(level);
  pet.set_exp(exp);
  pet.set_enlightenment(enlightenment);
}

// ---- hint

std::string PetHintText() {
  const PetConfigXML* config = Loader::PetConfig.get();
  if (!config) return {};
  const std::string interval = RBGlobal::DisplayFullDateAndTime(static_cast<float>(config->SubJoyInterval / 1000), true);
  // The placeholders are numbered, so the argument order must match them. {1}, the joy limit, is
  // used twice: as the minimum for calling the pet out and as the point below which it goes back
  // to rest.
  return fmt::format(
      "   - <color=orange>Xuất chiến</color> <color=yellow>Đồng Hành</color> yêu cầu tối thiểu <color=green>{0} tuổi "
      "thọ</color> và <color=green>{1} độ thân mật</color>.\n"
      "   - Mỗi lần <color=orange>xuất chiến chủ động</color> hoặc <color=orange>tự xuất chiến khi đăng nhập hay mất "
      "kết nối</color> sẽ làm giảm <color=green>{2} điểm vui vẻ</color> của <color=yellow>Đồng Hành</color>.\n"
      "   - <color=yellow>Đồng Hành</color> khi <color=yellow>tham chiến</color> sau mỗi <color=green>{3}</color> sẽ "
      "giảm <color=green>1 điểm vui vẻ</color>.\n"
      "   - Khi <color=green>điểm vui vẻ</color> giảm xuống <color=green>dưới {1}</color>, <color=yellow>Đồng "
      "Hành</color> sẽ <color=orange>tự động</color> chuyển về trạng thái <color=yellow>nghỉ ngơi</color>.\n"
      "   - <color=yellow>Đồng Hành</color> sẽ nhận được <color=green>{4}% kinh nghiệm</color> khi <color=orange>giết "
      "quái</color> của chủ nhân, tối thiểu <color=green>1 điểm</color>.\n"
      "   - <color=yellow>Đồng Hành</color> sau khi được <color=orange>sa thải</color> sẽ <color=green>không thể lấy "
      "lại</color> được.",
      config->CallFightRequịreLifeOver, config->CallFightRequịreJoyOver, config->CallFightCostJoy, interval,
      config->OwnerExpP);
}

// ---- skill cell

void PetSkillCell::Awake() {
  // The click holds a handle instead of `this`, so a click after the cell is gone does nothing.
  engine::Handle<PetSkillCell> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (self) self->ShowInfo();
  });
}

void PetSkillCell::SetSkill(std::int32_t skillID, std::int32_t level) {
  // Id and level are stored even for a skill not in the catalogue; the icon then stays as it was,
  // and ShowInfo opens nothing.
  SkillID = skillID;
  SkillLevel = level;
  const SkillDataEx* skill = Loader::Skills.Find(skillID);
  if (skill && UIImage_Icon) UIImage_Icon->Load(skill->IconBundleDir, skill->IconAtlasName, skill->Icon);
}

void PetSkillCell::ShowInfo() const {
  if (const SkillDataEx* skill = Loader::Skills.Find(SkillID)) RBGlobal::ShowSkillItemInfo(*skill, SkillLevel, SkillLevel);
}

void PetSkillCell::BuildTemplate(engine::SceneObject& root) {
  using P = TemplateParts;
  constexpr float kCellSize = 56;
  P::Root(root, P::Corner(0, 0, kCellSize, kCellSize), P::kButtonFace);
  auto* cell = root.AddComponent<PetSkillCell>();
  cell->UIButton = root.AddComponent<engine::Button>();
  // The icon is 48 units wide in a cell of 56, which leaves a 4-unit rim of the button face on
  // each side.
  cell->UIImage_Icon =
      P::Box(root, "UIImage_Icon", P::Centre({0, 0}, {kCellSize - 8, kCellSize - 8}), P::kPlain).AddComponent<SpriteFromArchive>();
}

}  // namespace game
