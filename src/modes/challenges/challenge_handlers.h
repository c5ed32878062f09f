// The challenges' single steps: entering and joining a challenge, its own deck in the hero bag, the battle, continuing
// after the last allowed loss, and claiming the awards in order.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "decks/hero_bag_observer.h"
#include "decks/model/deck_edits.h"
#include "decks/model/open_hero_bag_data.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/prepare_battle_observer.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/challenge_decks.h"
#include "modes/challenges/dialogs/detail_presenter.h"
#include "modes/challenges/model/challenges.h"
#include "net/protocols/decks/arcanes.h"

namespace zandrel {

// The names are enough for the Inject members below; the .cpp includes the full types, which it
// needs to call them.
class ArcaneParser;
class ChallengeExpiredDialogPresenter;
class ChallengeInfoDialogPresenter;
class ChallengeLockedPresenter;
class ChallengePresenter;
class ConfirmChallengePresenter;
class CopyBagHeroObserver;
class DialogObserver;
class GameSoundPlayer;
class GetDeckQueueCommand;
class GetHeroDeckLocalModel;
class HeroParser;
class MasteryParser;
class PopUpMessagePresenter;
class SimpleConfirmPurchaseDialogPresenter;

// The hero bag for the current challenge's own deck, with its locks, levels and pool.
class ChallengeOpenHeroBagDataBuilder {
 public:
  // Returns a snapshot by value that does not follow later edits. The current challenge has to be
  // set, since its definition and deck ID are read from it.
  OpenHeroBagData Build() const;
  ChallengeDeck GetCurrentDeckDefine() const;

 private:
  // Takes the definition from the caller, so all heroes of one Build are judged by the same one.
  HeroBagHeroStatus StatusOf_(int heroId, const ChallengeDeck& define) const;

  Inject<ChallengeLocalModel> challenges_;
  Inject<ChallengeDeckLocalModel> deckDefines_;
  Inject<GetHeroDeckLocalModel> decks_;
  Inject<HeroParser> heroes_;
  Inject<ArcaneParser> arcanes_;
  Inject<MasteryParser> mastery_;
};

// Turns the hero bag's events into requests for the current challenge's deck and shows the result
// in the bag. It keeps no deck of its own: the contents live in decks_ and the deck ID follows the
// current challenge. Arcane and mastery are chosen elsewhere: the two registered callbacks ask for
// the choice, and OnNeedSwitchDeckArcane_ and OnNeedSwitchMastery apply it.
class ChallengeHeroBagHandler {
 public:
  void OpenPanel();
  void ClosePanel();
  void OnNeedSwitchDeckArcane_(ArcaneIDType selectedArcaneID);
  void OnNeedSwitchMastery(const std::string& masterySet);
  // The action gets the deck's present arcane and the challenge's whole list with levels. The list
  // is a local of the caller, so it must be copied if it is needed after the call.
  void RegisterOnNeedSelectArcane(Callback<ArcaneIDType, const std::vector<ArcaneState>&> action) {
    onNeedSelectArcane_ = std::move(action);
  }
  // The action gets the deck ID, the challenge's mastery amount and the deck's present mastery
  // set, in that order; the two ints are easy to mix up.
  void RegisterOnNeedOpenMastery(Callback<int, int, const std::string&> action) {
    onNeedOpenMastery_ = std::move(action);
  }

 private:
  int DeckId_() const;
  void Refresh_();
  void Toast_(const std::string& text);
  // Takes a text key, not a text: the action's localized name is put into the common failure
  // message.
  void Failed_(const char* actionKey);
  void Greet_(int heroId, int slot);
  void SelectArcane_();
  void Remove_(int slot);
  void Swap_(int selected, int target);
  void Put_(int heroId, int target, HeroTransState state);
  void SetTransState_(int slot, HeroTransState state);
  void Paste_(const CopyBagHeroData& copy);
  void Clear_();

