/*
 * Turns a challenge's progress into what its detail dialog shows: a state per award and one option
 * group for the whole. Two pure functions derive those states from the win, loss and claim counts;
 * the views only apply them. Content and awards are filled first, then the states are switched,
 * since building the award slots resets them. Presses leave through stored callbacks, some of them
 * with the id that SetContent kept.
 */
#include "modes/challenges/dialogs/detail_views.h"

#include "decks/model/hero_bag_parser.h"
#include "modes/challenges/challenge_builder.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(ChallengeRewardSlotView)
REGISTER_VIEW(ChallengeDetailView)

RewardButtonState RewardButtonStateOf(int index, const ChallengeInfo& info) {
  // With ClaimIndex 1 and WinCount 3, award 0 is GetOver, 1 is CanGet and 2 is CanNotGet although
  // its win is there: awards are claimed in order, one at a time.
  if (index < info.ClaimIndex) return RewardButtonState::GetOver;
  if (index == info.ClaimIndex && info.ClaimIndex < info.WinCount) return RewardButtonState::CanGet;
  return RewardButtonState::CanNotGet;
}

ChallengeDetailState ChallengeDetailStateOf(const ChallengeDefine& define, bool hasTicket) {
  const ChallengeInfo& info = define.ChallengeInfo;
  // Winning all awards comes before the loss check: 5 wins for 5 awards is FinishOption even when
  // LoseCount has reached MaxLose. Otherwise, with MaxLose 3, 2 losses still allow a fight and 3
  // do not.
  if (info.WinCount >= Count(define.AwardDefines)) return ChallengeDetailState::FinishOption;
  if (info.LoseCount < define.MaxLose) return ChallengeDetailState::ChallengeOption;
  return hasTicket ? ChallengeDetailState::SeasonPassOption : ChallengeDetailState::FullLoseOption;
}

void ChallengeRewardSlotView::SetUpHook_() {
  // state_ and onGet_ are read at the press, so both may change after this one registration.
  get_->RegisterOnClick([this] {
    if (state_ == RewardButtonState::CanGet) onGet_();
  });
  SwitchButtonState(RewardButtonState::CanNotGet);
}

// The claim lies over the award only while it can be claimed: otherwise the award takes the press, and a chest's
// shows what it holds.
void ChallengeRewardSlotView::SwitchButtonState(RewardButtonState state) {
  state_ = state;
  canNotGet_->SetActive(state == RewardButtonState::CanNotGet);
  canGet_->SetActive(state == RewardButtonState::CanGet);
  got_->SetActive(state == RewardButtonState::GetOver);
  get_->GetObject().SetActive(state == RewardButtonState::CanGet);
}

// Slots start as CanNotGet, so SwitchRewardState has to follow. onGet takes no index: only the
// slot at ClaimIndex can be claimed.
void ChallengeRewardRows::Build(const ChallengeDefine& define, const CommonAwardObserver& awards, Callback<> onGet) {
  slots_.Show(define.AwardDefines, [&](ChallengeRewardSlotView& slot, const AwardDefine& award) {
    awards.FillTile(*slot.Tile, award);
    slot.RegisterOnGetButtonClick(onGet);
    slot.SwitchButtonState(RewardButtonState::CanNotGet);
  });
}

void ChallengeRewardRows::SwitchRewardState(const ChallengeInfo& info) {
  for (int index = 0; index < Count(slots_); ++index) slots_[index].SwitchButtonState(RewardButtonStateOf(index, info));
}

void ChallengeDetailView::SetUpHook_() {
  // The handlers read challengeId_ and the callbacks when pressed, so SetContent can move the
  // dialog to another challenge without registering again.
  battle_->RegisterOnClick([this] { onBattle_(challengeId_); });
  deck_->RegisterOnClick([this] { onBag_(challengeId_); });
  info_->RegisterOnClick([this] { onInfo_(challengeId_); });
  back_->RegisterOnClick([this] { onClose_(); });
  finish_->RegisterOnClick([this] { onClose_(); });
  costContinue_->RegisterOnClick([this] { onCostContinue_(challengeId_); });
  buySeasonPass_->RegisterOnClick([this] { onBuySeasonPass_(); });
  passContinue_->RegisterOnClick([this] { onFreeContinue_(challengeId_); });
  Hide();
}

void ChallengeDetailView::SetContent(const DetailContent& content, const ChallengeBuilder& builder) {
  const ChallengeCommonText& texts = content.CommonText;
  challengeId_ = content.Define.ChallengeID;
  title_->SetLiteralText(content.Define.Content.Title);
  icon_->SetSprite(builder.GetIcon(content.Define.Content.IconID));
  winTitle_->SetText(texts.WinText);
  winCount_->SetText(ToText(content.Define.ChallengeInfo.WinCount));
  for (const auto& text : costTitles_) text->SetText(texts.NormalContinueText);
  for (const auto& icon : costIcons_) icon->SetSprite(content.CostSprite);
  for (const auto& amount : costAmounts_) amount->SetText(Format("{0}", content.Define.GoodsPayment.Price));
  passContinueTitle_->SetText(texts.SeasonPassContinueText);
  passContinueContent_->SetText(texts.FreeText);
  finishTitle_->SetText(texts.FinishText);
  battleText_->SetText(texts.BattleText);
  seasonPassText_->SetText(texts.SeasonPassText);
  buySeasonPassText_->SetText(texts.BuySeasonPassText);
  currentDeck_->SetActive(false);
  deckTitle_->SetText(content.CurrentDeckText);
  deckNumber_->SetText(ToText(content.CurrentDeckNumber));
  deckText_->SetText(content.EditDeckText);
  deck_->GetObject().SetActive(content.DeckNeedAssign);
}

void ChallengeDetailView::BuildReward(const DetailContent& content, const CommonAwardObserver& awards) {
  rewards_.Build(content.Define, awards, [this] { onGetReward_(); });
  rewards_.SwitchRewardState(content.Define.ChallengeInfo);
}

void ChallengeDetailView::SwitchOptionState(ChallengeDetailState state) {
  // The state's number is the index: FinishOption is 3, so options_[3] alone is turned on.
  for (int index = 0; index < Count(options_); ++index) options_[index].SetActive(index == static_cast<int>(state));
}

void ChallengeDetailView::RefreshCostText(Color color) {
  for (const auto& amount : costAmounts_) amount->SetColor(color);
}

void ChallengeDetailView::RefreshChallengeInfo(const ChallengeInfo& info) {
  // Awards are not touched here; a claim needs SwitchRewardState as well.
  winCount_->SetText(ToText(info.WinCount));
  marks_.Refresh(info.LoseCount);
}

}  // namespace zandrel
