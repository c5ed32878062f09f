#include "social/guild_war/stronghold/stronghold_facade.h"

#include <algorithm>

#include "app/lifecycle/alert_facade.h"
#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "battle/spectating/model/battle_states.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "boosts/model/mastery.h"
#include "boosts/model/rune_tables.h"
#include "boosts/rune_facade.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "lobby/prepare_battle_observer.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/decks/cooling_decks.h"
#include "net/protocols/guild/war.h"
#include "rewards/common_award_observer.h"
#include "social/guild/model/guild_chat_cache.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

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

void GuildWarCombatantsPresenter::SetUp() {
  view_->SetLocalization(texts_->GetTextByKey("GuildBattleMembersUnderFight"),
                         texts_->GetTextByKey("GuildBattleNoMembersFight"));
}

void GuildWarCombatantsPresenter::Open(const std::vector<std::string>& combatantsTags) {
  view_->ClearAllSlot();
  view_->SetNoOneBattingActive(combatantsTags.empty());
  std::vector<GuildWarCombatantCardData> cards;
  for (const std::string& tag : combatantsTags) {
    const SeenPlayerData seen = seenPlayers_->GetSeenPlayerByPTag(tag);
    cards.push_back(
        {tag, skins_->GetHeroHeadIconByAvatarID(seen.AvatarId), seen.Name, texts_->GetTextByKey("GuildWatchButton")});
  }
  view_->SetContent(cards);
  view_->Show();
}

void GuildWarCombatantsPresenter::Close() {
  view_->ClearAllSlot();
  view_->Hide();
}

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

// The monster army and the runes.

void GuildWarMonsterArmyInfoPresenter::OpenPanel(int areaId, int strongholdId) {
  view_->SetLanguage(texts_->GetTextByKey("GuildBattleDemonArmyInfo"));
  view_->Show();
  const GuildWarMonsterArmyInfoViewInfo info = builder_->BuildMonsterArmyInfoViewInfo(areaId, strongholdId);
  view_->SetContent(
      info, [this, info] { onArcane_(info.ArcaneID, info.ArcaneLevel); },
      [this](const MonsterArmyViewInfo& hero) { onHero_(hero.HeroID, hero.HeroLevel); });
}

void GuildWarMonsterArmyInfoHandler::OpenPanel(int areaId, int strongholdId) {
  presenter_->RegisterOnCloseButtonClick([this] { ClosePanel(); });
  presenter_->RegisterOnMonsterArmyDetailButtonClick([this](int heroId, int level) {
    heroDetail_->OpenPanel({.HeroID = heroId, .Type = HeroBagGroupType::Demo}, {.HeroLevel = level});
  });
  presenter_->OpenPanel(areaId, strongholdId);
}

void StrongholdRuneListPresenter::SetUp() { view_->SetLocalization(texts_->GetTextByKey("GuildWarStrongholdRune")); }

void StrongholdRuneListPresenter::OpenPanel(int areaId, int strongholdId) {
  const StrongholdRuneDefine& runes = defines_->GetStrongholdDefine(areaId, strongholdId).StrongholdRuneDefine;
  StrongholdRuneListData data{
      texts_->GetTextByKey("GuildWatchOpponentParty"), texts_->GetTextByKey("GuildWatchOurParty"), {}, {}};
  for (int rune : runes.OpponentRunes) data.OppoRunes.push_back(runes_->GetPropertyData(rune));
  for (int rune : runes.SelfRunes) data.SelfRunes.push_back(runes_->GetPropertyData(rune));
  view_->Build(data);
  view_->Show();
}

// The member rankings.

namespace {

struct Who {
  std::string Name;
  int AvatarID = 0;
};

Who WhoIs(const GuildLocalModel& guilds, const SeenPlayerTxtModel& seen, const std::string& tag) {
  if (guilds.CheckPlayerInSelfGuild(tag)) {
    const GuildMemberInfo member = guilds.GetInSelfGuildMemberInfoByPTag(tag);
    return {member.Name, member.AvatarID};
  }
  const SeenPlayerData player = seen.GetSeenPlayerByPTag(tag);
  return {player.Name, player.AvatarId};
}

}  // namespace

std::vector<StrongholdContribPageContent> StrongholdContribPageContentBuilder::GetContents(int areaId,
                                                                                           int strongholdId) const {
  std::vector<ContribRecord> records = map_->GetStrongholdState(areaId, strongholdId).PlayerContrib;
  std::ranges::stable_sort(records, std::greater<>{}, &ContribRecord::Contrib);
  std::vector<StrongholdContribPageContent> rows;
  for (const ContribRecord& record : records) {
    const Who who = WhoIs(*guilds_, *seenPlayers_, record.PlayerTag);
    rows.push_back({.Rank = static_cast<int>(rows.size()) + 1,
                    .Avatar = skins_->GetHeroHeadIconByAvatarID(who.AvatarID),
                    .Name = who.Name,
                    .Score = record.Contrib,
                    .BattleTimes = texts_->GetTextByKey("GuildBattleCount_1", record.Count),
                    .PlayerTag = record.PlayerTag,
                    .IsSelf = record.PlayerTag == account_->FriendInviteCode});
  }
  return rows;
}

