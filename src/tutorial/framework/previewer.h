// For whoever writes a section: pages through what its records show, without running their steps.
#pragma once

#include "framework/inject/inject.h"
#include "tutorial/framework/section.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class TutorialCharacterDialogPresenter;
class TutorialElementDisplayHandler;

// Each click shows the next record, and the first again after the last.
class TutorialEditorSetter : public UIViewBase {
 public:
  void SetSection(TutorialSectionContainer section) { sectionPackage_ = std::move(section); }

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;
  void ShowNext_();

  Child<UIButtonView> hitMeToGoNextStepBtn_{this, "next_record"};
  Inject<TutorialElementDisplayHandler> display_;
  Inject<TutorialCharacterDialogPresenter> characterDialog_;
  TutorialSectionContainer sectionPackage_;
  int currentStep_ = -1;
};

}  // namespace zandrel
