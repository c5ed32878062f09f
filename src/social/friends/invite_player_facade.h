// The invitations' page: the own code to share, the inviter's code to enter once, the daily and count rewards, and
// each invited player's arena rewards. The lobby's friend button shows a red dot while any of them waits.
#pragma once

#include <string>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "net/protocols/social/invitations.h"
#include "social/model/friends.h"
#include "social/model/invite_players.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class CommonAwardObserver;
class FriendPanelLobbyBtnView;
class FriendPanelView;
class HeroParser;
class HeroSkinParser;
class InvitePlayerEnterDialogView;
class InvitePlayerPanelView;
class Kernel;
class LocalizationTextDefineModel;
class TimeUnitParser;

class InvitePlayerFacade {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void RefreshHintActive();
  // Once the invitations are read again after a claim or an inviter named whose answer went unheard: the marks show
  // what may be claimed, and an open page shows what the server holds.
  void ShowAsRead();
  void OnUpdate(float deltaTime);
  void RegisterOpenIdentityPageEvent(Callback<const std::string&> action) { onOpenIdentity_ = std::move(action); }
  bool HasCanClaimReward() const { return info_->HasCanClaimInvitePlayerReward(); }

 private:
  InvitePlayerPanelView& Page_();
  // A claim or an inviter named whose answer went unheard is offered again only once the server's state of it shows:
  // a tap meanwhile shows the page again then.
  void BuildDaily_();
  void BuildCount_();
  void BuildArena_();
  void UpdateRemainTime_();
  void Performed_(const std::vector<PurchasePackDefine>& awards);
  void OpenEnterDialog_();
  void Enter_();
  bool CheckBound_();

  Inject<FriendPanelView> panel_;
  Inject<FriendPanelLobbyBtnView> button_;
  Inject<GetFriendAllowRequestListProtocolModel> requests_;
  Inject<ILazyViewFactory<InvitePlayerEnterDialogView>> enterDialog_;
  Inject<InvitePlayerInfoLocalModel> info_;
  Inject<GetInvitePlayerAwardDefineProtocolModel> defines_;
  Inject<ClaimInvitePlayerDailyAwardCommand> claimDaily_;
  Inject<ClaimInvitePlayerCountAwardCommand> claimCount_;
  Inject<ClaimInvitePlayerArenaAwardCommand> claimArena_;
  Inject<EnterInvitePlayerCommand> enter_;
  Inject<CommonAwardObserver> awards_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<AccountInfo> account_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroParser> heroes_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  Inject<TouchScreenAssistant> touches_;
  EventInvoker eventInvoker_;
  std::string enteredCode_;
  Callback<const std::string&> onOpenIdentity_;
};

}  // namespace zandrel
