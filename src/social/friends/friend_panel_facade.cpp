/*
 * Runs the friend panel and its two helpers, with the answers to server calls arriving in
 * callbacks. A refresh runs in stages: the friend list is fetched, then the battle states of those
 * friends, and only then are the cards drawn from both. `FriendApproveHandler` keeps the waiting
 * requests and reports back through the callbacks that `FriendPanelFacade::SetUp` registers.
 * `InviteBattleHandler` turns a polled invitation into cues and a card, and starts the battle on
 * accept. `SetUp` has to run before the panel is used, since it makes these connections, and
 * `OnUpdate` drives the cool-downs and delayed steps.
 */
#include "social/friends/friend_panel_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "battle/model/invite_cool_down.h"
#include "battle/model/playground_modes.h"
#include "battle/model/transit.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "decks/model/hero_bag_parser.h"
#include "engine/app/device.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/text/unicode.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "lobby/model/links.h"
#include "lobby/prepare_battle_observer.h"
#include "net/polling.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/social/friends.h"
#include "social/friends/friend_panel_handlers.h"
#include "social/friends/friend_panel_views.h"
#include "social/identity/player_identity_facade.h"
#include "social/model/friend_cards.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {
namespace {

void Toast(DialogObserver& dialogs, const char* key) { dialogs.ShowPopMsgDialog({.UseMsgKey = true, .Content = key}); }

// A login time slightly ahead of the clock gives a negative age, which counts as 0 here.
std::string LastSeenText(const TimeUnitParser& timeTexts, const LocalizationTextDefineModel& texts, int secondsAgo) {
  return timeTexts.ParseDefaultTime(std::max(secondsAgo, 0)) + texts.GetTextByKey("GuildMembersLastSeenTime");
}

}  // namespace

void FriendApproveHandler::OpenPanel() {
  // Within the cool-down the list already in the model is shown without asking the server. Accept,
  // decline and `ShowAsRead` call `Reload_` directly, so they aren't held back by this flag.
  if (!canSendProtocol_) return Show_();
  canSendProtocol_ = false;
  // The cool-down runs from the sending, not from the answer. A failed answer lifts it early
  // through `CancelRefreshTimer`.
  eventInvoker_.Invoke(this, &FriendApproveHandler::EndCooling_, kCoolingSeconds);
  Reload_({this, &FriendApproveHandler::Show_});
}

void FriendApproveHandler::ShowAsRead() {
  if (!view_->IsViewInstantiated() || !view_->IsViewActive()) return;
  isFriendListModified_ = true;
  Reload_({this, &FriendApproveHandler::Show_});
}

void FriendApproveHandler::OnUpdate(float deltaTime) {
  // The cool-down set by `OpenPanel` only advances through this call, so skipping updates would
  // keep the list from being asked for again.
  eventInvoker_.OnUpdate(deltaTime);
  // Time counts during a battle too: after a battle of 400 seconds, the 300 are already over, and
  // the first update out of the room looks at once.
  sinceLastLook_ += deltaTime;
  if (hasLooked_ && !battleRoom_->CheckIsInBattleRoom()) CheckRequests();
}

// The open panel keeps the list it shows. An answer without its list leaves the signs as they were.
void FriendApproveHandler::CheckRequests() {
  // `sinceLastLook_` starts at the full 300 seconds, so the first call passes. An active view is
  // left alone because a new answer would change the model behind the rows on show.
  if (sinceLastLook_ < kCoolingSeconds || view_->IsViewActive()) return;
  hasLooked_ = true;
  // Reset at sending rather than at the answer, so that the updates that follow don't send the
  // same question again while this one is on its way.
  sinceLastLook_ = 0;
  getList_->Send({}, [this](const GetFriendAllowRequestListCommandResultPackage& answer) {
    if (!answer.FriendList) return;
    model_->SetPackage(answer);
    onRequestsChanged_();
  });
}

