/*
 * Applies awards to an account's state and answers with what was actually given. GrantAwards
 * passes plain awards to GrantItem and opens chests one by one; the content drawn from a chest
 * goes through GrantItem as well, so an item is handled alike wherever it comes from. Once a
 * chest's content is granted, ChestOpened tells other features about it. The account's arena rank
 * decides which automatic chest is taken and limits some of the hero draws.
 */
#include "devserver/rewards/awards.h"

#include <algorithm>
#include <limits>

#include "devserver/app/wallet.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/skins/battle_skins.h"
#include "devserver/store/chests.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

constexpr int kCreditsForDuplicate = 500;
// No hero's minimum rank can exceed this, so DrawHero filters nothing out by rank.
constexpr int kEveryRank = std::numeric_limits<int>::max();

int RankOf(Account& account) { return account.State<ArenaStanding>().Rank; }

// The "All" types and the drawing packets, of which there is one for each rarity, heed no rank.
int HeroOf(Account& account, const AwardDefine& award) {
  const CommonAwardType type = award.Type();
  // This has to precede the test of AwardItemID: here the item is a rarity counted from 1, not a
  // hero, so item 1 draws from the rarity with value 0.
  if (type == CommonAwardType::DrawHero) {
    return devserver::DrawHero(account.GetRealm(), static_cast<HeroRarity>(award.AwardItemID - 1), kEveryRank);
  }
  if (award.AwardItemID != 0) return award.AwardItemID;
  // Relies on the order of CommonAwardType: hero types from AllNormalHero upwards ignore the rank.
  const int rank = type >= AllNormalHero ? kEveryRank : RankOf(account);
  return devserver::DrawHero(account.GetRealm(), HeroRarityConverter::GetHeroRarity(type), rank);
}

void GrantCurrency(Account& account, const AwardDefine& award) {
  const CurrencyType currency = award.Type() == PaidDiamond
                                    ? CurrencyType::PaidDiamond
                                    : CurrencyTypeConverter::ConvertToCurrencyType(award.Type());
  account.State<Wallet>().Add(currency, award.AwardNumber);
}

void ExtendAccelerator(Account& account, int seconds) {
  DateTime& end = account.State<Belongings>().ChestAcceleratorEnd;
  // A running accelerator is lengthened, a lapsed one starts afresh from now. At 12:00, 600
  // seconds turn an end of 12:10 into 12:20, but an end of 11:00 into 12:10.
  end = std::max(end, account.Now()).AddSeconds(seconds);
}

bool GrantEmoticon(Account& account, int emoticonId) {
  std::vector<int>& emoticons = account.State<Belongings>().Emoticons;
  if (Contains(emoticons, emoticonId)) return false;
  emoticons.push_back(emoticonId);
  return true;
}

// Things that one owns or doesn't. False if the account already does.
bool GrantKeepsake(Account& account, const AwardDefine& award) {
  switch (award.Type()) {
    case Emoticon:
      return GrantEmoticon(account, award.AwardItemID);
    case PokerSkin:
      return GrantPokerSkin(account, award.AwardItemID);
    case SkillBoardSkin:
      return GrantSkillBoardSkin(account, award.AwardItemID);
    case HeroSkin: {
      const HeroSkinState skin = HeroSkinIDConverter::ConvertToSkinState(award.AwardItemID);
      return GrantHeroSkin(account, skin.HeroID, skin.SkinID);
    }
    default:
      throw std::invalid_argument(Format("Cannot grant an award of type {0}", award.Type()));
  }
}

// Anything but a chest. Returns the award as it was granted.
AwardDefine GrantItem(Account& account, AwardDefine award) {
  award.ExchangeCredit = 0;
  if (CurrencyRewardTypeChecker::IsCurrencyReward(award)) {
    GrantCurrency(account, award);
  } else if (HeroAwardTypeChecker::IsHero(award.Type())) {
    // The draw happens once, and its result replaces the award before the cards are granted, so
    // the account and the answer name the same hero.
    award = MakeAward(Hero, HeroOf(account, award), award.AwardNumber);
    award.ExchangeCredit = GrantHeroCards(account, award.AwardItemID, award.AwardNumber);
  } else if (award.Type() == Arcane) {
    award.ExchangeCredit = GrantArcaneCards(account, static_cast<ArcaneIDType>(award.AwardItemID), award.AwardNumber);
  } else if (award.Type() == ChestAccelerator) {
    ExtendAccelerator(account, award.AwardNumber);
  } else if (!GrantKeepsake(account, award)) {
    award.ExchangeCredit = kCreditsForDuplicate;
    account.State<Wallet>().Add(CurrencyType::Credit, award.ExchangeCredit);
  }
  return award;
}

std::vector<AwardDefine> GrantContent(Account& account, std::vector<AwardDefine> content) {
  // Each award is overwritten with its granted form first, so the event and the answer show drawn
  // heroes and exchange credits.
  for (AwardDefine& award : content) award = GrantItem(account, award);
  account.Raise(ChestOpened{content});
  return content;
}

// A chest of that kind at the account's rank. A fire chest stays shut: the player may change its content first.
PurchasePackDefine GrantAutoChest(Account& account, int number) {
  PurchasePackDefine group{.ChestID = number, .AwardType = AutoChest};
  const ChestDefineData& chest =
      account.GetRealm().Memory<ChestCatalog>().Chest(ChestKindOfNumber(number), RankOf(account));
  // Relies on the order of ChestName. The table id is stored, which fixes the content's rank at
  // the time of granting, and no ChestOpened is raised.
  if (chest.Type >= ChestName::FireChestNormal) {
    account.State<Belongings>().FireChests.push_back(chest.Id);
    group.Awards = {MakeAward(AutoChest, number, 1)};
  } else {
    group.Awards = GrantContent(account, DrawChest(account.GetRealm(), chest));
  }
  return group;
}

}  // namespace

std::vector<PurchasePackDefine> GrantAwards(Account& account, const std::vector<AwardDefine>& awards) {
  std::vector<PurchasePackDefine> groups;
  for (int slot = 0; slot < Count(awards); ++slot) {
    const AwardDefine& award = At(awards, slot);
    if (!IsChestAward(award.Type())) {
      const AwardDefine granted = GrantItem(account, award);
      groups.push_back({.SlotIndex = slot, .AwardType = granted.Type(), .Awards = {granted}});
      continue;
    }
    // For chests AwardNumber counts chests, and each gets its own group: credits followed by two
    // chests give the slots 0, 1 and 1.
    for (int chest = 0; chest < award.AwardNumber; ++chest) {
      // AwardItemID is a row of the chest table for Chest, but a chest kind for the automatic
      // ones.
      groups.push_back((award.Type() == Chest ? GrantChest : GrantAutoChest)(account, award.AwardItemID));
      groups.back().SlotIndex = slot;
    }
  }
  return groups;
}

PurchasePackDefine GrantChest(Account& account, int chestId) {
  const ChestDefineData& chest = account.GetRealm().Memory<ChestCatalog>().Chest(chestId);
  return {
      .ChestID = chestId, .AwardType = Chest, .Awards = GrantContent(account, DrawChest(account.GetRealm(), chest))};
}

PurchasePackDefine GrantDefinedChest(Account& account, ChestName kind, const DefinedChest& chest) {
  return {.ChestID = static_cast<int>(kind),
          .AwardType = AutoChest,
          .Awards = GrantContent(account, DrawChest(account.GetRealm(), chest))};
}

}  // namespace zandrel::devserver
