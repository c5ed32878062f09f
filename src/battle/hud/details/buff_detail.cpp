#include "battle/hud/details/buff_detail.h"

#include "app/model/arena_standing.h"
#include "battle/deploy/heroes/skill_lights.h"
#include "battle/hud/panels/player_info_presenters.h"
#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "battle/model/values/deploy_values.h"
#include "battle/replay/services/buff_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kHintSeconds = 5;
constexpr int kLastNewcomerRank = 9;

}  // namespace

REGISTER_VIEW(BuffDetailView)
REGISTER_VIEW(BuffDetailTutorialView)

void BuffDetailHeroSlotView::SetHero(const SingleHeroBuffPreviewData& hero) {
  avatar_->SetSprite(hero.HeroSprite);
  frame_->SetSprite(hero.HeroFrame);
  handHero_->SetActive(hero.NeedShowHandHero);
  atkInc_->SetActive(hero.Marks.IncAtk);
  atkDec_->SetActive(hero.Marks.DecAtk);
  mad_->SetActive(hero.Marks.Mad);
  paralysis_->SetActive(hero.Marks.Paralysis);
  blinded_->SetActive(hero.Marks.Blinded);
  cursed_->SetActive(hero.Marks.Curse);
  cursedAmount_->SetText(ToText(hero.CursedAmount));
  locked_->SetActive(hero.Marks.LockSlot);
  lockedAmount_->SetText(ToText(hero.LockRoundAmount));
}

void BuffDetailView::SetHeroes(const std::vector<SingleHeroBuffPreviewData>& heroes) {
  heroes_.Container().SetActive(!heroes.empty());
  heroes_.Show(heroes, [this](BuffDetailHeroSlotView& view, const SingleHeroBuffPreviewData& hero) {
    view.SetHero(hero);
    view.Pointer().OnPress = [this, slot = hero.SlotIndex] { OnPressDownHero(slot); };
    view.Pointer().OnPressUp = [this] { OnPressUpHero(); };
  });
}

void BuffDetailTutorialView::Show() {
  UIViewBase::Show();
  eventInvoker_.Invoke(this, &BuffDetailTutorialView::Hide, kHintSeconds);
}

void BuffDetailTutorialView::Hide() {
  eventInvoker_.CancelAllInvoke();
  UIViewBase::Hide();
}

void BuffDetailTutorialSeenTxtModel::WriteDefaultData() {
  const bool isRead = TryParseFirstLine([this](const std::string&) {
    const std::vector<std::string> lines = ReadLines();
    for (const PlayerType side : kPlayerTypes) detail::DecodeLine(At(lines, side), seen_[side], FileForm::Bare);
  });
  if (isRead) return;
  seen_ = {};
  Write_();
}

void BuffDetailTutorialSeenTxtModel::HaveSeenTutorial(PlayerType side) {
  seen_[side] = true;
  Write_();
}

void BuffDetailTutorialSeenTxtModel::Write_() const {
  WriteLines({ToText(seen_[PlayerType::Self]), ToText(seen_[PlayerType::Opponent1])});
}

void PlayerBuffDetailHandler::SetUp() {
  observer_->RegisterOnBuffButtonClick([this](PlayerType side, BuffType) { OnBuffButtonClick_(side); });
  view_->OnPressDownHero = {this, &PlayerBuffDetailHandler::ShowManual_};
  view_->OnPressUpHero = [this] { manual_->Hide(); };
  boss_->RegisterOnClickHandHeroButton([this] { Open_(PlayerType::Opponent1); });
}

void PlayerBuffDetailHandler::RefreshCurrentBuff() {
  for (const PlayerType side : kPlayerTypes) {
    observer_->UpdateBuffFromServer(side);
    if (!NeedsHint_(side)) continue;
    Hint_(side).Show();
    seenHints_->HaveSeenTutorial(side);
  }
}

void PlayerBuffDetailHandler::CloseDeployFlowEndUI() {
  view_->Hide();
  for (const PlayerType side : kPlayerTypes) Hint_(side).Hide();
}

void PlayerBuffDetailHandler::OnUpdate(float deltaTime) {
  for (const PlayerType side : kPlayerTypes) Hint_(side).OnUpdate(deltaTime);
}

void PlayerBuffDetailHandler::OnBuffButtonClick_(PlayerType side) {
  if (state_->GetCurrentState() != BattleState::DeployCard) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "BuffIconUnableToInquire"});
  }
  Open_(side);
  Hint_(side).Hide();
}

void PlayerBuffDetailHandler::Open_(PlayerType side) {
  view_->SetHeroes(side == PlayerType::Self ? std::vector<SingleHeroBuffPreviewData>() : builder_.GetOpponentHeroes());
  view_->Open(side, builder_.GetDetails(side));
}

void PlayerBuffDetailHandler::ShowManual_(int slotIndex) {
  const std::vector<HeroSlot>& slots = playerInfo_->GetOpponentInfo().HeroSlots;
  if (HasIndex(slots, slotIndex)) manual_->ShowSkillManual(slots[slotIndex]);
}

bool PlayerBuffDetailHandler::NeedsHint_(PlayerType side) const {
  if (arena_->GetRank() > kLastNewcomerRank || state_->GetCurrentState() != BattleState::DeployCard) return false;
  if (seenHints_->HaveEverSeenTutorial(side)) return false;
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
  const DeployingAtkBuffData& attack = attackBuffs_->GetBuffData(side);
  return attack.CheckHasDecBuff() || attack.CheckHasIncBuff() ||
         TeamBuffParseTool::GetTotalBlessHealHp(player.TeamBuffs) > 0 || !player.BlindedCards.empty() ||
         player.LockPokerCount > 0 || player.LockArcaneCount > 0 || HeroSlotParseTool::HasAnyBuff(player.HeroSlots);
}

}  // namespace zandrel
