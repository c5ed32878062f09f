// The middle of the table during a row: both hands, their classes and points, and who has won.
#pragma once

#include <span>
#include <vector>

#include "battle/replay/compare/compare_card_builder.h"
#include "skins/widgets/poker_card_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// A bonus to the points or to a suit. One that is relayed glows until it is added.
class PokerEnhanceView : public UIViewBase {
 public:
  void SetTexts(PokerEnhanceTexts texts);
  void PlayPrepareEffect();
  void Reveal() { label_->Show(); }
  void ShowTotal();
  void Clear();

 private:
  Child<UITextView> label_{this, "bonus"};
  Child<Animator> effect_{this, "effect"};
  PokerEnhanceTexts texts_;
};

// One player's half.
class CompareSideView : public UIViewBase {
 public:
  void BuildPlayerCards(const std::vector<Handle<PokerCardView>>& cards);
  void RemoveCards();
  void SetCompareCardData(const CompareCardData& data);
  void SetWinStarCount(int count);

  // Face down. A row of three lies in the middle.
  void ShowCards(std::span<const DisplayPokerData> cards);
  // Also shows the class and the points.
  void OpenCards();
  void UpdateFinalPokerEnhance();
  void PlayResultAnim(RowType row, BattleResult result);
  void PlayHideAnim();
  void ShowTeamAtk() { teamAtkObj_->SetActive(true); }
  void ShowWinStar() { winStarObj_->SetActive(true); }
  void PlayPreparePointUpEffect() { pokerSumEnhance_->PlayPrepareEffect(); }
  void PlayPrepareSuitUpEffect() { pokerSuitEnhance_->PlayPrepareEffect(); }
  void Clear();

 private:
  Children<Object> slots_{this, "slot"};
  Children<Animator> results_{this, "result"};
  Child<UITextView> rankClassName_{this, "rank_class"};
  Child<UITextView> pokerSum_{this, "poker_sum"};
  Child<UITextView> pokerSuit_{this, "poker_suit"};
  Child<PokerEnhanceView> pokerSumEnhance_{this, "sum_bonus"};
  Child<PokerEnhanceView> pokerSuitEnhance_{this, "suit_bonus"};
  Child<Object> teamAtkObj_{this, "team_attack"};
  Child<UITextView> teamAtk_{this, "team_attack/value"};
  Child<Object> winStarObj_{this, "win_stars"};
  Child<UITextView> winStarCount_{this, "win_stars/value"};
  std::vector<Handle<PokerCardView>> cards_;
};

class RoundBattleResultCompareCardView : public UIViewBase {
 public:
  CompareSideView& Side(PlayerType player) const { return player == PlayerType::Self ? *self_ : *opponent_; }

  void SetRowBattleName(std::string_view name);
  void ShowRowBattleName() { battleName_->SetActive(true); }
  // Takes the place of the row's name. `result` is the local player's.
  void ShowRowResult(RowType row, BattleResult result);

  void PlayPrepareSwapEffect() { swapEffect_->SetActive(true); }
  // Returns the seconds that it takes.
  float PlaySwapHandAnim(SwapHandState state);
  // Hides all that a row has shown, and puts the hands back on their own sides.
  void Clear();

 private:
  void SetUpHook_() override;

  Child<CompareSideView> self_{this, "self"};
  Child<CompareSideView> opponent_{this, "opponent"};
  Child<Object> battleName_{this, "row_band"};
  Children<UITextView> battleNames_{this, "row_name"};
  Children<Object> resultMessages_{this, "verdict"};  // By BattleResult.
  Child<Animator> swapAnimator_{this, ""};
  Child<Object> swapEffect_{this, "swap_effect"};
};

}  // namespace zandrel
