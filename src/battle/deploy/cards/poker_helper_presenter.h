// Names each row's hand, marks the rows that break the order, and explains either on a tap.
#pragma once

#include <span>
#include <vector>

#include "app/model/poker/poker_card.h"
#include "framework/inject/inject.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class BlindCardChecker;
class DeployPokerHelperView;
class DialogObserver;
class EachRowAnalysisTipDataBuilder;
class EachRowNotLegalReasonDataBuilder;
class EachRowStatusDataBuilder;
class PlayerInfoProtocolModel;

class DeployPokerHelperPresenter {
 public:
  void SetUp();
  void OnUpdate();
  void Show();
  void Hide();

  // Too few cards hide the helper.
  void SetCards(std::span<const PokerCard> newDeck);

 private:
  void ShowNotLegalTip_(int row);
  void ShowRowAnalysisButtonEvent_(int row);

  Inject<DeployPokerHelperView> view_;
  Inject<EachRowStatusDataBuilder> statuses_;
  Inject<EachRowNotLegalReasonDataBuilder> reasons_;
  Inject<EachRowAnalysisTipDataBuilder> analyses_;
  Inject<BlindCardChecker> blinds_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<TouchScreenAssistant> touch_;
  Inject<DialogObserver> dialogs_;
  std::vector<PokerCard> currentDeck_;
};

}  // namespace zandrel
