// The claim of a season's waiting reward with its countdown, which a seasonal mode gives its texts, awards and
// end time.
#pragma once

#include <string>
#include <vector>

#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "net/protocols/common/awards.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;
class CurrencyDefineParser;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class TimeUnitParser;

class ContestClaimRewardView : public UIViewBase {
 public:
  void SetLocalizationText(const std::string& title, const std::string& claimRewardText);
  void SetRemainTime(const std::string& text) { remainTime_->SetText(text); }
  // No awards leave the area empty.
  void SetRewards(const std::vector<AwardDefine>& awards, const CommonAwardObserver& observer);
  void RegisterOnClaimRewardButtonClick(Callback<> action) { claim_->RegisterOnClick(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> remainTime_{this, "remainTime"};
  Child<UIButtonView> claim_{this, "claim"};
  Child<UITextView> claimText_{this, "claim/label"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<AwardTileView> rewards_{this, "rewards", AwardTileView::kTemplate};
};

// The claim of a season's reward. The caller sets the awards, the end of the claim and what claiming does, then opens.
class ContestBattleClaimSeasonRewardPresenter {
 public:
  void RegisterOnNeedClaimReward(Callback<> action) { onNeedClaimReward_ = std::move(action); }
  void SetEndTime(DateTime endTime) { endTime_ = endTime; }
  void SetAwardDefines(std::vector<AwardDefine> awardDefines) { awardDefines_ = std::move(awardDefines); }

  void OpenPanel();
  void ClosePanel();
  bool IsPanelOpen() const { return view_->IsViewActive(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void CountDown_();
  // A capped currency that would overflow asks first.
  void CheckClaim_();
  void Claim_();

  Inject<IAssetKeyViewFactory<ContestClaimRewardView>> view_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<CurrencyDefineParser> currencies_;
  Inject<DialogObserver> dialogs_;
  Inject<CommonAwardObserver> awards_;
  EventInvoker eventInvoker_;
  Callback<> onNeedClaimReward_;
  DateTime endTime_;
  std::vector<AwardDefine> awardDefines_;
};

}  // namespace zandrel
