/*
 * Keeps an account's heroes: their cards, levels and evolutions, their skins, and the hero shown
 * in the lobby. Cards are stored as CurrentExp, from which normal and evolution steps both take,
 * so GrantHeroCards weighs new cards against all the steps that remain. The three upgrade requests
 * share TakeStep and differ by an UpgradeCall. Skins are kept in two lists, those owned and those
 * worn, and a change of the worn skin removes the hero's old entry first. The script commands set
 * values directly, without the costs and checks of an upgrade.
 */
#include "devserver/heroes/heroes.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "devserver/app/accounts.h"
#include "devserver/app/request_code.h"
#include "devserver/app/system_define.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/lobby/notices.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_levels.h"
#include "net/protocols/heroes/drawing_packets.h"

namespace zandrel::devserver {
namespace {

using enum HeroTransState;

// What sets the three calls apart.
struct UpgradeCall {
  HeroTransState Form;
  AuthCodeSystemType System;
  int NotEnoughMoney;
  // Read only for the evolution form, so kLevelUp leaves it at 0.
  int LevelTooLow;
};
constexpr UpgradeCall kLevelUp{Normal, AuthCodeSystemType::LvUpHero, HeroUpgradeResult::kNotEnoughCredits, 0};
constexpr UpgradeCall kUnlockEvo{Evolve, AuthCodeSystemType::UnlockEvoHero,
                                 HeroUpgradeResult::kNotEnoughEvolutionStones,
                                 UnlockEvoHeroResult::kHeroLevelNotEnough};
constexpr UpgradeCall kEvoLevelUp{Evolve, AuthCodeSystemType::LvUpEvoHero, HeroUpgradeResult::kNotEnoughEvolutionStones,
                                  EvoLevelUpHeroResult::kHeroLevelNotEnough};

const HeroCatalog& CatalogOf(Account& account) { return account.GetRealm().Memory<HeroCatalog>(); }

// Refuses a hero that the account lacks. The reference holds until a hero is added to the
// collection.
HeroState& OwnedHero(Account& account, int heroId) {
  HeroState* hero = account.State<HeroCollection>().Find(heroId);
  if (!hero) throw Refusal(HeroUpgradeResult::kUnknownFailure);
  return *hero;
}

bool OwnsSkin(const HeroCollection& collection, int heroId, int skinId) {
  return std::ranges::any_of(collection.OwnedSkins,
                             [&](HeroSkinState skin) { return skin.HeroID == heroId && skin.SkinID == skinId; });
}

// The cards that all of the hero's remaining steps take.
int CardsToMaxLevel(const HeroCatalog& catalog, const HeroState& state) {
  const HeroInformationData& hero = catalog.Hero(state.HeroID);
  int cards = 0;
  for (const HeroLevelUpInformation& step : catalog.LevelUps.Rows()) {
    // With EvoLv 0, a hero that can evolve has all the evolution steps ahead of it as well. For a
    // hero without evolution at level 3, whose steps to 4 and 5 take 10 and 20 cards, the sum is
    // 30.
    const bool isAhead =
        step.TransState == Normal ? step.TransLevel > state.Lv : hero.CanEvolve() && step.TransLevel > state.EvoLv;
    if (step.HeroRarity == hero.HeroRarity && isAhead) cards += step.RequiresExp;
  }
  return cards;
}

// Makes all checks, then pays, and only then changes the hero, so a refusal on the way leaves the
// cards and levels as they were.
void TakeStep(Account& account, HeroState& state, const UpgradeCall& call, const std::string& requestCode) {
  CheckRequestCode(account, requestCode, call.System, ToText(state.HeroID), HeroUpgradeResult::kBadRequestCode);
  const HeroTransState form = call.Form;
  const HeroCatalog& catalog = CatalogOf(account);
  const HeroInformationData& hero = catalog.Hero(state.HeroID);
  const GameHeroDefine& limits = SystemDefine().HeroDefine;
  // A reference, so the assignment below raises Lv or EvoLv, whichever this call is about.
  int& level = form == Normal ? state.Lv : state.EvoLv;
  const HeroLevelUpInformation step =
      catalog.LevelUps.GetCurrentHeroInformation({hero.HeroRarity, form, level}, limits);

  // Steps are listed by rarity, so one can exist for a hero that itself has no evolution.
  if (!step.Exists() || (form == Evolve && !hero.CanEvolve())) throw Refusal(HeroUpgradeResult::kNoSuchStep);
  if (form == Evolve && state.Lv < RequiredNormalLevel(limits, step.TransLevel)) throw Refusal(call.LevelTooLow);
  if (state.CurrentExp < step.RequiresExp) throw Refusal(HeroUpgradeResult::kNotEnoughExp);
  account.State<Wallet>().Spend(step.Payment, call.NotEnoughMoney);
  // Cards beyond the cost remain for the next step: 12 cards less a cost of 10 leave 2.
  state.CurrentExp -= step.RequiresExp;
  level = step.TransLevel;
  state.EvoOwned = state.EvoLv > 0;
  // Raised last, so that a handler that looks at the hero finds its new level.
  account.Raise(HeroLeveledUp{state.HeroID, form, step.PlayerGainedExp});
}

// The client explains evolution when a hero has just become able to evolve.
void AnnounceEvolution(Account& account, const HeroState& hero) {
  // Equality and not a minimum, so only the step that reaches the level sends the notice: if
  // evolution needs level 5, the step to 5 announces it and the step to 6 does not.
  if (CatalogOf(account).Hero(hero.HeroID).CanEvolve() &&
      hero.Lv == RequiredNormalLevel(SystemDefine().HeroDefine, 1)) {
    AddNotification(account, NotifyType::Hero, Format("10-{0}-10", hero.HeroID));
  }
}

LevelUpHeroResultPackage LevelUpHero(Account& account, const HeroUpgradeRequest& request) {
  HeroState& hero = OwnedHero(account, request.HeroID);
  TakeStep(account, hero, kLevelUp, request.DK);
  // Needs the level that TakeStep has just set.
  AnnounceEvolution(account, hero);
  return {.PlayerID = account.Id(), .HeroID = hero.HeroID, .Lv = hero.Lv, .CurrentExp = hero.CurrentExp};
}

// Unlocking is the evolution's first step.
template <bool IsUnlock>
UnlockEvoHeroResultPackage EvolveHero(Account& account, const HeroUpgradeRequest& request) {
  HeroState& hero = OwnedHero(account, request.HeroID);
  // Refuses to unlock what is owned, and to level up what is not.
  if (hero.EvoOwned == IsUnlock) throw Refusal(HeroUpgradeResult::kNoSuchStep);
  TakeStep(account, hero, IsUnlock ? kUnlockEvo : kEvoLevelUp, request.DK);
  return {.Lv = hero.EvoLv, .CurrentExp = hero.CurrentExp};
}

ResultAnswer SetLobbyHero(Account& account, const SetLobbyHeroPackage& request) {
  // The plain hero id is stored; LobbyAvatarId takes the worn skin into account when it is read.
  account.State<Profile>().AvatarID = OwnedHero(account, request.HeroId).HeroID;
  return {};
}

ResultAnswer SwitchHeroSkin(Account& account, const SwitchHeroSkinPackage& request) {
  HeroCollection& collection = account.State<HeroCollection>();
  // Skin 0 stands for wearing none: it needs no ownership and gets no entry in the worn list.
  if (request.SkinID != 0 && !OwnsSkin(collection, request.HeroID, request.SkinID)) throw Refusal();
  std::erase_if(collection.EquippedSkins, [&](HeroSkinState skin) { return skin.HeroID == request.HeroID; });
  if (request.SkinID != 0) collection.EquippedSkins.push_back({request.HeroID, request.SkinID});
  return {};
}

// Packets 1 to 4 each hold every hero of one rarity.
GetDrawingPacketDefineResultPackage GetDrawingPackets(Account& account) {
  GetDrawingPacketDefineResultPackage answer;
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    DrawingPacketDefine packet{.DrawID = static_cast<int>(rarity) + 1};
    // The largest rank lifts the arena limit, so heroes that need a high rank are listed too.
    for (const int heroId : CatalogOf(account).CollectibleHeroes(rarity, std::numeric_limits<int>::max())) {
      packet.AwardDefines.push_back({static_cast<int>(CommonAwardType::Hero), heroId, 1});
    }
    answer.Defines.push_back(std::move(packet));
  }
  return answer;
}

void GiveStartingHeroes(Account& account) {
  // Each hero comes with its record and one card.
  for (const int heroId : kStartingHeroes) GrantHeroCards(account, heroId, 1);
  account.State<Profile>().AvatarID = kStartingHeroes.front();
}

void GiveAllHeroes(Account& account) {
  for (const HeroInformationData& hero : CatalogOf(account).Heroes.Rows()) {
    // A hero already owned keeps its level, and gains one card or its worth in credits.
    if (HeroJudgeSetting::CheckIsHuman(hero.HeroId)) GrantHeroCards(account, hero.HeroId, 1);
  }
  for (const HeroSkinDefine& skin : CatalogOf(account).Skins.Rows()) GrantHeroSkin(account, skin.HeroID, skin.SkinID);
}

// server hero ID LEVEL CARDS [EVOLVE-LEVEL]
void SetHero(Account& account, const Words& words) {
  const int heroId = ParseInt(At(words, 0));
  // A count of 0 adds the hero if it is missing and gives no cards, so OwnedHero finds it below.
  GrantHeroCards(account, heroId, 0);
  HeroState& hero = OwnedHero(account, heroId);
  hero.Lv = ParseInt(At(words, 1));
  hero.CurrentExp = ParseInt(At(words, 2));
  // Without a fourth word the evolution is taken away, as EvoOwned follows EvoLv.
  hero.EvoLv = HasIndex(words, 3) ? ParseInt(At(words, 3)) : 0;
  hero.EvoOwned = hero.EvoLv > 0;
}

// server hero-skin ID SKIN
void WearSkin(Account& account, const Words& words) {
  const HeroSkinState skin{ParseInt(At(words, 0)), ParseInt(At(words, 1))};
  // The result is ignored, as a skin that is owned already may be worn as well.
  GrantHeroSkin(account, skin.HeroID, skin.SkinID);
  auto& worn = account.State<HeroCollection>().EquippedSkins;
  std::erase_if(worn, [&](HeroSkinState other) { return other.HeroID == skin.HeroID; });
  worn.push_back(skin);
}

// server state hero-skins-had-elsewhere: three of the store's hero skins are told to this account as had in ways that
// no shop sells: none given (which the game leaves out of the hero's skins), the event quests and the live stream
// event.
struct SkinsHadElsewhere {
  bool IsOn = false;
  RECORD(IsOn)
};

constexpr std::pair<int, ObtainWayType> kWaysElsewhere[] = {
    {10011, ObtainWayType::None}, {10021, ObtainWayType::ToEventQuest}, {20031, ObtainWayType::ToAILiveStreaming}};

GetHeroSkinDefineResultPackage GetHeroSkinDefines(Account& account) {
  // A copy, since the catalog belongs to the realm and the changed ways are for this account
  // alone.
  std::vector<HeroSkinDefine> skins = CatalogOf(account).Skins.Rows();
  if (account.State<SkinsHadElsewhere>().IsOn) {
    for (HeroSkinDefine& skin : skins) {
      for (const auto& [heroId, way] : kWaysElsewhere) {
        if (skin.HeroID == heroId) skin.ObtainWay = way;
      }
    }
  }
  return {std::move(skins)};
}

const Feature kHeroes([](Routes& routes) {
  routes.OnNewAccount(GiveStartingHeroes);
  routes.On<GetPlayerAllHeroesInfoCommand>([](Account& account) {
    return GetPlayerAllHeroesInfoResultPackage{account.Id(), account.State<HeroCollection>().Heroes};
  });
  routes.On<LevelUpHeroCommand>(LevelUpHero);
  routes.On<UnlockEvoHeroCommand>(EvolveHero<true>);
  routes.On<EvoLevelUpHeroCommand>(EvolveHero<false>);
  routes.On<GetLobbyHeroCommand>([](Account& account) { return GetLobbyHeroResultPackage{LobbyAvatarId(account)}; });
  routes.On<SetLobbyHeroCommand>(SetLobbyHero);

  routes.On<GetHeroSkinDefineCommand>(GetHeroSkinDefines);
  routes.AccountState("hero-skins-had-elsewhere",
                      [](Account& account) { account.State<SkinsHadElsewhere>().IsOn = true; });
  routes.On<GetPlayerHeroSkinCommand>([](Account& account) {
    const HeroCollection& collection = account.State<HeroCollection>();
    return GetPlayerHeroSkinResultPackage{collection.OwnedSkins, collection.EquippedSkins};
  });
  routes.On<SwitchHeroSkinCommand>(SwitchHeroSkin);

  routes.On<GetHeroSkillDefineCommand>([](Account& account, const LocalizedRequest& request) {
    return GetHeroSkillDefineResultPackage{CatalogOf(account).DescribeSkills(request.Lang)};
  });
  routes.On<GetHeroSkillEffectDefineCommand>([](Account& account, const LocalizedRequest& request) {
    return GetHeroSkillEffectDefineResultPackage{CatalogOf(account).DescribeEffects(request.Lang)};
  });
  routes.On<GetDrawingPacketDefineCommand>(GetDrawingPackets);

  routes.AccountState("all-heroes", GiveAllHeroes);
  routes.ScriptCommand("hero", SetHero);
  routes.ScriptCommand("hero-skin", WearSkin);
});

}  // namespace

