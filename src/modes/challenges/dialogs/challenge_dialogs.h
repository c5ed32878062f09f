// The panels over the challenge page: a challenge's detail with its awards and options, the confirmation before the
// first join, its description, the lock below the unlocking rank, and the notice that the challenges were renewed.
#pragma once

#include <string>

#include "framework/audio/clips.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/challenges/page/challenge_page.h"
#include "rewards/widgets/award_views.h"

namespace zandrel {

class CommonAwardObserver;
class GameSoundPlayer;

// The values serve as indexes into the detail view's option objects, so reordering them changes
// which option is shown.
enum class ChallengeDetailState { ChallengeOption, FullLoseOption, SeasonPassOption, FinishOption };
// Repeats the enumerators, so a new state has to be added in both places.
ENUM_NAMES(ChallengeDetailState, ChallengeOption, FullLoseOption, SeasonPassOption, FinishOption)

enum class RewardButtonState { CanNotGet, CanGet, GetOver };
ENUM_NAMES(RewardButtonState, CanNotGet, CanGet, GetOver)

// Award i is got when i < ClaimIndex, can be got when it is the next and a win pays for it.
RewardButtonState RewardButtonStateOf(int index, const ChallengeInfo& info);
// Worked out afresh from wins, losses, awards and ticket; the state isn't stored, so call it again
// after a change to one of them.
ChallengeDetailState ChallengeDetailStateOf(const ChallengeDefine& define, bool hasTicket);

// One award with its claim button. ChallengeRewardRows creates a slot from the template for each
// award.
class ChallengeRewardSlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/challenges/reward_slot";

  // Public because the rows pass it to CommonAwardObserver to be filled.
  Child<AwardTileView> Tile{this, "tile"};
  // Shows one of the three state objects and hides the other two; it also decides whether a click
  // counts.
  void SwitchButtonState(RewardButtonState state);
  // Heard only in state CanGet.
  void RegisterOnGetButtonClick(Callback<> action) { onGet_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<Object> canNotGet_{this, "canNotGet"};
  Child<Object> canGet_{this, "canGet"};
  Child<Object> got_{this, "got"};
  Child<UIButtonView> get_{this, "get"};
  // Kept beside the objects' visibility because the click handler tests it.
  RewardButtonState state_ = RewardButtonState::CanNotGet;
  Callback<> onGet_;
};

// Awards in rows of eight, centred.
class ChallengeRewardRows {
 public:
  // The rewards part is looked up under owner, so a view holds the rows as a member and passes
  // itself.
  explicit ChallengeRewardRows(SceneObjectViewBase* owner)
      : slots_(owner, "rewards", ChallengeRewardSlotView::kTemplate) {}

  // Leaves each slot in CanNotGet; SwitchRewardState has to follow where progress is to be shown.
  void Build(const ChallengeDefine& define, const CommonAwardObserver& awards, Callback<> onGet);
  // Changes the slots that exist and creates none, so progress can be refreshed without building
  // again.
  void SwitchRewardState(const ChallengeInfo& info);
  void Clear() { slots_.Clear(); }

 private:
  ViewList<ChallengeRewardSlotView> slots_;
};

// Passive view of one challenge: the presenter pushes values in, and clicks go out through
// callbacks. SetContent and the Build methods run once for each opening, the Refresh and Switch
// methods as often as the model is read again.
class ChallengeDetailView : public UIViewBase {
 public:
  void SetContent(const DetailContent& content, const ChallengeBuilder& builder);
  // Takes the number of losses allowed; RefreshChallengeInfo later passes how many of them are
  // used.
  void BuildFailedSlot(int maxLose) { marks_.Build(maxLose); }
  void BuildReward(const DetailContent& content, const CommonAwardObserver& awards);
  void SwitchRewardState(const ChallengeInfo& info) { rewards_.SwitchRewardState(info); }
  // One option is visible afterwards, provided the layout has an object for each state.
  void SwitchOptionState(ChallengeDetailState state);
  void RefreshCostText(Color color);
  void RefreshRemainTime(const std::string& text) { remainTime_->SetText(text); }
  void RefreshChallengeInfo(const ChallengeInfo& info);
  void RefreshCurrentDeckNumber(int number) { deckNumber_->SetText(ToText(number)); }
  void DestoryAllInstantObj() {
    rewards_.Clear();
    // A maximum of 0 losses stands for no marks, so the next opening starts from an empty row.
    marks_.Build(0);
  }

