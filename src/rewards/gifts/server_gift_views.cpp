/*
 * Fills the gift list: the list view hands each record to a row, and the row sets its own texts,
 * award tiles and claim button. The list hides itself during set-up, so it has to be shown
 * explicitly once it has content.
 */
#include "rewards/gifts/server_gift_views.h"

#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(ServerGiftButtonView)
REGISTER_VIEW(ServerGiftContentView)
REGISTER_VIEW(ServerGiftView)

void ServerGiftContentView::SetData(const ServerGiftContentData& data) {
  title_->SetLiteralText(data.Title);
  age_->SetText(data.Age);
  contents_.Show(data.Contents,
                 [this](AwardTileView& tile, const AwardDefine& award) { awards_->FillTile(tile, award); });
  claim_->RegisterOnClick(data.OnClick);
}

void ServerGiftView::SetContent(const std::vector<ServerGiftContentData>& gifts) {
  gifts_.Show(gifts, [](ServerGiftContentView& view, const ServerGiftContentData& gift) { view.SetData(gift); });
  // Set on every call, so a list that is refilled after its last gift is claimed gains the note,
  // and one that gains gifts loses it.
  empty_->SetActive(gifts.empty());
}

void ServerGiftView::SetUpHook_() {
  close_->RegisterOnClick([this] { Destroy(); });
  Hide();
}

}  // namespace zandrel
