/*
 * Replays the active skills of one row and then applies their effects. The handler resets both
 * players' row data and hands the results to the presenter, which runs the skill boards on a
 * timeline and calls back at its end. From there the handler goes step by step: set the effect
 * values, tween them, raise the maximums, lower them, and end the phase, each step starting when
 * both players are done with the one before. The presenter keeps what it needs of each player in
 * casters_, which its timed calls read later.
 */
#include "battle/replay/skills/active_skill.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/replay/both_players.h"
#include "battle/replay/skills/skill_board_view.h"
#include "battle/result/tween_group.h"
#include "framework/audio/game_audio.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skills.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {
namespace {

using Anim = SkillBoardAnim;

// Seconds from the boards' arrival.
constexpr float kLoopTime = 0.333f;
constexpr float kActivateTime = 0.8f;
constexpr float kHideTime = 2;
constexpr float kCopyFromHandOverTime = 3.3f;
constexpr float kSilencedCopyHideTime = 4;

// These two count from another step, not from the arrival: the copied text appears at 0.8 + 0.5 =
// 1.3 seconds, and the boards are hidden 0.167 seconds after they start to leave.
constexpr float kCopiedTextDelay = 0.5f;
constexpr float kLeaveTime = 0.167f;

}  // namespace

bool ActiveSkillBuilder::CheckHasImprisonSkillByPosBuff(RowType row, const RoundResult& result) {
  const RowResult& hand = result.Row(row);
  return std::ranges::any_of(result.PosBuffInfo.RowState(row), [&](const PositionBuff& buff) {
    // Both tests are strict: with a buff of 20, a card sum of 20 leaves the skill free and 21
    // imprisons it. The rank test compares the enumerator's number, which has to be below the
    // buff's value.
    if (buff.EffectType == PosBuffType::ImprisonSkillWhenCardPointHigher) return ToInt(buff.Value) < hand.PokerSum;
    return buff.EffectType == PosBuffType::ImprisonSkillWhenRankClassHigher &&
           ToInt(buff.Value) > static_cast<int>(hand.RankClass);
  });
}

PerPlayer<std::vector<SkillEffect>> ActiveSkillBuilder::DistributeEffects(const RowResult& selfRow,
                                                                          const RowResult& opponentRow) {
  PerPlayer<std::vector<SkillEffect>> landing;
  for (const PlayerType owner : kPlayerTypes) {
    const RowResult& row = owner == PlayerType::Self ? selfRow : opponentRow;
    // An imprisoned row gives nothing to either side, whatever the kind of imprisonment.
    if (row.SkillImprisoned != SkillImprisonedType::None) continue;
    for (const SkillEffect& effect : row.SkillEffects) {
      // This kind goes once into each list whatever ApplySelf says; any other effect goes into
      // just one, the owner's or the enemy's.
      const bool landsOnBoth = effect.EffectType == EffectType::AddBloodMutation;
      if (landsOnBoth || effect.ApplySelf) landing[owner].push_back(effect);
      if (landsOnBoth || !effect.ApplySelf) landing[PlayerTypeConverter::GetEnemy(owner)].push_back(effect);
    }
  }
  return landing;
}

// Other kinds of imprisonment don't count, so a copying skill with one of them can still play its
// copy before it is silenced.
bool ActiveSkillPresenter::Caster::IsSilenced() const {
  return IsImprisonedByPosBuff || Row.SkillImprisoned == SkillImprisonedType::ByNormalSkill;
}

bool ActiveSkillPresenter::Caster::CopiesOpponent() const {
  return !IsSilenced() && Row.CopySkillInfo.CopyFrom == CopyFrom::OppoRow;
}

bool ActiveSkillPresenter::Caster::CopiesFromHand() const {
  const CopyFrom source = Row.CopySkillInfo.CopyFrom;
  return !IsSilenced() && (source == CopyFrom::SelfRemain || source == CopyFrom::SelfAssigned);
}

void ActiveSkillPresenter::SkillBoardSkin() {
  for (const PlayerType player : kPlayerTypes) {
    // The presenter passes itself along with the load, and ReleaseAllAssets names it again to
    // release the skins.
    skins_->LoadSceneObject(this, playerInfo_->GetPlayerInfo(player).SkillBoardSkinID, player,
                            [this, player](Object& skin) { Board_(player).SetSkillBoardSkin(skin); });
  }
}

void ActiveSkillPresenter::StartPlayActiveRowSkillsAnim(RowType row, const RoundResult& selfResult,
                                                        const RoundResult& opponentResult, Callback<> onOver) {
  // Timers left from an earlier run would read casters_, which is filled anew below.
  eventInvoker_.CancelAllInvoke();
  for (const PlayerType player : kPlayerTypes) {
    const RoundResult& result = player == PlayerType::Self ? selfResult : opponentResult;
    casters_[player] = {
        result.Row(row), ActiveSkillBuilder::CheckHasImprisonSkillByPosBuff(row, result),
        PosBuffParser::CheckRowHasPositionBuffsByType(result.PosBuffInfo, row, PosBuffType::TriggerSkill)};
  }
  // With nobody acting no board appears, and the handler goes on to the effects within this call.
  if (!Anyone_(&Caster::Acts)) return onOver();
  Show_();
  ScheduleTimeline_(std::move(onOver));
}

