/*
 * Gives the winner's hero a closing portrait, line and voice if it wears a skin, and otherwise
 * ends the phase at once. StartFlow takes the winner from GameResultBuilder, fills the view and
 * waits for the length of its show animation before Finish_ cleans up and reports OnOver.
 */
#include "battle/replay/ending/final_attack.h"

#include "battle/model/state/player_info.h"
#include "battle/model/values/replay_values.h"
#include "framework/audio/game_audio.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

REGISTER_VIEW(FinalAttackView)

void FinalAttackView::SetData(const FinalAttackViewData& data) {
  heroName_->SetText(data.HeroName);
  lines_->SetText(data.Lines);
  SetPortraitAvatarID(data.AvatarId);
  ShowWithPortrait();
}

PlayerType GameResultBuilder::GetWinner() const {
  // Against a monster the life totals are not compared: Self wins only if the damage has killed
  // it.
  const bool selfWins = playerInfo_->CheckPlayerIsMonster(PlayerType::Opponent1)
                            ? MonsterIsDead_(PlayerType::Opponent1)
                            : values_->GetSelfInfo().Hp.GetCurrent() > values_->GetOpponentInfo().Hp.GetCurrent();
  return selfWins ? PlayerType::Self : PlayerType::Opponent1;
}

bool GameResultBuilder::LoserIsNotALivingMonster(PlayerType loser) const {
  return !playerInfo_->CheckPlayerIsMonster(loser) || MonsterIsDead_(loser);
}

bool GameResultBuilder::MonsterIsDead_(PlayerType monster) const {
  // The target of the damage tween is read, so the answer does not depend on how far the shown
  // number has counted. A remaining rate of 1 still means alive, 0 means dead.
  const int damage = ToInt(values_->GetPlayerInfo(monster).TotalDamage.GetTarget());
  return playerInfo_->GetStrongholdRemainOccupancyRate(damage) < 1;
}

void FinalAttackHandler::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  view_->ReleasePortrait();
  view_->Hide();
}

void FinalAttackHandler::StartFlow() {
  const PlayerType winner = gameResult_->GetWinner();
  const int heroId = GetRowResult_(winner).HeroSlot.Hero.HeroID;
  const std::vector<HeroSkinState>& skins = playerInfo_->GetPlayerInfo(winner).HeroSkins;
  // GetWinner has already settled this for a monster playing as Opponent1, so the second test can
  // fail only when the loser is a living monster on Self's side.
  const bool hasLastWord = skins_->CheckHeroHasEquippedSkin(heroId, skins) &&
                           gameResult_->LoserIsNotALivingMonster(PlayerTypeConverter::GetEnemy(winner));
  if (!hasLastWord) return phase_.OnOver();

  // The lethal blow has slowed time down.
  timeScale_->BattleSpeedRecovery();
  const int avatarId = HeroSkinIDConverter::GetHeroAvatarID(heroId, skins);
  view_->SetData({avatarId, heroes_->GetHeroName(heroId), lines_->GetHeroSkinLines(avatarId)});
  sounds_->PlayHeroVoice(heroId, HeroVoiceType::FinalAttack);
  eventInvoker_.Invoke(this, &FinalAttackHandler::Finish_, view_->GetShowClipLength());
}

void FinalAttackHandler::Finish_() {
  ForceQuit();
  phase_.OnOver();
}

}  // namespace zandrel
