/*
 * Draws the skin store for one kind of goods at a time and rebuilds it whole on each change.
 * `OpenStore` fills the tabs and sections, then starts a countdown that reschedules itself and
 * asks for a rebuild once a group has expired. A click on a goods goes either to the hero skin
 * callback or to the purchase dialog, and payment itself is left to the purchase handler.
 * `isOpen_` keeps tab changes and late redraws from showing a closed store, and `SetUp` has to run
 * first for the tabs to answer.
 */
#include "skins/store/skin_store_facade.h"

#include <array>

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "app/model/game_clock.h"
#include "app/model/purchase_records.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "engine/assets/templates.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/widgets/hero_portraits.h"
#include "net/protocols/common/call_result.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_store.h"
#include "skins/store/skin_store_handlers.h"
#include "skins/store/skin_store_presenters.h"
#include "skins/store/skin_store_views.h"
#include "skins/widgets/poker_card_view.h"
#include "skins/widgets/skin_assets.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// The order here is the order of the tabs: a tab's number is an index into this array, in `SetUp`
// and `OpenStore` alike.
constexpr std::array kKinds{SkinStoreType::HeroSkin, SkinStoreType::PokerSkin, SkinStoreType::SkillBoard};
constexpr float kCountdownSeconds = 1.f;

}  // namespace

void SkinStoreFacade::SetUp() {
  view_->Hide();
  view_->Tags().RegisterOnSelect([this](int tag) {
    const SkinStoreType kind = At(kKinds, tag);
    // `OpenStore` selects the current tab itself; this test keeps that selection from starting
    // another rebuild.
    if (kind == currentSelectedSkinType_) return;
    currentSelectedSkinType_ = kind;
    // While closed, the choice is only remembered and the next `OpenStore` draws it.
    if (isOpen_) OpenStore();
  });
}

void SkinStoreFacade::OpenStore() {
  isOpen_ = true;
  // A rebuild can come in the middle of a countdown. Without this the old check would go on beside
  // the one started below.
  eventInvoker_.CancelAllInvoke();
  portraits_->ReleaseAllSprites(this);
  SkinStoreContainerView& view = *view_;
  view.Show();
  for (int tag = 0; tag < Count(kKinds); ++tag) {
    UITabView& tab = view.Tags().Tab(tag);
    tab.SetTextByKey(SkinKindTextsOf(At(kKinds, tag)).TagTitle);
    tab.SetRedDot(parser_->HasNewSkin(At(kKinds, tag)));
  }
  view.Tags().Select(static_cast<int>(std::ranges::find(kKinds, currentSelectedSkinType_) - kKinds.begin()));
  const std::vector<int> timed = parser_->GetHasTimeLimitGroupIDs(currentSelectedSkinType_);
  const std::vector<int> lasting = parser_->GetNoTimeLimitGroupIDs(currentSelectedSkinType_);
  // Has to come before the sections are shown, since `AddSection_` fills the list again as each
  // timed section is built.
  timedSections_.clear();
  view.Sections().Show(Count(timed) + Count(lasting), [&](ShopSkinView& section, int index) {
    const bool hasTimeLimit = index < Count(timed);
    // Timed groups take the first indices, lasting ones the rest. With timed {7} and lasting {2,
    // 5}, index 0 gives 7, index 1 gives lasting[0] = 2 and index 2 gives lasting[1] = 5.
    const int groupId = hasTimeLimit ? At(timed, index) : At(lasting, index - Count(timed));
    AddSection_(section, groupId, hasTimeLimit);
  });
  KeepUpdatingRemainTime_();
}

void SkinStoreFacade::CloseStore() {
  isOpen_ = false;
  // Stops the countdown and any rebuild still waiting, which would show the view again.
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  portraits_->ReleaseAllSprites(this);
}

