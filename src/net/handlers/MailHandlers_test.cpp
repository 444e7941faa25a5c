/*
 * Replays the server's mail replies and checks the stored mail list and the notifications shown.
 * Each test first fills Global::Data->MailDataList through a list reply, except for one check made
 * before a list exists, and then sends replies that change or refuse to change single mails. Mail
 * builds the entries with nonzero attachments, so that both clearing and leaving alone can be
 * seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// A goodsID of 0 adds no goods; the mark, 500 money and 20 tokens are set in any case.
MailData Mail(int id, int goodsID = 0) {
  MailData m;
  m.set_mailid(id);
  m.set_content("thư " + std::to_string(id));
  m.set_hasfetchattachment(1);
  m.set_boundmoney(500);
  m.set_boundtoken(20);
  if (goodsID) m.add_goodslist()->set_goodsid(goodsID);
  return m;
}

// value() throws when no list is stored, so a missing list fails the test and is not mistaken for
// an empty one.
std::vector<int> MailIds() {
  std::vector<int> ids;
  for (const auto& m : Global::Data->MailDataList.value()) ids.push_back(m.mailid());
  return ids;
}

TEST(MailHandlersTest, AMailsDataIsCopiedIntoTheListedMailOrToldMissing) {
  CanvasReplay r;
  r.Receive(CMD_SPR_GETUSERMAILDATA, Mail(1).SerializeAsString());  // no list yet
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Không tìm thấy dữ liệu thư!"});

  r.Receive(CMD_SPR_GETUSERMAILLIST, ListPayload(std::vector{Mail(1), Mail(2)}));
  EXPECT_EQ(MailIds(), (std::vector<int>{1, 2}));

  // Mail 2 comes back with values unlike the listed ones, so every copied member shows.
  MailData read;
  read.set_mailid(2);
  read.set_isread(1);
  read.set_content("nội dung");
  read.set_boundmoney(9);  // not a member that is copied
  read.add_goodslist()->set_goodsid(77);
  r.Receive(CMD_SPR_GETUSERMAILDATA, read.SerializeAsString());
  // The reply edits the stored mail in place, so index 1 is still mail 2.
  const MailData& listed = Global::Data->MailDataList->at(1);
  EXPECT_EQ(listed.isread(), 1);
  EXPECT_EQ(listed.content(), "nội dung");
  ASSERT_EQ(listed.goodslist_size(), 1);
  EXPECT_EQ(listed.goodslist(0).goodsid(), 77);
  // The listed 500 stays although the reply says 9.
  EXPECT_EQ(listed.boundmoney(), 500);
  EXPECT_EQ(Global::Data->MailDataList->at(0).content(), "thư 1");

  // Mail 3 is not listed and the next record is damaged. Together with the reply before the list,
  // that makes three equal notifications.
  read.set_mailid(3);
  r.Receive(CMD_SPR_GETUSERMAILDATA, read.SerializeAsString());
  r.Receive(CMD_SPR_GETUSERMAILDATA, "\x0A\x05");  // cut short
  EXPECT_EQ(r.Notifications(), std::vector<std::string>(3, "Không tìm thấy dữ liệu thư!"));
}

TEST(MailHandlersTest, FetchingClearsOnlyThatMailsAttachmentsOrTellsWhy) {
  // Results -121 and -120 share a text, while 0 and -7 have none of their own and are told with
  // the number.
  struct Case {
    const char* text;
    const char* told;
  } failures[] = {
      {"-125:1:2", "Túi đã đầy, không thể nhận vật phẩm đính kèm!"},
      {"-121:1:2", "Thư này không có vật phẩm hoặc tiền đính kèm!"},
      {"-120:1:2", "Thư này không có vật phẩm hoặc tiền đính kèm!"},
      {"-115:1:2", "Thư này không gửi cho bạn!"},
      {"-100:1:2", "Thư không tồn tại!"},
      {"0:1:2", "Không thể nhận vật phẩm đính kèm, mã lối: 0!"},
      {"-7:1:2", "Không thể nhận vật phẩm đính kèm, mã lối: -7!"},
  };
  CanvasReplay r;
  r.Receive(CMD_SPR_GETUSERMAILLIST, ListPayload(std::vector{Mail(1, 5), Mail(2, 6)}));
  for (const auto& c : failures) {
    r.Receive(CMD_SPR_FETCHMAILGOODS, c.text);
    EXPECT_EQ(r.LastNotification(), c.told) << c.text;
  }
  // The reference stays valid through the fetches below because they change the mail without
  // adding or removing entries.
  const MailData& two = Global::Data->MailDataList->at(1);
  EXPECT_EQ(two.hasfetchattachment(), 1) << "failures keep the attachments";
  EXPECT_EQ(two.goodslist_size(), 1);

  const std::size_t told = r.Notifications().size();
  // Result 1 for mail 2 empties its attachments but keeps its content, and mail 1 must be
  // untouched.
  r.Receive(CMD_SPR_FETCHMAILGOODS, "1:x:2");  // the middle number is not read
  EXPECT_EQ(two.hasfetchattachment(), 0);
  EXPECT_EQ(two.boundtoken(), 0);
  EXPECT_EQ(two.boundmoney(), 0);
  EXPECT_EQ(two.goodslist_size(), 0);
  EXPECT_EQ(two.content(), "thư 2");
  const MailData& one = Global::Data->MailDataList->at(0);
  EXPECT_EQ(one.hasfetchattachment(), 1);
  EXPECT_EQ(one.boundmoney(), 500);
  EXPECT_EQ(one.goodslist_size(), 1);

  // An unreadable id drops the command, and the unlisted id 9 matches nothing. Neither may touch
  // mail 1 or add a notification.
  r.Receive(CMD_SPR_FETCHMAILGOODS, "1:0:x");
  r.Receive(CMD_SPR_FETCHMAILGOODS, "1:0:9");
  EXPECT_EQ(one.goodslist_size(), 1);
  EXPECT_EQ(r.Notifications().size(), told) << "a fetched mail is not told";
}

TEST(MailHandlersTest, DeletingRemovesEveryMailOfTheIdOrTellsWhy) {
  CanvasReplay r;
  // Id 1 is listed twice, to show that a deletion is not limited to the first match.
  r.Receive(CMD_SPR_GETUSERMAILLIST, ListPayload(std::vector{Mail(1), Mail(2), Mail(1), Mail(3)}));
  // The last field is the result. After -101 and -100 the list must still hold all four mails in
  // order.
  r.Receive(CMD_SPR_DELETEUSERMAIL, "1:1:-101");
  EXPECT_EQ(r.LastNotification(), "Có vật phẩm đính kèm hoặc tiền chưa nhận, không thể xóa thư!");
  r.Receive(CMD_SPR_DELETEUSERMAIL, "1:1:-100");
  EXPECT_EQ(r.LastNotification(), "Thư không tồn tại!");
  EXPECT_EQ(MailIds(), (std::vector<int>{1, 2, 1, 3}));

  // Result 0 deletes: both mails with id 1 go, and the rest keep their order.
  r.Receive(CMD_SPR_DELETEUSERMAIL, "1:1:0");
  EXPECT_EQ(MailIds(), (std::vector<int>{2, 3}));
  // An unreadable id and a payload of two fields are both dropped, so mail 3 stays and the two
  // earlier notifications remain the only ones.
  r.Receive(CMD_SPR_DELETEUSERMAIL, "1:x:0");
  r.Receive(CMD_SPR_DELETEUSERMAIL, "1:3");
  EXPECT_EQ(MailIds(), (std::vector<int>{2, 3}));
  EXPECT_EQ(r.Notifications().size(), 2u);
}

}  // namespace
}  // namespace game
