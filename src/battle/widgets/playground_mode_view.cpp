/*
 * Fills one card for each playground mode and reports the mode whose battle button is pressed.
 */
#include "battle/widgets/playground_mode_view.h"

namespace zandrel {

REGISTER_VIEW(PlaygroundModeView)

void PlaygroundModeContentView::SetUpHook_() {
  showInfo_->RegisterOnClick([this] { info_->SetActive(true); });
}

void PlaygroundModeContentView::SetContent(const PlaygroundModeInfo& info, Callback<> onClickBattle) {
  ground_->SetColor(info.Tint);
  picture_->SetSprite(info.ModeBG);
  // A mode without a picture leaves just the tinted ground.
  picture_->GetObject().SetActive(static_cast<bool>(info.ModeBG));
  name_->SetText(info.ModeName);
  infoText_->SetText(info.InfoText);
  battle_->RegisterOnClick(std::move(onClickBattle));
  HideInfoText();
}

void PlaygroundModeView::SetUpHook_() {
  cancel_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void PlaygroundModeView::Open(const std::vector<PlaygroundModeInfo>& modes,
                              const Callback<BattleRoomMode>& onClickBattle) {
  cards_.Show(modes, [&](PlaygroundModeContentView& card, const PlaygroundModeInfo& info) {
    // The click holds its own copies of the callback and the mode, as it runs long after Open has
    // returned. The page hides first, so a callback that opens it again is not undone.
    card.SetContent(info, [this, onClickBattle, mode = info.ModeID] {
      Hide();
      onClickBattle(mode);
    });
  });
  Show();
}

void PlaygroundModeView::CloseAllInfo() {
  for (const auto& card : cards_) card->HideInfoText();
}

}  // namespace zandrel