void SkinStoreFacade::AddSection_(ShopSkinView& section, int groupId, bool hasTimeLimit) {
  const SkinKindTexts texts = SkinKindTextsOf(currentSelectedSkinType_);
  section.SetData(hasTimeLimit, texts_->GetTextByKey(hasTimeLimit ? texts.LimitedTimeTitle : texts.OtherGoodsTitle));
  // Only timed sections are kept for the countdown, by handle, so that a section which is gone can
  // be told and skipped.
  if (hasTimeLimit) timedSections_.push_back({groupId, Handle(section)});
  section.Items().Show(defines_->GetDefines(currentSelectedSkinType_, groupId),
                       [this](ShopSkinItemContentView& item, const SkinStoreDefine& define) {
                         FillGoods_(item, define);
                         // The click comes after this call has returned, so it holds its own copy
                         // of the goods.
                         item.RegisterOnClick([this, define] { OnClickGoods_(define); });
                       });
}

void SkinStoreFacade::FillGoods_(ShopSkinItemContentView& view, const SkinStoreDefine& define) {
  switch (define.SkinType) {
    case SkinStoreType::PokerSkin:
      view.SetIcon(cards_->GetPokerSkinIcon(define.SkinID), "");
      break;
    case SkinStoreType::SkillBoard:
      view.SetIcon(boardIcons_->GetSkillBoardSkinIcon(define.SkinID), "");
      break;
    default: {
      // A hero skin starts with an empty picture and the hero's name; the portrait is set when its
      // load answers.
      view.SetIcon(Sprite(), heroes_->GetHeroName(define.ObjectID));
      const Handle<ShopSkinItemContentView> item(view);
      portraits_->LoadSprite(this, HeroSkinIDConverter::ConverToAvatarID(define.ObjectID, define.SkinID),
                             [item](const Sprite& portrait) {
                               // The item may be gone by the time the portrait arrives.
                               if (item) item->Icon().SetSprite(portrait);
                             });
    }
  }
  // An owned goods can't be bought again: the second argument turns false, which swaps the price
  // for the owned text and disables the button.
  view.SetContent(parser_->IsNewSkin(define), !parser_->HasPurchasedSkin(define),
                  store_->GetGoodsPriceContent(define.Payment.PaymentType, define.Payment.Price),
                  texts_->GetTextByKey("AlreadyGain"));
}

void SkinStoreFacade::ShowAsRead() {
  ClosePurchaseDialog_();
  // The redraw may wait until the page is in sight, and the store may close meanwhile, so
  // `RedrawIfOpen_` tests `isOpen_` again.
  if (isOpen_) pages_->RedrawWhenInSight(ScrollScreenSlotType::Store, {this, &SkinStoreFacade::RedrawIfOpen_});
}

void SkinStoreFacade::RedrawIfOpen_() {
  if (isOpen_) OpenStore();
}

void SkinStoreFacade::OnClickGoods_(const SkinStoreDefine& define) {
  if (define.SkinType == SkinStoreType::HeroSkin) {
    onNeedOpenHeroSkinPanel_(define.ObjectID, define.SkinID);
  } else {
    OpenPurchaseDialog_(define);
  }
  // Recorded before the rebuild, so that the tabs and goods are drawn with this skin already seen;
  // listeners outside hear of it last.
  seen_->RecordSeenSkin(define);
  OpenStore();
  onSeen_();
}

// The same rule as the groups' listing decides when a group is gone, so the rebuild that drops it never lists it
// again; and the next check waits its second, so a rebuild never runs inside another.
void SkinStoreFacade::KeepUpdatingRemainTime_() {
  for (const TimedSection& timed : timedSections_) {
    if (parser_->IsSkinGroupExpired(timed.GroupID)) {
      eventInvoker_.CancelAllInvoke();
      // Asked for through the invoker, not called here: `OpenStore` clears `timedSections_`, which
      // this loop is still walking. Returning also leaves the next countdown check to the rebuild.
      eventInvoker_.Invoke(this, &SkinStoreFacade::OpenStore, 0);
      return;
    }
    const int remain = clock_->GetRemainSecondWithServerTime(defines_->GetTimeLimitedGroup(timed.GroupID).ExpiredTime);
    if (timed.Section) timed.Section->SetRemainTime(timeUnits_->ParseDefaultTime(remain));
  }
  eventInvoker_.Invoke(this, &SkinStoreFacade::KeepUpdatingRemainTime_, kCountdownSeconds);
}

