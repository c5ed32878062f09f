// The odds of every chest, opened from the button at the store page's end: a list of the chests that a rank can meet,
// stepping from rank to rank, and for each chest the chance of each group of rewards and of each arcane or hero in it.
// Nothing here is sent or stored.
#pragma once

#include "app/model/arena_standing.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class ChestProbabilityDetailView;
class ChestProbabilityListView;
class ChestProbabilityModel;
class ShopChestProbabilityButtonView;
struct ChestProbabilityChestData;
struct ChestProbabilitySetting;

class ChestProbabilityFacade {
 public:
  void SetUp();
  void OpenList();
  // The button stands with the chests it tells of, on the store's Normal tab only.
  void ShowButton(bool shown);

 private:
  void Fill_();
  void OpenDetail_(int rank, const ChestProbabilityChestData& chest);

  Inject<ShopChestProbabilityButtonView> button_;
  Inject<ILazyViewFactory<ChestProbabilityListView>> list_;
  Inject<ILazyViewFactory<ChestProbabilityDetailView>> detail_;
  Inject<ChestProbabilityModel> model_;
  Inject<ChestProbabilitySetting> setting_;
  Inject<GetArenaRankProtocolModel> arena_;
  int displayedRank_ = 0;
};

}  // namespace zandrel
