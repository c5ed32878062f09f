// The invitations' page of the friend panel, its rows of invited players, and the dialog that names one's inviter.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "net/protocols/social/invitations.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// A reward and how it shows. Only one that can be claimed takes a tap.
struct InviteRewardContent {
  ClaimAwardState State = ClaimAwardState::Locked;
  Handle<Object> Award;
};

struct InvitedPlayerContent {
  std::string PlayerName;  // Drawn as typed.
  std::string Trophies;
  Sprite HeroHead;
  Sprite HeroFrame;
  std::vector<std::string> ArenaTexts;
  std::vector<InviteRewardContent> Tiers;
  Callback<> OpenIdentity;
};

class InvitePlayerPanelContentView : public UIViewBase {
 public:
  void SetContent(const InvitedPlayerContent& content);

 private:
  Child<UITextView> name_{this, "name"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<Image> head_{this, "head"};
  Child<Image> frame_{this, "frame"};
  Child<UIButtonView> identity_{this, "identity"};
  Children<ClaimAwardStateContentView> tiers_{this, "tier"};
  Children<UITextView> tierRanks_{this, "tier_rank"};
};

class InvitePlayerPanelView : public UIViewBase {
 public:
  void SetOwnCode(std::string_view text) { ownCode_->SetText(text); }
  void SetSeatTexts(const std::vector<std::string>& texts);
  // The rewards of the arena's tiers and the level of each.
  void SetArenaTiers(const std::vector<Handle<Object>>& awards, const std::vector<std::string>& ranks);
  void UpdateDailyContent(const InviteRewardContent& daily) { daily_->SetState({daily.State, daily.Award}); }
  void UpdateCountContent(const std::vector<InviteRewardContent>& seats);
  void UpdateArenaContent(const std::vector<InvitedPlayerContent>& players);
  void UpdateEnterButton(bool isVisible) { enter_->SetVisible(isVisible); }
  // Empty hides it.
  void UpdateDailyRewardRemainTime(std::string_view text);
  void SetManualActive(bool active) { manual_->SetActive(active); }

  void RegisterOnClickOpenEnterButton(Callback<> action) { enter_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCopyButton(Callback<> action) { copy_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickManualButton(Callback<> action) { help_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> ownCode_{this, "own_code"};
  Child<UIButtonView> copy_{this, "copy"};
  Child<UIButtonView> enter_{this, "enter"};
  Child<UIButtonView> help_{this, "help"};
  Child<Object> manual_{this, "manual"};
  Child<ClaimAwardStateContentView> daily_{this, "daily"};
  Child<UITextView> dailyTime_{this, "daily_time"};
  Children<ClaimAwardStateContentView> seats_{this, "seat"};
  Children<UITextView> seatTexts_{this, "seat_text"};
  Children<Object> arenaAwards_{this, "arena_award"};
  Children<UITextView> arenaRanks_{this, "arena_rank"};
  ViewList<InvitePlayerPanelContentView> invited_{this, "invited", "social/friends/invited_player"};
  Child<Object> noInvited_{this, "no_invited"};
};

class InvitePlayerEnterDialogView : public UIViewBase {
 public:
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void ClearEnter() { code_->SetText(""); }
  void RegisterOnInputChanged(Callback<const std::string&> action) { code_->RegisterOnValueChanged(std::move(action)); }
  void RegisterOnClickEnterButton(Callback<> action) { enter_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UIInputView> code_{this, "code"};
  Child<UIButtonView> enter_{this, "enter"};
  Child<UIButtonView> close_{this, "close"};
};

// Each list is filled as far as it has slots; the rest is logged.
ClaimAwardState CountAwardState(int index, int invitedCount, int claimIndex);
// Tier 0, 1 or 2 of one invited player; any other tier is logged and locked.
ClaimAwardState ArenaTierState(const InvitePlayerDefine& invited, int tier);

}  // namespace zandrel
