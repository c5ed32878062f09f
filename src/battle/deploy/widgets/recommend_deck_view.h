// One page of proposals, each named by the hands of its three rows, and the hint that points at them.
#pragma once

#include <span>

#include "battle/deploy/model/recommend_decks.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class RecommendSelection : public UIViewBase {
 public:
  void SetProposal(const RecommendDeckSlotData& data);

  Child<UIButtonView> SelectButton{this, ""};
  Child<Object> SelectFrame{this, "chosen"};

 private:
  Children<UITextView> rankClasses_{this, "class"};
};

class RecommendDeckView : public UIViewBase {
 public:
  static constexpr int kSlotCount = 3;

  // Empties the strip.
  void Initialize();
  // Slots without a proposal are hidden.
  void SetRecommendDecks(std::span<const RecommendDeckSlotData> page);
  // A slot that doesn't exist leaves none framed.
  void SetSelectFrame(int slot);
  void HideAllSelectFrame() { SetSelectFrame(-1); }
  void SetChangePageButtonsActive(bool prevButtonActive, bool nextButtonActive);
  void SetAllButtonEnable() { SetButtonsEnabled_(true); }
  void SetAllButtonDisable() { SetButtonsEnabled_(false); }

  void RegisterOnClickRecommendSelection(const Callback<int>& action);
  void RegisterOnClickNextPageButton(Callback<> action) { next_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickPrevPageButton(Callback<> action) { previous_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  void SetButtonsEnabled_(bool enabled);

  Children<RecommendSelection> selections_{this, "proposal"};
  Child<UIButtonView> previous_{this, "previous"};
  Child<UIButtonView> next_{this, "next"};
};

class RecommendDeckHintView : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
