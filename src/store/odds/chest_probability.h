// The odds of every chest: a list of the chests that a rank can meet, stepping from rank to rank, and for each chest
// the chance of each group of rewards and of each arcane or hero in it. Nothing here is sent or stored.
#pragma once

#include <string>
#include <vector>

#include "app/model/arena_standing.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/fire_chests.h"
#include "store/model/chest_block_list.h"
#include "store/model/store_goods.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ArcaneDefineTable;
class ChestArcaneAwardDefineTable;
class ChestDefineTable;
class ChestHeroAwardDefineTable;
class ChestIconSettingTable;
class HeroInformationTable;
class LocalizationArenaRankTable;
class LocalizationTextDefineModel;
enum class HeroCountry;
enum class HeroRarity;

struct ChestProbabilitySetting {
  // The last rank page. The facade neither opens above it nor steps past it, so by default the
  // pages run from 0 to 15, and the last one carries the league's title instead of a rank's own.
  int MaxDisplayRank = 15;
};

// The order matters: a row's view turns the value into an index among its background children.
// LegnedTitle is 0 and RewardContent is 5, so inserting or moving a value means reordering the
// backgrounds in the row's template too.
enum class ChestProbabilityDetailContentType {
  LegnedTitle,
  EpicTitle,
  RareTitle,
  NormalTitle,
  ArcaneTitle,
  RewardContent
};

// One group of a chest's rewards. The total belongs to the group as a whole and is shared out
// evenly among its ids when the rows are built.
struct ChestProbabilityContentRewardData {
  ChestProbabilityDetailContentType TitleType = ChestProbabilityDetailContentType::ArcaneTitle;
  float TotalProbability = 0;  // From 0 to 1.
  // Arcane ids when TitleType is ArcaneTitle, hero ids for the other groups. The two are plain
  // ints, so TitleType alone tells which table an id belongs to.
  std::vector<int> RewardIDs;
};

// One line of the detail screen: either a group's heading, with the group's total, or a single
// reward of type RewardContent, with its share of that total.
struct ChestProbabilityDetailContentData {
  ChestProbabilityDetailContentType Type = ChestProbabilityDetailContentType::RewardContent;
  std::string Title;
  float Probability = 0;
};

// One entry of the list. Type chooses how the odds are worked out and ID finds the chest's record,
// so the two have to describe the same chest.
struct ChestProbabilityChestData {
  ChestName Type = ChestName::Novice;
  int ID = 0;
  Sprite Icon;
};

// The lists of chests and the groups of each, from the chest tables and the servers' defines.
class ChestProbabilityModel {
 public:
  // Takes any rank: those below 1 share one title, and so do those from MaxDisplayRank up.
  std::string GetRankTitle(int rank) const;
  // The rank narrows only the chests from the chest table; the chests sold for specific heroes,
  // the hero pool chests and the fire chests are listed at each rank.
  std::vector<ChestProbabilityChestData> GetChests(int rank) const;
  std::string GetChestName(ChestName type) const;
  // Always arcanes, then legendary, epic, rare and common heroes.
  std::vector<ChestProbabilityContentRewardData> BuildGroups(int rank, ChestName type, int chestId) const;
  // Flattens the groups for the screen: a heading, then its rewards, then the next heading. Groups
  // with no chance are left out here, though BuildGroups still returns them.
  std::vector<ChestProbabilityDetailContentData> BuildRows(int rank, ChestName type, int chestId) const;
  // Heroes already unlocked at the rank, counting those whose minimum rank equals it.
  std::vector<int> GetHeroIDsInRank(int rank, HeroRarity rarity) const;
  // Ignores ranks altogether, so it can name heroes that GetHeroIDsInRank would hold back.
  std::vector<int> GetHeroIDsInCountry(HeroCountry country, HeroRarity rarity) const;

