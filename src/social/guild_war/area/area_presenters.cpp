/*
 * Drives the guild war screens: presenters read injected models and builders, turn the result into
 * texts and view data, and push it into views. The area map and the season result use injected
 * views that are shown and hidden, while the cues, the reward list, the tips and the area info
 * load a view through a factory and fill it inside the load callback. The map also runs a
 * repeating countdown that ends in an expiry callback. Timers advance through the presenters'
 * OnUpdate, so without those calls the countdown, the self-closing cues and the delayed opening
 * stand still.
 */
#include "social/guild_war/area/area_presenters.h"

#include <algorithm>

#include "app/model/game_version.h"
#include "app/widgets/loading_page.h"
#include "decks/model/cooling_decks.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/view/view_factory.h"
#include "social/guild_war/boards/ranking_builders.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

std::vector<GuildWarAreaView*> GuildWarAreaPresenter::AreaViews() const {
  return {&*area0_, &*area1_, &*area2_, &*area3_, &*area4_};
}

// Picks the view by the area ID its template carries, not by its position among the five. It shows
// that view and hides no other; hiding is ClosePanel's work.
bool GuildWarAreaPresenter::OpenPanel(int areaId, bool isOpenFromCurrentSeason) {
  // Drops the countdown tick left from an earlier opening, so that two ticking chains don't run
  // side by side.
  eventInvoker_.CancelAllInvoke();
  const std::vector<GuildWarAreaView*> views = AreaViews();
  const auto found = std::ranges::find_if(views, [&](GuildWarAreaView* view) { return view->GetAreaID() == areaId; });
  if (found == views.end()) {
    onCannotFindAreaView_();
    return false;
  }
  GuildWarAreaView& view = **found;
  // The difficulty comes from the view's template and is handed to the builder, so the view has to
  // be found before its content can be built.
  const GuildWarAreaViewInfo info =
      builder_->BuildAreaViewInfo(map_->GetAreaInfo(areaId), isOpenFromCurrentSeason, view.GetDifficultyLevel());
  currentAreaView_ = &view;
  view.RegisterOnPlayOccupiedStrongholdAnim([this] { sounds_->Play(SoundClip::OccupiedStrongholdAnim); });
  // The handler keeps its own copy of info, because the local one is gone by the time the button
  // is clicked.
  view.RegisterOnInfiniteStrongHoldButtonClick([this, info] { OnInfiniteButton_(info); });
  view.Show();
  view.SetContent(info);
  view.SetInfiniteStrongHoldActive(info.IsInfiniteStrongHoldActive);
  view.SetInfiniteStrongHoldHighlight(info.IsProgressRateFull);
  // The dot needs three things at once: the current season, a full progress rate and no click
  // recorded for this season. With full progress in the last season's map it stays off.
  view.SetInfiniteStrongHoldRedDotActive(isOpenFromCurrentSeason && info.IsProgressRateFull &&
                                         !redDots_->IsEverSeen(map_->GetWarInfo().SeasonID));
  // Both flags and the end time must be set before UpdateRemainTime_, which returns at once when
  // either flag is false.
  canFindAreaView_ = true;
  canCheckExpired_ = true;
  endTime_ = map_->GetCurrentNeedCheckExpiredTime();
  // Runs the first tick right away, so the time is correct on opening. If the end time has already
  // passed, the expiry callback fires inside this call and OpenPanel still returns true.
  UpdateRemainTime_();
  return true;
}

// Records the season as seen before passing the click on, so the next OpenPanel in the same season
// leaves the dot off. The dot on screen is cleared by hand, since nothing rebuilds the view here.
void GuildWarAreaPresenter::OnInfiniteButton_(const GuildWarAreaViewInfo& info) {
  redDots_->RecordSeen(map_->GetWarInfo().SeasonID);
  if (currentAreaView_) currentAreaView_->SetInfiniteStrongHoldRedDotActive(false);
  onInfiniteStrongHoldButtonClick_({.AreaID = info.AreaID,
                                    .StrongHoldID = 0,
                                    .IsOpenFromCurrentSeason = info.IsOpenFromCurrentSeason,
                                    .ReadyToFight = info.ReadyToFight,
                                    .IsProgressRateFull = info.IsProgressRateFull});
}

void GuildWarAreaPresenter::RegisterOnInfiniteStrongHoldButtonClick(
    Callback<const InfiniteStrongHoldClickData&> action) {
  onInfiniteStrongHoldButtonClick_ = std::move(action);
}

// Stops the countdown and hides all five views, not just the current one. Clearing the pointer and
// the flags makes later OnUpdate calls do nothing until the next OpenPanel.
void GuildWarAreaPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  canFindAreaView_ = false;
  canCheckExpired_ = false;
  for (GuildWarAreaView* view : AreaViews()) view->Hide();
  currentAreaView_ = nullptr;
}

