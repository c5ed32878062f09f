// The panel in which the player keeps one of an arcane's candidates.
#pragma once

#include <vector>

#include "battle/deploy/widgets/card_views.h"

namespace zandrel {

class BattleRoleTypeParser;
class PokerCardSkinParser;

class ArcanePickPokerCardPanelView : public UIViewBase {
 public:
  // Takes the cards over. None is selected.
  void OpenPanel(const PokerCardViews& cardViews, std::span<const DisplayPokerData> candidates);
  void ClosePanel();
  // Also offers the confirm button.
  void SetSelected(int index);

  void RegisterOnSelectCardEvent(Callback<int> action) { onSelectCard_ = std::move(action); }
  void RegisterOnClickConfirmButton(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { ClosePanel(); }

  Children<Object> points_{this, "candidate"};
  Child<UIButtonView> confirm_{this, "confirm"};
  PokerCardViews cards_;
  Callback<int> onSelectCard_;
};

class ArcanePickPokerCardPanelPresenter {
 public:
  using Cards = std::vector<PokerCard>;

  void SetUp();
  // For up to five candidates; none opens nothing.
  void OpenPanel(Cards candidates);
  void ClosePanel();
  // Hears the chosen card, marked as added, and the others in their order.
  void RegisterOnSelectedWantCardEndEvent(Callback<const PokerCard&, const Cards&> action) {
    onSelected_ = std::move(action);
  }

 private:
  static constexpr int kNone = -1;

  void OnSelectCard_(int index);
  void OnClickConfirm_();

  Inject<ArcanePickPokerCardPanelView> view_;
  Inject<PokerCardSkinParser> skins_;
  Inject<DisplayPokerDataBuilder> display_;
  Inject<BattleRoleTypeParser> role_;
  Cards candidates_;
  int selectedIndex_ = kNone;
  Callback<const PokerCard&, const Cards&> onSelected_;
};

}  // namespace zandrel
