/*
 * Fills and drives the challenge panels. Presenters fetch content from the builder and push it
 * into the views; the detail and confirmation views keep the challenge's id and hand it to
 * callbacks registered from outside. The detail panel is filled at opening, then refreshed from
 * the model by UpdateContent and by a countdown that schedules itself again while the view is
 * active. The detail, confirmation and description presenters test that their view exists before
 * closing it, so closing an unopened panel does nothing to it.
 */
#include "modes/challenges/dialogs/challenge_dialogs.h"

#include "app/model/time_unit_parser.h"
#include "decks/model/hero_bag_parser.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

REGISTER_VIEW(ChallengeRewardSlotView)
REGISTER_VIEW(ChallengeDetailView)
REGISTER_VIEW(ConfirmChallengeView)
REGISTER_VIEW(ChallengeSingleInfoSlotView)
REGISTER_VIEW(ChallengeInfoDialogView)
REGISTER_VIEW(ChallengeLockedView)
REGISTER_VIEW(ChallengeExpiredDialogView)

RewardButtonState RewardButtonStateOf(int index, const ChallengeInfo& info) {
  // Claims go in order: with ClaimIndex 2 and WinCount 4, awards 0 and 1 are got, 2 can be got,
  // and 3 waits although its win is there. Once ClaimIndex reaches WinCount nothing can be got.
  if (index < info.ClaimIndex) return RewardButtonState::GetOver;
  if (index == info.ClaimIndex && info.ClaimIndex < info.WinCount) return RewardButtonState::CanGet;
  return RewardButtonState::CanNotGet;
}

// Wins are tested before losses, so winning the last award finishes the challenge even with the
// losses used up. With 5 awards and MaxLose 3, 5 wins and 3 losses give FinishOption, 2 wins and 2
// losses give ChallengeOption, and with 2 wins and 3 losses the ticket decides. Without awards it
// is FinishOption at once, since 0 wins reach 0 awards.
ChallengeDetailState ChallengeDetailStateOf(const ChallengeDefine& define, bool hasTicket) {
  const ChallengeInfo& info = define.ChallengeInfo;
  if (info.WinCount >= Count(define.AwardDefines)) return ChallengeDetailState::FinishOption;
  if (info.LoseCount < define.MaxLose) return ChallengeDetailState::ChallengeOption;
  return hasTicket ? ChallengeDetailState::SeasonPassOption : ChallengeDetailState::FullLoseOption;
}

void ChallengeRewardSlotView::SetUpHook_() {
  // The state is read at the click, so a change of state needs no new registration.
  get_->RegisterOnClick([this] {
    if (state_ == RewardButtonState::CanGet) onGet_();
  });
  SwitchButtonState(RewardButtonState::CanNotGet);
}

void ChallengeRewardSlotView::SwitchButtonState(RewardButtonState state) {
  state_ = state;
  canNotGet_->SetActive(state == RewardButtonState::CanNotGet);
  canGet_->SetActive(state == RewardButtonState::CanGet);
  got_->SetActive(state == RewardButtonState::GetOver);
}

// The slots share one callback without an index, because SwitchRewardState puts at most one of
// them in CanGet.
void ChallengeRewardRows::Build(const ChallengeDefine& define, const CommonAwardObserver& awards, Callback<> onGet) {
  slots_.Show(define.AwardDefines, [&](ChallengeRewardSlotView& slot, const AwardDefine& award) {
    awards.FillTile(*slot.Tile, award);
    slot.RegisterOnGetButtonClick(onGet);
    slot.SwitchButtonState(RewardButtonState::CanNotGet);
  });
}

// A slot's position is taken as its award's index, so the slots must stand in the order of
// AwardDefines.
void ChallengeRewardRows::SwitchRewardState(const ChallengeInfo& info) {
  for (int index = 0; index < Count(slots_); ++index) slots_[index].SwitchButtonState(RewardButtonStateOf(index, info));
}

// The lambdas read challengeId_ and the callbacks when clicked, so this one registration serves
// each later SetContent.
void ChallengeDetailView::SetUpHook_() {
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
  // The lambda looks up onGetReward_ at the click, so a handler registered after the rows were
  // built is heard too.
  rewards_.Build(content.Define, awards, [this] { onGetReward_(); });
  // Build leaves the slots in CanNotGet, so the real progress has to be applied after it.
  rewards_.SwitchRewardState(content.Define.ChallengeInfo);
}

void ChallengeDetailView::SwitchOptionState(ChallengeDetailState state) {
  // The enum's value picks the object: SeasonPassOption is 2, so the third option is shown and the
  // others are hidden.
  for (int index = 0; index < Count(options_); ++index) options_[index].SetActive(index == static_cast<int>(state));
}

void ChallengeDetailView::RefreshCostText(Color color) {
  for (const auto& amount : costAmounts_) amount->SetColor(color);
}

void ChallengeDetailView::RefreshChallengeInfo(const ChallengeInfo& info) {
  winCount_->SetText(ToText(info.WinCount));
  marks_.Refresh(info.LoseCount);
}

void ChallengeDetailPresenter::OpenPanel(int challengeID) {
  // Drops a countdown left from an earlier opening; otherwise two chains would run side by side.
  eventInvoker_.CancelAllInvoke();
  define_ = challenges_->GetCurrentChallengeDefine();
  const DetailContent content = builder_->GetChallengeDetail(challengeID);
  ChallengeDetailView& view = view_->View();
  view.SetContent(content, *builder_);
  view.BuildFailedSlot(content.Define.MaxLose);
  view.BuildReward(content, *awards_);
  // Must come before UpdateContent and CountDown_, which return at once while the view is
  // inactive.
  view.Show();
  UpdateContent();
  CountDown_();
  canUpdate_ = true;
}

