// The lobby's challenge page: its slots, their countdowns and hints. It asks to be opened again when a countdown
// reaches zero.
#pragma once

#include <string>
#include <vector>

#include "framework/time/event_invoker.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/model/challenges.h"
#include "modes/challenges/page/page_views.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

class TimeUnitParser;

// Holds the page's contents between openings and pairs them with the view's slots. The countdown
// moves only through OnUpdate, so the owner has to call it regularly.
class ChallengePresenter {
 public:
  void SetUp();
  void OpenPanel();
  // Renews the slots that are there without adding, removing or moving any; a changed set of
  // challenges needs OpenPanel.
  void UpdateContent() {
    UpdateInProgressContent_();
    UpdateUpcomingContent_();
  }
  void RefreshHint();
  // Until the first OpenPanel has finished, no time reaches the invoker.
  void OnUpdate(float deltaTime) {
    if (canUpdate_) eventInvoker_.OnUpdate(deltaTime);
  }
  void RegisterOnNeedReOpen(Callback<> action) { onNeedReOpen_ = std::move(action); }
  void RegisterOnInfoButtonClick(Callback<int> action) { view_->RegisterOnInfoButtonClick(std::move(action)); }
  void RegisterOnEnterChallengeButtonClick(Callback<int, EventDurationType> action) {
    view_->RegisterOnEnterChallengeButtonClick(std::move(action));
  }

 private:
  void UpdateInProgressContent_();
  void UpdateUpcomingContent_();
  void UpdateContent_(std::vector<ChallengeMainContent>& contents, ViewList<MainChallengeContenSlotView>& slots,
                      bool isUpcoming);
  void UpdateTime_();
  // Only raises the flag; the callback itself is left to UpdateTime_, after its loops over the
  // slots are done.
  void CheckAnyChallengeExpired_(const std::string& date);
  void AllowExpiredCheck_() { canCheckExpired_ = true; }

  Inject<ChallengeView> view_;
  Inject<ChallengeBuilder> builder_;
  Inject<ChallengeLocalModel> challenges_;
  Inject<ChallengeLocalTxtModel> tips_;
  Inject<SeasonPassInfoParser> seasonPass_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<LocalizationTextDefineModel> texts_;
  // Both vectors run parallel to the view's lists and must change together with them.
  std::vector<ChallengeMainContent> inProgressDefine_;
  std::vector<ChallengeMainContent> upComingDefine_;
  bool canUpdate_ = false;
  bool canCheckExpired_ = false;
  // Stays raised until UpdateTime_ acts on it or OpenPanel clears it.
  bool isNeedReOpen_ = false;
  Callback<> onNeedReOpen_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
