// The game screen's side of face-to-face trade and the player stalls: the server's answers to their
// requests and the windows' openers; what the windows read is kept in GData.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/inventory/UIExchange.h"
#include "ui/inventory/UIPlayerShop_Buy.h"
#include "ui/inventory/UIPlayerShop_Sell.h"
#include "ui/inventory/UIPlayerShop_SetShopName.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

// Trade operations, in both directions.
constexpr int kTradeRequest = 1, kTradeRefuse = 2, kTradeAccept = 3, kTradeCancel = 4, kTradeOfferItem = 5,
              kTradeTakeBackItem = 6, kTradeOfferMoney = 7, kTradeConfirm = 11, kTradeUnconfirmed = 12,
              kTradeDone = 13;
// Stall operations: a request and its answer carry the same number.
constexpr int kStallOpen = 1, kStallStart = 2, kStallClose = 3, kStallPutOnSale = 4, kStallTakeOffSale = 5,
              kStallSetName = 6, kStallBrowse = 7, kStallBuy = 8;

// Common exit for the stall requests; without a game session nothing is sent. The meaning of value
// and text depends on the operation: value is an item ID when putting on or taking off sale and a
// role ID when browsing or buying, and -1 where neither applies. Text carries a price, a stall
// name or an item ID.
void SendStall(int operation, std::int64_t value, const std::string& text) {
  if (GameInstance::Game) GameInstance::Game->SpriteGoodsInstall(operation, value, text);
}

// Common exit for the trade requests, dropped when there is no session. The value is the exchange
// ID for accept, refuse, cancel, confirm and done, but the item ID for item steps and the amount
// for money.
void SendTrade(int partnerID, int operation, int value) {
  if (GameInstance::Game) GameInstance::Game->SpriteGoodsExchange(partnerID, operation, value);
}

// The value -1 means no trade is running; ProcessGoodsExchange writes the same value back when a
// trade ends.
int CurrentExchangeID() { return Global::Data ? Global::Data->ExchangeID : -1; }

void Tell(std::string_view text) { RBGlobal::AddNotification(text); }

// The leader's own request to trade, refused.
std::string OwnRequestError(int code) {
  // Reached only with negative results, since a result of 0 or more is a new exchange ID. Codes -4
  // and -3 share one text, and an unlisted code is shown as its number.
  switch (code) {
    case -10:
      return "Đã gửi yêu cầu giao dịch đến đối phương trước đó, hãy kiên nhẫn chờ phản hồi!";
    case -4:
    case -3:
      return "Khoảng cách đến đối phương quá xa!";
    case -2:
      return "Đối phương đang thực hiện giao dịch cùng người khác!";
    case -1:
      return "Đối phương đã Offline, không thể thực hiện giao dịch!";
    default:
      return fmt::format("Gửi yêu cầu giao dịch thất bại, mã lỗi: {0}!", code);
  }
}

// The leader's acceptance, refused.
std::string OwnAcceptError(int code) {
  switch (code) {
    case -4:
    case -3:
      return "Khoảng cách đến đối phương quá xa!";
    case -2:
      return "Đối phương đang thực hiện giao dịch cùng người khác!";
    case -1:
      return "Đối phương đã Offline, không thể giao dịch!";
    default:
      return fmt::format("Giao dịch thất bại, mã lỗi: {0}!", code);
  }
}

// The partner's acceptance, refused.
std::string PartnerAcceptError(int code) {
  switch (code) {
    // Here -10 says that the leader is already trading; in OwnRequestError the same code means
    // that a request is already waiting, so the tables cannot be merged.
    case -10:
      return "Bạn đang thực hiện giao dịch, không thể thực hiện thêm!";
    case -4:
    case -3:
      return "Khoảng cách quá xa!";
    case -2:
      return "Đối phương đang tiến hành giao dịch cùng người khác!";
    case -1:
      return "Đối phương đã Offline, không thể thực hiện giao dịch!";
    default:
      return fmt::format("Giao dịch thất bại, mã lỗi: {0}!", code);
  }
}

