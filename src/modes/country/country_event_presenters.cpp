/*
 * Turns the event's models into what its views show: the lobby button, the banner, the register
 * panel, the rules and the season's result. Builders gather texts and figures, and presenters
 * show, fill and hide the views. What is open or closed is judged by the server's time at the
 * moment of the call. The banner and the register panel keep their countdowns going by invoking
 * their own update again, which lasts until ClosePanel cancels it or, for the register panel,
 * until the free choice ends.
 */
#include "modes/country/country_event_presenters.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "battle/model/poker/rank_class.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_looks.h"
#include "rewards/common_award_observer.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

namespace {

// The register panel gets one button for each id from 0 to 3; the random choice has its own.
constexpr int kCountries = 4;

// The cast goes by number, so both enums must number the countries alike.
std::string CountryNameKey(CountryEventCountryID country) {
  return "HeroCountry" + EnumName(static_cast<HeroCountry>(country));
}

// Ranks count from 1: a rank of 0 or less shows the not-in-ranking text instead.
CountryEventSeasonEndResultViewRankData RankData(int rank, const LocalizationTextDefineModel& texts) {
  return {.IsInRanking = rank > 0, .Rank = rank, .NotInRanking = texts.GetTextByKey("RankingNotOnTheListInfo")};
}

// Only the first award of a list is shown.
CountryEventSeasonEndResultViewRewardData RewardData(const std::vector<AwardDefine>& awards) {
  // An empty list has no front to read.
  if (awards.empty()) return {};
  return {.HasReward = true, .Reward = awards.front()};
}

}  // namespace

// Also serves as a refresh: the facade calls it again on a shown button to bring the red dot up to
// date.
void LobbyCountryEventButtonPresenter::OpenPanel() {
  const DateTime now = clock_->GetAccuracyServerTime();
  // True only between the season's end and its final results. If the season ends at 100 and the
  // results at 160, it holds at 130 but not at 90 or 200. Meanwhile both the red dot and the sign
  // to register stay off, even with a reward pending or no country chosen.
  const bool isCalculating = define_->IsSeasonEnd(now) && !define_->IsCalculateResultEnd(now);
  view_->Show();
  view_->SetRedDotActive(!isCalculating && pending_->HasPendingReward());
  view_->SetLocalizationText(texts_->GetTextByKey("RankedMatchOpenForSignUp"));
  // A player may have no country yet, so this is the lookup that gives an empty picture;
  // GetCountryIcon would warn and show another country's.
  view_->SetSelectedCountry(icons_->FindCountryIcon(state_->GetSelfSelectedCountry()));
  view_->SetRegisterState(state_->IsRegistered());
  view_->SetCanRegisterState(!isCalculating && !state_->IsRegistered());
}

void CountryEventBannerPresenter::OpenPanel() {
  CountryEventBannerView& view = View_();
  view.Show();
  view.SetLocalizationText(GetEventName_(), texts_->GetTextByKey("CountryEventEndsTime"));
  const bool isRegistered = state_->IsRegistered();
  // The icon is looked up only for a registered player, as GetCountryIcon warns about an unknown
  // country.
  view.SetCountryIcon(isRegistered, isRegistered ? icons_->GetCountryIcon(state_->GetSelfSelectedCountry()) : Sprite());
  view.SetHasPrevSeason(!define_->GetLastSeasonRankingResult().empty());
  RefreshHasRewardButton();
  UpdateRemainTime_();
}

void CountryEventBannerPresenter::ClosePanel() {
  // The countdown must stop even if the view was never created, since its next tick would reach
  // for the view.
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) View_().Hide();
}

// A poker-class season names its class in the final row's words.
std::string CountryEventBannerPresenter::GetEventName_() const {
  const std::string text = texts_->GetTextByKey("CountryEventRankType" + EnumName(define_->GetRankType()));
  if (define_->GetRankType() != CountryEventRankType::PokerClass) return text;
  for (const RankClass rankClass : EnumValues<RankClass>()) {
    // The argument is matched to the class names without regard to case; one that matches none is
    // put into the text as it came.
    if (EqualsIgnoreCase(EnumName(rankClass), define_->GetRankTypeArg())) {
      return Format(text, rankClasses_->GetRankClassName(RowType::FinalRow, rankClass));
    }
  }
  LogWarn(Format("No rank class is named {0}", define_->GetRankTypeArg()));
  return Format(text, define_->GetRankTypeArg());
}

void CountryEventBannerPresenter::UpdateRemainTime_() {
  // Worked out afresh from the server's clock at every tick, not counted down, so a late tick
  // doesn't add up to a wrong time.
  View_().SetRemainTime(units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(define_->GetSeasonEndTime())));
  eventInvoker_.Invoke(this, &CountryEventBannerPresenter::UpdateRemainTime_, kTickSeconds);
}