// Both steps are needed. If the old timer stayed, an opening at 0 seconds, cancelled at 100 and
// repeated at 110, would have its cool-down ended at 300 instead of 410.
void FriendApproveHandler::CancelRefreshTimer() {
  canSendProtocol_ = true;
  eventInvoker_.CancelAllInvoke();
}

// Fetches the list, then runs `onListed` only if the answer carries one. Resetting the look here
// also puts off the next `CheckRequests`, as both read the same list.
void FriendApproveHandler::Reload_(Callback<> onListed) {
  sinceLastLook_ = 0;
  getList_->Send({}, [this, onListed](const GetFriendAllowRequestListCommandResultPackage& answer) {
    if (answer.FriendList) {
      // The model is filled before the callbacks run, because `Show_` builds its rows from the
      // model and not from the answer.
      model_->SetPackage(answer);
      onRequestsChanged_();
      return onListed();
    }
    // Nothing to show, and the signs stay as they were: the next opening asks again rather than wait out the
    // cool-down.
    CancelRefreshTimer();
    messages_->ShowWithCode("FriendLoadListError", -1);
  });
}

// A request's row tells when its player was last there, in words that say so: a bare "4m ago" reads as the age of the
// request, which the server doesn't tell.
void FriendApproveHandler::Show_() {
  // The rows are built anew from the model at each call, so the last stored list can be shown
  // without a fetch.
  std::vector<FriendApplicantsCardData> cards;
  for (const FriendInfo& info : model_->GetFriendsInfos()) {
    const int secondsAgo = std::max(clock_->GetPassSecondWithServerTime(info.LoginTime), 0);
    cards.push_back({info.FriendCode, skins_->GetHeroHeadIconByAvatarID(info.AvatarID), info.Name, info.Trophies,
                     texts_->GetTextByKey("FriendApplicantLastSeen", timeTexts_->ParseDefaultTime(secondsAgo))});
  }
  // The cards are captured by value, so the callback keeps its own rows however late the view
  // calls it.
  view_->Load([this, cards] {
    FriendApproveView& view = view_->View();
    view.RegisterOnClickCardAcceptBtn({this, &FriendApproveHandler::Accept_});
    view.RegisterOnClickCardDeclineBtn({this, &FriendApproveHandler::Decline_});
    view.RegisterOnClickPlayerInfoBtn([this](const std::string& code) { onOpenPlayerInfo_(code); });
    view.RegisterOnClickDeclineAllBtn({this, &FriendApproveHandler::DeclineAll_});
    view.RegisterOnClickCloseBtn({this, &FriendApproveHandler::Close_});
    view.SetCardContents(cards);
    view.Show();
  });
}

// A refused answer says why, and the list is fetched again, so that a request answered elsewhere, such as by its
// player's profile, whose Add Friend befriends at once, no longer stands in it.
void FriendApproveHandler::Accept_(const std::string& code) {
  accept_->Send({.FriendCode = code}, [this](const AcceptFriendAllowRequestCommandResultPackage& answer) {
    // Only refusals reload here; success has its own reload below, so each answer fetches the list
    // once.
    if (answer.Result != CallResult::kSuccess) Reload_({this, &FriendApproveHandler::Show_});
    switch (answer.Result) {
      case CallResult::kSuccess:
        // Set before the reload, so that the friend list is still refreshed on closing if fetching
        // the requests fails.
        isFriendListModified_ = true;
        return Reload_({this, &FriendApproveHandler::Show_});
      case AnswerFriendAllowRequestResult::kOwnListFull:
        return Toast(*dialogs_, "FriendMyFriendFull");
      case AnswerFriendAllowRequestResult::kTheirListFull:
        return Toast(*dialogs_, "FriendTheOtherPartyFullFriends");
      default:
        // Codes in this list are shown to the player with their number; the remaining ones get the
        // general failure dialog.
        if (Contains(AnswerFriendAllowRequestResult::kAcceptShownWithCode, answer.Result))
          return messages_->ShowWithCode("FriendAddError", answer.Result);
        return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "UnknownFailed"});
    }
  });
}

