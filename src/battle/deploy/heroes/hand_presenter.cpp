/*
 * Drives the hero cards in the hand: it keeps the round's slots and a status for each card, and
 * feeds the views with data built from them. SetHeroSlots has to come before the deal, the effects
 * and the attack refreshes, as these walk currentHeroSlots_. Clicks pass TakesClicks_ before they
 * are raised to the listeners. The deal ends through timer_ and the new-round effects through a
 * counter, and Hide drops both endings.
 */
#include "battle/deploy/heroes/hand_presenter.h"

#include <algorithm>

#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/widgets/hand_views.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

using Card = DeploySingleHeroCardView;
using Hero = BattleHeroCardSlotData;

constexpr float kNewDealSeconds = 0.5f;

}  // namespace

void DeployHeroCardPresenter::SetUp() {
  for (int index = 0; index < kHandHeroCount; ++index) {
    BattleHeroFaceView& face = *view_->Card(index).Face;
    face.Pointer->OnClick = [this, index] { OnClickCard_(index); };
    face.Pointer->OnDoubleClick = [this, index] {
      if (TakesClicks_(index)) OnDoubleClick(index);
    };
    // Unlike the clicks, a press isn't filtered, so a spectator or a locked hero raises it too.
    face.Pointer->OnPress = [this, index] { OnPress(At(currentHeroSlots_, index)); };
    face.Pointer->OnPressUp = [this] { OnPressUp(); };
    face.EvolveButton->RegisterOnClick([this, index] { OnClickEvolve(index); });
  }
}

void DeployHeroCardPresenter::OnUpdate(float deltaTime) {
  if (!IsShown()) return;
  for (int index = 0; index < kHandHeroCount; ++index) view_->Card(index).Face->OnUpdate(deltaTime);
  timer_.OnUpdate(deltaTime);
}

void DeployHeroCardPresenter::Show() { view_->Show(); }

void DeployHeroCardPresenter::Hide() {
  view_->Hide();
  timer_.CancelAllInvoke();
  // Effects that are still running may end later, and by then there must be no ending left for
  // them to start.
  onEffectsEnd_ = {};
}

bool DeployHeroCardPresenter::IsShown() const { return view_->IsActive(); }

void DeployHeroCardPresenter::SetHeroSlots(std::span<const HeroSlot> slots) {
  // The views and cardStatus_ have room for kHandHeroCount cards, so a longer list is cut. A
  // shorter one is fine, as the indexes without a hero turn blank below.
  if (Count(slots) > kHandHeroCount) {
    LogError(Format("A hand of {0} heroes is cut to {1}.", Count(slots), kHandHeroCount));
    slots = slots.first(kHandHeroCount);
  }
  // Stored before the cards are set, because ForEachHero_ reads the member and not the argument.
  currentHeroSlots_.assign(slots.begin(), slots.end());
  cardStatus_.fill(DeployHeroCardStatus::Idle);
  ForEachHero_([](Card& card, const Hero& hero) { card.SetCard(hero); });
  for (int index = 0; index < kHandHeroCount; ++index) {
    if (!HandHasHero(slots, index)) SetBlankStatus(index);
  }
  const BuffStates buffs = HeroSlotParseTool::GetBuffStates(slots);
  if (buffs.LockSlot) sound_->Play(SoundClip::LockSlotShow);
  if (buffs.Blinded) sound_->Play(SoundClip::SkillBlindedCard);
}

// Replaces just the hero within its slot. The card's status stays, so a hero that is away on a row
// remains Blank.
void DeployHeroCardPresenter::ResetHeroCardByEvolve(int index, const HeroCard& hero) {
  HeroSlot& slot = At(currentHeroSlots_, index);
  slot.Hero = hero;
  view_->Card(index).Face->ResetHeroCardByEvolve(
      slotData_->GetSingleSlotData(PlayerType::Self, slot, HeroCardSlotPlace::Hand));
}

void DeployHeroCardPresenter::SetAllButtonEnable() {
  // Once the player's result has been sent the hand stays locked, whoever asks for it to be
  // opened.
  if (finished_->CheckAlreadySendDeployResult()) return;
  for (int index = 0; index < kHandHeroCount; ++index) view_->Card(index).Face->SetClicksEnabled(true);
}

void DeployHeroCardPresenter::SetAllButtonDisable() {
  for (int index = 0; index < kHandHeroCount; ++index) view_->Card(index).Face->SetClicksEnabled(false);
}

void DeployHeroCardPresenter::SetSkillLight(std::span<const SingleHeroActivateSkillData> data) {
  for (int index = 0; index < kHandHeroCount; ++index) {
    view_->Card(index).SetSkillActivateData(HasIndex(data, index) ? data[index] : SingleHeroActivateSkillData{});
  }
}

int DeployHeroCardPresenter::GetSelectedIndex() const {
  const auto selected = std::ranges::find(cardStatus_, DeployHeroCardStatus::Selected);
  return selected == cardStatus_.end() ? kNoHeroIndex : static_cast<int>(selected - cardStatus_.begin());
}

void DeployHeroCardPresenter::SelectHero(int index) {
  // Keeps at most one card Selected, which GetSelectedIndex relies on as it stops at the first.
  UnSelectIsSelectedHeroCard();
  At(cardStatus_, index) = DeployHeroCardStatus::Selected;
  view_->Card(index).Selected();
}

void DeployHeroCardPresenter::UnSelectIsSelectedHeroCard() {
  const int index = GetSelectedIndex();
  if (index == kNoHeroIndex) return;
  cardStatus_[index] = DeployHeroCardStatus::Idle;
  view_->Card(index).UnSelect();
}

