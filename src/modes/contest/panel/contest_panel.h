// The contest's screens: the main panel with its standing, countdowns, ranking, boosted arcanes and decks; the bet
// dialog; the checkpoint's points; last season's ranking; the season's end and start; and the panel below the arena
// rank that opens the contest.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/audio/clips.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/contest/panel/contest_builders.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// ArcaneParser, DialogObserver and the others used below appear only as Inject arguments or
// references, so their names are enough here; the .cpp that calls one includes its full header.
class ArcaneParser;
class CommonAwardObserver;
class DialogObserver;
class GameSoundPlayer;
class TimeUnitParser;

// One ranking row, shared by the main panel's list, its card for the player and last season's
// screen. It keeps no friend code: the presenter gives it a click action that already carries the
// code.
class ContestBattleRankingBoardsCardView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/ranking_card";

  void SetData(const ContestBattleRankingBoardsCardViewData& data);
  // Passes the action straight to the identity button. If a card is filled again for another row,
  // the action has to be set again too, or a tap would open the player shown before.
  void RegisterOnOpenPlayerIdentityButtonClick(Callback<> action) { identity_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> name_{this, "name"};
  Child<UITextView> battles_{this, "battles"};
  Child<UITextView> points_{this, "points"};
  Child<Image> avatar_{this, "avatar"};
  Child<Image> frame_{this, "frame"};
  Child<Object> selfBackground_{this, "self"};
  Child<Object> otherBackground_{this, "other"};
  Children<Object> topRanks_{this, "top"};
  Child<UITextView> rank_{this, "rank"};
  Child<UIButtonView> identity_{this, "identity"};
};

// Widgets only: the main presenter fills the icon and level, and puts the arcane's ID and level
// into the button's action.
class ContestBoostArcaneView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/boost_arcane";

  Child<Image> Icon{this, "arcane"};
  Child<UITextView> Level{this, "level"};
  Child<UIButtonView> Button{this, "button"};
};

// Holds the widgets and no rules: the presenter writes to the public members from the builders'
// data. The strings are the paths of objects in the layout, so an object renamed there needs its
// string changed here.
class ContestBattleMainView : public UIViewBase {
 public:
  Child<UIButtonView> OpenContestLvRule{this, "contestLv"};
  Child<Image> ContestLvIcon{this, "contestLv/icon"};
  Child<UITextView> ContestLvText{this, "contestLv/name"};
  Child<UITextView> Trophies{this, "trophies"};
  Child<UITextView> SeasonState{this, "seasonState"};
  Child<UITextView> SeasonRemainTime{this, "seasonRemainTime"};
  Child<UIButtonView> OpenRule{this, "rule"};
  Child<UIButtonView> OpenStore{this, "store"};
  Child<UIButtonView> OpenPendingReward{this, "pendingReward"};
  Child<UIButtonView> OpenPreviousSeasonRankingBoard{this, "lastSeason"};
  Child<UIButtonView> Close{this, "close"};
  // This object and the five state objects below are switched by two flags, IsRest and
  // IsRegistered, and more than one can be on at once.
  Child<Object> SeasonRestState{this, "restState"};
  Child<Object> RegisterFrame{this, "registerFrame"};
  Child<Object> RestNotRegisterState{this, "restNotRegister"};
  Child<Object> SeasonInBattleState{this, "inBattleState"};
  Child<Object> InBattleNotRegisterState{this, "inBattleNotRegister"};
  Child<Object> RegisteredState{this, "registered"};
  Child<UIButtonView> Register{this, "register"};
  // Filled in the off-season too, when the list below is emptied.
  Child<ContestBattleRankingBoardsCardView> SelfCard{this, "selfCard"};
  ViewList<ContestBattleRankingBoardsCardView> Cards{this, "cards", ContestBattleRankingBoardsCardView::kTemplate};
  ViewList<ContestBoostArcaneView> Boosts{this, "boosts", ContestBoostArcaneView::kTemplate};
  // Slot order is deck order: the presenter uses a slot's position as the deck index, counted from
  // 0, while the number drawn on it starts at 1.
  ViewList<GuildWarSelectTeamSlotView> Decks{this, "decks", "decks/team_slot"};
  Child<UIButtonView> EditDeck{this, "editDeck"};
  Child<UIButtonView> StartBattle{this, "startBattle"};
  Child<UIButtonView> CanNotBattle{this, "canNotBattle"};
  Child<UITextView> CanNotBattleText{this, "canNotBattle/label"};

  // Called at the end of a refresh, and with false when a confirmed battle turns out to fall
  // outside the opening time.
  void UpdateBattleOpeningState(bool isOpening);

 private:
  // Starts hidden, so a view that is loaded but not shown yet doesn't count as open; the presenter
  // shows it once the buttons are bound.
  void SetUpHook_() override { Hide(); }
};

