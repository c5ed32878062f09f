// The list that a tap on a buff icon opens while arranging, and the hint that tells newcomers so.
#pragma once

#include "battle/deploy/widgets/hero_card_pointer.h"
#include "battle/hud/details/buff_detail_builder.h"
#include "battle/model/view_tags.h"
#include "battle/replay/services/buff_observer.h"
#include "framework/files/txt_model.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleMainStateModel;
class BossInfoPresenter;
class DialogObserver;
class GetArenaRankProtocolModel;
class HeroCardSkillManualPresenter;

class BuffDetailHeroSlotView : public UIViewBase {
 public:
  void SetHero(const SingleHeroBuffPreviewData& hero);
  DeploySingleHeroCardPointer& Pointer() const { return *pointer_; }

 private:
  Child<DeploySingleHeroCardPointer> pointer_{this, ""};
  Child<Image> avatar_{this, "icon"};
  Child<Image> frame_{this, "frame"};
  Child<Object> handHero_{this, "hand_hero"};
  Child<Object> atkInc_{this, "raised"};
  Child<Object> atkDec_{this, "lowered"};
  Child<Object> mad_{this, "mad"};
  Child<Object> paralysis_{this, "paralysed"};
  Child<Object> blinded_{this, "blinded"};
  Child<Object> cursed_{this, "cursed"};
  Child<UITextView> cursedAmount_{this, "cursed/count"};
  Child<Object> locked_{this, "locked"};
  Child<UITextView> lockedAmount_{this, "locked/count"};
};

// The opponent's list has its hand of heroes on top.
class BuffDetailView : public DetailPanelView {
 public:
  void SetHeroes(const std::vector<SingleHeroBuffPreviewData>& heroes);

  Callback<int> OnPressDownHero;  // With its slot.
  Callback<> OnPressUpHero;

 private:
  ViewList<BuffDetailHeroSlotView> heroes_{this, "heroes", "battle/hud/detail_hero"};
};

// It puts itself away after a while.
class BuffDetailTutorialView : public UIViewBase {
 public:
  void Show() override;
  void Hide() override;
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void SetUpHook_() override { Hide(); }

  EventInvoker eventInvoker_;
};

class BuffDetailTutorialSeenTxtModel : public LocalFile {
 public:
  BuffDetailTutorialSeenTxtModel() : LocalFile("BuffDetailTutorialSeen.txt") {}

  // Reads the file, and replaces a missing or damaged one.
  void WriteDefaultData();
  bool HaveEverSeenTutorial(PlayerType side) const { return seen_[side]; }
  void HaveSeenTutorial(PlayerType side);

 private:
  void Write_() const;

  PerPlayer<bool> seen_;
};

class PlayerBuffDetailHandler {
 public:
  void SetUp();
  // At the start of a round, and after a recovery.
  void RefreshCurrentBuff();
  void CloseDeployFlowEndUI();
  void ForceQuit() { CloseDeployFlowEndUI(); }
  void OnUpdate(float deltaTime);

 private:
  BuffDetailTutorialView& Hint_(PlayerType side) const {
    return side == PlayerType::Self ? *selfHint_ : *opponentHint_;
  }
  void OnBuffButtonClick_(PlayerType side);
  void Open_(PlayerType side);
  void ShowManual_(int slotIndex);
  bool NeedsHint_(PlayerType side) const;

  Inject<BuffObserver> observer_;
  Inject<BuffDetailView> view_;
  Inject<BuffDetailTutorialView, SelfView_Tag> selfHint_;
  Inject<BuffDetailTutorialView, OpponentView_Tag> opponentHint_;
  Inject<BuffDetailTutorialSeenTxtModel> seenHints_;
  Inject<DialogObserver> dialogs_;
  Inject<HeroCardSkillManualPresenter> manual_;
  Inject<BossInfoPresenter> boss_;
  Inject<BattleMainStateModel> state_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<DeployStatusAtkBuffLocalModel> attackBuffs_;
  Inject<GetArenaRankProtocolModel> arena_;
  BuffDetailBuilder builder_;
};

}  // namespace zandrel
