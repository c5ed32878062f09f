// The six hero cards of the hand.
#pragma once

#include <string_view>

#include "battle/deploy/widgets/hero_card_parts.h"

namespace zandrel {

class DeploySingleHeroCardView : public UIViewBase {
 public:
  // With the hero's own attack, before any buff.
  void SetCard(const BattleHeroCardSlotData& hero);
  void Selected() { SetSelected_(true); }
  // Also shows a card that was blank.
  void UnSelect() { SetSelected_(false); }
  void SetBlankStatus();
  void SetSkillActivateData(const SingleHeroActivateSkillData& data) { Face->SetSkillActivateData(data); }

  void ShowNewDealHeroAnim(const NewDealHeroAnimData& data);
  void StartNewRoundRevengeEffect(int value);

  // Counts the buff in, then the nerf.
  void StartNewRoundAtkChange(const BattleHeroCardSlotData& hero, Callback<> onEnd);
  void ChangeAtkByDeploying(const BattleHeroCardSlotData& hero);
  void SetCurrentAtkBuffDirectly(const BattleHeroCardSlotData& hero);

  Child<BattleHeroFaceView> Face{this, "face"};

 private:
  void SetSelected_(bool isSelected);
  void SetMultiTexts_(const BattleHeroCardSlotData& hero);
  void CountBy_(float multi, Callback<> onEnd);
  void CountTo_(float attack, Callback<> onEnd);
  void EndAtkChange_(const BattleHeroCardSlotData& hero);

  Inject<LimitValueDefine> limits_;
  Child<Object> body_{this, "body"};
  Child<Animator> dealAnimator_{this, "deal"};
  Child<UITextView> drawMessage_{this, "draw_message"};
  Child<UITextView> buffText_{this, "buff_multi"};
  Child<UITextView> cappedText_{this, "capped_multi"};
  Child<UITextView> nerfText_{this, "nerf_multi"};
  Child<Animator> revengeEffect_{this, "revenge_effect"};
  Child<UITextView> revengeValue_{this, "revenge_value"};
  Callback<> onAtkChangeEnd_;
};

// Shares its template, "battle/deploy/heroes", with the rows: hiding it hides them too.
class DeployHeroCardView : public UIViewBase {
 public:
  DeploySingleHeroCardView& Card(int index) const { return cards_[index]; }
  void PlayCardComeBackAnim(int index, int fromRow);

 private:
  void SetUpHook_() override { Hide(); }

  Children<DeploySingleHeroCardView> cards_{this, "hand_hero"};
  Children<Object> rowPoints_{this, "row_hero"};
};

}  // namespace zandrel
