// One playing card, wherever cards are shown. It decides nothing: its callers choose the face, the marks and the
// motion. The template is 88×120 and stays sharp at any size or scale of those proportions.
#pragma once

#include <string>

#include "app/model/poker/poker_card.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "framework/view/view.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

struct DisplayPokerData {
  zandrel::PokerCard PokerCard;
  bool IsBlinded = false;
};

// The 52 faces and the back of one skin.
class PokerCardSkinTable {
 public:
  // `folder` holds the sprites, such as "cards/0".
  explicit PokerCardSkinTable(std::string folder = {}) : folder_(std::move(folder)) {}

  // A card that doesn't exist is logged and has no picture.
  Sprite GetPokerSprite(Suit suit, int rank) const;
  Sprite GetPokerSprite(const PokerCard& card) const { return GetPokerSprite(card.Suit, card.Rank); }
  Sprite GetCardBack() const { return Sprite(folder_ + "/back"); }

 private:
  std::string folder_;
};

class PokerCardView : public UIViewBase {
 public:
  const PokerCardSkinTable& GetSkinTable() const { return skinTable_; }
  // Leaves the mark of a nonnative card as it is, until `DisplayNonnativeEffect`.
  void SetCardData(const PokerCard& card);
  void DisplayNonnativeEffect();
  void ForceHideNonnativeEffect();

  void SetSelected() { frame_->SetActive(true); }
  void SetUnselect() { frame_->SetActive(false); }
  // The mask covers the face; the icon only tells that it was covered.
  void SetBlindedMaskActive(bool active) { blindMask_->SetActive(active); }
  void SetBlindedIconActive(bool active) { blindedIcon_->SetActive(active); }
  void PlayGreatClassEffect();

  void SetCardID(int cardId) { cardId_ = cardId; }
  // Hears the card's id at the moment of the click.
  void RegisterOnClickCardEvent(Callback<int> onClickCard);
  void SetAllButtonEnable();
  void SetAllButtonDisable();

  // All of these do nothing while the card is hidden. First those of the player's hand, then those of the replay.
  void PlayIdleAnim() { Play_("Idle"); }
  void PlayIdleBackAnim() { Play_("IdleBack"); }
  void PlayFlopCardAnim() { Play_("Open"); }
  void PlayAlreadyChangeAnim() { Play_("Cue"); }
  void PlayPickUpAnim() { Play_("Hide"); }
  void PlayShowBackAnim() { Play_("ShowBack"); }
  void PlayOpenAnim() { Play_("Open"); }
  void PlayHideAnim() { Play_("Hide"); }

 private:
  void SetUpHook_() override;
  void Play_(std::string_view state);

  Child<Image> face_{this, "face"};
  Child<Object> frame_{this, "frame"};
  Child<Object> nonnative_{this, "nonnative"};
  Child<Object> blindMask_{this, "blind_mask"};
  Child<Object> blindedIcon_{this, "blinded_icon"};
  Child<Object> greatClassEffectSlot_{this, "effects"};
  Child<UIButtonView> button_{this, "button"};
  Child<Animator> animator_{this, ""};
  PokerCardSkinTable skinTable_;
  int cardId_ = 0;
  bool isNonnative_ = false;
};

}  // namespace zandrel