void SkinStoreFacade::OpenPurchaseDialog_(const SkinStoreDefine& define) {
  PurchaseSkinDialogView& dialog = dialog_->View();
  // The converted payment serves only the price shown. The purchase below is handed the goods with
  // its own payment.
  const GoodsPayment payment = vouchers_->ConvertToVoucherPaymentIfPossible(define.Payment);
  dialog.SetContent(texts_->GetTextByKey(SkinKindTextsOf(define.SkinType).TagTitle),
                    store_->GetGoodsPriceContent(payment.PaymentType, payment.Price));
  // The dialog's view is used again, so what an earlier preview left is removed before the new one
  // loads.
  dialog.ClearPreview();
  dialog.ShowPreviewOf(define.SkinType);
  const Handle<PurchaseSkinDialogView> shown(dialog);
  if (define.SkinType == SkinStoreType::PokerSkin) {
    cards_->GetPokerPreviewInfo(this, define.SkinID, [shown](const PokerPreviewInfo& cards) {
      // The order sets the places: spades at 0, hearts 1, diamonds 2, clubs 3 and the card back at
      // 4.
      const std::array faces{cards.Spades, cards.Hearts, cards.Diamonds, cards.Clubs, cards.CardBack};
      for (int index = 0; index < Count(faces); ++index) {
        if (!At(faces, index)) continue;
        // A card without a place, because the dialog is gone or has too few, is destroyed. With
        // four places, the card back at index 4 would go this way.
        if (shown && index < shown->PreviewPlaceCount()) {
          At(faces, index)->GetObject().SetParent(&shown->PreviewPlace(index));
        } else {
          At(faces, index)->GetObject().Destroy();
        }
      }
    });
  } else {
    boards_->GetSkillBoardSkinPreviewInfo(this, define.SkinID, [shown](const SkillBoardSkinPreviewInfo& board) {
      if (!board.SelfSkin) return;
      if (shown) board.SelfSkin->SetParent(&shown->BoardPlace());
    });
  }
  dialog.RegisterOnClose([this] { ClosePurchaseDialog_(); });
  dialog.RegisterOnPurchase([this, define] {
    // A copy on the stack keeps the goods alive through the call, even if this click handler is
    // replaced meanwhile.
    const SkinStoreDefine bought = define;
    purchase_->Purchase(
        bought, [this] { ClosePurchaseDialog_(); }, [this] { onPurchased_(); });
  });
  dialog.Show();
  remainCoins_->OpenPanel(&dialog.CoinsPlace());
}

void SkinStoreFacade::ClosePurchaseDialog_() {
  // Closing comes from the close button, a purchase and `ShowAsRead`; when no dialog is up, the
  // call does nothing.
  if (!dialog_->IsViewActive()) return;
  remainCoins_->ClosePanel();
  dialog_->View().ClearPreview();
  dialog_->View().Hide();
  // The preview objects are destroyed above before the cards and boards behind them are released.
  cards_->ReleasePokerCards(this);
  boards_->ReleaseAllSkillBoardSkins(this);
}

void SkinStoreFacade::PurchaseHeroSkin(int heroId, int skinId, Callback<> onPurchased) {
  const SkinStoreDefine* define = parser_->FindHeroSkinStoreDefine(heroId, skinId);
  // A skin without a store entry ends here, and `onPurchased` never runs.
  if (!define) return;
  // There is no dialog of this class to close, so the first callback is empty. The caller's
  // callback runs before the store's own listener.
  purchase_->Purchase(*define, {}, [this, onPurchased] {
    onPurchased();
    onPurchased_();
  });
}

Object* SkinStoreFacade::BuildRecordCard(const RecordPurchaseData& record) {
  const SkinStoreDefine* define =
      FindBy(defines_->GetDefines(), &SkinStoreDefine::SkinGoodsID, record.PurchaseDefine.GoodsID);
  if (!define) return nullptr;
  Object& card = Instantiate("skins/store/goods");
  // The card comes from the same template as the store's items, so the same filling serves both.
  FillGoods_(detail::Adopt<ShopSkinItemContentView>(card), *define);
  return &card;
}

}  // namespace zandrel
