// The scene "economy": a page each of chests, ranks, award tiles, store items, currencies with claim states, rows of
// currencies, store cards and gift packs.
#include "app/model/account_info.h"
#include "app/model/arena_tables.h"
#include "app/model/currencies.h"
#include "app/model/trivia.h"
#include "app/store_observer.h"
#include "app/widgets/currency_slot.h"
#include "driver/extension.h"
#include "framework/inject/composition_root.h"
#include "framework/view/game_canvas.h"
#include "modes/arena/widgets/rank_badge.h"
#include "offers/widgets/gift_pack_card.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_parser.h"
#include "rewards/widgets/award_views.h"
#include "store/widgets/shop_cards.h"
#include "tests/support/economy_models.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

using enum CommonAwardType;

// The seven panels named "page" are gathered in this order, and SetUp fills them by index, so a
// page put in between shifts the indexes after it. The fifth, index 4, is filled through its three
// named panels instead. The button stands outside the pages, so it stays when they are switched.
constexpr std::string_view kScreen = R"(
<Box name="economy" style="backdrop">
  <Panel name="page" left="10" right="10" top="12" layout="grid" columns="5" cell="140 166"/>
  <Panel name="page" left="30" right="30" top="60" layout="grid" columns="3" cell="220 240" gap="0 30"/>
  <Panel name="page" left="10" right="10" top="8" layout="grid" columns="5" cell="140 196"/>
  <Panel name="page" left="8" right="8" top="40" layout="grid" columns="4" cell="170 210" gap="6 30"/>
  <Panel name="page" fill="40 16 100 16">
    <Panel name="balances" left="0" right="0" top="0" layout="grid" columns="3" cell="216 46" gap="16 30"/>
    <Panel name="claims" left="0" right="0" top="400" height="150" layout="row" gap="50"/>
    <Panel name="tips" left="16" right="16" top="570" layout="column"/>
  </Panel>
  <Panel name="page" left="16" right="16" top="60" layout="grid" columns="3" cell="216 330" gap="16 30"/>
  <Panel name="page" left="16" right="16" top="40" layout="column" gap="36" align="top"/>
  <Button name="next" style="secondary" bottom="12" text="Next"/>
</Box>)";

// One cell of the chest page, instantiated for each kind of chest. The names repeat from cell to
// cell, which works because each ChestCellView looks only for its own children.
constexpr std::string_view kChest = R"(
<Panel name="chest">
  <Image name="picture" top="0" size="120"/>
  <Text name="label" style="small" fontSize="18" left="2" right="2" bottom="-4" height="56"/>
</Panel>)";

// Each entry is a type, an id within that type, and an amount; types without variants have id 0,
// as in 80 of Credit. The order counts: the tile page shows all 30, while the store page takes the
// first 16, which end with Materia, so an entry added among those pushes another off that page.
const std::vector<AwardDefine> kAwards = {MakeAward(Credit, 0, 80),        MakeAward(Credit, 0, 12000),
                                          MakeAward(Diamond, 0, 20),       MakeAward(PaidDiamond, 0, 300),
                                          MakeAward(EvoCoin, 0, 60),       MakeAward(Hero, 10011, 12),
                                          MakeAward(Hero, 41001, 1),       MakeAward(EpicHero, 0, 2),
                                          MakeAward(HeroSkin, 1001101, 1), MakeAward(AutoChest, 10, 3),
                                          MakeAward(Emoticon, 8, 1),       MakeAward(ChestAccelerator, 0, 14400),
                                          MakeAward(Arcane, 2, 5),         MakeAward(PokerSkin, 1, 1),
                                          MakeAward(SkillBoardSkin, 1, 1), MakeAward(Materia, 0, 40),
                                          MakeAward(Chest, 3, 1),          MakeAward(DrawHero, 4, 1),
                                          MakeAward(AllRarityHero, 0, 6),  MakeAward(Hero, 30021, 3),
                                          MakeAward(EventCoin, 0, 15),     MakeAward(SkinCoin, 0, 25),
                                          MakeAward(HonorCoin, 0, 100),    MakeAward(Voucher, 0, 99),
                                          MakeAward(EventCoin2, 0, 7),     MakeAward(CountryEventCoin, 0, 9),
                                          MakeAward(Credit, 0, 900),       MakeAward(Diamond, 0, 2500),
                                          MakeAward(EvoCoin, 0, 5),        MakeAward(EvoCoin, 0, 600)};

// Binds the names in kScreen to fields. Pages is a list because several objects share one name;
// the others expect a single object each.
struct EconomyGalleryView : UIViewBase {
  Children<Object> Pages{this, "page"};
  Child<Object> Balances{this, "balances"};
  Child<Object> Claims{this, "claims"};
  Child<Object> Tips{this, "tips"};
  Child<UIButtonView> Next{this, "next"};
};

struct ChestCellView : UIViewBase {
  Child<Image> Picture{this, "picture"};
  Child<UITextView> Label{this, "label"};
};

