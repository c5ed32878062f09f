// The panel in which the player marks the cards to trade for new ones.
#pragma once

#include <vector>

#include "battle/deploy/widgets/card_views.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;
class PlayerInfoProtocolModel;
class PokerCardSkinParser;

// Draws what it is told and keeps no marks or limit of its own. The card callback is handed to the
// cards during Open, so it must be registered before then.
class SwitchPokerPanelView : public UIViewBase {
 public:
  // Takes the cards over, one for each of `data`.
  void Open(const PokerCardViews& cardViews, std::span<const DisplayPokerData> data);
  void Close();
  void SetMarks(std::span<const int> positions);
  void SetRemainCardsText(std::string_view text) { remaining_->SetText(text); }
  // Covers confirm and cancel only; the unmark button stays enabled, and the presenter ignores its
  // taps outside marking.
  void SetButtons(bool canConfirm, bool canCancel);

  void RegisterOnClickCardEvent(Callback<int> action) { onClickCard_ = std::move(action); }
  void RegisterOnClickConfirmButtonEvent(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCancelButtonEvent(Callback<> action) { cancel_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCancelSelectButtonEvent(Callback<> action) { unmark_->RegisterOnClick(std::move(action)); }

 private:
  // Starts hidden, in step with the presenter's initial Closed state.
  void SetUpHook_() override { Hide(); }

  Child<PokerSlotsView> slots_{this, "slots"};
  Child<Object> additionFrame_{this, "extra_frame"};
  Child<UITextView> remaining_{this, "remaining"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UIButtonView> cancel_{this, "cancel"};
  Child<UIButtonView> unmark_{this, "unmark"};
  // The views on show, in hand order; emptied by Close.
  PokerCardViews cards_;
  Callback<int> onClickCard_;
};

// From the confirmation until it is closed, the panel takes no taps.
class SwitchPokerPanelPresenter {
 public:
  using Cards = std::vector<PokerCard>;

  // Held is the full hand after the switch, in its old order. Returned has one replaced card for
  // each drawn one.
  struct Exchange {
    Cards Held;
    Cards Returned;
  };

  void SetUp();
  // Takes its own copy of the hand, so the table's cards stay unchanged until the exchange is
  // passed on. Earlier marks are dropped.
  void OpenPanel(Cards cards);
  void ClosePanel();
  bool IsOpen() const { return state_ != State::Closed; }
  // Tells an answer that is still wanted from one that comes after the panel was closed.
  bool IsWaitingForCards() const { return state_ == State::Confirmed; }
  // Still valid after the confirmation, and even after closing, until the next opening clears the
  // marks.
  int MarkedCount() const { return Count(selectingSwitchCardIds_); }
  // Puts each drawn card in the place of a marked one, in the order of marking.
  Exchange ExchangeFor(const Cards& drawn) const;

  void RegisterOnClickCancelButtonEvent(Callback<> action) {
    view_->RegisterOnClickCancelButtonEvent(std::move(action));
  }
  void RegisterOnClickMoreThanSkillCardEvent(Callback<> action) { onMoreThanLimit_ = std::move(action); }
  // Receives the number of marked cards, which is at least 1.
  void RegisterOnClickConfirmButtonEvent(Callback<int> action) { onConfirm_ = std::move(action); }

 private:
  // Closed to Marking on opening, Marking to Confirmed on confirmation, and back to Closed from
  // either.
  enum class State { Closed, Marking, Confirmed };

  void OnClickCard_(int position);
  void OnClickCancelSelect_();
  void OnClickConfirm_();
  void Refresh_();

  Inject<SwitchPokerPanelView> view_;
  Inject<PokerCardSkinParser> skins_;
  Inject<DisplayPokerDataBuilder> display_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<LocalizationTextDefineModel> texts_;
  State state_ = State::Closed;
  Cards currentCards_;
  // Read from the player's info at each opening and fixed while the panel is open.
  int canSwitchCardLimit_ = 0;
  // Positions in currentCards_, without repeats, in the order of marking.
  std::vector<int> selectingSwitchCardIds_;
  Callback<> onMoreThanLimit_;
  Callback<int> onConfirm_;
};

}  // namespace zandrel