  Inject<HeroBagObserver> bag_;
  Inject<ChallengeOpenHeroBagDataBuilder> builder_;
  Inject<ChallengeLocalModel> challenges_;
  Inject<GetHeroDeckLocalModel> decks_;
  // Paste_ and Clear_ share this command but go on differently, so each registers its own
  // follow-up right before Execute.
  Inject<GetDeckQueueCommand> getDeck_;
  Inject<RemoveDeckHeroQueueCommand> remove_;
  Inject<SwapDeckHeroQueueCommand> swap_;
  Inject<PutHeroToDeckQueueCommand> put_;
  Inject<SetSingleHeroEvoStateQueueCommand> setForm_;
  Inject<SwitchChallengeArcaneQueueCommand> switchArcane_;
  Inject<SetChallengeDeckSetQueueCommand> setDeck_;
  Inject<ClearChallengeDeckQueueCommand> clear_;
  Inject<ArcaneParser> arcanes_;
  Inject<CopyBagHeroObserver> copies_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameSoundPlayer> sounds_;
  Inject<HeroCardDetailObserver> cardDetail_;
  Callback<ArcaneIDType, const std::vector<ArcaneState>&> onNeedSelectArcane_;
  Callback<int, int, const std::string&> onNeedOpenMastery_;
};

// Leads the player through the challenge's panels, each step starting the next from a command's or
// a panel's callback. These callbacks hold `this`, so the handler has to outlive any request under
// way. Which challenge they act on is mostly not passed along but read from challenges_.
class ChallengeHandler {
 public:
  void SetUp();
  void RefreshContent();
  void CheckChallengeUnLocked();
  void RefreshChallengeResultAfterBattleOver();
  void CloseSubsystem();
  void StartReOpenProcess();
  void OnUpdate(float deltaTime);
  // After a join whose answer went unheard: the challenge's progress is read again, and a confirm still open for a
  // challenge that the server holds joined goes on as after the join's answer.
  void ShowAsRead();

  // Runs when the check before a battle does not succeed, with the page and the detail panel still
  // open.
  void RegisterOnStartChallengeFailed(Callback<> action) { onStartChallengeFailed_ = std::move(action); }
  void RegisterOnNeedRefreshCurrency(Callback<> action) { onNeedRefreshCurrency_ = std::move(action); }
  void RegisterOnBuySeasonPass(Callback<> action) { onBuySeasonPass_ = std::move(action); }
  // Runs after the notice of expiry is closed and before the page opens again.
  void RegisterOnNeedCloseSubSystem(Callback<> action) { onNeedCloseSubSystem_ = std::move(action); }
  void RegisterOnNeedRefreshHint(Callback<> action) { onNeedRefreshHint_ = std::move(action); }
  void RegisterOnNeedRefreshLobbyEventButton(Callback<> action) { onNeedRefreshLobbyEventButton_ = std::move(action); }
  // Not stored here but handed straight to the detail panel's view, so it already needs that view,
  // unlike the registrations above.
  void RegisterOnBagButtonClick(Callback<int> action) { detail_->View().RegisterOnBagButtonClick(std::move(action)); }

 private:
  void RefreshHint_();
  void OpenPage_();
  void Enter_(int challengeId, EventDurationType duration);
  void OpenConfirm_();
  void OnJoined_();
  // Fetches and checks the deck before the detail panel opens; a challenge without its own deck
  // skips both.
  void PrepareDeck_();
  void CheckDeck_(const GetChallengeDeckDefineResultPackage& answer);
  void OpenDetail_();
  void StartBattle_(int challengeId);
  void Continue_();
  void PayContinue_(int challengeId);
  void Claim_();
  void OnClaimed_(const ClaimChallengeAwardResultPackage& answer);

  Inject<ChallengePresenter> page_;
  Inject<ChallengeDetailPresenter> detail_;
  Inject<ConfirmChallengePresenter> confirm_;
  Inject<ChallengeInfoDialogPresenter> info_;
  Inject<ChallengeLockedPresenter> locked_;
  Inject<ChallengeExpiredDialogPresenter> expired_;
  Inject<ChallengeBuilder> builder_;
  Inject<ChallengeLocalModel> challenges_;
  Inject<ChallengeLocalTxtModel> tips_;
  Inject<ChallengeDeckLocalModel> deckDefines_;
  Inject<JoinChallengeQueueCommand> join_;
  Inject<IsEnableChallengeQueueCommand> isEnable_;
  // Several flows read the progress through this one command, each with a different follow-up, so
  // a registration belongs directly with its Execute.
  Inject<GetChallengeResultQueueCommand> getResult_;
  Inject<ClaimChallengeAwardQueueCommand> claim_;
  Inject<PurchaseChallengeTimesQueueCommand> purchase_;
  Inject<ClearChallengeDeckQueueCommand> clearDeck_;
  Inject<GetChallengeDeckDefineCommand> getDeckDefine_;
  Inject<GetPlayerCurrencyQueueCommand> getCurrency_;
  Inject<GetDeckQueueCommand> getDeck_;
  Inject<GetHeroDeckLocalModel> decks_;
  // Answers whether a deck is held and has empty slots, while decks_ gives the team and arcane
  // themselves.
  Inject<HeroBagParser> bags_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<SimpleConfirmPurchaseDialogPresenter> purchaseDialog_;
  Inject<PopUpMessagePresenter> toasts_;
  Inject<DialogObserver> dialogs_;
  Inject<PrepareBattleObserver> battles_;
  Callback<> onStartChallengeFailed_;
  Callback<> onNeedRefreshCurrency_;
  Callback<> onBuySeasonPass_;
  Callback<> onNeedCloseSubSystem_;
  Callback<> onNeedRefreshHint_;
  Callback<> onNeedRefreshLobbyEventButton_;
};

}  // namespace zandrel
