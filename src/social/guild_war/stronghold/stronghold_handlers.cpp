#include "social/guild_war/stronghold/stronghold_handlers.h"

#include <iterator>

#include "app/model/game_clock.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/decks/cooling_decks.h"
#include "net/protocols/guild/war.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

// Before the screen opens.

void GuildWarStrongholdPrepareOpenHandler::Open(const EnterStrongholdData& data, bool openFromBattleEnd) {
  const Callback<int> onState = [this, openFromBattleEnd](int result) { OnState_(result, openFromBattleEnd); };
  if (data.IsOpenFromCurrentSeason) return getState_->Send(data.AreaID, data.StrongholdID, onState);
  getLastState_->Send(data.AreaID, data.StrongholdID, onState);
}

void GuildWarStrongholdPrepareOpenHandler::OnState_(int result, bool openFromBattleEnd) {
  if (result != CallResult::kSuccess) {
    LogWarn(Format("Open Stronghold Failed, errorCode = {0}", result));
    popUp_->PopUpMessageWithKey(result == GuildWarStateResult::kGuildNotInWar ? "WarStateGuildNotExist"
                                : result == GuildWarStateResult::kNotInGuild  ? "GuildYouNotInTheGuild"
                                                                              : "WarStateStrongholdNotExist");
    return onSendFailedEvent_();
  }
  if (decks_->IsCoolingInfoExist(CoolingDeckType::Guild)) {
    if (!openFromBattleEnd) return onFlowEnd_();
    isCooling_->RegisterOnEndOfExecuted([this](int cooling) {
      if (cooling == CoolingDeckResult::kNoSuchDeck) popUp_->PopUpMessageWithKey("WarDeckUnableToFind");
      onFlowEnd_();
    });
    return isCooling_->SendProtocol(CoolingDeckType::Guild);
  }
  getDecks_->RegisterOnEndOfExecuted([this](int decks) {
    if (decks == 0) return onFlowEnd_();
    LogWarn(Format("Get CoolingDeckInfo Failed, errorCode = {0}", decks));
    popUp_->PopUpMessageWithKey("WarDeckUnableToFind");
    onSendFailedEvent_();
  });
  getDecks_->SendProtocol(CoolingDeckType::Guild);
}

// The screen.

void GuildWarStrongholdHandler::SetUp() {
  presenter_->SetUp();
  reward_->SetUp();
  presenter_->View().RegisterOnAwardsButtonClick([this] { reward_->Open(data_.AreaID, data_.StrongholdID); });
}

void GuildWarStrongholdHandler::OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd) {
  data_ = data;
  presenter_->OpenPanel(data, openFromBattleEnd);
}

void GuildWarStrongholdHandler::ClosePanel() {
  presenter_->ClosePanel();
  reward_->Close();
}

// The teams.

void GuildWarSelectTeamHandler::SetUp() {
  presenter_->SetUp();
  doubleCheck_->SetUp();
  // The bag edits a team the server holds: a slot past the answer's teams shows empty and has nothing to edit.
  view_->RegisterOnEditorTeamButtonClick([this] {
    const int team = presenter_->SelectingTeam();
    if (team >= 0 && team < std::ssize(decks_->GetPackage(CoolingDeckType::Guild).DeckSets))
      onNeedOpenHeroBagEvent_(team);
  });
  presenter_->RegisterOnClickBattleButton([this](TeamSlotState state, int team) {
    checkObserver_->RegisterOnCheckTeamStateEnd([this](int checked) { StartBattle_(checked); });
    checkObserver_->CheckTeamState(CoolingDeckType::Guild, state, team);
  });
}

void GuildWarSelectTeamHandler::OnOpenPanel(const EnterStrongholdData& data) {
  currentAreaId_ = data.AreaID;
  currentStrongHoldId_ = data.StrongholdID;
  presenter_->Open(data);
}

void GuildWarSelectTeamHandler::StartBattle_(int team) {
  const std::vector<DeckSet>& decks = decks_->GetPackage(CoolingDeckType::Guild).DeckSets;
  onNeedStartBattleEvent_({.AreaID = static_cast<std::uint8_t>(currentAreaId_),
                           .StrongholdID = currentStrongHoldId_,
                           .DeckID = At(decks, team).DeckID,
                           .GuildTag = guilds_->SelfGuildTag()});
}

// The notice of a rested team.

void GuildWarTeamCoolingTimeTxtModel::WriteDefaultData() {
  if (std::optional<int> seconds = file_.TryLoad()) {
    closestSeconds_ = *seconds;
    return;
  }
  SetClosestSeconds(0);
}

void GuildWarTeamCoolingTimeTxtModel::SetClosestSeconds(int seconds) {
  closestSeconds_ = seconds;
  file_.DeleteFile();
  file_.Save(seconds);
}

void GuildWarTeamCoolingAlertHandler::RecordNextCoolingTeamAlertTime() {
  int closest = 0;
  if (decks_->IsCoolingInfoExist(CoolingDeckType::Guild)) {
    for (int team = 0; team < parser_->GetCoolingDeckAmount(CoolingDeckType::Guild); ++team) {
      const int seconds = parser_->GetCoolingRemainSeconds(CoolingDeckType::Guild, team);
      if (seconds > 0 && (closest == 0 || seconds < closest)) closest = seconds;
    }
  }
  file_->SetClosestSeconds(closest);
}

