/*
 * Shows and hides the notice that results are being worked out. The caller picks the title by its
 * key, while the message below it is fixed.
 */
#include "modes/contest/widgets/calculating_panel.h"

#include "framework/localization/localization.h"
#include "modes/contest/widgets/panel_shown.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleCalculatingResultView)

void ContestBattleCalculatingResultPresenter::OpenPanel(std::string_view titleKey) {
  // The title is looked up before loading and captured as a value, because titleKey is only a view
  // of the caller's text and may be gone when the callback runs.
  view_->Load([this, title = texts_->GetTextByKey(titleKey)] {
    ContestBattleCalculatingResultView& view = view_->View();
    view.SetTitle(title);
    view.SetCalculating(texts_->GetTextByKey("RankedMatchCalculatingResult"));
    view.RegisterOnClosePanelButtonClick({this, &ContestBattleCalculatingResultPresenter::ClosePanel});
    view.Show();
  });
}

void ContestBattleCalculatingResultPresenter::ClosePanel() {
  if (IsPanelShown(*view_)) view_->View().Hide();
}

}  // namespace zandrel
