// Fills the trophy road and answers taps on it.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "modes/arena/arena_observer.h"
#include "modes/arena/model/trophy_road.h"

namespace zandrel {

class ArenaContentView;
class ArenaRankIconSettingTable;
class ArenaRewardView;
class ArenaView;
class CommonAwardObserver;
class DialogObserver;
class LocalizationTextDefineModel;
struct ArenaContentViewData;

// Stores no arena data of its own, so the panel is as current as the last fill.
class ArenaPresenter {
 public:
  // The panel is filled in the load callback, so OnArenaPanelOpened, not the return of this call,
  // tells that it is ready.
  void OpenPanel();
  // After a claim. Does nothing while the panel is closed.
  void RefreshPanel();

 private:
  void OnLoaded_();
  void Close_();
  // Accepts rank 0, the qualifying block below the first rank.
  ArenaContentViewData GetContentViewData_(int rank) const;
  void FillBlock_(ArenaContentView& block, int rank);
  void FillReward_(ArenaRewardView& row, const ArenaRewardDefineData& reward);
  // Takes the reward, not its state, which may have changed since the row was filled.
  void OnClickReward_(const ArenaRewardDefineData& reward);

  // Holds a view from the load until Close_. Code outside the view's own callbacks has to check
  // for it first.
  Inject<IAssetKeyViewFactory<ArenaView>> view_;
  Inject<ArenaObserver> observer_;
  Inject<ArenaRewardParser> rewards_;
  Inject<ArenaUnlockableHeroCardParser> heroes_;
  Inject<ArenaTrophyProgressParser> progress_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<ArenaRankIconSettingTable> rankIcons_;
  Inject<LocalizationArenaRankTable> rankNames_;
  Inject<GetArenaRankProtocolModel> standing_;
  Inject<CommonAwardObserver> awards_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
