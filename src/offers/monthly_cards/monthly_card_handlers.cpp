/*
 * Pays for a card through the shared cash flow and handles the server's answer. PurchaseCard hands
 * over the product, the command, a function that makes the request from the payment's payload, and
 * OnAnswer_, which either reports a failure or plays the awards and tells the facade.
 */
#include "offers/monthly_cards/monthly_card_handlers.h"

#include "app/model/purchase_records.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void MonthlyCardPurchaseHandler::PurchaseCard(int cardId) {
  const MonthlyCardDefine define = defines_->GetDefine(cardId);
  cash_->StartFlow<PurchaseMonthlyCardCommand>(
      {.IAPGoodsType = IAPProductType::MonthlyCard,
       .IAPGoodsID = cardId,
       .Price = ToText(define.GoodsPayment.Price),
       .Name = texts_->GetTextByKey(Format("MonthlyCardTitle{0}", cardId)),
       .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildMonthlyCardDefine(cardId)},
      *purchase_,
      [cardId](const std::string& payload) { return PurchaseMonthlyCardPackage{.CardID = cardId, .Payload = payload}; },
      // The card is bought from its row, which opens no dialog.
      {this, &MonthlyCardPurchaseHandler::OnAnswer_}, {});
}

// On failure nothing else happens: no awards play and no callback runs, so the facade doesn't ask
// for the states again.
void MonthlyCardPurchaseHandler::OnAnswer_(const PurchaseMonthlyCardResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp"});
  // Registered before the flow starts, so an end that comes at once is still heard.
  performance_->RegisterOnFlowEndOnce(onAwardFlowEnd_);
  performance_->StartFlow(answer.AppliedAwards);
  onPurchaseSucceed_();
}

}  // namespace zandrel
