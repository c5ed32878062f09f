/*
 * Opens a page of the game's site in a dialog and tells the registered listener when it opens and
 * closes. Both public calls look up an address and meet in Open_, which binds the buttons to that
 * address before it shows the dialog and starts the load.
 */
#include "app/web/web_page_facade.h"

#include <string>

#include "app/web/web_page_views.h"
#include "engine/app/device.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void WebPageFacade::OpenPage(WebAddressType type, std::string_view titleKey) {
  Open_(addresses_->ParseWebAddress(type), titleKey);
}

void WebPageFacade::OpenProblemReport(std::string_view titleKey) {
  Open_(addresses_->ProblemReportAddress(), titleKey);
}

void WebPageFacade::Open_(const std::string& address, std::string_view titleKey) {
  WebPageDialogView& view = view_->View();
  view.Title->SetTextByKey(titleKey);
  view.Address->SetLiteralText(address);
  view.Close->RegisterOnClick({this, &WebPageFacade::Close_});
  // The address is captured by value, as the click comes after Open_ has returned.
  view.Copy->RegisterOnClick([this, address] {
    IDevice::Current().SetClipboardText(address);
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CommunityCopyTag"});
  });
  view.Show();
  view.Page->Show();
  view.Page->Load(address);
  onOpenChanged_(true);
}

void WebPageFacade::Close_() {
  WebPageDialogView& view = view_->View();
  // Hiding the page itself also makes it ignore an answer still on its way.
  view.Page->Hide();
  view.Hide();
  onOpenChanged_(false);
}

}  // namespace zandrel
