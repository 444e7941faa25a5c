/*
 * Shows a help list of command syntax and descriptions and hands the typed line to the owner's
 * callback. CommandList supplies the text, BuildList turns each entry into a row when the console
 * starts, and a row's paste button puts its command word in the input. Process refuses an empty
 * line and otherwise passes the text on unread, so the help texts describe rules that nothing here
 * enforces. Syntax and BuildList share one rule: the command word ends at the first space.
 */
#include "ui/character/UIGMCommand.h"

#include <memory>

#include "engine/LayoutGroup.h"
#include "engine/Scene.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIGMCommand_Item.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

// Same colour as Syntax gives the parameters, so the name in a description matches the one in the
// syntax above it.
constexpr const char* kGMTarget = "<color=#fff133>targetID</color>";

// "<what> for the one with that id, or oneself when targetID is left empty."
std::string GMOnTarget(std::string_view what) {
  // The caller's text must be the start of a sentence without a full stop, since the target rule
  // and the stop are added here. A command whose target rule differs needs its description written
  // out in full.
  return std::string(what) + " cho đối tượng có ID tương ứng hoặc bản thân (nếu bỏ trống " + kGMTarget + ").";
}

}  // namespace

// The word goes first, outside the colour markup, because BuildList cuts the syntax at the first
// space to get the text to paste. A word that itself held a space would be pasted only in part.
// With no parameters the result is the bare word, as for CheckCcu.
std::string UIGMCommand::Syntax(std::string_view word, std::initializer_list<std::string_view> parameters) {
  std::string text(word);
  // Each parameter brings its own leading space, so nothing trails after the last one.
  for (std::string_view p : parameters) text += " <color=#fff133>" + std::string(p) + "</color>";
  return text;
}