void FriendApproveHandler::Decline_(const std::string& code) {
  reject_->Send({.FriendCode = code}, [this](const RejectFriendAllowRequestCommandResultPackage& answer) {
    // The list is fetched again whether the decline succeeded or not. The friends themselves don't
    // change by it, so `isFriendListModified_` stays as it is.
    Reload_({this, &FriendApproveHandler::Show_});
    if (answer.Result == CallResult::kSuccess) return;
    if (Contains(AnswerFriendAllowRequestResult::kRejectShownWithCode, answer.Result))
      return messages_->ShowWithCode("FriendRejectError", answer.Result);
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "UnknownFailed"});
  });
}

// Every request at once goes only once the player has said so.
void FriendApproveHandler::DeclineAll_() {
  // The count is read when the question is put and serves only its text; the command sent on
  // confirming carries no codes.
  const int count = Count(model_->GetFriendsInfos());
  dialogs_->ShowDoubleCheckDialog(
      {.Content = texts_->GetTextByKey("FriendRejectAllCheck_1", count), .OnClickConfirm = [this] {
         rejectAll_->Send({}, [this](const RejectAllFriendAllowRequestCommandResultPackage& answer) {
           if (answer.Result == CallResult::kSuccess) return Reload_({this, &FriendApproveHandler::Show_});
           if (answer.Result == RejectAllFriendAllowRequestResult::kRefused)
             return messages_->ShowWithCode("FriendRejectAllError", RejectAllFriendAllowRequestResult::kRefused);
           dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "UnknownFailed"});
         });
       }});
}

void FriendApproveHandler::Close_() {
  // The flag is cleared as it is read, so several accepts in one visit lead to a single refresh of
  // the friends, and a visit without changes leads to none.
  if (std::exchange(isFriendListModified_, false)) onNeedRefreshFriendList_();
  view_->View().Hide();
}

void InviteBattleHandler::SetUp() {
  // The step is what the poller runs for this type, and `OnPolled_` reads what it leaves in
  // `polled_`.
  pollers_->SetStep(PollingSendType::FriendInviteBattle, *poll_);
  pollers_->RegisterOnReceivedProtocolEvent({this, &InviteBattleHandler::OnPolled_},
                                            PollingSendType::FriendInviteBattle);
  panel_->InviteCard().RegisterOnClickCancel({this, &InviteBattleHandler::End_});
  panel_->InviteCard().RegisterOnClickConfirm({this, &InviteBattleHandler::Accept_});
  bottomCue_->SetInvitationText(texts_->GetTextByKey("CommunityFriendlyMatch"));
}

void InviteBattleHandler::BuildBattleRoom(const std::string& friendCode, BattleRoomMode mode) {
  invite_->Send({.InviterFriendCode = account_->FriendInviteCode,
                 .InviteeFriendCode = friendCode,
                 .BattleMode = static_cast<int>(mode)},
                [this](const InviteFriendBattleResultPackage& answer) {
                  // A room of 0 is none, whatever the `Result`.
                  if (answer.Result != CallResult::kSuccess || answer.RoomID == 0)
                    return Toast(*dialogs_, "CommunityFriendBattleFailed");
                  // The mode comes from the answer and not from the one asked for, so the battle
                  // starts with what the server set for the room.
                  battles_->StartInviteFriendBattle(answer.RoomID, static_cast<BattleRoomMode>(answer.BattleMode));
                });
}

