/*
 * Finds the shortest rest left among the guild teams, keeps it in a small file and launches an
 * alert for it. The handler measures, stores the result through the text model and reads it back
 * from there, so that model holds the one shared value.
 */
#include "social/guild_war/stronghold/team_cooling_alert.h"

#include <iterator>

#include "framework/localization/localization.h"

namespace zandrel {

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
      // A team with 0 or less has rested and is skipped. Remainders of 0, 500 and 120 take closest
      // from 0 to 500 to 120.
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
  // No alert if the map's time runs out first, as with 300 seconds left there and 600 of rest.
  if (clock_->GetRemainSecondWithServerTime(map_->GetCurrentNeedCheckExpiredTime()) < seconds) return;
  alerts_->LaunchAlert(seconds, texts_->GetTextByKey("MobileNotificationDeckCoolingDown"),
                       texts_->GetTextByKey("MobileNotificationGuildCrusade"));
}

}  // namespace zandrel
