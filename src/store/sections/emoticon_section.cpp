/*
 * Builds the emoticon row from the server's slot list and sells one emoticon at a time. Cards
 * carry their slot index rather than a goods id, and the purchase handler uses that index for the
 * ownership test, the goods lookup and the request. After a successful purchase the reward flow
 * plays first, and the row is rebuilt when it ends.
 */
#include "store/sections/emoticon_section.h"

#include <algorithm>

#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "rewards/common_award_observer.h"
#include "store/model/goods_names.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialog.h"

namespace zandrel {

void ShopEmoticonBuildHandler::BuildEmoticonContent() {
  std::vector<ShopCardData> cards;
  const std::vector<int>& slots = store_->GetPackage().StoreGoods;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    // An empty slot gives no card but still counts as an index: with 12, -1, 15 the row has two
    // cards, for slots 0 and 2. A card's place in the row is therefore not its slot.
    if (slots[slot] == -1) continue;
    const EmoticonStoreDefine define = goods_->GetEmoticonStoreDefineByGoodsId(slots[slot]);
    // Sold out here means owned by the player, compared by emoticon id and not by goods id.
    const bool isOwned = std::ranges::any_of(
        owned_->GetAllEmoticons(), [&](const EmoticonState& emoticon) { return emoticon.EmoticonID == define.ItemID; });
    cards.push_back(
        {.Item = {.GoodsObject = &awards_->GetAwardStoreObject({CommonAwardType::Emoticon, define.ItemID, 1}),
                  .Price = prices_->GetGoodsPriceContent(static_cast<CurrencyType>(define.PaymentType), define.Price),
                  .State = isOwned ? ShopItemContentState::SoldOut : ShopItemContentState::Price,
                  .OnClickAction = [this, slot] { onPurchase_(slot); }}});
  }
  // A row without goods is hidden as a whole, title included.
  if (cards.empty()) return view_->Hide();
  view_->SetTitle(texts_->GetTextByKey("StoreEmoticonTitle"));
  view_->SetContent(cards);
  view_->Show();
}

void ShopEmoticonPurchaseHandler::PurchaseGoods(int slotIndex) {
  // Owned emoticons keep their click action, so a tap on one ends here with a message instead of a
  // dialog.
  if (goods_->IsEmoticonExist(slotIndex)) return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "SoldOut"});
  dialog_->RegisterOnClickPurchaseButtonEvent([this, slotIndex] { Purchase_(slotIndex); });
  dialog_->Show();
  const EmoticonStoreDefine define = goods_->GetEmoticonStoreDefineBySlotIndex(slotIndex);
  const auto payment = static_cast<CurrencyType>(define.PaymentType);
  const AwardDefine emoticon{
      .AwardType = static_cast<int>(CommonAwardType::Emoticon), .AwardItemID = define.ItemID, .AwardNumber = 1};
  dialog_->SetContent({.IsFreePayment = payment == CurrencyType::Free,
                       .PanelTitle = texts_->GetTextByKey("StoreConfirmTitle"),
                       .PriceData = store_->GetGoodsPriceContent(payment, define.Price),
                       .GoodsTitle = store_->GetStoreGoodsName(StoreType::Emoticon, define.GoodsID),
                       .FreeText = texts_->GetTextByKey("Free"),
                       .GoodsContent = contents_->BuildPackContent({emoticon})});
}

void ShopEmoticonPurchaseHandler::Purchase_(int slotIndex) {
  // Looked up again by slot so that the price tested is the one in force when the button is
  // pressed.
  const EmoticonStoreDefine define = goods_->GetEmoticonStoreDefineBySlotIndex(slotIndex);
  if (!store_->IsCurrencyEnough(static_cast<CurrencyType>(define.PaymentType), define.Price))
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  purchase_->Send({.GoodsSlot = slotIndex}, [this](const PurchaseEmoticonGoodsResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess)
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
    dialog_->Hide();
    // Registered before the flow starts so that its end can't be missed, and for one run only, so
    // later reward flows don't rebuild this row.
    rewards_->RegisterOnFlowEndOnce(onRebuild_);
    rewards_->StartFlow(answer.AppliedAwards);
  });
}

}  // namespace zandrel
