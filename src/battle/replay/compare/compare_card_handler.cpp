/*
 * Plays one row of the replay as a timed sequence: both hands lie face down, open, gain their
 * bonuses, change sides if there was a swap, and are judged. InitializeData must run first, since
 * it stores the result, the swap state and the final hands that the later steps read.
 * StartRowCompareProcess then queues the steps on eventInvoker_, which OnUpdate drives, and the
 * last step runs the stored callback.
 */
#include "battle/replay/compare/compare_card_handler.h"

#include <algorithm>

#include "battle/deploy/widgets/card_display.h"
#include "battle/model/values/replay_values.h"
#include "battle/replay/compare/compare_card_view.h"
#include "framework/audio/game_audio.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {
namespace {

constexpr int kCardsInLongestRow = 5;
constexpr float kFaceDownTime = 1;
constexpr float kBeat = 0.5f;
constexpr float kResultTime = 1;
constexpr float kFadeOutTime = 0.25f;

}  // namespace

void CompareCardPresenter::BuildPokerCards(Callback<> onBuilt) {
  using Cards = PokerCardSkinParser::Cards;
  // The old cards go before new ones are requested, so the slots stay empty until the callback
  // fills them.
  for (const PlayerType player : kPlayerTypes) view_->Side(player).RemoveCards();
  skins_->CreateEachPlayerPokerCards(this, kCardsInLongestRow, [this, onBuilt](const Cards& own, const Cards& others) {
    view_->Side(PlayerType::Self).BuildPlayerCards(own);
    view_->Side(PlayerType::Opponent1).BuildPlayerCards(others);
    onBuilt();
  });
}

void CompareCardPresenter::InitializeData(RowType row, const RoundResult& selfResult,
                                          const RoundResult& opponentResult) {
  row_ = row;
  selfCompareResult_ = selfResult.Row(row).BattleResult;
  // GetReverseSwapPokerInfo_ reads both the swap state and the final hands, so they are set before
  // the loop below asks for the hand to show.
  swapHandState_ = CompareCardBuilder::GetSwapHandState(selfResult.Row(row), opponentResult.Row(row));
  finalPokerInfos_ = {CompareCardBuilder::GetPlayerFinalPokerInfo(row, selfResult),
                      CompareCardBuilder::GetPlayerFinalPokerInfo(row, opponentResult)};

  view_->Clear();
  view_->SetRowBattleName(builder_->GetRowBattleName(row));
  for (const PlayerType player : kPlayerTypes) {
    const RowResult& rowResult = (player == PlayerType::Self ? selfResult : opponentResult).Row(row);
    view_->Side(player).SetCompareCardData(
        builder_->GetCompareCardData(player, finalPokerInfos_[player], GetReverseSwapPokerInfo_(player), rowResult));
  }
}

void CompareCardPresenter::Show() { view_->Show(); }

void CompareCardPresenter::Hide() {
  // Clear calls into the card views, so it runs before they are released.
  view_->Clear();
  view_->Hide();
  skins_->ReleasePokerCards(this);
}

void CompareCardPresenter::ForceQuit() {
  // Dropping the queued steps also means that onRowCompareOver_ is not run for a row that is cut
  // short.
  eventInvoker_.CancelAllInvoke();
  Hide();
}

void CompareCardPresenter::StartRowCompareProcess(Callback<> onOver) {
  onRowCompareOver_ = std::move(onOver);
  eventInvoker_.CancelAllInvoke();
  view_->ShowRowBattleName();
  for (const PlayerType player : kPlayerTypes) ShowHandFaceDown_(player);

  const bool isDraw = selfCompareResult_ == BattleResult::Draw;
  // The result belongs to the final hands, so after one swap the winning hand was laid out on the
  // loser's side. If Self wins without a swap, true != false holds and Opponent1 opens first. If
  // Self wins after one swap, true != true fails and Self opens first.
  const bool isWinningHandOnSelfSide =
      (selfCompareResult_ == BattleResult::Win) != (swapHandState_ == SwapHandState::SwapOnce);
  const PlayerType first = !isDraw && isWinningHandOnSelfSide ? PlayerType::Opponent1 : PlayerType::Self;
  // A draw opens both hands at 1 s, shows the totals at 1.5 s and swaps at 2 s. Otherwise the
  // second hand opens at 1.5 s, and the totals and the swap follow at 2 s and 2.5 s.
  const float bothOpenTime = kFaceDownTime + (isDraw ? 0 : kBeat);
  eventInvoker_.Invoke([this, first] { OpenHand_(first); }, kFaceDownTime);
  eventInvoker_.Invoke([this, first] { OpenHand_(PlayerTypeConverter::GetEnemy(first)); }, bothOpenTime);
  eventInvoker_.Invoke(this, &CompareCardPresenter::ShowFinalEnhance_, bothOpenTime + kBeat);
  eventInvoker_.Invoke(this, &CompareCardPresenter::PlaySwap_, bothOpenTime + 2 * kBeat);
}