// Builds a fresh list on each call; the commands member is filled from it when a console is
// constructed. The order here is the order of the rows, and the console's test checks the row
// count and picks rows by index, so adding, removing or moving an entry means updating those
// numbers too.
std::vector<UIGMCommand::CommandHelp> UIGMCommand::CommandList() {
  // A std::string, because the descriptions below join literals with + and two character pointers
  // cannot be added.
  const std::string t = kGMTarget;
  // Entries with a rule of their own spell it out instead of using GMOnTarget. GoTo, for example,
  // also lets mapID be left empty for the current map, and SendSystemMail takes -1 as targetID for
  // oneself. Values that stand for a choice, such as the four money types of AddMoney, are
  // explained only in these texts.
  return {
      {Syntax("CreatePet", {"targetID", "petID"}), GMOnTarget("Tạo tinh linh có ID tương ứng")},
      {Syntax("AddPetExp", {"targetID", "exp"}), GMOnTarget("Thêm kinh nghiệm cho tinh linh đang xuất chiến")},
      {Syntax("AddPetEnlightenment", {"targetID", "point"}), GMOnTarget("Thêm điểm ngộ tính cho tinh linh đang xuất chiến")},
      {Syntax("AddPetLife", {"targetID", "point"}), GMOnTarget("Thêm điểm tuổi thọ cho tinh linh đang xuất chiến")},
      {Syntax("AddPetJoyful", {"targetID", "point"}), GMOnTarget("Thêm điểm vui vẻ cho tinh linh đang xuất chiến")},
      {Syntax("ReloadServerConfig", {}), "Tải lại tệp cấu hình của máy chủ."},
      {Syntax("ReloadGMList", {}), "Tải lại danh sách GM."},
      {Syntax("Invisiblity", {"state"}), "Trạng thái tàng hình cho bản thân (0 hoặc 1)."},
      {Syntax("Immortality", {"state"}), "Trạng thái bất tử cho bản thân (0 hoặc 1)."},
      {Syntax("CheckCcu", {}), "Kiểm tra số người chơi đang trực tuyến."},
      {Syntax("ClearBag", {}), "Xóa toàn bộ vật phẩm trong túi đồ của bản thân."},
      {Syntax("LoadLua", {"scriptID"}), "Tải lại tệp Lua có ID tương ứng."},
      {Syntax("GenerateCaptcha", {"targetID"}), GMOnTarget("Tạo mã xác nhận")},
      {Syntax("Heal", {"targetID"}), GMOnTarget("Hồi đầy sinh lực và nội lực")},
      {Syntax("PlayerInfo", {"targetID"}), GMOnTarget("Trả về thông tin nhân vật")},
      {Syntax("GoTo", {"targetID", "mapID", "posX", "posY"}),
       "Dịch chuyển người chơi có ID tương ứng hoặc bản thân (nếu bỏ trống " + t +
           ") tới bản đồ có ID tương ứng hoặc bản đồ hiện tại (nếu bỏ trống <color=#fff133>mapID</color>), tại vị "
           "trí chỉ định."},
      {Syntax("AddSeriesState", {"targetID", "stateID", "time"}), GMOnTarget("Thêm trạng thái ngũ hành trong thời gian chỉ định")},
      {Syntax("RemoveSeriesState", {"targetID", "stateID"}), GMOnTarget("Xóa trạng thái ngũ hành")},
      {Syntax("JoinFaction", {"targetID", "factionID"}), GMOnTarget("Gia nhập môn phái có ID tương ứng")},
      {Syntax("AddSkill", {"targetID", "skillID", "level"}), GMOnTarget("Thêm kỹ năng ở cấp độ chỉ định")},
      {Syntax("RemoveSkill", {"targetID", "skillID"}), GMOnTarget("Xóa kỹ năng")},
      {Syntax("AddBuff", {"targetID", "skillID", "level"}), GMOnTarget("Thêm hiệu ứng của kỹ năng ở cấp độ chỉ định")},
      {Syntax("RemoveBuff", {"targetID", "skillID"}), GMOnTarget("Xóa hiệu ứng của kỹ năng")},
      {Syntax("SysChat", {"message"}), "Gửi tin nhắn hệ thống tới kênh trò chuyện của mọi người chơi."},
      {Syntax("SysNotify", {"message"}), "Gửi thông báo hệ thống tới mọi người chơi."},
      {Syntax("CreateItem", {"targetID", "itemID", "quantity"}), GMOnTarget("Tạo vật phẩm với số lượng chỉ định")},
      {Syntax("EquipEnhance", {"targetID", "bagPos", "level"}),
       "Thiết lập cấp độ cường hóa trang bị cho đối tượng có ID tương ứng hoặc bản thân (nếu bỏ trống " + t +
           ") tại vị trí tương ứng trong túi đồ (đánh số từ 0)."},
      {Syntax("AddMoney", {"targetID", "type", "amount"}),
       "Thêm tiền cho đối tượng có ID tương ứng hoặc bản thân (nếu bỏ trống " + t +
           ") tùy vào <color=#fff133>type</color> tương ứng (1: Bạc thường, 2: Bạc khóa, 3: Đồng thường, 4: Đồng khóa)."},
      {Syntax("AddDropItem", {"targetID", "monsterID"}), GMOnTarget("Rơi vật phẩm của quái có ID tương ứng")},
      {Syntax("ResetAllSkillCooldown", {"targetID"}), GMOnTarget("Làm mới thời gian hồi của mọi kỹ năng")},
      {Syntax("StartActivity", {"activityID"}), "Bắt đầu hoạt động có ID tương ứng."},
      {Syntax("StopActivity", {"activityID"}), "Kết thúc hoạt động có ID tương ứng."},
      {Syntax("SetPKValue", {"targetID", "value"}),
       "Thiết lập giá trị sát của đối tượng có ID tương ứng hoặc bản thân (nếu bỏ trống " + t +
           "). Giá trị này phải nằm trong khoảng <color=green>[0-10]</color>."},
      {Syntax("ResetLifeSkillLevelAndExp", {"targetID", "lifeSkillID", "level", "exp"}),
       GMOnTarget("Đặt lại cấp độ và kinh nghiệm kỹ năng sống")},
      {Syntax("SetLifeSkillLevelAndExp", {"targetID", "lifeSkillID", "level", "exp"}),
       "Thiết lập cấp độ và kinh nghiệm kỹ năng sống của đối tượng có ID tương ứng hoặc bản thân (nếu bỏ trống " + t +
           "). Giá trị cấp độ phải nằm trong khoảng <color=green>[0-120]</color>."},
      {Syntax("AddGatherMakePoint", {"targetID", "gatherPoint", "makePoint"}), GMOnTarget("Thêm tinh lực và hoạt lực")},
      {Syntax("SetTempTitle", {"targetID", "title"}),
       "Thiết lập danh hiệu tạm thời (<color=orange>dấu cách</color> được thay thế bởi ký tự <color=orange>_</color>) "
       "cho đối tượng có ID tương ứng hoặc bản thân (nếu bỏ trống " +
           t + ")."},
      {Syntax("SendSystemMail", {"targetID", "title", "content", "items", "boundMoney", "boundToken"}),
       "Gửi Mail cho đối tượng có ID tương ứng hoặc bản thân (nếu <color=#fff133>targetID = -1</color>), tiêu đề và "
       "nội dung  (<color=orange>dấu cách</color> được thay thế bởi ký tự <color=orange>_</color>), kèm danh sách "
       "vật phẩm (ngăn cách bởi ký tự <color=orange>|</color>, thông tin mỗi vật phẩm tương ứng "
       "<color=green>ID_SL_Khóa_CấpCH</color>) và bạc khóa, đồng khóa tương ứng."},
      {Syntax("AddRepute", {"targetID", "reputeID", "value"}), GMOnTarget("Thêm danh vọng loại tương ứng")},
      {Syntax("AddExp", {"targetID", "exp"}), GMOnTarget("Thêm kinh nghiệm")},
      {Syntax("SetLevel", {"targetID", "level"}), GMOnTarget("Thiết lập cấp độ")},
      {Syntax("SetPrayTimes", {"targetID", "value"}), GMOnTarget("Thiết lập số lượt chúc phúc")},
      {Syntax("ModRoleTitle", {"targetID", "method", "titleID"}),
       "Thay đổi (-1: Xóa, 1: Thêm) danh hiệu nhân vật cho người chơi có ID tương ứng hoặc bản thân (nếu " + t +
           " rỗng)."},
      {Syntax("ModSpecialTitle", {"targetID", "method", "titleID"}),
       "Thay đổi (-1: Xóa, 1: Thêm) danh hiệu đặc biệt cho người chơi có ID tương ứng hoặc bản thân (nếu " + t +
           " rỗng)."},
      {Syntax("ResetKnowledgeChallengeQuestions", {"targetID"}), GMOnTarget("Làm mới câu hỏi thử thách kiến thức")},
      {Syntax("ResetXoYo", {"targetID"}), GMOnTarget("Làm mới lượt tham gia Tiêu Dao Cốc")},
      {Syntax("AddXoYoMonthStoragePoint", {"targetID", "point"}), GMOnTarget("Thêm điểm tích lũy tháng Tiêu Dao Cốc")},
      {Syntax("GetXoYoMonthStoragePoint", {"targetID"}), GMOnTarget("Trả về điểm tích lũy tháng Tiêu Dao Cốc")},
      {Syntax("ResetMiJing", {"targetID"}), GMOnTarget("Làm mới lượt tham gia Bí Cảnh")},
      {Syntax("ResetYouLong", {"targetID"}), GMOnTarget("Làm mới lượt tham gia Du Long")},
      {Syntax("UpdateTeamBattleAwardState", {"targetID", "state"}),
       GMOnTarget("Thiết lập trạng thái phần thưởng của chiến đội (0: Không có thưởng, 1: Có thưởng)")},
      {Syntax("ArrangeTeamBattleFinalRound", {}), "Xếp hạng các chiến đội và đưa các chiến đội đứng đầu vào vòng chung kết."},
      {Syntax("ArrangeTeamBattlePlayersRank", {}), "Xếp hạng người chơi tham gia Võ Lâm Liên Đấu."},
      {Syntax("ArrangeTeamBattlePlayersRankAndUpdateAwardsStateToAllTeams", {"state"}),
       "Xếp hạng người chơi và thiết lập trạng thái phần thưởng cho mọi chiến đội."},
      {Syntax("ResetTeamBattleTeamData", {}), "Xóa danh sách chiến đội của Võ Lâm Liên Đấu."},
      {Syntax("StartTeamBattle", {}),
       "Bắt đầu trận đấu của khung giờ hiện tại (không có tác dụng ngoài khung giờ đã định)."},
      {Syntax("ReloadTeamBattle", {}), "Tải lại tệp cấu hình của Võ Lâm Liên Đấu."},
      {Syntax("CreateMonster", {"monsterID", "type"}), "Tạo quái có ID tương ứng tại vị trí của bản thân."},
      {Syntax("RemoveAllMonsters", {}), "Xóa mọi quái trong bản đồ hiện tại."},
      {Syntax("AddXiuLianZhu_Exp", {"targetID", "exp"}), GMOnTarget("Thêm kinh nghiệm Tu Luyện Châu")},
      {Syntax("SetXiuLianZhu_Exp", {"targetID", "exp"}), GMOnTarget("Thiết lập kinh nghiệm Tu Luyện Châu")},
      {Syntax("SetXiuLianZhu_TimeLeft", {"targetID", "hour10"}),
       "Thiết lập số giờ Tu luyện cho người chơi (đơn vị <color=yellow>giờ * 10</color>, ví dụ <color=green>1.5 giờ = "
       "15</color>, <color=green>10 giờ = 100</color>) có ID tương ứng hoặc bản thân (nếu " +
           t + " rỗng)."},
      {Syntax("GetEmperorTombData", {"targetID"}),
       "Trả về thông tin Tần Lăng của người có ID tương ứng hoặc bản thân (nếu " + t +
           " rỗng), gồm thời gian còn lại (giây) và danh sách các tầng đã đi qua (sử dụng Dạ Minh Châu)."},
      {Syntax("ResetEmperorTombTimeLeft", {"targetID"}), GMOnTarget("Làm mới thời gian còn lại ở Tần Lăng")},
      {Syntax("ReloadSpecialEvent", {}), "Tải lại tệp cấu hình của các sự kiện đặc biệt."},
      {Syntax("ReloadLuckyCircle", {}), "Tải lại tệp cấu hình của Vòng Quay May Mắn."},
      {Syntax("GetLuckyCircleTotalTurn", {"targetID"}), GMOnTarget("Trả về tổng số lượt quay Vòng Quay May Mắn")},
      {Syntax("SetLuckyCircleTotalTurn", {"targetID", "totalTurn"}), GMOnTarget("Thiết lập tổng số lượt quay Vòng Quay May Mắn")},
      {Syntax("ReloadSeashellCircle", {}), "Tải lại tệp cấu hình của Vòng Quay Vỏ Sò."},
  };
}

