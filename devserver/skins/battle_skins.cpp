/*
 * Keeps two wardrobes for each account, card skins and skill boards, and answers the client's
 * requests to list them, switch them and learn how they are had. Both kinds follow the same rules,
 * since the shared code takes a Kind, a pointer to one of the two members of BattleSkins. A
 * wardrobe is reached through Open, which first drops what has expired and mends the current
 * choice; code that went round it could show or wear a lapsed skin. The functions at the end let
 * the rest of the server grant and query skins by the same path.
 */
#include "devserver/skins/battle_skins.h"

#include <utility>
#include <vector>

#include "devserver/core/routes.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"
#include "skins/model/player_skins.h"

namespace zandrel::devserver {
namespace {

struct OwnedSkin {
  int SkinID = kDefaultBattleSkinId;
  bool TimeLimited = false;
  DateTime ExpiresAt;
  RECORD(SkinID, TimeLimited, ExpiresAt)
};

// Starts with the default skin owned for good. That entry never expires, so Open can always fall
// back on it. Find returns a pointer into Owned, which adding or erasing a skin makes invalid.
struct Wardrobe {
  int Current = kDefaultBattleSkinId;
  std::vector<OwnedSkin> Owned{OwnedSkin{}};
  RECORD(Current, Owned)

  OwnedSkin* Find(int skinId) { return FindBy(Owned, &OwnedSkin::SkinID, skinId); }
};

struct BattleSkins {
  Wardrobe Cards;
  Wardrobe Boards;
  RECORD(Cards, Boards)
};

using Kind = Wardrobe BattleSkins::*;
constexpr Kind kCards = &BattleSkins::Cards;
constexpr Kind kBoards = &BattleSkins::Boards;

// Expiry has no timer: lapsed skins go when the wardrobe is next opened. One whose time is exactly
// now is already gone.
Wardrobe& Open(Account& account, Kind kind) {
  Wardrobe& wardrobe = account.State<BattleSkins>().*kind;
  std::erase_if(wardrobe.Owned,
                [&](const OwnedSkin& skin) { return skin.TimeLimited && skin.ExpiresAt <= account.Now(); });
  if (!wardrobe.Find(wardrobe.Current)) wardrobe.Current = kDefaultBattleSkinId;
  return wardrobe;
}

bool Grant(Account& account, Kind kind, int skinId, int days) {
  Wardrobe& wardrobe = Open(account, kind);
  // A new skin enters as a lent one that ends now, so the lines below serve both cases: 3 days
  // make a new skin last 3 days, and one with 2 days left last 5. The skin is looked up again
  // afterwards because push_back may move the entries.
  if (!wardrobe.Find(skinId)) wardrobe.Owned.push_back({skinId, true, account.Now()});
  OwnedSkin& skin = *wardrobe.Find(skinId);
  if (!skin.TimeLimited) return false;
  // Zero days, the default, turn a lent skin into one owned for good, and its ExpiresAt is no
  // longer read.
  skin.TimeLimited = days > 0;
  skin.ExpiresAt = skin.ExpiresAt.AddDays(days);
  return true;
}

template <Kind kind>
GetPokerSkinInfoResultPackage GetInfo(Account& account) {
  const Wardrobe& wardrobe = Open(account, kind);
  GetPokerSkinInfoResultPackage result{.CurrentSkinID = wardrobe.Current};
  for (const OwnedSkin& skin : wardrobe.Owned) {
    result.OwnedSkins.push_back({skin.SkinID, skin.TimeLimited, skin.TimeLimited ? TimeText(skin.ExpiresAt) : ""});
  }
  return result;
}

GetBattleSkinInfoResultPackage GetBothInfos(Account& account) {
  const auto cards = GetInfo<kCards>(account);
  const auto boards = GetInfo<kBoards>(account);
  return {cards.CurrentSkinID, cards.OwnedSkins, boards.CurrentSkinID, boards.OwnedSkins};
}

template <Kind kind>
SwitchPokerSkinResultPackage Switch(Account& account, const SwitchPokerSkinPackage& request) {
  Wardrobe& wardrobe = Open(account, kind);
  // Open has just swept the wardrobe, so a skin that lapsed since the client's last listing is
  // refused too.
  if (!wardrobe.Find(request.SkinID)) throw Refusal();
  wardrobe.Current = request.SkinID;
  return {.CurrentSkinID = wardrobe.Current, .OwnedSkins = GetInfo<kind>(account).OwnedSkins};
}

// server state battle-skins-had-elsewhere: the further skins are told to this account as had in ways that no shop
// sells: the first card skin in none given, the second from the event quests, the first board from the live stream
// event.
struct BattleSkinsHadElsewhere {
  bool IsOn = false;
  RECORD(IsOn)
};

// The store sells the further skins of both kinds all year round.
template <Kind kind>
GetPokerSkinObtainWayDefineResultPackage GetObtainWays(Account& account) {
  constexpr int kDaysAhead = 365;
  using enum ObtainWayType;
  std::vector<SkinObtainWay> ways = {{1, ToStore}, {2, ToStore}};
  if (account.State<BattleSkinsHadElsewhere>().IsOn) {
    ways = kind == kCards ? std::vector<SkinObtainWay>{{1, None}, {2, ToEventQuest}}
                          : std::vector<SkinObtainWay>{{1, ToAILiveStreaming}, {2, ToStore}};
  }
  // Reckoned anew for each request, from a day ago to 365 days ahead, so the present always lies
  // within the period.
  const SkinObtainWayDefine period{TimeText(account.Now().AddDays(-1)), TimeText(account.Now().AddDays(kDaysAhead)),
                                   std::move(ways)};
  return {{period}};
}

// server card-skin ID [DAYS], server board-skin ID [DAYS]: owned and in use.
template <Kind kind>
void Wear(Account& account, const Words& words) {
  const int skinId = ParseInt(At(words, 0));
  // Grant's answer is ignored: a skin already owned for good is still put on.
  Grant(account, kind, skinId, HasIndex(words, 1) ? ParseInt(At(words, 1)) : 0);
  Open(account, kind).Current = skinId;
}

const Feature kBattleSkins([](Routes& routes) {
  routes.On<GetBattleSkinInfoCommand>(GetBothInfos);
  routes.On<GetPokerSkinInfoCommand>(GetInfo<kCards>);
  routes.On<GetSkillBoardSkinInfoCommand>(GetInfo<kBoards>);
  routes.On<SwitchPokerSkinCommand>(Switch<kCards>);
  routes.On<SwitchSkillBoardSkinCommand>(Switch<kBoards>);
  routes.On<GetPokerSkinObtainWayDefineCommand>(GetObtainWays<kCards>);
  routes.On<GetSkillBoardSkinObtainWayDefineCommand>(GetObtainWays<kBoards>);
  routes.AccountState("battle-skins-had-elsewhere",
                      [](Account& account) { account.State<BattleSkinsHadElsewhere>().IsOn = true; });
  routes.ScriptCommand("card-skin", Wear<kCards>);
  routes.ScriptCommand("board-skin", Wear<kBoards>);
});

}  // namespace

bool GrantPokerSkin(Account& account, int skinId, int days) { return Grant(account, kCards, skinId, days); }

bool GrantSkillBoardSkin(Account& account, int skinId, int days) { return Grant(account, kBoards, skinId, days); }

// A lent skin counts as not owned, so the skin store goes on selling it.
static bool OwnsForGood(Account& account, Kind kind, int skinId) {
  const OwnedSkin* skin = Open(account, kind).Find(skinId);
  return skin && !skin->TimeLimited;
}

bool OwnsPokerSkin(Account& account, int skinId) { return OwnsForGood(account, kCards, skinId); }

bool OwnsSkillBoardSkin(Account& account, int skinId) { return OwnsForGood(account, kBoards, skinId); }

int CurrentPokerSkin(Account& account) { return Open(account, kCards).Current; }

int CurrentSkillBoardSkin(Account& account) { return Open(account, kBoards).Current; }

}  // namespace zandrel::devserver
