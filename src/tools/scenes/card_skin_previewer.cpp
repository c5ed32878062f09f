// The scene "card-skins": the 52 cards of a skin typed by its id, its back, and four cards of a chosen rank whose
// states in battle the toggles switch: blinded while deploying or in battle, selected, nonnative, face up or down.
#include "app/model/poker/poker_card.h"
#include "engine/widgets/button.h"
#include "framework/framework_modules.h"
#include "framework/random/random.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "skins/widgets/poker_card_view.h"
#include "skins/widgets/skin_assets.h"
#include "tools/scenes/tool_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// The code finds many of these panels by name, so the names must keep to `kSuits` and `kRanks`:
// "Spades_10" holds a card of the overview, "executor_Spades_" one of the four large cards.
// "holders" and "slots" lie over each other with the same columns and cells, so a shuffled card
// lands exactly on a cell of the overview.
constexpr std::string_view kScreen = R"xml(
<Panel name="card_skins">
  <Repeat each="backdrop backdrop-felt backdrop-stars"><Box name="background" style="$item" active="false"/></Repeat>
  <Panel name="cards" left="12" right="12" top="20" height="360">
    <Panel name="holders" fill="true" layout="grid" columns="13" cell="52 86" gap="2">
      <Repeat each="Spades Hearts Diamonds Clubs" as="suit">
        <Repeat each="A 2 3 4 5 6 7 8 9 10 J Q K"><Panel name="${suit}_$item" size="52 86"/></Repeat>
      </Repeat>
    </Panel>
    <Panel name="slots" fill="true" layout="grid" columns="13" cell="52 86" gap="2">
      <Repeat count="52"><Panel name="random_slot" size="52 86"/></Repeat>
    </Panel>
  </Panel>
  <Panel left="20" right="20" top="400" height="130" layout="row" gap="24">
    <Repeat each="Spades Hearts Diamonds Clubs"><Panel name="executor_${item}_" size="88 120"/></Repeat>
    <Panel name="Back" size="88 120"/>
  </Panel>
  <Panel name="toggles" left="20" right="20" top="560" height="150" layout="grid" columns="3" cell="220 64" gap="10">
    <Repeat each="DeployBlind BattleBlind Select Nonnative Face">
      <Panel layout="row" gap="8" width="220" align="left">
        <Toggle name="${item}Toggle" style="checkbox"/><Text style="small" text="$item" wrap="false"/>
      </Panel>
    </Repeat>
  </Panel>
  <Panel left="20" right="20" top="730" height="72" layout="row" gap="12">
    <TextField name="skin_id" style="field" placeholder="Skin id" grow="1"/>
    <Button name="show" style="primary" width="160" text="Show"/>
  </Panel>
  <Panel left="20" right="20" top="820" height="72" layout="row" gap="12">
    <TextField name="rank" style="field" placeholder="Rank" grow="1"/>
    <Button name="set_rank" style="secondary" width="160" text="Set rank"/>
  </Panel>
  <Panel left="20" right="20" top="912" height="72" layout="row" gap="12">
    <Button name="great_class" style="secondary" grow="1" text="Great class"/>
    <Button name="shuffle" style="secondary" grow="1" text="Shuffle"/>
    <Button name="switch_bg" style="secondary" grow="1" text="Background"/>
  </Panel>
</Panel>)xml";

// `kSuits` and `kRanks` make up the names of panels, while the letter arrays below make up card
// texts. Each pair runs in step: index 9 is "10" in a panel's name and 'T' in a card's text.
constexpr const char* kSuits[] = {"Spades", "Hearts", "Diamonds", "Clubs"};
constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr char kSuitLetters[] = {'S', 'H', 'D', 'C'};
constexpr char kRankLetters[] = {'A', '2', '3', '4', '5', '6', '7', '8', '9', 'T', 'J', 'Q', 'K'};