// Runs at each poll and also from `ShowAsRead`, so it has to bear seeing the same invitation many
// times. If room 7 is reported twice, the first call stores 7 and the second returns at the check
// below.
void InviteBattleHandler::OnPolled_() {
  if (!polled_->IsInvited()) return;
  const std::int64_t room = polled_->GetRoomId();
  // `answeredRooms_` holds each room from the moment it is taken up, not only those the player has
  // answered. That is why a cancelled invitation doesn't come back while the polls still report
  // it.
  if (Contains(answeredRooms_, room) || (shown_ && shown_->RoomID == room)) return;
  // The room, mode and code are copied now, since a later poll may change `polled_` before the
  // inviter's identity arrives.
  Invitation invitation{room, static_cast<BattleRoomMode>(polled_->GetBattleMode()), polled_->FriendCode(), {}};
  // The room is taken at once, so that the next poll, before the card arrives, doesn't ask again.
  answeredRooms_.push_back(room);
  // The callback is `mutable` because it completes its own copy of the invitation with the cue
  // before handing it on.
  getIdentity_->SendProtocol(invitation.InviterCode, [this, invitation](bool isFound) mutable {
    if (!isFound) return LogWarn("The inviter's card could not be fetched; the invitation is not shown");
    const PlayerIdentityData data = identities_->GetIdentityDataByFriendCode(invitation.InviterCode);
    const int avatar = identityParser_->GetIdentityDetailFromIdentityPack(data.IdentityPack).AvatarID;
    invitation.Cue = {data.PlayerName, modeNames_->GetNameByMode(invitation.Mode),
                      skins_->GetHeroHeadIconByAvatarID(avatar)};
    Show_(std::move(invitation));
  });
}

// Puts the invitation up in all its places at once. A newer one replaces the one on show, as there
// is a single `shown_`.
void InviteBattleHandler::Show_(Invitation invitation) {
  topCue_->SetData(invitation.Cue, texts_->GetTextByKey("CommunityFriendlyMatchForYou"));
  topCue_->Show();
  topCue_->PlayShowAnim();
  // A timer left by an earlier invitation would otherwise close this cue before its 3 seconds are
  // over.
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, &InviteBattleHandler::CloseTopCue_, kCueSeconds);
  SetStripShown_(true);
  panel_->InviteCard().SetData(invitation.Cue);
  panel_->InviteCard().Show();
  panel_->SetFriendListHintActive(true);
  button_->SetArrowActive(true);
  // Moved last, because the cue inside is still read above. `IsInviting` tells of this invitation
  // only from here on.
  shown_ = std::move(invitation);
}

void InviteBattleHandler::CloseTopCue_() {
  if (!topCue_->IsActive()) return;
  topCue_->PlayHideAnim();
  // The object stays active until the animation has run its length; hiding it at once would cut
  // the animation off. This second wait is dropped too when `Show_` or `End_` cancels the timers.
  eventInvoker_.Invoke([this] { topCue_->Hide(); }, topCue_->GetHideAnimDuration());
}

// Both cancel and accept end here. Only the local signs are taken down; nothing is sent to the
// server.
void InviteBattleHandler::End_() {
  shown_.reset();
  eventInvoker_.CancelAllInvoke();
  topCue_->Hide();
  SetStripShown_(false);
  panel_->InviteCard().Hide();
  // The hint is shared with the waiting requests, so it goes out only if none of those are left.
  panel_->SetFriendListHintActive(requests_->HasWaitingRequests());
  button_->SetArrowActive(false);
}

// The strip stands over the lower bar until the invitation is answered, and the lobby's pages end above it meanwhile,
// so that it covers none of their controls.
void InviteBattleHandler::SetStripShown_(bool isShown) {
  bottomCue_->SetVisible(isShown);
  // The inset is the strip's own height while it shows: a strip 120 high lifts the pages' lower
  // end by 120, and hiding it brings the inset back to 0.
  pages_->SetBottomInset(isShown ? bottomCue_->GetObject().Rect().Size().y : 0);
}

void InviteBattleHandler::Accept_() {
  if (!shown_) return;
  // The check comes before `End_`, so the invitation stays up and can be accepted once the deck is
  // filled.
  if (heroBag_->HasEmptySlotInCurrentDeck()) return Toast(*dialogs_, "SomeTeamSlotEmpty");
  // A copy is needed because `End_` resets `shown_`, which would leave nothing to read the room
  // and mode from.
  const Invitation accepted = *shown_;
  End_();
  battles_->StartAgreeInviteFriendBattle(accepted.RoomID, accepted.Mode);
}