void CompareCardPresenter::StartFadeOut(Callback<> onOver) {
  eventInvoker_.CancelAllInvoke();
  for (const PlayerType player : kPlayerTypes) view_->Side(player).PlayHideAnim();
  eventInvoker_.Invoke(
      [this, onOver] {
        // Clearing hides the cards outright, so it waits until their hide animation has had its
        // 0.25 s.
        view_->Clear();
        onOver();
      },
      kFadeOutTime);
}

void CompareCardPresenter::EnableTeamAtk() {
  for (const PlayerType player : kPlayerTypes) {
    if (values_->GetPlayerInfo(player).NeedDisplayTeamAtk) view_->Side(player).ShowTeamAtk();
  }
}

void CompareCardPresenter::EnableWinStar() {
  for (const PlayerType player : kPlayerTypes) {
    if (values_->GetPlayerInfo(player).NeedDisplayWinStar) view_->Side(player).ShowWinStar();
  }
}

void CompareCardPresenter::RefreshWinStar(PlayerType player) {
  view_->Side(player).SetWinStarCount(RoundToInt(values_->GetPlayerInfo(player).RowTweenInfo.WinStar.GetCurrent()));
}

void CompareCardPresenter::PlayPrepareSwapEffect() { view_->PlayPrepareSwapEffect(); }

void CompareCardPresenter::PlayPreparePointUpEffect(PlayerType player) {
  view_->Side(player).PlayPreparePointUpEffect();
}

void CompareCardPresenter::PlayPrepareSuitUpEffect(PlayerType player) { view_->Side(player).PlayPrepareSuitUpEffect(); }

const PlayerPokerInfo& CompareCardPresenter::GetReverseSwapPokerInfo_(PlayerType player) const {
  // A second swap undoes the first, so only SwapOnce looks at the other player.
  return finalPokerInfos_[swapHandState_ == SwapHandState::SwapOnce ? PlayerTypeConverter::GetEnemy(player) : player];
}

void CompareCardPresenter::ShowHandFaceDown_(PlayerType player) {
  view_->Side(player).ShowCards(display_->GetDisplayPokerData(GetReverseSwapPokerInfo_(player).PokerCards, player));
}

void CompareCardPresenter::OpenHand_(PlayerType player) {
  sounds_->Play(SoundClip::Spread);
  view_->Side(player).OpenCards();
}

void CompareCardPresenter::ShowFinalEnhance_() {
  for (const PlayerType player : kPlayerTypes) view_->Side(player).UpdateFinalPokerEnhance();
}

void CompareCardPresenter::PlaySwap_() {
  // Indexed by SwapHandState, so the order must follow the enum: NoSwap, SwapOnce, SwapTwice.
  constexpr std::array kSwapSounds{SoundClip::None, SoundClip::SwapHandOnce, SoundClip::SwapHandTwice};
  sounds_->Play(At(kSwapSounds, swapHandState_));
  // Without a swap the view returns 0 seconds, and the verdict is due with no further wait.
  eventInvoker_.Invoke(this, &CompareCardPresenter::ShowRowResult_, view_->PlaySwapHandAnim(swapHandState_));
}

void CompareCardPresenter::ShowRowResult_() {
  if (selfCompareResult_ == BattleResult::Win) sounds_->Play(SoundClip::CompareWin);
  view_->ShowRowResult(row_, selfCompareResult_);
  eventInvoker_.Invoke([this] { onRowCompareOver_.RunOnce(); }, kResultTime);
}

void CompareCardHandler::StartRowCompare() {
  presenter_->Show();
  presenter_->StartRowCompareProcess(phase_.OnOver);
}

}  // namespace zandrel