// "background" and "random_slot" occur several times in the layout and are gathered as lists. The
// panels for single cards are missing here because they are looked up by a name put together from
// suit and rank.
struct PokerSkinScreenView : UIViewBase {
  Children<Object> Backgrounds{this, "background"};
  Children<Object> RandomSlots{this, "random_slot"};
  Child<Object> Back{this, "Back"};
  Child<Object> Toggles{this, "toggles"};
  Child<Toggle> DeployBlindToggle{this, "DeployBlindToggle"};
  Child<Toggle> BattleBlindToggle{this, "BattleBlindToggle"};
  Child<Toggle> SelectToggle{this, "SelectToggle"};
  Child<Toggle> NonnativeToggle{this, "NonnativeToggle"};
  Child<Toggle> FaceToggle{this, "FaceToggle"};
  Child<UIInputView> SkinId{this, "skin_id"};
  Child<UIInputView> Rank{this, "rank"};
  Child<UIButtonView> ShowButton{this, "show"};
  Child<UIButtonView> SetRank{this, "set_rank"};
  Child<UIButtonView> GreatClass{this, "great_class"};
  Child<UIButtonView> Shuffle{this, "shuffle"};
  Child<UIButtonView> SwitchBg{this, "switch_bg"};
};

// The four card texts of a rank typed in the field; anything that is no rank gives the aces.
std::vector<std::string> ExecutorTexts(std::string_view rank) {
  // "7" gives 7S, 7H, 7D, 7C and "10" gives TS, TH, TD, TC. Lower case letters, "1", "T" and an
  // empty field keep the 'A'. The suits come in the order of `kSuits`, so text i belongs to holder
  // i.
  char letter = 'A';
  if (rank.size() == 1 && rank[0] >= '2' && rank[0] <= '9') letter = rank[0];
  if (rank == "10") letter = 'T';
  if (rank == "J" || rank == "Q" || rank == "K") letter = rank[0];
  std::vector<std::string> texts;
  for (const char suit : kSuitLetters) texts.push_back({letter, suit});
  return texts;
}

// Holds two groups of cards: `displayed_`, the overview that can be shuffled, and `executors_`,
// the four cards that the toggles and the effect button act on. Cards come in through the
// callbacks of `LoadCard_` and are kept as handles, which are tested before use because a rebuild
// destroys the cards.
class PokerSkinTester : public ISceneLoop {
 public:
  void SetUp() override {
    view_ = Handle<PokerSkinScreenView>(BuildToolScreen<PokerSkinScreenView>(kScreen));
    PokerSkinScreenView& view = *view_;
    // Must be set before `Show` at the end, which reads the field.
    view.SkinId->SetText("0");
    view.ShowButton->RegisterOnClick([this] { Show(); });
    view.SetRank->RegisterOnClick([this] { SetCardRank(); });
    view.GreatClass->RegisterOnClick([this] { GoodClass(); });
    view.Shuffle->RegisterOnClick([this] { MoveToRandomSlot(); });
    view.SwitchBg->RegisterOnClick([this] { SwitchBg(); });
    view.DeployBlindToggle->OnChanged = [this](bool) { DeployBlind(); };
    view.BattleBlindToggle->OnChanged = [this](bool) { BattleBlind(); };
    // The toggle handlers ask the toggle for its state and ignore the argument, so they apply
    // whatever it shows at that moment.
    view.SelectToggle->OnChanged = [this](bool) {
      ForExecutors_(
          [this](PokerCardView& card) { view_->SelectToggle->IsOn() ? card.SetSelected() : card.SetUnselect(); });
    };
    view.NonnativeToggle->OnChanged = [this](bool) {
      ForExecutors_([this](PokerCardView& card) {
        view_->NonnativeToggle->IsOn() ? card.DisplayNonnativeEffect() : card.ForceHideNonnativeEffect();
      });
    };
    view.FaceToggle->OnChanged = [this](bool) {
      ForExecutors_(
          [this](PokerCardView& card) { view_->FaceToggle->IsOn() ? card.PlayOpenAnim() : card.PlayShowBackAnim(); });
    };
    // The layout starts with all backgrounds inactive; this shows the first one.
    SwitchBg();
    Show();
  }

  void OnUpdate(float) override {}

  // Clears the old cards even if the typed id turns out to be unusable, which then leaves the
  // screen empty. The toggles are put back to match fresh cards, which `LoadCard_` leaves face up,
  // unselected and without mask, icon or nonnative effect.
  void Show() {
    RemoveAllCards_();
    BuildCards_();
    view_->Toggles->SetActive(true);
    for (Toggle* toggle :
         {&*view_->DeployBlindToggle, &*view_->BattleBlindToggle, &*view_->SelectToggle, &*view_->NonnativeToggle}) {
      toggle->SetOnSilently(false);
    }
    view_->FaceToggle->SetOnSilently(true);
  }

