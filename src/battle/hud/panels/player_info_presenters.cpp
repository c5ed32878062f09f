/*
 * Fills the panels from three sources: the server's state, the tweened values of the animations
 * before the replay, and the replay's own values. PlayerInfoPresenter does this for an ordinary
 * player, and BossInfoPresenter replaces the steps about life, since a boss shows a stronghold's
 * occupancy and a damage rank instead. The replay's values have to be recorded from the server's
 * state before they are shown. PlayerTotalDamagePresenter handles the separate damage figure of
 * event battles.
 */
#include "battle/hud/panels/player_info_presenters.h"

#include "battle/hud/panels/player_info_views.h"
#include "battle/model/state/player_info.h"
#include "battle/model/values/deploy_values.h"
#include "battle/model/values/replay_values.h"
#include "framework/audio/game_audio.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {
namespace {

int Shown(const TweeningFloat& value) { return ToInt(value.GetCurrent()); }

// Tweened values are fractions on their way, so all three are turned into whole numbers for the
// bar.
void ShowOn(BarView& bar, const TweeningFloat& value) {
  bar.SetValues(ToInt(value.GetMax()), ToInt(value.GetCurrentMax()), Shown(value));
}

// Seeds a replay value together with its two ceilings. Values without a ceiling, such as the lock
// counts, use SetAllValue alone.
void Start(TweeningFloat& value, int max, int currentMax, int current) {
  value.SetMax(max);
  value.SetCurrentMax(currentMax);
  value.SetAllValue(current);
}

}  // namespace

PlayerInfoPresenter::PlayerInfoPresenter(PlayerType side, PlayerInfoViewBase& view) : side_(side), view_(view) {}

PlayerInfoViewBase& PlayerInfoPresenter::View() const { return *view_; }

void PlayerInfoPresenter::Show() {
  view_->Show();
  // A panel that stays on screen would otherwise go on throbbing after its player has healed.
  if (isAlmostDead_) view_->PlayHpIdleAnim();
  // With the flag cleared, the next refresh of life judges afresh and starts the throbbing again
  // if the player is still near death.
  isAlmostDead_ = false;
}

void PlayerInfoPresenter::Hide() {
  view_->Hide();
  isAlmostDead_ = false;
}

void PlayerInfoPresenter::SetGameStartPlayerInfo(const std::string& playerName) {
  const PlayerInfoData& info = Server_();
  view_->Initialize();
  view_->SetLeaderImage(skins_->GetHeroHeadIcon(info.LeaderHeroID, info.HeroSkins));
  view_->SetPlayerName(playerName);
  // The shield opens empty, whatever the server holds; its real figure comes with
  // RefreshDisplayValuesFromServerData.
  view_->Shield().SetValues(info.MaxShield, info.CurrentMaxShield, 0);
  view_->Mana().SetMax(info.MaxPokerMana);
  view_->SetArcaneIcon(arcaneIcons_->GetArcaneIconById(info.ArcaneSkillID));
  view_->SetBloodMutationEfxActive(false);
  view_->SetFortifiedShieldEfxActive(false);
  // Life comes through a step of its own, here and in the two refreshes below, so that a boss can
  // replace it and share the rest.
  ShowStartLife_();
}

void PlayerInfoPresenter::RefreshDisplayValuesFromServerData() {
  const PlayerInfoData& info = Server_();
  view_->Shield().SetValues(info.MaxShield, info.CurrentMaxShield, info.CurrentShield);
  RefreshArcaneManaFromServer();
  RefreshSwitchPokerFromServer();
  // SetCount shows or hides the padlock with the count. The replay only changes the number, so the
  // padlock stays as this refresh left it.
  view_->ArcaneLock().SetCount(info.LockArcaneCount);
  view_->SwitchPokerLock().SetCount(info.LockSwitchPoker);
  RefreshTeamBuffStateFromServer();
  ShowServerLife_();
}

void PlayerInfoPresenter::RefreshBattleResultAllInfo() {
  const PlayerBattleResultInfoData& values = Replay_();
  ShowOn(view_->Shield(), values.Shield);
  ForceSetManaValue(Shown(values.PokerMana));
  view_->Switches().SetSwitchPokerCount(Shown(values.SwitchPokerAmount), limits_->SwitchPokerLimit);
  view_->ArcaneLock().SetCountButCanNotClose(Shown(values.LockArcaneCount));
  view_->SwitchPokerLock().SetCountButCanNotClose(Shown(values.LockSwitchPoker));
  view_->SetBloodMutationEfxActive(values.HasBloodMutation);
  view_->SetFortifiedShieldEfxActive(values.HasFortifiedShield);
  ShowReplayLife_();
}

