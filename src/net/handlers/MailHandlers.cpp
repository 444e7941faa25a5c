/*
 * Keeps the player's mail list in step with the server's replies and tells the player when a
 * request fails. A list reply replaces Global::Data->MailDataList as a whole; the data, fetch and
 * delete replies then change it by mail id. Until a list has arrived there is nothing to change,
 * and FindMail returns null. RegisterMailHandlers ties each command to its handler and sets the
 * form its payload must have.
 */
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Used both for an id that is not listed and for a record that cannot be read.
constexpr const char* kMailNotFound = "Không tìm thấy dữ liệu thư!";

// Gives the first mail with the id, or null without a list or a match. The pointer leads into the
// vector, so it must not be kept across a new list or a deletion.
MailData* FindMail(int mailID) {
  auto& list = Global::Data->MailDataList;
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [mailID](const MailData& m) { return m.mailid() == mailID; });
  return it == list->end() ? nullptr : &*it;
}

// The mail window, refreshed or opened with the list, waits for the window.
void GetMailList(PlayZone&, std::vector<MailData>& mails) { Global::Data->MailDataList = std::move(mails); }

void GetMailData(PlayZone&, MailData& mail) {
  MailData* listed = FindMail(mail.mailid());
  if (!listed) {
    RBGlobal::AddNotification(kMailNotFound);
    return;
  }
  // Copies the read mark, goods and content; the goods replace the listed ones and are not added
  // to them. Other members, such as boundmoney, keep the list's values.
  listed->set_isread(mail.isread());
  *listed->mutable_goodslist() = mail.goodslist();
  listed->set_content(mail.content());
}

// Fields: result, a number not read, mail id.
void FetchMailGoods(PlayZone&, const FieldView& fields) {
  // Both numbers are read before anything changes, so "1:0:x" clears nothing.
  const int result = fields.Number(0);
  const int mailID = fields.Number(2);
  switch (result) {
    case 1:
      if (MailData* mail = FindMail(mailID)) {
        // Clears the attachment mark, both amounts and the goods together, so the mail no longer
        // offers what was taken. An id that is not listed is passed over silently.
        mail->set_hasfetchattachment(0);
        mail->set_boundtoken(0);
        mail->set_boundmoney(0);
        mail->clear_goodslist();
      }
      return;
    case -125:
      RBGlobal::AddNotification("Túi đã đầy, không thể nhận vật phẩm đính kèm!");
      return;
    case -121:
    case -120:
      RBGlobal::AddNotification("Thư này không có vật phẩm hoặc tiền đính kèm!");
      return;
    case -115:
      RBGlobal::AddNotification("Thư này không gửi cho bạn!");
      return;
    case -100:
      RBGlobal::AddNotification("Thư không tồn tại!");
      return;
    // Catches 0 as well, since success is 1 here: "0:1:2" is told as error 0.
    default:
      RBGlobal::AddNotification(fmt::format("Không thể nhận vật phẩm đính kèm, mã lối: {0}!", result));
      return;
  }
}

// Fields: role id (not read), mail id, result.
void DeleteMail(PlayZone&, const FieldView& fields) {
  const int mailID = fields.Number(1);
  const int result = fields.Number(2);
  // Two results are refusals; any other number, such as 0, removes the mail.
  if (result == -101) {
    RBGlobal::AddNotification("Có vật phẩm đính kèm hoặc tiền chưa nhận, không thể xóa thư!");
  } else if (result == -100) {
    RBGlobal::AddNotification("Thư không tồn tại!");
  } else if (auto& list = Global::Data->MailDataList) {
    // Removes all mails with the id, so a list of 1, 2, 1, 3 becomes 2, 3 when mail 1 is deleted.
    std::erase_if(*list, [mailID](const MailData& m) { return m.mailid() == mailID; });
  }
}

}  // namespace

// The cases of mail.
void RegisterMailHandlers(CommandRegistry& registry) {
  registry.OnList<MailData>(CMD_SPR_GETUSERMAILLIST, GetMailList);
  // The last argument runs when the record cannot be read, in place of GetMailData.
  registry.OnRecord<MailData>(CMD_SPR_GETUSERMAILDATA, GetMailData,
                              [](PlayZone&) { RBGlobal::AddNotification(kMailNotFound); });
  // With exactly three fields required, the handlers can read index 2; a shorter payload such as
  // "1:3" is dropped.
  registry.OnFields(CMD_SPR_FETCHMAILGOODS, FieldRule::Exactly(3), FetchMailGoods);
  registry.OnFields(CMD_SPR_DELETEUSERMAIL, FieldRule::Exactly(3), DeleteMail);
}

}  // namespace game
