#pragma once

// The timed ranking races ("đua TOP"). The top-ranking and the auction-ranking windows are one
// implementation over their records: UITopRace, its row and its award box are written once here
// and given each window's names (UITopRanking below, UITopDauGia in UITopDauGia.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "net/proto/EventRecords.pb.h"
#include "net/proto/WelfareRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIItemBox;
class UIToggleSprite;

// A player of a race's board: place, name, sect and value.
class UITopRace_PlayerInfo : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Rank;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Faction;
  engine::Handle<engine::Label> UIText_Value;

  std::int32_t Rank() const { return rank_; }
  void SetRank(std::int32_t rank);
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  std::int32_t FactionID() const { return factionID_; }
  // The sect's name in the sect's colour.
  void SetFactionID(std::int32_t factionID);
  std::int32_t Value() const { return value_; }
  void SetValue(std::int32_t value);

 private:
  std::int32_t rank_ = -1;
  std::string name_;
  std::int32_t factionID_ = 0;
  std::int32_t value_ = 0;
};

// The award of one band of places: its caption, its items and the claim button.
template <class Band>
class UITopRace_AwardBox : public NXBehaviour {
 public:
  using BandType = Band;

  engine::Handle<engine::Label> UIText_AwardName;
  // The item slots' template, inside the item list.
  engine::Handle<game::UIItemBox> UIItemBox;
  engine::Handle<engine::Button> UIButton_Get;
  std::function<void()> Get;

  const std::optional<Band>& Data() const { return data_; }
  void SetData(std::optional<Band> band);
  bool EnableGet() const { return UIButton_Get && UIButton_Get->interactable; }
  void SetEnableGet(bool usable);
  std::vector<game::UIItemBox*> Items() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::optional<Band> data_;
  engine::Handle<engine::SceneObject> itemsList_;
  std::vector<engine::Handle<game::UIItemBox>> items_;
};

// The race window: one tab per category, the category's board, its award bands, the player's own
// place and the time left. Raises Close and GetAward (rank type, award index).
template <class Config, class Row, class Box>
class UITopRace : public NXBehaviour {
 public:
  using Band = typename Box::BandType;

  static constexpr const char* kNotRanked = "Không xếp hạng";
  static constexpr const char* kClaimed = "(Đã nhận)";
  static constexpr const char* kEnded = "Đã kết thúc";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_ValueHeader;
  engine::Handle<engine::Label> UIText_SelfRank;
  engine::Handle<engine::Label> UIText_CountDown;
  // The three templates, each inside the list that receives its copies.
  engine::Handle<UIToggleSprite> UITabTemplate;
  engine::Handle<Row> UIPlayerInfoTemplate;
  engine::Handle<Box> UIAwardBoxTemplate;

  std::function<void()> Close;
  std::function<void(std::int32_t, std::int32_t)> GetAward;

  // Monotonic milliseconds when Data was set: the countdown ages TimeLess from here, whatever
  // the wall clock does meanwhile.
  std::int64_t initTicks = 0;
  // The claims sent from this window and not answered yet, as (rank type, award index).
  std::vector<std::pair<std::int32_t, std::int32_t>> claims;

  const std::optional<std::vector<Config>>& Data() const { return data_; }
  // Keeps the list (none closes the window) and redraws everything.
  void SetData(std::optional<std::vector<Config>> list);
  void RefreshData();
  // Marks the band of the category claimed; a band not in the data changes nothing.
  void UpdateState(std::int32_t rankType, std::int32_t awardIndex);
  // Whether this window sent that claim; the claim is forgotten then.
  bool TakeClaim(std::int32_t rankType, std::int32_t awardIndex);

  // The category on the board; -1 for none.
  int ShownIndex() const { return shown_; }
  std::vector<UIToggleSprite*> Tabs() const;
  std::vector<Row*> PlayerInfos() const;
  std::vector<Box*> AwardBoxes() const;

 protected:
  void Awake() override;
  void Start() override;

  // The window's tab template; its rows and boxes name their own.
  virtual const char* TabTemplate() const = 0;

 private:
  void Fill(int index);
  void StartCountdown(std::int64_t seconds, int index);
  engine::Sequence Countdown(std::int64_t seconds, int index);
  // The claim button of each box: the player's place in its band, and the award claimable.
  void EnableClaims(const Config& config);
  void RebuildLater(const engine::Handle<engine::SceneObject>& list);

  std::optional<std::vector<Config>> data_;
  int shown_ = -1;
  std::optional<engine::SequenceId> countdown_;
  engine::Handle<engine::SceneObject> tabsList_;
  engine::Handle<engine::SceneObject> playersList_;
  engine::Handle<engine::SceneObject> awardsList_;
  std::vector<engine::Handle<UIToggleSprite>> tabs_;
  std::vector<engine::Handle<Row>> rows_;
  std::vector<engine::Handle<Box>> boxes_;
};

// ---- the top-ranking race

class UITopRanking_PlayerInfo final : public UITopRace_PlayerInfo {
 public:
  static constexpr const char* kTemplate = "MainGame/UITopRanking/UITopRanking_PlayerInfo";
};

class UITopRanking_AwardBox final : public UITopRace_AwardBox<AwardConfig> {
 public:
  static constexpr const char* kTemplate = "MainGame/UITopRanking/UITopRanking_AwardBox";
};

class UITopRanking final : public UITopRace<TopRankingConfig, UITopRanking_PlayerInfo, UITopRanking_AwardBox> {
 public:
  static constexpr const char* kTemplate = "MainGame/UITopRanking";
  static constexpr const char* kTabTemplate = "MainGame/UITopRanking/UIToggleSprite";

 protected:
  const char* TabTemplate() const override { return kTabTemplate; }
};

}  // namespace game