void PlayerInfoPresenter::RefreshLifeStage(LifeStage /*stage*/, const LifeTweeningInfoData& values) {
  ShowOn(view_->Hp(), values.Hp);
  ShowOn(view_->Shield(), values.Shield);
  ForceSetManaValue(Shown(values.Mana));
  // The tweened life is measured against the server's current maximum and not against the maximum
  // in the tween.
  SwitchDyingEffect_(values.Hp.GetCurrent(), Server_().CurrentMaxHP);
}

void PlayerInfoPresenter::RefreshArcaneManaFromServer() { ForceSetManaValue(Server_().CurrentPokerMana); }

void PlayerInfoPresenter::RefreshSwitchPokerFromServer() {
  view_->Switches().SetSwitchPokerCount(Server_().SwitchPokerCount, limits_->SwitchPokerLimit);
}

void PlayerInfoPresenter::RefreshTeamBuffStateFromServer() {
  view_->SetBloodMutationEfxActive(Server_().HasTeamBuff(TeamBuffType::TeamBuffBloodMutation));
  view_->SetFortifiedShieldEfxActive(Server_().HasTeamBuff(TeamBuffType::TeamBuffFortifiedShield));
}

// Mana from the server, the tweens and the replay all passes through here, so the gauge gets the
// battle's limit along with each figure and can tell when it is over.
void PlayerInfoPresenter::ForceSetManaValue(int mana) { view_->Mana().SetCurrent(mana, limits_->ManaLimit); }

// Copies the server's state into the replay's values as their starting point. Without it the
// replay would go on from whatever the last one left there.
void PlayerInfoPresenter::RecordPlayerInfoToBattleResultInfoData() {
  const PlayerInfoData& info = Server_();
  PlayerBattleResultInfoData& values = Replay_();
  // The floor depends on the kind of player: a boss answers with its full life.
  values.Hp.SetMin(MinimumReplayHp_());
  Start(values.Hp, info.MaxHP, info.CurrentMaxHP, info.CurrentHP);
  Start(values.Shield, info.MaxShield, info.CurrentMaxShield, info.CurrentShield);
  // The ceiling is the battle's limit and not MaxPokerMana, the arcane's cost, because mana goes
  // on gathering past that cost.
  Start(values.PokerMana, limits_->ManaLimit, limits_->ManaLimit, info.CurrentPokerMana);
  Start(values.SwitchPokerAmount, limits_->SwitchPokerLimit, limits_->SwitchPokerLimit, info.SwitchPokerCount);
  values.LockArcaneCount.SetAllValue(info.LockArcaneCount);
  values.LockSwitchPoker.SetAllValue(info.LockSwitchPoker);
  values.TotalDamage.SetAllValue(info.TotalDamage);
  // Begins at 0 instead of at a server figure, and the row's effects are cleared with it, so
  // nothing carries over from an earlier replay.
  values.GeneralAtk.SetAllValue(0);
  values.RowTweenInfo.ResetBattleEffect();
  values.HasBloodMutation = info.HasTeamBuff(TeamBuffType::TeamBuffBloodMutation);
  values.HasFortifiedShield = info.HasTeamBuff(TeamBuffType::TeamBuffFortifiedShield);
}

void PlayerInfoPresenter::ShowStartLife_() {
  const PlayerInfoData& info = Server_();
  // The third figure is MaxHP again, so the bar opens with full life; CurrentHP reaches it through
  // ShowServerLife_.
  view_->Hp().SetValues(info.MaxHP, info.CurrentMaxHP, info.MaxHP);
  // The gauge's kind is chosen in this step, which a boss replaces, so a boss's mana gauge is not
  // switched here.
  view_->Mana().SetArcaneActiveType(arcanes_->GetArcaneDefine(info.ArcaneSkillID).Type);
  SwitchDyingEffect_(info.CurrentHP, info.CurrentMaxHP);
}

void PlayerInfoPresenter::ShowServerLife_() {
  const PlayerInfoData& info = Server_();
  view_->Hp().SetValues(info.MaxHP, info.CurrentMaxHP, info.CurrentHP);
  SwitchDyingEffect_(info.CurrentHP, info.CurrentMaxHP);
}

void PlayerInfoPresenter::ShowReplayLife_() {
  const TweeningFloat& hp = Replay_().Hp;
  ShowOn(view_->Hp(), hp);
  SwitchDyingEffect_(hp.GetCurrent(), hp.GetCurrentMax());
}

const PlayerInfoData& PlayerInfoPresenter::Server_() const { return playerInfo_->GetPlayerInfo(side_); }
PlayerBattleResultInfoData& PlayerInfoPresenter::Replay_() const { return replayValues_->GetPlayerInfo(side_); }

// Plays an animation only when the state flips. Refreshes come often during a tween, and each
// would otherwise restart the throbbing.
void PlayerInfoPresenter::SwitchDyingEffect_(float current, float max) {
  const bool isDying = PlayerinfoTool::CheckPlayerIsDying(current, max);
  if (isDying == isAlmostDead_) return;
  isAlmostDead_ = isDying;
  isDying ? view_->PlayHpAlmostDieAnim() : view_->PlayHpIdleAnim();
}

