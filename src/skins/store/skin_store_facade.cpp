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
#include "skins/widgets/poker_card_view.h"
#include "skins/widgets/skin_assets.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr std::array kKinds{SkinStoreType::HeroSkin, SkinStoreType::PokerSkin, SkinStoreType::SkillBoard};
constexpr float kCountdownSeconds = 1.f;

struct KindTexts {
  const char* LimitedTimeTitle;
  const char* OtherGoodsTitle;
  const char* TagTitle;
};

KindTexts TextsOf(SkinStoreType kind) {
  switch (kind) {
    case SkinStoreType::HeroSkin:
      return {"StoreTagsHeroSkinLimitedTimeTitle", "StoreTagsHeroSkinOtherGoodsTitle", "HeroSkinTitle"};
    case SkinStoreType::PokerSkin:
      return {"StoreTagsPokerSkinLimitedTimeTitle", "StoreTagsPokerSkinOtherGoodsTitle", "PokerCardSkinMagicCards"};
    default:
      return {"StoreTagsSkillSkinLimitedTimeTitle", "StoreTagsSkillSkinOtherGoodsTitle", "SkillBgSkin"};
  }
}

}  // namespace

REGISTER_VIEW(ShopSkinItemContentView)
REGISTER_VIEW(ShopSkinView)
REGISTER_VIEW(SkinStoreContainerView)
REGISTER_VIEW(PurchaseSkinDialogView)
REGISTER_VIEW(RemainSkinCoinView)

void ShopSkinItemContentView::SetIcon(Sprite icon, std::string_view name) {
  icon_->SetSprite(std::move(icon));
  name_->SetText(name);
}

void ShopSkinItemContentView::SetContent(bool isNew, bool canPurchase, const GoodsPriceContentData& price,
                                         std::string_view owned) {
  new_->SetActive(isNew);
  price_->GetObject().SetActive(canPurchase);
  price_->SetData(price);
  owned_->GetObject().SetActive(!canPurchase);
  owned_->SetText(owned);
  button_->SetButtonEnabled(canPurchase);
}

void ShopSkinView::SetData(bool hasTimeLimit, std::string_view title) {
  countdown_->SetActive(hasTimeLimit);
  title_->SetText(title);
}

void PurchaseSkinDialogView::SetContent(std::string_view title, const GoodsPriceContentData& price) {
  title_->SetText(title);
  price_->SetData(price);
}

void RemainSkinCoinView::SetUpHook_() {
  ownPosition_ = GetRect().AnchoredPosition();
  SetUpdating_(true);
  Hide();
}

void RemainSkinCoinView::Follow(const Object* place) {
  place_ = place;
  if (!place_) GetRect().SetAnchoredPosition(ownPosition_);
  OnUpdate_(0);
}

void RemainSkinCoinView::OnUpdate_(float) {
  if (!place_) return;
  const Vec2 offset = place_->Rect().WorldRect().Center() - GetRect().WorldRect().Center();
  GetRect().SetWorldPosition(GetRect().WorldPosition() + offset);
}

void RemainSkinCoinPresenter::OpenPanel(const Object* beside) {
  RemainSkinCoinView& view = view_->View();
  view.Show();
  view.Follow(beside);
  RefreshPanel();
}

void RemainSkinCoinPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void RemainSkinCoinPresenter::RefreshPanel() {
  skinCoins_->RefreshCurrentDisplaySkinCoin();
  if (view_->IsViewInstantiated()) view_->View().SetCoinAmount(skinCoins_->GetCurrentDisplaySkinCoin());
}

Object& PurchaseSkinDialogView::PreviewPlace(int index) const { return At(previewPlaces_, index); }

void PurchaseSkinDialogView::ShowPreviewOf(SkinStoreType kind) {
  pokerPreview_->SetActive(kind == SkinStoreType::PokerSkin);
  boardPreview_->SetActive(kind == SkinStoreType::SkillBoard);
}

void PurchaseSkinDialogView::ClearPreview() {
  for (const Handle<Object>& place : previewPlaces_) place->DestroyChildren();
  boardPlace_->DestroyChildren();
}

