/*
 * Fills the tables for quests, factions, companions, titles and similar content, then joins the
 * element texts with their pictures. Apart from LoadPets, the table loaders empty their table
 * first and store one parsed record per element, so a failing record leaves those before it; the
 * single-object loaders swap their pointer only after Parse succeeds. Keyed tables keep the last
 * record of a repeated key, while the vectors keep duplicates in document order. BuildElements
 * needs LoadElement to have run, because it takes the names and the atlas from ElementXML.
 */
#include <array>
#include <memory>
#include <utility>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "engine/Archive.h"

namespace game {

Table<std::int32_t, TaskDataXML> Loader::Tasks;
Table<std::int64_t, FactionXML> Loader::Factions;
Table<std::int32_t, FactionIntroXML> Loader::FactionIntros;
Table<std::int32_t, RoleAvartaXML> Loader::RoleAvartas;
std::shared_ptr<PetConfigXML> Loader::PetConfig;
Table<std::int32_t, PetDataXML> Loader::ListPets;
Table<std::int32_t, KTitleXML> Loader::RoleTitles;
std::vector<KSpecialTitleXML> Loader::SpecialTitles;
std::vector<MantleTitleXML> Loader::MantleTitles;
std::vector<OfficeTitleXML> Loader::OfficeTitles;
Table<std::int32_t, ActivityXML> Loader::Activities;
std::shared_ptr<Repute> Loader::Reputes;
Table<std::string, PlayerPrayXML> Loader::PlayerPrays;
std::shared_ptr<RBSeashellCircle> Loader::SeashellCircleInfo;
std::shared_ptr<::game::ElementXML> Loader::ElementXML;
Table<Enum::Elemental, ElementData> Loader::Elements;

void Loader::LoadTasks(const pugi::xml_node& root) {
  Tasks.Clear();
  // The Task records sit one level below the root, inside Tasks, unlike the other tables here,
  // whose records are direct children of the root.
  for (pugi::xml_node e : XmlAttributes::RequiredChild(root, "Tasks").children("Task")) {
    TaskDataXML r = TaskDataXML::Parse(e);
    Tasks.Set(r.ID, std::move(r));
  }
}

void Loader::LoadFaction(const pugi::xml_node& root) {
  Factions.Clear();
  for (pugi::xml_node e : root.children("Faction")) {
    FactionXML r = FactionXML::Parse(e);
    Factions.Set(r.ID, std::move(r));
  }
}

void Loader::LoadFactionIntro(const pugi::xml_node& root) {
  FactionIntros.Clear();
  for (pugi::xml_node e : root.children("Faction")) {
    FactionIntroXML r = FactionIntroXML::Parse(e);
    FactionIntros.Set(r.ID, std::move(r));
  }
}

void Loader::LoadRoleAvarta(const pugi::xml_node& root) {
  RoleAvartas.Clear();
  for (pugi::xml_node e : root.children("Avarta")) {
    RoleAvartaXML r = RoleAvartaXML::Parse(e);
    RoleAvartas.Set(r.ID, std::move(r));
  }
}

void Loader::LoadPetConfig(const pugi::xml_node& root) {
  PetConfig = std::make_shared<PetConfigXML>(PetConfigXML::Parse(root));
}

// There is no Clear, so several documents can add up; pets from an earlier run stay until
// ResetContentTables empties the table.
void Loader::LoadPets(const pugi::xml_node& root) {
  for (pugi::xml_node e : root.children("Pet")) {
    PetDataXML r = PetDataXML::Parse(e);
    ListPets.Set(r.ID, std::move(r));
  }
}

void Loader::LoadRoleTitles(const pugi::xml_node& root) {
  RoleTitles.Clear();
  for (pugi::xml_node e : root.children("Title")) {
    KTitleXML r = KTitleXML::Parse(e);
    RoleTitles.Set(r.ID, std::move(r));
  }
}

void Loader::LoadSpecialTitles(const pugi::xml_node& root) {
  SpecialTitles.clear();
  for (pugi::xml_node e : root.children("Title")) SpecialTitles.push_back(KSpecialTitleXML::Parse(e));
}

void Loader::LoadMantleTitles(const pugi::xml_node& root) {
  MantleTitles.clear();
  for (pugi::xml_node e : root.children("Title")) MantleTitles.push_back(MantleTitleXML::Parse(e));
}

void Loader::LoadOfficeTitles(const pugi::xml_node& root) {
  OfficeTitles.clear();
  for (pugi::xml_node e : root.children("Rank")) OfficeTitles.push_back(OfficeTitleXML::Parse(e));
}

void Loader::LoadActivities(const pugi::xml_node& root) {
  Activities.Clear();
  for (pugi::xml_node e : root.children("_Act")) {
    ActivityXML r = ActivityXML::Parse(e);
    Activities.Set(r.ID, std::move(r));
  }
}

void Loader::LoadReputes(const pugi::xml_node& root) { Reputes = std::make_shared<Repute>(Repute::Parse(root)); }

void Loader::LoadPlayerPray(const pugi::xml_node& root) {
  PlayerPrays.Clear();
  for (pugi::xml_node e : root.children("Pray")) {
    PlayerPrayXML r = PlayerPrayXML::Parse(e);
    // Copied out first: the key is a string inside the record, and moving the record in the same
    // call could empty it before it is read. The integer IDs elsewhere are unaffected by a move.
    std::string key = r.Result;
    PlayerPrays.Set(key, std::move(r));
  }
}

void Loader::LoadSeashellCircle(const pugi::xml_node& root) {
  SeashellCircleInfo = std::make_shared<RBSeashellCircle>(RBSeashellCircle::Parse(root));
}

void Loader::LoadElement(const pugi::xml_node& root) {
  ElementXML = std::make_shared<::game::ElementXML>(::game::ElementXML::Parse(root));
}

// Works in three passes: store five records holding type and name, take pointers to them in the
// table, then hand each sprite of the atlas to the picture field whose image name it carries. A
// picture with no matching sprite stays unset.
void Loader::BuildElements(engine::Archive& pictures) {
  // With no element texts there is nothing to match against, so the archive is only released and
  // Elements stays as it was.
  if (!ElementXML) {
    pictures.Unload(false);
    return;
  }
  const ::game::ElementXML& source = *ElementXML;
  struct Slot {
    Enum::Elemental type;
    const ElementDataXML* data;
    ElementData* record;
  };
  // The data pointers refer into the object that ElementXML holds, so it must not be replaced
  // while the slots are in use.
  std::array<Slot, 5> slots = {{{Enum::Elemental::METAL, &source.Metal, nullptr},
                                {Enum::Elemental::WOOD, &source.Wood, nullptr},
                                {Enum::Elemental::EARTH, &source.Earth, nullptr},
                                {Enum::Elemental::WATER, &source.Water, nullptr},
                                {Enum::Elemental::FIRE, &source.Fire, nullptr}}};
  for (Slot& slot : slots) {
    ElementData record;
    record.ElementType = slot.type;
    record.Name = slot.data->Name;
    Elements.Set(slot.type, std::move(record));
  }
  // Taken once all five are stored: a Set may move the table's records.
  for (Slot& slot : slots) slot.record = Elements.Find(slot.type);

  // Fifteen names are tried in slot order, small before normal before big, and the first equal one
  // takes the sprite. If Metal's and Wood's small images had the same name, a sprite of that name
  // would go to Metal alone.
  auto match = [&slots](const std::shared_ptr<engine::Sprite>& sprite) {
    for (Slot& slot : slots) {
      const std::pair<const std::string*, std::shared_ptr<engine::Sprite>*> sizes[] = {
          {&slot.data->SmallImage, &slot.record->SmallSprite},
          {&slot.data->NormalImage, &slot.record->NormalSprite},
          {&slot.data->BigImage, &slot.record->BigSprite}};
      for (const auto& [name, picture] : sizes) {
        if (sprite->name() == *name) {
          *picture = sprite;
          return;
        }
      }
    }
  };
  for (const std::shared_ptr<engine::Asset>& asset :
       pictures.LoadAssetWithSubAssets(source.AtlasName, engine::AssetKind::Sprite)) {
    // An atlas that does not decode comes back as its bytes: no picture to take.
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) match(sprite);
  }
  pictures.Unload(false);
}

// A shared_ptr that a caller copied beforehand keeps its object alive; only the registry's own
// reference is dropped.
void Loader::ResetContentTables() {
  Tasks.Clear();
  Factions.Clear();
  FactionIntros.Clear();
  RoleAvartas.Clear();
  PetConfig.reset();
  ListPets.Clear();
  RoleTitles.Clear();
  SpecialTitles.clear();
  MantleTitles.clear();
  OfficeTitles.clear();
  Activities.Clear();
  Reputes.reset();
  PlayerPrays.Clear();
  SeashellCircleInfo.reset();
  ElementXML.reset();
  Elements.Clear();
}

}  // namespace game
