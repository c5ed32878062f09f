// The first look at the lobby: a chest is opened and a hero levelled. The steps write made-up records into the lobby's
// models and let its own screens draw them; the server learns nothing until the level-up is confirmed.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/server_time.h"
#include "decks/model/decks.h"
#include "rewards/model/chest_slots.h"
#include "tutorial/steps/click_step.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class AccountInfo;
class ChestFacade;
class ChestParser;
class CurrencyBarFacade;
class GameDateTimeRegulator;
class GetArenaRankProtocolModel;
class GetHeroDeckLocalModel;
class GetPlayerAllHeroesInfoLocalModel;
class HeroCardDetailFacade;
class LobbyTutorialFacade;
class LowerBarMenuFacade;
class MainHeroBagFacade;
class PlayerInfoBarFacade;
class ScrollingScreenPresenter;
class TutorialBlockPresenter;
class TutorialFocusPresenter;
class TutorialSkipButtonPresenter;

// Shows the lobby with one chest waiting, and ends at the next touch.
class LevelUpOpenLobbyStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void OnUpdateHook_(float deltaTime) override;
  void SetChestData_();
  void SetBars_();

  Inject<GetArenaRankProtocolModel> arena_;
  Inject<ChestParser> chestDefines_;
  Inject<GetChestSlotInfoModel> slots_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<ChestFacade> chests_;
  Inject<CurrencyBarFacade> currencyBar_;
  Inject<PlayerInfoBarFacade> playerBar_;
  Inject<LowerBarMenuFacade> lowerBar_;
  Inject<LobbyTutorialFacade> lobby_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
  Inject<TouchScreenAssistant> touches_;
};

class ClickChestDialogStep : public ClickStep<TutorialChestViewTag> {
  void OnClickButton_() override;
  Inject<ChestFacade> chests_;
};

// The spot shows once the clock has been set, since the chest counts its one second by it.
class ClickOpenChestStep : public ClickStep<TutorialChestCheckViewTag> {
 public:
  void Active() override;

 private:
  void OnClickButton_() override;

  Inject<GetServerTimeQueueCommand> getServerTime_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GetChestSlotInfoModel> slots_;
  Inject<ChestFacade> chests_;
  Inject<TutorialFocusPresenter> focus_;
};

class ClickClaimChestStep : public ClickStep<TutorialChestViewTag> {
  void OnClickButton_() override;
  void OnPerformanceEnd_();

  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<TutorialBlockPresenter> block_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
  Inject<AccountInfo> account_;
  Inject<GetChestSlotInfoModel> slots_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<ChestFacade> chests_;
  Inject<CurrencyBarFacade> currencies_;
};

// The player now owns the tutorial's six heroes, and they are the whole deck.
class ClickBagButtonStep : public ClickStep<TutorialCardViewTag> {
  void OnClickButton_() override;
  void FillDeck_();

  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<GetHeroDeckLocalModel> decks_;
  Inject<GetCurrentDeckInfoProtocolModel> currentDeck_;
  Inject<MainHeroBagFacade> bag_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<LowerBarMenuFacade> lowerBar_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
};

class ClickLeaderHeroStep : public ClickStep<TutorialCardCaptainViewTag> {
  void OnClickButton_() override;
  Inject<HeroCardDetailFacade> card_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
};

class ClickLevelUpStep : public ClickStep<TutorialCardLevelUpViewTag> {
  void OnClickButton_() override;

  Inject<HeroCardDetailFacade> card_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
};

}  // namespace zandrel
