/*
 * Pages through a section's records on each click, and passes ticks on so that speeches type out
 * here too.
 */
#include "tutorial/framework/previewer.h"

#include "tutorial/framework/dialogs.h"
#include "tutorial/framework/display.h"

namespace zandrel {

void TutorialEditorSetter::SetUpHook_() {
  hitMeToGoNextStepBtn_->RegisterOnClick({this, &TutorialEditorSetter::ShowNext_});
  SetUpdating_(true);
}

void TutorialEditorSetter::OnUpdate_(float deltaTime) { characterDialog_->OnUpdate(deltaTime); }

void TutorialEditorSetter::ShowNext_() {
  // Starting from -1, the first click shows record 0.
  if (++currentStep_ >= sectionPackage_.GetTotalLength()) currentStep_ = 0;
  display_->DisplayByData(sectionPackage_.Get(currentStep_));
}

}  // namespace zandrel
