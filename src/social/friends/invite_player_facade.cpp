/*
 * Turns the invitation models into the content of the invite page, and sends the reward claims and
 * the inviter's code. SetUp wires the page's buttons, OpenPanel redraws the whole page and starts
 * a countdown that ticks each second, and each Build method redraws one group of rewards. A claim
 * that succeeds is recorded in the local info model first, then its rewards are played, the red
 * marks are worked out again and its own group is rebuilt from that model. OnUpdate has to be
 * called regularly, for it drives the countdown and closes the manual.
 */
#include "social/friends/invite_player_facade.h"

#include "app/model/time_unit_parser.h"
#include "engine/app/device.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/common/call_result.h"
#include "rewards/common_award_observer.h"
#include "social/friends/friend_panel_views.h"
#include "social/friends/invite_player_views.h"

namespace zandrel {

InvitePlayerPanelView& InvitePlayerFacade::Page_() { return panel_->InvitePage(); }

void InvitePlayerFacade::SetUp() {
  InvitePlayerPanelView& page = Page_();
  page.RegisterOnClickCopyButton([this] {
    // The code is read at the tap, so the account's current one is copied, even if it came after
    // SetUp.
    IDevice::Current().SetClipboardText(account_->FriendInviteCode);
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CommunityCopyTag"});
  });
  page.RegisterOnClickOpenEnterButton({this, &InvitePlayerFacade::OpenEnterDialog_});
  page.RegisterOnClickManualButton([this] { Page_().SetManualActive(true); });
  page.SetManualActive(false);
}

void InvitePlayerFacade::OpenPanel() {
  InvitePlayerPanelView& page = Page_();
  page.SetOwnCode(texts_->GetTextByKey("InvitePlayerSelfCode_1", account_->FriendInviteCode));
  std::vector<std::string> seats;
  // The texts count seats from 1 while the page's slots count from 0, so slot 0 gets the text of
  // seat 1.
  for (int seat = 1; seat <= kInviteSeatCount; ++seat) seats.push_back(texts_->GetTextByKey("InvitePlayerSit_1", seat));
  page.SetSeatTexts(seats);
  std::vector<Handle<Object>> tierAwards;
  for (const AwardDefine& award : defines_->GetPackage().ArenaAwardDefine) {
    // Made without a claim callback, for these only show what each tier gives; the ones that can
    // be claimed are built per invited player in BuildArena_.
    tierAwards.emplace_back(awards_->GetInteractiveAwardObject(award));
  }
  std::vector<std::string> ranks;
  for (const int level : defines_->GetPackage().ArenaLevelDefine) {
    ranks.push_back(texts_->GetTextByKey("ArenaRank", level));
  }
  page.SetArenaTiers(tierAwards, ranks);
  BuildDaily_();
  BuildCount_();
  BuildArena_();
  // The button shows only until an inviter's code has been accepted.
  page.UpdateEnterButton(!info_->GetPackage().AlreadyEnterCode);
  page.Show();
  // A tick may still be pending, since ShowAsRead calls OpenPanel on a page that is already open.
  // It is dropped before UpdateRemainTime_ schedules the next.
  eventInvoker_.CancelAllInvoke();
  UpdateRemainTime_();
}

void InvitePlayerFacade::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  Page_().Hide();
}

// The lobby's friend button is marked for a reward to claim on the invite page, or for friend requests that wait.
void InvitePlayerFacade::RefreshHintActive() {
  const bool canClaim = HasCanClaimReward();
  button_->SetNotification(canClaim || requests_->HasWaitingRequests());
  panel_->SetInvitePlayerHintActive(canClaim);
}

void InvitePlayerFacade::ShowAsRead() {
  RefreshHintActive();
  if (Page_().IsActive()) OpenPanel();
}

void InvitePlayerFacade::OnUpdate(float deltaTime) {
  // The countdown stands still while the page is hidden. Nothing is lost by that, as OpenPanel
  // works the time out afresh from the server clock.
  if (!Page_().IsActive()) return;
  eventInvoker_.OnUpdate(deltaTime);
  // Any touch that begins closes the manual, wherever it lands.
  if (touches_->IsPlayerTouchBegan()) Page_().SetManualActive(false);
}