CountryEventRegisterPanelViewData CountryEventRegisterPanelBuilder::Build() const {
  // Asked once, so that the buttons and the panel's own flag can't disagree if the deadline passes
  // during the build. The random choice stays enabled either way.
  const bool canSelect = CanSelectCountry();
  CountryEventRegisterPanelViewData data{
      .Title = texts_->GetTextByKey("CountrySelectCountryTitle"),
      .RandomCountry = {texts_->GetTextByKey("CountryRandom"), true},
      .RandomCountryDiamondTitle = texts_->GetTextByKey("CountryObtain"),
      .RandomCountryDiamond = define_->GetRandomCountryDiamond(),
      .CanSelectCountry = canSelect,
      .CanSelectCountryRemainTimeTitle = texts_->GetTextByKey("CountryFreeCountrySelectionInfo"),
      .CannotSelectCountry = texts_->GetTextByKey("CountryFreeCountrySelectionEndInfo")};
  // The order matters: CountryEventRegisterHandler casts the pressed button's index back to a
  // country id.
  for (int country = 0; country < kCountries; ++country) {
    data.CountryButtons.push_back(
        {texts_->GetTextByKey(CountryNameKey(static_cast<CountryEventCountryID>(country))), canSelect});
  }
  return data;
}

bool CountryEventRegisterPanelBuilder::CanSelectCountry() const {
  return define_->CanSelectCountry(clock_->GetAccuracyServerTime());
}

std::string CountryEventRegisterPanelBuilder::GetUpdateCanSelectCountryRemainTime() const {
  return units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(define_->GetForcedAssignCountryTime()));
}

void CountryEventRegisterPanelPresenter::OpenPanel() {
  View_().Show();
  View_().SetData(builder_->Build());
  // After the free choice has ended there is nothing to count down, and the data just set already
  // says so.
  if (builder_->CanSelectCountry()) UpdateRemainTime_();
}

void CountryEventRegisterPanelPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) View_().Hide();
}

void CountryEventRegisterPanelPresenter::UpdateRemainTime_() {
  // Once the deadline passes, the whole panel is set again with its country buttons disabled, and
  // no further tick is invoked.
  if (!builder_->CanSelectCountry()) return View_().SetData(builder_->Build());
  View_().UpdateCanSelectCountryRemainTime(builder_->GetUpdateCanSelectCountryRemainTime());
  eventInvoker_.Invoke(this, &CountryEventRegisterPanelPresenter::UpdateRemainTime_, kTickSeconds);
}

ContestBattleRuleLanguageData CountryEventRuleBuilder::BuildLanguageData() const {
  return {texts_->GetTextByKey("LobbyGamePlay")};
}

void CountryEventRulePresenter::OpenPanel() {
  // The view is touched only inside the callback, once it is loaded.
  countryEventRuleView_->Load([this] {
    CountryEventRuleView& view = countryEventRuleView_->View();
    view.RegisterOnClosePanelButtonClick([this] { ClosePanel(); });
    // Registered before SetData, so that the rows can ask for their rules as they are filled.
    view.RegisterOnNeedSetContentData(
        [this](ContestBattleRuleContentView& row, int index) { row.SetRule(builder_->GetRule(index)); });
    view.Show();
    view.SetLanguageData(builder_->BuildLanguageData());
    view.SetData(builder_->BuildViewData());
  });
}

void CountryEventRulePresenter::ClosePanel() {
  // Closing is also asked for when the rules were never opened, as when the facade closes all its
  // screens.
  if (!IsPanelShown(*countryEventRuleView_)) return;
  // The rows go with each closing, since the next opening sets the data again.
  countryEventRuleView_->View().DestroyAllRules();
  countryEventRuleView_->View().Hide();
}

// Ranks, points and rewards all come from the pending reward's model, which holds last season's
// figures, not the running season's.
CountryEventSeasonEndResultViewData CountryEventSeasonEndResultViewDataBuilder::Build() const {
  return {.Title = texts_->GetTextByKey("CountryMatchFinishTitle"),
          .CountryScore = global_->BuildCountryScore(
              {.CountryID = pending_->GetLastSeasonCountryID(), .Points = pending_->GetLastSeasonRankPoint()}),
          .GlobalRankTitle = texts_->GetTextByKey("CountryKingdomsRanking"),
          .GlobalRank = RankData(pending_->GetLastSeasonNationalRank(), *texts_),
          .NotReachGlobalRewardCondition = texts_->GetTextByKey("CountryEventDidNotQualifyInfo"),
          .GlobalRankReward = RewardData(pending_->GetNationalRankRewards()),
          .CountryRankTitle = texts_->GetTextByKey("CountryDomesticRankingTitle"),
          .CountryRank = RankData(pending_->GetLastSeasonDomesticRank(), *texts_),
          .CountryRankReward = RewardData(pending_->GetDomesticRankRewards()),
          .AccumulatedRewardTitle = texts_->GetTextByKey("CountryAccumulatedRewards"),
          .AccumulatedScoreTitle = texts_->GetTextByKey("CountryScore"),
          .AccumulatedScore = pending_->GetLastSeasonScore(),
          .AccumulatedReward = RewardData(pending_->GetAccumulationRewards()),
          .Claim = texts_->GetTextByKey("ButtonConfirm")};
}

void CountryEventSeasonEndResultPresenter::OpenPanel() {
  const CountryEventSeasonEndResultViewData data = builder_->Build();
  view_->View().Show();
  view_->View().SetData(data, *awards_);
}

void CountryEventSeasonEndResultPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

}  // namespace zandrel
