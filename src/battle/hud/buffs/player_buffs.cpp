/*
 * Decides which buffs each side shows and keeps their order. A server update works out the active
 * set from player info, attack buffs and auras; replay events then add, cleanse or pulse single
 * buffs in between. Both change buffRecorder_, whose index is the slot of the icon, and the strip
 * is redrawn from it. The group at the end routes the observer's events to the presenter of the
 * right side and sends clicks back.
 */
#include "battle/hud/buffs/player_buffs.h"

#include <algorithm>

#include "battle/deploy/model/hero_rows.h"
#include "battle/hud/buffs/active_buff_pop_ups.h"
#include "battle/hud/buffs/player_buff_views.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/deploy_values.h"
#include "battle/model/view_tags.h"
#include "battle/replay/services/auras.h"
#include "battle/replay/services/buff_observer.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

using enum BuffType;

// How long a cleansed icon stays in place before it is hidden, and so how long the buff has to be
// regained without its icon vanishing.
constexpr float kCleanseSeconds = 2;
constexpr BuffType kPositiveBuffs[] = {IncAtk,        BlessHero,       ProtectionShield, ConcentrationMana,
                                       BloodMutation, FortifiedShield, DeBuffWard,       WeakenCurse};
// BloodMutation is in both lists, so either kind of cleanse removes it.
constexpr BuffType kNegativeBuffs[] = {DecAtk,        LockHero,       BlindedHero, BlindPoker,      LockPoker,
                                       LockArcane,    MadHero,        CurseHero,   LockSwitchPoker, Paralysis,
                                       BloodMutation, ConfessionMana, EnhanceCurse};

}  // namespace

// Returns the fixed table's active types in table order, then those of the checked auras in enum
// order. Hero states come from all of the player's slots, but auras only from handHeroes, which
// the caller picks to suit the battle state.
std::vector<BuffType> GetActiveBuffs(const PlayerInfoData& player, const DeployingAtkBuffData& attack,
                                     std::span<const HeroSlot> handHeroes) {
  using enum TeamBuffType;
  const BuffStates slots = HeroSlotParseTool::GetBuffStates(player.HeroSlots);
  const AuraStates auras = AuraParseTool::GetAuraStates(handHeroes);
  // Some types have several sources: IncAtk is active if a slot, an aura or the attack data says
  // so. The order here is the order in which new icons join the strip.
  const std::pair<BuffType, bool> states[] = {
      {IncAtk, slots.IncAtk || auras[AuraType::AuraRiseBattleHeroAtk] || attack.CheckHasIncBuff()},
      {DecAtk, slots.DecAtk || attack.CheckHasDecBuff()},
      {LockHero, slots.LockSlot},
      {BlindedHero, slots.Blinded},
      {BlindPoker, !player.BlindedCards.empty()},
      {LockPoker, player.LockPokerCount > 0},
      {LockArcane, player.LockArcaneCount > 0},
      {MadHero, slots.Mad},
      {CurseHero, slots.Curse},
      {BlessHero, player.HasTeamBuff(TeamBuffBless)},
      {LockSwitchPoker, player.LockSwitchPoker > 0},
      {ProtectionShield, player.HasTeamBuff(TeamBuffProtection)},
      {ConcentrationMana, player.HasTeamBuff(TeamBuffConcentration)},
      {Paralysis, slots.Paralysis},
      {BloodMutation, player.HasTeamBuff(TeamBuffBloodMutation)},
      {FortifiedShield, player.HasTeamBuff(TeamBuffFortifiedShield)},
      {ConfessionMana, player.HasTeamBuff(TeamBuffConfession)},
      {DeBuffWard, player.HasTeamBuff(TeamBuffDeBuffWard)},
      {WeakenCurse, auras[AuraType::AuraWeakenCurseDamage] || player.HasTeamBuff(TeamBuffWeakenCurse)},
      {EnhanceCurse, player.HasTeamBuff(TeamBuffEnhanceCurse)},
  };
  std::vector<BuffType> active;
  for (const auto& [type, isActive] : states) {
    if (isActive) active.push_back(type);
  }
  const int firstAura = Count(active);
  for (const AuraType aura : AuraParseTool::NeedCheckAuras()) {
    if (auras[aura]) active.push_back(AuraParseTool::AuraParseToBuffType(aura));
  }
  // Sorts from firstAura on, so the table's part keeps its own order.
  std::sort(active.begin() + firstAura, active.end());
  return active;
}

