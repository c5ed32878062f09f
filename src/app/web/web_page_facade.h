// Shows a page of the game's web site, such as the terms of service, in a screen of its own. Where the page can't be
// fetched, the screen still says where it is, and the address can be copied to the clipboard.
#pragma once

#include <string_view>

#include "app/model/web_addresses.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class DialogObserver;
class WebPageDialogView;

class WebPageFacade {
 public:
  void OpenPage(WebAddressType type, std::string_view titleKey);
  // The report form, which already carries the player's id, the version and the device's name.
  void OpenProblemReport(std::string_view titleKey);
  // Hears true when a page opens and false when it closes, for what would stand over the page's header.
  void RegisterOnOpenChanged(Callback<bool> action) { onOpenChanged_ = std::move(action); }

 private:
  void Open_(const std::string& address, std::string_view titleKey);
  void Close_();

  Inject<WebAddressParser> addresses_;
  Inject<ILazyViewFactory<WebPageDialogView>> view_;
  Inject<DialogObserver> dialogs_;
  Callback<bool> onOpenChanged_;
};

}  // namespace zandrel