  // The two blinded states exclude each other: the mask stands for deploying, the icon for battle.
  // The other toggle is switched off silently, since its handler would switch this one off in
  // turn.
  void DeployBlind() {
    view_->BattleBlindToggle->SetOnSilently(false);
    ForExecutors_([this](PokerCardView& card) {
      card.SetBlindedMaskActive(view_->DeployBlindToggle->IsOn());
      card.SetBlindedIconActive(false);
    });
  }

  // Mirrors `DeployBlind`, with mask and icon swapped.
  void BattleBlind() {
    view_->DeployBlindToggle->SetOnSilently(false);
    ForExecutors_([this](PokerCardView& card) {
      card.SetBlindedMaskActive(false);
      card.SetBlindedIconActive(view_->BattleBlindToggle->IsOn());
    });
  }

  void GoodClass() {
    ForExecutors_([](PokerCardView& card) { card.PlayGreatClassEffect(); });
  }

  void SwitchBg() {
    for (int i = 0; i < std::ssize(view_->Backgrounds); ++i) view_->Backgrounds[i].SetActive(false);
    // `backgroundIndex_` names the one to show now and then moves on: with three backgrounds it
    // goes 0, 1, 2, 0. The layout must have at least one.
    view_->Backgrounds[backgroundIndex_].SetActive(true);
    backgroundIndex_ = (backgroundIndex_ + 1) % static_cast<int>(std::ssize(view_->Backgrounds));
  }

  void SetCardRank() {
    for (Object* holder : ExecutorHolders_()) holder->DestroyChildren();
    // Empties the handles but keeps four places, so that each callback can write to its own index
    // whenever its card comes.
    executors_.assign(4, {});
    const std::vector<std::string> texts = ExecutorTexts(view_->Rank->GetText());
    // Uses `skinId_`, the last id that `Show` accepted, and not what stands in the id field by
    // now.
    for (int i = 0; i < 4; ++i)
      LoadCard_(*ExecutorHolders_()[i], texts[i], [this, i](PokerCardView& card) { executors_[i] = card; });
  }

  // Each card under a slot of a random order, where it keeps its place.
  void MoveToRandomSlot() {
    // A permutation of the 52 slots, so no two cards meet in one slot.
    const std::vector<int> order = GenerateRandomNumbers_(0, 51);
    // Bounded by both lists, because `displayed_` holds just the cards that have been loaded so
    // far.
    for (int i = 0; i < std::ssize(displayed_) && i < std::ssize(order); ++i) {
      if (displayed_[i]) displayed_[i]->SetParentKeepLocalPosition(view_->RandomSlots[order[i]]);
    }
  }

 private:
  // Draws without putting back, so each number from `min` to `max` comes exactly once. From {0, 1,
  // 2}, index 1 draws 1 and leaves {0, 2}. This relies on `Random::Range` leaving out its upper
  // bound, as an index equal to the size would lie past the end.
  static std::vector<int> GenerateRandomNumbers_(int min, int max) {
    std::vector<int> left;
    for (int i = min; i <= max; ++i) left.push_back(i);
    std::vector<int> drawn;
    while (!left.empty()) {
      const int index = Random::Range(0, static_cast<int>(left.size()));
      drawn.push_back(left[index]);
      left.erase(left.begin() + index);
    }
    return drawn;
  }

  // In the order of `kSuits`, which the callers rely on when they pair holder i with text i.
  std::vector<Object*> ExecutorHolders_() const {
    std::vector<Object*> holders;
    for (const char* suit : kSuits) holders.push_back(view_->GetObject().Find(Format("executor_{0}_", suit)));
    return holders;
  }

  void RemoveAllCards_() {
    displayed_.clear();
    for (const char* suit : kSuits) {
      for (const char* rank : kRanks) view_->GetObject().Find(Format("{0}_{1}", suit, rank))->DestroyChildren();
    }
    // After a shuffle the cards lie under the slots and no longer under their holders, so both
    // have to be emptied.
    for (int i = 0; i < std::ssize(view_->RandomSlots); ++i) view_->RandomSlots[i].DestroyChildren();
    view_->Back->DestroyChildren();
    for (Object* holder : ExecutorHolders_()) holder->DestroyChildren();
  }

