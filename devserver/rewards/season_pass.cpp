#include "devserver/rewards/season_pass.h"

#include <algorithm>

#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/modes/seasons.h"
#include "devserver/rewards/awards.h"
#include "devserver/store/cash.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/common/chest_name.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/rewards/season_pass.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

// The road's length, which a script may change before the defines are asked for.
struct RoadShape {
  int Normal = kNormalLevels;
  int Premium = 10;
  int Top() const { return Normal + Premium - 1; }
};
constexpr int kFirstOpenSlot = 0;
// The first level of the gold band, as the client's setting says.
constexpr int kPokerSkinLevel = 20;
constexpr int kPokerSkinId = 2;  // On the season's first day; one more opens each day.
constexpr int kGoldSetExp = 20;
constexpr int kGoldOfSet = 100;
constexpr int kGoldLimit = 1000;

SeasonPassLevel NormalLevel(int level) {
  SeasonPassLevel row{.Level = level, .RequiredEXP = 5 + level, .UnlockLvPrice = 40 + 2 * level};
  const auto set = [](int& type, int& id, int& number, CommonAwardType kind, int item, int count) {
    type = static_cast<int>(kind);
    id = item;
    number = count;
  };
  if (level % 5 == 4) {
    set(row.NormalAwardType, row.NormalAwardID, row.NormalAwardNum, AutoChest, static_cast<int>(ChestName::Silver), 1);
    set(row.TicketAwardType, row.TicketAwardID, row.TicketAwardNum, AutoChest,
        static_cast<int>(level % 10 == 9 ? ChestName::Magic : ChestName::Gold), 1);
  } else if (level % 3 == 1) {
    set(row.NormalAwardType, row.NormalAwardID, row.NormalAwardNum, Diamond, 0, 5 + level / 5 * 5);
    set(row.TicketAwardType, row.TicketAwardID, row.TicketAwardNum, ChestAccelerator, 0, 1800);
  } else {
    set(row.NormalAwardType, row.NormalAwardID, row.NormalAwardNum, Credit, 0, 100 + 20 * level);
    set(row.TicketAwardType, row.TicketAwardID, row.TicketAwardNum, Diamond, 0, 20 + level / 5 * 5);
  }
  if (level == kPokerSkinLevel)
    set(row.TicketAwardType, row.TicketAwardID, row.TicketAwardNum, PokerSkin, kPokerSkinId, 1);
  return row;
}

SeasonPassPremiumLevel PremiumLevel(int level, const RoadShape& road) {
  const int step = level - road.Normal;
  SeasonPassPremiumLevel row{.Level = level, .RequiredExp = 40, .UnlockLvPrice = 100};
  if (step % 3 == 2) {
    row.AwardType = AutoChest;
    row.AwardID = static_cast<int>(ChestName::Giant);
    row.AwardNum = 1;
  } else {
    row.AwardType = step % 3 == 0 ? Diamond : Credit;
    row.AwardNum = step % 3 == 0 ? 60 : 2000;
  }
  return row;
}

const RoadShape& RoadOf(Account& account) { return account.GetRealm().Memory<RoadShape>(); }

int RequiredExp(int level, const RoadShape& road) {
  return level < road.Normal ? NormalLevel(level).RequiredEXP : PremiumLevel(level, road).RequiredExp;
}

int UnlockPrice(int level, const RoadShape& road) {
  return level < road.Normal ? NormalLevel(level).UnlockLvPrice : PremiumLevel(level, road).UnlockLvPrice;
}

// The last level whose free reward a player without a ticket may claim.
int OpenSlot(Account& account) {
  const DateTime now = account.Now();
  const int passingDays = static_cast<int>((now - SeasonAt(now).Start).TotalDays());
  return std::min(RoadOf(account).Normal - 1, kFirstOpenSlot + passingDays);
}

}  // namespace

SeasonPassState& CurrentPass(Account& account) {
  SeasonPassState& pass = account.State<SeasonPassState>();
  const int season = SeasonAt(account.Now()).Id;
  if (pass.Season != season) {
    const int gathered = pass.Season == 0 ? 0 : pass.Gold;
    pass = {
        .Season = season, .PremiumAwardSlot = RoadOf(account).Normal - 1, .PreviousGold = pass.PreviousGold + gathered};
  }
  return pass;
}

