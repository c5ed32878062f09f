/*
 * Plays the lobby part of the tutorial as a chain of steps that hand state on through the shared
 * models and not to each other. The chest slot goes from a waiting chest to one counting down and
 * then to an empty slot; each change replaces the whole slot package before the chest panel is
 * opened or refreshed. The chest's cards and credits come from one set of constants, so what the
 * reward performance is given and what the models hold afterwards agree. Some steps end on the
 * touch itself, others after a fixed delay.
 */
#include "tutorial/card/lobby_steps.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "app/model/server_time.h"
#include "app/model/tutorial_name.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/model/decks.h"
#include "heroes/hero_card_detail_facade.h"
#include "heroes/model/player_heroes.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "net/retry.h"
#include "rewards/model/chest_parser.h"
#include "rewards/model/chest_slots.h"
#include "store/chests/chest_facade.h"
#include "tutorial/framework/skip.h"
#include "tutorial/lobby/lobby_tutorial_facade.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {
namespace {

constexpr int kLeader = 10011;
// A hero's position here is also its deck slot, so the leader goes into slot 0.
constexpr int kDeckHeroes[] = {kLeader, 10012, 10013, 10021, 10023, 10031};

struct HeroCards {
  int HeroId;
  int Count;
};
// Each count serves twice, as the number of cards in the award and as the hero's CurrentExp after
// the performance: the leader ends up with 2, hero 10023 with 1.
constexpr HeroCards kChestCards[] = {{kLeader, 2}, {10023, 1}};
constexpr int kChestCredits = 24;

const ChestInfo kChest{.ChestID = 1, .ArenaRank = 1, .OpenWaitingSeconds = 1, .ConsumeDiamond = 1};

// The other three slots are empty.
GetChestSlotInfoResultPackage SlotsWith(const ChestSlotsInfo& first) {
  GetChestSlotInfoResultPackage package{.ChestSlots = {first}};
  for (int slot = 1; slot < kChestSlotCount; ++slot) package.ChestSlots.push_back({.SlotID = slot, .IsLocked = true});
  return package;
}

// Counted from the clock's server time; a negative number gives a moment in the past.
std::string TimeText(const GameDateTimeRegulator& clock, int secondsFromNow) {
  return DateTimeConverter::ConvertDateTimeToServerFormat(clock.GetAccuracyServerTime().AddSeconds(secondsFromNow));
}

}  // namespace

void LevelUpOpenLobbyStep::Active() {
  Display_();
  SetChestData_();
  SetBars_();
  chests_->OpenPanel();
  lobby_->SetTrainedStages(1);
  lobby_->SetBattleFingerActive(false);
  lobby_->OpenPanel();
}

void LevelUpOpenLobbyStep::SetChestData_() {
  constexpr int kLongAgo = -500;
  arena_->SetPackage({.Rank = 1});
  // The awards go into a copy, so the shared kChest stays without them, and ClickOpenChestStep
  // sends it that way.
  ChestInfo chest = kChest;
  for (const ChestAwardTypeData& award : chestDefines_->GetChestWithRank(ChestName::Novice).Awards) {
    chest.Awards.push_back({static_cast<int>(award.Type), award.Id});
  }
  const std::string past = TimeText(*clock_, kLongAgo);
  slots_->SetPackage(SlotsWith({.ChestDefine = chest, .IsLocked = true, .UnlockTime = past}));
  slots_->SetPackage(GetChestAcceleratorDateResultPackage{.EndDate = past});
}

void LevelUpOpenLobbyStep::SetBars_() {
  currencyBar_->SetCurrency(CurrencyType::Credit, 0);
  currencyBar_->SetCurrency(CurrencyType::Diamond, 0);
  currencyBar_->Show();
  playerBar_->SetScriptedInfo(/*level=*/1, /*exp=*/0, TutorialName::GetName());
  playerBar_->Show();
  lowerBar_->Show();
  skipButton_->MoveTo(SkipButtonPlace::Lobby);
}

void LevelUpOpenLobbyStep::OnUpdateHook_(float) {
  if (touches_->IsPlayerTouchScreen()) onExecuteEnd_();
}

void ClickChestDialogStep::OnClickButton_() {
  chests_->OpenChestDetail(0);
  onExecuteEnd_();
}

void ClickOpenChestStep::Active() {
  // The base class's Active waits until the server time command has ended. The callback is
  // registered before the command is sent, so it is in place however soon that happens.
  getServerTime_->RegisterOnEndOfExecuted([this] { ClickStep::Active(); });
  SendWithRetry([this] { getServerTime_->Execute(); });
}

