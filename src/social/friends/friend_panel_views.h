// The friend panel's views: the lobby's button, the list and its rows, a friend's options, the applicants, and the
// three ways in which a friend's invitation to battle is shown. Other players' names are drawn as typed.
#pragma once

#include <string>
#include <vector>

#include "battle/widgets/playground_mode_view.h"
#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "social/friends/friend_records.h"
#include "social/friends/invite_player_views.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/lobby_side_button.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/tap_outside_tip.h"

namespace zandrel {

// Adds only the arrow. The notification mark that InvitePlayerFacade sets on this button comes
// from the base class.
class FriendPanelLobbyBtnView : public LobbySideButtonView {
 public:
  void SetArrowActive(bool active) { arrow_->SetActive(active); }

 private:
  Child<Object> arrow_{this, "arrow"};
};

// One row of the friend list, reused for different friends as the list scrolls. It knows the index
// of its card but not the friend's code, so the panel looks the card up when the row is tapped.
class FriendCardContentView : public UIViewBase {
 public:
  void SetContent(const FriendCardData& data);
  // Hears the place beside the row where its tip opens.
  void RegisterOnClick(Callback<Vec2> action) { onClick_ = std::move(action); }
  // Must be set whenever the content changes, for the panel's tap handler reads it back to find
  // the card.
  void SetRow(int row) { row_ = row; }
  int GetRow() const { return row_; }

 private:
  void SetUpHook_() override;

  // Stays -1 until the list first fills the row, which matches no card.
  int row_ = -1;
  // After SetContent exactly one of own and other is active, chosen by IsSelf.
  Child<Object> own_{this, "own"};
  Child<Object> other_{this, "other"};
  Child<UIButtonView> card_{this, "card"};
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> seen_{this, "seen"};
  Child<Object> you_{this, "you"};  // The player's own row says whose it is.
  Child<Object> online_{this, "online"};
  // Follows CanSpectate alone; the online mark has its own flag, so one record can light both.
  Child<Object> fighting_{this, "fighting"};
  Child<Object> anchor_{this, "anchor"};
  // Called through the handler that SetUpHook_ installs, so the owner can register it after
  // set-up.
  Callback<Vec2> onClick_;
};

// Shared by the card on the friend page and the cue at the top; the bottom cue takes a finished
// text instead.
struct InviteBattleCueData {
  std::string FriendName;
  std::string BattleModeName;
  Sprite Avatar;
};

// On the friend page while an invitation waits.
class InviteBattleCardView : public UIViewBase {
 public:
  void SetData(const InviteBattleCueData& data);
  // Cancel and Confirm stand for the reject and accept buttons. Neither callback carries the
  // invitation, so the owner has to know which one is shown.
  void RegisterOnClickCancel(Callback<> action) { reject_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickConfirm(Callback<> action) { accept_->RegisterOnClick(std::move(action)); }

 private:
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> friend_{this, "friend"};
  Child<UITextView> mode_{this, "mode"};
  Child<UIButtonView> reject_{this, "reject"};
  Child<UIButtonView> accept_{this, "accept"};
};

// Holds both pages of the panel. The friend page's widgets are reached through the setters here,
// while the invite page is a view of its own that InvitePlayerFacade fills through InvitePage().
// Besides its child views the panel keeps the current tag, the cards and the two callbacks that
// need an argument worked out at the tap.
class FriendPanelView : public UIViewBase {
 public:
  // The list gets this height for each index alike, so ten cards ask for 1000 units of rows.
  static constexpr float kRowHeight = 100;

  // Replaces the whole list and takes the vector by value, so a caller can move it in. An empty
  // vector leaves no rows.
  void SetCards(std::vector<FriendCardData> cards);
  void SetFriendAmount(int amount) { amount_->SetText(std::to_string(amount)); }
  void SetFriendLimit(int limit) { limit_->SetText(std::to_string(limit)); }
  void SetOwnCode(std::string_view code) { ownCode_->SetLiteralText(code); }
  void ClearInputField() { code_->SetText(""); }
  void SetJoinActive(bool active) { join_->SetButtonEnabled(active); }
  // Takes a share of the bar, not seconds: 0.5 fills half of it.
  void SetCoolDownBar(float share) { coolDown_->SetFillAmount(share); }
  void SetTag(FriendPanelTag tag);
  void SetFriendListHintActive(bool active);
  void SetInvitePlayerHintActive(bool active);
  void SetRequestCount(int count) { requestsDot_->SetCount(count); }
  // The page last given to SetTag, not the tab last tapped. A tap only calls the callback from
  // RegisterOnSelectTag, so its listener has to call SetTag for the page and this value to follow.
  FriendPanelTag GetTag() const { return tag_; }
  // Hands out the card itself, so the caller fills it and registers its buttons without the panel
  // passing each call on.
  InviteBattleCardView& InviteCard() { return *inviteCard_; }
  InvitePlayerPanelView& InvitePage() { return *invitePage_; }

