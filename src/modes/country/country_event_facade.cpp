#include "modes/country/country_event_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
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
#include "heroes/model/hero_skins.h"
#include "rewards/claim_reward_performance_observer.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "social/identity/player_identity_facade.h"
#include "store/cooling/cooling_store_observer.h"
#include "store/model/cooling_store.h"
#include "store/model/currencies.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

constexpr int kCountries = 4;

std::string CountryNameKey(CountryEventCountryID country) {
  return "HeroCountry" + EnumName(static_cast<HeroCountry>(country));
}

CountryEventSeasonEndResultViewRankData RankData(int rank, const LocalizationTextDefineModel& texts) {
  return {.IsInRanking = rank > 0, .Rank = rank, .NotInRanking = texts.GetTextByKey("RankingNotOnTheListInfo")};
}

// Only the first award of a list is shown.
CountryEventSeasonEndResultViewRewardData RewardData(const std::vector<AwardDefine>& awards) {
  if (awards.empty()) return {};
  return {.HasReward = true, .Reward = awards.front()};
}

}  // namespace

void LobbyCountryEventButtonPresenter::OpenPanel() {
  const DateTime now = clock_->GetAccuracyServerTime();
  const bool isCalculating = define_->IsSeasonEnd(now) && !define_->IsCalculateResultEnd(now);
  view_->Show();
  view_->SetRedDotActive(!isCalculating && pending_->HasPendingReward());
  view_->SetLocalizationText(texts_->GetTextByKey("RankedMatchOpenForSignUp"));
  view_->SetSelectedCountry(icons_->FindCountryIcon(state_->GetSelfSelectedCountry()));
  view_->SetRegisterState(state_->IsRegistered());
  view_->SetCanRegisterState(!isCalculating && !state_->IsRegistered());
}

void CountryEventBannerPresenter::OpenPanel() {
  CountryEventBannerView& view = View_();
  view.Show();
  view.SetLocalizationText(GetEventName_(), texts_->GetTextByKey("CountryEventEndsTime"));
  const bool isRegistered = state_->IsRegistered();
  view.SetCountryIcon(isRegistered, isRegistered ? icons_->GetCountryIcon(state_->GetSelfSelectedCountry()) : Sprite());
  view.SetHasPrevSeason(!define_->GetLastSeasonRankingResult().empty());
  RefreshHasRewardButton();
  UpdateRemainTime_();
}

void CountryEventBannerPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) View_().Hide();
}

// A poker-class season names its class in the final row's words.
std::string CountryEventBannerPresenter::GetEventName_() const {
  const std::string text = texts_->GetTextByKey("CountryEventRankType" + EnumName(define_->GetRankType()));
  if (define_->GetRankType() != CountryEventRankType::PokerClass) return text;
  for (const RankClass rankClass : EnumValues<RankClass>()) {
    if (EqualsIgnoreCase(EnumName(rankClass), define_->GetRankTypeArg())) {
      return Format(text, rankClasses_->GetRankClassName(RowType::FinalRow, rankClass));
    }
  }
  LogWarn(Format("No rank class is named {0}", define_->GetRankTypeArg()));
  return Format(text, define_->GetRankTypeArg());
}

void CountryEventBannerPresenter::UpdateRemainTime_() {
  View_().SetRemainTime(units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(define_->GetSeasonEndTime())));
  eventInvoker_.Invoke(this, &CountryEventBannerPresenter::UpdateRemainTime_, kTickSeconds);
}

CountryEventRegisterPanelViewData CountryEventRegisterPanelBuilder::Build() const {
  const bool canSelect = CanSelectCountry();
  CountryEventRegisterPanelViewData data{
      .Title = texts_->GetTextByKey("CountrySelectCountryTitle"),
      .RandomCountry = {texts_->GetTextByKey("CountryRandom"), true},
      .RandomCountryDiamondTitle = texts_->GetTextByKey("CountryObtain"),
      .RandomCountryDiamond = define_->GetRandomCountryDiamond(),
      .CanSelectCountry = canSelect,
      .CanSelectCountryRemainTimeTitle = texts_->GetTextByKey("CountryFreeCountrySelectionInfo"),
      .CannotSelectCountry = texts_->GetTextByKey("CountryFreeCountrySelectionEndInfo")};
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
  if (builder_->CanSelectCountry()) UpdateRemainTime_();
}

void CountryEventRegisterPanelPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) View_().Hide();
}

void CountryEventRegisterPanelPresenter::UpdateRemainTime_() {
  if (!builder_->CanSelectCountry()) return View_().SetData(builder_->Build());
  View_().UpdateCanSelectCountryRemainTime(builder_->GetUpdateCanSelectCountryRemainTime());
  eventInvoker_.Invoke(this, &CountryEventRegisterPanelPresenter::UpdateRemainTime_, kTickSeconds);
}

void CountryEventRegisterHandler::Open() {
  panel_->RegisterOnNeedSelectCountry([this](int index) { OnNeedSelectCountry_(index); });
  panel_->RegisterOnNeedSelectRandomCountry([this] {
    dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                     .Content = "CountrySelectRandomCountryDoubleCheck",
                                     .OnClickConfirm = [this] { Send_(CountryEventCountryID::Random); }});
  });
  panel_->OpenPanel();
}

std::string CountryEventRegisterHandler::GetDoubleCheckSelectCountryMsgKey(CountryEventCountryID country) {
  const int id = static_cast<int>(country);
  if (id >= 0 && id < kCountries) return Format("CountrySelectCountryDoubleCheck{0}", id + 1);
  if (country == CountryEventCountryID::Random) return "CountrySelectRandomCountryDoubleCheck";
  LogWarn(Format("GetDoubleCheckSelectCountryMsgKey_ error: {0}", id));
  return {};
}

// The deadline is judged when the player confirms, not when the dialog opened.
void CountryEventRegisterHandler::OnNeedSelectCountry_(int index) {
  const auto country = static_cast<CountryEventCountryID>(index);
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = GetDoubleCheckSelectCountryMsgKey(country), .OnClickConfirm = [this, country] {
         if (define_->CanSelectCountry(clock_->GetAccuracyServerTime())) Send_(country);
       }});
}

void CountryEventRegisterHandler::Send_(CountryEventCountryID country) {
  selectCountry_->Send({.CountryID = country}, [this](const SelectCountryResultPackage& answer) { OnAnswer_(answer); });
}

void CountryEventRegisterHandler::OnAnswer_(const SelectCountryResultPackage& answer) {
  if (answer.Result != 0) {
    return dialogs_->ShowSimpleDialog(
        {.Content = Format("{0}: {1}", texts_->GetTextByKey("CountryFailedToSelectCountry"), answer.Result)});
  }
  if (!answer.SelectRewards.empty()) performance_->StartFlow(answer.SelectRewards);
  onRegisteredEvent_();
}

CountryEventPlayerRankInfo CountryEventCommonRankingBoardViewDataBuilder::BuildSelfRankInfo(int selfRank) const {
  return {.Rank = selfRank,
          .PlayerTag = account_->FriendInviteCode,
          .CountryID = state_->GetSelfSelectedCountry(),
          .AvatarID = lobbyHero_->GetCurrentAvatarId(),
          .Name = account_->Name,
          .Score = ranking_->GetSelfScore(),
          .RankPoint = ranking_->GetSelfRankPoints()};
}

CountryEventRankingBoardContentViewData CountryEventCommonRankingBoardViewDataBuilder::BuildCommonContentViewData(
    const CountryEventPlayerRankInfo& rankInfo) const {
  return {.IsSelf = rankInfo.PlayerTag == account_->FriendInviteCode,
          .Rank = rankInfo.Rank,
          .PlayerName = rankInfo.Name,
          .EventScoreTitle = texts_->GetTextByKey("CountryScore"),
          .EventScore = rankInfo.Score,
          .IsInRanking = rankInfo.Rank > 0,
          .NotInRanking = texts_->GetTextByKey("RankingNotOnTheListInfo")};
}

std::string CountryEventCommonRankingBoardViewDataBuilder::RefreshDataTime() const {
  return texts_->GetTextByKey("CountryRankingsUpdate_1", define_->GetRefreshRankingBoardCoolingSec() / 60);
}

CountryEventGlobalRankingBoardViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildViewData() const {
  return {.CountryScores = BuildCountryScores(ranking_->GetCountryPoints()),
          .RefreshDataTime = common_->RefreshDataTime(),
          .SelfRankTitle = texts_->GetTextByKey("CountryMyRanking"),
          .SelfRank = BuildContentViewData(common_->BuildSelfRankInfo(ranking_->GetSelfNationalRank())),
          .OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetNationalRankingDisplayCount()),
          .OthersRankAmount = Count(ranking_->GetNationalTopPlayers())};
}

CountryEventGlobalRankingBoardContentViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildContentViewData(
    const CountryEventPlayerRankInfo& rankInfo) const {
  return {.CommonData = common_->BuildCommonContentViewData(rankInfo),
          .CountryIcon = icons_->GetCountryIcon(rankInfo.CountryID),
          .RankScore = rankInfo.RankPoint};
}

std::vector<CountryEventGlobalRankingBoardCountryScoreViewData>
CountryEventGlobalRankingBoardViewDataBuilder::BuildCountryScores(std::vector<CountryEventCountryPoint> points) const {
  std::ranges::stable_sort(points, {}, &CountryEventCountryPoint::Rank);
  std::vector<CountryEventGlobalRankingBoardCountryScoreViewData> scores;
  for (const CountryEventCountryPoint& point : points) scores.push_back(BuildCountryScore(point));
  return scores;
}

CountryEventGlobalRankingBoardCountryScoreViewData CountryEventGlobalRankingBoardViewDataBuilder::BuildCountryScore(
    const CountryEventCountryPoint& point) const {
  return {.CountryIcon = icons_->GetCountryIcon(point.CountryID),
          .CountryName = texts_->GetTextByKey(CountryNameKey(point.CountryID)),
          .Score = point.Points};
}

CountryEventCountryRankingBoardViewData CountryEventCountryRankingBoardViewDataBuilder::BuildViewData() const {
  return {.RefreshDataTime = common_->RefreshDataTime(),
          .SelfRankTitle = texts_->GetTextByKey("CountryMyRanking"),
          .SelfRank = BuildContentViewData(common_->BuildSelfRankInfo(ranking_->GetSelfDomesticRank())),
          .OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetDomesticRankingDisplayCount()),
          .OthersRankAmount = Count(ranking_->GetDomesticTopPlayers())};
}

CountryEventCountryRankingBoardContentViewData CountryEventCountryRankingBoardViewDataBuilder::BuildContentViewData(
    CountryEventPlayerRankInfo rankInfo) const {
  if (rankInfo.PlayerTag == account_->FriendInviteCode) rankInfo.AvatarID = lobbyHero_->GetCurrentAvatarId();
  return {.CommonData = common_->BuildCommonContentViewData(rankInfo),
          .AvatarIcon = RoundHeadIcon(skins_->GetHeroHeadIconByAvatarID(rankInfo.AvatarID))};
}

CountryEventAccumulatedRewardViewData CountryEventAccumulatedRewardViewDataBuilder::BuildViewData() const {
  const std::vector<CountryEventAccumulationReward>& levels = define_->GetAccumulationRewards();
  return {.CurrEventScoreTitle = texts_->GetTextByKey("CountryMyScore"),
          .CurrEventScore = state_->GetScore(),
          .CurrEventScoreProgress = CalculateCurrEventScoreProgress(levels, state_->GetScore()),
          .TargetScoreTitle = texts_->GetTextByKey("CountryScore"),
          .TargetRewardTitle = texts_->GetTextByKey("CountryReward"),
          .Hint = texts_->GetTextByKey("CountryRewardsInfo"),
          .ContentAmount = Count(levels)};
}

CountryEventAccumulatedRewardContentViewData CountryEventAccumulatedRewardViewDataBuilder::BuildContentViewData(
    int index) const {
  const CountryEventAccumulationReward level = define_->GetAccumulationReward(index);
  return {.Order = level.Lv,
          .IsAchieved = state_->GetScore() >= static_cast<uint64_t>(std::max(level.RequiredScore, 0)),
          .TargetScore = level.RequiredScore,
          .RewardCurrencyIcon = currencies_->GetCurrencyIcon(level.AwardDefine.Type()),
          .RewardCurrency = level.AwardDefine.AwardNumber};
}

