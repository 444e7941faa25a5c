#pragma once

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
#include "net/proto/EventRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIButtonSprite;
class UIToggleSprite;

// One ranked player of the board's page.
class UIRanking_PlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIRanking_PlayerInfo";

  // Set in the template.
  engine::Handle<engine::Label> UIText_Rank;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_FactionName;
  engine::Handle<engine::Label> UIText_Value;

  const std::optional<PlayerRanking>& Data() const { return data_; }
  // Draws the record; none empties every label.
  void SetData(std::optional<PlayerRanking> record);

 private:
  std::optional<PlayerRanking> data_;
};

// A tab of the board's column: a ranking, or a group (RankType -1) that opens one sub-tab per
// entry of SubRankTypes.
class UIRanking_RankTab : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIRanking_RankTab";
  static constexpr const char* kSubTabTemplate = "MainGame/UIRanking_RankTab_SubTab";
  static constexpr std::int32_t kGroupTab = -1;

  // Set in the template; the sub-tab template lies in the tab's own container.
  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<UIToggleSprite> SubTabTemplate;

  std::int32_t RankType = 0;
  // Rank type and caption, in the order the sub-tabs show.
  std::vector<std::pair<std::int32_t, std::string>> SubRankTypes;
  std::function<void(std::int32_t)> Click;

  // The caption on the toggle.
  std::string RankName() const;
  void SetRankName(std::string name);
  std::vector<UIToggleSprite*> SubTabs() const;

 protected:
  void Start() override;

 private:
  void Selected(bool on);
  void ShowSubTabs(bool show);
  std::vector<engine::Handle<UIToggleSprite>> subTabs_;
};

// The server's player rankings, ten a page, one ranking at a time chosen from the tab column.
class UIRanking : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIRanking";
  static constexpr int MaxPlayersEachPage = 10;
  static constexpr std::int32_t kNotRanked = -1000;

  // One tab of the column: rank type, caption, caption of the value column, sub-tabs.
  struct TabInfo {
    std::int32_t rankType;
    const char* caption;
    const char* valueCaption;
    std::vector<std::pair<std::int32_t, std::string>> subTypes;
  };
  static const std::vector<TabInfo>& Tabs();

  // Set in the template: the row and tab templates lie in the lists that get their copies.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIRanking_PlayerInfo> PlayerTemplate;
  engine::Handle<UIRanking_RankTab> RankTabTemplate;
  engine::Handle<engine::Label> UIText_ValueLabel;
  engine::Handle<engine::Label> UIText_PageNumber;
  engine::Handle<engine::Label> UIText_SelfRank;
  engine::Handle<UIButtonSprite> UIButton_NextPage;
  engine::Handle<UIButtonSprite> UIButton_PreviousPage;

  std::int32_t currentPage = 1;
  // The last page received; the handler sets it.
  std::optional<Ranking> Data;

  std::function<void()> Close;
  std::function<void(std::int32_t, std::int32_t)> QueryPage;

  // A reply for a ranking other than the one last asked for is stale: its tab was left.
  bool Accepts(const Ranking& reply) const { return queriedType_ && reply.type() == *queriedType_; }
  void RefreshData();
  void ButtonRankType_Clicked(std::int32_t rankType);
  void NextPage();
  void PreviousPage();
  std::int64_t PageCount() const;

  std::vector<UIRanking_PlayerInfo*> Rows() const;
  std::vector<UIRanking_RankTab*> RankTabs() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildTabs();
  void TabClicked(const TabInfo& tab, std::int32_t rankType);
  void Refresh();
  void RefreshPageButtons();
  void AskPage(std::int32_t rankType, std::int32_t page);

  engine::Handle<engine::SceneObject> playerList_;
  engine::Handle<engine::SceneObject> tabList_;
  std::vector<engine::Handle<UIRanking_PlayerInfo>> rows_;
  std::vector<engine::Handle<UIRanking_RankTab>> tabs_;
  std::optional<std::int32_t> queriedType_;
};

// The second ranking board of the game's assets: the same board under other names.
using UIDauGia = UIRanking;
using UIDauGia_PlayerInfo = UIRanking_PlayerInfo;
using UIDauGia_RankTab = UIRanking_RankTab;

}  // namespace game
