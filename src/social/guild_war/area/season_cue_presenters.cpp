#include "social/guild_war/area/season_cue_presenters.h"

#include "framework/localization/localization.h"
#include "social/guild_war/area/ranking_reward_presenters.h"
#include "social/guild_war/area/season_cue_views.h"
#include "social/guild_war/boards/ranking_builders.h"

namespace zandrel {

template <class View>
void GuildWarPhaseCuePresenter<View>::OpenPanel() {
  view_->Load([this] {
    View& view = view_->View();
    const bool isRest = std::is_same_v<View, GuildWarStartRestView>;
    if (isRest) {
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
    eventInvoker_.Invoke([this] { ClosePanel(); }, showAnimTime_);
    canUpdate_ = true;
  });
}

template <class View>
void GuildWarPhaseCuePresenter<View>::ClosePanel() {
  canUpdate_ = false;
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->Destroy();
}

template class GuildWarPhaseCuePresenter<GuildWarStartRestView>;
template class GuildWarPhaseCuePresenter<GuildWarStartBattleView>;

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
    seenComplete_->SetAlreadySeen(map_->GetWarInfo().SeasonID);
  });
}

void GuildWarBattleCompletePresenter::ClosePanel_() {
  delayOpenInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->Destroy();
}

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
  const auto frameOf = [&](int rank) {
    return rank == 1   ? frames.Rank1Frame
           : rank == 2 ? frames.Rank2Frame
           : rank == 3 ? frames.Rank3Frame
                       : frames.OtherRankFrame;
  };
  for (int index = 0; index < view_->TopCardCount(); ++index) {
    GuildWarRankingGuildPageContentView& card = view_->TopCard(index);
    card.GetObject().SetActive(index < static_cast<int>(top.size()));
    if (index >= static_cast<int>(top.size())) continue;
    card.SetContent(top[index]);
    card.SetBackground(frameOf(top[index].Rank));
  }
  const GuildWarRankingGuildPageContentData self = contents_->GetSelfContent(true, true);
  view_->SelfCard().SetContent(self);
  view_->SelfCard().SetBackground(frameOf(self.Rank));
  view_->SetNextSeasonGroup(contents_->GetGroupName(self));
  view_->Show();
}

}  // namespace zandrel
