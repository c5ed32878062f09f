/*
 * Drives the battle's arranging views with values that the caller hands in, and keeps just two
 * things itself: the cards on the table and the rows that have a hero. SetUp orders the card
 * views, Initialize clears the table for a new run, and Open and Close show and hide the parts.
 * The remaining calls fill single parts. The kept cards let the card views and the hand arrive in
 * either order, and the kept rows tie the picking of a hero to its placing.
 */
#include "battle/widgets/deploy_card_tutorial_view.h"

#include <utility>

#include "battle/deploy/arcanes/arcane_button.h"
#include "battle/deploy/arcanes/arcane_effects.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/hero_slot_data.h"
#include "battle/deploy/model/row_status.h"
#include "battle/deploy/widgets/card_views.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/deploy/widgets/hand_views.h"
#include "battle/deploy/widgets/poker_helper_view.h"
#include "battle/deploy/widgets/recommend_deck_view.h"
#include "battle/deploy/widgets/row_views.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/room/stage/battle_background.h"
#include "battle/widgets/game_result.h"
#include "boosts/model/arcane_parser.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {
namespace {

constexpr int kDefaultCardSkin = 0;
constexpr int kManaLimit = 1000;  // Out of reach, so that the gauge never plays its warning.
constexpr ArcaneIDType kArcane = ArcaneIDType::AdditionalPoker;

}  // namespace

void DeployCardTutorialView::SetUp() {
  cardSkins_->CreatePokerCards(this, kDefaultCardSkin, kCardSlotCount, [this](const PokerCardViews& views) {
    deployDeckCardView_->BuildCards(views);
    // The card views may arrive after SetPokerCards; the hand it stored is then laid out here.
    if (!cards_.empty()) ShowCards_();
  });
}

void DeployCardTutorialView::Initialize() {
  for (const PlayerType side : kPlayerTypes) {
    PanelOf_(side)->Initialize();
    PanelOf_(side)->SetArcaneIcon(arcaneIcons_->GetArcaneIconById(kArcane));
  }
  // With no cards kept, the next SetPokerCards lays its cards down directly instead of letting
  // them glide from the last run's places.
  cards_.clear();
  recommendDeckView_->Initialize();
  for (int index = 0; index < kHandHeroCount; ++index) handHeroViews_->Card(index).SetBlankStatus();
  for (int row = 0; row < kRowCount; ++row) dispatchHeroViews_->Row(row).SetBlankState();
  // Must go together with the blank rows above, or a row from the last run would still count as
  // taken and never light up.
  isRowTaken_ = {};
  deployFinishButtonView_->SetButtonStatus(false);
  deployFinishButtonView_->SetIsWaitingOpponentMsgActive(false);
  arcaneEffectView_->Hide();
}

void DeployCardTutorialView::Open() {
  background_->Show();
  SetPartsVisible_(true);
}

void DeployCardTutorialView::Close() {
  SetPartsVisible_(false);
  arcaneEffectView_->Hide();
  gameResultView_->Hide();
  background_->Hide();
}

// The arcane effect and the result panel are missing from the list because they have their own
// calls to show them. Open therefore leaves them alone, and Close hides them separately.
void DeployCardTutorialView::SetPartsVisible_(bool isVisible) {
  const std::initializer_list<UIViewBase*> parts{
      selfPlayerInfoView_.Get(), opponentInfoView_.Get(), deployDeckCardView_.Get(),    deployPokerHelperView_.Get(),
      recommendDeckView_.Get(),  handHeroViews_.Get(),    deployFinishButtonView_.Get()};
  for (UIViewBase* part : parts) part->SetVisible(isVisible);
}

// Null for any side but Self and Opponent1; SetIdentity and SetPlayerInfo then do nothing.
PlayerInfoViewBase* DeployCardTutorialView::PanelOf_(PlayerType side) const {
  if (side == PlayerType::Self) return selfPlayerInfoView_.Get();
  return side == PlayerType::Opponent1 ? opponentInfoView_.Get() : nullptr;
}

void DeployCardTutorialView::SetIdentity(PlayerType side, std::string_view name, const Sprite& avatar) {
  PlayerInfoViewBase* panel = PanelOf_(side);
  if (!panel) return;
  panel->SetPlayerName(name);
  panel->SetLeaderImage(avatar);
}

void DeployCardTutorialView::SetPlayerInfo(PlayerType side, const TutorialPlayerInfo& info) {
  PlayerInfoViewBase* panel = PanelOf_(side);
  if (!panel) return;
  panel->Hp().SetValues(info.MaxHP, info.MaxHP, info.CurrentHP);
  panel->Shield().SetValues(info.MaxShield, info.MaxShield, info.CurrentShield);
  panel->Mana().SetMax(info.MaxPokerMana);
  panel->Mana().SetCurrent(info.CurrentPokerMana, kManaLimit);
}

