// The scenes "cards" (a page for each card skin, then the marks and the skill boards) and "boosts" (arcanes, mastery
// talents and runes). The models are filled without a request, as the tutorials do.
#include "app/account_modules.h"
#include "battle/model/battle_state_module.h"
#include "boosts/model/arcane_parser.h"
#include "boosts/model/boost_model_module.h"
#include "boosts/model/mastery.h"
#include "boosts/model/rune_tables.h"
#include "boosts/widgets/boost_views.h"
#include "decks/deck_module.h"
#include "decks/model/deck_steps.h"
#include "devserver/boosts/arcanes.h"
#include "driver/extension.h"
#include "engine/widgets/image.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "skins/model/skin_model_module.h"
#include "skins/widgets/battle_skins_module.h"
#include "skins/widgets/poker_card_view.h"
#include "skins/widgets/skin_assets.h"
#include "ui/lobby_canvases.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr int kRanks = 13;
// Four suits of kRanks cards each.
constexpr int kFaces = 52;

// The button lies outside the page, because the page's children are destroyed at every click.
constexpr std::string_view kCardsScreen = R"(
<Box style="backdrop-felt">
  <Panel name="page" left="16" right="16" top="24" bottom="130"/>
  <Button name="next" style="secondary" bottom="24" text="Next"/>
</Box>)";

// Seven columns put the 53 cards of a skin in eight rows, with four cards in the last.
constexpr std::string_view kGrid = R"(<Panel name="grid" layout="grid" columns="7" cell="88 120" gap="10 16"/>)";

// Names are repeated on purpose: the view gathers the parts of one name into a list. There are
// three boards and three icons of each kind, and one skin number indexes all of them.
constexpr std::string_view kShowcase = R"(
<Panel name="showcase" layout="column" gap="24">
  <Panel layout="row" gap="24"> <Repeat count="5"><Use name="marked" template="skins/poker_card"/></Repeat> </Panel>
  <Panel layout="row" gap="16">
    <Use name="sized" template="skins/poker_card" size="44 60"/>
    <Use name="sized" template="skins/poker_card" size="198 270"/>
    <Repeat count="3"><Panel layout="column" gap="8"> <Image name="card_icon" size="120"/> <Image name="board_icon" size="120"/> </Panel></Repeat>
  </Panel>
  <Repeat count="3"><Panel name="board" height="190"/></Repeat>
</Panel>)";

// The names must match those in the markup, since that is how the parts are found.
struct CardsScreenView : UIViewBase {
  Child<Object> Page{this, "page"};
  Child<UIButtonView> Next{this, "next"};
};

struct ShowcaseView : UIViewBase {
  Children<PokerCardView> Marked{this, "marked"};
  Children<PokerCardView> Sized{this, "sized"};
  Children<Image> CardIcons{this, "card_icon"};
  Children<Image> BoardIcons{this, "board_icon"};
  Children<Object> Boards{this, "board"};
};

