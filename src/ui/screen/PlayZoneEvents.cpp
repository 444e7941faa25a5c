/*
 * Opens the event, ranking and award windows of the play zone and hands them their data and button
 * callbacks. A method that fills a window takes it from its slot and skips the rest when the slot
 * yields null. Requests leave through RB_TCPHandler, set on a window as a plain function or called
 * from a lambda. The tong kim window differs in that an incoming status can both open and refresh
 * it.
 */
#include "ui/screen/PlayZone.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/DialogRecords.pb.h"
#include "net/proto/EventRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/events/UIActivityList.h"
#include "ui/events/UIActivityTongKim.h"
#include "ui/events/UICaptcha.h"
#include "ui/events/UIColonyDispute_Achievement.h"
#include "ui/events/UIFactionBattle_Ranking.h"
#include "ui/events/UIFactionBattle_Round.h"
#include "ui/events/UIRanking.h"
#include "ui/events/UISongJinRankingBoard.h"
#include "ui/events/UITeamBattle_RankingBoard.h"
#include "ui/events/UITopDauGia.h"
#include "ui/events/UITopRanking.h"

namespace game {

// ---- the ranking board and captcha

void PlayZone::ShowUIRanking() {
  ::game::UIRanking* board = UIRanking.Open();
  if (!board) return;
  // The board keeps the callback and may run it after this zone is gone; the handle can be tested
  // there, a raw this could not.
  engine::Handle<PlayZone> self(this);
  board->QueryPage = [self](std::int32_t rankType, std::int32_t page) {
    if (!self) return;
    RBGlobal::ShowLoadingFrame("Đang tải dữ liệu bảng xếp hạng...");
    self->StartSequence(self->SendQueryPlayerRankingWithTimeout(rankType, page));
  };
}

// Sends the request, then waits for one frame and not for the answer, so the loading frame goes
// away even if no answer comes.
engine::Sequence PlayZone::SendQueryPlayerRankingWithTimeout(std::int32_t rankType, std::int32_t page) {
  RB_TCPHandler::SendQueryPlayerRanking(rankType, page);
  co_await engine::NextFrame{};
  RBGlobal::HideLoadingFrame();
}

void PlayZone::ShowUICaptcha(const G2C_Captcha& captcha) {
  ::game::UICaptcha* window = UICaptcha.Reopen();
  if (!window) return;
  window->Data = captcha;
  // Captures nothing, so an answer can be sent whatever has become of the zone.
  window->Submit = [](const std::string& answer) { RB_TCPHandler::SendAnswerCaptcha(answer); };
}

// ---- end of the ranking board and captcha

// ---- the award races

void PlayZone::ShowUITopRanking(const std::vector<TopRankingConfig>& list) {
  ::game::UITopRanking* window = UITopRanking.Open();
  if (!window) return;
  window->SetData(list);
  window->GetAward = RB_TCPHandler::SendGetTopRankingAward;
}

// Its claims go through the top ranking's request.
void PlayZone::ShowUITopDauGia(const std::vector<DauGiaConfig>& list) {
  ::game::UITopDauGia* window = UITopDauGia.Open();
  if (!window) return;
  window->SetData(list);
  window->GetAward = RB_TCPHandler::SendGetTopRankingAward;
}

// ---- end of the award races

// ---- the activity list, sign-up and event boards

void PlayZone::OpenActivityList() { UIActivityList.Open(); }

void PlayZone::OpenActivityTongKim() {
  if (::game::UIActivityTongKim* window = UIActivityTongKim.Open()) window->BaoDanhTK = RB_TCPHandler::SendBaoDanhTK;
}

// A status with danhdaulandau at 1 opens a closed window and then fills it. With any other value a
// closed window stays closed: Get yields null and the status is dropped.
void PlayZone::RefreshActivityTongKim(const SpriteChat& status) {
  if (!UIActivityTongKim.IsOpen() && status.danhdaulandau() == 1) OpenActivityTongKim();
  ::game::UIActivityTongKim* window = UIActivityTongKim.Get();
  if (!window) return;
  // Only the value 1 shows the status's own counts and texts. Otherwise both counts become 0 and
  // fixed texts stand in, while the total time is still passed on.
  if (status.chobaodanhk() == 1) {
    window->Refresh(status.timebaodanh(), status.timetongbaodanh(), status.soluongphet(), status.soluongphek(),
                    status.codangbdk());
  } else {
    window->Refresh("Hiện không thể báo danh", status.timetongbaodanh(), 0, 0, "Không có trận báo danh");
  }
}

void PlayZone::ShowUISongJinRankingBoard(const SongJinBattleRankingInfo& info) {
  UISongJinRankingBoard.Open();
  // The board is read back from the slot, not from Open's result; the info is dropped if the slot
  // is empty.
  if (::game::UISongJinRankingBoard* board = UISongJinRankingBoard.Get()) board->SetData(info);
}

void PlayZone::OpenUIFactionBattleRanking(const std::vector<FACTION_PVP_RANKING>& ranking) {
  // A newer ranking replaces the open one, with its own 10 seconds.
  if (::game::UIFactionBattle_Ranking* board = UIFactionBattle_Ranking.Reopen()) board->Data = ranking;
}

void PlayZone::OpenUIFactionBattleRoundInfo(const FACTION_PVP_RANKING_INFO& info) {
  if (::game::UIFactionBattle_Round* board = UIFactionBattle_Round.Open()) board->Data = info;
}

void PlayZone::OpenUIColonyDisputeAchievement(const GuildWarReport& report) {
  if (::game::UIColonyDispute_Achievement* board = UIColonyDispute_Achievement.Open()) board->Data = report;
}

void PlayZone::OpenUITeamBattleRankingBoard(const std::vector<TeamBattleInfo>& ranking) {
  if (::game::UITeamBattle_RankingBoard* board = UITeamBattle_RankingBoard.Open()) board->Data = ranking;
}

// ---- end of the activity list, sign-up and event boards

}  // namespace game