// Connects the views and handlers to this class. The callbacks capture `this`, so the facade has
// to outlive their use.
void FriendPanelFacade::SetUp() {
  invitations_->SetUp();
  view_->RegisterOnClickCard({this, &FriendPanelFacade::OnClickCard_});
  view_->RegisterOnValueChanged({this, &FriendPanelFacade::OnCodeChanged_});
  view_->RegisterOnClickJoin({this, &FriendPanelFacade::Join_});
  view_->RegisterOnClickCopy({this, &FriendPanelFacade::Copy_});
  view_->RegisterOnClickShare({this, &FriendPanelFacade::Share_});
  view_->RegisterOnClickApplicants([this] { approve_->OpenPanel(); });
  view_->RegisterOnClickRefresh({this, &FriendPanelFacade::Refresh_});
  view_->RegisterOnClickExit({this, &FriendPanelFacade::ClosePanel});
  view_->RegisterOnSelectTag({this, &FriendPanelFacade::ShowPage});
  invitePlayers_->SetUp();
  invitePlayers_->RegisterOpenIdentityPageEvent([this](const std::string& code) { onOpenIdentity_(code); });
  view_->SetCoolDownBar(0);
  approve_->RegisterOnNeedRefreshFriendList({this, &FriendPanelFacade::RefreshFriendList});
  approve_->RegisterOnNeedOpenPlayerInfo([this](const std::string& code) { onOpenIdentity_(code); });
  approve_->RegisterOnRequestsChanged({this, &FriendPanelFacade::RefreshRequestSigns_});
  button_->RegisterOnClick({this, &FriendPanelFacade::OpenPanel});
  // The strip of a friend's invitation opens the invitation's card on the friend list.
  strip_->RegisterOnClick({this, &FriendPanelFacade::OpenPanel});
  // Wraps an option so that the tip closes before its action runs. `tipFriend_` is read at the
  // click, not at set-up, so the action gets the friend whose card was last tapped.
  const auto withTip = [this](auto action) {
    return [this, action] {
      tip_->Hide();
      action(tipFriend_);
    };
  };
  tip_->RegisterOnClickInviteBattle(
      withTip([this](const FriendCardData& card) { OpenInviteBattleModeDialog_(card.FriendCode); }));
  tip_->RegisterOnClickOpenIdentity(withTip([this](const FriendCardData& card) { onOpenIdentity_(card.FriendCode); }));
  tip_->RegisterOnClickSpectate(withTip([this](const FriendCardData& card) {
    // The card holds only whether spectating is possible, so the room and player index are looked
    // up when the option is chosen.
    const PlayerBattleStateInfo state = states_->GetPlayerBattleStateInfo(card.FriendCode);
    battles_->StartSpectateBattle(state.RoomID, state.PlayerIndex);
  }));
  tip_->RegisterOnClickRemove(withTip([this](const FriendCardData& card) { Remove_(card.FriendCode); }));
}

void FriendPanelFacade::CancelFriendApproveRefreshTimer() { approve_->CancelRefreshTimer(); }

bool FriendPanelFacade::IsOpen() const { return view_->IsActive(); }

// On the last page that was open, unless a friend's invitation to battle waits on the list's.
void FriendPanelFacade::OpenPanel() {
  ShowPage(invitations_->IsInviting() ? FriendPanelTag::FriendListPage : view_->GetTag());
}