// One tick of the countdown: it writes the remaining time, then either reports the expiry or books
// itself again one second later. The chain lives by this rebooking, so an early return ends it.
void GuildWarAreaPresenter::UpdateRemainTime_() {
  if (!canFindAreaView_ || !canCheckExpired_ || !currentAreaView_) return;
  currentAreaView_->UpdateRemainTime(builder_->GetRemainTime(endTime_));
  if (builder_->CheckTimeIsExpired(endTime_)) {
    // Cleared before the callback runs, so the expiry is reported once per opening, and a callback
    // that reopens the panel finds its new flag untouched afterwards.
    canCheckExpired_ = false;
    return onTimeIsExpired_();
  }
  eventInvoker_.Invoke(this, &GuildWarAreaPresenter::UpdateRemainTime_, 1.f);
}

// The view is updated even after the expiry, so pending stronghold stamps still play, while the
// countdown's invoker advances just as long as there is an expiry to wait for.
void GuildWarAreaPresenter::OnUpdate(float deltaTime) {
  if (canFindAreaView_ && currentAreaView_) currentAreaView_->OnUpdate(deltaTime);
  if (canCheckExpired_) eventInvoker_.OnUpdate(deltaTime);
  // Any new touch closes the reward rule, wherever it lands; a click on the battle count opens it
  // again.
  if (currentAreaView_ && touches_->IsPlayerTouchBegan()) currentAreaView_->SetRewardRuleActive(false);
}

template <class View>
void GuildWarPhaseCuePresenter<View>::OpenPanel() {
  // Everything that needs the view sits in the load callback, including the timer, so the closing
  // time is counted from when the view is shown and not from the request.
  view_->Load([this] {
    View& view = view_->View();
    // An ordinary bool, so both branches are compiled for both views. That works because both
    // inherit the same SetTexts from GuildWarCueView.
    const bool isRest = std::is_same_v<View, GuildWarStartRestView>;
    if (isRest) {
      // The remaining time is joined to the text once, on loading; it doesn't count down while the
      // cue is shown.
      view.SetTexts(texts_->GetTextByKey("GuildBattleModeTruce"),
                    texts_->GetTextByKey("GuildBattleModeWarTime") +
                        builder_->GetRemainTime(map_->GetCurrentNeedCheckExpiredTime()));
    } else {
      view.SetTexts(texts_->GetTextByKey("GuildBattleModeWarBegins"),
                    texts_->GetTextByKey("GuildBattleModeExpedition"));
    }
    showAnimTime_ = view.ShowAnimTime();
    eventInvoker_.CancelAllInvoke();
    view.RegisterOnClickClose([this] { ClosePanel(); });
    view.Show();
    // Closes the cue when its clip has run out. A clip of 2.5 seconds closes it after 2.5 seconds,
    // and a view with no show clip after 1.
    eventInvoker_.Invoke([this] { ClosePanel(); }, showAnimTime_);
    canUpdate_ = true;
  });
}

// Reached from the timer, the button or the owner, in any order. Cancelling the timer keeps a cue
// closed by hand from being closed again, and the check on the view covers a call when none
// exists.
template <class View>
void GuildWarPhaseCuePresenter<View>::ClosePanel() {
  canUpdate_ = false;
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->Destroy();
}

// The member templates are defined in this source file, so each view type in use has to be
// instantiated here; a third cue would need its own line or fail to link.
template class GuildWarPhaseCuePresenter<GuildWarStartRestView>;
template class GuildWarPhaseCuePresenter<GuildWarStartBattleView>;

// Calling it again before the delay has passed starts the delay afresh, so several calls lead to
// one opening.
void GuildWarBattleCompletePresenter::DelayOpenPanel() {
  delayOpenInvoker_.CancelAllInvoke();
  delayOpenInvoker_.Invoke(this, &GuildWarBattleCompletePresenter::Open_, kDelayOpenTime);
}

void GuildWarBattleCompletePresenter::Open_() {
  view_->Load([this] {
    GuildWarBattleCompleteView& view = view_->View();
    view.SetTexts(texts_->GetTextByKey("GuildBattleStrongholdClear"),
                  LocalizationRegulator::ParseRegulateContent(texts_->GetTextByKey("GuildBattleStrongholdClearInfo1")));
    view.SetTip(LocalizationRegulator::ParseRegulateContent(texts_->GetTextByKey("GuildBattleStrongholdClearInfo2")));
    view.RegisterOnClickClose([this] { ClosePanel_(); });
    view.Show();
    // Marked as seen after Show, with the season's ID. A delay that is cancelled or never runs out
    // therefore leaves the season unmarked.
    seenComplete_->SetAlreadySeen(map_->GetWarInfo().SeasonID);
  });
}

