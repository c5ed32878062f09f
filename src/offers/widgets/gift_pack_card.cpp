#include "offers/widgets/gift_pack_card.h"

#include "engine/scene/layout.h"
#include "engine/scene/object.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(GiftPackContentView)

void GiftPackContentView::SetContent(const GiftPackContentData& data) {
  button_->RegisterOnClick(data.OnClickEvent);
  info_->RegisterOnClick(data.OnClickInfoEvent);
  info_->SetVisible(data.InfoActive);
  background_->SetSprite(data.GiftPackBackground);
  // The pack's name and line come from the server's tables, as it sent them.
  title_->SetLiteralText(data.PackName);
  subTitle_->SetLiteralText(data.SubTitle);
  subTitle_->SetVisible(!data.SubTitle.empty());
  drawNote_->SetText(data.DrawNote);
  drawNote_->SetVisible(!data.DrawNote.empty());
  tiles_->DestroyChildren();
  for (const Handle<Object>& tile : data.PackContent) tile->SetParent(&*tiles_);
  SetOffer_(data);
}

void GiftPackContentView::SetOffer_(const GiftPackContentData& data) {
  offer_->SetActive(!data.IsResumePurchase);
  // A paid pack's card has no price band under its awards: it ends as it begins.
  if (data.IsResumePurchase) {
    Layout& layout = *GetObject().Get<Layout>();
    LayoutStyle style = layout.Style();
    style.Padding.Bottom = style.Padding.Top;
    layout.SetStyle(style);
  }
  worth_->SetActive(!data.Price.IsFree);
  value_->SetText(data.Value);
  valueRate_->SetText(Format("<size=20>{0}</size>{1}", "X", data.ValueRate));
  purchase_->SetActive(!data.IsSoldOutActive);
  purchaseCount_->SetText(data.PurchaseCountText);
  price_->SetData(data.Price);
  soldOut_->SetText(data.SoldOutText);
  soldOut_->SetVisible(data.IsSoldOutActive);
  new_->SetActive(data.IsNew);
  clock_->SetActive(data.IsRemainTimeActive);
  if (!data.IsRemainTimeActive) SetRemainTime("");
}

}  // namespace zandrel
