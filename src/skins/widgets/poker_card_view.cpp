/*
 * Draws one playing card from its skin's sprites and plays its effects. Setup reads the sprite
 * folder from the object's fields, so it must come before `SetCardData`.
 */
#include "skins/widgets/poker_card_view.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr int kAce = 1;
constexpr int kKing = 13;

}  // namespace

REGISTER_VIEW(PokerCardView)

Sprite PokerCardSkinTable::GetPokerSprite(Suit suit, int rank) const {
  // Ranks run from 1 to 13: 13 gives a sprite, while 0 or 14 is logged and gives an empty one.
  if (suit >= Suit::Spades && suit <= Suit::Clubs && rank >= kAce && rank <= kKing) {
    return Sprite(Format("{0}/{1}_{2}", folder_, suit, rank));
  }
  Log(LogLevelEnum::Fatal, Format("Can not find poker skin. Suit: {0},  Rank: {1}", suit, rank));
  return {};
}

void PokerCardView::SetUpHook_() {
  skinTable_ = PokerCardSkinTable(Fields::Of(GetObject()).String("sprites"));
  SetBlindedIconActive(false);
  SetBlindedMaskActive(false);
  ForceHideNonnativeEffect();
  SetUnselect();
}

void PokerCardView::SetCardData(const PokerCard& card) {
  face_->SetSprite(skinTable_.GetPokerSprite(card));
  // Only remembered here; the effect changes when `DisplayNonnativeEffect` is called.
  isNonnative_ = card.Type == PokerCard::kNonnative;
}

void PokerCardView::DisplayNonnativeEffect() { nonnative_->SetActive(isNonnative_); }

void PokerCardView::ForceHideNonnativeEffect() { nonnative_->SetActive(false); }

void PokerCardView::PlayGreatClassEffect() {
  const Fields fields = Fields::Of(GetObject());
  // The effect is a fresh copy each time and is destroyed after its set seconds.
  Instantiate(fields.Template("greatClassEffect"), &*greatClassEffectSlot_).Destroy(fields.Float("effectSeconds"));
}

void PokerCardView::RegisterOnClickCardEvent(Callback<int> onClickCard) {
  // `cardId_` is read at the click, so a later change of id is reported correctly.
  button_->RegisterOnClick([this, onClickCard = std::move(onClickCard)] { onClickCard(cardId_); });
}

void PokerCardView::SetAllButtonEnable() { button_->EnableButton(); }

void PokerCardView::SetAllButtonDisable() { button_->DisableButton(); }

void PokerCardView::Play_(std::string_view state) {
  // A state asked for while the card is inactive is dropped, not kept for later.
  if (animator_->IsEnabled() && GetObject().IsActiveInHierarchy()) animator_->Play(state);
}

}  // namespace zandrel