void GuildWarBattleCompletePresenter::ClosePanel_() {
  delayOpenInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->Destroy();
}

// Fixed texts and the close button are set once here, apart from the data that Open fills in. The
// handler reads onClose_ at the click, so the close action may be registered after SetUp.
void GuildWarSeasonResultPresenter::SetUp() {
  view_->SetTexts({texts_->GetTextByKey("GuildBattleFinishTitle"), texts_->GetTextByKey("GuildBattleFinishWeekTop"),
                   texts_->GetTextByKey("GuildBattleFinishYourGuild"),
                   texts_->GetTextByKey("GuildBattleFinishNextWeekGroup")});
  view_->RegisterOnClickClose([this] {
    view_->Hide();
    onClose_();
  });
}

void GuildWarSeasonResultPresenter::Open() {
  const std::vector<GuildWarRankingGuildPageContentData> top = contents_->GetLastSeasonTopContents(3);
  const GuildWarAreaRankRewardDefine& frames = Inject<GuildWarRankingRewardContentViewDataBuilder>()->Define();
  // Ranks 1 to 3 have a frame of their own; any other value, 0 included, gets the common one.
  const auto frameOf = [&](int rank) {
    return rank == 1   ? frames.Rank1Frame
           : rank == 2 ? frames.Rank2Frame
           : rank == 3 ? frames.Rank3Frame
                       : frames.OtherRankFrame;
  };
  // Walks the cards of the template rather than the guilds, so spare cards are switched off. With
  // three cards and two guilds, cards 0 and 1 are filled and card 2 is hidden.
  for (int index = 0; index < view_->TopCardCount(); ++index) {
    GuildWarRankingGuildPageContentView& card = view_->TopCard(index);
    card.GetObject().SetActive(index < static_cast<int>(top.size()));
    if (index >= static_cast<int>(top.size())) continue;
    card.SetContent(top[index]);
    // The frame follows the guild's rank and not the card's index, so two guilds that share rank 1
    // both get the first frame.
    card.SetBackground(frameOf(top[index].Rank));
  }
  const GuildWarRankingGuildPageContentData self = contents_->GetSelfContent(true, true);
  view_->SelfCard().SetContent(self);
  view_->SelfCard().SetBackground(frameOf(self.Rank));
  view_->SetNextSeasonGroup(contents_->GetGroupName(self));
  view_->Show();
}

GuildWarRankingRewardContentViewDataBuilder::GuildWarRankingRewardContentViewDataBuilder() {
  const Fields data = DataAsset("social/guild_war_rewards");
  // A sprite missing from the asset becomes an empty Sprite, and a missing lastTopRank becomes 3.
  const auto sprite = [&data](std::string_view name) { return data.Has(name) ? data.Sprite(name) : Sprite(); };
  define_ = {.LastTopRank = data.Int("lastTopRank", 3),
             .Rank1Frame = sprite("rank1Frame"),
             .Rank2Frame = sprite("rank2Frame"),
             .Rank3Frame = sprite("rank3Frame"),
             .OtherRankFrame = sprite("otherRankFrame"),
             .Rank1Icon = sprite("rank1Icon"),
             .Rank2Icon = sprite("rank2Icon"),
             .Rank3Icon = sprite("rank3Icon")};
}

GuildWarRankingRewardContentViewData GuildWarRankingRewardContentViewDataBuilder::BuildData(
    const GuildRankAwardDefine& define) const {
  // The frame and icon are chosen by the first rank of the band alone, while the top look also
  // needs a band of one rank. A band from 2 to 2 is titled "2" and is top by the default limit; a
  // band from 4 to 10 is titled "4~10", is not top and has the common frame.
  const int start = define.StartRank;
  return {.IsTopRanking = start == define.EndRank && start <= define_.LastTopRank,
          .TopRankFrame = start == 1   ? define_.Rank1Frame
                          : start == 2 ? define_.Rank2Frame
                          : start == 3 ? define_.Rank3Frame
                                       : define_.OtherRankFrame,
          .TopRankingIcon = start == 3   ? define_.Rank3Icon
                            : start == 2 ? define_.Rank2Icon
                                         : define_.Rank1Icon,
          .RankingTitle = start == define.EndRank ? std::to_string(start)
                                                  : std::to_string(start) + "~" + std::to_string(define.EndRank),
          .RewardTitle = define.Title,
          .RewardDescription = define.Description,
          .AwardDefine = define.AwardDefine};
}

