// The ranking boards' panel of reward bands, which closes when its definitions' season has ended while it is open.
#pragma once

#include "framework/time/event_invoker.h"
#include "modes/boards/board_views.h"
#include "modes/boards/model/ranking_steps.h"

namespace zandrel {

class CommonAwardObserver;
class GameDateTimeRegulator;

// Shows a board's bands, and calls back once, when the definitions' season has ended while it is open.
class RankingRewardListPresenter {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kCheckTime = 1;

  void RegisterOnDataIsExpired(Callback<> action) { onDataIsExpired_ = std::move(action); }
  void OpenPanel(BoardType type, bool checksExpiry = true);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void CheckExpiry_();
  void Close_();

  Inject<RankingRewardListView> view_;
  Inject<GetAllRankingAwardDefineProtocolModel> defines_;
  Inject<RankingRewardListContentParser> parser_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameDateTimeRegulator> clock_;
  EventInvoker eventInvoker_;
  Callback<> onDataIsExpired_;
};

}  // namespace zandrel