// Drives the main panel: it loads the view, fills it from the builders and runs the countdowns for
// decks, season and checkpoints. What leads out of the panel is raised through the callbacks
// below, so the owner sets them before the panel is used and passes the elapsed time to OnUpdate.
class ContestBattleMainPresenter {
 public:
  void OpenPanel();
  // Rebuilds the whole panel and restarts its countdowns. Does nothing while the panel is closed,
  // so a caller needn't check that first.
  void RefreshPanel();
  void ClosePanel();
  bool IsPanelOpen() const;

  // A later registration replaces the one before, so an event has one handler at a time.
  void RegisterOnNeedOpenStore(Callback<> action) { onNeedOpenStoreEvent_ = std::move(action); }
  void RegisterOnNeedOpenPendingReward(Callback<> action) { onNeedOpenPendingRewardEvent_ = std::move(action); }
  // Gets the index of the selected deck, from 0, unlike the bet event below, which gets the deck's
  // ID.
  void RegisterOnNeedEditDeck(Callback<int> action) { onNeedEditDeckEvent_ = std::move(action); }
  void RegisterOnNeedOpenContestLvRule(Callback<> action) { onNeedOpenContestLvRuleEvent_ = std::move(action); }
  void RegisterOnNeedOpenRule(Callback<> action) { onNeedOpenRuleEvent_ = std::move(action); }
  void RegisterOnNeedOpenPreviousSeasonRankingBoard(Callback<> action) {
    onNeedOpenPreviousSeasonRankingBoardEvent_ = std::move(action);
  }
  void RegisterOnNeedRegister(Callback<> action) { onNeedRegisterEvent_ = std::move(action); }
  // Raised about a second after a checkpoint passes. The countdowns are stopped by then, and run
  // again only after a RefreshPanel.
  void RegisterOnNeedCheckFightRewardFromProtocol(Callback<> action) {
    onNeedCheckFightRewardFromProtocolEvent_ = std::move(action);
  }
  // Raised when the season's current part has run out, with the countdowns stopped as for the
  // checkpoint event.
  void RegisterOnSeasonStateChanged(Callback<> action) { onSeasonStateChangedEvent_ = std::move(action); }
  // Gets a deck ID, once the team check has passed and battles are open.
  void RegisterOnNeedBet(Callback<int> action) { onNeedBetEvent_ = std::move(action); }
  void RegisterOnNeedOpenArcaneDetailPanel(Callback<ArcaneIDType, int> action) {
    onNeedOpenArcaneDetailPanelEvent_ = std::move(action);
  }
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentityEvent_ = std::move(action);
  }
  // The countdowns move only through this call; without it the times stay as the last refresh drew
  // them and the checkpoint event is never raised.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnViewLoaded_();
  void SelectDeck_(int index);
  void StartBattle_();
  void Bet_(int deckIndex);
  // Takes its own copy of the decks, because it runs again a second later, after the refresh that
  // built them has returned.
  void CountDownDecks_(std::vector<ContestBattleMainViewDeckData> decks);
  void CountDownSeason_();
  void CheckFightReward_();
  void ShowOpeningTime_();

  Inject<IAssetKeyViewFactory<ContestBattleMainView>> view_;
  Inject<ContestBattleMainBuilder> builder_;
  Inject<ContestBattleStateBuilder> states_;
  Inject<ContestBattleRankingBoardBuilder> rankings_;
  Inject<ContestBattleFightRewardBuilder> fightRewards_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<AccountInfo> account_;
  Inject<CoolingDeckParser> deckParser_;
  Inject<ArcaneParser> arcanes_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<CheckCoolingDeckStateBeforeStartBattleObserver> check_;
  // Shared by the three countdowns, so cancelling it stops them all together.
  EventInvoker eventInvoker_;
  // Counted from 0 and kept over refreshes and while the panel is closed, so the same deck is
  // selected again on reopening.
  int currentSelectedDeckIndex_ = 0;
  // The largest date-time means that no checkpoint is waited on. Closing the panel keeps the
  // value: with 12:00 stored, a panel closed at 11:50 and reopened at 12:10 still finds 12:00
  // passed and asks for its points.
  DateTime nextFightRewardCheckPointTime_ = DateTime::MaxValue();
  Callback<> onNeedOpenStoreEvent_, onNeedOpenPendingRewardEvent_, onNeedOpenContestLvRuleEvent_, onNeedOpenRuleEvent_,
      onNeedOpenPreviousSeasonRankingBoardEvent_, onNeedRegisterEvent_, onNeedCheckFightRewardFromProtocolEvent_,
      onSeasonStateChangedEvent_;
  Callback<int> onNeedEditDeckEvent_, onNeedBetEvent_;
  Callback<ArcaneIDType, int> onNeedOpenArcaneDetailPanelEvent_;
  Callback<const std::string&> onNeedOpenPlayerIdentityEvent_;
};

