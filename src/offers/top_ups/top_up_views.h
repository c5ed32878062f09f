// The side menu's two top-up buttons and their panels: the hero to choose after the first payment, and the tiers of
// the period's running total.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "net/protocols/common/awards.h"
#include "offers/model/top_ups.h"
#include "offers/widgets/lobby_countdown_button.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

// Hidden until the first answer of the state; gone once the hero is claimed.
class FirstTopUpEnterButtonView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  // A state that it doesn't know changes nothing.
  void SetState(FirstTopUpState state);

 private:
  void SetUpHook_() override;

  Child<UIButtonView> button_{this, ""};
  Child<RedDotView> redDot_{this, "dot"};
};

// One slot for each hero that the server offers, in its order.
class FirstTopUpPanelView : public UIViewBase {
 public:
  void RegisterOnClickCloseButton(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Gets the slot's number, from 0, which the facade sends on as the choice of hero.
  void RegisterOnClickClaimAwardBtn(Callback<int> action) { onClickClaim_ = std::move(action); }
  void RegisterOnClickGoToStoreBtn(Callback<> action) { goToStore_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickPreviewHero(Callback<int> action) { onClickPreview_ = std::move(action); }
  // Switches all the claim buttons together and changes the rule's text with them; the store
  // button is switched separately.
  void SetClaimBtnsActive(bool active);
  void SetGoToStoreBtnActive(bool active) { goToStore_->GetObject().SetActive(active); }
  // Both lists are in slot order and names must be no shorter than portraits. Heroes beyond the
  // last slot are left out.
  void SetHeroes(const std::vector<Sprite>& portraits, const std::vector<std::string>& names);
  int SlotCount() const { return static_cast<int>(claim_.size()); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> goToStore_{this, "store"};
  Child<UITextView> rule_{this, "rule"};
  // These four lists run in parallel: the same position in each belongs to the same hero, so the
  // template needs as many of one as of the others.
  Children<UIButtonView> claim_{this, "claim"};
  Children<UIButtonView> preview_{this, "preview"};
  Children<Image> portraits_{this, "portrait"};
  Children<UITextView> names_{this, "hero_name"};
  // Kept as members because the buttons are wired once, in SetUpHook_, and look the callbacks up
  // at each tap.
  Callback<int> onClickClaim_;
  Callback<int> onClickPreview_;
};

// The facade opens one tier at a time. With tiers 0 to 2 all paid for and 0 the last one claimed,
// 0 is AlreadyReceived, 1 is CanReceive and 2 stays NotYetReached until 1 is claimed.
enum class ChargeCashButtonState { NotYetReached, CanReceive, AlreadyReceived };
// Repeats the enum's values in their order; a new state has to be added to both lines.
ENUM_NAMES(ChargeCashButtonState, NotYetReached, CanReceive, AlreadyReceived)

struct SingleChargeCashContentData {
  std::string TargetAmount;  // whole dollars
  ChargeCashButtonState ButtonState = ChargeCashButtonState::NotYetReached;
  std::vector<AwardDefine> Awards;
  int AwardId = 0;  // the tier's index
};

// A snapshot for one drawing of the panel: the facade builds it anew at each opening and after
// each claim, so nothing here follows later changes.
struct ChargeCashDisplayData {
  bool TimeIsExpired = false;
  // The amount without its currency, which the view adds; the same holds for each tier's target.
  std::string AccumulatedAmount;
  std::vector<SingleChargeCashContentData> ContentData;
};

// Adds nothing to the countdown button, but as a type of its own it can be registered and injected
// by itself.
class LobbyChargeCashButtonView : public LobbyCountdownButtonView {};

class ChargeCashAwardsSlotView : public UIViewBase {
 public:
  // The observer only fills the award tiles; the row doesn't store it.
  void SetData(const SingleChargeCashContentData& data, const CommonAwardObserver& awards);
  void RegisterOnClickReceive(Callback<> action) { receive_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> amount_{this, "amount"};
  Child<Object> canNotReceive_{this, "not_reached"};
  Child<Object> canReceive_{this, "can_receive"};
  Child<Object> alreadyReceived_{this, "received"};
  Child<UIButtonView> receive_{this, "receive"};
  ViewList<AwardTileView> awards_{this, "awards", AwardTileView::kTemplate};
};

class ChargeCashView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnInfoButtonClick(Callback<> action) { info_->RegisterOnClick(std::move(action)); }
  // Gets the index of the pressed row's tier. The facade doesn't use it, as the claim takes the
  // next tier in turn.
  void RegisterOnReceiveButtonClick(Callback<int> action) { onReceive_ = std::move(action); }
  void SetData(const ChargeCashDisplayData& data, const CommonAwardObserver& awards);
  // Stays open until CloseInfo: the facade calls that at the next touch and whenever it fills the
  // panel again.
  void OpenInfo() { infoTip_->SetActive(true); }
  void CloseInfo() { infoTip_->SetActive(false); }

 private:
  // Hidden until the facade has filled it, so that no blank rows are seen.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> info_{this, "info"};
  Child<Object> infoTip_{this, "info_tip"};
  Child<UITextView> amount_{this, "amount"};
  Child<Object> timeIsExpired_{this, "times_up"};
  // One row for each tier in the data; the rows share onReceive_ and differ by the index that they
  // pass.
  ViewList<ChargeCashAwardsSlotView> rows_{this, "tiers", "offers/top_ups/tier"};
  Callback<int> onReceive_;
};

}  // namespace zandrel