// Also clears up after a timeline that has run its course. It doesn't call onOver itself, so a
// replay cut short here doesn't go on to the effects.
void ActiveSkillPresenter::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  backgroundView_->Hide();
  for (const PlayerType player : kPlayerTypes) Board_(player).Hide();
}

void ActiveSkillPresenter::ReleaseAllAssets() {
  for (const PlayerType player : kPlayerTypes) Board_(player).ReleaseAllAssets();
  skins_->ReleaseAllSceneObjects(this);
}

RoundBattleResultActiveSkillViewBase& ActiveSkillPresenter::Board_(PlayerType player) const {
  if (player == PlayerType::Self) return *selfView_;
  return *opponentView_;
}

bool ActiveSkillPresenter::Anyone_(bool (Caster::*test)() const) const {
  return std::ranges::any_of(casters_.Sides, test);
}

int ActiveSkillPresenter::AvatarOf_(PlayerType player, const HeroCard& hero) const {
  return HeroSkinIDConverter::GetHeroAvatarID(hero.HeroID, playerInfo_->GetPlayerInfo(player).HeroSkins);
}

// The board starts with the hero's own skill even if it will copy another; Activate_ brings in the
// copied text later.
void ActiveSkillPresenter::FillBoard_(PlayerType player) {
  const Caster& caster = casters_[player];
  const HeroCard& hero = caster.Row.HeroSlot.Hero;
  ShowSkill_(player, hero, hero.ActiveSkillGroup);
  Board_(player).SetSkillHeroPortrait(AvatarOf_(player, hero));
  Board_(player).EnableImprisonSkillIcon(caster.IsImprisonedByPosBuff);
  Board_(player).EnableTriggerSkillIcon(caster.IsTriggeredByPosBuff);
}

void ActiveSkillPresenter::ShowSkill_(PlayerType player, const HeroCard& hero, SkillGroup group) {
  const std::vector<int>& effectIds = hero.Skill.GetSkillEffectIDs(group);
  Board_(player).SetSkillName(skills_->GetDefine(hero.SkillID).SkillName);
  Board_(player).SetSkillDescription(effectIds.empty() ? heroes_->GetSkillEffectDescriptionWithoutValue(hero.HeroID)
                                                       : heroes_->GetSkillEffectDescriptionWithoutValue(effectIds));
}

// Both boards leave together, at a time set by the longest show that either player needs. Without
// a copy from the hand they leave at 2 seconds and are over at 2.167; with one, at 3.3 and 3.467.
// If a copy is silenced too, Silence_ plays at 3.3, they leave at 4 and are over at 4.167.
void ActiveSkillPresenter::ScheduleTimeline_(Callback<> onOver) {
  const bool copiesFromHand = Anyone_(&Caster::CopiesFromHand);
  const bool silencesCopy = copiesFromHand && Anyone_(&Caster::IsCopySilenced);
  eventInvoker_.Invoke(this, &ActiveSkillPresenter::Loop_, kLoopTime);
  for (const PlayerType player : kPlayerTypes) {
    if (!casters_[player].Acts()) continue;
    eventInvoker_.Invoke([this, player] { Activate_(player); }, kActivateTime);
    if (silencesCopy && casters_[player].IsCopySilenced()) {
      eventInvoker_.Invoke([this, player] { Silence_(player); }, kCopyFromHandOverTime);
    }
  }
  const float hideTime = silencesCopy ? kSilencedCopyHideTime : copiesFromHand ? kCopyFromHandOverTime : kHideTime;
  eventInvoker_.Invoke(this, &ActiveSkillPresenter::Leave_, hideTime);
  eventInvoker_.Invoke(
      [this, onOver] {
        ForceQuit();
        onOver();
      },
      hideTime + kLeaveTime);
}

void ActiveSkillPresenter::PlayOnBoard_(PlayerType player, SkillBoardAnim ifActing, SkillBoardAnim ifCopied) {
  // A board that Show_ left out is not active and is passed over.
  if (Board_(player).IsActive()) Board_(player).Play(casters_[player].Acts() ? ifActing : ifCopied);
}

void ActiveSkillPresenter::Show_() {
  backgroundView_->Show();
  bool hasSpoken = false;
  for (const PlayerType player : kPlayerTypes) {
    const Caster& caster = casters_[player];
    const int heroId = caster.Row.HeroSlot.Hero.HeroID;
    // A hero ID of 0 means an empty slot. A player who doesn't act still gets a board when someone
    // copies the opposing row, as the copied skill is then on view.
    if (heroId == 0 || !(caster.Acts() || Anyone_(&Caster::CopiesOpponent))) continue;
    FillBoard_(player);
    Board_(player).Show();
    PlayOnBoard_(player, Anim::Show, Anim::CopiedShow);
    if (!caster.Acts()) continue;
    // At most one voice is heard, that of the first acting player in the order of kPlayerTypes;
    // the clip below plays for each.
    if (!std::exchange(hasSpoken, true)) sounds_->PlayHeroVoice(heroId, HeroVoiceType::ActiveSkill);
    sounds_->Play(SoundClip::ManActiveSkill);
  }
}

