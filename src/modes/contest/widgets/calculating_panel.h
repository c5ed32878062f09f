// The notice that a season's results are being worked out, under the title of the event whose season it is.
#pragma once

#include <string>
#include <string_view>

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

class ContestBattleCalculatingResultView : public UIViewBase {
 public:
  void SetTitle(const std::string& text) { title_->SetText(text); }
  void SetCalculating(const std::string& text) { calculating_->SetText(text); }
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> calculating_{this, "calculating"};
  Child<UIButtonView> close_{this, "close"};
};

// The notice that a season's results are being worked out, under the title of the event whose season it is.
class ContestBattleCalculatingResultPresenter {
 public:
  void OpenPanel(std::string_view titleKey = "RankedMatchTitle");
  void ClosePanel();
  bool IsPanelOpen() const { return view_->IsViewActive(); }

 private:
  Inject<IAssetKeyViewFactory<ContestBattleCalculatingResultView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
