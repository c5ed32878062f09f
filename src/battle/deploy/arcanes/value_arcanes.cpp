/*
 * Shows how arcanes change attack, life, mana, switches and position buffs. The listeners set up
 * here ignore answers outside the deploy phase. An own use waits for its launch to end before the
 * change is shown, while an opponent's change follows at once, as that launch takes no callback.
 */
#include "battle/deploy/arcanes/value_arcanes.h"

#include "battle/deploy/arcanes/value_changes.h"
#include "battle/deploy/heroes/row_presenter.h"
#include "battle/hud/buffs/pos_buffs.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/model/state/player_info.h"
#include "battle/replay/services/buff_observer.h"

namespace zandrel {

void ArcaneHeroAtkChangeHandler::SetUp() {
  const auto increaseBy = [this](PlayerType user) {
    // The user and the value are captured by copy, because an own change runs only after the
    // launch, when this call has long returned.
    return WhileDeploying_([=, this](float multi) { OnUse_(user, [=, this] { attack_->ChangeAtk(user, multi); }); });
  };
  const auto decreaseBy = [this](PlayerType user) {
    // The panel and the launch belong to the user, but the weakening goes to the other side.
    const PlayerType victim = PlayerTypeConverter::GetEnemy(user);
    return WhileDeploying_([=, this](float multi) { OnUse_(user, [=, this] { Weaken_(victim, multi); }); });
  };
  increase_->RegisterOnSelfUseArcaneEvent(increaseBy(PlayerType::Self));
  increase_->RegisterOnOpponentUseArcaneEvent(increaseBy(PlayerType::Opponent1));
  decrease_->RegisterOnSelfUseArcaneEvent(decreaseBy(PlayerType::Self));
  decrease_->RegisterOnOpponentUseArcaneEvent(decreaseBy(PlayerType::Opponent1));
}

void ArcaneHeroAtkChangeHandler::OnUse_(PlayerType user, Callback<> showChange) {
  RefreshPanel_(user);
  if (user == PlayerType::Self) return ShowOwnUse_(std::move(showChange));
  ShowOpponentUse_();
  showChange();
}

void ArcaneHeroAtkChangeHandler::Weaken_(PlayerType victim, float multi) {
  // A ward stops the change entirely, so the attack keeps its value.
  if (!TryWardOff_(victim)) attack_->ChangeAtk(victim, multi);
}

// Plays the ward's animations as part of the check, so it should be asked only once for each use.
bool ArcaneHeroAtkChangeHandler::TryWardOff_(PlayerType victim) {
  if (!playerInfo_->GetPlayerInfo(victim).HasTeamBuff(TeamBuffType::TeamBuffDeBuffWard)) return false;
  buffs_->PlayDeBuffWardWorkAnim(victim);
  buffs_->PlayActiveBuffAnim(victim, 0, BuffType::DeBuffWard);
  return true;
}

void ArcaneHeroAtkChangeHandler::ShowResumedUse_(PlayerType side, const ArcaneRecord& record) {
  // On a resume only the icon is shown, without running the change again. An increase belongs to
  // the user's side; the other skill of this handler is a decrease and goes to the enemy, whose
  // ward is asked as in live play.
  if (record.SkillType == ArcaneSkillType::IncAllHeroAtk) return attack_->PlayBuffIcon(side, record.EffectValue);
  const PlayerType victim = PlayerTypeConverter::GetEnemy(side);
  if (!TryWardOff_(victim)) attack_->PlayBuffIcon(victim, record.EffectValue);
}

void ArcaneLifeChangeHandler::SetUp() {
  const auto listenTo = [this](auto& answer) {
    // One listener serves both sides, since the data names the player it is about.
    const auto onUse = WhileDeploying_([this](const DeployingLifeTweeningData& data) { OnUse_(data); });
    answer.RegisterOnSelfUseArcaneEvent(onUse);
    answer.RegisterOnOpponentUseArcaneEvent(onUse);
  };
  listenTo(*heal_);
  listenTo(*shield_);
  listenTo(*mana_);
}

void ArcaneLifeChangeHandler::OnUse_(const DeployingLifeTweeningData& data) {
  // The gauge drops by the arcane's price at once; what the arcane gives back runs up afterwards.
  panels_->RefreshArcaneManaFromServer(data.PlayerType);
  // Sets the gauge to where the coming change starts. Without a mana change the refreshed value
  // stays.
  if (data.ManaChangedValue != 0) panels_->ForceSetManaValue(data.PlayerType, data.DirtyMana);

  if (data.PlayerType == PlayerType::Self) return ShowOwnUse_([this, data] { life_->StartLiveChange(data); });
  ShowOpponentUse_();
  life_->StartLiveChange(data);
}

void ArcaneAddSwitchCardHandler::SetUp() {
  answer_->RegisterOnSelfUseArcaneEvent(WhileDeploying_([this] {
    // Only the mana is refreshed at once; the rest of the panel waits for the end of the launch.
    panels_->RefreshArcaneManaFromServer(PlayerType::Self);
    ShowOwnUse_([this] { RefreshPanel_(PlayerType::Self); });
  }));
  answer_->RegisterOnOpponentUseArcaneEvent(WhileDeploying_([this] {
    ShowOpponentUse_();
    RefreshPanel_(PlayerType::Opponent1);
  }));
}

void ArcanePositionBuffHandler::SetUp() {
  answer_->RegisterOnSelfUseArcaneEvent(WhileDeploying_([this] {
    RefreshPanel_(PlayerType::Self);
    ShowOwnUse_([this] {
      // The rows are refreshed before the event, so that its listeners find the new buffs in
      // place.
      rows_->RefreshPosBuffFromServer();
      onUsedArcane_();
    });
  }));
  answer_->RegisterOnOpponentUseArcaneEvent(WhileDeploying_([this] {
    ShowOpponentUse_();
    ShowOpponentBuffs_();
  }));
}

void ArcanePositionBuffHandler::ShowOpponentBuffs_() {
  RefreshPanel_(PlayerType::Opponent1);
  opponentPosBuffs_->UpdateBuffFromServer();
}

void ArcanePositionBuffHandler::ShowResumedUse_(PlayerType side, const ArcaneRecord&) {
  // Covers the opponent's buffs only; an own use is noted by the caller and nothing else is shown
  // here.
  if (side == PlayerType::Opponent1) ShowOpponentBuffs_();
}

}  // namespace zandrel