void CountryEventRankingBoardsPresenter::OpenPanel() {
  CountryEventRankingBoardsView& view = View_();
  view.Show();
  view.RegisterOnTagButtonClick([this](int index) { SwitchPage(index); });
  view.SetLocalizationText({texts_->GetTextByKey("CountryFourKingdomsRankingTitle"),
                            texts_->GetTextByKey("CountryDomesticRankingTitle"),
                            texts_->GetTextByKey("CountryAccumulatedRewards")});
  SwitchPage(Global);
}

void CountryEventRankingBoardsPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) View_().Hide();
}

// Each page is built from the models as they are when it opens; a row's player is looked up again at the tap.
void CountryEventRankingBoardsPresenter::SwitchPage(int index) {
  CountryEventRankingBoardsView& view = View_();
  view.SelectTag(index);
  view.GlobalBoard().Hide();
  view.CountryBoard().Hide();
  view.AccumulatedReward().Hide();
  const auto openSelf = [this] { onNeedOpenPlayerIdentity_(account_->FriendInviteCode); };
  if (index == Global) {
    CountryEventGlobalRankingBoardView& board = view.GlobalBoard();
    const CountryEventGlobalRankingBoardViewData data = global_->BuildViewData();
    board.Show();
    board.RegisterOnSelfRankButtonClick(openSelf);
    board.RegisterOnNeedSetRankData([this](int row, CountryEventGlobalRankingBoardContentView& item) {
      item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(global_->GetFriendCode(row)); });
      item.SetData(global_->BuildContentViewData(row));
    });
    board.SetData(data);
  } else if (index == Country) {
    CountryEventCountryRankingBoardView& board = view.CountryBoard();
    const CountryEventCountryRankingBoardViewData data = country_->BuildViewData();
    board.Show();
    board.RegisterOnSelfRankButtonClick(openSelf);
    board.RegisterOnNeedSetRankData([this](int row, CountryEventCountryRankingBoardContentView& item) {
      item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(country_->GetFriendCode(row)); });
      item.SetData(country_->BuildContentViewData(row));
    });
    board.SetData(data);
  } else if (index == Accumulated) {
    CountryEventAccumulatedRewardView& page = view.AccumulatedReward();
    const CountryEventAccumulatedRewardViewData data = accumulated_->BuildViewData();
    page.Show();
    page.RegisterOnNeedSetContentData([this](int row, CountryEventAccumulatedRewardContentView& item) {
      item.SetData(accumulated_->BuildContentViewData(row));
    });
    page.SetData(data);
  }
}

CountryEventPrevSeasonGlobalRankingBoardViewData
CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder::BuildViewData() const {
  const GetPlayerLastSeasonRankingResultResultPackage& self = define_->GetSelfLastSeasonRankingResult();
  CountryEventPrevSeasonGlobalRankingBoardViewData data;
  data.CountryScores = global_->BuildCountryScores(define_->GetLastSeasonCountryPoints());
  data.SelfRankTitle = texts_->GetTextByKey("CountryMyRanking");
  data.SelfRank = global_->BuildContentViewData({.Rank = self.NationalRank,
                                                 .PlayerTag = account_->FriendInviteCode,
                                                 .CountryID = self.CountryID,
                                                 .AvatarID = lobbyHero_->GetCurrentAvatarId(),
                                                 .Name = account_->Name,
                                                 .Score = self.Score,
                                                 .RankPoint = self.RankPoint});
  data.OthersRankTitle = texts_->GetTextByKey("CountryTopList_1", define_->GetLastSeasonRankingDisplayCount());
  data.OthersRankAmount = Count(define_->GetLastSeasonRankingResult());
  data.Title = texts_->GetTextByKey("CountryLastSeasonRanking");
  data.PrevSeasonNotRegistered = texts_->GetTextByKey("RankedMatchChoose");
  data.IsPrevSeasonRegistered = self.Result == 0;
  return data;
}

void CountryEventPrevSeasonGlobalRankingBoardPresenter::OpenPanel() {
  const CountryEventPrevSeasonGlobalRankingBoardViewData data = builder_->BuildViewData();
  CountryEventPrevSeasonGlobalRankingBoardView& view = view_->View();
  view.Show();
  view.RegisterOnSelfRankButtonClick([this] { onNeedOpenPlayerIdentity_(account_->FriendInviteCode); });
  view.RegisterOnNeedSetRankData([this](int row, CountryEventGlobalRankingBoardContentView& item) {
    item.RegisterOnClick([this, row] { onNeedOpenPlayerIdentity_(builder_->GetFriendCode(row)); });
    item.SetData(builder_->BuildContentViewData(row));
  });
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.SetData(data);
}

