#include "offers/monthly_cards/monthly_card_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/purchase_records.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(MonthlyCardContentView)
REGISTER_VIEW(MonthlyCardView)

void MonthlyCardContentView::SetContent(const MonthlyCardContentData& data) {
  title_->SetText(data.Title);
  noAds_->SetActive(data.CardID == MonthlyCardPurchaseStateParser::kNoAdsCardId);
  nowTitle_->SetText(data.ImmediatelyAwardTitle);
  nowNumber_->SetText(ToText(data.ImmediatelyAwardNumber));
  rewardInfo_->SetText(data.RewardInfo);
  dailyNumber_->SetText(ToText(data.DailyAwardNumber));
  daily_->SetActive(data.CardID != MonthlyCardPurchaseStateParser::kNoAdsCardId);
  remainTitle_->SetText(data.RemainDayTitle);
  remainContent_->SetText(data.RemainDayContent);
  purchaseText_->SetText(data.PurchaseContent);
  price_->SetData(data.PriceData);
  activatedText_->SetText(data.ActivateContent);
  offer_->SetActive(!data.IsPurchased && !data.IsResumePurchase);
  activated_->SetActive(data.IsPurchased && !data.IsResumePurchase);
}

MonthlyCardContentView& MonthlyCardView::AddCard() {
  return BuildView<MonthlyCardContentView>(MonthlyCardContentView::kTemplate, *cards_);
}

MonthlyCardContentData MonthlyCardBuilder::Build_(const MonthlyCardDefine& define, const GoodsPayment& payment) const {
  const bool isNoAds = define.CardID == MonthlyCardPurchaseStateParser::kNoAdsCardId;
  return {.CardID = define.CardID,
          .Title = texts_->GetTextByKey(Format("MonthlyCardTitle{0}", define.CardID)),
          .ImmediatelyAwardTitle = texts_->GetTextByKey("MonthlyCardGiveNow"),
          .ImmediatelyAwardNumber = awards_->GetFirstAwardNumber(define.ImmediatelyAwardID),
          .RewardInfo = texts_->GetTextByKey(isNoAds ? "MonthlyCardRemoveAds" : "MonthlyCardDaily"),
          .DailyAwardNumber = define.HasDailyAward ? awards_->GetFirstAwardNumber(define.DailyAwardID) : 0,
          .RemainDayTitle = texts_->GetTextByKey("MonthlyCardDuration"),
          .PurchaseContent = texts_->GetTextByKey("MonthlyCardPurchase"),
          .PriceData = store_->GetGoodsPriceContent(payment.PaymentType, payment.Price),
          .ActivateContent = texts_->GetTextByKey("MonthlyCardActivate")};
}

std::vector<MonthlyCardContentData> MonthlyCardBuilder::GetCardDatas() const {
  std::vector<MonthlyCardContentData> cards;
  for (const MonthlyCardDefine& define : defines_->GetDefines()) {
    MonthlyCardContentData data = Build_(define, vouchers_->ConvertToVoucherPaymentIfPossible(define.GoodsPayment));
    data.IsPurchased = states_->IsCardPurchased(define.CardID);
    data.RemainDayContent = texts_->GetTextByKey("MonthlyCardTimeLeft_1", states_->GetRemainDays(define));
    cards.push_back(data);
  }
  return cards;
}

MonthlyCardContentData MonthlyCardBuilder::BuildResumePurchaseCardData(const MonthlyCardDefine& define) const {
  MonthlyCardContentData data = Build_(define, define.GoodsPayment);
  data.RemainDayContent = texts_->GetTextByKey("MonthlyCardTimeLeft_1", define.ActiveDays);
  data.IsResumePurchase = true;
  return data;
}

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
      {this, &MonthlyCardPurchaseHandler::OnAnswer_});
}

void MonthlyCardPurchaseHandler::OnAnswer_(const PurchaseMonthlyCardResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp"});
  performance_->RegisterOnFlowEndOnce(onAwardFlowEnd_);
  performance_->StartFlow(answer.AppliedAwards);
  onPurchaseSucceed_();
}

void MonthlyCardFacade::SetUp() {
  view_->SetTitle(texts_->GetTextByKey("ShopMonthlyCardTitle"));
  view_->RegisterOnClickInfoButton(dialogs_->InfoAction(StoreContentType::MonthlyCard));
}

void MonthlyCardFacade::RegisterOnReceivedPurchasedAwardFlowEnd(Callback<> action) {
  purchase_->RegisterOnReceivedPurchasedAwardFlowEnd(std::move(action));
}

void MonthlyCardFacade::OpenStore() {
  isOpen_ = true;
  purchase_->RegisterOnPurchaseSucceed([this] { OnPurchaseSucceed_(); });
  Build_();
}

// A purchase under way when the tab closes still plays its awards, but reads no states.
void MonthlyCardFacade::CloseStore() {
  isOpen_ = false;
  purchase_->RegisterOnPurchaseSucceed({});
  view_->Hide();
}

void MonthlyCardFacade::Build_() {
  const std::vector<MonthlyCardContentData> cards = builder_->GetCardDatas();
  if (cards.empty()) return;
  view_->ClearCards();
  for (const MonthlyCardContentData& data : cards) {
    MonthlyCardContentView& card = view_->AddCard();
    card.SetContent(data);
    card.RegisterOnPurchaseButtonClick(
        data.IsPurchased ? Callback<>() : Callback<>([this, id = data.CardID] { purchase_->PurchaseCard(id); }));
  }
  view_->Show();
}

void MonthlyCardFacade::OnPurchaseSucceed_() {
  getStates_->RegisterOnEndOfExecuted([this] {
    if (isOpen_) Build_();
  });
  getStates_->Execute();
  onPurchaseSucceed_();
}

void MonthlyCardFacade::StartNewDay() {
  getStates_->RegisterOnEndOfExecuted([this] { onNeedRefreshStorePage_(); });
  getStates_->Execute();
}

Object* MonthlyCardFacade::BuildRecordCard(const RecordPurchaseData& record) const {
  if (record.PurchaseDefine.StoreType != ServerStoreType::MonthlyCard) return nullptr;
  const MonthlyCardDefine define = defines_->GetDefine(record.PurchaseDefine.GoodsType);
  Object& holder = Instantiate("offers/monthly_card_record");
  BuildView<MonthlyCardContentView>(MonthlyCardContentView::kTemplate, *holder.Find("card"))
      .SetContent(builder_->BuildResumePurchaseCardData(define));
  return &holder;
}

void MonthlyCardModule(Kernel& kernel) {
  kernel.BindEach<MonthlyCardFacade, MonthlyCardPurchaseHandler>();
  BindToTemplate<MonthlyCardView>(kernel, "offers/monthly_cards");
}

}  // namespace zandrel