// The rows are held as handles and given out as plain pointers. BuildList drops the old rows, so a
// caller should fetch them again after a rebuild rather than keep them.
std::vector<UIGMCommand_Item*> UIGMCommand::Rows() const { return LiveWindowRows(rows_); }

// Does the work needed once per console. What has to happen at each showing belongs in OnEnable.
void UIGMCommand::Start() {
  // The callbacks capture a handle instead of the bare pointer, so a click that comes after the
  // console is gone finds it empty and does nothing.
  engine::Handle<UIGMCommand> self(this);
  if (UIButton_Process) UIButton_Process->onClick.Subscribe([self] {
    if (self) self->Process();
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Runs a local copy, so the function being run stays alive even if the handler replaces Close
    // or destroys the console.
    if (std::function<void()> close = self->Close) close();
  });
  BuildList();
}

void UIGMCommand::OnEnable() {
  // Tied to the change from hidden to shown, so text typed in a console that stays visible is not
  // lost.
  if (UIInput_Command) UIInput_Command->SetText("");
}

void UIGMCommand::BuildList() {
  // Old rows go first, then whatever else lies under the list object, so building again does not
  // double the list. Without a list object the console has no rows, but typing and sending still
  // work.
  DropWindowRows(rows_);
  if (!scrollViewTransform) return;
  CanvasManager::DestroyChildren(scrollViewTransform);
  engine::Handle<UIGMCommand> self(this);
  for (const auto& [syntax, description] : commands) {
    UIGMCommand_Item* row = AddWindowRow<UIGMCommand_Item>(scrollViewTransform.get(), "GM console");
    // A row that cannot be made ends the loop. The rows made so far stay and are still laid out
    // below.
    if (!row) break;
    row->SetCommand(syntax);
    row->SetDescription(description);
    // For AddExp the first space is at index 6, so the first six characters are kept. CheckCcu has
    // no space: find returns npos and substr then takes the whole string.
    const std::string word = syntax.substr(0, syntax.find(' '));
    // The word is captured by value because the local is gone by the time the button is clicked.
    // Pasting replaces the whole input, so parameters typed before are lost and have to be entered
    // after the word.
    row->Paste = [self, word] {
      if (self && self->UIInput_Command) self->UIInput_Command->SetText(word);
    };
    rows_.emplace_back(row);
  }
  // Started after the loop, so one layout pass covers the whole list.
  StartSequence(RebuildLayoutLater());
}

void UIGMCommand::Process() {
  // A missing input field reads as empty text and so ends in the same notification as an empty
  // line. Nothing is trimmed: a line of spaces counts as a command and is passed on.
  const std::string text = UIInput_Command ? UIInput_Command->text() : std::string();
  if (text.empty()) {
    RBGlobal::AddNotification("Chưa nhập lệnh GM!!!");
    return;
  }
  // The input keeps its text, so a command can be sent again or edited. With no callback set, the
  // line goes nowhere and no notification appears.
  if (std::function<void(const std::string&)> process = ProcessGMCommand) process(text);
}

engine::Sequence UIGMCommand::RebuildLayoutLater() {
  // Puts the rebuild two frames after the rows were made, once BuildList has set their texts,
  // instead of in the middle of building.
  co_await engine::WaitForFrames{2};
  // Checked again after the wait, since the list object may be gone by then. A list object without
  // a layout group is simply left alone.
  if (scrollViewTransform)
    if (auto* layout = scrollViewTransform->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