void GuildWarAreaRankingRewardPresenter::OpenPanel() {
  view_->Load([this] {
    GuildWarAreaRankingRewardView& view = view_->View();
    view.SetLocalization(texts_->GetTextByKey("GuildBattleGuildRankRewardsTitle"),
                         texts_->GetTextByKey("GuildWarRankingRewardRule"));
    view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
    // The Build methods append to the list, so it is emptied first to keep old rows out.
    view.DestroyContentObjects();
    view.BuildTotalRewardView(texts_->GetTextByKey("GuildWarGroupNameServer"),
                              texts_->GetTextByKey("RankedRewardAllServers"));
    // A copy, so that sorting leaves the order in the shared award model alone.
    std::vector<GroupLv> levels = awards_->GetDefine().Levels;
    // Highest level first: levels 1, 3, 2 are listed as 3, 2, 1. Equal levels keep the order they
    // came in, as do the awards inside each level.
    std::ranges::stable_sort(levels, std::greater<>{}, &GroupLv::Lv);
    std::vector<GuildWarRankingRewardViewData> groups;
    for (const GroupLv& level : levels) {
      GuildWarRankingRewardViewData group{texts_->GetTextByKey("GuildWarGroupNameLv") + std::to_string(level.Lv), {}};
      for (const GuildRankAwardDefine& award : level.Awards) group.ContentDatas.push_back(rows_->BuildData(award));
      groups.push_back(std::move(group));
    }
    view.BuildGroupRewardView(groups);
    view.Show();
  });
}

void GuildWarAreaRankingRewardPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->Destroy();
}

// Takes one stronghold of the rank to speak for them all, then follows its monster team to the
// team's HP.
int GuildWarHeroBagTutorialDataBuilder::TeamHp_(StrongholdRankType rank) const {
  return monsters_->GetMonsterTeamDefine(strongholds_->GetAnyStrongholdByRank(rank).MonsterTeamID).TeamHP;
}

GuildWarHeroBagTutorialData GuildWarHeroBagTutorialDataBuilder::GetData() const {
  using enum StrongholdRankType;
  // The values fill the struct by position, so their order must match its fields. All are strings,
  // so a swapped pair would compile and show up under the wrong heading.
  return {texts_->GetTextByKey("GuildBattleGameTipsTitle"),
          texts_->GetTextByKey("GuildBattleGameTipsExplain"),
          texts_->GetTextByKey("GuildBattleGameTipsSkillWeakenHP"),
          texts_->GetTextByKey("GuildBattleGameTipsSkillMaximumHP"),
          texts_->GetTextByKey("GuildBattleGameTipsCommon_1", TeamHp_(Common)),
          texts_->GetTextByKey("GuildBattleGameTipsRare_1", TeamHp_(Rare)),
          texts_->GetTextByKey("GuildBattleGameTipsEpic_1", TeamHp_(Epic)),
          texts_->GetTextByKey("GuildBattleGameTipsLeader_1", TeamHp_(Legendary))};
}

// Loads the stored build if there is one, and writes 0 when the load yields nothing. An existing
// record is kept, despite the name.
void SeenGuildWarHeroBagTutorialTxtModel::WriteDefaultData() {
  if (std::optional<int> seen = file_.TryLoad()) {
    seenBuild_ = *seen;
    return;
  }
  seenBuild_ = 0;
  file_.DeleteFile();
  file_.Save(0);
}

// Compares for equality, so a change of build in either direction makes the tips unseen again.
bool SeenGuildWarHeroBagTutorialTxtModel::CheckHasSeen() const {
  return seenBuild_ == GameVersionGetter::GetSVNNumber();
}

// Records rather than asks: it updates the value in memory and the file together, so CheckHasSeen
// is true from here on, also after a restart on the same build.
void SeenGuildWarHeroBagTutorialTxtModel::HasSeen() {
  seenBuild_ = GameVersionGetter::GetSVNNumber();
  file_.DeleteFile();
  file_.Save(seenBuild_);
}

void GuildWarHeroBagTutorialPresenter::CheckNeedOpen(CoolingDeckType deckType) {
  if (deckType != CoolingDeckType::Guild || seen_->CheckHasSeen()) return;
  // Recorded before the view is loaded, so a second call during the load returns early and doesn't
  // open the tips twice.
  seen_->HasSeen();
  view_->Load([this] {
    GuildWarHeroBagTutorialView& view = view_->View();
    view.RegisterOnClickExitButton([this] { view_->Destroy(); });
    view.SetData(data_->GetData());
    view.Show();
  });
}

void GuildWarAreaInfoPresenter::OpenPanel(int areaId) {
  // The ID is captured by value, so the callback doesn't depend on the argument still being alive.
  // The view's own close button just hides it; ClosePanel below destroys it.
  view_->Load([this, areaId] {
    GuildWarAreaInfoView& view = view_->View();
    view.SetContent(builder_->BuildAreaInfoViewInfo(areaId));
    view.SetHintPage(tips_->GetData());
    view.Show();
  });
}

void GuildWarAreaInfoPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->Destroy();
}

}  // namespace zandrel