void FriendPanelFacade::ShowPage(FriendPanelTag page) {
  view_->SetTag(page);
  view_->Show();
  invitePlayers_->RefreshHintActive();
  if (page == FriendPanelTag::InvitePage) {
    tip_->Hide();
    // The friend cards are emptied for the invite page; coming back to the list fetches and draws
    // them again.
    view_->SetCards({});
    return invitePlayers_->OpenPanel();
  }
  invitePlayers_->ClosePanel();
  view_->SetOwnCode(account_->FriendInviteCode);
  view_->SetFriendLimit(setting_->GetMaxFriendCount());
  view_->ClearInputField();
  // Resets the stored code and the join button along with the field, so that `Join_` can't send a
  // code that is no longer on show.
  OnCodeChanged_("");
  view_->Show();
  RefreshFromServer_(false);
}

void FriendPanelFacade::ClosePanel() {
  tip_->Hide();
  invitePlayers_->ClosePanel();
  view_->Hide();
  invitePlayers_->RefreshHintActive();
}

void FriendPanelFacade::RefreshFriendList() { RefreshFromServer_(false); }

void FriendPanelFacade::RefreshFriendPanelAfterCheck() {
  if (IsOpen()) RefreshFromServer_(false);
}

void FriendPanelFacade::OnUpdate(float deltaTime) {
  approve_->OnUpdate(deltaTime);
  invitePlayers_->OnUpdate(deltaTime);
  invitations_->OnUpdate(deltaTime);
  if (modeDialog_->IsActive() && touches_->IsPlayerTouchBegan()) modeDialog_->CloseAllInfo();
  // Everything below serves the refresh button's cool-down alone, so new work for every frame
  // belongs above this line.
  if (!isCoolingDown_) return;
  coolDownElapsed_ += deltaTime;
  if (coolDownElapsed_ >= kRefreshCoolDownSeconds) {
    isCoolingDown_ = false;
    coolDownElapsed_ = 0;
  }
  // The bar runs from full to empty: 5 of the 20 seconds give 1 - 5 / 20 = 0.75. When the time is
  // up the flag is already false, so the bar gets exactly 0 and not a value below it.
  view_->SetCoolDownBar(isCoolingDown_ ? 1 - coolDownElapsed_ / kRefreshCoolDownSeconds : 0);
}

// Requests that wait light the lobby's friend button, the list's tab and the requests button, with their number.
void FriendPanelFacade::RefreshRequestSigns_() {
  const int waiting = Count(requests_->GetFriendsInfos());
  view_->SetRequestCount(waiting);
  // The invitation and the requests share this hint, so both are asked; looking at the requests
  // alone would put out the sign of an invitation still on show.
  view_->SetFriendListHintActive(invitations_->IsInviting() || waiting > 0);
  invitePlayers_->RefreshHintActive();
}

// Each refresh of the list looks for requests too, when their cool-down allows.
void FriendPanelFacade::RefreshFromServer_(bool needShowPopMsg) {
  approve_->CheckRequests();
  // Registered before `Execute`, so the callback is in place whenever the command ends.
  getFriends_->RegisterOnEndOfExecuted([this, needShowPopMsg] {
    if (needShowPopMsg) Toast(*dialogs_, "RefreshFriendListSuccessful");
    // A closed panel stops here: the friend list has been read, but no battle states are asked for
    // cards that nobody sees.
    if (!IsOpen()) return;
    SerachBattleStateData question;
    for (const FriendInfo& info : friends_->GetFriendList()) question.PlayerTags.push_back(info.FriendCode);
    // The cards wait for the battle states, because the online text and the spectate option depend
    // on them.
    spectate_->RegisterOnReceiveSpectateBattleInfo({this, &FriendPanelFacade::ShowFriends_});
    spectate_->GetSpectateBattleInfos(question);
  });
  getFriends_->Execute();
}