void GuildWarTeamCoolingAlertHandler::ExecuteNextCoolingTeamAlert() {
  if (!guilds_->CheckSelfHaveGuild()) return;
  GuildWarStateTxtModel& state = *stateFile_;
  if (!state.TryLoadWarInfoFromFileSuccess()) return;
  const GuildWarInfo& war = state.GetWarInfo();
  if (war.WarState == WarStateType::Rest || war.CurrentAreaID == -1 || builder_->IsCurrentSeasonBattleComplete())
    return;
  // What was recorded may be old: the rest is measured again now.
  RecordNextCoolingTeamAlertTime();
  const int seconds = file_->GetClosestSeconds();
  if (seconds <= 0) return;
  if (clock_->GetRemainSecondWithServerTime(map_->GetCurrentNeedCheckExpiredTime()) < seconds) return;
  alerts_->LaunchAlert(seconds, texts_->GetTextByKey("MobileNotificationDeckCoolingDown"),
                       texts_->GetTextByKey("MobileNotificationGuildCrusade"));
}

// The members fighting there.

void GuildWarCombatantsHandler::GetAllCombatantsBattleState(const std::vector<std::string>& combatantsTags,
                                                            const EnterStrongholdData& data) {
  spectate_->RegisterOnReceiveSpectateBattleInfo([this, combatantsTags, data] {
    presenter_->RegisterOnSpectateButtonClick([this, data](const std::string& playerTag) {
      presenter_->Close();
      onStartSpectateBattle_();
      const PlayerBattleStateInfo state = battleStates_->GetPlayerBattleStateInfo(playerTag);
      prepareBattle_->StartSpectateGuildWarBattle(state.RoomID, state.PlayerIndex, data);
    });
    presenter_->RegisterOnClickExit([this] { ClosePanel(); });
    presenter_->Open(combatantsTags);
  });
  spectate_->GetSpectateBattleInfos({.CanJoinGuild = false, .PlayerTags = combatantsTags});
}

// The monster army.

void GuildWarMonsterArmyInfoHandler::OpenPanel(int areaId, int strongholdId) {
  presenter_->RegisterOnCloseButtonClick([this] { ClosePanel(); });
  presenter_->RegisterOnMonsterArmyDetailButtonClick([this](int heroId, int level) {
    heroDetail_->OpenPanel({.HeroID = heroId, .Type = HeroBagGroupType::Demo}, {.HeroLevel = level});
  });
  presenter_->OpenPanel(areaId, strongholdId);
}

// The member rankings.

void GuildWarStrongholdRankingHandler::SetUp() {
  contribPage_->SetUp();
  damagePage_->SetUp();
  switcher_->SetLocalization(texts_->GetTextByKey("GuildBattleStrongholdMemberRankingTitle"),
                             texts_->GetTextByKey("GuildBattleContributionTab"),
                             texts_->GetTextByKey("GuildBattleHighestDamageTab"));
  switcher_->RegisterOnClickTag([this](int tab) {
    currentPage_ = tab == 0 ? StrongholdRankingPage::Contrib : StrongholdRankingPage::TopDamage;
    OpenTargetPage_(currentPage_);
  });
  switcher_->RegisterOnClickExitButton([this] { ClosePanel(); });
  contribPage_->SetLocalization(texts_->GetTextByKey("GuildBattleTOP30Title"));
  damagePage_->SetLocalization(texts_->GetTextByKey("GuildBattleTOP5Title"));
}

void GuildWarStrongholdRankingHandler::OpenPanel(int areaId, int strongholdId) {
  areaID_ = areaId;
  strongholdID_ = strongholdId;
  switcher_->Show();
  switcher_->Select(currentPage_ == StrongholdRankingPage::Contrib ? 0 : 1);
  OpenTargetPage_(currentPage_);
}

void GuildWarStrongholdRankingHandler::OpenTargetPage_(StrongholdRankingPage page) {
  contribPage_->Hide();
  contribPage_->ClearAllSlot();
  damagePage_->Hide();
  damagePage_->ReleaseAllAssets();
  if (page == StrongholdRankingPage::Contrib) {
    contribPage_->SetContents(contribRows_->GetContents(areaID_, strongholdID_));
    return contribPage_->Show();
  }
  damagePage_->SetData(damageRows_->GetData(areaID_, strongholdID_));
  damagePage_->Show();
}

void GuildWarStrongholdRankingHandler::ClosePanel() {
  switcher_->Hide();
  contribPage_->Hide();
  contribPage_->ClearAllSlot();
  damagePage_->Hide();
  damagePage_->ReleaseAllAssets();
}

void GuildWarStrongholdRankingHandler::RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) {
  contribPage_->RegisterOnNeedOpenPlayerInfo(action);
  damagePage_->RegisterOnNeedOpenPlayerInfo(std::move(action));
}

}  // namespace zandrel
