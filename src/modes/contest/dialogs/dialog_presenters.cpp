/*
 * Fills and shows the contest's bet, fight reward and last season's ranking dialogs. Each
 * OpenPanel works inside the Load callback, because the view may not exist before it. What the
 * player chooses leaves through callbacks registered from outside, so no dialog starts a battle or
 * opens another panel itself.
 */
#include "modes/contest/dialogs/dialog_presenters.h"

#include "app/model/account_info.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "modes/contest/dialogs/dialog_views.h"

namespace zandrel {

void ContestBattleBetDialogPresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleBetDialogView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleBetDialogPresenter::ClosePanel});
    const int contestLv = state_->GetRegisterInfo().ContestLv;
    for (int index = 0; index < Count(view.BetButtons); ++index) {
      ContestBattleBetButtonView& bet = view.BetButtons[index];
      bet.UnlockBetMsg->SetText(texts_->GetTextByKey("RankedBetUnlock_1", levels_->GetContestLvText(index)));
      bet.Button->RegisterOnClick([this, index] { onNeedStartBattleEvent_(index); });
      // A button's index is also the contest level that opens it: at level 1, buttons 0 and 1 can
      // be pressed and button 2 onwards is locked.
      const bool isLocked = index > contestLv;
      bet.LockedObject->SetActive(isLocked);
      bet.UnLockedObject->SetActive(!isLocked);
      bet.Button->SetButtonEnabled(!isLocked);
      for (const auto& points : bet.Points) points->SetText(ToText(bets_->GetBetPoint(index)));
    }
    view.Show();
  });
}

void ContestBattleBetDialogPresenter::ClosePanel() {
  // The view may never have been loaded, so its existence is checked before View() is used.
  if (view_->IsViewInstantiated() && view_->View().IsActive()) view_->View().Hide();
}

void ContestBattleFightRewardDialogPresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleFightRewardDialogView& view = view_->View();
    view.Show();
    view.Confirm->RegisterOnClick([this] {
      // Hidden before the callback runs, because the callback may start the next pop-up.
      view_->View().Hide();
      onPanelClosed_();
    });
    // A reward of 30 reads "+30".
    view.RewardPoints->SetText(Format("+{0}", builder_->GetRewardPoints()));
  });
}

void ContestBattleLastSeasonRankingPresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleLastSeasonRankingView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleLastSeasonRankingPresenter::ClosePanel});
    view.SelfCard->SetData(rankings_->BuildSelfRankingBoardsCardData());
    // The player's own card opens the player's own identity card, as it does on the main panel, even when last
    // season's board has no entry of the player's.
    view.SelfCard->RegisterOnOpenPlayerIdentityButtonClick(
        [this] { onNeedOpenPlayerIdentity_(account_->FriendInviteCode); });
    view.Cards.Show(
        rankings_->BattleRankingBoardsCardViewDatas(),
        [this](ContestBattleRankingBoardsCardView& card, const ContestBattleRankingBoardsCardViewData& row) {
          card.SetData(row);
          // Copies the friend code, since the row is only a reference and the click comes later.
          card.RegisterOnOpenPlayerIdentityButtonClick(
              [this, code = row.FriendCode] { onNeedOpenPlayerIdentity_(code); });
        });
    view.Show();
  });
}

void ContestBattleLastSeasonRankingPresenter::ClosePanel() {
  if (!view_->IsViewInstantiated() || !view_->View().IsActive()) return;
  // Rows are dropped on closing, and the next opening fills the list from the builder again.
  view_->View().Cards.Clear();
  view_->View().Hide();
}

}  // namespace zandrel