void FriendPanelFacade::ShowFriends_() {
  // The player's own entry is put together from the account and the arena standing, as a record
  // shaped like a friend's, so both kinds go through the same card building.
  const FriendInfo self{
      .FriendCode = account_->FriendInviteCode, .Name = account_->Name, .Trophies = arena_->GetTrophies()};
  std::vector<FriendCardData> cards;
  for (const FriendCardContent& content :
       BuildFriendCards(friends_->GetFriendList(), self, setting_->GetMaxFriendCount())) {
    const FriendInfo& info = content.Info;
    const PlayerBattleStateInfo state = states_->GetPlayerBattleStateInfo(info.FriendCode);
    FriendCardData card{.IsSelf = content.IsSelf,
                        .FriendCode = info.FriendCode,
                        .Name = info.Name,
                        .Trophies = info.Trophies,
                        .IsOnline = state.IsOnline,
                        .CanSpectate = state.CanSpectate};
    if (content.IsSelf) {
      // The own card shows the icon of the hero in use and gets no login text; a friend's icon
      // comes from the avatar in the record.
      card.Avatar = skins_->GetSelfHeroHeadIcon(skins_->GetSelfUsingHeroID());
    } else {
      card.Avatar = skins_->GetHeroHeadIconByAvatarID(info.AvatarID);
      card.LoginTime = state.IsOnline
                           ? texts_->GetTextByKey("GuildMemberOnline")
                           : LastSeenText(*timeTexts_, *texts_, clock_->GetPassSecondWithServerTime(info.LoginTime));
    }
    cards.push_back(std::move(card));
  }
  view_->SetCards(std::move(cards));
  // Counted from the friends and not from the cards, so the player's own card doesn't add to the
  // amount.
  view_->SetFriendAmount(Count(friends_->GetFriendList()));
}

void FriendPanelFacade::OnClickCard_(const FriendCardData& card, Vec2 anchor) {
  // The own card skips the tip, whose options, such as inviting or removing, are meant for
  // friends.
  if (card.IsSelf) return onOpenIdentity_(card.FriendCode);
  tipFriend_ = card;
  tip_->Open(anchor, card.CanSpectate);
}

// The one place that sets `inputCode_`, which keeps the join button active exactly while there is
// a code. Clearing the field goes through here too.
void FriendPanelFacade::OnCodeChanged_(const std::string& code) {
  inputCode_ = code;
  view_->SetJoinActive(!code.empty());
}

// The checks run from the cheapest on and stop at the first that fails, so a code that fails one
// of them costs no request.
void FriendPanelFacade::Join_() {
  if (inputCode_.empty()) return;
  // Length is measured in UTF-16 units and not in bytes, so a letter such as é counts as one
  // although UTF-8 stores it in two bytes.
  if (Utf16Length(inputCode_) != kFriendCodeLength) return Toast(*dialogs_, "CommunityEnterTagNotMatch");
  if (inputCode_ == account_->FriendInviteCode) return Toast(*dialogs_, "CommunityCannotEnterSelf");
  // Uses the friends as last fetched, so this spares a request but the server still has the final
  // say.
  if (setting_->IsListFull(Count(friends_->GetFriendList()))) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "FriendMyFriendFull"});
  }
  // Remembered so that `ShowAsRead` can tell a code already sent from one typed since.
  sentCode_ = inputCode_;
  sendRequest_->ExecuteSingleFriend(inputCode_, [this](int result) {
    // The answer has been heard, so nothing is left for `ShowAsRead` to settle, whatever the
    // result.
    sentCode_.clear();
    // When the messages report no success, the code stays in the field for the player to correct
    // or send again.
    if (!messages_->Show(result)) return;
    ClearCode_();
    RefreshFriendList();
  });
}

void FriendPanelFacade::ClearCode_() {
  view_->ClearInputField();
  OnCodeChanged_("");
}

void FriendPanelFacade::ShowAsRead() {
  // If the player has typed another code since the sending, the two differ and the new code stays
  // in the field.
  if (!sentCode_.empty() && sentCode_ == inputCode_) ClearCode_();
  sentCode_.clear();
  RefreshFriendList();
}

void FriendPanelFacade::RequestToBeFriends(const std::vector<std::string>& codes) {
  sendRequest_->ExecuteFriendList(codes, [this](bool allSent) {
    // The list is read again even when not all were sent, since some of the requests may still
    // have gone through.
    RefreshFriendList();
    Toast(*dialogs_, allSent ? "FriendApplicationSuccessful" : "FriendAddError");
  });
}

