// The country event's views: the lobby button, the banner over the event's screens, the choice of a country, the
// boards panel with its three pages, last season's board, the ranking rewards and the season's result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/files/sprite_table.h"
#include "modes/boards/widgets/ranking_reward_list.h"
#include "modes/contest/widgets/contest_panels.h"
#include "net/protocols/modes/country_event.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The views take the observer by const reference, so its declaration suffices here; the source
// file includes the full type.
class CommonAwardObserver;

// The picture of each country, from content/data/modes/country_icons.
class CountryEventIconTable : public SpriteTable {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventIconTable() : SpriteTable("modes/country_icons") {}
  // An unknown country is a warning, and gets Zeus's.
  Sprite GetCountryIcon(CountryEventCountryID country) const;
  // An unknown country has no picture.
  Sprite FindCountryIcon(CountryEventCountryID country) const;
};

// Template modes/country/lobby_button: at the top of the right column beside the lobby's hero.
class LobbyCountryEventButtonView : public UIViewBase {
 public:
  void RegisterOnButtonClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetRedDotActive(bool active) { redDot_->SetVisible(active); }
  void SetLocalizationText(std::string_view text) { canRegister_->SetText(text); }
  void SetSelectedCountry(const Sprite& icon);
  // Chooses between the joined and the not joined look; the two exclude each other.
  void SetRegisterState(bool isRegistered);
  // Independent of SetRegisterState, which does not touch this object. The caller has to set both,
  // for instance to clear the invitation once the player has joined.
  void SetCanRegisterState(bool canRegister) { canRegisterState_->SetActive(canRegister); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> button_{this, ""};
  Child<RedDotView> redDot_{this, "dot"};
  Child<Object> notRegisterState_{this, "not_registered"};
  Child<Object> canRegisterState_{this, "can_register"};
  Child<UITextView> canRegister_{this, "can_register/label"};
  Child<Object> registeredState_{this, "registered"};
  // A list, because SetSelectedCountry gives the same sprite to each picture bound here.
  Children<Image> countryIcons_{this, "country_icon"};
};

// Template modes/country/banner: the season's criterion, its time left, the player's country and five buttons.
class CountryEventBannerView : public UIViewBase {
 public:
  void RegisterOnShowInfoButtonClick(Callback<> action) { showInfo_->RegisterOnClick(std::move(action)); }
  void RegisterOnOpenStoreButtonClick(Callback<> action) { openStore_->RegisterOnClick(std::move(action)); }
  void RegisterOnOpenPendingRewardButtonClick(Callback<> action) {
    openPendingReward_->RegisterOnClick(std::move(action));
  }
  void RegisterOnOpenPrevSeasonRankingBoardButtonClick(Callback<> action) {
    openPrevSeasonRankingBoard_->RegisterOnClick(std::move(action));
  }
  void RegisterOnOpenRankingRewardButtonClick(Callback<> action) {
    openRankingReward_->RegisterOnClick(std::move(action));
  }
  void SetLocalizationText(std::string_view title, std::string_view remainTimeTitle);
  // Kept apart from SetLocalizationText, so that a tick rewrites the time alone.
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }
  void SetCountryIcon(bool active, const Sprite& sprite);
  // Without an earlier season the button is taken away, not greyed out.
  void SetHasPrevSeason(bool has) { openPrevSeasonRankingBoard_->GetObject().SetActive(has); }
  void SetHasPendingRewardButton(bool has) { openPendingReward_->GetObject().SetActive(has); }

 private:
  // The banner stays hidden after setup until it is opened.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> remainTimeTitle_{this, "time/title"};
  Child<UITextView> remainTime_{this, "time/left"};
  Child<Image> countryIcon_{this, "country"};
  Child<UIButtonView> showInfo_{this, "info"};
  Child<UIButtonView> openStore_{this, "store"};
  Child<UIButtonView> openPendingReward_{this, "pending_reward"};
  Child<UIButtonView> openPrevSeasonRankingBoard_{this, "last_season"};
  Child<UIButtonView> openRankingReward_{this, "rewards"};
};

// Describes a country's button and the random one alike.
struct CountryEventRegisterPanelCountryButtonData {
  std::string Country;
  bool Enable = false;
};

