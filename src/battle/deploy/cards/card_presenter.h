// Lays the player's cards out and swaps them on two taps; and the deal that comes before.
#pragma once

#include <span>
#include <vector>

#include "app/model/poker/poker_card.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleRoleTypeParser;
class DealPokerAnimView;
class DeployDeckCardModel;
class DeployDeckCardView;
class DisplayPokerDataBuilder;
class GameSoundPlayer;
class GreatClassEffectDataBuilder;
class LockPokerCardParser;
class PokerCardSkinParser;
class SelfDeployFinishedStateModel;

class DeployDeckCardPresenter {
 public:
  using Cards = std::vector<PokerCard>;

  void SetUp();
  void Initialize();
  // Drops the card widgets and whatever is still due.
  void ForceQuit();
  void OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }
  void Show();
  void Hide();

  // New widgets in the player's skin. They take no taps yet.
  void BuildCards(Callback<> onBuilt);
  // The cards that are held from now on; the screen doesn't change.
  void SetJustDrawnCard(Cards cards);
  void SetDirectlyCards(Cards cards);
  // Another number of cards is shown directly.
  void SetCardsWithAnim(Cards cards);
  void SetAdditionCards(std::span<const PokerCard> cards);
  void OpenAdditionCards(int cardAmount);
  void HideAdditionCards();
  void PlayFlopCardAnim();
  void PlayPickUpAllCardsAnim();

  void CancelAllSelect();
  void SetAllButtonEnableWithoutLocked();
  void SetAllButtonDisable();

  Cards GetCurrentTotalCards() const;
  Cards GetCurrentUpTo13Cards() const;

  void RegisterOnSwitchCardEvent(Callback<const Cards&> action) { onSwitchCard_ = std::move(action); }
  void RegisterOnClickAnyCardEvent(Callback<> action) { onClickAnyCard_ = std::move(action); }
  void RegisterOnFlopAllCardAnimEnd(Callback<> action) { onFlopEnd_ = std::move(action); }
  void RegisterOnAllCardPickUpEnd(Callback<> action) { onPickUpEnd_ = std::move(action); }

 private:
  void OnClickCard_(int position);
  void OnSwitchCard_(int position);
  void GlideFrom_(const Cards& pastCards);
  void ShowAtOnce_();
  void PlayGreatClassEffect_(const Cards& pastCards);
  void EndFlop_() { onFlopEnd_(); }
  void EndPickUp_() { onPickUpEnd_(); }

  Inject<DeployDeckCardView> view_;
  Inject<DeployDeckCardModel> model_;
  Inject<GreatClassEffectDataBuilder> greatClasses_;
  Inject<DisplayPokerDataBuilder> display_;
  Inject<PokerCardSkinParser> skins_;
  Inject<LockPokerCardParser> locks_;
  Inject<BattleRoleTypeParser> role_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<GameSoundPlayer> sound_;
  EventInvoker timer_;
  Callback<const Cards&> onSwitchCard_;
  Callback<> onClickAnyCard_;
  Callback<> onFlopEnd_;
  Callback<> onPickUpEnd_;
};

class DealPokerAnimPresenter {
 public:
  void Initialize();
  void ForceQuit();
  void OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }

  void PlayDealPokerAnim();
  void RegisterOnDealPokerAnimEndEvent(Callback<> action) { onAnimEnd_ = std::move(action); }

 private:
  void EndAnim_();

  Inject<DealPokerAnimView> view_;
  Inject<PokerCardSkinParser> skins_;
  Inject<GameSoundPlayer> sound_;
  EventInvoker timer_;
  Callback<> onAnimEnd_;
};

}  // namespace zandrel
