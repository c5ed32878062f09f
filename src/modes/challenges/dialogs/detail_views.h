// A challenge's detail: its awards, its loss marks and its options.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "framework/records/enum_names.h"
#include "framework/text/format.h"
#include "modes/challenges/challenge_contents.h"
#include "modes/challenges/model/challenges.h"
#include "modes/challenges/page/page_views.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ChallengeBuilder;
class CommonAwardObserver;
// Taken by value below, which a declaration allows while the type is incomplete; the definition is
// needed where RefreshCostText is defined or called.
struct Color;

// The enumerator values index the view's options_, so a new or moved state needs the option
// objects in the same order.
enum class ChallengeDetailState { ChallengeOption, FullLoseOption, SeasonPassOption, FinishOption };
ENUM_NAMES(ChallengeDetailState, ChallengeOption, FullLoseOption, SeasonPassOption, FinishOption)

enum class RewardButtonState { CanNotGet, CanGet, GetOver };
ENUM_NAMES(RewardButtonState, CanNotGet, CanGet, GetOver)

// Award i is got when i < ClaimIndex, can be got when it is the next and a win pays for it.
RewardButtonState RewardButtonStateOf(int index, const ChallengeInfo& info);
// hasTicket matters only once the losses are used up with awards still to win: it picks
// SeasonPassOption over FullLoseOption.
ChallengeDetailState ChallengeDetailStateOf(const ChallengeDefine& define, bool hasTicket);

// One award with its claim button. The list makes one per AwardDefine from kTemplate; the state
// comes from outside, and the slot keeps it to filter presses.
class ChallengeRewardSlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/challenges/reward_slot";

  // Public because ChallengeRewardRows fills it through the award observer.
  Child<AwardTileView> Tile{this, "tile"};
  void SwitchButtonState(RewardButtonState state);
  // Heard only in state CanGet.
  void RegisterOnGetButtonClick(Callback<> action) { onGet_ = std::move(action); }

 private:
  void SetUpHook_() override;

  // One marker per state; SwitchButtonState leaves exactly one of the three active.
  Child<Object> canNotGet_{this, "canNotGet"};
  Child<Object> canGet_{this, "canGet"};
  Child<Object> got_{this, "got"};
  Child<UIButtonView> get_{this, "get"};
  RewardButtonState state_ = RewardButtonState::CanNotGet;
  Callback<> onGet_;
};

// Awards in rows of eight, centred.
class ChallengeRewardRows {
 public:
  explicit ChallengeRewardRows(SceneObjectViewBase* owner)
      : slots_(owner, "rewards", ChallengeRewardSlotView::kTemplate) {}

  void Build(const ChallengeDefine& define, const CommonAwardObserver& awards, Callback<> onGet);
  // Takes the slots as Build left them: slot i stands for award i, so info must belong to the same
  // challenge.
  void SwitchRewardState(const ChallengeInfo& info);
  void Clear() { slots_.Clear(); }

 private:
  ViewList<ChallengeRewardSlotView> slots_;
};

// The whole dialog, without decisions of its own: a caller passes in content, state and colour,
// and hears presses through the callbacks. SetContent fixes the challenge that later presses
// report; BuildFailedSlot and BuildReward make the marks and awards for it, and the Refresh
// methods then renew single values without rebuilding.
class ChallengeDetailView : public UIViewBase {
 public:
  void SetContent(const DetailContent& content, const ChallengeBuilder& builder);
  void BuildFailedSlot(int maxLose) { marks_.Build(maxLose); }
  void BuildReward(const DetailContent& content, const CommonAwardObserver& awards);
  void SwitchRewardState(const ChallengeInfo& info) { rewards_.SwitchRewardState(info); }
  void SwitchOptionState(ChallengeDetailState state);
  void RefreshCostText(Color color);
  void RefreshRemainTime(const std::string& text) { remainTime_->SetText(text); }
  void RefreshChallengeInfo(const ChallengeInfo& info);
  void RefreshCurrentDeckNumber(int number) { deckNumber_->SetText(ToText(number)); }
  // Removes what was built per challenge, the award slots and the loss marks; the fixed widgets
  // keep their last content until the next SetContent.
  void DestoryAllInstantObj() {
    rewards_.Clear();
    marks_.Build(0);
  }

  // Each of these keeps one callback; registering again replaces it. Those with an int get the
  // challenge id.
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
  // Lists, so that the price can appear in more than one place; SetContent writes the same title,
  // icon and amount to each.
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
  Child<UIButtonView> back_{this, "close"};
  Child<UIButtonView> costContinue_{this, "costContinue"};
  Child<UIButtonView> buySeasonPass_{this, "buySeasonPass"};
  Child<UIButtonView> passContinue_{this, "passContinueButton"};
  Child<UIButtonView> finish_{this, "finish"};
  Children<Object> options_{this, "option"};  // In the order of ChallengeDetailState.
  ChallengeLossMarks marks_{this};
  ChallengeRewardRows rewards_{this};
  // Stays kNoChallenge (-1) until the first SetContent.
  int challengeId_ = ChallengeLocalModel::kNoChallenge;
  Callback<int> onBag_, onBattle_, onInfo_, onCostContinue_, onFreeContinue_;
  Callback<> onClose_, onBuySeasonPass_, onGetReward_;
};

}  // namespace zandrel
