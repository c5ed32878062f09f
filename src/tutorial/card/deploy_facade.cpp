#include "tutorial/card/deploy_facade.h"

#include "app/model/tutorial_name.h"
#include "battle/deploy/model/hero_slot_data.h"
#include "battle/deploy/model/recommend_decks.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "tutorial/card/deploy_tables.h"

namespace zandrel {
namespace {

// Each row lowest first, as a battle lays out the rows that it suggests and as the replay shows them. Cards beyond the
// rows stay in their order.
std::vector<PokerCard> LaidOutAsRanked(std::span<const PokerCard> dealt) {
  std::vector<PokerCard> cards(dealt.begin(), dealt.end());
  if (Count(cards) < kDeckCardCount) return cards;
  for (const RowType row : kRowTypes) {
    PokerCardTool::OrderAsRanked(std::span(cards).subspan(At(kRowFirstCards, row), At(kRowCardCounts, row)));
  }
  return cards;
}

}  // namespace

void DeployCardTutorialFacade::OpenRound(int round) {
  constexpr int kStepsPerRound = 100;
  view_->Initialize();
  view_->Open();
  Deal(round * kStepsPerRound);
  SetPlayers_(round);
  SetHandHeroCards_(tables_->GetHandHeroByRound(round));
}

void DeployCardTutorialFacade::Close() { view_->Close(); }

void DeployCardTutorialFacade::SetPlayers_(int round) {
  for (const PlayerType side : kPlayerTypes) {
    const std::string name = side == PlayerType::Self ? TutorialName::GetName() : tables_->GetOpponentName();
    view_->SetIdentity(side, name, skins_->GetHeroHeadIcon(tables_->GetLeaderHeroID(side), {}));
    view_->SetPlayerInfo(side, tables_->GetDeployTutorialPlayerInfoByRound(side, round));
  }
}

void DeployCardTutorialFacade::SetHandHeroCards_(std::vector<int> heroIds) {
  handHeroCards_ = std::move(heroIds);
  std::vector<BattleHeroCardSlotData> cards;
  for (const int heroId : handHeroCards_) {
    cards.push_back(heroCards_->GetForTutorialSingleSlotData(heroId, HeroCardSlotPlace::Hand));
  }
  view_->SetHandHeroCards(cards);
}

void DeployCardTutorialFacade::Deal(int stepId) {
  view_->SetPokerCards(LaidOutAsRanked(deals_->GetPokerCardsByStepId(stepId)));
  std::vector<RecommendDeckSlotData> slots;
  for (const TutorialRecommendData& suggestion : deals_->GetRecommendDeckByStepId(stepId)) {
    RecommendDeckSlotData& slot = slots.emplace_back();
    slot.IsGreatClass = suggestion.IsGreatClass;
    for (int row = 0; row < kRowCount; ++row)
      slot.RankClass[row] = texts_->GetTextByKey(suggestion.RecommendDecks[row]);
  }
  view_->SetRecommendDecks(slots);
}

void DeployCardTutorialFacade::FocusPokerCard(int cardIndex) { view_->FocusPokerCard(cardIndex); }

void DeployCardTutorialFacade::CancelPokerFocus() { view_->CancelPokerFocus(); }

void DeployCardTutorialFacade::FocusHandHeroCard(int handCardIndex) { view_->FocusHandHeroCard(handCardIndex); }

void DeployCardTutorialFacade::DispatchHeroFromHand(int handCardIndex, int selectRow) {
  const HeroCardSlotPlace place = HeroCardSlotPlaceParser::GetHeroCardSlotPlace(selectRow);
  view_->DispatchHeroFromHand(handCardIndex,
                              heroCards_->GetForTutorialSingleSlotData(At(handHeroCards_, handCardIndex), place));
}

void DeployCardTutorialFacade::SetFinishedDeployButton(bool enableClick) {
  view_->SetFinishedDeployButton(enableClick);
}

void DeployCardTutorialFacade::SetArcaneButtonFullMana(int round) {
  view_->SetArcaneButtonFullMana(tables_->GetDeployTutorialPlayerInfoByRound(PlayerType::Self, round).CurrentPokerMana);
}

void DeployCardTutorialFacade::PlayLaunchArcaneAnim() {
  view_->PlayLaunchArcaneAnim(texts_->GetTextByKey("BattleUesAracne"));
  view_->ClearMana();
}

}  // namespace zandrel
