/*
 * Fills the contest's main panel and keeps it current. Loading leads to binding the buttons,
 * showing the view and a first refresh; a refresh redraws everything from the builders and starts
 * three countdowns, for decks, season and checkpoint, on one shared invoker. A countdown that runs
 * out either refreshes the panel or stops them all and raises an event for the owner. A battle
 * goes from the tap through the sign-up test and the team check to the opening time, and ends in
 * the bet event.
 */
#include "modes/contest/panel/main_presenter.h"

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "boosts/model/arcane_parser.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "modes/contest/panel/main_views.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

// The order matters: the view is touched only once it exists.
bool ContestBattleMainPresenter::IsPanelOpen() const { return view_->IsViewInstantiated() && view_->View().IsActive(); }

void ContestBattleMainPresenter::OpenPanel() { view_->Load({this, &ContestBattleMainPresenter::OnViewLoaded_}); }

void ContestBattleMainPresenter::OnViewLoaded_() {
  ContestBattleMainView& view = view_->View();
  // The lambdas read the callbacks when tapped, so a handler registered after loading is still the
  // one called.
  view.OpenPendingReward->RegisterOnClick([this] { onNeedOpenPendingRewardEvent_(); });
  view.OpenStore->RegisterOnClick([this] { onNeedOpenStoreEvent_(); });
  view.OpenContestLvRule->RegisterOnClick([this] { onNeedOpenContestLvRuleEvent_(); });
  view.OpenRule->RegisterOnClick([this] { onNeedOpenRuleEvent_(); });
  view.OpenPreviousSeasonRankingBoard->RegisterOnClick([this] { onNeedOpenPreviousSeasonRankingBoardEvent_(); });
  view.Register->RegisterOnClick([this] { onNeedRegisterEvent_(); });
  // The index is read at the tap, so it is the deck selected then, not at loading.
  view.EditDeck->RegisterOnClick([this] { onNeedEditDeckEvent_(currentSelectedDeckIndex_); });
  view.CanNotBattle->RegisterOnClick({this, &ContestBattleMainPresenter::ShowOpeningTime_});
  view.StartBattle->RegisterOnClick({this, &ContestBattleMainPresenter::StartBattle_});
  view.Close->RegisterOnClick({this, &ContestBattleMainPresenter::ClosePanel});
  view.SelfCard->RegisterOnOpenPlayerIdentityButtonClick(
      [this] { onNeedOpenPlayerIdentityEvent_(account_->FriendInviteCode); });
  // Has to come before the refresh, which returns at once while the view isn't active.
  view.Show();
  RefreshPanel();
}

void ContestBattleMainPresenter::RefreshPanel() {
  if (!IsPanelOpen()) return;
  const ContestBattleMainViewData data = builder_->BuildViewData();
  // Without this a refresh would add a second set of countdowns to those already running.
  eventInvoker_.CancelAllInvoke();
  ContestBattleMainView& view = view_->View();
  view.Trophies->SetText(ToText(data.Trophies));
  view.SeasonState->SetText(data.SeasonState);
  view.OpenPreviousSeasonRankingBoard->GetObject().SetActive(data.IsJoinedPreviousSeason);
  view.ContestLvIcon->SetSprite(data.ContestLvData.Icon);
  view.ContestLvText->SetText(data.ContestLvData.ContestLv);
  view.CanNotBattleText->SetText(data.CanNotBattle);
  // In the off-season a player not signed up sees the rest state, the sign-up frame and the
  // not-registered state; one signed up sees the rest and registered states. During the season a
  // signed-up player sees the in-battle and registered states, others just the in-battle
  // not-registered one.
  view.SeasonRestState->SetActive(data.IsRest);
  view.RegisterFrame->SetActive(data.IsRest && !data.IsRegistered);
  view.RestNotRegisterState->SetActive(data.IsRest && !data.IsRegistered);
  view.SeasonInBattleState->SetActive(!data.IsRest && data.IsRegistered);
  view.InBattleNotRegisterState->SetActive(!data.IsRest && !data.IsRegistered);
  view.RegisteredState->SetActive(data.IsRegistered);
  view.OpenPendingReward->GetObject().SetActive(data.HasPendingReward);
  view.Decks.Show(data.DeckDatas,
                  [this](GuildWarSelectTeamSlotView& slot, const ContestBattleMainViewDeckData& deck, int index) {
                    slot.SetTeamNumber(deck.Number);
                    slot.SetState(deck.State, deck.MasteryUnfinished);
                    slot.SetTeamLeaderAvatar(deck.AvatarData);
                    slot.RegisterOnClickSlotButton([this, index] { SelectDeck_(index); });
                  });

  view.SelfCard->SetData(rankings_->BuildSelfRankingBoardsCardData());
  const std::vector<ContestBattleRankingBoardsCardViewData> cards =
      data.IsRest ? std::vector<ContestBattleRankingBoardsCardViewData>{}
                  : rankings_->BattleRankingBoardsCardViewDatas();
  view.Cards.Show(cards,
                  [this](ContestBattleRankingBoardsCardView& card, const ContestBattleRankingBoardsCardViewData& row) {
                    card.SetData(row);
                    // The code is copied into the lambda, because the row belongs to a list that
                    // ends with this refresh, long before a tap.
                    card.RegisterOnOpenPlayerIdentityButtonClick(
                        [this, code = row.FriendCode] { onNeedOpenPlayerIdentityEvent_(code); });
                  });

  const std::vector<BoostedArcane> boosts = arcanes_->GetBoostArcanes(CoolingDeckType::ContestBattle);
  view.Boosts.Show(boosts, [this](ContestBoostArcaneView& row, const BoostedArcane& boost) {
    const ArcaneInfo info = arcanes_->GetBoostArcaneInfo(CoolingDeckType::ContestBattle, boost.ID);
    row.Icon->SetSprite(info.Icon);
    row.Level->SetText(Format("Lv{0}", info.Level));
    row.Button->RegisterOnClick(
        [this, id = boost.ID, level = info.Level] { onNeedOpenArcaneDetailPanelEvent_(id, level); });
  });

  // The slots were just filled again, so the selection has to be put back on them.
  SelectDeck_(currentSelectedDeckIndex_);
  CountDownDecks_(data.DeckDatas);
  CountDownSeason_();
  // A checkpoint that passed since the last refresh, and whose points were not asked for yet, stays the one to wait on.
  if (nextFightRewardCheckPointTime_ > clock_->GetAccuracyServerTime())
    nextFightRewardCheckPointTime_ = fightRewards_->GetNextFightRewardCheckPointTime();
  // Comes after the time above is settled, since it decides at once whether to wait or to ask.
  CheckFightReward_();
  view.UpdateBattleOpeningState(states_->IsBattleOpening());
}