// A failed exchange step, seen from the role that acted; codes not listed say nothing.
std::string DoneError(bool own, int code) {
  // The codes are relative to the acting role, so the two tables swap sides. Code -1 means the
  // partner's bag is full when the leader acted, but the leader's own bag is full when the partner
  // acted.
  if (own) {
    switch (code) {
      case -1:
      case -1001:
        return "Giao dịch thất bại, túi đồ của đối phương đã đầy!";
      case -2:
        return "Giao dịch thất bại, số bạc mang theo không đủ!";
      case -11:
      case -1011:
        return "Giao dịch thất bại, túi đồ của bạn đã đầy!";
      case -12:
        return "Giao dịch thất bại, số bạc của đối phương mang theo không đủ!";
      default:
        return "";
    }
  }
  switch (code) {
    case -1:
      return "Giao dịch thất bại, túi của bạn đã đầy!";
    case -2:
      return "Giao dịch thất bại, số bạc của đối phương mang theo không đủ!";
    case -11:
      return "Giao dịch thất bại, túi của đối phương đã đầy!";
    default:
      // The empty text makes ProcessGoodsExchange skip the notification, though the trade is still
      // closed.
      return "";
  }
}

// The box keeps the request's values; its buttons answer on whatever session is current then.
void AskToTrade(int partnerID, const std::string& name, int exchangeID) {
  RBGlobal::ShowMessageBox(
      "Yêu cầu giao dịch", fmt::format("<color=#47b9ff>{0}</color> muốn giao dịch cùng bạn, xác nhận không?", name),
      [partnerID, exchangeID] {
        // The ID is stored before the acceptance is sent, because the trade window's cancel,
        // confirm and exchange buttons read it from GData later. Refusing leaves the stored ID
        // alone.
        if (Global::Data) Global::Data->ExchangeID = exchangeID;
        SendTrade(partnerID, kTradeAccept, exchangeID);
      },
      [partnerID, exchangeID] { SendTrade(partnerID, kTradeRefuse, exchangeID); });
}

}  // namespace

void PlayZone::ProcessGoodsExchange(const FieldView& fields) {
  // Field 0 has two uses: for a request it carries the exchange ID, and a negative value is an
  // error code.
  const int result = fields.Number(0);
  const int actor = fields.Number(1);
  const int other = fields.Number(2);
  const int operation = fields.Number(3);
  std::shared_ptr<RoleData> leader = GData::RoleData();
  if (!leader || !Global::Data) return;
  GData& data = *Global::Data;
  // Field 1 is the role that acted: the leader's own steps come back with the partner second.
  const bool own = actor == leader->roleid();
  // The partner is whichever of the two roles is not the leader. If the leader is 7, fields 7 and
  // 9 make this the leader's own step and 9 the partner; fields 9 and 7 give the same partner but
  // not an own step.
  const int partnerID = own ? other : actor;
  std::shared_ptr<RoleData> partner = GData::OtherRoleRecord(partnerID);

  // The trade's end closes it even when the partner has left the area: the server has ended it.
  if (operation == kTradeDone || (!own && operation == kTradeCancel)) {
    // The window, the ID and the exchange data are cleared together whatever the result, so a
    // failed final step also ends the trade on the client.
    CloseUIExchange();
    data.ExchangeID = -1;
    data.ExchangeDataItem.reset();
    // A cancel is tested first because its text does not depend on the result; only a finished
    // trade is split into success and failure.
    std::string text = operation == kTradeCancel ? "Đối phương đã hủy giao dịch!"
                       : result >= 0             ? "Giao dịch thành công!"
                                                 : DoneError(own, result);
    if (!text.empty()) Tell(text);
    return;
  }
  // The remaining steps need the partner's record, so they are dropped when it is not known. The
  // end of a trade was handled above for that reason.
  if (!partner) return;
  const std::string& name = partner->rolename();

  if (own) {
    switch (operation) {
      case kTradeRequest:
        if (result >= 0) {
          // The ID must be kept now: when the partner accepts, the window opens without setting it
          // again.
          data.ExchangeID = result;
        } else {
          Tell(OwnRequestError(result));
        }
        return;
      case kTradeAccept:
        if (result >= 0) {
          // The ID was already stored when the player agreed in AskToTrade's box, so only the
          // window is left to open.
          ShowUIExchange(partnerID);
        } else {
          Tell(OwnAcceptError(result));
        }
        return;
      case kTradeUnconfirmed:
        Tell(fmt::format("Bạn đã hủy xác nhận giao dịch với {0}", name));
        return;
      default:
        // The leader's other steps, such as an offered item or a cancel, give no message here.
        return;
    }
  }
  switch (operation) {
    case kTradeRequest:
      // For an incoming request the result is the exchange ID, which the box sends back with
      // either answer.
      AskToTrade(partnerID, name, result);
      return;
    case kTradeRefuse:
      Tell("Đối phương từ chối giao dịch cùng bạn!");
      return;
    case kTradeAccept:
      if (result >= 0) {
        ShowUIExchange(partnerID);
      } else {
        Tell(PartnerAcceptError(result));
      }
      return;
    case kTradeUnconfirmed:
      Tell("Đối phương đã hủy xác nhận!");
      return;
    default:
      return;
  }
}

