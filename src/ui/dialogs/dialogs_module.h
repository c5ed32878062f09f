// The dialogs of a scene: their bindings, and the setter that routes DialogObserver's requests.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class DialogObserver;
class DoubleCheckDialogPresenter;
class Object;
class PayRefreshDialogPresenter;
class PopUpMessagePresenter;
class SimpleDialogPresenter;
enum class DialogType;
struct DialogData;

class DialogSetter {
 public:
  // Puts the scene's dialogs in front of what `systemCanvas` holds so far, and starts answering requests.
  void SetUp(Object& systemCanvas);
  void OnUpdate(float deltaTime);

 private:
  void OnShowDialog_(DialogType type, const DialogData& data);
  void OnForceCloseDialog_(DialogType type);
  void ShowSimpleDialog_(const DialogData& data);
  void ShowDoubleCheckDialog_(const DialogData& data);
  void ShowPopMsgDialog_(const DialogData& data);

  Inject<DialogObserver> observer_;
  Inject<SimpleDialogPresenter> simple_;
  Inject<DoubleCheckDialogPresenter> doubleCheck_;
  Inject<PopUpMessagePresenter> popUpMessage_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
};

// Needs LocalizationTextDefineModel; the pay-refresh and new-season dialogs also need the canvas DialogCanvasAttr.
void DialogsModule(Kernel& kernel);

}  // namespace zandrel