PlayerBuffPresenter::PlayerBuffPresenter(PlayerType side, PlayerBuffView& strip, DeBuffWardView& ward,
                                         RemainCurseView& curse)
    : side_(side), strip_(strip), ward_(ward), curse_(curse) {}

void PlayerBuffPresenter::UpdateBuffFromServer() {
  const std::vector<BuffType> active =
      GetActiveBuffs(playerInfo_->GetPlayerInfo(side_), attackBuffs_->GetBuffData(side_), HandHeroes_());
  // Drops what has ended and keeps the rest in place; new types are then added at the end. With
  // LockHero and MadHero recorded and IncAtk and MadHero active, the result is MadHero, IncAtk, so
  // lasting icons don't jump behind new ones.
  std::erase_if(buffRecorder_, [&](BuffType type) { return !Contains(active, type); });
  for (const BuffType type : active) Record_(type);
  strip_->Show();
  // Dropped types still have an icon in the strip, and ShowRecorded_ only shows, so all are hidden
  // first.
  strip_->HideAllBuff();
  ShowRecorded_();
  ward_->SetVisible(Contains(active, DeBuffWard));
  curse_->SetVisible(Contains(active, CurseHero));
}

void PlayerBuffPresenter::CleanseBuff(bool isPositiveBuff) {
  using Types = std::span<const BuffType>;
  for (const BuffType type : isPositiveBuff ? Types(kPositiveBuffs) : Types(kNegativeBuffs)) {
    // Erasing tells whether the buff was recorded; one that wasn't gets no animation, sound or
    // delayed hiding.
    if (std::erase(buffRecorder_, type) == 0) continue;
    strip_->PlayCleanAnim(type);
    sounds_->Play(isPositiveBuff ? SoundClip::SkillRemoveBuff : SoundClip::SkillDeBuff);
    // The record is gone at once but the icon lingers for its animation. When the delay ends the
    // record is checked again: a buff regained meanwhile stays, otherwise its icon is hidden and
    // the rest close the gap.
    eventInvoker_.Invoke([this, type] { HideUnlessRegained_(type); }, kCleanseSeconds);
  }
}

void PlayerBuffPresenter::PlayGetBuffAnim(BuffType type, float value) {
  // Has to come before the position is worked out. A third buff is then slot 2 of 3, and the
  // pop-up appears where its icon will stand.
  Record_(type);
  // All of them, since the new icon may take a slot that a cleanse has only just freed.
  eventInvoker_.Invoke(this, &PlayerBuffPresenter::ShowRecorded_, 0);
  popUps_->GetActiveBuff(type, value, strip_->GetSlotPosition(SlotOf_(type), Count(buffRecorder_)));
  popUps_->PlayActiveBuffSound(type);
}

void PlayerBuffPresenter::PlayActiveBuffAnim(float value, BuffType type) {
  // Doesn't record the type. One that isn't in the strip gets slot -1, which GetSlotPosition
  // treats as the first.
  popUps_->GetActiveBuff(type, value, strip_->GetSlotPosition(SlotOf_(type), Count(buffRecorder_)));
  popUps_->PlayBuffEffectValueSound(type);
}

void PlayerBuffPresenter::PlayDeBuffWardWorkAnim() { ward_->PlayWorkAnim(); }

// Changes one buff between server updates, at once and without pop-up, sound or cleanse animation.
// The next server update recomputes the set and may overrule it.
void PlayerBuffPresenter::EnableAuraRelatedBuff(BuffType type, bool enable) {
  if (enable) {
    Record_(type);
  } else {
    std::erase(buffRecorder_, type);
  }
  // Serves both cases: after enabling it shows the new icon, after disabling it hides the old one
  // and moves the others up.
  HideUnlessRegained_(type);
}

void PlayerBuffPresenter::Hide() {
  // Drops pending redraws, which would otherwise show icons after the panel has closed. The record
  // is kept; the next server update trims it.
  eventInvoker_.CancelAllInvoke();
  strip_->Hide();
  ward_->Hide();
  curse_->Hide();
}

void PlayerBuffPresenter::RegisterOnBuffButtonClick(Callback<BuffType> action) {
  strip_->RegisterOnBuffButtonClick(std::move(action));
}

// The heroes whose auras count, which depends on the phase: those remaining after the round
// result, those in hand while deploying, and otherwise all of the player's slots.
std::vector<HeroSlot> PlayerBuffPresenter::HandHeroes_() const {
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side_);
  switch (state_->GetCurrentState()) {
    case BattleState::RoundBattleResult:
      return HeroSlotParseTool::GetRemainHandHeroes(player, result_->GetRoundResultEnd(side_));
    case BattleState::DeployCard:
      return hand_->GetOnHandHeroes(side_);
    default:
      return player.HeroSlots;
  }
}

