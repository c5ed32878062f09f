// The contest's levels: their rows, highest first, and the dialog.
#pragma once

#include "framework/view/view_factory.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/rules/level_rule_views.h"

namespace zandrel {

class LocalizationTextDefineModel;

// Supplies the dialog with the player's trophies, the number of rows and each row's content, read
// from the injected models at every call.
class ContestBattleLvRuleBuilder {
 public:
  static constexpr bool kAutoBind = true;

  int GetTrophies() const { return state_->GetRegisterInfo().Trophies; }
  // The award definitions decide which levels are listed; an index passed to BuildContentViewData
  // has to be below this count.
  int GetContentAmount() const { return Count(awards_->GetRankingAwardContestLvs()); }
  // Highest level first.
  ContestBattleLvRuleContentViewData BuildContentViewData(int index) const;

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<GetContestBattleRankingAwardDefineProtocolModel> awards_;
  Inject<ContestBattleLvParser> levels_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Reports which level's button was clicked and leaves opening the next dialog to its listeners.
class ContestBattleLvRulePresenter {
 public:
  void RegisterOnNeedOpenRewardRule(Callback<int> action) { onNeedOpenRewardRule_ = std::move(action); }
  void RegisterOnNeedOpenTrophyRule(Callback<int> action) { onNeedOpenTrophyRule_ = std::move(action); }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleLvRuleView>> view_;
  Inject<ContestBattleLvRuleBuilder> builder_;
  // Set both callbacks before OpenPanel: the row buttons call them without a check.
  Callback<int> onNeedOpenRewardRule_;
  Callback<int> onNeedOpenTrophyRule_;
};

}  // namespace zandrel
