/*
 * Fills the country event's widgets from prepared view data: texts, sprites and flags are copied
 * into child widgets, and the flags switch parts of a template on or off. Composite views hand
 * pieces of their data to smaller ones, as a board does with its country scores. Recycled lists
 * work the other way round: they are given a row count and ask for a row's content through a
 * callback, which has to be registered before the data is set. Boards and season result share one
 * helper for places, so a medal means the same in both.
 */
#include "modes/country/country_event_views.h"

#include "engine/base/log.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "rewards/common_award_observer.h"

namespace zandrel {
namespace {

// The last place with a medal. It has to agree with the number of medal objects in a template:
// with two objects, place 3 would show neither medal nor number; with four, place 4 would show
// both.
constexpr int kMedals = 3;

// Places 1 to 3 wear their medal; a later place shows its number, and none the text for it.
void ShowRank(bool isInRanking, int rank, std::string_view notInRanking, const Children<Object>& medals,
              UITextView& number) {
  // Index 0 stands for place 1, so rank 2 lights medals[1] alone. The others are switched off as
  // well, because a recycled row may still wear the medal of the player it showed before.
  for (int index = 0; index < std::ssize(medals); ++index) medals[index].SetActive(isInRanking && index + 1 == rank);
  // Rank 2 on the list gives false and hides the number; rank 4 gives true and shows "4". Off the
  // list it is true whatever the rank says, so the rank is ignored there.
  const bool showsText = !isInRanking || rank > kMedals;
  number.GetObject().SetActive(showsText);
  if (showsText) number.SetText(isInRanking ? ToText(rank) : std::string(notInRanking));
}

}  // namespace

// The lookup goes by the enumerator's name, so the table's entries have to be named alike. A
// missing one gives an empty Sprite without a warning, for callers that accept having no picture.
Sprite CountryEventIconTable::FindCountryIcon(CountryEventCountryID country) const {
  return Find(EnumName(country)) ? Get(EnumName(country)) : Sprite();
}

Sprite CountryEventIconTable::GetCountryIcon(CountryEventCountryID country) const {
  if (Find(EnumName(country))) return Get(EnumName(country));
  LogWarn(Format("GetCountryIcon failed by country: {0}", EnumName(country)));
  // This lookup is not tested first, so the table has to contain Zeus's entry.
  return Get(EnumName(CountryEventCountryID::Zeus));
}

// Sets a neutral state before the first data arrives, so that the template's own defaults are not
// seen. Whether joining is still possible is left to SetCanRegisterState.
void LobbyCountryEventButtonView::SetUpHook_() {
  SetRegisterState(false);
  SetRedDotActive(false);
  Hide();
}

void LobbyCountryEventButtonView::SetSelectedCountry(const Sprite& icon) {
  for (const Handle<Image>& image : countryIcons_) image->SetSprite(icon);
}

// One flag drives both objects, so exactly one of the two states is active after a call.
void LobbyCountryEventButtonView::SetRegisterState(bool isRegistered) {
  notRegisterState_->SetActive(!isRegistered);
  registeredState_->SetActive(isRegistered);
}

void CountryEventBannerView::SetLocalizationText(std::string_view title, std::string_view remainTimeTitle) {
  title_->SetText(title);
  remainTimeTitle_->SetText(remainTimeTitle);
}

// The sprite is set even when the picture is switched off, so a later activation elsewhere would
// show the one passed last.
void CountryEventBannerView::SetCountryIcon(bool active, const Sprite& sprite) {
  countryIcon_->GetObject().SetActive(active);
  countryIcon_->SetSprite(sprite);
}

void CountryEventCountryButtonView::SetData(const CountryEventRegisterPanelCountryButtonData& data) {
  // The name goes into each label of the button, so it reads the same whichever of the two looks
  // is active.
  for (const Handle<UITextView>& label : countries_) label->SetText(data.Country);
  enableState_->SetActive(data.Enable);
  disableState_->SetActive(!data.Enable);
}

void CountryEventRegisterPanelView::RegisterOnCountryButtonClick(Callback<int> action) {
  for (int index = 0; index < std::ssize(countryButtons_); ++index) {
    // The action is copied into each lambda, not moved, since the next button needs it too. The
    // index is captured by value; the third button thus reports 2 long after the loop has ended.
    countryButtons_[index].RegisterOnClick([action, index] { action(index); });
  }
}

void CountryEventRegisterPanelView::SetData(const CountryEventRegisterPanelViewData& data) {
  title_->SetText(data.Title);
  // Buttons and data are paired by position up to the shorter of the two. With four buttons and
  // three entries, the fourth button keeps its former look.
  const int buttons = std::min(Count(countryButtons_), Count(data.CountryButtons));
  for (int index = 0; index < buttons; ++index) countryButtons_[index].SetData(data.CountryButtons[index]);
  randomCountry_->SetData(data.RandomCountry);
  // CanSelectCountry switches three parts together: the diamonds and the time left are shown while
  // a choice is possible, and the notice that it is over replaces them afterwards.
  randomCountryDiamondRoot_->SetActive(data.CanSelectCountry);
  randomCountryDiamondTitle_->SetText(data.RandomCountryDiamondTitle);
  randomCountryDiamond_->SetText(ToText(data.RandomCountryDiamond));
  canSelectCountryRemainTimeRoot_->SetActive(data.CanSelectCountry);
  canSelectCountryRemainTimeTitle_->SetText(data.CanSelectCountryRemainTimeTitle);
  cannotSelectCountryRoot_->SetActive(!data.CanSelectCountry);
  cannotSelectCountry_->SetText(data.CannotSelectCountry);
}

// Other players' names are drawn as typed.
void CountryEventRankingBoardContentView::SetCommonData_(const CountryEventRankingBoardContentViewData& data) {
  selfBg_->SetActive(data.IsSelf);
  othersBg_->SetActive(!data.IsSelf);
  ShowRank(data.IsInRanking, data.Rank, data.NotInRanking, medals_, *othersRank_);
  playerName_->SetLiteralText(data.PlayerName);
  eventScoreTitle_->SetText(data.EventScoreTitle);
  // Event scores are 64-bit and go through the large number format, while the int rank scores are
  // written with ToText.
  eventScore_->SetText(LargeNumberFormatter::FormatLargeNumber(data.EventScore));
}

void CountryEventGlobalRankingBoardContentView::SetData(const CountryEventGlobalRankingBoardContentViewData& data) {
  SetCommonData_(data.CommonData);
  countryIcon_->SetSprite(data.CountryIcon);
  rankScore_->SetText(ToText(data.RankScore));
}

void CountryEventCountryRankingBoardContentView::SetData(const CountryEventCountryRankingBoardContentViewData& data) {
  SetCommonData_(data.CommonData);
  avatarIcon_->SetSprite(data.AvatarIcon);
}

void CountryEventCountryScoreView::SetData(const CountryEventGlobalRankingBoardCountryScoreViewData& data) {
  countryIcon_->SetSprite(data.CountryIcon);
  countryName_->SetText(data.CountryName);
  score_->SetText(ToText(data.Score));
}

// Slots beyond the data keep what they showed.
void CountryEventGlobalRankingBoardView::SetData(const CountryEventGlobalRankingBoardViewData& data) {
  const int slots = std::min(Count(countryScores_), Count(data.CountryScores));
  for (int index = 0; index < slots; ++index) countryScores_[index].SetData(data.CountryScores[index]);
  SetBoard_(data);
}

void CountryEventPrevSeasonGlobalRankingBoardView::SetData(
    const CountryEventPrevSeasonGlobalRankingBoardViewData& data) {
  // The base fills the shared parts, the self row included. That row is then hidden if the player
  // had not registered, and the notice appears instead.
  CountryEventGlobalRankingBoardView::SetData(data);
  title_->SetText(data.Title);
  SelfRow_()->GetObject().SetActive(data.IsPrevSeasonRegistered);
  notRegisteredRoot_->SetActive(!data.IsPrevSeasonRegistered);
  notRegistered_->SetText(data.PrevSeasonNotRegistered);
}

void CountryEventAccumulatedRewardContentView::SetData(const CountryEventAccumulatedRewardContentViewData& data) {
  for (const Handle<UITextView>& order : orders_) order->SetText(ToText(data.Order));
  for (const Handle<Object>& achieved : achievedStates_) achieved->SetActive(data.IsAchieved);
  targetScore_->SetText(ToText(data.TargetScore));
  rewardCurrencyIcon_->SetSprite(data.RewardCurrencyIcon);
  // An amount of 50 reads "x50".
  rewardCurrency_->SetText(Format("x{0}", data.RewardCurrency));
}

void CountryEventAccumulatedRewardView::SetUpHook_() {
  list_->RegisterOnNeedGetItemHeight([](int) { return CountryEventAccumulatedRewardContentView::kHeight; });
  // The lambda looks up onNeedSetContentData_ when a row is needed, not now, so the callback may
  // be registered after this setup, though before SetData activates the list.
  list_->RegisterOnNeedSetItemData<CountryEventAccumulatedRewardContentView>(
      [this](int index, CountryEventAccumulatedRewardContentView& row) { onNeedSetContentData_(index, row); });
  Hide();
}

void CountryEventAccumulatedRewardView::SetData(const CountryEventAccumulatedRewardViewData& data) {
  currEventScoreTitle_->SetText(data.CurrEventScoreTitle);
  currEventScore_->SetText(LargeNumberFormatter::FormatLargeNumber(data.CurrEventScore));
  targetScoreTitle_->SetText(data.TargetScoreTitle);
  targetRewardTitle_->SetText(data.TargetRewardTitle);
  hint_->SetText(data.Hint);
  list_->Activate<CountryEventAccumulatedRewardContentView>(data.ContentAmount);
  // Levels take equal lengths whatever their target scores. At 100 a level, 8 levels make a column
  // of 800, and a progress of 0.25 fills 200, which is the first two rows.
  const float length = kScoreBarIntervalLength * static_cast<float>(data.ContentAmount);
  fullScoreBar_->Rect().SetHeight(length);
  // The progress is used as it comes, so the builder has to keep it between 0 and 1 for the fill
  // to stay within the bar.
  filledScoreBar_->Rect().SetHeight(length * data.CurrEventScoreProgress);
}

void CountryEventRankingBoardsView::SetLocalizationText(const std::vector<std::string>& names) {
  // Names are matched to tabs by position; surplus names are dropped and surplus tabs keep their
  // text.
  const int tabs = std::min(tabs_->TabCount(), Count(names));
  for (int index = 0; index < tabs; ++index) tabs_->Tab(index).SetText(names[index]);
}

void CountryEventRankingRewardListView::SetData(const CountryEventRankingRewardListViewData& data,
                                                const CommonAwardObserver& awards) {
  globalTitle_->SetText(data.GlobalRankRewardTitle);
  countryTitle_->SetText(data.CountryRankRewardTitle);
  claimCondition_->SetText(data.GlobalRankRewardClaimCondition);
  // One filler serves both lists, because their bands differ in data alone.
  const auto fill = [&](RankingRewardListContentView& band, const RankingRewardListContentViewInfo& info) {
    band.SetContent(info, awards);
  };
  globalRewards_.Show(data.GlobalRewards_, fill);
  countryRewards_.Show(data.CountryRewards_, fill);
}

void CountryEventSeasonEndRankView::SetData(std::string_view title, const CountryEventSeasonEndResultViewRankData& rank,
                                            const CountryEventSeasonEndResultViewRewardData& reward,
                                            const CommonAwardObserver& awards) {
  title_->SetText(title);
  ShowRank(rank.IsInRanking, rank.Rank, rank.NotInRanking, medals_, *othersRank_);
  // The same condition as in ShowRank, which switches the label; this switches the object around
  // it. The two have to change together, or an empty frame would stand beside a medal.
  othersRankRoot_->SetActive(!rank.IsInRanking || rank.Rank > kMedals);
  rewardRoot_->SetActive(reward.HasReward);
  // The list serves as an optional slot of one tile. A count of 0 leaves it without a tile, and
  // reward.Reward is then not read.
  rewardSlot_.Show(reward.HasReward ? 1 : 0, [&](AwardTileView& tile, int) { awards.FillTile(tile, reward.Reward); });
}

void CountryEventSeasonEndResultView::SetData(const CountryEventSeasonEndResultViewData& data,
                                              const CommonAwardObserver& awards) {
  title_->SetText(data.Title);
  countryIcon_->SetSprite(data.CountryScore.CountryIcon);
  countryRankScore_->SetText(ToText(data.CountryScore.Score));
  globalRank_->SetData(data.GlobalRankTitle, data.GlobalRank, data.GlobalRankReward, awards);
  // This follows the reward, not the rank, so a player who has a global place but no reward for it
  // sees the condition too.
  notReachGlobalRewardCondition_->GetObject().SetActive(!data.GlobalRankReward.HasReward);
  notReachGlobalRewardCondition_->SetText(data.NotReachGlobalRewardCondition);
  countryRank_->SetData(data.CountryRankTitle, data.CountryRank, data.CountryRankReward, awards);
  accumulatedRewardTitle_->SetText(data.AccumulatedRewardTitle);
  accumulatedScoreTitle_->SetText(data.AccumulatedScoreTitle);
  accumulatedScore_->SetText(LargeNumberFormatter::FormatLargeNumber(data.AccumulatedScore));
  accumulatedRewardRoot_->SetActive(data.AccumulatedReward.HasReward);
  accumulatedRewardSlot_.Show(data.AccumulatedReward.HasReward ? 1 : 0,
                              [&](AwardTileView& tile, int) { awards.FillTile(tile, data.AccumulatedReward.Reward); });
  claimText_->SetText(data.Claim);
}

// A new concrete view needs its own line here. The shared row class and the board template have
// none, as just the classes derived from them are used as views.
REGISTER_VIEW(LobbyCountryEventButtonView)
REGISTER_VIEW(CountryEventBannerView)
REGISTER_VIEW(CountryEventCountryButtonView)
REGISTER_VIEW(CountryEventRegisterPanelView)
REGISTER_VIEW(CountryEventGlobalRankingBoardContentView)
REGISTER_VIEW(CountryEventCountryRankingBoardContentView)
REGISTER_VIEW(CountryEventCountryScoreView)
REGISTER_VIEW(CountryEventGlobalRankingBoardView)
REGISTER_VIEW(CountryEventPrevSeasonGlobalRankingBoardView)
REGISTER_VIEW(CountryEventCountryRankingBoardView)
REGISTER_VIEW(CountryEventAccumulatedRewardContentView)
REGISTER_VIEW(CountryEventAccumulatedRewardView)
REGISTER_VIEW(CountryEventRankingBoardsView)
REGISTER_VIEW(CountryEventRankingRewardListView)
REGISTER_VIEW(CountryEventSeasonEndRankView)
REGISTER_VIEW(CountryEventSeasonEndResultView)

REGISTER_VIEW(CountryEventRuleView)

}  // namespace zandrel