void CountryEventPrevSeasonGlobalRankingBoardPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

CountryEventRankingRewardListViewData CountryEventRankingRewardListViewDataBuilder::Build() const {
  const auto rows = [this](const std::vector<CountryEventRankReward>& bands) {
    std::vector<RankingRewardListContentViewInfo> infos;
    for (const CountryEventRankReward& band : bands) {
      infos.push_back(parser_->BuildRankingRewardListContentViewInfo(
          {.StartRank = band.FirstRank, .EndRank = band.LastRank, .Awards = {band.AwardDefine}}));
    }
    return infos;
  };
  return {.GlobalRankRewardTitle = texts_->GetTextByKey("CountryFourKingdomsRankingRewardsTitle"),
          .GlobalRankRewardClaimCondition = texts_->GetTextByKey(
              "CountryEventAccumulatedRewardsInfo_1", define_->GetNationalRankingRewardRequiredAccumulationLv()),
          .GlobalRewards_ = rows(define_->GetNationalRankRewards()),
          .CountryRankRewardTitle = texts_->GetTextByKey("CountryDomesticRankingRewardsTitle"),
          .CountryRewards_ = rows(define_->GetDomesticRankRewards())};
}

void CountryEventRankingRewardListPresenter::OpenPanel() {
  const CountryEventRankingRewardListViewData data = builder_->Build();
  CountryEventRankingRewardListView& view = view_->View();
  view.Show();
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.SetData(data, *awards_);
}

void CountryEventRankingRewardListPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

ContestBattleRuleLanguageData CountryEventRuleBuilder::BuildLanguageData() const {
  return {texts_->GetTextByKey("LobbyGamePlay")};
}

void CountryEventRulePresenter::OpenPanel() {
  countryEventRuleView_->Load([this] {
    CountryEventRuleView& view = countryEventRuleView_->View();
    view.RegisterOnClosePanelButtonClick([this] { ClosePanel(); });
    view.RegisterOnNeedSetContentData(
        [this](ContestBattleRuleContentView& row, int index) { row.SetRule(builder_->GetRule(index)); });
    view.Show();
    view.SetLanguageData(builder_->BuildLanguageData());
    view.SetData(builder_->BuildViewData());
  });
}

void CountryEventRulePresenter::ClosePanel() {
  if (!IsPanelShown(*countryEventRuleView_)) return;
  countryEventRuleView_->View().DestroyAllRules();
  countryEventRuleView_->View().Hide();
}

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

// The id is the define's season, so the panel shows at most once a season while the reward waits.
void CountryEventSeasonEndResultHandler::CheckHasSeasonEndReward() {
  const int64_t seasonID = define_->GetSeasonID();
  if (!pending_->HasPendingReward() || seen_->HasSeen(seasonID)) return;
  seen_->RecordSeenSeasonID(seasonID);
  result_->RegisterOnNeedClaim([this] { CloseCountryEventSeasonEndResultPanel(); });
  result_->OpenPanel();
}

void CountryEventSeasonEndResultHandler::OpenPendingRewardPanel() {
  seasonReward_->RegisterOnNeedClaimReward([this] { Claim_(); });
  seasonReward_->SetEndTime(define_->GetSeasonEndTime());
  seasonReward_->SetAwardDefines(pending_->GetAllRewards());
  seasonReward_->OpenPanel();
}

void CountryEventSeasonEndResultHandler::Claim_() {
  claim_->Send({}, [this](const ClaimCountryEventPendingRewardResultPackage& answer) { OnClaimAnswer_(answer); });
}

void CountryEventSeasonEndResultHandler::OnClaimAnswer_(const ClaimCountryEventPendingRewardResultPackage& answer) {
  // A refusal may be of a claim whose answer was lost: what the server holds now decides the button and the dot.
  if (answer.Result != 0) {
    dialogs_->ShowSimpleDialog({.Content = Format("{0}: {1}", texts_->GetTextByKey("GetFailed"), answer.Result)});
    getPendingReward_->RegisterOnEndOfExecuted([this] {
      banner_->RefreshHasRewardButton();
      onNeedRefreshRedDot_();
    });
    return getPendingReward_->Execute();
  }
  pending_->SetPendingRewardClaimed();
  performance_->StartFlow(answer.Awards);
  banner_->RefreshHasRewardButton();
  onNeedRefreshRedDot_();
}