// SetUp builds all the pages at once, and from then on taps only change which one is active. The
// data comes from the test tables and the account set there, so the pages need no server calls of
// their own.
class EconomySceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    // The tables come first, since the awards, ranks, prices and trivia below are looked up from
    // them. The balances are set before the currency slots are built, because each slot is given
    // its data once and is not refreshed afterwards.
    LoadEconomyTables(Kernel::Current());
    account_->SetCurrency({12450, 380, 60, 15, 740, 25, 1200, 99, 60, 7, 9});
    view_ = InstantiateXml(kScreen, &canvas_->GetObject()).Add<EconomyGalleryView>();
    // The view was added to an object made from xml, so it is set up here before its Pages and
    // other fields are read.
    view_->SetUp();
    AddChests_(view_->Pages[0]);
    AddRanks_(view_->Pages[1]);
    AddTiles_(view_->Pages[2]);
    AddStoreItems_(view_->Pages[3]);
    AddSmallWidgets_();
    AddStoreCards_(view_->Pages[5]);
    AddGiftPacks_(view_->Pages[6]);
    view_->Next->RegisterOnClick([this] { ShowPage_(page_ + 1); });
    // Runs last, when every page has been filled, and leaves only the first one active.
    ShowPage_(0);
  }

  void OnUpdate(float) override {}

 private:
  void ShowPage_(int page) {
    // Wraps past the end: from the last page, 6, the next is 7 % 7 = 0. The callers pass 0 or
    // page_ + 1, so the number is not negative.
    page_ = page % Count(view_->Pages);
    for (int i = 0; i < Count(view_->Pages); ++i) view_->Pages[i].SetActive(i == page_);
  }

  void AddChests_(Object& page) {
    for (const ChestName kind : EnumValues<ChestName>()) {
      auto& cell = InstantiateXml(kChest, &page).Add<ChestCellView>();
      cell.SetUp();
      // The enum's value serves as the id of an AutoChest award with the amount 1, so a kind added
      // to ChestName gets a cell here without further work, provided that the award tables know
      // its id.
      const AwardContentData chest = awards_->GetAwardContentData({AutoChest, static_cast<int>(kind), 1});
      cell.Picture->SetSprite(chest.AwardIcon);
      cell.Label->SetText(chest.AwardMessage);
    }
  }

  void AddRanks_(Object& page) {
    // One badge for each row of the table, in the table's order, so the page follows the data and
    // holds no list of its own.
    for (const auto& rank : ranks_->Rows()) BuildView<RankBadgeView>(RankBadgeView::kTemplate, page).SetRank(rank.Rank);
  }

  void AddTiles_(Object& page) {
    for (const AwardDefine& award : kAwards) {
      // The tile gets a cell of its own as parent. The page's grid positions its direct children,
      // so it places the cell, and the tile's offset of 24 within that cell is kept.
      auto& tile = BuildView<AwardTileView>(AwardTileView::kTemplate, page.CreateChild("cell"));
      tile.SetAnchoredPosition(0, 24);
      awards_->FillTile(tile, award);
      tile.SetName(awards_->GetAwardName(award));
    }
  }

  void AddStoreItems_(Object& page) {
    constexpr int kSoldAwards = 16;
    // The award's store object is made first and then moved under the page, whose grid places it
    // directly, unlike the tiles with their extra cell.
    for (int i = 0; i < kSoldAwards; ++i) awards_->GetAwardStoreObject(At(kAwards, i)).SetParent(&page);
  }

  // Each card turns to the next page when it is tapped.
  ShopItemContentData Goods_(const AwardDefine& award, CurrencyType currency, float price, ShopItemContentState state) {
    // Name and picture come from the award and the price text from the store, so a card needs only
    // an award, a currency, an amount and a state. Each call asks for a new goods object, as one
    // object can't stand on two cards.
    return {.GoodsName = awards_->GetAwardName(award),
            .GoodsObject = awards_->GetAwardStoreObject(award),
            .Price = store_->GetGoodsPriceContent(currency, price),
            .State = state,
            .OnClickAction = [this] { ShowPage_(page_ + 1); },
            .ConfirmText = "Claim"};
  }

  void AddStoreCards_(Object& page) {
    using enum ShopItemContentState;
    // The kind chooses the template, while the view type stays the same, so Item and Free cards
    // are filled in the same way.
    const auto addCard = [&](ShopContentState kind) -> ShopItemContentView& {
      return BuildView<ShopItemContentView>(ShopCardTemplate(kind), page);
    };
    ShopItemContentView& refilled = addCard(ShopContentState::Item);
    // The same card is filled twice on purpose: sold-out Materia first, then a hero at 120. The
    // second call has to replace the goods, the price and the sold-out state of the first, so
    // anything left over from it would be seen on this card.
    refilled.SetContent(Goods_(MakeAward(Materia, 0, 40), CurrencyType::Credit, 5, SoldOut));
    refilled.SetContent(Goods_(MakeAward(Hero, 10011, 12), CurrencyType::Credit, 120, Price));
    refilled.SetSpecialIconActive(true);
    addCard(ShopContentState::Item).SetContent(Goods_(MakeAward(Diamond, 0, 2500), CurrencyType::USD, 19.99f, Price));
    addCard(ShopContentState::Item).SetContent(Goods_(MakeAward(Arcane, 2, 5), CurrencyType::Diamond, 500, SoldOut));
    addCard(ShopContentState::Item).SetContent(Goods_(MakeAward(Emoticon, 8, 1), CurrencyType::Diamond, 50, Confirm));
    // Goods_ has no parameter for a resumed purchase, so the data is kept in a variable and the
    // flag is set before the card gets it.
    ShopItemContentData resumed = Goods_(MakeAward(Diamond, 0, 80), CurrencyType::USD, 0.99f, Price);
    resumed.IsResumePurchase = true;
    addCard(ShopContentState::Item).SetContent(resumed);
    addCard(ShopContentState::Free).SetContent(Goods_(MakeAward(Credit, 0, 80), CurrencyType::Free, 0, Price));
    // A locked card has a view of its own with only two texts, so it can't go through addCard or
    // Goods_.
    BuildView<ShopLockGoodsContentView>(ShopCardTemplate(ShopContentState::Lock), page)
        .SetContent({"Locked", "Reach Arena 4"});
  }

  void AddGiftPacks_(Object& page) {
    const auto addCard = [&]() -> GiftPackContentView& {
      return BuildView<GiftPackContentView>(GiftPackContentView::kTemplate, page);
    };
    GiftPackContentView& starter = addCard();
    // Fills nearly every part of the card, with four awards in the pack, so it shows the card at
    // its fullest. The second pack leaves out the subtitle, the remaining time and the new mark,
    // which stay at their defaults.
    starter.SetContent(
        {.PackName = "Starter Pack",
         .SubTitle = "A head start",
         .Value = "Value",
         .ValueRate = "5",
         .PurchaseCountText = "1 left",
         .IsRemainTimeActive = true,
         .IsNew = true,
         .PackContent = packs_->BuildPackContent({MakeAward(Diamond, 0, 500), MakeAward(AutoChest, 10, 2),
                                                  MakeAward(Emoticon, 8, 1), MakeAward(Hero, 41001, 1)}),
         .Price = store_->GetGoodsPriceContent(CurrencyType::USD, 4.99f),
         .InfoActive = true});
    // SetContent only turns the remaining time on; its text is set by a separate call, so it can
    // change without filling the card again.
    starter.SetRemainTime("2d 4h");
    // The other extreme: one award, a free price and the sold-out text together with the flag that
    // turns it on.
    addCard().SetContent({.PackName = "Daily Gift",
                          .Value = "Value",
                          .ValueRate = "2",
                          .SoldOutText = "Sold out",
                          .IsSoldOutActive = true,
                          .PackContent = packs_->BuildPackContent({MakeAward(Credit, 0, 300)}),
                          .Price = store_->GetGoodsPriceContent(CurrencyType::Free, 0)});
  }

  void AddSmallWidgets_() {
    // A slot for each currency type. The data names the kind of slot view to create, so it has to
    // be fetched before the view exists; the limit is then passed in a call of its own.
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
      const CurrencySlotViewData data = currencies_->GetCurrencySlotViewData(type);
      CurrencySlotView& slot = CurrencySlotViewCreater::CreateCurrencySlotView(data.SlotViewType, *view_->Balances);
      slot.SetData(data);
      slot.UpdateLimit(data.Limit);
    }
    using enum ClaimAwardState;
    // The same award in each state, so the cells differ by state alone. The states are listed by
    // hand, and one added to the enum must be added here to be seen.
    for (const ClaimAwardState state : {Locked, Unlocked, EnableClaim, Claimed}) {
      claims_->InstantiateClaimStateView(MakeAward(Diamond, 0, 20), state, {}, *view_->Claims);
    }
    for (const std::string& tip : trivia_->GetAllTrivia()) {
      // Made from inline xml and not by BuildView, so SetUp is called by hand before the text is
      // set. `&*` turns the child field into the plain pointer that InstantiateXml takes as
      // parent.
      auto& label = InstantiateXml(R"(<Text style="caption" height="54"/>)", &*view_->Tips).Add<UITextView>();
      label.SetUp();
      // A sign goes before and after each tip, which shows that signs and plain text can share one
      // line.
      label.SetText(signs_->GetSpecialSign("star") + tip + signs_->GetSpecialSign("up"));
    }
  }

  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<AccountInfo> account_;
  Inject<CommonAwardObserver> awards_;
  Inject<ClaimAwardContentInstanter> claims_;
  Inject<StoreObserver> store_;
  Inject<GiftPackContentBuilder> packs_;
  Inject<CurrencyInfoParser> currencies_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<TriviaDefineTable> trivia_;
  Inject<SpecialSignTable> signs_;
  Handle<EconomyGalleryView> view_;
  int page_ = 0;
};

constexpr SceneInjectModule kModules[] = {LobbyCanvasModule, EconomyTestModule};

const bool kIsRegistered = RegisterTestScene("economy", [] { ComposeScene<EconomySceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