// A price in dollars goes the road of real money, which pays in vouchers when they cover it; the voucher payload
// alone would leave the sandbox's receipt unused.
void SkinPurchaseHandler::Purchase(const SkinStoreDefine& define, Callback<> onBought, Callback<> onPurchased) {
  onBought_ = std::move(onBought);
  onPurchased_ = std::move(onPurchased);
  const GoodsPayment payment = define.Payment;
  if (!store_->IsCurrencyEnough(payment.PaymentType, static_cast<float>(ToInt(payment.Price)))) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  }
  const auto request = [define](const std::string& payload) {
    return PurchaseSkinPackage{.SkinType = define.SkinType, .SkinGoodsID = define.SkinGoodsID, .Payload = payload};
  };
  const auto onAnswer = [this, define](const PurchaseSkinResultPackage& answer) { OnAnswer_(define, answer); };
  if (payment.PaymentType != CurrencyType::USD) {
    return purchase_->Send(request(""), onAnswer, [this, define](const std::exception&) { OnLost_(define); });
  }
  cash_->StartFlow<PurchaseSkinCommand>(
      {.IAPGoodsType = IAPProductType::Skin,
       .IAPGoodsID = define.SkinGoodsID,
       .Price = ToText(payment.Price),
       .Name = texts_->GetTextByKey(TextsOf(define.SkinType).TagTitle),
       .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildSkinStoreDefine(define.SkinGoodsID)},
      *purchase_, request, onAnswer);
}

void SkinPurchaseHandler::OnAnswer_(const SkinStoreDefine& define, const PurchaseSkinResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp"});
  }
  onBought_();
  RecordBagTip_(define);
  rewards_->RegisterOnFlowEndOnce([this] { Refresh_({}); });
  rewards_->StartFlow(answer.AppliedAwards);
}

// The server may have sold it: what the player owns and has left is read back, and nothing is sent again.
void SkinPurchaseHandler::OnLost_(const SkinStoreDefine& define) {
  onBought_();
  Refresh_([this, define] {
    if (parser_->HasPurchasedSkin(define)) RecordBagTip_(define);
  });
}

// A card skin or board bought is new in the bag until it is looked at.
void SkinPurchaseHandler::RecordBagTip_(const SkinStoreDefine& define) {
  if (define.SkinType == SkinStoreType::PokerSkin) pokerTips_->RecordNeedTipSkinID(define.SkinID);
  if (define.SkinType == SkinStoreType::SkillBoard) boardTips_->RecordNeedTipSkinID(define.SkinID);
}

void SkinPurchaseHandler::Refresh_(Callback<> onRead) {
  chain_.Run({getBattleSkins_, getHeroSkins_, updateCurrency_}, [this, onRead] {
    onRead();
    remainCoins_->RefreshPanel();
    onPurchased_();
  });
}

void SkinStoreFacade::SetUp() {
  view_->Hide();
  view_->Tags().RegisterOnSelect([this](int tag) {
    const SkinStoreType kind = At(kKinds, tag);
    if (kind == currentSelectedSkinType_) return;
    currentSelectedSkinType_ = kind;
    if (isOpen_) OpenStore();
  });
}

void SkinStoreFacade::OpenStore() {
  isOpen_ = true;
  eventInvoker_.CancelAllInvoke();
  portraits_->ReleaseAllSprites(this);
  SkinStoreContainerView& view = *view_;
  view.Show();
  for (int tag = 0; tag < Count(kKinds); ++tag) {
    UITabView& tab = view.Tags().Tab(tag);
    tab.SetTextByKey(TextsOf(At(kKinds, tag)).TagTitle);
    tab.SetRedDot(parser_->HasNewSkin(At(kKinds, tag)));
  }
  view.Tags().Select(static_cast<int>(std::ranges::find(kKinds, currentSelectedSkinType_) - kKinds.begin()));
  const std::vector<int> timed = parser_->GetHasTimeLimitGroupIDs(currentSelectedSkinType_);
  const std::vector<int> lasting = parser_->GetNoTimeLimitGroupIDs(currentSelectedSkinType_);
  timedSections_.clear();
  view.Sections().Show(Count(timed) + Count(lasting), [&](ShopSkinView& section, int index) {
    const bool hasTimeLimit = index < Count(timed);
    const int groupId = hasTimeLimit ? At(timed, index) : At(lasting, index - Count(timed));
    AddSection_(section, groupId, hasTimeLimit);
  });
  KeepUpdatingRemainTime_();
}