void CountryCalculateResultEndHandler::OnCalculateResultEnd() {
  define_->ForceUpdate();
  ranking_->ForceUpdate();
  lastSeason_->ForceUpdate();
  onNeedRefresh_();
}

void CountryEventUILoader::Load(Callback<> onLoadedEvent) {
  MultiLoader loader;
  for (ILoadable* view :
       std::initializer_list<ILoadable*>{&*banner_, &*register_, &*boards_, &*prevSeason_, &*rewards_, &*seasonEnd_}) {
    if (!view->IsViewInstantiated()) view->SetHideOnLoadEnd();
    loader.Add(*view);
  }
  loader.Load(std::move(onLoadedEvent));
}

void CountryEventFacade::SetUp() {
  lobbyButton_->RegisterOnNeedOpenCountryEvent([this] { LoadUI_(); });
}

void CountryEventFacade::RegisterOnNeedOpenPlayerIdentity(const Callback<const std::string&>& action) {
  boards_->RegisterOnNeedOpenPlayerIdentity(action);
  prevSeason_->RegisterOnNeedOpenPlayerIdentity(action);
}

void CountryEventFacade::RefreshLobbyButton() {
  expiredReloads_ = 0;
  eventInvoker_.CancelAllInvoke();
  RefreshLobbyButton_();
}

void CountryEventFacade::OnUpdate(float deltaTime) {
  scheduler_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
  banner_->OnUpdate(deltaTime);
  register_->OnUpdate(deltaTime);
}

void CountryEventFacade::RefreshLobbyButton_() {
  lobbyButton_->ClosePanel();
  RefreshData_([this] { OnRefreshLobbyButtonEnd_(); });
}

void CountryEventFacade::RefreshData_(Callback<> onEnd) {
  refresher_->RegisterOnRefreshEnd(std::move(onEnd));
  refresher_->Refresh(isOpening_);
}

void CountryEventFacade::OnRefreshLobbyButtonEnd_() {
  if (!define_->IsDefineExpired(clock_->GetAccuracyServerTime())) expiredReloads_ = 0;
  RefreshLobbyButtonDirectly_();
  StartScheduler_();
}

void CountryEventFacade::RefreshLobbyButtonDirectly_() {
  if (define_->IsSeasonStart(clock_->GetAccuracyServerTime())) return lobbyButton_->OpenPanel();
  lobbyButton_->ClosePanel();
}

void CountryEventFacade::StartScheduler_() {
  scheduler_->RegisterOnSeasonStart([this] { OnSeasonStart_(); });
  scheduler_->RegisterOnSeasonEnd([this] { OnSeasonEnd_(); });
  scheduler_->RegisterOnCalculateResultEnd([this] { OnCalculateResultEnd_(); });
  scheduler_->Start(isOpening_);
}

void CountryEventFacade::LoadUI_() {
  loader_->Load([this] { OnUILoaded_(); });
}

void CountryEventFacade::OnUILoaded_() {
  isOpening_ = true;
  RefreshData_([this] { SelectOpenPanel_(); });
}

// Between the season's end and its results only the calculating panel shows, and the event counts as closed.
void CountryEventFacade::SelectOpenPanel_() {
  if (!define_->IsDefineExpired(clock_->GetAccuracyServerTime())) expiredReloads_ = 0;
  if (define_->IsSeasonEnd(clock_->GetAccuracyServerTime())) {
    Close_();
    calculating_->OpenPanel("CountryEventTitle");
  } else {
    Open_();
  }
  RefreshLobbyButtonDirectly_();
}

void CountryEventFacade::Open_() {
  OpenBanner_();
  OpenMainPanel_();
  seasonEnd_->CheckHasSeasonEndReward();
  StartScheduler_();
}

void CountryEventFacade::OpenBanner_() {
  banner_->RegisterOnNeedOpenStore([this] { OpenStore_(); });
  banner_->RegisterOnNeedOpenPrevSeasonRankingBoard([this] { OpenPrevSeasonRankingBoard_(); });
  banner_->RegisterOnNeedOpenRankingReward([this] { OpenRankingReward_(); });
  banner_->RegisterOnNeedOpenRule([this] { OpenRule_(); });
  banner_->RegisterOnNeedOpenPendingReward([this] { OpenPendingRewardPanel_(); });
  banner_->OpenPanel();
}