  void BuildCards_() {
    const std::string text = view_->SkinId->GetText();
    if (text.empty()) return;
    const std::optional<int> skinId = TryParseInt(text);
    // With an empty or non-numeric field nothing is loaded and `skinId_` keeps its earlier value.
    if (!skinId) return;
    skinId_ = *skinId;
    executors_.assign(4, {});
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 0; rank < 13; ++rank) {
        Object& holder = *view_->GetObject().Find(Format("{0}_{1}", kSuits[suit], kRanks[rank]));
        // Rank before suit, as in "TS". The scale is for the small cells; the four large cards
        // keep a scale of 1. `displayed_` fills in the order in which the cards arrive.
        LoadCard_(
            holder, std::string{kRankLetters[rank], kSuitLetters[suit]},
            [this](PokerCardView& card) { displayed_.emplace_back(card); }, 0.55f);
      }
    }
    // Starts from the aces whatever the rank field says; the field counts just when "Set rank" is
    // pressed.
    const std::vector<std::string> aces = ExecutorTexts("A");
    for (int i = 0; i < 4; ++i)
      LoadCard_(*ExecutorHolders_()[i], aces[i], [this, i](PokerCardView& card) { executors_[i] = card; });
    // The back gets no card data and goes into neither list, so neither the toggles nor the
    // shuffle touch it.
    skins_.LoadSceneObject(this, skinId_, [back = Handle<Object>(*view_->Back)](const TemplateAsset& asset) {
      if (!back) return;
      PokerCardView& card = detail::Adopt<PokerCardView>(asset.Instantiate(&*back));
      card.SetUp();
      card.PlayIdleBackAnim();
      card.SetBlindedMaskActive(false);
      card.ForceHideNonnativeEffect();
      card.SetUnselect();
    });
  }

  // Loads the skin's template and puts one card under `holder`. The holder is captured as a handle
  // and tested, so a card that arrives after its panel has gone is dropped. `onCard` runs last, so
  // the lists receive a card only once it is fully prepared.
  void LoadCard_(Object& holder, const std::string& text, Callback<PokerCardView&> onCard, float scale = 1) {
    skins_.LoadSceneObject(this, skinId_,
                           [holder = Handle<Object>(holder), text, onCard, scale](const TemplateAsset& asset) {
                             if (!holder) return;
                             PokerCardView& card = detail::Adopt<PokerCardView>(asset.Instantiate(&*holder));
                             card.GetRect().SetScale(scale);
                             card.SetUp();
                             PokerCard poker = PokerCard::Parse(text);
                             poker.Type = 1;
                             card.SetCardData(poker);
                             card.PlayIdleAnim();
                             // From here on the card is brought into the plain state that `Show`
                             // sets the toggles to.
                             card.SetBlindedMaskActive(false);
                             card.SetBlindedIconActive(false);
                             card.SetUnselect();
                             card.ForceHideNonnativeEffect();
                             onCard(card);
                           });
  }

  // Skips places whose card has not arrived yet or has been destroyed, so a toggle may be pressed
  // at any time.
  template <class Apply>
  void ForExecutors_(Apply apply) {
    for (const Handle<PokerCardView>& card : executors_) {
      if (card) apply(*card);
    }
  }

  PokerSkinAssetRepository skins_;  // The previewer's own.
  Handle<PokerSkinScreenView> view_;
  std::vector<Handle<PokerCardView>> displayed_;
  // Empty until the first valid skin id, then four places in the order of `kSuits`.
  std::vector<Handle<PokerCardView>> executors_;
  // The background that the next `SwitchBg` will show, not the one on screen.
  int backgroundIndex_ = 0;
  int skinId_ = 0;
};

}  // namespace

// The tester runs as the scene's loop, on top of the localization and lobby canvas modules.
void BuildCardSkinsToolScene() {
  static constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule};
  ComposeScene<PokerSkinTester>(kModules);
}

}  // namespace zandrel