BossInfoPresenter::BossInfoPresenter() : PlayerInfoPresenter(PlayerType::Opponent1, *Inject<BossInfoView>()) {}

// A boss's life is left out, as its bar shows occupancy. Appended hits and draw effects change
// nothing on its panel, and deploying updates the shield but not the mana.
void BossInfoPresenter::RefreshLifeStage(LifeStage stage, const LifeTweeningInfoData& values) {
  if (stage == LifeStage::AppendHit || stage == LifeStage::DrawEffect) return;
  ShowOn(View().Shield(), values.Shield);
  if (stage != LifeStage::Deploying) ForceSetManaValue(Shown(values.Mana));
}

void BossInfoPresenter::RegisterOnClickHandHeroButton(Callback<> action) {
  bossView_->RegisterOnClickHandHeroButton(std::move(action));
}

void BossInfoPresenter::ForceQuit() {
  rankAnim_->ForceQuit();
  // Without this the delayed PlayEnd from StartPlayingRankDamageChangeAnim_ could still arrive
  // after the battle has been left.
  eventInvoker_.CancelAllInvoke();
  Hide();
}

void BossInfoPresenter::ShowStartLife_() {
  // The rate at a damage of 0 is what the stronghold has left at the start. It serves as both
  // maximums and as the value, so the bar opens full and without a block.
  const int occupancy = playerInfo_->GetStrongholdRemainOccupancyRate(0);
  View().Hp().SetInfiniteStrongHold(playerInfo_->CheckIsInfiniteStrongHold());
  View().Hp().SetValues(occupancy, occupancy, occupancy);
  RankDamageView& damage = bossView_->RankDamage();
  damage.RegisterOnAnimStartPlayingEvent({this, &BossInfoPresenter::StartPlayingRankDamageChangeAnim_});
  damage.SetTotalDamage(0);
  damage.SetDefaultDamageRank(ranks_->GetRankSprite(DamageRank::E));
}

void BossInfoPresenter::ShowServerLife_() {
  View().Hp().SetInfiniteStrongHold(playerInfo_->CheckIsInfiniteStrongHold());
  ShowDamage_(Server_().TotalDamage);
}

void BossInfoPresenter::ShowReplayLife_() { ShowDamage_(Shown(Replay_().TotalDamage)); }

// Used as the minimum of the replayed life, so hits do not wear it down; a boss's panel follows
// TotalDamage instead.
int BossInfoPresenter::MinimumReplayHp_() const { return Server_().MaxHP; }

void BossInfoPresenter::ShowDamage_(int damage) {
  // Only the value changes, while the maximums stay as ShowStartLife_ set them, so that has to run
  // first. If the rate began at 100 and the damage brings it to 70, the bar reads "70/100".
  View().Hp().SetCurrentValue(playerInfo_->GetStrongholdRemainOccupancyRate(damage));
  const DamageRank rank = ranks_->GetRankByScore(damage);
  bossView_->RankDamage().SetTotalDamage(damage);
  bossView_->RankDamage().SetDamageRank(rank, ranks_->GetRankSprite(rank), ranks_->GetPercentageValue(damage));
}

// Called by the view when its rank animation starts. The model is marked as playing at once, and
// PlayEnd is scheduled for when the animation's length has passed.
void BossInfoPresenter::StartPlayingRankDamageChangeAnim_() {
  sounds_->Play(SoundClip::CrusadeRating);
  rankAnim_->StartPlaying();
  eventInvoker_.Invoke(rankAnim_.Get(), &DamageRankAnimPlayingLocalModel::PlayEnd,
                       bossView_->RankDamage().GetDamageRankChangeAnimLength());
}

void PlayerTotalDamagePresenter::OpanePanel(PlayerType side) {
  if (side != PlayerType::Self && playerInfo_->GetGameMode() == GameMode::EventBattleMode) view_->Show();
}

void PlayerTotalDamagePresenter::ClosePanel(PlayerType side) {
  // Does not ask for the game mode, so the figure is closed even if the mode has changed since it
  // was opened.
  if (side != PlayerType::Self) view_->Hide();
}

void PlayerTotalDamagePresenter::RefreshFromServerData(PlayerType side) {
  // Reads the opponent's damage whichever side is asked for; Refresh_ then drops the call for
  // Self, so callers may go through both sides alike.
  Refresh_(side, playerInfo_->GetOpponentInfo().TotalDamage);
}

void PlayerTotalDamagePresenter::RefreshFromBattleResultInfo(PlayerType side) {
  Refresh_(side, Shown(replayValues_->GetOpponentInfo().TotalDamage));
}

void PlayerTotalDamagePresenter::Refresh_(PlayerType side, int damage) {
  if (side != PlayerType::Self) view_->SetTotalDamage(damage);
}

}  // namespace zandrel