  // These setters only store the callback. The buttons look it up when clicked, so it can be
  // replaced without wiring them again.
  void RegisterOnBagButtonClick(Callback<int> action) { onBag_ = std::move(action); }
  void RegisterOnChallengeButtonClick(Callback<int> action) { onBattle_ = std::move(action); }
  void RegisterOnInfoButtonClick(Callback<int> action) { onInfo_ = std::move(action); }
  void RegisterOnCostContinueButtonClick(Callback<int> action) { onCostContinue_ = std::move(action); }
  void RegisterOnFreeContinueButtonClick(Callback<int> action) { onFreeContinue_ = std::move(action); }
  void RegisterOnCloseButtonClick(Callback<> action) { onClose_ = std::move(action); }
  void RegisterOnBuySeasonPassButtonClick(Callback<> action) { onBuySeasonPass_ = std::move(action); }
  void RegisterOnGetRewardButtonClick(Callback<> action) { onGetReward_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<Image> icon_{this, "challengeIcon"};
  Child<UITextView> remainTime_{this, "remainTime"};
  Child<UITextView> winTitle_{this, "win/title"};
  Child<UITextView> winCount_{this, "win/count"};
  // The price can stand in more than one place of the layout, so its parts are lists and each
  // entry gets the same value.
  Children<UITextView> costTitles_{this, "costTitle"};
  Children<Image> costIcons_{this, "costIcon"};
  Children<UITextView> costAmounts_{this, "costAmount"};
  Child<UITextView> passContinueTitle_{this, "passContinue/title"};
  Child<UITextView> passContinueContent_{this, "passContinue/content"};
  Child<UITextView> finishTitle_{this, "finishOption/title"};
  Child<UITextView> battleText_{this, "battle/label"};
  Child<UITextView> seasonPassText_{this, "seasonPassOption/title"};
  Child<UITextView> buySeasonPassText_{this, "buySeasonPass/label"};
  Child<Object> currentDeck_{this, "currentDeck"};
  Child<UITextView> deckTitle_{this, "currentDeck/title"};
  Child<UITextView> deckNumber_{this, "currentDeck/number"};
  Child<UIButtonView> deck_{this, "deck"};
  Child<UITextView> deckText_{this, "deck/label"};
  Child<UIButtonView> battle_{this, "battle"};
  Child<UIButtonView> info_{this, "info"};
  // Ends in onClose_, just as finish_ does.
  Child<UIButtonView> back_{this, "close"};
  Child<UIButtonView> costContinue_{this, "costContinue"};
  Child<UIButtonView> buySeasonPass_{this, "buySeasonPass"};
  Child<UIButtonView> passContinue_{this, "passContinueButton"};
  Child<UIButtonView> finish_{this, "finish"};
  Children<Object> options_{this, "option"};  // In the order of ChallengeDetailState.
  ChallengeLossMarks marks_{this};
  ChallengeRewardRows rewards_{this};
  // Holds kNoChallenge until the first SetContent; closing the panel doesn't reset it.
  int challengeId_ = ChallengeLocalModel::kNoChallenge;
  // These receive the challenge's id; the callbacks below take no argument, so their handlers must
  // know the challenge by other means if they need it.
  Callback<int> onBag_, onBattle_, onInfo_, onCostContinue_, onFreeContinue_;
  Callback<> onClose_, onBuySeasonPass_, onGetReward_;
};

// Owns the detail panel's life: OpenPanel fills and shows it, UpdateContent reads the model again,
// and ClosePanel stops the countdown and empties the view. OnUpdate must be called regularly for
// the countdown to move.
class ChallengeDetailPresenter {
 public:
  void OpenPanel(int challengeID);
  // May be called with the panel closed or not yet created; it then changes nothing.
  void UpdateContent();
  void ClosePanel();
  bool IsActive() const { return view_->IsViewActive(); }
  // Time reaches the invoker only between OpenPanel and ClosePanel, so no countdown step runs
  // while the panel is closed.
  void OnUpdate(float deltaTime) {
    if (canUpdate_) eventInvoker_.OnUpdate(deltaTime);
  }
  ChallengeDetailView& View() { return view_->View(); }

 private:
  void CountDown_();