 private:
  // The hero odds are indexed from common up to legendary, while the id lists come in the opposite
  // order, from legendary down to common. Keep this in mind when adding a call.
  std::vector<ChestProbabilityContentRewardData> FromOdds_(float arcane, const std::vector<float>& heroes,
                                                           std::vector<int> legends, std::vector<int> epics,
                                                           std::vector<int> rares, std::vector<int> commons) const;
  // For chests whose odds come from the award tables, which is what remains after the three
  // special kinds.
  std::vector<ChestProbabilityContentRewardData> NormalChest_(int rank, int chestId) const;
  std::vector<int> ArcaneIds_() const;

  Inject<ChestProbabilitySetting> setting_;
  Inject<ChestProbabilityBlockListTable> blocked_;
  Inject<ChestDefineTable> chests_;
  Inject<ChestHeroAwardDefineTable> heroAwards_;
  Inject<ChestArcaneAwardDefineTable> arcaneAwards_;
  Inject<ChestIconSettingTable> icons_;
  Inject<GetSpecificHeroChestStoreProtocolModel> specificChests_;
  Inject<GetHeroPoolChestStoreProtocolModel> heroPoolChests_;
  Inject<GetFireChestProbDefineProtocolModel> fireChests_;
  Inject<HeroInformationTable> heroes_;
  Inject<ArcaneDefineTable> arcanes_;
  Inject<LocalizationArenaRankTable> ranks_;
  Inject<LocalizationTextDefineModel> texts_;
};

// The button at the page's end. Template store/odds/button.
class ShopChestProbabilityButtonView : public RectGUIViewBase {
 public:
  void RegisterOnNeedOpenList(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, "open"};
};

class ChestProbabilityButtonView : public UIViewBase {
 public:
  void SetChest(const ChestProbabilityChestData& chest, Callback<> onClick);

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
};

class ChestProbabilityDetailContentView : public UIViewBase {
 public:
  void SetData(const ChestProbabilityDetailContentData& data);

 private:
  Children<Object> backgrounds_{this, "background"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> probability_{this, "probability"};
};

// Template store/odds/list.
class ChestProbabilityListView : public UIViewBase {
 public:
  void RegisterOnNeedShowPreviousRank(Callback<> action) { previous_->RegisterOnClick(std::move(action)); }
  void RegisterOnNeedShowNextRank(Callback<> action) { next_->RegisterOnClick(std::move(action)); }
  void RegisterOnNeedClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetRankTitle(std::string_view title) { rankTitle_->SetText(title); }
  void SetChests(const std::vector<ChestProbabilityChestData>& chests,
                 Callback<const ChestProbabilityChestData&> onClick);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> previous_{this, "previous"};
  Child<UIButtonView> next_{this, "next"};
  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> rankTitle_{this, "rank"};
  Child<ScrollView> scroll_{this, "scroll"};
  ViewList<ChestProbabilityButtonView> chests_{this, "chests", "store/odds/chest_button"};
};

// Template store/odds/detail.
class ChestProbabilityDetailView : public UIViewBase {
 public:
  void RegisterOnNeedClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetListTitleData(std::string_view chestName, std::string_view rankTitle);
  void SetRows(const std::vector<ChestProbabilityDetailContentData>& rows);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> chestName_{this, "chest_name"};
  Child<UITextView> rankTitle_{this, "rank"};
  Child<ScrollView> scroll_{this, "scroll"};
  ViewList<ChestProbabilityDetailContentView> rows_{this, "rows", "store/odds/row"};
};

// Joins the model to the two dialogs. SetUp has to run before the button can open anything; after
// that, each step to another rank and each tap on a chest comes back here.
class ChestProbabilityFacade {
 public:
  void SetUp();
  void OpenList();

 private:
  void Fill_();
  void OpenDetail_(int rank, const ChestProbabilityChestData& chest);

  Inject<ShopChestProbabilityButtonView> button_;
  Inject<ILazyViewFactory<ChestProbabilityListView>> list_;
  Inject<ILazyViewFactory<ChestProbabilityDetailView>> detail_;
  Inject<ChestProbabilityModel> model_;
  Inject<ChestProbabilitySetting> setting_;
  Inject<GetArenaRankProtocolModel> arena_;
  // The rank whose page is shown. OpenList sets it again from the player's rank, so the page
  // browsed last is not remembered.
  int displayedRank_ = 0;
};

}  // namespace zandrel
