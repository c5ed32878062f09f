// The monthly cards: card 1 gives diamonds at once and, by mail, its daily award on each of its thirty days; card 2,
// the no-ads card, also lasts thirty days. Buying an active card adds its days to the end of its time.
#include "net/protocols/offers/monthly_cards.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "devserver/social/mail.h"
#include "devserver/store/cash.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/lobby/login_data.h"

namespace zandrel::devserver {
namespace {

AwardDefine Diamonds(int number) {
  return {.AwardType = static_cast<int>(CommonAwardType::Diamond), .AwardNumber = number};
}

const std::vector<MonthlyCardDefine> kCards = {
    {1, 30, 11, true, 12, {CurrencyType::USD, 4.99f}},
    {2, 30, 21, false, 0, {CurrencyType::USD, 2.99f}},
};
const std::vector<MonthlyCardAwardDefine> kAwards = {
    {11, {Diamonds(300)}}, {12, {Diamonds(60)}}, {21, {Diamonds(100)}}};

// The daily awards that a card still owes, and the last day that was mailed.
struct DailyAwardsMailed {
  int CardID = 0;
  DateTime Through;
  int DaysLeft = 0;
  RECORD(CardID, Through, DaysLeft)
};

struct MonthlyCards {
  std::vector<MonthlyCardState> States;
  std::vector<DailyAwardsMailed> Mailed;
  RECORD(States, Mailed)
};

// The date on which the card runs out; it is active to that day's end.
MonthlyCardState& StateOf(Account& account, int cardId) {
  std::vector<MonthlyCardState>& states = account.State<MonthlyCards>().States;
  if (MonthlyCardState* state = FindBy(states, &MonthlyCardState::CardID, cardId)) return *state;
  return states.emplace_back(cardId, TimeText(account.Now().Date().AddDays(-1)));
}

DailyAwardsMailed& MailedOf(Account& account, int cardId) {
  std::vector<DailyAwardsMailed>& mailed = account.State<MonthlyCards>().Mailed;
  if (DailyAwardsMailed* card = FindBy(mailed, &DailyAwardsMailed::CardID, cardId)) return *card;
  return mailed.emplace_back(cardId, account.Now().Date().AddDays(-1));
}

// Each of a card's days, from the day it was bought, mails its daily award once; days that passed while the player was
// away are mailed when they come back.
void MailDailyAwards(Account& account) {
  const DateTime today = account.Now().Date();
  for (const MonthlyCardDefine& card : kCards) {
    if (!card.HasDailyAward) continue;
    DailyAwardsMailed& mailed = MailedOf(account, card.CardID);
    const MonthlyCardAwardDefine* awards = FindBy(kAwards, &MonthlyCardAwardDefine::AwardID, card.DailyAwardID);
    for (DateTime day = mailed.Through.AddDays(1); day <= today && mailed.DaysLeft > 0; day = day.AddDays(1)) {
      for (const AwardDefine& award : awards->AwardDefines) PutMail(account, "monthly-card", award);
      mailed.Through = day;
      --mailed.DaysLeft;
    }
  }
}

CashGoods CashGoodsOf(const MonthlyCardDefine& card) {
  return {.ProductID = CashProductId(IAPProductType::MonthlyCard, card.CardID),
          .Price = card.GoodsPayment.Price,
          .Deliver = [card](Account& account) {
            MonthlyCardState& state = StateOf(account, card.CardID);
            const DateTime today = account.Now().Date();
            const DateTime expiry = ParseTimeText(state.ExpiredDate).Date();
            DailyAwardsMailed& mailed = MailedOf(account, card.CardID);
            if (mailed.DaysLeft == 0) mailed.Through = today.AddDays(-1);
            if (card.HasDailyAward) mailed.DaysLeft += card.ActiveDays;
            state.ExpiredDate = TimeText((expiry >= today ? expiry : today).AddDays(card.ActiveDays));
            MailDailyAwards(account);
            return GrantAwards(
                account, FindBy(kAwards, &MonthlyCardAwardDefine::AwardID, card.ImmediatelyAwardID)->AwardDefines);
          }};
}

PurchaseMonthlyCardResultPackage PurchaseMonthlyCard(Account& account, const PurchaseMonthlyCardPackage& request) {
  const MonthlyCardDefine* card = FindBy(kCards, &MonthlyCardDefine::CardID, request.CardID);
  if (!card) throw Refusal();
  const CashGoods goods = CashGoodsOf(*card);
  return PayInCash<PurchaseMonthlyCardResultPackage>(account, request.Payload, goods,
                                                     [](const std::vector<PurchasePackDefine>& awards) {
                                                       return PurchaseMonthlyCardResultPackage{.AppliedAwards = awards};
                                                     });
}

// A record's goods type is the card.
std::optional<CashGoods> ResumableCard(Account&, const ResumePurchasePackage& request) {
  const MonthlyCardDefine* card = FindBy(kCards, &MonthlyCardDefine::CardID, request.PurchaseDefine.GoodsType);
  if (!card) return std::nullopt;
  return CashGoodsOf(*card);
}

const Feature kMonthlyCards([](Routes& routes) {
  for (const MonthlyCardDefine& card : kCards)
    AddCashProduct({IAPProductType::MonthlyCard, card.CardID, Format("monthlycard.{0}", card.CardID)});
  AddResumableGoods(ServerStoreType::MonthlyCard, ResumableCard);
  routes.On<GetMonthlyCardDefineCommand>([](Account&) {
    return GetMonthlyCardDefineResultPackage{CallResult::kSuccess, kCards};
  });
  routes.On<GetMonthlyCardAwardDefineCommand>([](Account&) {
    return GetMonthlyCardAwardDefineResultPackage{CallResult::kSuccess, kAwards};
  });
  routes.On<GetMonthlyCardStatesCommand>([](Account& account) {
    for (const MonthlyCardDefine& card : kCards) StateOf(account, card.CardID);
    MailDailyAwards(account);
    return GetMonthlyCardStatesResultPackage{CallResult::kSuccess, account.State<MonthlyCards>().States};
  });
  routes.On<PurchaseMonthlyCardCommand>(PurchaseMonthlyCard);
  routes.Extend<GetLoginDataCommand>([](Account& account, GetLoginDataResultPackage&) { MailDailyAwards(account); });
});

}  // namespace
}  // namespace zandrel::devserver
