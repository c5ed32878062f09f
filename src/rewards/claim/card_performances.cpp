/*
 * Plays one won card at a time: the card appears, then a timer fills its experience bar in steps.
 * The base class runs this sequence, while the hero and arcane classes read the player's state and
 * build the texts. `cache_` is filled from the player's models when a card first comes up and
 * grows with each award opened or skipped, so a second award of the same card starts where the
 * first one ended. `OnUpdate` has to be called regularly, as it drives the timers.
 */
#include "rewards/claim/card_performances.h"

#include <algorithm>

#include "boosts/model/arcane_parser.h"
#include "engine/base/checked.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_levels.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/reward_groups.h"

namespace zandrel {
namespace {

constexpr float kAddExpSeconds = 0.05f;
constexpr float kMaxTotalAddExpSeconds = 1;

SoundClip SoundOf(CardAura aura) {
  // Relies on the order of `CardAura`: Arcane comes after Legend, so arcanes get the legend sound
  // too.
  if (aura >= CardAura::Legend) return SoundClip::LegendCard;
  return aura == CardAura::Epic ? SoundClip::EpicCard : SoundClip::GiveCard;
}

}  // namespace

int ClaimCardPerformanceHandlerBase::GetExpStep(int awardNumber) {
  // Zero would make the division below 0 / 0.
  if (awardNumber <= 0) return 1;
  const auto amount = static_cast<float>(awardNumber);
  // Counts the steps that fit, 20 at the most. An award of 10 takes 10 steps of 1; an award of 100
  // is held to 20 steps of 5.
  const float steps = std::min(kMaxTotalAddExpSeconds, kAddExpSeconds * amount) / kAddExpSeconds;
  return std::max(1, ToInt(amount / steps));
}

// Counts the award without showing it, so that the next card with this id starts from the right
// amount.
void ClaimCardPerformanceHandlerBase::Skip(const PurchasePackDefine& reward) {
  const AwardDefine award = RewardDataConverter::ConvertToAwardDefine(reward);
  Cached_(award.AwardItemID).CurrentExp += award.AwardNumber;
}

void ClaimCardPerformanceHandlerBase::TakeBackExp(const AwardDefine& card) {
  // An id not in the cache has had nothing added. Reading it in here would subtract from the
  // player's real amount.
  if (cache_.contains(card.AwardItemID)) Cached_(card.AwardItemID).CurrentExp -= card.AwardNumber;
}

void ClaimCardPerformanceHandlerBase::Open_(const PurchasePackDefine& reward) {
  award_ = RewardDataConverter::ConvertToAwardDefine(reward);
  CardState& state = Cached_(award_.AwardItemID);
  shownExp_ = state.CurrentExp;
  // The cache takes the whole award at once, while `shownExp_` keeps the old amount for the bar.
  // With 30 owned and 20 won, the bar starts at 30 and climbs to 50.
  state.CurrentExp += award_.AwardNumber;

  CardPerformanceViewData data = BuildViewData_(award_, shownExp_);
  data.IsNew = !state.Owned;
  if (award_.ExchangeCredit > 0) data.ChangeToCoin = texts_->GetTextByKey("ConvertToCoin", award_.ExchangeCredit);
  sounds_->Play(SoundOf(data.Aura));

  ClaimCardPerformanceView& view = view_->View();
  view.RegisterOnCloseButtonClick([this] { OnCardClosed_(); });
  // A spinning card can't be closed until `OnAppeared_` brings the button back; any other can be
  // closed at once.
  view.SetCloseButtonActive(!data.IsPlaySpinAppearAnim);
  view.SetData(data);
  view.SetExp(BuildExpData_(award_, shownExp_));
  view.Show();
  eventInvoker_.Invoke(this, &ClaimCardPerformanceHandlerBase::OnAppeared_,
                       view.PlayAppearCardAnim(data.IsPlaySpinAppearAnim));
}

void ClaimCardPerformanceHandlerBase::Close_() {
  // Timers still waiting would otherwise go on to update the view after it is hidden.
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewActive()) view_->View().Hide();
}