  Inject<ILazyViewFactory<ChallengeDetailView>> view_;
  Inject<ChallengeBuilder> builder_;
  Inject<ChallengeLocalModel> challenges_;
  Inject<SeasonPassInfoParser> seasonPass_;
  Inject<HeroBagParser> bags_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  // A copy of the definition being shown. Before the first opening it holds kNoChallenge, which
  // UpdateContent takes as nothing to refresh.
  ChallengeDefine define_{.ChallengeID = ChallengeLocalModel::kNoChallenge};
  bool canUpdate_ = false;
  EventInvoker eventInvoker_;
};

// Shows the awards without letting them be claimed, since no progress is ever applied to the rows.
class ConfirmChallengeView : public UIViewBase {
 public:
  // The builder supplies the last award and awards fills the tiles; neither is kept after the
  // call.
  void SetContent(const RewardContent& content, const ChallengeBuilder& builder, const CommonAwardObserver& awards);
  void RegisterOnJoinChallengeButtonClick(Callback<int> action) { onJoin_ = std::move(action); }
  void RegisterOnInfoButtonClick(Callback<int> action) { onInfo_ = std::move(action); }
  void RegisterOnCloseButtonClick(Callback<> action) { onClose_ = std::move(action); }
  void DestoryAllInstantObj() { rewards_.Clear(); }

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UITextView> description_{this, "description"};
  Child<UITextView> bigRewardTitle_{this, "bigReward/title"};
  Child<AwardTileView> bigReward_{this, "bigReward/tile"};
  // Encloses the tile above, so switching this off hides title and tile together.
  Child<Object> bigRewardArea_{this, "bigReward"};
  Child<UITextView> freeTitle_{this, "join/label"};
  Child<UIButtonView> join_{this, "join"};
  Child<UIButtonView> info_{this, "info"};
  Child<UIButtonView> close_{this, "close"};
  ChallengeRewardRows rewards_{this};
  int challengeId_ = ChallengeLocalModel::kNoChallenge;
  Callback<int> onJoin_, onInfo_;
  Callback<> onClose_;
};

// Keeps no challenge of its own; each opening has the content made again from the id.
class ConfirmChallengePresenter {
 public:
  void OpenPanel(int challengeID);
  void ClosePanel();
  bool IsActive() const { return view_->IsViewActive(); }
  ConfirmChallengeView& View() { return view_->View(); }

 private:
  Inject<ILazyViewFactory<ConfirmChallengeView>> view_;
  Inject<ChallengeBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
};

class ChallengeSingleInfoSlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/challenges/paragraph";

  void SetText(const std::string& text) { text_->SetLiteralText(text); }

 private:
  Child<UITextView> text_{this, "text"};
};

class ChallengeInfoDialogView : public UIViewBase {
 public:
  void SetInfo(const ChallengeDialogInfo& info, const ChallengeBuilder& builder);
  // Called on opening and on closing, so one challenge's paragraphs don't stay for the next.
  void Reset() { paragraphs_.Clear(); }
  // Handed straight to the button, so unlike in the detail view no copy is kept here.
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<Image> icon_{this, "challengeIcon"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<ChallengeSingleInfoSlotView> paragraphs_{this, "paragraphs", ChallengeSingleInfoSlotView::kTemplate};
};

class ChallengeInfoDialogPresenter {
 public:
  void OpenPanel(int challengeID);
  void ClosePanel();
  bool IsActive() const { return view_->IsViewActive(); }

 private:
  Inject<ILazyViewFactory<ChallengeInfoDialogView>> view_;
  Inject<ChallengeBuilder> builder_;
};

class ChallengeLockedView : public UIViewBase {
 public:
  void SetDescription(const std::string& text) { description_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> description_{this, "description"};
};

// Its view is injected directly and not through a lazy factory, so it can be hidden without first
// testing that it exists.
class ChallengeLockedPresenter {
 public:
  void CheckChallengeUnLocked();

 private:
  Inject<ChallengeLockedView> view_;
  Inject<ChallengeBuilder> builder_;
  Inject<LocalizationTextDefineModel> texts_;
};

class ChallengeExpiredDialogView : public UIViewBase {
 public:
  void RegisterOnClickConfirmButton(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> confirm_{this, "confirm"};
};

// One close callback a showing.
class ChallengeExpiredDialogPresenter {
 public:
  // The caller chooses the opening sound; confirming plays SoundClip::Yes.
  void OpenPanel(SoundClip clip);
  void RegisterOnClose(Callback<> action) { onClose_ = std::move(action); }
  // Instantiation is tested first, so a dialog that was never opened answers false.
  bool IsActive() const { return view_->IsViewInstantiated() && view_->IsViewActive(); }

 private:
  // Bound to the confirm button by OpenPanel; the close callback is called from here.
  void Close_();

  Inject<ILazyViewFactory<ChallengeExpiredDialogView>> view_;
  Inject<GameSoundPlayer> sounds_;
  Callback<> onClose_;
};

}  // namespace zandrel
