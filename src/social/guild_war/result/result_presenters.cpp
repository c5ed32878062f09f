/*
 * Builds the result panel from the held result and the challenge counts, and hides its two action
 * buttons until the battle room has closed. The counts come from a model, so they must be fetched
 * before opening, as the facade does. Whether the player can fight again is decided once, at
 * opening, and the same answer drives both the click and the button's look.
 */
#include "social/guild_war/result/result_presenters.h"

#include "app/model/account_info.h"
#include "app/store_observer.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

void GuildWarGameResultPresenter::OpenPanel() {
  const int cost = counts_->GetReChallengeDiamond();
  const int freeCount = counts_->GetRemainFreeCount();
  // One free challenge is enough whatever the balance. With none left the balance must cover the
  // cost, and equality passes: 50 diamonds against a cost of 50 gives true, 49 gives false.
  const bool canPlayAgain = freeCount > 0 || account_->GetCurrentCurrency(CurrencyType::Diamond) >= cost;
  view_->RegisterOnPlayAgainButtonClick([this, canPlayAgain] {
    if (canPlayAgain) return onPlayAgainEvent_();
    popUp_->PopUpMessageWithKey("GuildNotEnoughGemsInfo");
  });
  view_->Show();
  view_->SetLanguage(texts_->GetTextByKey("GuildBattleFinishDamageScore"),
                     texts_->GetTextByKey("GuildBattleFinishUploadScore"),
                     texts_->GetTextByKey("GuildBattleFinishReChallenge"),
                     texts_->GetTextByKey("GuildBattleFinishScoresWillNotBeUploaded"));
  view_->SetContent({.StrongholdName = names_->GetStrongholdName(result_->GetStrongholdId()),
                     .DamageValue = result_->GetDamage(),
                     .RankSprite = ranks_->GetRankSprite(result_->GetDamageRank()),
                     .PlayAgainCostValue = cost,
                     .CostColor = store_->GetCurrencyTextColor(CurrencyType::Diamond, cost),
                     .DailyPlayAgainValueText = texts_->GetTextByKey("GuildBattleFinishDailyFreeReChallenge_1",
                                                                     freeCount, counts_->GetMaxFreeCount()),
                     .FreePlayCount = freeCount,
                     .MaxFreePlayCount = counts_->GetMaxFreeCount(),
                     .Award = result_->GetAwardDefine()});
  view_->SetPlayAgainButtonState(canPlayAgain, freeCount);
  view_->DisableClickButtons();
  // The buttons are hidden before the check starts, so that its callback is what brings them back.
  roomClose_.StartChecking([this] { view_->EnableClickButtons(); });
  sounds_->Play(SoundClip::GuildWarBattleResult);
}

void GuildWarGameResultPresenter::ClosePanel() {
  view_->Hide();
  // A check left running could turn the buttons on again after the panel is hidden.
  roomClose_.StopChecking();
}

}  // namespace zandrel
