/*
 * Draws the invite page, its invited players and the dialog for the inviter's code, and works out
 * the state in which a reward shows. Rewards and labels with a fixed place go through FillSlots,
 * which pairs them with the page's slots by index, while invited players go to a list that takes
 * any number. CountAwardState and ArenaTierState are called by InvitePlayerFacade as it builds the
 * content; the views only show the state they are given.
 */
#include "social/friends/invite_player_views.h"

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "net/protocols/social/invitations.h"

namespace zandrel {
namespace {

// The two overloads let FillSlots switch plain objects and views alike. For an Object this one is
// preferred to the template, which would ask it for GetObject.
Object& ObjectOf(Object& object) { return object; }
template <class View>
Object& ObjectOf(View& view) {
  return view.GetObject();
}

// The server's lists index the page's fixed slots: as many as there are are filled, and the rest is logged.
template <class Slots, class Items, class Fill>
void FillSlots(Slots& slots, const Items& items, std::string_view what, Fill fill) {
  // Five items for three slots are logged and the first three still shown.
  if (Count(items) > Count(slots)) LogWarn(Format("{0}: {1} given for {2} slots", what, Count(items), Count(slots)));
  for (int index = 0; index < Count(slots); ++index) {
    auto& slot = slots[index];
    const bool isFilled = index < Count(items);
    // Leftover slots are hidden rather than cleared: with two items for three slots, the third
    // goes inactive and fill isn't called for it.
    ObjectOf(slot).SetActive(isFilled);
    if (isFilled) fill(slot, At(items, index));
  }
}

}  // namespace

REGISTER_VIEW(InvitePlayerPanelContentView)
REGISTER_VIEW(InvitePlayerPanelView)
REGISTER_VIEW(InvitePlayerEnterDialogView)

void InvitePlayerPanelContentView::SetContent(const InvitedPlayerContent& content) {
  name_->SetLiteralText(content.PlayerName);
  trophies_->SetText(content.Trophies);
  head_->SetSprite(content.HeroHead);
  frame_->SetSprite(content.HeroFrame);
  identity_->RegisterOnClick(content.OpenIdentity);
  FillSlots(tiers_, content.Tiers, "Invited player's tiers",
            [](ClaimAwardStateContentView& view, const InviteRewardContent& tier) {
              view.SetState({tier.State, tier.Award});
            });
  // The loop below needs a text for each label. If the counts differ either way, the labels keep
  // their former texts, while the name, pictures and tiers are already updated.
  if (Count(content.ArenaTexts) != Count(tierRanks_))
    return Log(LogLevelEnum::Fatal, "InvitePlayer arena award count error");
  for (int index = 0; index < Count(tierRanks_); ++index) tierRanks_[index].SetText(At(content.ArenaTexts, index));
}

void InvitePlayerPanelView::SetSeatTexts(const std::vector<std::string>& texts) {
  FillSlots(seatTexts_, texts, "Seat texts", [](UITextView& view, const std::string& text) { view.SetText(text); });
}

void InvitePlayerPanelView::SetArenaTiers(const std::vector<Handle<Object>>& awards,
                                          const std::vector<std::string>& ranks) {
  FillSlots(arenaAwards_, awards, "Arena tiers", [](Object& slot, const Handle<Object>& award) {
    for (Object* child : slot.Children()) {
      // Removes what an earlier opening left in the slot, but spares the award itself in case it
      // already sits there.
      if (child != &*award) child->Destroy();
    }
    award->SetParent(&slot);
    // Set after the parent, because an anchored position is relative to it.
    award->Rect().SetAnchoredPosition({0, 0});
  });
  FillSlots(arenaRanks_, ranks, "Arena levels", [](UITextView& view, const std::string& text) { view.SetText(text); });
}

void InvitePlayerPanelView::UpdateCountContent(const std::vector<InviteRewardContent>& seats) {
  FillSlots(seats_, seats, "Count rewards", [](ClaimAwardStateContentView& view, const InviteRewardContent& seat) {
    view.SetState({seat.State, seat.Award});
  });
}

void InvitePlayerPanelView::UpdateArenaContent(const std::vector<InvitedPlayerContent>& players) {
  noInvited_->SetActive(players.empty());
  invited_.Show(players,
                [](InvitePlayerPanelContentView& row, const InvitedPlayerContent& player) { row.SetContent(player); });
}

void InvitePlayerPanelView::UpdateDailyRewardRemainTime(std::string_view text) {
  dailyTime_->GetObject().SetActive(!text.empty());
  dailyTime_->SetText(text);
}

void InvitePlayerEnterDialogView::SetUpHook_() {
  close_->RegisterOnClick({this, &InvitePlayerEnterDialogView::Hide});
  // Hidden from the start, so the dialog appears only when Show is called.
  Hide();
}

ClaimAwardState CountAwardState(int index, int invitedCount, int claimIndex) {
  // With three invited players and a claim index of 1, reward 0 is Claimed, 1 is EnableClaim, 2 is
  // Unlocked until its turn comes, and 3 is Locked.
  if (index >= invitedCount) return ClaimAwardState::Locked;
  if (index < claimIndex) return ClaimAwardState::Claimed;
  return index == claimIndex ? ClaimAwardState::EnableClaim : ClaimAwardState::Unlocked;
}

ClaimAwardState ArenaTierState(const InvitePlayerDefine& invited, int tier) {
  using enum ClaimAwardState;
  switch (tier) {
    case 0:
      // The first tier waits for no other, so it is never Unlocked.
      return invited.Claimed1 ? Claimed : invited.Claim1Active ? EnableClaim : Locked;
    case 1:
      // An active tier can be claimed only after the one before it. With Claim2Active set it is
      // Unlocked while Claimed1 is false and EnableClaim once that is true; tier 2 waits for
      // Claimed2 in the same way.
      return invited.Claimed2 ? Claimed : !invited.Claim2Active ? Locked : invited.Claimed1 ? EnableClaim : Unlocked;
    case 2:
      return invited.Claimed3 ? Claimed : !invited.Claim3Active ? Locked : invited.Claimed2 ? EnableClaim : Unlocked;
    default:
      Log(LogLevelEnum::Fatal, Format("Claim arena invite award count error. index : {0}", tier));
      return Locked;
  }
}

}  // namespace zandrel