  // The card handed to the action is a reference into the panel's own vector. It holds until the
  // next SetCards, so a handler that needs the friend later copies what it needs.
  void RegisterOnClickCard(Callback<const FriendCardData&, Vec2> action) { onClickCard_ = std::move(action); }
  void RegisterOnValueChanged(Callback<const std::string&> action) { code_->RegisterOnValueChanged(std::move(action)); }
  void RegisterOnClickJoin(Callback<> action) { join_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCopy(Callback<> action) { copy_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickShare(Callback<> action) { share_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickApplicants(Callback<> action) { applicants_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickRefresh(Callback<> action) { refresh_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickExit(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnSelectTag(Callback<FriendPanelTag> action) { onSelectTag_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<TabStripView> tabs_{this, "tabs"};
  Child<Object> friendPage_{this, "friend_page"};
  Child<UIInputView> code_{this, "code"};
  Child<UIButtonView> join_{this, "join"};
  Child<UITextView> ownCode_{this, "own_code"};
  Child<UIButtonView> copy_{this, "copy"};
  Child<UITextView> amount_{this, "amount"};
  Child<UITextView> limit_{this, "limit"};
  Child<UIButtonView> share_{this, "share"};
  Child<UIButtonView> applicants_{this, "requests"};
  // The path leads through the requests button, so the dot depends on that node's name as well as
  // its own.
  Child<RedDotView> requestsDot_{this, "requests/dot"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<Box> coolDown_{this, "refresh/cool_down"};
  Child<RecyclableScrollRect> list_{this, "list"};
  Child<InviteBattleCardView> inviteCard_{this, "invite_card"};
  Child<InvitePlayerPanelView> invitePage_{this, "invite_page"};
  // What GetTag returns before the first SetTag; no page has been switched on by then.
  FriendPanelTag tag_ = FriendPanelTag::InvitePage;
  // The list's callbacks index into this vector, so it changes only together with a new Activate,
  // as SetCards does.
  std::vector<FriendCardData> cards_;
  Callback<const FriendCardData&, Vec2> onClickCard_;
  Callback<FriendPanelTag> onSelectTag_;
};

// A friend's actions, beside the row that was tapped. Watch only while the friend's battle can be watched.
class FriendOptionTipView : public TapOutsideTipView {
 public:
  // Takes world coordinates, as the row's click callback reports them, and sets the watch button
  // before the tip appears.
  void Open(Vec2 worldPoint, bool canSpectate);

  // None of these callbacks names a friend: whoever opens the tip has to remember which card it
  // was opened for.
  void RegisterOnClickInviteBattle(Callback<> action) { inviteBattle_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickOpenIdentity(Callback<> action) { profile_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickSpectate(Callback<> action) { watch_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickRemove(Callback<> action) { remove_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> inviteBattle_{this, "invite_battle"};
  Child<UIButtonView> profile_{this, "profile"};
  Child<UIButtonView> watch_{this, "watch"};
  Child<UIButtonView> remove_{this, "remove"};
};

struct FriendApplicantsCardData {
  // Not drawn. FriendApproveView passes it to the owner's callbacks, where it tells whose row was
  // tapped.
  std::string FriendCode;
  Sprite Avatar;
  std::string Name;
  int Trophies = 0;
  std::string LoginTime;
};

// Knows nothing of the friend code: the three callbacks come with the data, already bound to the
// applicant shown.
class FriendApplicantsCardView : public UIViewBase {
 public:
  void SetData(const FriendApplicantsCardData& data, Callback<> onAgree, Callback<> onDecline, Callback<> onInfo);

 private:
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> seen_{this, "seen"};
  Child<UIButtonView> agree_{this, "agree"};
  Child<UIButtonView> decline_{this, "decline"};
  Child<UIButtonView> info_{this, "info"};
};

// Shows the waiting applicants and reports answers without acting on them. A row stays after its
// button is tapped until the owner calls SetCardContents with the new list.
class FriendApproveView : public UIViewBase {
 public:
  void SetCardContents(const std::vector<FriendApplicantsCardData>& cards);

  // One callback serves all the rows and tells them apart by the code. The string is the copy held
  // by the row's button callback, so a handler that keeps it beyond the call takes its own.
  void RegisterOnClickCardAcceptBtn(Callback<const std::string&> action) { onAccept_ = std::move(action); }
  void RegisterOnClickCardDeclineBtn(Callback<const std::string&> action) { onDecline_ = std::move(action); }
  void RegisterOnClickPlayerInfoBtn(Callback<const std::string&> action) { onInfo_ = std::move(action); }
  void RegisterOnClickDeclineAllBtn(Callback<> action) { declineAll_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCloseBtn(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  ViewList<FriendApplicantsCardView> cards_{this, "list", "social/friends/applicant"};
  Child<Object> empty_{this, "empty_note"};
  Child<UIButtonView> declineAll_{this, "decline_all"};
  Child<UIButtonView> close_{this, "close"};
  Callback<const std::string&> onAccept_;
  Callback<const std::string&> onDecline_;
  Callback<const std::string&> onInfo_;
};

// Comes and goes by animation. PlayHideAnim doesn't deactivate the view when the clip ends, so the
// caller times that step with GetHideAnimDuration.
class InviteBattleTopCueView : public UIViewBase {
 public:
  void SetData(const InviteBattleCueData& data, std::string_view description);
  void PlayShowAnim() { animator_->Play("Show"); }
  void PlayHideAnim() { animator_->Play("Hide"); }
  // Read from the clip itself, so a longer or shorter animation needs no change in the code. The
  // name must stay the one that PlayHideAnim plays.
  float GetHideAnimDuration() const { return animator_->ClipLength("Hide"); }

 private:
  Child<Animator> animator_{this, ""};
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> friend_{this, "friend"};
  Child<UITextView> description_{this, "description"};
  Child<UITextView> mode_{this, "mode"};
};

class InviteBattleBottomCueView : public UIViewBase {
 public:
  void SetInvitationText(std::string_view text) { text_->SetText(text); }
  void RegisterOnClick(Callback<> action) { open_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> text_{this, "text"};
  Child<UIButtonView> open_{this, "open"};
};

// Adds nothing to its base; the separate type lets the friend panel's dialog be registered apart
// from other mode views.
class InviteBattleModeDialogView : public PlaygroundModeView {};

}  // namespace zandrel