void SkinStoreFacade::CloseStore() {
  isOpen_ = false;
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  portraits_->ReleaseAllSprites(this);
}

void SkinStoreFacade::AddSection_(ShopSkinView& section, int groupId, bool hasTimeLimit) {
  const KindTexts texts = TextsOf(currentSelectedSkinType_);
  section.SetData(hasTimeLimit, texts_->GetTextByKey(hasTimeLimit ? texts.LimitedTimeTitle : texts.OtherGoodsTitle));
  if (hasTimeLimit) timedSections_.push_back({groupId, Handle(section)});
  section.Items().Show(defines_->GetDefines(currentSelectedSkinType_, groupId),
                       [this](ShopSkinItemContentView& item, const SkinStoreDefine& define) {
                         FillGoods_(item, define);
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
      view.SetIcon(Sprite(), heroes_->GetHeroName(define.ObjectID));
      const Handle<ShopSkinItemContentView> item(view);
      portraits_->LoadSprite(this, HeroSkinIDConverter::ConverToAvatarID(define.ObjectID, define.SkinID),
                             [item](const Sprite& portrait) {
                               if (item) item->Icon().SetSprite(portrait);
                             });
    }
  }
  view.SetContent(parser_->IsNewSkin(define), !parser_->HasPurchasedSkin(define),
                  store_->GetGoodsPriceContent(define.Payment.PaymentType, define.Payment.Price),
                  texts_->GetTextByKey("AlreadyGain"));
}

void SkinStoreFacade::OnClickGoods_(const SkinStoreDefine& define) {
  if (define.SkinType == SkinStoreType::HeroSkin) {
    onNeedOpenHeroSkinPanel_(define.ObjectID, define.SkinID);
  } else {
    OpenPurchaseDialog_(define);
  }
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
  const GoodsPayment payment = vouchers_->ConvertToVoucherPaymentIfPossible(define.Payment);
  dialog.SetContent(texts_->GetTextByKey(TextsOf(define.SkinType).TagTitle),
                    store_->GetGoodsPriceContent(payment.PaymentType, payment.Price));
  dialog.ClearPreview();
  dialog.ShowPreviewOf(define.SkinType);
  const Handle<PurchaseSkinDialogView> shown(dialog);
  if (define.SkinType == SkinStoreType::PokerSkin) {
    cards_->GetPokerPreviewInfo(this, define.SkinID, [shown](const PokerPreviewInfo& cards) {
      const std::array faces{cards.Spades, cards.Hearts, cards.Diamonds, cards.Clubs, cards.CardBack};
      for (int index = 0; index < Count(faces); ++index) {
        if (!At(faces, index)) continue;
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
    const SkinStoreDefine bought = define;
    purchase_->Purchase(
        bought, [this] { ClosePurchaseDialog_(); }, [this] { onPurchased_(); });
  });
  dialog.Show();
  remainCoins_->OpenPanel(&dialog.CoinsPlace());
}

void SkinStoreFacade::ClosePurchaseDialog_() {
  if (!dialog_->IsViewActive()) return;
  remainCoins_->ClosePanel();
  dialog_->View().ClearPreview();
  dialog_->View().Hide();
  cards_->ReleasePokerCards(this);
  boards_->ReleaseAllSkillBoardSkins(this);
}

void SkinStoreFacade::PurchaseHeroSkin(int heroId, int skinId, Callback<> onPurchased) {
  const SkinStoreDefine* define = parser_->FindHeroSkinStoreDefine(heroId, skinId);
  if (!define) return;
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
  FillGoods_(detail::Adopt<ShopSkinItemContentView>(card), *define);
  return &card;
}

}  // namespace zandrel
