/*
 * Keeps each account's arcanes, lets the client list and level them, and lets other server code
 * read them and grant cards. Definitions come from the catalog shared by the realm, while an
 * account stores a state only for what it owns; the state of an unowned arcane is put together on
 * request. Grants gather cards as experience, and a level-up spends that experience together with
 * credits, then raises an event.
 */
#include "devserver/boosts/arcanes.h"

#include "devserver/app/request_code.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "framework/text/strings.h"
#include "net/protocols/decks/arcanes.h"

namespace zandrel::devserver {
namespace {

constexpr int kCreditsPerSpareCard = 20;  // For each step of rarity.

struct ArcaneCollection {
  std::vector<ArcaneState> Arcanes;  // Only those owned.
  RECORD(Arcanes)
};

const BoostCatalog& CatalogOf(Account& account) { return account.GetRealm().Memory<BoostCatalog>(); }

// Null if the account doesn't own it. The pointer leads into the account's vector, so it must not
// be used after an Unlock that adds another arcane.
ArcaneState* FindOwned(Account& account, ArcaneIDType arcaneId) {
  return FindBy(account.State<ArcaneCollection>().Arcanes, &ArcaneState::ArcaneID, arcaneId);
}

const ArcaneDefine& DefineOf(Account& account, ArcaneIDType arcaneId) {
  const ArcaneDefine* define =
      FindBy(CatalogOf(account).Arcanes.GetAllArcaneDefine(), &ArcaneDefine::ArcaneID, arcaneId);
  if (!define) throw std::out_of_range(Format("There is no arcane {0}", arcaneId));
  return *define;
}

// An arcane already owned keeps its level and cards. For a new one the definition is looked up
// before the collection grows, so an unknown id throws and leaves nothing behind.
ArcaneState& Unlock(Account& account, ArcaneIDType arcaneId) {
  if (ArcaneState* state = FindOwned(account, arcaneId)) return *state;
  return account.State<ArcaneCollection>().Arcanes.emplace_back(
      ArcaneState{arcaneId, DefineOf(account, arcaneId).StartLevel, 0, true});
}

GetPlayerAllArcaneInfoResultPackage GetAllArcanes(Account& account) {
  GetPlayerAllArcaneInfoResultPackage result{.PlayerID = account.Id()};
  for (const ArcaneIDType id : CatalogOf(account).Arcanes.GetAllIDs())
    result.ArcaneStates.push_back(GetArcaneState(account, id));
  return result;
}

LevelUpArcaneResultPackage LevelUp(Account& account, const LevelUpArcanePackage& request) {
  const auto arcaneId = static_cast<ArcaneIDType>(request.ArcaneID);
  CheckRequestCode(account, request.DK, AuthCodeSystemType::LvUpArcane, ToText(arcaneId),
                   LevelUpArcaneResult::kBadRequestCode);
  ArcaneState* state = FindOwned(account, arcaneId);
  if (!state) throw Refusal(LevelUpArcaneResult::kNotOwned);
  const ArcaneDefine& define = DefineOf(account, state->ArcaneID);
  if (state->Lv >= define.MaxLevel) throw Refusal(LevelUpArcaneResult::kAtMaxLevel);
  // The row of the next level holds the price: at level 3 it is the row for level 4, whose Level
  // then becomes the new one.
  const ArcaneExpDefine cost = CatalogOf(account).Arcanes.GetExpDefine(define.Rare, state->Lv + 1);
  if (state->CurrentExp < cost.CostExp) throw Refusal(LevelUpArcaneResult::kTooFewCards);
  // Follows the other checks and precedes the changes below, so a refusal for want of credits
  // leaves level and cards as they were.
  account.State<Wallet>().Spend(CurrencyType::Credit, cost.CostCoin, LevelUpArcaneResult::kTooFewCredits);
  state->CurrentExp -= cost.CostExp;
  state->Lv = cost.Level;
  // Filled in before the event is raised, so the answer shows the state right after this level,
  // whatever a handler does to the collection.
  const LevelUpArcaneResultPackage result{account.Id(), state->ArcaneID, state->Lv, state->CurrentExp};
  account.Raise(ArcaneLeveledUp{state->ArcaneID, cost.AwardExp});
  return result;
}

void UnlockDefaults(Account& account) {
  for (const ArcaneDefine& define : CatalogOf(account).Arcanes.GetAllArcaneDefine()) {
    if (define.IsDefault) Unlock(account, define.ArcaneID);
  }
}

void UnlockAll(Account& account) {
  for (const ArcaneIDType id : CatalogOf(account).Arcanes.GetAllIDs()) Unlock(account, id);
}

// server arcane NAME LEVEL CARDS
void SetArcane(Account& account, const Words& words) {
  ArcaneState& state = Unlock(account, ParseEnum<ArcaneIDType>(At(words, 0)));
  state.Lv = ParseInt(At(words, 1));
  state.CurrentExp = ParseInt(At(words, 2));
}

const Feature kArcanes([](Routes& routes) {
  routes.On<GetArcaneEffectDefineCommand>([](Realm& realm) {
    return GetArcaneEffectDefineResultPackage{realm.Memory<BoostCatalog>().ArcaneEffects.Rows()};
  });
  routes.On<GetPlayerAllArcaneInfoCommand>(GetAllArcanes);
  routes.On<LevelUpArcaneCommand>(LevelUp);
  routes.OnNewAccount(UnlockDefaults);
  routes.AccountState("all-arcanes", UnlockAll);
  routes.ScriptCommand("arcane", SetArcane);
});

}  // namespace

BoostCatalog::BoostCatalog() {
  Arcanes.LoadDefine(ShippedDataPath("Arcane"));
  ArcaneEffects.Load(ShippedDataPath("server/boosts/arcane_effects.csv"));
  Mastery.LoadDefine(ShippedDataPath("Mastery"));
}

const ArcaneEffectDefine& BoostCatalog::ArcaneEffect(ArcaneIDType arcaneId, int level) const {
  for (const ArcaneEffectDefine& effect : ArcaneEffects.Rows()) {
    if (effect.ArcaneID == arcaneId && effect.Level == level) return effect;
  }
  throw std::out_of_range(Format("The arcane {0} has no level {1}", arcaneId, level));
}

ArcaneState GetArcaneState(Account& account, ArcaneIDType arcaneId) {
  const ArcaneState* state = FindOwned(account, arcaneId);
  // The state made for an unowned arcane is a temporary one and is not stored, so asking never
  // unlocks anything.
  return state ? *state : ArcaneState{.ArcaneID = arcaneId, .Lv = DefineOf(account, arcaneId).StartLevel};
}

bool OwnsArcane(Account& account, ArcaneIDType arcaneId) { return FindOwned(account, arcaneId) != nullptr; }

int GrantArcaneCards(Account& account, ArcaneIDType arcaneId, int count) {
  const ArcaneDefine& define = DefineOf(account, arcaneId);
  ArcaneState& state = Unlock(account, arcaneId);
  // Below the last level the whole count becomes experience, even if it exceeds what the next
  // level costs; the rest waits for later level-ups.
  if (state.Lv < define.MaxLevel) {
    state.CurrentExp += count;
    return 0;
  }
  // Rarity counts from 0, hence the + 1: three cards of Rare 2 pay 3 * 20 * 3 = 180 credits.
  const int credits = count * kCreditsPerSpareCard * (define.Rare + 1);
  account.State<Wallet>().Add(CurrencyType::Credit, credits);
  return credits;
}

}  // namespace zandrel::devserver
