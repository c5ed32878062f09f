// The rewards for paying real money: a hero to choose after the first payment, and the tiers of the month's running
// total, each claimed in order and sent by mail. Purchases with a receipt count, and so do the payments of scripts.
//
//   server top-up 499             a payment of 4.99 USD
#include <algorithm>
#include <string>

#include "devserver/core/routes.h"
#include "devserver/modes/seasons.h"
#include "devserver/rewards/awards.h"
#include "devserver/social/mail.h"
#include "devserver/store/cash.h"
#include "devserver/store/chests.h"
#include "framework/text/strings.h"
#include "net/protocols/offers/top_up.h"

namespace zandrel::devserver {
namespace {

enum class FirstPurchaseState { NeverPurchase, HasPurchaseButNotGain, AlreadyGain };

constexpr int kNoTierClaimed = -1;

// As many as the panel has slots.
const std::vector<HeroDefine> kFirstPurchaseHeroes = {{1, 30011, 1}, {2, 30031, 1}, {3, 30051, 1}};

struct TopUps {
  FirstPurchaseState FirstPurchase = FirstPurchaseState::NeverPurchase;
  int PeriodId = 0;  // the month of the running total
  std::string PeriodEnd;
  int ChargeAmount = 0;
  int ClaimIndex = kNoTierClaimed;
  bool NeverCharged = true;
  RECORD(FirstPurchase, PeriodId, PeriodEnd, ChargeAmount, ClaimIndex, NeverCharged)
};

std::vector<ChargeCashDefine> Tiers(Realm& realm) {
  const int goldChest = realm.Memory<ChestCatalog>().Chest(ChestName::Gold, 1).Id;
  return {{500, {MakeAward(CommonAwardType::Diamond, 0, 60)}},
          {2000, {MakeAward(CommonAwardType::Credit, 0, 5000), MakeAward(CommonAwardType::Diamond, 0, 120)}},
          {5000,
           {MakeAward(CommonAwardType::Chest, goldChest, 1), MakeAward(CommonAwardType::Diamond, 0, 300),
            MakeAward(CommonAwardType::EvoCoin, 0, 50)}}};
}

// The last of the unbroken run of tiers that the total has reached.
int LastReachedTier(const TopUps& topUps, const std::vector<ChargeCashDefine>& tiers) {
  if (topUps.NeverCharged) return kNoTierClaimed;
  int last = kNoTierClaimed;
  while (HasIndex(tiers, last + 1) && topUps.ChargeAmount >= At(tiers, last + 1).ClaimCashPrice) ++last;
  return last;
}

enum class EndedPeriod { KeepWhileClaimable, Close };

// A new month starts the total again. A month that has ended with a reached tier unclaimed stays, so that the
// player can still claim it, until a payment opens the new month; its unclaimed tiers then go to the mailbox.
TopUps& CurrentTopUps(Account& account, EndedPeriod atEnd = EndedPeriod::KeepWhileClaimable) {
  TopUps& topUps = account.State<TopUps>();
  const SeasonWindow period = SeasonAt(account.Now());
  if (topUps.PeriodId == period.Id) {
    if (topUps.PeriodEnd.empty()) topUps.PeriodEnd = TimeText(period.End);
    return topUps;
  }
  const std::vector<ChargeCashDefine> tiers = Tiers(account.GetRealm());
  const int reached = LastReachedTier(topUps, tiers);
  if (topUps.PeriodId != 0 && reached > topUps.ClaimIndex) {
    if (atEnd == EndedPeriod::KeepWhileClaimable) return topUps;
    for (int tier = topUps.ClaimIndex + 1; tier <= reached; ++tier) {
      for (const AwardDefine& award : At(tiers, tier).AwardDefines) PutMail(account, "top-up", award);
    }
  }
  topUps.PeriodId = period.Id;
  topUps.PeriodEnd = TimeText(period.End);
  topUps.ChargeAmount = 0;
  topUps.ClaimIndex = kNoTierClaimed;
  topUps.NeverCharged = true;
  return topUps;
}

ClaimFirstPurchaseRewardResultPackage ClaimFirstPurchaseReward(Account& account,
                                                               const ClaimFirstPurchaseRewardPackage& request) {
  TopUps& topUps = account.State<TopUps>();
  if (!HasIndex(kFirstPurchaseHeroes, request.SlotID)) throw Refusal(TopUpClaimResult::kNoSuchSlot);
  if (topUps.FirstPurchase != FirstPurchaseState::HasPurchaseButNotGain) throw Refusal(TopUpClaimResult::kNotClaimable);
  topUps.FirstPurchase = FirstPurchaseState::AlreadyGain;
  const HeroDefine& hero = At(kFirstPurchaseHeroes, request.SlotID);
  return {.AppliedAwards = GrantAwards(account, {MakeAward(CommonAwardType::Hero, hero.HeroID, hero.Amount)})};
}

GetChargeCashInfoResultPackage GetChargeCashInfo(Account& account) {
  const TopUps& topUps = CurrentTopUps(account);
  return {.EndTime = topUps.PeriodEnd,
          .NeverCharged = topUps.NeverCharged,
          .ChargeAmount = topUps.ChargeAmount,
          .ClaimIndex = topUps.ClaimIndex};
}

// The next tier only, once the total has reached it.
ClaimChargeCashMailResultPackage ClaimChargeCashMail(Account& account) {
  TopUps& topUps = CurrentTopUps(account);
  const std::vector<ChargeCashDefine> tiers = Tiers(account.GetRealm());
  const int next = topUps.ClaimIndex + 1;
  if (next > LastReachedTier(topUps, tiers)) throw Refusal(TopUpClaimResult::kNotReached);
  topUps.ClaimIndex = next;
  for (const AwardDefine& award : At(tiers, next).AwardDefines) PutMail(account, "top-up", award);
  return {.ClaimIndex = next};
}

void RecordPayment(Account& account, const PaidInCash& payment) {
  if (payment.Cents <= 0) throw std::invalid_argument("A payment is of at least one cent");
  TopUps& topUps = CurrentTopUps(account, EndedPeriod::Close);
  if (topUps.FirstPurchase == FirstPurchaseState::NeverPurchase) {
    topUps.FirstPurchase = FirstPurchaseState::HasPurchaseButNotGain;
  }
  topUps.ChargeAmount += payment.Cents;
  topUps.NeverCharged = false;
}

const Feature kTopUps([](Routes& routes) {
  routes.On<GetFirstPurchaseRewardDefineCommand>(
      [](Account&) { return GetFirstPurchaseRewardDefineResultPackage{kFirstPurchaseHeroes}; });
  routes.On<GetFirstPurchaseStateCommand>([](Account& account) {
    return GetFirstPurchaseStateResultPackage{static_cast<int>(account.State<TopUps>().FirstPurchase)};
  });
  routes.On<ClaimFirstPurchaseRewardCommand>(ClaimFirstPurchaseReward);
  routes.On<GetChargeCashDefineCommand>([](Realm& realm) { return GetChargeCashDefineResultPackage{Tiers(realm)}; });
  routes.On<GetChargeCashInfoCommand>(GetChargeCashInfo);
  routes.On<ClaimChargeCashMailCommand>(ClaimChargeCashMail);
  routes.OnEvent<PaidInCash>(RecordPayment);
  // server top-up CENTS
  routes.ScriptCommand("top-up",
                       [](Account& account, const Words& words) { RecordPayment(account, {ParseInt(At(words, 0))}); });
  // server first-top-up-unclaimed: the first payment's hero waits to be chosen again, as after a first payment
  routes.ScriptCommand("first-top-up-unclaimed", [](Account& account, const Words&) {
    account.State<TopUps>().FirstPurchase = FirstPurchaseState::HasPurchaseButNotGain;
  });
});

}  // namespace
}  // namespace zandrel::devserver