namespace {

AwardDefine GoldAward(int amount) { return MakeAward(Credit, 0, amount); }

SeasonPassInfo InfoOf(Account& account) {
  const SeasonPassState& pass = CurrentPass(account);
  return {.Level = pass.Level,
          .CurrentEXP = pass.Exp,
          .TicketLevel = pass.Tier,
          .ClaimNormalSlot = pass.ClaimNormalSlot,
          .ClaimTicketSlot = pass.ClaimTicketSlot,
          .PremiumAwardSlot = pass.PremiumAwardSlot,
          .CurrentCollectCurrency = GoldAward(pass.Gold),
          .PreviousCollectCurrency = GoldAward(pass.PreviousGold)};
}

GetCurrentSeasonPassInfoResultPackage GetCurrentSeasonPassInfo(Account& account) {
  const DateTime now = account.Now();
  const SeasonWindow season = SeasonAt(now);
  const int openSlot = OpenSlot(account);
  // Once every level is open, the next change is the season's end; the client needs a date either way.
  const DateTime nextOpen = openSlot < RoadOf(account).Normal - 1 ? now.Date().AddDays(1) : season.End;
  return {.PassingDay = static_cast<int>((now - season.Start).TotalDays()),
          .OpenSlot = openSlot,
          .NextOpenDate = TimeText(std::min(nextOpen, season.End)),
          .NextSeasonDate = TimeText(season.End)};
}

GetSeasonPassDefineResultPackage GetSeasonPassDefine(Account& account) {
  GetSeasonPassDefineResultPackage answer;
  for (int level = 0; level < RoadOf(account).Normal; ++level) {
    answer.SeasonPassLevelDefines.push_back(NormalLevel(level));
  }
  return answer;
}

GetSeasonPassPremiumDefineResultPackage GetSeasonPassPremiumDefine(Account& account) {
  const RoadShape& road = RoadOf(account);
  GetSeasonPassPremiumDefineResultPackage answer;
  for (int level = road.Normal; level <= road.Top(); ++level)
    answer.PremiumDefines.push_back(PremiumLevel(level, road));
  answer.OverflowDefine = {.AmountOfOneSetExp = kGoldSetExp,
                           .AmountOfOneSetCurrency = GoldAward(kGoldOfSet),
                           .AmountOfLimitCurrency = kGoldLimit,
                           .Enabled = true};
  return answer;
}

ClaimPassAwardResultPackage ClaimPassAward(Account& account, const ClaimPassAwardPackage& request) {
  SeasonPassState& pass = CurrentPass(account);
  const int slot = request.ClaimSlot;
  int& claimed = request.IsTicketAward ? pass.ClaimTicketSlot : pass.ClaimNormalSlot;
  const bool isOpen = request.IsTicketAward ? pass.Tier > 0 : pass.Tier > 0 || slot <= OpenSlot(account);
  if (slot >= RoadOf(account).Normal || slot > pass.Level || slot != claimed + 1 || !isOpen) throw Refusal();
  claimed = slot;
  const SeasonPassLevel row = NormalLevel(slot);
  const AwardDefine award = request.IsTicketAward
                                ? AwardDefine{row.TicketAwardType, row.TicketAwardID, row.TicketAwardNum}
                                : AwardDefine{row.NormalAwardType, row.NormalAwardID, row.NormalAwardNum};
  return {account.Id(), GrantAwards(account, {award}), 0};
}

// The slot is the level's place on the whole road, and every free and ticket reward comes first.
ClaimPremiumPassAwardResultPackage ClaimPremiumPassAward(Account& account,
                                                         const ClaimPremiumPassAwardPackage& request) {
  SeasonPassState& pass = CurrentPass(account);
  const RoadShape& road = RoadOf(account);
  const int slot = request.ClaimSlot;
  const bool isEarlierClaimed = pass.ClaimNormalSlot == road.Normal - 1 && pass.ClaimTicketSlot == road.Normal - 1;
  if (pass.Tier < 2 || slot < road.Normal || slot > std::min(pass.Level, road.Top()) ||
      slot != pass.PremiumAwardSlot + 1 || !isEarlierClaimed)
    throw Refusal();
  pass.PremiumAwardSlot = slot;
  const SeasonPassPremiumLevel row = PremiumLevel(slot, road);
  return {.PlayerID = account.Id(),
          .AppliedAwards = GrantAwards(account, {MakeAward(row.AwardType, row.AwardID, row.AwardNum)})};
}

// Buys the level after the player's, which a player without a ticket may do up to the last opened level, and only a
// premium ticket past the free levels.
PurchasePassLevelResultPackage PurchasePassLevel(Account& account) {
  SeasonPassState& pass = CurrentPass(account);
  const RoadShape& road = RoadOf(account);
  const bool isBeyondFree = pass.Level >= road.Normal - 1;
  const bool isBeyondOpen = pass.Tier == 0 && pass.Level > OpenSlot(account);
  if (pass.Level >= road.Top() || (isBeyondFree && pass.Tier < 2) || isBeyondOpen) throw Refusal();
  account.State<Wallet>().Spend(CurrencyType::Diamond, UnlockPrice(pass.Level, road),
                                PurchasePassLevelResult::kNotEnoughDiamonds);
  ++pass.Level;
  return {account.Id(), 0};
}

// The store's goods of the three steps of a ticket: to the ticket, to the premium ticket, and from one to the other.
struct TicketGoods {
  int GoodsId = 0;
  int FromTier = 0;
  int ToTier = 0;
  float Price = 0;
  const char* ProductID = "";
};
constexpr TicketGoods kTicketGoods[] = {
    {1, 0, 1, 8.99f, "pass.ticket"}, {2, 0, 2, 12.99f, "pass.premium"}, {3, 1, 2, 3.99f, "pass.upgrade"}};

// The step from the same tier to the one held now, which a step further holds as its part: the ticket, under the
// premium ticket bought outright. None where the tier is still the step's own.
const TicketGoods* HeldPartOf(const TicketGoods& goods, int tier) {
  const auto found = std::ranges::find_if(kTicketGoods, [&](const TicketGoods& part) {
    return part.FromTier == goods.FromTier && part.ToTier == tier && tier > goods.FromTier;
  });
  return found == std::end(kTicketGoods) ? nullptr : &*found;
}

// A step sells from its own tier. A payment delivered after the tier moved, as when a later payment of the same ticket
// was delivered first, raises the tier where it still can, and pays back the part that the tier holds already: all of
// it where the tier holds the whole step, the ticket's price where the premium ticket finds the ticket held.
CashGoods CashGoodsOf(const TicketGoods& goods) {
  return {.ProductID = goods.ProductID,
          .Price = goods.Price,
          .Deliver =
              [goods](Account& account) {
                SeasonPassState& pass = CurrentPass(account);
                if (pass.Tier < goods.FromTier || pass.Tier >= goods.ToTier)
                  return PayBackInVouchers(account, goods.Price);
                const TicketGoods* held = HeldPartOf(goods, pass.Tier);
                pass.Tier = goods.ToTier;
                return held ? PayBackInVouchers(account, held->Price) : std::vector<PurchasePackDefine>{};
              },
          .IsOnSale = [goods](Account& account) { return CurrentPass(account).Tier == goods.FromTier; }};
}

const TicketGoods* FindTicketGoods(int goodsId) {
  const auto found = std::ranges::find(kTicketGoods, goodsId, &TicketGoods::GoodsId);
  return found == std::end(kTicketGoods) ? nullptr : &*found;
}

// A receipt pays for the step of its product, whatever the tier has become since.
PurchasePassTicketResultPackage PurchasePassTicket(Account& account, const PurchasePassTicketPackage& request) {
  const int tier = CurrentPass(account).Tier;
  const std::optional<CashOrder> order = OrderOf(account, request.Payload);
  const auto paid = std::ranges::find_if(
      kTicketGoods, [&](const TicketGoods& goods) { return order && order->ProductID == goods.ProductID; });
  const TicketGoods* goods = paid != std::end(kTicketGoods) ? &*paid
                                                            : FindTicketGoods(request.TicketTier == 1 ? 1
                                                                              : tier == 1             ? 3
                                                                                                      : 2);
  if (!goods || request.TicketTier < 1 || request.TicketTier > 2) throw Refusal();
  const CashGoods cash = CashGoodsOf(*goods);
  return PayInCash<PurchasePassTicketResultPackage>(account, request.Payload, cash,
                                                    [&](const std::vector<PurchasePackDefine>& awards) {
                                                      return PurchasePassTicketResultPackage{account.Id(), 0, awards};
                                                    });
}

// A ticket's record: its goods id less one, and the tier bought.
std::optional<CashGoods> ResumableTicket(Account&, const ResumePurchasePackage& request) {
  const TicketGoods* goods = FindTicketGoods(request.PurchaseDefine.GoodsType + 1);
  if (!goods) return std::nullopt;
  return CashGoodsOf(*goods);
}

ClaimSeasonPassOverflowCurrencyResultPackage ClaimOverflow(Account& account) {
  SeasonPassState& pass = CurrentPass(account);
  if (pass.PreviousGold == 0) throw Refusal(ClaimSeasonPassOverflowCurrencyResult::kNothingToClaim);
  const int gold = std::exchange(pass.PreviousGold, 0);
  return {.Result = CallResult::kSuccess, .Awards = GrantAwards(account, {GoldAward(gold)})};
}

// server season-pass LEVEL [EXP]: puts the player there, as if the flags had brought him.
void PlaceOnRoad(Account& account, const Words& words) {
  SeasonPassState& pass = CurrentPass(account);
  pass.Level = std::clamp(ParseInt(At(words, 0)), 0, RoadOf(account).Top());
  pass.Exp = words.size() > 1 ? ParseInt(At(words, 1)) : 0;
}

// server season-claims NORMAL TICKET [PREMIUM]: the last claimed slot of each track.
void SetClaims(Account& account, const Words& words) {
  SeasonPassState& pass = CurrentPass(account);
  pass.ClaimNormalSlot = ParseInt(At(words, 0));
  pass.ClaimTicketSlot = ParseInt(At(words, 1));
  if (words.size() > 2) pass.PremiumAwardSlot = ParseInt(At(words, 2));
}

const Feature kSeasonPass([](Routes& routes) {
  // Two steps whose tiers meet hold the same tier: the pass and the premium ticket, the premium ticket and the upgrade.
  for (const TicketGoods& goods : kTicketGoods) {
    CashProductIDDefine define{IAPProductType::Ticket, goods.GoodsId, goods.ProductID};
    for (const TicketGoods& other : kTicketGoods) {
      if (&other != &goods && other.FromTier < goods.ToTier && goods.FromTier < other.ToTier)
        define.Overlapping.push_back(other.ProductID);
    }
    AddCashProduct(define);
  }
  AddResumableGoods(ServerStoreType::Ticket, ResumableTicket);
  routes.On<GetSeasonPassInfoCommand>(InfoOf);
  routes.On<GetCurrentSeasonPassInfoCommand>(GetCurrentSeasonPassInfo);
  routes.On<GetSeasonPassDefineCommand>(GetSeasonPassDefine);
  routes.On<GetSeasonPassPremiumDefineCommand>(GetSeasonPassPremiumDefine);
  routes.On<ClaimPassAwardCommand>(ClaimPassAward);
  routes.On<ClaimPremiumPassAwardCommand>(ClaimPremiumPassAward);
  routes.On<PurchasePassLevelCommand>(PurchasePassLevel);
  routes.On<PurchasePassTicketCommand>(PurchasePassTicket);
  routes.On<ClaimSeasonPassOverflowCurrencyCommand>(ClaimOverflow);
  routes.Extend<GetLoginDataCommand>(
      [](Account& account, GetLoginDataResultPackage& answer) { answer.SeasonPassInfo = InfoOf(account); });
  routes.AccountState("season-ticket", [](Account& account) { CurrentPass(account).Tier = 1; });
  routes.AccountState("season-premium", [](Account& account) { CurrentPass(account).Tier = 2; });
  routes.AccountState("season-gold", [](Account& account) { CurrentPass(account).PreviousGold = 300; });
  routes.ScriptCommand("season-pass", PlaceOnRoad);
  routes.ScriptCommand("season-claims", SetClaims);
  // server season-road NORMAL PREMIUM: the length of the road, before the player asks for it. The player's premium
  // track starts again after the road's last free level.
  routes.ScriptCommand("season-road", [](Account& account, const Words& words) {
    RoadShape& road = account.GetRealm().Memory<RoadShape>();
    road = {std::max(1, ParseInt(At(words, 0))), std::max(0, ParseInt(At(words, 1)))};
    CurrentPass(account).PremiumAwardSlot = road.Normal - 1;
  });
});

}  // namespace

int SeasonPassTier(Account& account) { return CurrentPass(account).Tier; }

// At the top, with the premium ticket, flags turn into gold until the season's limit.
int AddSeasonPassFlags(Account& account, int flags) {
  account.Raise(BattleFlagsWon{flags});
  SeasonPassState& pass = CurrentPass(account);
  const RoadShape& road = RoadOf(account);
  pass.Exp += flags;
  while (pass.Level < road.Top() && pass.Exp >= RequiredExp(pass.Level, road)) {
    pass.Exp -= RequiredExp(pass.Level++, road);
  }
  if (pass.Level < road.Top()) return flags;
  if (pass.Tier < 2) {
    pass.Exp = 0;
    return flags;
  }
  pass.Gold = std::min(kGoldLimit, pass.Gold + pass.Exp / kGoldSetExp * kGoldOfSet);
  pass.Exp %= kGoldSetExp;
  return flags;
}

}  // namespace zandrel::devserver