void DeployCardTutorialView::SetPokerCards(std::span<const PokerCard> cards) {
  // The new cards must be stored before ShowCards_, which reads them, while the old ones are kept
  // as the start of the glide.
  const std::vector<PokerCard> pastCards = std::exchange(cards_, {cards.begin(), cards.end()});
  ShowCards_();
  if (!pastCards.empty()) {
    const std::vector<DisplayPokerData> faces = displayData_->GetSelfDisplayPokerData(cards);
    deployDeckCardView_->SetAllCardsWithAnim(MovePokerDataBuilder::GetData(pastCards, faces));
  }
  // Plays when the hand grows past both its old size and the thirteen regular cards. Going from 13
  // to 16 plays it; dealing the first 13 doesn't, nor does rearranging 16.
  if (Count(cards) > std::max(Count(pastCards), kDeckCardCount)) deployDeckCardView_->PlayOpenAdditionCardsAnim();
  deployPokerHelperView_->SetEachRowStatus(rowStatuses_->BuildEachRowStatusData(cards));
  deployDeckCardView_->PlayGreatClassEffect(greatClasses_->BuildGreatClassEffectData(cards));
}

void DeployCardTutorialView::ShowCards_() {
  // Sixteen cards give three extra places; thirteen or fewer give zero or less, which hides them.
  // The places are settled before the faces are set.
  const int extraCards = Count(cards_) - kDeckCardCount;
  extraCards > 0 ? deployDeckCardView_->OpenAdditionCards(extraCards) : deployDeckCardView_->HideAdditionCards();
  deployDeckCardView_->SetCardsDirectly(displayData_->GetSelfDisplayPokerData(cards_));
}

void DeployCardTutorialView::FocusPokerCard(int cardIndex) { deployDeckCardView_->SetCardSelected(cardIndex); }

void DeployCardTutorialView::CancelPokerFocus() { deployDeckCardView_->SetAllCardUnselect(); }

void DeployCardTutorialView::SetRecommendDecks(std::span<const RecommendDeckSlotData> slots) {
  recommendDeckView_->SetRecommendDecks(slots);
}

void DeployCardTutorialView::SetHandHeroCards(std::span<const BattleHeroCardSlotData> heroes) {
  // Touches as many hand places as there are heroes, so a shorter list leaves the others as they
  // were.
  for (int index = 0; index < Count(heroes); ++index) {
    DeploySingleHeroCardView& card = handHeroViews_->Card(index);
    card.SetCard(heroes[index]);
    // All three skills are marked as ready without a look at the cards in the rows.
    card.SetSkillActivateData({.CanBeActivated = {true, true, true}});
  }
}

void DeployCardTutorialView::FocusHandHeroCard(int handCardIndex) {
  handHeroViews_->Card(handCardIndex).Selected();
  for (int row = 0; row < kRowCount; ++row) {
    // Taken rows are passed over, so that their heroes keep their look.
    if (!isRowTaken_[row]) dispatchHeroViews_->Row(row).SetWaitingState();
  }
}

void DeployCardTutorialView::DispatchHeroFromHand(int handCardIndex, const BattleHeroCardSlotData& hero) {
  const int targetRow = HeroCardSlotPlaceParser::GetRow(hero.SlotPlace);
  handHeroViews_->Card(handCardIndex).SetBlankStatus();
  // Marked before the loop, which takes the waiting look off the rows that are still free. With
  // row 0 taken earlier and the hero bound for row 1, the loop skips both and blanks row 2.
  isRowTaken_[targetRow] = true;
  for (int row = 0; row < kRowCount; ++row) {
    if (!isRowTaken_[row]) dispatchHeroViews_->Row(row).SetBlankState();
  }
  DispatchSingleHeroCardView& place = dispatchHeroViews_->Row(targetRow);
  place.SetHero(hero);
  // Comes after SetHero, so that the final attack is the number left on the card.
  place.ForceSetAtk(hero.FinalAttackTextColor, ToInt(hero.FinalAttack));
  place.SetUsedAndIdleState();
  // The move starts last, when the target row already holds the hero and the hand place is blank.
  dispatchHeroViews_->PlayMoveHeroCardFromDeployAnim(targetRow, handCardIndex);
}

void DeployCardTutorialView::SetFinishedDeployButton(bool enableClick) {
  deployFinishButtonView_->SetButtonStatus(enableClick);
}

void DeployCardTutorialView::SetArcaneButtonFullMana(int mana) {
  // Maximum and current value are the same number, which fills the gauge whatever the amount.
  selfPlayerInfoView_->Mana().SetMax(mana);
  selfPlayerInfoView_->Mana().SetCurrent(mana, kManaLimit);
  arcaneButtonView_->SetOpen(true);
}

void DeployCardTutorialView::ClearMana() {
  // The maximum stays as it was, so the gauge empties without changing its scale.
  selfPlayerInfoView_->Mana().SetCurrent(0, kManaLimit);
  arcaneButtonView_->SetOpen(false);
}

void DeployCardTutorialView::PlayLaunchArcaneAnim(std::string_view caption) {
  // Caption and arcane are set before Show, so that the effect doesn't appear with those of an
  // earlier launch. The arcane is the one whose icon Initialize puts on the panels.
  arcaneEffectView_->SetActiveArcane(caption);
  arcaneEffectView_->SetArcane(arcanes_->GetArcaneDefine(kArcane));
  arcaneEffectView_->Show();
}

void DeployCardTutorialView::OpenGameResultPanel(const GameResultDisplayData& data) {
  // The data goes in while the panel is still hidden, and the animation starts once it is visible.
  // The exit button is enabled in the same call, without a callback from the animation.
  gameResultView_->SetResultData(data);
  gameResultView_->Show();
  gameResultView_->PlayResultAnim(data.SelfResult);
  gameResultView_->EnableExitButton();
}

}  // namespace zandrel