void ClickOpenChestStep::OnClickButton_() {
  constexpr float kEndSeconds = 1.5f;
  // The chest unlocks 1 second after the click and the step ends after 1.5, so the countdown has
  // been over for half a second when the next step begins.
  const std::string unlockTime = TimeText(*clock_, kChest.OpenWaitingSeconds);
  slots_->SetPackage(SlotsWith({.ChestDefine = kChest, .Open = true, .IsLocked = true, .UnlockTime = unlockTime}));
  chests_->RefreshAllChestSlotDirectly();
  chests_->CloseChestInfo();
  focus_->Show();
  eventInvoker_.Invoke(
      [this] {
        focus_->Hide();
        onExecuteEnd_();
      },
      kEndSeconds);
}

void ClickClaimChestStep::OnClickButton_() {
  PurchasePackDefine chest{.AwardType = CommonAwardType::AutoChest};
  for (const auto [heroId, count] : kChestCards) {
    chest.Awards.push_back({static_cast<int>(CommonAwardType::Hero), heroId, count});
    // The performance counts up from here.
    if (HeroState* hero = heroes_->FindHeroState(heroId)) hero->CurrentExp = 0;
  }
  chest.Awards.push_back({static_cast<int>(CommonAwardType::Credit), 0, kChestCredits});
  account_->CurrentCredits = kChestCredits;
  block_->Hide();
  skipButton_->Hide();  // The performance has one of its own.
  // Registered before the flow starts, and for this flow only.
  rewards_->RegisterOnFlowEndOnce({this, &ClickClaimChestStep::OnPerformanceEnd_});
  rewards_->StartFlow({chest});
}

// The performance has ended by reading the player's real data, over which the story is written again.
void ClickClaimChestStep::OnPerformanceEnd_() {
  constexpr float kFlyingSeconds = 2.1f;
  block_->Show();
  account_->CurrentCredits = kChestCredits;
  account_->CurrentDiamonds = 0;
  slots_->SetPackage(SlotsWith({.IsLocked = true}));
  for (const auto [heroId, count] : kChestCards) {
    if (HeroState* hero = heroes_->FindHeroState(heroId)) {
      hero->Owned = true;
      hero->CurrentExp = count;
    }
  }
  // Neither refresh is given any values, so the models have to be written first.
  currencies_->RefreshCurrencyWithFlyAnim();
  chests_->RefreshAllChestSlotDirectly();
  EndAfter_(kFlyingSeconds);
}

void ClickBagButtonStep::OnClickButton_() {
  constexpr float kEndSeconds = 1.1f;
  // The list is read-only here, so each entry is looked up again to be written. Ownership is taken
  // away as well as given: a hero outside kDeckHeroes loses it.
  for (const HeroState& hero : heroes_->GetAllHeroStates()) {
    heroes_->FindHeroState(hero.HeroID)->Owned = Contains(kDeckHeroes, hero.HeroID);
  }
  FillDeck_();
  bag_->OpenPanel();
  pages_->SetTouchLockerActivation(true);
  pages_->OpenScroll();
  pages_->SwitchPage(ScrollScreenSlotType::Bag);
  lowerBar_->SetSelectButton(ScrollScreenSlotType::Bag);
  skipButton_->MoveTo(SkipButtonPlace::Bag);
  EndAfter_(kEndSeconds);
}

void ClickBagButtonStep::FillDeck_() {
  const int deckId = currentDeck_->GetCurrentDeckID();
  // Cleared first so that no hero of an earlier deck stays in a slot; the six then fill slots 0 to
  // 5.
  decks_->ClearHeroDeck(deckId);
  for (int slot = 0; slot < Count(kDeckHeroes); ++slot) {
    decks_->PutHero(deckId, kDeckHeroes[slot], slot, HeroTransState::Normal);
  }
}

void ClickLeaderHeroStep::OnClickButton_() {
  constexpr float kEndSeconds = 0.5f;
  card_->OpenPanelWithOptionalData({kLeader, HeroBagGroupType::Deck}, {.EnableOwnedRelatedInfo = true});
  skipButton_->MoveTo(SkipButtonPlace::HeroDetail);
  EndAfter_(kEndSeconds);
}

void ClickLevelUpStep::OnClickButton_() {
  constexpr float kEndSeconds = 3.5f;
  // The leader left the chest with CurrentExp 2, which the callback uses up for level 2. The
  // step's end is timed from the click and doesn't wait for this callback.
  card_->ShowLevelUp(kLeader, [this] {
    HeroState* hero = heroes_->FindHeroState(kLeader);
    if (!hero) return;
    hero->Lv = 2;
    hero->CurrentExp = 0;
  });
  skipButton_->MoveTo(SkipButtonPlace::LevelUp);
  EndAfter_(kEndSeconds);
}

}  // namespace zandrel