// Everything SetData puts on the panel at once. The time left is missing on purpose of the split:
// it changes while the panel is open and goes through UpdateCanSelectCountryRemainTime.
struct CountryEventRegisterPanelViewData {
  std::string Title;
  // Matched to the buttons by position. A tap reports that position, so this order is also the key
  // by which the tapped country is found again.
  std::vector<CountryEventRegisterPanelCountryButtonData> CountryButtons;
  CountryEventRegisterPanelCountryButtonData RandomCountry;
  std::string RandomCountryDiamondTitle;
  // Belongs to the random choice and is visible just while CanSelectCountry is true.
  int RandomCountryDiamond = 0;
  // Decides which notice the panel shows: true gives the time left and the diamonds, false gives
  // CannotSelectCountry. It does not set the buttons' look; their own Enable flags do that.
  bool CanSelectCountry = false;
  std::string CanSelectCountryRemainTimeTitle;
  std::string CannotSelectCountry;
};

// Template modes/country/country_button: one country to join. A disabled one still takes taps; only its look changes.
class CountryEventCountryButtonView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  // Writes the name and picks one of the two looks. The button's click callback is not touched, so
  // data may be set again without registering anew.
  void SetData(const CountryEventRegisterPanelCountryButtonData& data);

 private:
  Child<UIButtonView> button_{this, ""};
  Children<UITextView> countries_{this, "label"};
  Child<Object> enableState_{this, "enabled"};
  Child<Object> disableState_{this, "disabled"};
};