void PlayerBuffPresenter::Record_(BuffType type) {
  // Keeps each type in the record once, so a buff gained again, or listed twice among the active
  // ones, holds a single slot.
  if (!Contains(buffRecorder_, type)) buffRecorder_.push_back(type);
}

int PlayerBuffPresenter::SlotOf_(BuffType type) const {
  const auto found = std::ranges::find(buffRecorder_, type);
  return found == buffRecorder_.end() ? -1 : static_cast<int>(found - buffRecorder_.begin());
}

void PlayerBuffPresenter::ShowRecorded_() {
  // Passes the full count with each icon, since the spacing depends on it: one more buff can move
  // them all closer.
  for (int slot = 0; slot < Count(buffRecorder_); ++slot)
    strip_->ShowBuff(buffRecorder_[slot], slot, Count(buffRecorder_));
}

void PlayerBuffPresenter::HideUnlessRegained_(BuffType type) {
  ShowRecorded_();
  if (!Contains(buffRecorder_, type)) strip_->HideBuff(type);
}

// Each side gets its own strip, ward and curse view by tag. The strips have tags of their own,
// while ward and curse share the tag of the side's view.
PlayerBuffGroup::PlayerBuffGroup()
    : self_(PlayerType::Self, *Inject<PlayerBuffView, RoundBattleSelfBuffTag>(),
            *Inject<DeBuffWardView, SelfView_Tag>(), *Inject<RemainCurseView, SelfView_Tag>()),
      opponent_(PlayerType::Opponent1, *Inject<PlayerBuffView, RoundBattleOpponentBuffTag>(),
                *Inject<DeBuffWardView, OpponentView_Tag>(), *Inject<RemainCurseView, OpponentView_Tag>()) {}

// Until this has run, no event reaches the presenters. The callbacks hold a pointer to this group,
// so it has to outlive the observer's use of them.
void PlayerBuffGroup::Initialize() {
  observer_->RegisterOnUpdateBuffFromServer([this](PlayerType side) { Of_(side).UpdateBuffFromServer(); });
  observer_->RegisterOnCleanseBuff([this](PlayerType side, bool isPositive) { Of_(side).CleanseBuff(isPositive); });
  observer_->RegisterOnPlayGetBuffAnim(
      [this](PlayerType side, BuffType type, float value) { Of_(side).PlayGetBuffAnim(type, value); });
  // The value comes before the type here, the reverse of the event above.
  observer_->RegisterOnPlayActiveBuffAnim(
      [this](PlayerType side, float value, BuffType type) { Of_(side).PlayActiveBuffAnim(value, type); });
  observer_->RegisterOnPlayDeBuffWardWorkAnim([this](PlayerType side) { Of_(side).PlayDeBuffWardWorkAnim(); });
  observer_->RegisterOnPlayActiveAuraAnim({this, &PlayerBuffGroup::PlayAuraActiveAnim_});
  observer_->RegisterOnClosePanel([this] {
    for (const PlayerType side : kPlayerTypes) Of_(side).Hide();
  });
  observer_->RegisterOnUpdate([this](float deltaTime) {
    for (const PlayerType side : kPlayerTypes) Of_(side).OnUpdate(deltaTime);
  });
  for (const PlayerType side : kPlayerTypes) {
    // The strip reports only the type, so the side is captured here to tell the observer whose
    // buff was clicked.
    Of_(side).RegisterOnBuffButtonClick([this, side](BuffType type) { observer_->OnBuffButtonClick(side, type); });
  }
}

void PlayerBuffGroup::EnableAuraRelatedBuff(PlayerType side, BuffType type, bool enable) {
  Of_(side).EnableAuraRelatedBuff(type, enable);
}

void PlayerBuffGroup::PlayAuraActiveAnim_(PlayerType side, AuraType aura) {
  const AuraDetail detail = auras_->GetAuraDetail(side, aura);
  const BuffType type = AuraParseTool::AuraParseToBuffType(detail.AuraType);
  // An aura that maps to NoBuff has no icon to pop up and is skipped, as the pop-up factory throws
  // for a type missing from its table.
  if (type != NoBuff) Of_(side).PlayActiveBuffAnim(detail.Value, type);
}

}  // namespace zandrel
