/*
 * Binds the shared race window to the auction's records and template paths, adding no behaviour.
 * The inherited bodies are compiled in UITopRanking.cpp, which instantiates the base templates for
 * these types, so changed template arguments here must be matched there.
 */
#pragma once

#include "net/proto/TradeRecords.pb.h"
#include "ui/events/UITopRanking.h"

namespace game {

// The auction-ranking race: the top-ranking race's window over the auction's records.

class UITopDauGia_PlayerInfo final : public UITopRace_PlayerInfo {
 public:
  static constexpr const char* kTemplate = "MainGame/UITopDauGia/UITopDauGia_PlayerInfo";
};

class UITopDauGia_AwardBox final : public UITopRace_AwardBox<AwardConfigDauGia> {
 public:
  static constexpr const char* kTemplate = "MainGame/UITopDauGia/UITopDauGia_AwardBox";
};

class UITopDauGia final : public UITopRace<DauGiaConfig, UITopDauGia_PlayerInfo, UITopDauGia_AwardBox> {
 public:
  static constexpr const char* kTemplate = "MainGame/UITopDauGia";
  static constexpr const char* kTabTemplate = "MainGame/UITopDauGia/UIToggleSprite";

 protected:
  const char* TabTemplate() const override { return kTabTemplate; }
};

}  // namespace game
