/*
 * Copies plain records into the friend panel's widgets and passes taps back through callbacks that
 * the owner registers. The scroll list asks FriendPanelView for one row at a time by index, so the
 * panel keeps the cards and a row keeps only its index. The applicants' dialog instead hands its
 * whole vector to a view list and binds each applicant's friend code into that row's buttons. An
 * answer given there changes nothing on screen until the owner sets new contents.
 */
#include "social/friends/friend_panel_views.h"

#include "engine/base/checked.h"

namespace zandrel {

REGISTER_VIEW(FriendPanelLobbyBtnView)
REGISTER_VIEW(FriendCardContentView)
REGISTER_VIEW(InviteBattleCardView)
REGISTER_VIEW(FriendPanelView)
REGISTER_VIEW(FriendOptionTipView)
REGISTER_VIEW(FriendApplicantsCardView)
REGISTER_VIEW(FriendApproveView)
REGISTER_VIEW(InviteBattleTopCueView)
REGISTER_VIEW(InviteBattleBottomCueView)
REGISTER_VIEW(InviteBattleModeDialogView)

void FriendCardContentView::SetUpHook_() {
  // The position is read at the tap, since the row moves as the list scrolls.
  card_->RegisterOnClick([this] { onClick_(anchor_->Rect().WorldPosition()); });
}

// Each widget is written on each call, for the view may have shown another friend before; a
// skipped one would keep that friend's value.
void FriendCardContentView::SetContent(const FriendCardData& data) {
  own_->SetActive(data.IsSelf);
  other_->SetActive(!data.IsSelf);
  avatar_->SetSprite(data.Avatar);
  name_->SetLiteralText(data.Name);
  trophies_->SetText(std::to_string(data.Trophies));
  seen_->SetText(data.LoginTime);
  you_->SetActive(data.IsSelf);
  online_->SetActive(data.IsOnline);
  fighting_->SetActive(data.CanSpectate);
}

void InviteBattleCardView::SetData(const InviteBattleCueData& data) {
  avatar_->SetSprite(data.Avatar);
  friend_->SetLiteralText(data.FriendName);
  mode_->SetText(data.BattleModeName);
}

void FriendPanelView::SetUpHook_() {
  list_->RegisterOnItemInstantiated<FriendCardContentView>([this](FriendCardContentView& row) {
    // The view moves from row to row: it tells which one it shows at the moment of the tap.
    row.RegisterOnClick([this, &row](Vec2 anchor) {
      // The index may be stale or still -1: a row that showed card 7 is ignored once only five
      // cards are left.
      if (HasIndex(cards_, row.GetRow())) onClickCard_(At(cards_, row.GetRow()), anchor);
    });
  });
  list_->RegisterOnNeedSetItemData<FriendCardContentView>([this](int index, FriendCardContentView& row) {
    row.SetRow(index);
    row.SetContent(At(cards_, index));
  });
  list_->RegisterOnNeedGetItemHeight([](int) { return kRowHeight; });
  // The cast relies on the strip's tabs standing in the order of FriendPanelTag: tab 0 is
  // InvitePage, tab 1 is FriendListPage.
  tabs_->RegisterOnSelect([this](int index) { onSelectTag_(static_cast<FriendPanelTag>(index)); });
}

void FriendPanelView::SetCards(std::vector<FriendCardData> cards) {
  // The cards must be in place before Activate, because the list's item callback reads them by
  // index.
  cards_ = std::move(cards);
  list_->Activate<FriendCardContentView>(Count(cards_));
}

void FriendPanelView::SetTag(FriendPanelTag tag) {
  tag_ = tag;
  tabs_->Select(static_cast<int>(tag));
  // Only the friend page is switched here; InvitePlayerFacade shows and hides the invite page.
  friendPage_->SetActive(tag == FriendPanelTag::FriendListPage);
}

void FriendPanelView::SetInvitePlayerHintActive(bool active) {
  tabs_->Tab(static_cast<int>(FriendPanelTag::InvitePage)).SetRedDot(active);
}

void FriendPanelView::SetFriendListHintActive(bool active) {
  tabs_->Tab(static_cast<int>(FriendPanelTag::FriendListPage)).SetRedDot(active);
}

void FriendOptionTipView::Open(Vec2 worldPoint, bool canSpectate) {
  watch_->SetVisible(canSpectate);
  ShowAtWorldPoint(worldPoint);
}

void FriendApplicantsCardView::SetData(const FriendApplicantsCardData& data, Callback<> onAgree, Callback<> onDecline,
                                       Callback<> onInfo) {
  avatar_->SetSprite(data.Avatar);
  name_->SetLiteralText(data.Name);
  trophies_->SetText(std::to_string(data.Trophies));
  seen_->SetText(data.LoginTime);
  agree_->RegisterOnClick(std::move(onAgree));
  decline_->RegisterOnClick(std::move(onDecline));
  info_->RegisterOnClick(std::move(onInfo));
}

void FriendApproveView::SetCardContents(const std::vector<FriendApplicantsCardData>& cards) {
  empty_->SetActive(cards.empty());
  // Nothing to decline: the button would promise a change that cannot happen. Its row keeps its room, so that the
  // dialog keeps its size and its close button stays where the last answer left the pointer.
  declineAll_->SetVisible(!cards.empty());
  cards_.Show(cards, [this](FriendApplicantsCardView& row, const FriendApplicantsCardData& card) {
    // The code is copied into each callback because the card belongs to the caller's vector, which
    // need not live until the tap. The owner's callback is looked up at the tap, so it may be
    // registered after the rows are built.
    row.SetData(
        card, [this, code = card.FriendCode] { onAccept_(code); }, [this, code = card.FriendCode] { onDecline_(code); },
        [this, code = card.FriendCode] { onInfo_(code); });
  });
}

void InviteBattleTopCueView::SetData(const InviteBattleCueData& data, std::string_view description) {
  avatar_->SetSprite(data.Avatar);
  friend_->SetLiteralText(data.FriendName);
  description_->SetText(description);
  mode_->SetText(data.BattleModeName);
}

}  // namespace zandrel
