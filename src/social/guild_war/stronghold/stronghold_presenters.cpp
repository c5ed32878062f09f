#include "social/guild_war/stronghold/stronghold_presenters.h"

#include <algorithm>
#include <functional>

#include "boosts/model/mastery.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "rewards/common_award_observer.h"
#include "social/guild_war/stronghold/select_team_views.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

// The screen.

void GuildWarStrongholdPresenter::SetUp() {
  view_->SetLanguage(
      {texts_->GetTextByKey("GuildBattleStrongholdInformation"), texts_->GetTextByKey("GuildBattleStrongholdReward"),
       texts_->GetTextByKey("GuildBattleStrongholdGuildCrusade"),
       texts_->GetTextByKey("GuildBattleStrongholdAddPointsTime"), texts_->GetTextByKey("GuildBattleStrongholdRanking"),
       texts_->GetTextByKey("GuildBattleStrongholdClear"), texts_->GetTextByKey("BattleRuneInfoTitle")});
}

void GuildWarStrongholdPresenter::OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd) {
  eventInvoker_.CancelAllInvoke();
  areaID_ = data.AreaID;
  strongholdID_ = data.StrongholdID;
  const StrongholdState state = map_->GetStrongholdState(areaID_, strongholdID_);
  const StrongholdViewInfo info = builder_->BuildStrongholdViewInfo(areaID_, state, openFromBattleEnd);
  view_->RegisterOnCloseButtonClick([this, data] { onCloseButtonClick_(data); });
  view_->RegisterOnPlayClearAnim([this] { sounds_->Play(SoundClip::StrongholdClear); });
  view_->SetContent(info);
  view_->Show();
  combatants_ = state.Combatants;
  canCheckExpired_ = true;
  endDate_ = info.EndDate;
  UpdateRemainTime_();
}

void GuildWarStrongholdPresenter::UpdateRemainTime_() {
  if (!canCheckExpired_) return;
  view_->UpdateRemainTime(builder_->GetRemainTime(endDate_));
  if (builder_->CheckTimeIsExpired(endDate_)) {
    view_->EnableRemainTimeObj(false);
    return;
  }
  view_->EnableRemainTimeObj(true);
  eventInvoker_.Invoke(this, &GuildWarStrongholdPresenter::UpdateRemainTime_, 1.f);
}

void GuildWarStrongholdPresenter::ClosePanel() {
  canCheckExpired_ = false;
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  view_->ReleaseAllAssets();
}

void GuildWarStrongholdRewardPresenter::SetUp() {
  view_->SetTxtDefine(texts_->GetTextByKey("GuildBattleStrongholdRewardTitle"),
                      texts_->GetTextByKey("GuildBattleRewardRemindInfo"),
                      texts_->GetTextByKey("GuildBattleRewardMailboxInfo"));
  view_->RegisterOnClickExit([this] { Close(); });
}

void GuildWarStrongholdRewardPresenter::Open(int areaId, int strongholdId) {
  const StrongholdDefine define = defines_->GetStrongholdDefine(areaId, strongholdId);
  awards_->FillTile(
      view_->Award(),
      AwardDefine{.AwardType = define.AwardType, .AwardItemID = define.AwardID, .AwardNumber = define.AwardNumber});
  view_->SetStrongStateType(map_->GetStrongholdState(areaId, strongholdId).State);
  view_->Show();
}

// The teams.

void GuildWarSelectTeamPresenter::SetUp() {
  view_->SetUp();
  view_->RegisterOnClickSlotEvent([this](int team) { SelectTeam(team); });
  view_->RegisterOnClickStartBattleButton([this] {
    onClickBattleButton_(parser_->GetTeamSlotState(CoolingDeckType::Guild, selectingTeam_), selectingTeam_);
  });
  view_->RegisterOnClickNotAllowedButton(
      [this] { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GuildWarUnableToFightInfo"}); });
  view_->SetLocalizationTexts({texts_->GetTextByKey("GuildBattleStrongholdEditDeckButton"),
                               texts_->GetTextByKey("GuildBattleStrongholdCompleted"),
                               texts_->GetTextByKey("GuildBattleStrongholdBattleButton"),
                               texts_->GetTextByKey("GuildBattleStrongholdUnopenedButton"),
                               texts_->GetTextByKey("GuildWarUnableToFightButton"),
                               texts_->GetTextByKey("GuildBattleMapClosed")});
}

void GuildWarSelectTeamPresenter::Open(const EnterStrongholdData& data) {
  view_->SetStartBattleButtonState(builder_->GetStartBattleButtonState(data));
  RefreshTeamSlots();
  SelectTeam(selectingTeam_);
}

void GuildWarSelectTeamPresenter::RefreshTeamSlots() {
  const int teams = std::min(kTeamAmount, parser_->GetCoolingDeckAmount(CoolingDeckType::Guild));
  for (int team = 0; team < kTeamAmount; ++team) {
    const TeamSlotState state =
        team < teams ? parser_->GetTeamSlotState(CoolingDeckType::Guild, team) : TeamSlotState::Empty;
    view_->SetState(team, state, team < teams && mastery_->IsCoolingDeckNeedToTip(CoolingDeckType::Guild, team));
    displayStates_[team] = state;
    if (state == TeamSlotState::Cooling) {
      view_->SetCoolingTime(team, parser_->GetDisplayCoolingTime(CoolingDeckType::Guild, team));
    }
    if (state == TeamSlotState::Empty) continue;
    const int leader = parser_->FindFirstHeroInTeam(CoolingDeckType::Guild, team);
    view_->SetTeamLeaderAvatar(
        {skins_->GetSelfHeroHeadIcon(leader), heroes_->GetHeroInfo(leader, HeroTransState::Normal).HeroFrame}, team);
  }
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, &GuildWarSelectTeamPresenter::UpdateCooling_, 1.f);
}

void GuildWarSelectTeamPresenter::UpdateCooling_() {
  for (int team = 0; team < kTeamAmount; ++team) {
    if (displayStates_[team] != TeamSlotState::Cooling) continue;
    const TeamSlotState state = parser_->GetTeamSlotState(CoolingDeckType::Guild, team);
    if (state == TeamSlotState::Cooling) {
      view_->SetCoolingTime(team, parser_->GetDisplayCoolingTime(CoolingDeckType::Guild, team));
      continue;
    }
    view_->SetState(team, state, mastery_->IsCoolingDeckNeedToTip(CoolingDeckType::Guild, team));
    displayStates_[team] = state;
  }
  eventInvoker_.Invoke(this, &GuildWarSelectTeamPresenter::UpdateCooling_, 1.f);
}

void GuildWarSelectTeamPresenter::SelectTeam(int team) {
  selectingTeam_ = team;
  view_->UnSelectAllSlot();
  view_->Select(team);
}

}  // namespace zandrel