void InvitePlayerFacade::BuildDaily_() {
  const bool isClaimed = info_->GetPackage().DailyClaim;
  Callback<> claim = [this] {
    claimDaily_->Send({}, [this](const AppliedAwardsAnswer& answer) {
      // After a failure the model is left alone, so the reward keeps its state and its tap.
      if (answer.Result != CallResult::kSuccess) return;
      // Must come before the next steps: Performed_ works out the red marks from this model and
      // BuildDaily_ reads DailyClaim from it.
      info_->ClaimedDailyAwardWithProtocol();
      Performed_(answer.AppliedAwards);
      BuildDaily_();
      UpdateRemainTime_();
    });
  };
  Page_().UpdateDailyContent(
      {isClaimed ? ClaimAwardState::Claimed : ClaimAwardState::EnableClaim,
       awards_->GetInteractiveAwardObject(defines_->GetPackage().DailyAwardDefine, isClaimed ? nullptr : claim)});
}

void InvitePlayerFacade::BuildCount_() {
  const GetInvitePlayerInfoResultPackage& info = info_->GetPackage();
  std::vector<InviteRewardContent> seats;
  const std::vector<AwardDefine>& rewards = defines_->GetPackage().CountAwardDefine;
  for (int index = 0; index < Count(rewards); ++index) {
    const ClaimAwardState state = CountAwardState(index, info.InvitedCount, info.ClaimIndex);
    Callback<> claim = [this] {
      // The request names no reward. Only the index equal to ClaimIndex can be claimable, so there
      // is never more than one to choose from.
      claimCount_->Send({}, [this](const AppliedAwardsAnswer& answer) {
        if (answer.Result != CallResult::kSuccess) return;
        info_->ClaimCountAwardWithProtocol();
        Performed_(answer.AppliedAwards);
        BuildCount_();
      });
    };
    seats.push_back({state, awards_->GetInteractiveAwardObject(
                                At(rewards, index), state == ClaimAwardState::EnableClaim ? claim : nullptr)});
  }
  Page_().UpdateCountContent(seats);
}

void InvitePlayerFacade::BuildArena_() {
  const GetInvitePlayerAwardDefineResultPackage& defines = defines_->GetPackage();
  std::vector<InvitedPlayerContent> rows;
  for (const InvitePlayerDefine& invited : info_->GetPackage().InvitePlayerDefines) {
    // The head is looked up by the avatar, but the frame belongs to the hero, so the avatar's ID
    // is converted first.
    const int heroId = HeroSkinIDConverter::ConvertToHeroID(invited.AvatarID);
    InvitedPlayerContent row{.PlayerName = invited.PlayerName,
                             .Trophies = Format("{0}", invited.Trophies),
                             .HeroHead = skins_->GetHeroHeadIconByAvatarID(invited.AvatarID),
                             .HeroFrame = heroes_->GetHeroInfo(heroId, HeroTransState::Normal).HeroFrame,
                             .OpenIdentity = [this, code = invited.FriendCode] { onOpenIdentity_(code); }};
    // SetContent expects exactly one text for each rank label in the row, so the number of levels
    // has to match the layout.
    for (const int level : defines.ArenaLevelDefine) row.ArenaTexts.push_back(texts_->GetTextByKey("ArenaRank", level));
    for (int tier = 0; tier < Count(defines.ArenaAwardDefine); ++tier) {
      const ClaimAwardState state = ArenaTierState(invited, tier);
      // The code and tier are copied, as the tap and the answer come long after this loop has
      // ended and perhaps after the model has changed.
      Callback<> claim = [this, code = invited.FriendCode, tier] {
        claimArena_->Send({.FriendCode = code, .ClaimIndex = tier},
                          [this, code, tier](const AppliedAwardsAnswer& answer) {
                            if (answer.Result != CallResult::kSuccess) return;
                            info_->ClaimArenaAwardWithProtocol(code, tier);
                            Performed_(answer.AppliedAwards);
                            BuildArena_();
                          });
      };
      row.Tiers.push_back(
          {state, awards_->GetInteractiveAwardObject(At(defines.ArenaAwardDefine, tier),
                                                     state == ClaimAwardState::EnableClaim ? claim : nullptr)});
    }
    rows.push_back(std::move(row));
  }
  Page_().UpdateArenaContent(rows);
}