void CountryEventFacade::OpenStore_() { store_->OpenCoolingStore(CoolingStoreType::CountryEvent); }

void CountryEventFacade::OpenPendingRewardPanel_() {
  seasonEnd_->RegisterOnNeedRefreshRedDot([this] { RefreshLobbyButtonDirectly_(); });
  seasonEnd_->OpenPendingRewardPanel();
}

void CountryEventFacade::OpenMainPanel_() {
  if (state_->IsRegistered()) {
    boards_->RegisterOnNeedClose([this] { Close_(); });
    return boards_->OpenPanel();
  }
  register_->RegisterOnRegistered([this] {
    getRanking_->ForceUpdate();  // Its answer knew no country of the player's.
    Refresh_();
  });
  register_->RegisterOnNeedClose([this] { Close_(); });
  register_->Open();
}

void CountryEventFacade::Close_() {
  CloseScreens_();
  StartScheduler_();
}

void CountryEventFacade::CloseScreens_() {
  banner_->ClosePanel();
  boards_->ClosePanel();
  prevSeason_->ClosePanel();
  rewardList_->ClosePanel();
  calculating_->ClosePanel();
  rule_->ClosePanel();
  register_->Close();
  seasonEnd_->CloseCountryEventSeasonEndResultPanel();
  isOpening_ = false;
}

// The scheduler stays stopped through the reload, which starts it again on the new data.
void CountryEventFacade::Refresh_() {
  scheduler_->Stop();
  if (!isOpening_) return RefreshLobbyButton_();
  CloseScreens_();
  LoadUI_();
}

// A define that is already past its results' end would be asked for again at once, for ever: the second and third
// reload wait for the closed check's time, and then the event gives up until the next lobby entry.
void CountryEventFacade::OnCalculateResultEnd_() {
  scheduler_->Stop();
  if (expiredReloads_ >= kMostExpiredReloads) {
    LogError(Format("Country event: the define is still past its results' end after {0} reloads", kMostExpiredReloads));
    lobbyButton_->ClosePanel();
    return CloseScreens_();
  }
  if (expiredReloads_++ == 0) return ReloadExpired_();
  eventInvoker_.Invoke(this, &CountryEventFacade::ReloadExpired_, CountryEventScheduler::kCheckCdSecWhenClose);
}

void CountryEventFacade::ReloadExpired_() {
  calculateResultEnd_->RegisterOnNeedRefresh([this] { Refresh_(); });
  calculateResultEnd_->OnCalculateResultEnd();
}

REGISTER_VIEW(CountryEventRuleView)

void CountryEventSetter::SetUp() {
  countryEventFacade_->SetUp();
  countryEventFacade_->RegisterOnNeedOpenPlayerIdentity(
      [this](const std::string& friendCode) { playerIdentityFacade_->OpenPanel(friendCode); });
}

void CountryEventModule(Kernel& kernel) {
  BindToTemplate<LobbyCountryEventButtonView>(kernel, "modes/country/lobby_button");
  BindToAssetKeyViewFactory<CountryEventBannerView, CountryEventCanvasAttr>(kernel, "modes/country/banner");
  BindToAssetKeyViewFactory<CountryEventRegisterPanelView, CountryEventCanvasAttr>(kernel, "modes/country/register");
  BindToAssetKeyViewFactory<CountryEventRankingBoardsView, CountryEventCanvasAttr>(kernel, "modes/country/boards");
  BindToAssetKeyViewFactory<CountryEventPrevSeasonGlobalRankingBoardView, CountryEventCanvasAttr>(
      kernel, "modes/country/last_season");
  BindToAssetKeyViewFactory<CountryEventRankingRewardListView, CountryEventCanvasAttr>(kernel,
                                                                                       "modes/country/reward_list");
  BindToAssetKeyViewFactory<CountryEventSeasonEndResultView, CountryEventCanvasAttr>(kernel,
                                                                                     "modes/country/season_end");
  BindToAssetKeyViewFactory<CountryEventRuleView, CountryEventCanvasAttr>(kernel, "modes/country/rules");
}

}  // namespace zandrel
