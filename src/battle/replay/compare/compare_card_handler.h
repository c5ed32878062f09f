// The phase in which a row's two hands are laid out, turned over, the loser's first, and judged.
#pragma once

#include "battle/replay/compare/compare_card_builder.h"
#include "battle/result/skill_handler_base.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class DisplayPokerDataBuilder;
class GameSoundPlayer;
class PlayerBattleResultInfoModel;
class PokerCardSkinParser;
class RoundBattleResultCompareCardView;

class CompareCardPresenter {
 public:
  // Replaces the card views by those of each player's skin.
  void BuildPokerCards(Callback<> onBuilt);
  void InitializeData(RowType row, const RoundResult& selfResult, const RoundResult& opponentResult);
  void Show();
  void Hide();
  void ForceQuit();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  void StartRowCompareProcess(Callback<> onOver);
  void StartFadeOut(Callback<> onOver);

  // Each is shown for the players whose skill of this row uses it.
  void EnableTeamAtk();
  void EnableWinStar();
  void RefreshWinStar(PlayerType player);

  // These announce a relayed skill.
  void PlayPrepareSwapEffect();
  void PlayPreparePointUpEffect(PlayerType player);
  void PlayPrepareSuitUpEffect(PlayerType player);

 private:
  // After one swap, the hand that a player laid out is the one with which the other ends up.
  const PlayerPokerInfo& GetReverseSwapPokerInfo_(PlayerType player) const;
  void ShowHandFaceDown_(PlayerType player);
  void OpenHand_(PlayerType player);
  void ShowFinalEnhance_();
  void PlaySwap_();
  void ShowRowResult_();

  Inject<RoundBattleResultCompareCardView> view_;
  Inject<CompareCardBuilder> builder_;
  Inject<PlayerBattleResultInfoModel> values_;
  Inject<DisplayPokerDataBuilder> display_;
  Inject<PokerCardSkinParser> skins_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
  RowType row_ = RowType::FirstRow;
  BattleResult selfCompareResult_ = BattleResult::Draw;
  SwapHandState swapHandState_ = SwapHandState::NoSwap;
  PerPlayer<PlayerPokerInfo> finalPokerInfos_;
  Callback<> onRowCompareOver_;
};

class CompareCardHandler : public SkillHandlerBase {
 public:
  void Initialize() override { presenter_->Hide(); }
  void ForceQuit() override { presenter_->ForceQuit(); }

  void BuildPokerCards() { presenter_->BuildPokerCards(phase_.OnOver); }
  void StartRowCompare();
  void StartFadeOut() { presenter_->StartFadeOut(phase_.OnOver); }
  void CompareCardOver() { presenter_->Hide(); }

 private:
  void ExtraInitializeRowData_() override { presenter_->InitializeData(rowType_, selfResult_, oppoResult_); }

  Inject<CompareCardPresenter> presenter_;
};

}  // namespace zandrel