void ActiveSkillPresenter::Loop_() {
  for (const PlayerType player : kPlayerTypes) PlayOnBoard_(player, Anim::Loop, Anim::CopiedLoop);
}

void ActiveSkillPresenter::Activate_(PlayerType player) {
  const Caster& caster = casters_[player];
  const CopySkillInfo& copy = caster.Row.CopySkillInfo;
  const HeroCard& enemyHero = casters_[PlayerTypeConverter::GetEnemy(player)].Row.HeroSlot.Hero;
  // Silencing comes before copying. A copy whose source has no hero plays nothing and leaves the
  // board's own text.
  if (caster.IsSilenced()) {
    Silence_(player);
  } else if (caster.CopiesOpponent() && enemyHero.HeroID != 0) {
    Board_(player).Play(Anim::Copy);
    sounds_->Play(SoundClip::SkillCopy);
    ShowSkill_(player, enemyHero, copy.CopyGroup);
  } else if (caster.CopiesFromHand() && copy.Hero.HeroID != 0) {
    Board_(player).SetCopyHandSkillHeroPortrait(AvatarOf_(player, copy.Hero));
    Board_(player).Play(Anim::CopyHand);
    sounds_->Play(SoundClip::SkillCopyHand);
    // The lambda holds its own copy of the info, so the delayed text doesn't depend on casters_
    // staying unchanged.
    eventInvoker_.Invoke([this, player, copy] { ShowSkill_(player, copy.Hero, copy.CopyGroup); }, kCopiedTextDelay);
  }
}

void ActiveSkillPresenter::Silence_(PlayerType player) {
  sounds_->Play(SoundClip::SkillImprisoned);
  Board_(player).Play(Anim::Silence);
}

void ActiveSkillPresenter::Leave_() {
  for (const PlayerType player : kPlayerTypes) {
    // This takes in every kind of imprisonment in the row's result, not just the ByNormalSkill
    // that IsSilenced looks for.
    const bool isImprisoned = casters_[player].Row.SkillImprisoned != SkillImprisonedType::None;
    PlayOnBoard_(player, isImprisoned ? Anim::SilenceHide : Anim::Hide, Anim::CopiedHide);
  }
}

void ActiveSkillHandler::StartActiveRowSkill() {
  for (const PlayerType player : kPlayerTypes) {
    tweens_->ResetRowData(player);
    tweens_->Info(player).RecordCurrentToTarget();
    tweens_->Info(player).RecordInitialData(GetRowResult_(player));
  }
  // A loop of its own, so both players' data is reset and recorded before either engine starts.
  for (const PlayerType player : kPlayerTypes) {
    const bool pierces = GetRowResult_(player).AppendSkill.EffectType == EffectType::PierceAttack;
    if (pierces) tweens_->Engine(player).StartAppendPierceAttack();
  }
  presenter_->StartPlayActiveRowSkillsAnim(rowType_, selfResult_, oppoResult_, [this] { SetEffectValues_(); });
}

void ActiveSkillHandler::SetEffectValues_() {
  const auto effects = ActiveSkillBuilder::DistributeEffects(selfRowResult_, oppoRowResult_);
  const Callback<> done = WhenBothAreDone([this] { TweenEffects_(); });
  for (const PlayerType player : kPlayerTypes) {
    // Registered before the start, so that an engine with nothing to do can report at once and
    // still be counted.
    tweens_->Engine(player).RegisterOnSetEffectValueOver(done);
    tweens_->Engine(player).StartSetSkillEffectValue(effects[player]);
  }
}

void ActiveSkillHandler::TweenEffects_() {
  for (const PlayerType player : kPlayerTypes) tweens_->Engine(player).StartTransValueToMana();
  for (const PlayerType player : kPlayerTypes) tweens_->Engine(player).StartTriggerGetBuffs();
  TweenBoth(*tweens_, {&*tweens_, &PlayerBattleResultInfoTweenGroup::StartTween}, [this] { RaiseMaximums_(); });
  onStartActiveRowSkill_();
}

// Cleansing and warding are started for both players before the tween, and lowering waits until
// both have finished raising.
void ActiveSkillHandler::RaiseMaximums_() {
  for (const PlayerType player : kPlayerTypes) tweens_->Engine(player).StartCleanseBuff();
  for (const PlayerType player : kPlayerTypes) tweens_->Engine(player).StartPlayDeBuffWardWorkAnim();
  TweenBoth(*tweens_, {&*tweens_, &PlayerBattleResultInfoTweenGroup::StartAddMaxValue}, [this] { LowerMaximums_(); });
}

void ActiveSkillHandler::LowerMaximums_() {
  // The phase's own OnOver is the callback here, so the phase ends when both players' tweens do.
  TweenBoth(*tweens_, {&*tweens_, &PlayerBattleResultInfoTweenGroup::StartDecMaxValue}, phase_.OnOver);
}

}  // namespace zandrel