void FriendPanelFacade::Copy_() {
  IDevice::Current().SetClipboardText(account_->FriendInviteCode);
  Toast(*dialogs_, "CommunityCopyTag");
}

// A desktop has no share sheet: the invitation goes to the clipboard, to be pasted where the player likes.
void FriendPanelFacade::Share_() {
  const std::string message = links_->BuildFriendMessage();
  Log(LogLevelEnum::Debug, message);
  IDevice::Current().SetClipboardText(message);
  Toast(*dialogs_, "CommunityCopyTag");
}

void FriendPanelFacade::Refresh_() {
  // The cool-down limits this button only. `RefreshFriendList` and the opening of the page fetch
  // the list without regard to it.
  if (isCoolingDown_) return Toast(*dialogs_, "RefreshFriendListIsCoolDowning");
  // It starts at the tap, before the answer, so repeated taps while waiting don't send more
  // requests.
  isCoolingDown_ = true;
  coolDownElapsed_ = 0;
  view_->SetCoolDownBar(1);
  RefreshFromServer_(true);
}

void FriendPanelFacade::Remove_(const std::string& code) {
  // The code is captured by value: the reference passed in points into `tipFriend_`, which may
  // hold another friend by the time the player confirms.
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true, .Content = "AskDeleteFriend", .OnClickConfirm = [this, code] {
                                     deleteFriend_->Send({.FriendCode = code}, [this](const auto& answer) {
                                       Toast(*dialogs_, answer.Result ? "FriendRemoveFriendInfo" : "UnknownFailed");
                                       RefreshFriendList();
                                     });
                                   }});
}

void FriendPanelFacade::OpenInviteBattleModeDialog_(const std::string& code) {
  // The modes are kept for one server day, compared by date and not by age: modes fetched at 23:50
  // are asked for again at 00:10, while those from 00:10 serve until midnight.
  if (modesUpdateTime_.Date() == clock_->GetAccuracyServerTime().Date()) return ShowInviteBattleModes_(code);
  getModes_->Send({}, [this, code](const GetPlaygroundModeResultPackage& answer) {
    serverModes_.clear();
    for (const int mode : answer.AvailableModes) serverModes_.push_back(static_cast<BattleRoomMode>(mode));
    modesUpdateTime_ = clock_->GetAccuracyServerTime();
    ShowInviteBattleModes_(code);
  });
}

void FriendPanelFacade::ShowInviteBattleModes_(const std::string& code) {
  // The same-level mode is offered whatever the server lists, and comes first: two server modes
  // make three entries.
  std::vector<BattleRoomMode> modes{BattleRoomMode::SameLevelMode};
  modes.insert(modes.end(), serverModes_.begin(), serverModes_.end());
  modeDialog_->Open(modeInfos_->GetDisplayInfo(modes),
                    [this, code](BattleRoomMode mode) { OnSelectedInviteBattleMode_(code, mode); });
}

// A refused choice leaves the dialog up, for another mode or a second try.
void FriendPanelFacade::OnSelectedInviteBattleMode_(const std::string& code, BattleRoomMode mode) {
  const char* refusal = nullptr;
  // Only modes that need a full deck are held up by an empty slot. When both reasons apply, the
  // player is told of the slot first, as the cool-down is then not looked at.
  if (BattleRoomModeCheckTool::NeedCheckHeroIsEmpty(mode) && heroBag_->HasEmptySlotInCurrentDeck()) {
    refusal = "SomeTeamSlotEmpty";
  } else if (lastCancel_->CheckIsInInviteAgainCoolDown()) {
    refusal = "CommunityFriendWaitMinute";
  }
  if (!refusal) return invitations_->BuildBattleRoom(code, mode);
  modeDialog_->Show();
  Toast(*dialogs_, refusal);
}

}  // namespace zandrel