void PlayZone::ProcessGoodsStall(const FieldView& fields) {
  const int result = fields.Number(0);
  const int roleID = fields.Number(1);
  const int operation = fields.Number(2);
  std::shared_ptr<RoleData> leader = GData::RoleData();
  // Only answers about the leader's own requests count; one that names another role is ignored.
  if (!leader || leader->roleid() != roleID || !Global::Data) return;
  GData& data = *Global::Data;
  switch (operation) {
    case kStallOpen:
      if (result >= 0) {
        // The naming dialog opens only if the stall's data is already in GData; otherwise the
        // answer has no visible effect.
        if (data.StallDataItem) ShowUIPlayerShop_SetShopName();
        return;
      }
      Tell(result == -9   ? std::string("Cần đạt tối thiểu cấp 10 mới có thể bày bán!")
           : result == -8 ? std::string("Nơi này không thể bày bán được!")
                          : fmt::format("Yêu cầu mở gian hàng thất bại, mã lỗi: {0}!", result));
      return;
    case kStallStart:
      if (result >= 0) {
        // The last step of opening a stall: the open answer shows the naming dialog, the name
        // answer sends the start request, and this answer shows the selling window.
        ShowUIPlayerShop_Sell();
      } else {
        Tell(fmt::format("Bắt đầu mở bán thất bại, mã lỗi: {0}!", result));
      }
      return;
    case kStallClose:
      // A refused close leaves the stall open on the server, so the client keeps it too.
      if (result >= 0) {
        data.StallDataItem.reset();
      } else {
        Tell(fmt::format("Hủy gian hàng thất bại, mã lỗi: {0}!", result));
      }
      return;
    case kStallSetName:
      // The stall has its name, so the next request starts the sale, subject to the local checks
      // in RequestOpenMyShop.
      RequestOpenMyShop();
      return;
    case kStallBrowse:
      if (result >= 0) {
        ShowUIPlayerShop_Buy();
        return;
      }
      Tell(result == -1   ? std::string("Không tìm thấy người chơi tương ứng!")
           : result == -2 ? std::string("Không tìm thấy gian hàng tương ứng!")
                          : fmt::format("Hiển thị gian hàng thất bại, mã lỗi: {0}!", result));
      return;
    case kStallBuy:
      // A successful purchase needs no message or window change from this handler.
      if (result >= 0) return;
      // The code -13 must be tested before the range, since it also satisfies <= -11. So -13
      // reports too little money, -12 reports an item already sold, and -5 shows its number.
      Tell(result == -13  ? std::string("Số tiền mang theo không đủ!")
           : result <= -11 ? std::string("Mặt hàng này đã được người khác mua rồi!")
                           : fmt::format("Mua hàng thất bại, mã lỗi: {0}!", result));
      return;
    default:
      return;
  }
}

void PlayZone::RequestOpenMyShop() {
  // Both checks run locally before anything is sent: without stall data there is nothing to start,
  // and a mounted leader is told why the stall cannot open.
  if (!Global::Data || !Global::Data->StallDataItem) {
    Tell("Mở gian hàng thất bại!");
    return;
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role && role->isriding()) {
    Tell("Trong trạng thái cưỡi không thể mở sạp hàng!");
    return;
  }
  SendStall(kStallStart, -1, "");
}

void PlayZone::ShowUIPlayerShop_SetShopName() {
  ::game::UIPlayerShop_SetShopName* dialog = UIPlayerShop_SetShopName.Open();
  if (!dialog) return;
  // Leaving the dialog gives up the stall the server holds open for it.
  dialog->Close = [this] {
    SendStall(kStallClose, -1, "");
    CloseUIPlayerShop_SetShopName();
  };
  dialog->Accept = [this](const std::string& name) {
    // The dialog closes without waiting; the answer to the name continues the opening in
    // ProcessGoodsStall.
    SendStall(kStallSetName, -1, name);
    CloseUIPlayerShop_SetShopName();
  };
}

