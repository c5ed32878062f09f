// The panel that shows many awards at once: a chest's content, or all that was skipped or missed.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"

namespace zandrel {

class ArcaneParser;
class CommonAwardObserver;
class GameSoundPlayer;
class HeroUnitParser;

// What one slot shows: the tile's content and the marks around it. The defaults leave each mark
// off.
struct ChestRewardListSlotData {
  AwardContentData Content;
  // Credits that the award was exchanged for. At 0 the slot hides its converted mark.
  int ConvertToCoinAmount = 0;
  bool IsLegendHero = false;
  bool IsNew = false;
};

// Looks up what a slot needs beyond the award itself: hero rarity and whether the hero or arcane
// is new to the player.
class ChestRewardListDataBuilder {
 public:
  // Takes the award by value because it may rewrite the type before the lookup. Awards that are
  // neither hero nor arcane never get the new mark.
  ChestRewardListSlotData BuildChestRewardListData(AwardDefine award) const;

 private:
  Inject<CommonAwardObserver> awards_;
  Inject<HeroUnitParser> heroes_;
  Inject<ArcaneParser> arcanes_;
};

class ChestRewardListSlotView : public UIViewBase {
 public:
  void SetContent(const ChestRewardListSlotData& data);
  // The later its place in the list, the later it pops up.
  void PopUp(int place);
  void SetVibration(bool on);
  void RegisterOnClick(Callback<> action) { tile_->RegisterOnClick(std::move(action)); }

 private:
  // The pop-up plays on the slot itself and the shake on a child, each with its own animator.
  Child<Animator> animator_{this, ""};
  Child<Animator> shaker_{this, "shaker"};
  Child<AwardTileView> tile_{this, "tile"};
  Child<Object> legend_{this, "legend"};
  Child<Object> new_{this, "new"};
  Child<Object> converted_{this, "converted"};
  Child<UITextView> coins_{this, "converted/coins"};
};

class ChestRewardListView : public UIViewBase {
 public:
  void BuildContent(const std::vector<ChestRewardListSlotData>& awards);
  void RegisterOnClickConfirmButtonEvent(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  // Starts hidden, so the panel appears only when the presenter shows it.
  void SetUpHook_() override { Hide(); }

  ViewList<ChestRewardListSlotView> slots_{this, "slots", "rewards/claim/list_slot"};
  Child<Object> scrolled_{this, "content"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

class ChestRewardListPresenter {
 public:
  // Combines all groups into one list, sorted by performance priority.
  void OpenPanel(const std::vector<PurchasePackDefine>& groups, Callback<> onConfirm);
  // Keeps the order of `heroIds`; an empty vector still opens the panel, with no slots.
  void OpenNewHeroes(const std::vector<int>& heroIds, Callback<> onConfirm);
  void ClosePanel();

 private:
  // Shared end of both ways of opening; it also plays the button sound.
  void Open_(const std::vector<ChestRewardListSlotData>& slots, Callback<> onConfirm);

  Inject<ChestRewardListDataBuilder> builder_;
  Inject<GameSoundPlayer> sounds_;
  Inject<ILazyViewFactory<ChestRewardListView>> view_;
};

}  // namespace zandrel