ClaimCardPerformanceHandlerBase::CardState& ClaimCardPerformanceHandlerBase::Cached_(int id) {
  // The player's models are read only once for each id; from then on the cached count is the one
  // that holds, until `ClearCachedData`.
  if (!cache_.contains(id)) cache_[id] = ReadPlayerState_(id);
  return cache_[id];
}

void ClaimCardPerformanceHandlerBase::OnAppeared_() {
  view_->View().SetCloseButtonActive(true);
  // An award exchanged for credit leaves the bar where it stands.
  if (award_.ExchangeCredit == 0) AddExp_();
}

void ClaimCardPerformanceHandlerBase::AddExp_() {
  const int target = Cached_(award_.AwardItemID).CurrentExp;
  // The check uses the amount before this step. With 0 shown and 3 to add, the calls show 1, 2, 3
  // and 3 again, and the last sets no new timer.
  if (shownExp_ < target) eventInvoker_.Invoke(this, &ClaimCardPerformanceHandlerBase::AddExp_, kAddExpSeconds);
  // The step need not divide the award evenly, as with 70, so the last one is cut off at the
  // target.
  shownExp_ = std::min(shownExp_ + GetExpStep(award_.AwardNumber), target);
  sounds_->Play(SoundClip::CardUp);
  view_->View().AddExp(BuildExpData_(award_, shownExp_));
}

void ClaimHeroPerformanceHandler::Skip(const PurchasePackDefine& reward) {
  ClaimCardPerformanceHandlerBase::Skip(reward);
  // Ownership is marked as well, or a later card of this hero would be shown as new and open the
  // welcome.
  Cached_(RewardDataConverter::ConvertToAwardDefine(reward).AwardItemID).Owned = true;
}

ClaimHeroPerformanceHandler::CardState ClaimHeroPerformanceHandler::ReadPlayerState_(int heroId) const {
  const HeroState hero = playerHeroes_->GetHeroStateById(heroId);
  return {hero.CurrentExp, hero.Owned};
}

CardPerformanceViewData ClaimHeroPerformanceHandler::BuildViewData_(const AwardDefine& award, int exp) const {
  const int heroId = award.AwardItemID;
  const HeroRarity rarity = units_->GetHeroRarity(heroId);
  return {
      .IsPlaySpinAppearAnim = award.Type() != CommonAwardType::Hero && rarity == HeroRarity::Legend,
      .Aura = static_cast<CardAura>(rarity),
      .Name = units_->GetHeroName(heroId),
      .RarityText = texts_->GetTextByKey(Format("HeroRarity{0}", rarity)),
      .Card = awards_->GetAwardContentData({CommonAwardType::Hero, heroId, award.AwardNumber}),
      .Level =
          heroes_->GetHeroInfo(heroId, heroes_->GetHeroCurrentLevel(heroId), exp, HeroTransState::Normal).LevelMessage};
}

CardExpData ClaimHeroPerformanceHandler::BuildExpData_(const AwardDefine& award, int exp) const {
  const ProgressData bar = levels_->GetProgressData({.HeroID = award.AwardItemID, .InputExp = exp});
  // Both "at limit" states hide the level and show `LvMax` instead; `IsExpFull` is set only while
  // the top level is affordable but not yet reached.
  const HeroExpState state = levels_->GetHeroExpState(award.AwardItemID, exp);
  return {
      .Message = bar.Message,
      .Progress = bar.Progress,
      .CanLvUp = bar.ProgressState == ProgressState::Full || bar.ProgressState == ProgressState::EvoFull,
      .IsExpFull = state == HeroExpState::EnoughExpToMaxLevel,
      .IsAtLimit = state != HeroExpState::NotEnoughExpToMaxLevel,
      .LvMax = texts_->GetTextByKey(state == HeroExpState::MaxLevel ? "ChestHeroLvHighest" : "ChestHeroExpHighest")};
}