// Template modes/country/register: the four countries and a random one.
class CountryEventRegisterPanelView : public UIViewBase {
 public:
  // Registers one action for the countries and tells them apart by index. The random button is not
  // among them and has its own callback.
  void RegisterOnCountryButtonClick(Callback<int> action);
  void RegisterOnRandomCountryButtonClick(Callback<> action) { randomCountry_->RegisterOnClick(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetData(const CountryEventRegisterPanelViewData& data);
  // SetData leaves this label alone, so it has to be called after opening as well, or the text of
  // the previous opening remains.
  void UpdateCanSelectCountryRemainTime(std::string_view text) { canSelectCountryRemainTime_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  // How many countries can be shown is set by the number of these buttons in the template; further
  // entries in the data are skipped.
  Children<CountryEventCountryButtonView> countryButtons_{this, "country"};
  Child<CountryEventCountryButtonView> randomCountry_{this, "random"};
  Child<Object> randomCountryDiamondRoot_{this, "diamonds"};
  Child<UITextView> randomCountryDiamondTitle_{this, "diamonds/title"};
  Child<UITextView> randomCountryDiamond_{this, "diamonds/amount"};
  // Shares its place in the panel's logic with cannotSelectCountryRoot_: SetData activates one and
  // deactivates the other.
  Child<Object> canSelectCountryRemainTimeRoot_{this, "free_choice"};
  Child<UITextView> canSelectCountryRemainTimeTitle_{this, "free_choice/title"};
  Child<UITextView> canSelectCountryRemainTime_{this, "free_choice/left"};
  Child<Object> cannotSelectCountryRoot_{this, "choice_over"};
  Child<UITextView> cannotSelectCountry_{this, "choice_over/label"};
  Child<UIButtonView> close_{this, "close"};
};

// What the two kinds of board row have in common. Rank counts from 1 and has a meaning when
// IsInRanking is true; otherwise the row prints NotInRanking. The defaults describe a player who
// is off the list.
struct CountryEventRankingBoardContentViewData {
  bool IsSelf = false;
  int Rank = 0;
  std::string PlayerName;
  std::string EventScoreTitle;
  // Unsigned and 64 bits wide, unlike the int scores of countries and ranks, so it must not be
  // narrowed on the way to the view.
  uint64_t EventScore = 0;
  bool IsInRanking = false;
  std::string NotInRanking;
};

// Holds the shared part as a member, which the row passes to SetCommonData_ before it fills its
// own widgets.
struct CountryEventGlobalRankingBoardContentViewData {
  CountryEventRankingBoardContentViewData CommonData;
  Sprite CountryIcon;
  int RankScore = 0;
};

struct CountryEventCountryRankingBoardContentViewData {
  CountryEventRankingBoardContentViewData CommonData;
  Sprite AvatarIcon;
};

// Used by the global board for its country slots and by the season's result for the player's
// country.
struct CountryEventGlobalRankingBoardCountryScoreViewData {
  Sprite CountryIcon;
  std::string CountryName;
  int Score = 0;
};

// Carries the player's own row in full, but for the others just their number. Their rows are
// fetched by index while the list is shown.
struct CountryEventGlobalRankingBoardViewData {
  std::vector<CountryEventGlobalRankingBoardCountryScoreViewData> CountryScores;
  std::string RefreshDataTime;
  std::string SelfRankTitle;
  CountryEventGlobalRankingBoardContentViewData SelfRank;
  std::string OthersRankTitle;
  // The number of rows in the list below, not a rank; 0 asks for an empty list.
  int OthersRankAmount = 0;
};

// Derives from the current board's data, so the base view can fill the shared part from it
// unchanged.
struct CountryEventPrevSeasonGlobalRankingBoardViewData : CountryEventGlobalRankingBoardViewData {
  std::string Title;
  std::string PrevSeasonNotRegistered;
  bool IsPrevSeasonRegistered = false;
};

// The field names repeat those of the global board's data, because the SetBoard_ template reads
// either struct by these names. Renaming one means renaming both.
struct CountryEventCountryRankingBoardViewData {
  std::string RefreshDataTime;
  std::string SelfRankTitle;
  CountryEventCountryRankingBoardContentViewData SelfRank;
  std::string OthersRankTitle;
  int OthersRankAmount = 0;
};

// One player on a board: a medal for places 1 to 3, else the place or "not on the list", the name as typed and the
// score. The player's own row is gilded.
class CountryEventRankingBoardContentView : public UIViewBase {
 public:
  // The board base reads this as Row::kHeight for each row of its list, so both row classes share
  // it by inheritance. It has to fit the height of their templates.
  static constexpr float kHeight = 112;

  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 protected:
  // Protected, so that outside code goes through a derived row's SetData and cannot leave its
  // picture unset.
  void SetCommonData_(const CountryEventRankingBoardContentViewData& data);

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Object> selfBg_{this, "own"};
  Child<Object> othersBg_{this, "others"};
  // The order matters: the first object is the medal for place 1.
  Children<Object> medals_{this, "medal"};
  Child<UITextView> othersRank_{this, "rank"};
  Child<UITextView> playerName_{this, "name"};
  Child<UITextView> eventScoreTitle_{this, "score_title"};
  Child<UITextView> eventScore_{this, "score"};
};

// Template modes/country/global_row.
class CountryEventGlobalRankingBoardContentView : public CountryEventRankingBoardContentView {
 public:
  void SetData(const CountryEventGlobalRankingBoardContentViewData& data);

 private:
  // Both row types bind a child named "picture"; this one shows a country, and the own-country row
  // shows an avatar.
  Child<Image> countryIcon_{this, "picture"};
  Child<UITextView> rankScore_{this, "rank_score"};
};

// Template modes/country/country_row.
class CountryEventCountryRankingBoardContentView : public CountryEventRankingBoardContentView {
 public:
  void SetData(const CountryEventCountryRankingBoardContentViewData& data);

 private:
  // On this board the country is the same for everyone, so the picture tells players apart
  // instead.
  Child<Image> avatarIcon_{this, "picture"};
};

class CountryEventCountryScoreView : public UIViewBase {
 public:
  void SetData(const CountryEventGlobalRankingBoardCountryScoreViewData& data);

 private:
  Child<Image> countryIcon_{this, "icon"};
  Child<UITextView> countryName_{this, "name"};
  Child<UITextView> score_{this, "score"};
};

// A board: its self row above a recycled list of the top players. `Row` is the row's view.
template <class Row>
class CountryEventBoardBase : public UIViewBase {
 public:
  // The self row is an ordinary Row outside the list, so its tap is registered here once and not
  // through the row callback.
  void RegisterOnSelfRankButtonClick(Callback<> action) { selfRow_->RegisterOnClick(std::move(action)); }
  // The row at an index, each time the list shows it.
  void RegisterOnNeedSetRankData(Callback<int, Row&> action) { onNeedSetRankData_ = std::move(action); }

 protected:
  // Wires the list before the board is first shown. The lambda reads onNeedSetRankData_ at the
  // time a row is needed, so the callback can be registered after this hook.
  void SetUpHook_() override {
    list_->RegisterOnNeedGetItemHeight([](int) { return Row::kHeight; });
    list_->RegisterOnNeedSetItemData<Row>([this](int index, Row& row) { onNeedSetRankData_(index, row); });
    Hide();
  }
  // Accepts either board's data: it needs the shared field names and a SelfRank that Row::SetData
  // takes. The row callback has to be registered before the first call, since this activates the
  // list.
  template <class Data>
  void SetBoard_(const Data& data) {
    refreshDataTime_->SetText(data.RefreshDataTime);
    selfRankTitle_->SetText(data.SelfRankTitle);
    selfRow_->SetData(data.SelfRank);
    othersRankTitle_->SetText(data.OthersRankTitle);
    // Hands over an amount and no rows. The content comes later, row by row, through
    // onNeedSetRankData_.
    list_->template Activate<Row>(data.OthersRankAmount, kPadding, kPadding);
  }
  // Gives a derived board the child itself and not just the row, so that last season's board can
  // switch its whole object off.
  Child<Row>& SelfRow_() { return selfRow_; }

 private:
  static constexpr float kPadding = 6;

  Child<UITextView> refreshDataTime_{this, "refresh_time"};
  Child<UITextView> selfRankTitle_{this, "self_title"};
  Child<Row> selfRow_{this, "self_row"};
  Child<UITextView> othersRankTitle_{this, "others_title"};
  Child<RecyclableScrollRect> list_{this, "list"};
  // Receives the row to fill by reference. A recycled row still holds the data of its former
  // index, so the callback has to set it completely.
  Callback<int, Row&> onNeedSetRankData_;
};

// Template modes/country/global_board: the four countries' scores and the board of all of them.
class CountryEventGlobalRankingBoardView : public CountryEventBoardBase<CountryEventGlobalRankingBoardContentView> {
 public:
  // Fills the country scores and then the shared board. It is not virtual, and last season's board
  // has a SetData of its own that calls this one.
  void SetData(const CountryEventGlobalRankingBoardViewData& data);

 private:
  // The template sets the number of slots; SetData fills as many as it has scores for.
  Children<CountryEventCountryScoreView> countryScores_{this, "country_score"};
};

// Template modes/country/last_season: last season's board, over the boards until closed.
class CountryEventPrevSeasonGlobalRankingBoardView : public CountryEventGlobalRankingBoardView {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Hides the base's SetData and does not override it. Called through a reference to the base, the
  // base version runs and leaves the title and the notice as they were.
  void SetData(const CountryEventPrevSeasonGlobalRankingBoardViewData& data);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  // Takes the self row's place: SetData activates one of the two, depending on whether the player
  // was registered last season.
  Child<Object> notRegisteredRoot_{this, "not_registered"};
  Child<UITextView> notRegistered_{this, "not_registered/label"};
};

// Template modes/country/country_board: the board of the player's own country.
class CountryEventCountryRankingBoardView : public CountryEventBoardBase<CountryEventCountryRankingBoardContentView> {
 public:
  // This board has no country scores, so the shared filling is the whole job.
  void SetData(const CountryEventCountryRankingBoardViewData& data) { SetBoard_(data); }
};

struct CountryEventAccumulatedRewardViewData {
  std::string CurrEventScoreTitle;
  uint64_t CurrEventScore = 0;
  // The filled share of the whole column, from 0 to 1, and not of the current level. With 4
  // levels, 0.5 reaches the end of the second row.
  float CurrEventScoreProgress = 0;
  std::string TargetScoreTitle;
  std::string TargetRewardTitle;
  std::string Hint;
  // The number of levels. It sets both the rows of the list and the length of the score bar, which
  // keeps the two in step.
  int ContentAmount = 0;
};

struct CountryEventAccumulatedRewardContentViewData {
  // Printed as given, so whoever fills the data decides the number with which the levels start.
  int Order = 0;
  bool IsAchieved = false;
  int TargetScore = 0;
  Sprite RewardCurrencyIcon;
  int RewardCurrency = 0;
};

// Template modes/country/milestone: one level of the accumulated rewards.
class CountryEventAccumulatedRewardContentView : public UIViewBase {
 public:
  // Used for the list's rows and, through kScoreBarIntervalLength, for the bar beside them. A
  // change here moves both together.
  static constexpr float kHeight = 100;

  void SetData(const CountryEventAccumulatedRewardContentViewData& data);

 private:
  Children<UITextView> orders_{this, "level"};
  // These marks are switched on for a reached level and off otherwise, so a recycled row does not
  // keep the mark of its former level.
  Children<Object> achievedStates_{this, "achieved"};
  Child<UITextView> targetScore_{this, "target"};
  Child<Image> rewardCurrencyIcon_{this, "currency"};
  Child<UITextView> rewardCurrency_{this, "amount"};
};

// Template modes/country/accumulated: the player's score, the bar over the levels and a row for each level.
class CountryEventAccumulatedRewardView : public UIViewBase {
 public:
  // Has to be registered before SetData, which activates the list that calls it.
  void RegisterOnNeedSetContentData(Callback<int, CountryEventAccumulatedRewardContentView&> action) {
    onNeedSetContentData_ = std::move(action);
  }
  void SetData(const CountryEventAccumulatedRewardViewData& data);

 private:
  void SetUpHook_() override;

  Child<UITextView> currEventScoreTitle_{this, "score_title"};
  Child<UITextView> currEventScore_{this, "score"};
  // A level's length of the column beside the rows: a row's height, so that each level's share ends with its row.
  static constexpr float kScoreBarIntervalLength = CountryEventAccumulatedRewardContentView::kHeight;
  Child<Object> fullScoreBar_{this, "score_bar"};
  // Lies inside the full bar, but gets its height as an absolute length, so it has to be set again
  // whenever the number of levels changes.
  Child<Object> filledScoreBar_{this, "score_bar/fill"};
  Child<UITextView> targetScoreTitle_{this, "target_title"};
  Child<UITextView> targetRewardTitle_{this, "reward_title"};
  Child<UITextView> hint_{this, "hint"};
  Child<RecyclableScrollRect> list_{this, "list"};
  Callback<int, CountryEventAccumulatedRewardContentView&> onNeedSetContentData_;
};

// Template modes/country/boards: the three tabs, their pages and the way out of the event.
class CountryEventRankingBoardsView : public UIViewBase {
 public:
  // Passes on the index of the selected tab. The pages are separate views, and nothing in this
  // class shows or hides one for a tab.
  void RegisterOnTagButtonClick(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // The names go to the tabs in order, so they have to follow the same order as the indexes
  // reported by RegisterOnTagButtonClick.
  void SetLocalizationText(const std::vector<std::string>& names);
  void SelectTag(int index) { tabs_->Select(index); }
  // The pages are handed out by reference so that other code can register on them and fill them;
  // this view does not set their data. They hide themselves at setup, as the panel does.
  CountryEventGlobalRankingBoardView& GlobalBoard() { return *globalBoard_; }
  CountryEventCountryRankingBoardView& CountryBoard() { return *countryBoard_; }
  CountryEventAccumulatedRewardView& AccumulatedReward() { return *accumulated_; }

 private:
  void SetUpHook_() override { Hide(); }

  Child<TabStripView> tabs_{this, "tabs"};
  Child<UIButtonView> close_{this, "close"};
  Child<CountryEventGlobalRankingBoardView> globalBoard_{this, "global_board"};
  Child<CountryEventCountryRankingBoardView> countryBoard_{this, "country_board"};
  Child<CountryEventAccumulatedRewardView> accumulated_{this, "accumulated"};
};

// The two rankings have the same shape, except that the claim condition belongs to the global one
// alone.
struct CountryEventRankingRewardListViewData {
  std::string GlobalRankRewardTitle;
  std::string GlobalRankRewardClaimCondition;
  std::vector<RankingRewardListContentViewInfo> GlobalRewards_;
  std::string CountryRankRewardTitle;
  std::vector<RankingRewardListContentViewInfo> CountryRewards_;
};

// Template modes/country/reward_list: what each band of the four-country and of the own-country ranking earns.
class CountryEventRankingRewardListView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // The observer is passed on to each band, which uses it together with the band's own data.
  void SetData(const CountryEventRankingRewardListViewData& data, const CommonAwardObserver& awards);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> globalTitle_{this, "global_title/label"};
  Child<UITextView> claimCondition_{this, "condition"};
  Child<UITextView> countryTitle_{this, "country_title/label"};
  Child<UIButtonView> close_{this, "close"};
  // Both lists create their bands from the same template and differ in the child they are placed
  // under.
  ViewList<RankingRewardListContentView> globalRewards_{this, "global_bands", "modes/boards/reward_band"};
  ViewList<RankingRewardListContentView> countryRewards_{this, "country_bands", "modes/boards/reward_band"};
};

// Follows the rule of the board rows: Rank counts from 1 and is read when IsInRanking is true,
// else NotInRanking is shown.
struct CountryEventSeasonEndResultViewRankData {
  bool IsInRanking = false;
  int Rank = 0;
  std::string NotInRanking;
};

// Reward has a meaning just when HasReward is true. The view checks the flag before it fills a
// tile, so an empty award is not drawn.
struct CountryEventSeasonEndResultViewRewardData {
  bool HasReward = false;
  AwardDefine Reward;
};

struct CountryEventSeasonEndResultViewData {
  std::string Title;
  // The result view reads the icon and the score from this and leaves CountryName unused.
  CountryEventGlobalRankingBoardCountryScoreViewData CountryScore;
  std::string GlobalRankTitle;
  CountryEventSeasonEndResultViewRankData GlobalRank;
  // Shown when GlobalRankReward has no reward; the country ranking has no such notice.
  std::string NotReachGlobalRewardCondition;
  CountryEventSeasonEndResultViewRewardData GlobalRankReward;
  std::string CountryRankTitle;
  CountryEventSeasonEndResultViewRankData CountryRank;
  CountryEventSeasonEndResultViewRewardData CountryRankReward;
  std::string AccumulatedRewardTitle;
  std::string AccumulatedScoreTitle;
  uint64_t AccumulatedScore = 0;
  CountryEventSeasonEndResultViewRewardData AccumulatedReward;
  std::string Claim;
};

// One rank of the result panel, with the first award of its kind.
class CountryEventSeasonEndRankView : public UIViewBase {
 public:
  // Serves the global and the own-country rank alike, with the title and data telling them apart.
  // Without a reward, both the reward's root and its tile disappear.
  void SetData(std::string_view title, const CountryEventSeasonEndResultViewRankData& rank,
               const CountryEventSeasonEndResultViewRewardData& reward, const CommonAwardObserver& awards);

 private:
  Child<UITextView> title_{this, "title"};
  Children<Object> medals_{this, "medal"};
  // The object around the number. It is switched off for places 1 to 3, where a medal stands
  // instead.
  Child<Object> othersRankRoot_{this, "place"};
  Child<UITextView> othersRank_{this, "place/label"};
  Child<Object> rewardRoot_{this, "reward"};
  // Bound to the same child name as rewardRoot_: one controls whether the reward is visible, the
  // other holds its tile.
  ViewList<AwardTileView> rewardSlot_{this, "reward", AwardTileView::kTemplate};
};

// Template modes/country/season_end: the player's finished season, once a season.
class CountryEventSeasonEndResultView : public UIViewBase {
 public:
  void RegisterOnClaimButtonClick(Callback<> action) { claim_->RegisterOnClick(std::move(action)); }
  // Sets the whole panel in one call and shows no part of an earlier result: missing rewards are
  // switched off, not skipped.
  void SetData(const CountryEventSeasonEndResultViewData& data, const CommonAwardObserver& awards);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "plaque/title"};
  Child<Image> countryIcon_{this, "country"};
  Child<UITextView> countryRankScore_{this, "country_points"};
  Child<CountryEventSeasonEndRankView> globalRank_{this, "global"};
  // Sits on the panel itself and not in globalRank_, as that class is shared with the country
  // rank, which has no condition to show.
  Child<UITextView> notReachGlobalRewardCondition_{this, "not_qualified"};
  Child<CountryEventSeasonEndRankView> countryRank_{this, "domestic"};
  Child<UITextView> accumulatedRewardTitle_{this, "accumulated/title"};
  Child<UITextView> accumulatedScoreTitle_{this, "accumulated/score_title"};
  Child<UITextView> accumulatedScore_{this, "accumulated/score"};
  Child<Object> accumulatedRewardRoot_{this, "accumulated/reward"};
  // Holds one tile or none, in the way of the rank views' reward slots.
  ViewList<AwardTileView> accumulatedRewardSlot_{this, "accumulated/reward", AwardTileView::kTemplate};
  Child<UIButtonView> claim_{this, "claim"};
  Child<UITextView> claimText_{this, "claim/label"};
};

// The contest's rule view with the country event's rules.
class CountryEventRuleView : public ContestBattleRuleView {};

}  // namespace zandrel