// The countdown doesn't make the daily reward claimable again; the next login's answer does.
void InvitePlayerFacade::UpdateRemainTime_() {
  // Stays 0 while the daily reward is unclaimed, which selects the descriptive text below instead
  // of a time.
  int remaining = 0;
  if (info_->GetPackage().DailyClaim) {
    const DateTime now = clock_->GetAccuracyServerTime();
    // Counts to the next midnight of the server's day: the date without its time, plus one day. At
    // 22:30:00 that leaves 5400 seconds. AddDays also carries over the end of a month or year.
    remaining = clock_->GetRemainSecondWithServerTime(DateTime(now.Year(), now.Month(), now.Day()).AddDays(1));
  }
  // Under the daily reward: the time until it comes back, or what it is.
  Page_().UpdateDailyRewardRemainTime(remaining > 0 ? timeTexts_->ParseDefaultTime(remaining)
                                                    : texts_->GetTextByKey("InvitePlayerDaily"));
  // Scheduled again even while the descriptive text shows, so the ticking ends only when the
  // invoker is cancelled.
  eventInvoker_.Invoke(this, &InvitePlayerFacade::UpdateRemainTime_, 1);
}

// Callers update the info model first, because the marks refreshed here are worked out from it.
void InvitePlayerFacade::Performed_(const std::vector<PurchasePackDefine>& awards) {
  rewards_->StartFlow(awards);
  RefreshHintActive();
}

// Shows the message itself when the account isn't bound, so callers only have to return.
bool InvitePlayerFacade::CheckBound_() {
  if (account_->IsBoundThirdParty()) return true;
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "InviteConnectAccount"});
  return false;
}

void InvitePlayerFacade::OpenEnterDialog_() {
  if (!CheckBound_()) return;
  InvitePlayerEnterDialogView& dialog = enterDialog_->View();
  dialog.SetTitle(
      texts_->GetTextByKey("InvitePlayerDialogTitle_1", defines_->GetPackage().InviteAwardDefine.AwardNumber));
  dialog.RegisterOnInputChanged([this](const std::string& code) { enteredCode_ = code; });
  dialog.RegisterOnClickEnterButton({this, &InvitePlayerFacade::Enter_});
  dialog.ClearEnter();
  // The field and the stored code are emptied separately, so an old code can't be sent even if
  // clearing the field reports no change.
  enteredCode_.clear();
  dialog.Show();
}

void InvitePlayerFacade::Enter_() {
  // Asked again at the press, since the binding may have changed while the dialog was open.
  if (!CheckBound_()) return;
  const auto say = [this](const char* key) { dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key}); };
  // An empty code and the player's own are each turned down with a message of their own before
  // anything is sent.
  if (enteredCode_.empty()) return say("InvitePlayerEmpty");
  if (enteredCode_ == account_->FriendInviteCode) return say("InvitePlayerCannotEnterSelf");
  // The helper is captured by value, as the local one is gone once this method returns and the
  // answer comes later.
  enter_->Send({.FriendCode = enteredCode_}, [this, say](const AppliedAwardsAnswer& answer) {
    if (answer.Result != CallResult::kSuccess) {
      say("InviteFriendFailed");
    } else {
      info_->RecordEnterFriendCodeWithProtocol();
      rewards_->StartFlow(answer.AppliedAwards);
      // Only success closes the dialog; after a failure it stays open with the typed code for
      // another try.
      enterDialog_->View().Hide();
    }
    Page_().UpdateEnterButton(!info_->GetPackage().AlreadyEnterCode);
  });
}

}  // namespace zandrel