void ClaimHeroPerformanceHandler::OnCardClosed_() {
  const int heroId = Award_().AwardItemID;
  // Reads the old ownership and marks the hero owned in one step, so the welcome opens only for
  // the first card of a new hero.
  if (std::exchange(Cached_(heroId).Owned, true)) {
    OnNeedEndPlay_();
    return;
  }
  // Calls the base version by name to hide just the card. The performance goes on until the
  // welcome's own button ends it.
  ClaimCardPerformanceHandlerBase::Close_();
  ClaimNewHeroPerformanceView& view = newHeroView_->View();
  view.RegisterOnClosePanelButtonClick([this] { OnNeedEndPlay_(); });
  view.SetHeroName(units_->GetHeroName(heroId));
  view.SetPortraitAvatarID(skins_->GetSelfAvatarID(heroId));
  view.ShowWithPortrait();
  sounds_->PlayHeroVoice(heroId, HeroVoiceType::JoinTeam);
}

void ClaimHeroPerformanceHandler::Close_() {
  ClaimCardPerformanceHandlerBase::Close_();
  sounds_->Stop();
  // A hero already owned never opened the welcome, so there is no portrait to release.
  if (!newHeroView_->IsViewActive()) return;
  newHeroView_->View().Hide();
  newHeroView_->View().ReleasePortrait();
}

ClaimArcanePerformanceHandler::CardState ClaimArcanePerformanceHandler::ReadPlayerState_(int arcaneId) const {
  const ArcaneState arcane = playerArcanes_->GetArcaneState(static_cast<ArcaneIDType>(arcaneId));
  return {arcane.CurrentExp, arcane.Owned};
}

CardPerformanceViewData ClaimArcanePerformanceHandler::BuildViewData_(const AwardDefine& award, int exp) const {
  const ArcaneInfo arcane = InfoAt_(award.AwardItemID, exp);
  return {.IsPlaySpinAppearAnim = true,
          .Aura = CardAura::Arcane,
          .Name = arcane.Name,
          .RarityText = texts_->GetTextByKey("DeckArcane"),
          .Card = awards_->GetAwardContentData(award),
          .Level = arcane.LevelMsg};
}

CardExpData ClaimArcanePerformanceHandler::BuildExpData_(const AwardDefine& award, int exp) const {
  const ArcaneInfo arcane = InfoAt_(award.AwardItemID, exp);
  const bool isConverted = award.ExchangeCredit > 0;
  // A converted arcane shows no bar, and the `LvMax` line stands in for its level.
  CardExpData data{.HasBar = !isConverted,
                   .Message = arcane.ExpMsg,
                   .Progress = arcane.ExpAmount,
                   .CanLvUp = !arcane.IsMaxLevel && arcane.CurrentExp >= arcane.CostExp,
                   .IsAtLimit = isConverted};
  if (arcane.IsMaxLevel || arcane.CanLevelUpToMax) {
    data.LvMax = texts_->GetTextByKey(arcane.IsMaxLevel ? "ChestHeroLvHighest" : "ChestHeroExpFull");
  }
  return data;
}

ArcaneInfo ClaimArcanePerformanceHandler::InfoAt_(int arcaneId, int exp) const {
  const auto id = static_cast<ArcaneIDType>(arcaneId);
  const ArcaneState own = playerArcanes_->GetArcaneState(id);
  // The level is never taken below the arcane's start level: with a level of 0 and a start level
  // of 3, the info is that of level 3. The experience is the caller's running count, not the
  // player's stored one.
  return arcanes_->GetArcaneInfo({id, std::max(own.Lv, arcanes_->GetArcaneDefine(id).StartLevel), exp, own.Owned});
}

}  // namespace zandrel
