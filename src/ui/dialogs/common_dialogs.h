// The presenters of the message box, the confirmation, the toast and the announcement. Most features reach the first
// three through DialogObserver. A button's callback runs once, before its dialog closes; if it opens the dialog
// again, the dialog stays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class AnnouncementDialogView;
class DoubleCheckDialogView;
class LocalizationTextDefineModel;
class PopUpMessageView;
class SimpleDialogView;
enum class SoundClip;

class SimpleDialogPresenter {
 public:
  void OpenWithLocalizationKey(std::string_view key, SoundClip clip);
  void OpenWithContentText(const std::string& content, SoundClip clip);
  void RegisterOnClickConfirmButton(Callback<> action) { onClickConfirmButton_ = std::move(action); }
  // Hears every message that is shown.
  void RegisterOnPopUp(Callback<const std::string&> action) { onPopUp_ = std::move(action); }
  void OnClickConfirmButtonEvent();
  void Close();
  bool IsOpen() const;

 private:
  Inject<SimpleDialogView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onClickConfirmButton_;
  Callback<const std::string&> onPopUp_;
  bool wasOpenedSinceClick_ = false;
};

class DoubleCheckDialogPresenter {
 public:
  void SetUp();
  void OpenWithLocalizationKey(std::string_view messageKey);
  void OpenWithContentText(std::string_view text);
  void RegisterOnClickConfirmButton(Callback<> action) { callbacks_.Confirm = std::move(action); }
  void RegisterOnClickCancelButton(Callback<> action) { callbacks_.Cancel = std::move(action); }
  void RegisterOnClickCloseButton(Callback<> action) { callbacks_.Close = std::move(action); }
  void UnRegisterAllButtonEvent() { callbacks_ = {}; }
  void Close();

 private:
  struct ButtonCallbacks {
    Callback<> Confirm;
    Callback<> Cancel;
    Callback<> Close;
  };

  void OnClick_(Callback<> callback);

  Inject<DoubleCheckDialogView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  ButtonCallbacks callbacks_;
  bool wasOpenedSinceClick_ = false;
};

class PopUpMessagePresenter {
 public:
  void PopUpMessageWithKey(std::string_view key);
  void PopUpMessage(std::string_view message);
  // A dialog that opens while the toast shows ends it, so that the toast never lies over the dialog's buttons.
  void OnUpdate(float deltaTime);

 private:
  void OnPopUpFinishedEvent_();

  Inject<PopUpMessageView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  std::uint64_t modalOpeningsAtShow_ = 0;
};

// A notice without buttons, which leaves the screen below it usable.
class AnnouncementDialogPresenter {
 public:
  void OpenWithLocalizationKey(std::string_view key);
  void OpenWithContentText(std::string_view text);
  void ClosePanel();

 private:
  Inject<AnnouncementDialogView> view_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