void ContestBattleMainPresenter::SelectDeck_(int index) {
  currentSelectedDeckIndex_ = index;
  ContestBattleMainView& view = view_->View();
  // Visits all slots, so the old selection is cleared without being remembered: with three decks
  // and index 1, slots 0 and 2 are unselected.
  for (int slot = 0; slot < Count(view.Decks); ++slot)
    slot == index ? view.Decks[slot].Select() : view.Decks[slot].UnSelect();
}

void ContestBattleMainPresenter::CountDownDecks_(std::vector<ContestBattleMainViewDeckData> decks) {
  for (int index = 0; index < Count(decks); ++index) {
    // The states are those of the last refresh; only the time left and the end of the cooldown are
    // asked for anew each second.
    if (decks[index].State != TeamSlotState::Cooling) continue;
    if (IsPanelOpen() && HasIndex(view_->View().Decks, index))
      view_->View().Decks[index].SetCoolingTime(builder_->GetDeckCDTime(index));
    // The refresh reads new states and starts its own countdown, so this one returns without
    // scheduling itself again.
    if (builder_->IsDeckCDEnd(index)) return RefreshPanel();
  }
  eventInvoker_.Invoke([this, decks] { CountDownDecks_(decks); }, 1.f);
}

void ContestBattleMainPresenter::CountDownSeason_() {
  if (!IsPanelOpen()) return;
  // When the time is up but asking isn't allowed yet, the countdown goes on and tries again a
  // second later.
  if (states_->GetCurrentSeasonStateRemainSeconds_() <= 0 && getState_->MayAskForEndedPart()) {
    // Cancelled before the event, not after, so that countdowns started by a refresh in the
    // handler aren't stopped as well.
    eventInvoker_.CancelAllInvoke();
    return onSeasonStateChangedEvent_();
  }
  view_->View().SeasonRemainTime->SetText(states_->GetCurrentSeasonStateRemainTime());
  eventInvoker_.Invoke(this, &ContestBattleMainPresenter::CountDownSeason_, 1.f);
}

void ContestBattleMainPresenter::CheckFightReward_() {
  // Looks once a second. For a checkpoint at 12:00:00, a look at 11:59:59.5 waits, the next at
  // 12:00:00.5 finds it passed, and the event follows at about 12:00:01.5.
  if (nextFightRewardCheckPointTime_ > clock_->GetAccuracyServerTime())
    return eventInvoker_.Invoke(this, &ContestBattleMainPresenter::CheckFightReward_, 1.f);
  eventInvoker_.Invoke(
      [this] {
        eventInvoker_.CancelAllInvoke();
        nextFightRewardCheckPointTime_ = DateTime::MaxValue();  // Asked for; the refresh finds the next one.
        onNeedCheckFightRewardFromProtocolEvent_();
      },
      1.f);
}

void ContestBattleMainPresenter::ShowOpeningTime_() {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RankedMatchBattleOpenTime"});
}

// The cooling teams' check says why a team can't fight, or asks to confirm a ready one. A player not signed up for the
// season can't fight in it, as the server refuses the battle: the tap says that sign-up has closed.
void ContestBattleMainPresenter::StartBattle_() {
  if (state_->GetRegisterInfo().RegisterState != ContestBattleRegisterState::RegisteredAndJoined)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RankedMatchInfo"});
  const int index = currentSelectedDeckIndex_;
  // Registered before the check starts, so that an answer given during the call isn't missed. The
  // bet uses the team the check hands back, not the selection, which may have changed by then.
  check_->RegisterOnCheckTeamStateEnd([this](int team) { Bet_(team); });
  check_->CheckTeamState(CoolingDeckType::ContestBattle,
                         deckParser_->GetTeamSlotState(CoolingDeckType::ContestBattle, index), index);
}

void ContestBattleMainPresenter::Bet_(int deckIndex) {
  // The opening time is tested here, after the confirmation, since it may have ended while the
  // player was deciding. The index becomes a deck ID at this point.
  if (states_->IsBattleOpening()) return onNeedBetEvent_(builder_->GetDeckID(deckIndex));
  ShowOpeningTime_();
  // The panel may have been closed while the check was waiting for an answer.
  if (IsPanelOpen()) view_->View().UpdateBattleOpeningState(false);
}

void ContestBattleMainPresenter::ClosePanel() {
  if (!IsPanelOpen()) return;
  // The countdowns would otherwise go on behind the hidden panel. The selected deck and the
  // awaited checkpoint are kept for the next opening.
  eventInvoker_.CancelAllInvoke();
  view_->View().Boosts.Clear();
  view_->View().Cards.Clear();
  view_->View().Hide();
}

}  // namespace zandrel
