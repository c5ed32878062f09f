#include "rewards/season_pass/season_pass_dialogs.h"

#include "framework/audio/clips.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

REGISTER_VIEW(SeasonPassPayNextSlotDialogView)
REGISTER_VIEW(SeasonPassClaimCollectGoldView)

void SeasonPassPayNextSlotDialogView::SetPrice(int count) { count_->SetText(ToText(count)); }

void SeasonPassPayNextSlotDialogView::SetUpLanguage(std::string_view title, std::string_view content) {
  textTitle_->SetText(title);
  textContent_->SetText(content);
}

void SeasonPassPayNextSlotDialogView::SetUpHook_() {
  btnClose_->RegisterOnClick([this] { Hide(); });
  btnBuy_->SetSound(SoundClip::PayCurrency);
  btnBuy_->RegisterOnClick([this] {
    Hide();
    onPurchase_();
  });
  Hide();
}

void SeasonPassPayNextSlotDialogPresenter::SetUpLanguage() {
  view_->View().SetUpLanguage(texts_->GetTextByKey("SeasonPassConfirmAdvanced"),
                              texts_->GetTextByKey("SeasonPassUnlockNextLevelRewards"));
}

void SeasonPassClaimCollectGoldView::SetText(std::string_view title, std::string_view confirm) {
  title_->SetText(title);
  confirmBtnText_->SetText(confirm);
}

void SeasonPassClaimCollectGoldView::SetCollectGoldValue(int current, int max) {
  value1_->SetText(ToText(current));
  value2_->SetText("/" + ToText(max));
}

void SeasonPassClaimCollectGoldPresenter::OpenPanel() {
  SeasonPassClaimCollectGoldView& view = view_->View();
  view.SetText(texts_->GetTextByKey("PreviousCollectGoldTitle"), texts_->GetTextByKey("LobbyArenaRankReceive"));
  view.SetCollectGoldValue(info_->GetPreviousCollectCurrency(), road_->GetOverflowDefine().AmountOfLimitCurrency);
  view.Show();
}

}  // namespace zandrel
