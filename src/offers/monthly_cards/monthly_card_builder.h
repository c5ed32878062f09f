// What a monthly card's view shows, built from its define, its state and its price.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "offers/model/monthly_cards.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class LocalizationTextDefineModel;
class StoreObserver;
class VoucherParser;

struct MonthlyCardContentData {
  int CardID = 0;
  std::string Title;
  std::string ImmediatelyAwardTitle;
  int ImmediatelyAwardNumber = 0;
  std::string RewardInfo;
  int DailyAwardNumber = 0;
  std::string RemainDayTitle;
  std::string RemainDayContent;
  std::string PurchaseContent;
  GoodsPriceContentData PriceData;
  std::string ActivateContent;
  bool IsPurchased = false;
  bool IsResumePurchase = false;
};

class MonthlyCardBuilder {
 public:
  static constexpr bool kAutoBind = true;

  std::vector<MonthlyCardContentData> GetCardDatas() const;
  // For a paid record: the card as sold, all its days.
  MonthlyCardContentData BuildResumePurchaseCardData(const MonthlyCardDefine& define) const;

 private:
  MonthlyCardContentData Build_(const MonthlyCardDefine& define, const GoodsPayment& payment) const;

  Inject<GetMonthlyCardDefineProtocolModel> defines_;
  Inject<GetMonthlyCardAwardDefineProtocolModel> awards_;
  Inject<MonthlyCardPurchaseStateParser> states_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