void PlayZone::ShowUIPlayerShop_Sell() {
  ::game::UIPlayerShop_Sell* window = UIPlayerShop_Sell.Open();
  if (!window) return;
  window->Close = [this] {
    // A stall the client no longer knows has nothing left to close on the server.
    if (!Global::Data || !Global::Data->StallDataItem) {
      CloseUIPlayerShop_Sell();
      return;
    }
    // The stall's data is not dropped on confirmation. It stays until the server's answer to the
    // close succeeds, while the window itself closes at once.
    RBGlobal::ShowMessageBox(
        "Đóng cửa hàng", "Xác nhận đóng cửa hàng?",
        [this] {
          SendStall(kStallClose, -1, "");
          CloseUIPlayerShop_Sell();
        },
        true);
  };
  window->AddItemToSell = [](const GoodsData& item, std::int32_t price) {
    // Prices below 1 are dropped without a message. Item 42 at price 500 is sent as value 42 and
    // text "500".
    if (price >= 1) SendStall(kStallPutOnSale, item.id(), std::to_string(price));
  };
  window->RemoveItemFromSell = [](const GoodsData& item) { SendStall(kStallTakeOffSale, item.id(), ""); };
}

void PlayZone::ShowUIPlayerShop_Buy() {
  ::game::UIPlayerShop_Buy* window = UIPlayerShop_Buy.Open();
  if (!window) return;
  window->Close = [this] {
    CloseUIPlayerShop_Buy();
    // The browsed stall's data goes with the window, and Buy refuses to send without it.
    if (Global::Data) Global::Data->OtherStallDataItem.reset();
  };
  window->Buy = [](const GoodsData& item) {
    if (!Global::Data || !Global::Data->OtherStallDataItem) return;
    // The seller's role ID takes the value and the item ID goes as text, the reverse of putting on
    // sale. Buying item 42 from role 9 sends 9 and "42".
    SendStall(kStallBuy, Global::Data->OtherStallDataItem->roleid(), std::to_string(item.id()));
  };
}

void PlayZone::RequestOpenTargetShop(std::int32_t roleID) {
  // A player with no local record is refused without asking the server. The server can still
  // answer that the player or the stall was not found.
  if (!GData::OtherRoleRecord(roleID)) {
    Tell("Không tìm thấy người chơi tương ứng!");
    return;
  }
  SendStall(kStallBrowse, roleID, "");
}

void PlayZone::ShowUIExchange(std::int32_t partnerID) {
  ::game::UIExchange* window = UIExchange.Open();
  if (!window) return;
  // The partner's ID is also copied into the callbacks below, so their requests stay addressed to
  // this partner.
  window->PartnerID = partnerID;
  window->Close = [this, partnerID] {
    // The exchange ID is read at the press, not captured, so it is the one GData holds at that
    // moment.
    SendTrade(partnerID, kTradeCancel, CurrentExchangeID());
    CloseUIExchange();
  };
  window->AddItemToExchangeField = [partnerID](const GoodsData* item) {
    if (!item || item->gcount() <= 0) {
      Tell("Vật phẩm không tồn tại!");
      return;
    }
    // A binding value of 1 marks a locked item, which may not be offered; removing an item below
    // makes no such check.
    if (item->binding() == 1) {
      Tell("Vật phẩm đã khóa, không thể đặt lên!");
      return;
    }
    SendTrade(partnerID, kTradeOfferItem, item->id());
  };
  window->RemoveItemFromExchangeField = [partnerID](const GoodsData* item) {
    if (!item || item->gcount() <= 0) {
      Tell("Vật phẩm không tồn tại!");
      return;
    }
    SendTrade(partnerID, kTradeTakeBackItem, item->id());
  };
  window->AddMoneyToExchangeField = [partnerID](std::int32_t amount) {
    std::shared_ptr<RoleData> role = GData::RoleData();
    // The whole purse may be offered: with 100 carried, 100 passes and 101 is refused. A missing
    // role gets the same message as too little money.
    if (!role || amount > role->money()) {
      Tell("Số bạc mang theo không đủ!");
      return;
    }
    SendTrade(partnerID, kTradeOfferMoney, amount);
  };
  window->Confirm = [partnerID] { SendTrade(partnerID, kTradeConfirm, CurrentExchangeID()); };
  // The closing step is separate from Confirm and carries the same exchange ID. The window stays
  // open until the server's kTradeDone answer closes it.
  window->Exchange = [partnerID] { SendTrade(partnerID, kTradeDone, CurrentExchangeID()); };
}

}  // namespace game