// Walks through the card skins one page at a time. The scene has nothing to do per frame: the
// first page comes from SetUp and the others from clicks.
class CardsSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    texts_->LoadLocalization();
    // The view must be held before the first page is shown, as ShowNextPage_ clears and fills a
    // part of it.
    view_ = detail::Adopt<CardsScreenView>(InstantiateXml(kCardsScreen, &canvas_->GetObject()));
    view_->Next->RegisterOnClick([this] { ShowNextPage_(); });
    ShowNextPage_();
  }

  void OnUpdate(float) override {}

 private:
  void ShowNextPage_() {
    view_->Page->DestroyChildren();
    // A skin without an entry in the icon table ends the row of skins. The number is not raised
    // here, so each further click builds the marks and boards anew.
    if (!cardIcons_->Find(nextSkin_)) return ShowMarksAndBoards_();
    // The skin number is raised after its use, so this page shows skin 0 and the next click asks
    // for 1. One card more than the faces is ordered, to show the back. The grid is made in the
    // callback, once there are cards to put in it.
    parser_->CreatePokerCards(this, nextSkin_++, kFaces + 1, [this](const PokerCardSkinParser::Cards& cards) {
      Object& grid = InstantiateXml(kGrid, &*view_->Page);
      for (const auto& card : cards) card->SetParentKeepLocalPosition(grid);
      // Ranks count from 1: card 0 is rank 1 of the first suit, and card 51 is rank 13 of the
      // fourth, as 51 / 13 is 3 and 51 % 13 + 1 is 13.
      for (int i = 0; i < kFaces; ++i) At(cards, i)->SetCardData({static_cast<Suit>(i / kRanks), i % kRanks + 1});
      // The 53rd card is given no face and plays the animation of its back.
      cards.back()->PlayIdleBackAnim();
    });
  }

  void ShowMarksAndBoards_() {
    auto& view = detail::Adopt<ShowcaseView>(InstantiateXml(kShowcase, &*view_->Page));
    // Five cards give the hearts from 9 to 13, all flagged as nonnative. Each then gets a
    // different mark or effect, so that they can be compared side by side.
    for (int i = 0; i < Count(view.Marked); ++i)
      view.Marked[i].SetCardData({Suit::Hearts, 9 + i, PokerCard::kNonnative});
    // The capture binds to the card itself and not to the local view, so the handler still works
    // after this method has returned.
    view.Marked[0].RegisterOnClickCardEvent([&card = view.Marked[0]](int) {
      card.SetSelected();
      card.PlayGreatClassEffect();
    });
    view.Marked[1].DisplayNonnativeEffect();
    view.Marked[2].SetBlindedMaskActive(true);
    view.Marked[3].SetBlindedIconActive(true);
    view.Marked[4].PlayFlopCardAnim();
    // The same card in a small and a large size shows how its parts scale.
    for (const auto& card : view.Sized) card->SetCardData(PokerCard::Parse("QC"));
    for (int skin = 0; skin < Count(view.Boards); ++skin) {
      view.CardIcons[skin].SetSprite(parser_->GetPokerSkinIcon(skin));
      view.BoardIcons[skin].SetSprite(boardIcons_->GetSkillBoardSkinIcon(skin));
      // The player type wraps around with the remainder, so the index stays in range for any
      // number of boards. The slot is bound per board, and the callback does not depend on the
      // loop's counter.
      boards_->LoadSceneObject(this, skin, At(kPlayerTypes, skin % kPlayerCount),
                               [&slot = view.Boards[skin]](Object& board) { board.SetParent(&slot); });
    }
  }

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<PokerCardSkinParser> parser_;
  Inject<PokerCardPreviewIconSettingTable> cardIcons_;
  Inject<SkillBoardSkinParser> boardIcons_;
  Inject<SkillBoardSkinAssetRepository> boards_;
  Handle<CardsScreenView> view_;
  // The skin of the next page. It also says when the skins are through, so no separate flag is
  // needed.
  int nextSkin_ = 0;
};

// Both pages take the same place, so the second starts inactive. Sixteen boxes in two columns make
// eight rows, and the 41 talents in nine columns make five.
constexpr std::string_view kBoostsScreen = R"(
<Box style="backdrop">
  <Panel name="arcanes" left="16" right="16" top="20" layout="grid" columns="2" cell="340 136" gap="8">
    <Repeat count="16">
      <Box style="panel">
        <Use name="arcane" template="boosts/arcane_icon" left="10" size="92"/>
        <Text name="name" style="name" fontSize="22" left="112" right="6" top="4" height="32" align="left" wrap="false"/>
        <Text name="effect" style="body" fontSize="18" minFontSize="14" left="112" right="4" top="30" bottom="6" align="top-left"/>
      </Box>
    </Repeat>
  </Panel>
  <Panel name="others" left="16" right="16" top="20" layout="column" gap="8" active="false">
    <Panel layout="grid" columns="9" cell="64" gap="10"> <Repeat count="41"><Image name="talent"/></Repeat> </Panel>
  </Panel>
  <Button name="next" style="secondary" bottom="16" text="Next"/>
