// The lobby's arena button: the player's rank and trophies, a hint of the next reward, and the trophies flying in.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "modes/arena/model/trophy_road.h"
#include "ui/tweens/number_tweens.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ArenaHintIconSettingTable;
class ArenaRankIconSettingTable;
class CommonAwardObserver;
class DelayQueueEventTrigger;
class GameSoundPlayer;
class PerformFlyingResourceView;

// Big means a reward can be claimed now. Small means none can and the trophies are below the
// maximum, so the hint shows what comes next. Hide means none can and the maximum is reached.
enum class ArenaRewardHintState { Big, Small, Hide };

// A finished snapshot for the view, which looks nothing up itself. A default one hides the hint.
struct EnterArenaButtonViewData {
  int Trophies = 0;
  Sprite RankIcon;
  std::string RankTitle;
  float CurrentTrophiesProgress = 0;
  float HighestTrophiesProgress = 0;
  Sprite HintIcon;
  ArenaRewardHintState HintState = ArenaRewardHintState::Hide;
};

class EnterArenaButtonView : public UIViewBase {
 public:
  void SetData(const EnterArenaButtonViewData& data);
  // Empties the highest bar while trophies fly in. The next SetData fills it again.
  void SetHighestTrophiesProgressZero() { highestFill_->SetFillAmount(0); }
  void RegisterOnClickArenaEvent(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Image> rankIcon_{this, "shield"};
  Child<UITextView> rankTitle_{this, "rank"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<Box> currentFill_{this, "current"};
  Child<Box> highestFill_{this, "highest"};
  Child<Animator> hint_{this, "hint"};
  Child<Image> hintIcon_{this, "hint/icon"};
  Child<Object> claimMark_{this, "hint/claim"};
};

// Keeps no results between calls, so the hint follows a claim or a trophy change as soon as
// GetData is called again.
class EnterArenaButtonBuilder {
 public:
  EnterArenaButtonViewData GetData(int rank, int trophies) const;

 private:
  ArenaRewardHintState GetHintState_() const;
  Sprite GetHintIcon_() const;
  Sprite GetRewardIcon_(const ArenaRewardDefineData& reward) const;

  Inject<GetArenaRankProtocolModel> standing_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<ArenaRankIconSettingTable> rankIcons_;
  Inject<LocalizationArenaRankTable> rankNames_;
  Inject<ArenaHintIconSettingTable> hintIcons_;
  Inject<ArenaRewardParser> rewards_;
  Inject<ArenaTrophyProgressParser> progress_;
  Inject<CommonAwardObserver> awards_;
  Inject<HeroInformationTable> heroes_;
  Inject<ArcaneSettingTable> arcanes_;
};

// The button lags behind the model while won trophies are counted in.
class PerformAddTrophiesHandler {
 public:
  // Call this before the first animated refresh. The displayed values start at 0, so otherwise all
  // the player's trophies would be counted in as a fresh gain.
  void UpdateCurrentArenaData();
  // Without a gain it ends at once.
  void RefreshEnterArenaButtonWithFlyAnim(Callback<> onEnd);
  // The counter gets its time here, so the owner has to keep calling this while trophies are
  // counted in.
  void OnUpdate(float deltaTime) { counter_.OnUpdate(deltaTime); }

 private:
  void StartCounting_(const Callback<>& onEnd);
  void OnCount_(int trophies);

  Inject<EnterArenaButtonView> view_;
  Inject<EnterArenaButtonBuilder> builder_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  Inject<GetArenaRankProtocolModel> standing_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<GameSoundPlayer> sounds_;
  Inject<DelayQueueEventTrigger> delays_;
  SlowlyChangingNumberTool counter_;
  // The rank and trophies on display, which may trail `standing_`. OnCount_ moves them forward,
  // and UpdateCurrentArenaData sets them to the model.
  int currentDisplayRank_ = 0;
  int currentDisplayTrophies_ = 0;
};

}  // namespace zandrel