// Blank stands both for a hero that is away on a row and for an index without a hero. Either way
// the card takes no clicks.
void DeployHeroCardPresenter::SetBlankStatus(int index) {
  At(cardStatus_, index) = DeployHeroCardStatus::Blank;
  view_->Card(index).SetBlankStatus();
}

void DeployHeroCardPresenter::TakeBack(int index, int fromRow) {
  // Ends the Blank status, so that the card can be clicked again.
  At(cardStatus_, index) = DeployHeroCardStatus::Idle;
  view_->Card(index).UnSelect();
  view_->PlayCardComeBackAnim(index, fromRow);
}

void DeployHeroCardPresenter::SetNewDealHeroIsBlank() {
  for (int index = 0; index < kHandHeroCount; ++index) {
    // Blanks the view only and leaves cardStatus_ alone. ShowNewDealHeroAnim skips cards whose
    // status is Blank, so marking these there would keep them from being dealt.
    if (NewDealHeroAnimDataBuilder::IsDealt(index, rounds_->IsFirstRound())) view_->Card(index).SetBlankStatus();
  }
}

// Puts the old curse on show, so that StartNewRoundEffects can count from it to the current
// amount.
void DeployHeroCardPresenter::SetLastRoundCursedDirectly() {
  ForEachHero_([](Card& card, const Hero& hero) {
    card.Face->Curse->SetCurrentCursedDirectly(hero.Cursed ? hero.LastRoundCursedAmount : 0);
  });
}

void DeployHeroCardPresenter::ShowNewDealHeroAnim(Callback<> onEnd) {
  const auto data = dealData_->GetData(rounds_->IsFirstRound());
  for (int index = 0; index < kHandHeroCount; ++index) {
    if (!CheckSlotStatusIsBlank(index)) view_->Card(index).ShowNewDealHeroAnim(data[index]);
  }
  timer_.Invoke(onEnd, kNewDealSeconds);
}

// Two heroes start four effects, which brings the count from 1 to 5. Their ends and the call at
// the bottom take it to 0, and onEnd runs. With no heroes the bottom call alone does so, at once.
void DeployHeroCardPresenter::StartNewRoundEffects(Callback<> onEnd) {
  onEffectsEnd_ = std::move(onEnd);
  // This call counts as one, so that effects which end at once don't end the whole.
  runningEffects_ = 1;
  // Counts up before the view receives the callback, so an effect that ends immediately goes from
  // 1 to 2 and back, never to 0.
  const auto counted = [this] {
    ++runningEffects_;
    return Callback<>(this, &DeployHeroCardPresenter::OnEffectEnd_);
  };
  ForEachHero_([&](Card& card, const Hero& hero) {
    card.StartNewRoundAtkChange(hero, counted());
    card.Face->Curse->PlayEffect(hero.LastRoundCursedAmount, hero.CurrentCursedAmount, counted());
  });
  OnEffectEnd_();
}

void DeployHeroCardPresenter::StartNewRoundRevengeEffect() {
  ForEachHero_([](Card& card, const Hero& hero) {
    if (!hero.Blinded && hero.CurrentRevengeValue != 0) card.StartNewRoundRevengeEffect(hero.CurrentRevengeValue);
  });
}

void DeployHeroCardPresenter::SetCurrentAtkBuffDirectly() {
  ForEachHero_([](Card& card, const Hero& hero) { card.SetCurrentAtkBuffDirectly(hero); });
}

void DeployHeroCardPresenter::SetCurrentCursedDirectly() {
  ForEachHero_(
      [](Card& card, const Hero& hero) { card.Face->Curse->SetCurrentCursedDirectly(hero.CurrentCursedAmount); });
}

void DeployHeroCardPresenter::ChangedAtkByDeployingEvent() {
  ForEachHero_([](Card& card, const Hero& hero) { card.ChangeAtkByDeploying(hero); });
}

// Builds the data afresh for each visit, so changed slots and buffs show up. Heroes away on a row
// are visited as well, since their slots stay in the hand's list.
void DeployHeroCardPresenter::ForEachHero_(const Callback<Card&, const Hero&>& visit) const {
  for (int index = 0; index < kHandHeroCount; ++index) {
    if (!HandHasHero(currentHeroSlots_, index)) continue;
    visit(view_->Card(index),
          slotData_->GetSingleSlotData(PlayerType::Self, currentHeroSlots_[index], HeroCardSlotPlace::Hand));
  }
}

bool DeployHeroCardPresenter::TakesClicks_(int index) const {
  // The blank test has to come before the slot is read, because an index without a hero may lie
  // past the end of currentHeroSlots_.
  return !role_->CheckSelfIsSpectate() && !CheckSlotStatusIsBlank(index) &&
         !HeroSlotParseTool::IsHeroHasBuff(At(currentHeroSlots_, index), SlotBuffType::BuffLockSlot);
}

void DeployHeroCardPresenter::OnClickCard_(int index) {
  // Played before the check, so a refused tap is heard too.
  sound_->Play(SoundClip::NormalButton);
  if (!TakesClicks_(index)) return;
  index == GetSelectedIndex() ? OnCancelSelect() : OnSelect(index);
}

void DeployHeroCardPresenter::OnEffectEnd_() {
  // Shared by the attack and curse effects; whichever ends last runs the ending.
  if (--runningEffects_ == 0) onEffectsEnd_.RunOnce();
}

}  // namespace zandrel
