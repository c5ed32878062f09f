// How any feature shows a message box, a confirmation or a toast:
//
//   dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "NotEnoughDiamond"});
//
// There is no queue: a request replaces the text and the callbacks of the showing dialog of its kind.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace zandrel {

enum class DialogType { Simple, DoubleCheck, PopMsg };

struct DialogData {
  // Whether Content is a text key. A text is read as markup: pass a player's words in it through EscapeMarkup.
  bool UseMsgKey = false;
  std::string Content;
  Callback<> OnClickClose;
  Callback<> OnClickConfirm;
  Callback<> OnClickCancel;
};

class DialogObserver {
 public:
  void ShowSimpleDialog(const DialogData& data) { onShowDialog_(DialogType::Simple, data); }
  void ShowDoubleCheckDialog(const DialogData& data) { onShowDialog_(DialogType::DoubleCheck, data); }
  void ShowPopMsgDialog(const DialogData& data) { onShowDialog_(DialogType::PopMsg, data); }
  // Runs no callback, and leaves a toast alone.
  void ForceCloseDialog(DialogType type) { onForceCloseDialog_(type); }

  void RegisterOnShowDialog(Callback<DialogType, const DialogData&> action) { onShowDialog_ = std::move(action); }
  void RegisterOnForceCloseDialog(Callback<DialogType> action) { onForceCloseDialog_ = std::move(action); }

 private:
  Callback<DialogType, const DialogData&> onShowDialog_;
  Callback<DialogType> onForceCloseDialog_;
};

}  // namespace zandrel
