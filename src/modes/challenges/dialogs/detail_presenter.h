// A challenge's detail: opened on a challenge, counting down its time.
#pragma once

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/dialogs/detail_views.h"
#include "modes/challenges/model/challenges.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

class CommonAwardObserver;
class GameDateTimeRegulator;
class HeroBagParser;
class TimeUnitParser;

// Needs OnUpdate called regularly while open; UpdateContent is for changes in wins, losses,
// claims, deck or ticket, which the countdown doesn't pick up.
class ChallengeDetailPresenter {
 public:
  void OpenPanel(int challengeID);
  void UpdateContent();
  void ClosePanel();
  bool IsActive() const { return view_->IsViewActive(); }
  // While the flag is off the time is dropped and not saved up, so a new opening starts with a
  // full second.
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
  // Starts as kNoChallenge so that UpdateContent has nothing to look up before the first opening.
  ChallengeDefine define_{.ChallengeID = ChallengeLocalModel::kNoChallenge};
  // Set as the last step of OpenPanel and cleared as the first of ClosePanel.
  bool canUpdate_ = false;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
