#pragma once

// The small catalogue of testdata/EquipLines.xml with a leader, and rolled records written
// byte by byte (so that the reader is checked against the wire form, not against itself).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "data/SkillData.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/ResetGameState.h"

namespace game::testing {

// A catalogue item of the given kind, level and value, replacing any of its id.
inline ItemData& SetCatalogueItem(int id, int genre, int detail, int level, int value) {
  ItemData item;
  item.ItemID = id;
  item.Genre = static_cast<std::int8_t>(genre);
  item.DetailType = static_cast<std::int16_t>(detail);
  item.Level = static_cast<std::uint8_t>(level);
  item.ItemValue = value;
  return Loader::Items.Set(id, item);
}

// Star bands 0-19 whose thresholds are their half stars, for level-5 equipment of detail type 12:
// such an item's value is its half stars.
inline void SetHalfStarBands() {
  auto tables = std::make_shared<ItemValueCaculation>();
  for (int star = 0; star <= 19; ++star) {
    StarLevelStruct band;
    band.StarLevel = star;
    tables->List_StarLevelStruct.push_back(band);
    Equip_StarLevel row;
    row.EQUIP_DETAIL_TYPE = 12;
    row.STAR_LEVEL = star;
    row.EQUIP_LEVEL_5 = star;
    tables->List_Equip_StarLevel.push_back(row);
  }
  Loader::ItemValues = tables;
}

// The five elements' names, from metal to earth.
inline void SetElementNames() {
  const char* names[] = {"Kim", "Mộc", "Thủy", "Hỏa", "Thổ"};
  for (int e = 1; e <= 5; ++e) {
    ElementData data;
    data.ElementType = static_cast<Enum::Elemental>(e);
    data.Name = names[e - 1];
    Loader::Elements.Set(data.ElementType, data);
  }
}

// Protobuf wire bytes.
struct Wire {
  std::string bytes;

  Wire& Raw(std::uint64_t v) {
    do {
      std::uint8_t b = v & 0x7F;
      v >>= 7;
      bytes.push_back(static_cast<char>(v ? b | 0x80 : b));
    } while (v);
    return *this;
  }
  Wire& Varint(int tag, std::int64_t value) {
    Raw(static_cast<std::uint64_t>(tag) << 3);
    return Raw(static_cast<std::uint64_t>(value));
  }
  Wire& Message(int tag, const Wire& inner) {
    Raw(static_cast<std::uint64_t>(tag) << 3 | 2);
    Raw(inner.bytes.size());
    bytes += inner.bytes;
    return *this;
  }
  // Repeated int32 values one by one, as the older form carries them.
  Wire& Values(int tag, std::initializer_list<std::int64_t> values) {
    for (std::int64_t v : values) Varint(tag, v);
    return *this;
  }
};

// A KMagicInfo: id, level and three values.
inline Wire Info(std::int64_t id, std::int64_t level, std::int64_t v1, std::int64_t v2 = -1, std::int64_t v3 = -1) {
  return Wire().Varint(1, id).Varint(2, level).Varint(3, v1).Varint(4, v2).Varint(5, v3);
}

inline std::string Base64(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<std::uint8_t>(bytes[i + 2]);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += i + 1 < bytes.size() ? kAlphabet[n >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

inline std::string Base64(const Wire& wire) { return Base64(wire.bytes); }

// The catalogue, elements Kim..Thổ, skill 501 "Phi Đao", and a leader of faction 7 (element 2).
class EquipLinesCatalogue : public ::testing::Test {
 protected:
  EquipLinesCatalogue() {
    ResetGameState();
    const char* root = std::getenv("CLIENT_TESTDATA");
    const auto path = std::filesystem::path(root ? root : "src") / "text" / "testdata" / "EquipLines.xml";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    const pugi::xml_node catalogue = doc.child("Catalogue");
    PropertyDefine::Parse(catalogue.child("PropertyDictionary"));
    for (pugi::xml_node e : catalogue.child("MagicAttribLevels").children())
      Loader::MagicAttribLevels.push_back(MagicAttribLevel::Parse(e));
    for (pugi::xml_node e : catalogue.child("Items").children()) {
      ItemData item = ItemData::Parse(e);
      Loader::Items.Set(item.ItemID, item);
    }
    for (pugi::xml_node e : catalogue.child("SuiteActiveProps").children())
      Loader::SuiteActiveProps.push_back(SuiteActiveProp::Parse(e));
    Loader::LoadSignetExp(catalogue.child("SignetExps"));
    Loader::ActivateItemConfig();
    Loader::LoadAccrueSeries();
    SetElementNames();
    SkillDataEx skill;
    skill.ID = 501;
    skill.Name = "Phi Đao";
    skill.FullDesc = "Ném phi đao.";
    Loader::Skills.Set(501, skill);
    FactionXML faction;
    faction.ID = 7;
    faction.Elemental = static_cast<Enum::Elemental>(2);
    Loader::Factions.Set(7, faction);

    GameInstance::Game = std::make_shared<TCPGame>();
    leader = std::make_shared<RoleData>();
    leader->set_factionid(7);
    GameInstance::Game->CurrentSession.roleData = leader;
  }
  ~EquipLinesCatalogue() override { ResetGameState(); }

  GoodsData& Wear(int goodsID, int position, int series = 0) {
    GoodsData* goods = leader->add_goodsdatalist();
    goods->set_goodsid(goodsID);
    goods->set_using_(position);
    goods->set_series(series);
    return *goods;
  }
  static const ItemData* Item(int id) { return Loader::Items.Find(id); }

  pugi::xml_document doc;
  std::shared_ptr<RoleData> leader;
};

}  // namespace game::testing