StrongholdDamageTopPageData StrongholdDamageTopPageBuilder::GetData(int areaId, int strongholdId) const {
  StrongholdDamageTopPageData data{
      areaArtists_->GetAreaBannerObject(areaId), builder_->GetLeaderAvatarID(areaId, strongholdId), {}};
  for (const PlayerDamage& record : map_->GetStrongholdState(areaId, strongholdId).Top5Damage) {
    const Who who = WhoIs(*guilds_, *seenPlayers_, record.PlayerTag);
    data.Contents.push_back({.Rank = record.Rank,
                             .Avatar = skins_->GetHeroHeadIconByAvatarID(who.AvatarID),
                             .Name = who.Name,
                             .Score = record.Damage,
                             .Rating = ranks_->GetRankSprite(record.Damage),
                             .PlayerTag = record.PlayerTag,
                             .IsSelf = record.PlayerTag == account_->FriendInviteCode});
  }
  return data;
}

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

// The facade.

void GuildWarStrongholdFacade::SetUp() {
  selectTeam_->SetUp();
  stronghold_->SetUp();
  ranking_->SetUp();
  combatants_->SetUp();
  checkBeforeBattle_->SetUp();
  selectTeam_->RegisterOnClickStartBattleEvent(
      [this](const EnterGuildWarData& entry) { OnClickStartBattleEvent_(entry); });
}

void GuildWarStrongholdFacade::OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd) {
  prepare_->RegisterOnFlowEnd([this, data, openFromBattleEnd] {
    coolingAlert_->RecordNextCoolingTeamAlertTime();
    OpenPanelDirectly_(data, openFromBattleEnd);
  });
  prepare_->RegisterOnSendFailed([onFailed = onOpenFailed_] { onFailed(); });
  prepare_->Open(data, openFromBattleEnd);
}

void GuildWarStrongholdFacade::OpenPanelDirectly_(const EnterStrongholdData& data, bool openFromBattleEnd) {
  GuildWarStrongholdPresenter& presenter = stronghold_->Presenter();
  GuildWarStrongholdView& view = presenter.View();
  view.RegisterOnRankingBoardButtonClick([this, data] { ranking_->OpenPanel(data.AreaID, data.StrongholdID); });
  view.RegisterOnCombatantsButtonClick([this, data] {
    combatants_->RegisterOnStartSpectateBattle([this] { onNeedCloseAllGuildWarPanelEvent_(); });
    combatants_->GetAllCombatantsBattleState(stronghold_->Presenter().Combatants(), data);
  });
  view.RegisterOnMonsterArmyInfoButtonClick([this, data] { onMonsterButton_(data.AreaID, data.StrongholdID); });
  view.RegisterOnClickRuneBtn([this, data] { onRuneButton_(data.AreaID, data.StrongholdID); });
  presenter.RegisterOnCloseButtonClick([this](const EnterStrongholdData& closed) {
    stronghold_->ClosePanel();
    onCloseButtonClick_(closed);
  });
  stronghold_->OpenPanel(data, openFromBattleEnd);
  selectTeam_->OnOpenPanel(data);
  onOpenSuccess_();
}

void GuildWarStrongholdFacade::OnClickStartBattleEvent_(const EnterGuildWarData& entry) {
  runes_->RegisterOnSelectRunesOver([this, entry] {
    prepareBattle_->StartGuildWarBattle(entry);
    onNeedCloseAllGuildWarPanelEvent_();
  });
  runes_->OpenSelectRunesPanel(entry.DeckID);
}

void GuildWarStrongholdFacade::ClosePanel() {
  stronghold_->ClosePanel();
  selectTeam_->OnClosePanel();
  ranking_->ClosePanel();
  combatants_->ClosePanel();
}

void GuildWarStrongholdFacade::BackFromHeroBag(int lastSeenTeam) {
  selectTeam_->RefreshTeamSlots();
  selectTeam_->SelectTeam(lastSeenTeam);
}

void GuildWarStrongholdFacade::OnUpdate(float deltaTime) {
  selectTeam_->OnUpdate(deltaTime);
  stronghold_->OnUpdate(deltaTime);
}

void GuildWarStrongholdFacade::StartOnPauseProcess() { coolingAlert_->ExecuteNextCoolingTeamAlert(); }

}  // namespace zandrel