void ChallengeDetailPresenter::UpdateContent() {
  // The order of the tests keeps View() from being called before the view exists.
  if (!view_->IsViewInstantiated() || !view_->View().IsActive()) return;
  if (define_.ChallengeID == ChallengeLocalModel::kNoChallenge) return;
  // define_ is a copy, so it is fetched again by its id to bring in wins, losses and claims made
  // since.
  define_ = challenges_->GetChallengeDefine(define_.ChallengeID);
  ChallengeDetailView& view = view_->View();
  view.RefreshChallengeInfo(define_.ChallengeInfo);
  view.SwitchRewardState(define_.ChallengeInfo);
  view.RefreshCostText(builder_->GetConsumeColor(define_));
  // The number shown is one above the id: deck 0 reads 1.
  view.RefreshCurrentDeckNumber(bags_->GetCurrentDeckId() + 1);
  view.SwitchOptionState(ChallengeDetailStateOf(define_, seasonPass_->HasTicket()));
}

// Shows the time left and schedules itself for a second later. If the view is inactive the chain
// ends here, and the next OpenPanel starts a new one.
void ChallengeDetailPresenter::CountDown_() {
  if (!view_->IsViewInstantiated() || !view_->View().IsActive()) return;
  view_->View().RefreshRemainTime(timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(define_.EndDate)));
  eventInvoker_.Invoke(this, &ChallengeDetailPresenter::CountDown_, 1.f);
}

// Updates are stopped even when there is no view. The slots and marks go after hiding, and
// OpenPanel builds them again.
void ChallengeDetailPresenter::ClosePanel() {
  canUpdate_ = false;
  eventInvoker_.CancelAllInvoke();
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().DestoryAllInstantObj();
}

void ConfirmChallengeView::SetUpHook_() {
  join_->RegisterOnClick([this] { onJoin_(challengeId_); });
  info_->RegisterOnClick([this] { onInfo_(challengeId_); });
  close_->RegisterOnClick([this] { onClose_(); });
  Hide();
}

void ConfirmChallengeView::SetContent(const RewardContent& content, const ChallengeBuilder& builder,
                                      const CommonAwardObserver& awards) {
  challengeId_ = content.Define.ChallengeID;
  title_->SetLiteralText(content.Define.Content.Title);
  description_->SetText(content.Description);
  bigRewardTitle_->SetText(content.BigRewardText);
  freeTitle_->SetText(content.CommonText.FreeText);
  // An empty callback will do: nothing in this view moves the slots out of CanNotGet, so their
  // clicks are ignored.
  rewards_.Build(content.Define, awards, {});
  // A challenge without awards has no final one to show.
  bigRewardArea_->SetActive(!content.Define.AwardDefines.empty());
  // The last award is the big one: of 12 awards it has index 11. With an empty list the index
  // would be -1, hence the test.
  if (!content.Define.AwardDefines.empty())
    awards.FillTile(*bigReward_, builder.GetAward(challengeId_, Count(content.Define.AwardDefines) - 1));
}

void ConfirmChallengePresenter::OpenPanel(int challengeID) {
  ConfirmChallengeView& view = view_->View();
  view.SetContent(builder_->GetChallengeRewardContent(challengeID), *builder_, *awards_);
  view.Show();
}

void ConfirmChallengePresenter::ClosePanel() {
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().DestoryAllInstantObj();
}

void ChallengeInfoDialogView::SetInfo(const ChallengeDialogInfo& info, const ChallengeBuilder& builder) {
  title_->SetLiteralText(info.Title);
  icon_->SetSprite(builder.GetIcon(info.IconID));
  paragraphs_.Show(info.Descriptions,
                   [](ChallengeSingleInfoSlotView& paragraph, const std::string& text) { paragraph.SetText(text); });
}

void ChallengeInfoDialogPresenter::OpenPanel(int challengeID) {
  ChallengeInfoDialogView& view = view_->View();
  view.RegisterOnCloseButtonClick({this, &ChallengeInfoDialogPresenter::ClosePanel});
  // Paragraphs are cleared before filling, so none from an earlier challenge remain.
  view.Reset();
  view.SetInfo(builder_->GetChallengeContentInfo(challengeID), *builder_);
  view.Show();
}

void ChallengeInfoDialogPresenter::ClosePanel() {
  if (!view_->IsViewInstantiated()) return;
  view_->View().Hide();
  view_->View().Reset();
}

// Nothing here listens for a change of level, so this must be called again for the lock to
// disappear after unlocking.
void ChallengeLockedPresenter::CheckChallengeUnLocked() {
  if (builder_->ChallengeIsUnLock()) return view_->Hide();
  view_->SetDescription(texts_->GetTextByKey("ChallengeUnlock", builder_->ChallengeUnLockLevel()));
  view_->Show();
}

void ChallengeExpiredDialogPresenter::OpenPanel(SoundClip clip) {
  view_->View().RegisterOnClickConfirmButton({this, &ChallengeExpiredDialogPresenter::Close_});
  sounds_->Play(clip);
  view_->View().Show();
}

void ChallengeExpiredDialogPresenter::Close_() {
  sounds_->Play(SoundClip::Yes);
  view_->View().Hide();
  // onClose_ is emptied before the call, so a callback that registers another for the next showing
  // doesn't have it wiped afterwards. The dialog is hidden by then, so the callback can open it
  // again.
  Callback<> onClose = std::exchange(onClose_, {});
  onClose();
}

}  // namespace zandrel
