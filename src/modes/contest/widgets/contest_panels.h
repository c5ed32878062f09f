// The panels that the contest shares with other seasonal modes: a dialog of written rules, the claim of a season's
// waiting reward with its countdown, and the notice that a season's results are being worked out. Each caller gives
// its own texts, awards and end time.
#pragma once

#include <string>
#include <string_view>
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

// Made and not hidden.
template <class T>
bool IsPanelShown(IAssetKeyViewFactory<T>& view) {
  return view.IsViewInstantiated() && view.View().IsActive();
}

struct ContestBattleRuleLanguageData {
  std::string Title;
};

struct ContestBattleRuleViewData {
  int RuleAmount = 0;
};

// One written rule, which may hold markup of the rule tables.
class ContestBattleRuleContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/rule_row";

  void SetRule(const std::string& rule) { rule_->SetText(rule); }

 private:
  Child<UITextView> rule_{this, "rule"};
};

class ContestBattleRuleView : public UIViewBase {
 public:
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Fills row `index`.
  void RegisterOnNeedSetContentData(Callback<ContestBattleRuleContentView&, int> fill) { fill_ = std::move(fill); }
  void SetLanguageData(const ContestBattleRuleLanguageData& data) { title_->SetText(data.Title); }
  void SetData(const ContestBattleRuleViewData& data);
  void DestroyAllRules() { rules_.Clear(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<ContestBattleRuleContentView> rules_{this, "rules", ContestBattleRuleContentView::kTemplate};
  Callback<ContestBattleRuleContentView&, int> fill_;
};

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

class ContestBattleCalculatingResultView : public UIViewBase {
 public:
  void SetTitle(const std::string& text) { title_->SetText(text); }
  void SetCalculating(const std::string& text) { calculating_->SetText(text); }
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> calculating_{this, "calculating"};
  Child<UIButtonView> close_{this, "close"};
};

// The notice that a season's results are being worked out, under the title of the event whose season it is.
class ContestBattleCalculatingResultPresenter {
 public:
  void OpenPanel(std::string_view titleKey = "RankedMatchTitle");
  void ClosePanel();
  bool IsPanelOpen() const { return view_->IsViewActive(); }

 private:
  Inject<IAssetKeyViewFactory<ContestBattleCalculatingResultView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