int GrantHeroCards(Account& account, int heroId, int count) {
  const HeroCatalog& catalog = CatalogOf(account);
  const HeroInformationData& hero = catalog.Hero(heroId);
  HeroCollection& collection = account.State<HeroCollection>();
  if (!collection.Find(heroId)) {
    collection.Heroes.push_back(
        {.HeroID = heroId, .Rank = static_cast<int>(hero.HeroRarity), .Owned = true, .Lv = hero.DefaultHeroLevel});
  }
  // Looked up again after the insertion, as adding a hero may have moved the list's elements.
  HeroState& state = *collection.Find(heroId);
  const int needed = CardsToMaxLevel(catalog, state);
  // A grant is not split: with 28 cards of 30 needed, a grant of 5 is kept whole and makes 33, and
  // the next one turns into credits.
  if (state.CurrentExp < needed) {
    state.CurrentExp += count;
    return 0;
  }
  // The rate depends on whether no step is left or the cards merely suffice for all that remain. 3
  // cards at a rate of 20 give 60 credits, which the caller gets as the result.
  const int credits = count * (needed == 0 ? hero.LvMaxConvertToCoin : hero.ExpMaxConvertToCoin);
  account.State<Wallet>().Add(CurrencyType::Credit, credits);
  return credits;
}

bool GrantHeroSkin(Account& account, int heroId, int skinId) {
  HeroCollection& collection = account.State<HeroCollection>();
  // A second grant changes nothing, and false tells the caller so.
  if (OwnsSkin(collection, heroId, skinId)) return false;
  collection.OwnedSkins.push_back({heroId, skinId});
  return true;
}

int LobbyAvatarId(Account& account) {
  return HeroSkinIDConverter::GetHeroAvatarID(account.State<Profile>().AvatarID,
                                              account.State<HeroCollection>().EquippedSkins);
}

BattleHero GetBattleHero(Account& account, int heroId, HeroTransState form) {
  const HeroCatalog& catalog = CatalogOf(account);
  const HeroState* state = account.State<HeroCollection>().Find(heroId);
  // A hero that the account lacks gets its default level and the normal form, whatever form was
  // asked for.
  if (!state) return catalog.MakeBattleHero(heroId, catalog.Hero(heroId).DefaultHeroLevel);
  return catalog.MakeBattleHero(heroId, state->Lv, state->EvoLv, form);
}

}  // namespace zandrel::devserver
