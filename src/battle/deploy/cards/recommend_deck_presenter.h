// The strip of proposals, three to a page, and the hint that points a stuck beginner to it.
#pragma once

#include <span>
#include <vector>

#include "battle/deploy/model/recommend_decks.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleRoleTypeParser;
class DeployDeckCardModel;
class GetArenaRankProtocolModel;
class RecommendDeckHintView;
class RecommendDeckView;
class SelfDeployFinishedStateModel;

class RecommendDeckPresenter {
 public:
  void SetUp();
  // No proposals, and no taps until they are enabled.
  void Initialize();
  void Show();
  void Hide();

  // Does nothing for fewer than 13 cards or more than a pack.
  void ShowRecommendDeckOptions(std::span<const PokerCard> currentDeck);
  void ClearRecommendDecks();
  void SetDefaultSelection();
  void HideAllSelectFrame();
  void SetAllButtonEnable();
  void SetAllButtonDisable();

  std::vector<PokerCard> GetFirstRecommendDeck() const;  // Empty without a proposal.
  void RegisterOnSelectRecommendDeckEvent(Callback<const std::vector<PokerCard>&> action) {
    onSelectRecommendDeckEvent_ = std::move(action);
  }

 private:
  static constexpr int kNoSelection = -1;

  void ShowPage_(int page);
  void OnClickSelection_(int slot);

  Inject<RecommendDeckView> view_;
  Inject<RecommendDeckSlotDataBuilder> slotData_;
  Inject<BattleRoleTypeParser> role_;
  Inject<SelfDeployFinishedStateModel> finished_;
  std::vector<RecommendDeckSlotData> displayResultList_;
  int currentPage_ = 0;
  int isSelectedDeckIndex_ = kNoSelection;
  Callback<const std::vector<PokerCard>&> onSelectRecommendDeckEvent_;
};

class RecommendDeckHintHandler {
 public:
  void OpenHintAfterCheckNotLegal();
  void CloseHint();
  void OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }

 private:
  void ShowHint_();

  Inject<RecommendDeckHintView> view_;
  Inject<DeployDeckCardModel> cards_;
  Inject<GetArenaRankProtocolModel> arena_;
  EventInvoker timer_;
};

}  // namespace zandrel