</Box>)";

struct BoostsScreenView : UIViewBase {
  Child<Object> ArcanePage{this, "arcanes"};
  Child<Object> OtherPage{this, "others"};
  Children<ArcaneIconView> Arcanes{this, "arcane"};
  Children<UITextView> Names{this, "name"};
  Children<UITextView> Effects{this, "effect"};
  Children<Image> Talents{this, "talent"};
  Child<UIButtonView> Next{this, "next"};
};

// Fills both pages at set-up and switches between them later. Next goes one way: after the first
// click, another changes nothing.
class BoostsSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    // Texts, tables and effects are loaded before the pages are filled, because names,
    // descriptions and icons are looked up right then and not refreshed later.
    texts_->LoadLocalization();
    tables_->Load();
    effects_->SetDefines(devserver::BoostCatalog().ArcaneEffects.Rows());
    auto& view = detail::Adopt<BoostsScreenView>(InstantiateXml(kBoostsScreen, &canvas_->GetObject()));
    ShowArcanes_(view);
    // The effect type is the image's index, so it must stay within 0 to 40. Images without a
    // summary line get no sprite.
    for (const MasterySummaryData& line : mastery_->BuildMasterySummaryDatas())
      view.Talents[line.EffectType].SetSprite(line.Icon);
    // The title is created before its slots, and both go into the page that already holds the
    // talents.
    RuneSlotCreater::CreateRuneTitleSlot(*view.OtherPage).SetTitle("Runes");
    for (const int runeId : {1, 4, 8, 11, 15, 21, 23, 27}) {
      RuneSlotCreater::CreateRunePropertySlot(*view.OtherPage).SetData(runes_->GetPropertyData(runeId));
    }
    view.Next->RegisterOnClick([&view] {
      view.ArcanePage->SetActive(false);
      view.OtherPage->SetActive(true);
    });
  }

  void OnUpdate(float) override {}

 private:
  // The arcane's ID picks the box, so IDs must fit the sixteen boxes. The icon, name and effect
  // lists run in parallel, one entry per box.
  void ShowArcanes_(BoostsScreenView& view) {
    constexpr int kLevel = 3;
    for (const ArcaneIDType id : arcaneTable_->GetAllIDs()) {
      // The state is made up for the given level, so the page does not depend on which arcanes a
      // player owns.
      const ArcaneInfo info = arcanes_->GetArcaneInfo(ArcaneParser::GetTargetArcaneState(id, kLevel));
      view.Arcanes[id].SetArcane(info);
      view.Names[id].SetText(info.Name);
      view.Effects[id].SetText(arcanes_->GetLevelUpDescription(id, kLevel));
    }
    // Done after the loop, so that nothing fills the last box, number 15, again. It shows how an
    // empty slot looks.
    view.Arcanes[Count(view.Arcanes) - 1].SetEmpty();
  }

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<BoostTablesLoader> tables_;
  Inject<ArcaneDefineTable> arcaneTable_;
  Inject<GetArcaneEffectDefineProtocolModel> effects_;
  Inject<ArcaneParser> arcanes_;
  Inject<MasteryParser> mastery_;
  Inject<RunesParser> runes_;
};

constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule, AccountDataModule,
                                          TimeModule,         DeckModule,        BoostModelModule,
                                          SkinModelModule,    BattleStateModule, BattleSkinsModule};

// The initialisers of these constants register the scenes as the program loads. Both scenes share
// one list of modules.
const bool kHasCards = RegisterTestScene("cards", [] { ComposeScene<CardsSceneLoop>(kModules); });
const bool kHasBoosts = RegisterTestScene("boosts", [] { ComposeScene<BoostsSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