// One bet: its points, and the level that opens it while it is locked.
class ContestBattleBetButtonView : public UIViewBase {
 public:
  Child<Object> LockedObject{this, "locked"};
  Child<Object> UnLockedObject{this, "unlocked"};
  Child<UITextView> UnlockBetMsg{this, "unlockMsg"};
  Child<UIButtonView> Button{this, "button"};
  Children<UITextView> Points{this, "points"};
};

class ContestBattleBetDialogView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Children<ContestBattleBetButtonView> BetButtons{this, "bet"};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleBetDialogPresenter {
 public:
  void RegisterOnNeedStartBattle(Callback<int> action) { onNeedStartBattleEvent_ = std::move(action); }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleBetDialogView>> view_;
  Inject<GetContestBattleBetDefineProtocolModel> bets_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLvParser> levels_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<int> onNeedStartBattleEvent_;
};

class ContestBattleFightRewardDialogView : public UIViewBase {
 public:
  Child<UITextView> RewardPoints{this, "points"};
  Child<UIButtonView> Confirm{this, "confirm"};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleFightRewardDialogPresenter {
 public:
  void OpenPanel();
  // Keeps one handler; setting another drops the first.
  void RegisterOnPanelClosed(Callback<> action) { onPanelClosed_ = std::move(action); }

 private:
  Inject<IAssetKeyViewFactory<ContestBattleFightRewardDialogView>> view_;
  Inject<ContestBattleFightRewardBuilder> builder_;
  Callback<> onPanelClosed_;
};

// Uses the same card type and template as the main panel, so a change to the card shows on both
// screens.
class ContestBattleLastSeasonRankingView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Child<ContestBattleRankingBoardsCardView> SelfCard{this, "selfCard"};
  ViewList<ContestBattleRankingBoardsCardView> Cards{this, "cards", ContestBattleRankingBoardsCardView::kTemplate};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleLastSeasonRankingPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentity_ = std::move(action);
  }

 private:
  Inject<IAssetKeyViewFactory<ContestBattleLastSeasonRankingView>> view_;
  Inject<ContestBattleRankingBoardBuilder> rankings_;
  Callback<const std::string&> onNeedOpenPlayerIdentity_;
};

class ContestBattleStartView : public UIViewBase {
 public:
  static constexpr float kAnimSeconds = 2.5f;  // Its clip's length, after which it closes by itself.

  Child<UIButtonView> Close{this, "close"};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleEndView : public UIViewBase {
 public:
  // The award observer comes from the presenter, which injects it, so the view needs no injection
  // of its own.
  void SetData(const ContestBattleEndViewData& data, const CommonAwardObserver& awards);
  Child<UIButtonView> Confirm{this, "confirm"};

 private:
  void SetUpHook_() override { Hide(); }

  Child<Object> seasonInfo_{this, "seasonInfo"};
  Children<Object> topRanks_{this, "top"};
  Child<Object> ordinaryRank_{this, "ordinary"};
  // Lies under the ordinary rank's object, as its path shows, so switching that object off hides
  // this text as well.
  Child<UITextView> rank_{this, "ordinary/rank"};
  Child<UITextView> trophies_{this, "trophyChange"};
  Child<Image> previousIcon_{this, "previous/icon"};
  Child<UITextView> previousLv_{this, "previous/name"};
  Child<Image> currentIcon_{this, "current/icon"};
  Child<UITextView> currentLv_{this, "current/name"};
  Child<Object> rewards_{this, "rewards"};
  Child<AwardTileView> rankReward_{this, "rankReward"};
  Child<AwardTileView> trophiesReward_{this, "trophiesReward"};
};

// Has a view for each of the two screens but one end callback for both. The callback has no
// argument, so a handler that must tell the season's end from its start has to remember which one
// it asked for.
class ContestBattleSeasonAnimPresenter {
 public:
  void RegisterOnPlayAnimEnd(Callback<> action) { onPlayAnimEnd_ = std::move(action); }
  void PlayEndAnim();
  void PlayStartAnim();
  // Moves this presenter's own invoker on; timed calls given to it don't come due without this.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void EndStart_();
  void EndEnd_();

  Inject<IAssetKeyViewFactory<ContestBattleStartView>> startView_;
  Inject<IAssetKeyViewFactory<ContestBattleEndView>> endView_;
  Inject<ContestBattleSeasonAnimBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
  Callback<> onPlayAnimEnd_;
};

class ContestBattleRankNotEnoughView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  // Left for the presenter to fill, as the view itself holds neither the rank limit nor the texts.
  Child<UITextView> UnlockRank{this, "unlockRank"};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleRankNotEnoughPresenter {
 public:
  void OpenPanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleRankNotEnoughView>> view_;
  Inject<ContestBattleArenaRankLimitParser> limit_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
