/*
 * Fetches a page over HTTP and shows it as a list of blocks, or a failure text in its place. Load
 * starts a request, ShowPage_ fills the list from the answer, and a click on a link goes through
 * Follow_, which loads the next page or hands the target to OnMessage. The current address and the
 * load count tie these steps together.
 */
#include "app/web/web_view.h"

#include "app/model/web_addresses.h"
#include "app/web/web_page.h"
#include "engine/app/device.h"
#include "engine/net/http_client.h"
#include "net/host.h"

namespace zandrel {

REGISTER_VIEW(WebView)

void WebBlockView::SetBlock(const WebBlock& block, Callback<> onClick) {
  const bool isLink = !block.Link.empty();
  link_->SetVisible(isLink);
  // A link wins over a heading: a block with both shows as a link.
  heading_->SetVisible(!isLink && block.IsHeading);
  paragraph_->SetVisible(!isLink && !block.IsHeading);
  (isLink ? *linkText_ : block.IsHeading ? *heading_ : *paragraph_).SetLiteralText(block.Text);
  link_->RegisterOnClick(std::move(onClick));
}

void WebView::SetUpHook_() {
  browser_->RegisterOnClick([this] {
    if (IsWebUrl(url_)) IDevice::Current().OpenUrl(url_);
  });
}

void WebView::SetFrame(Rect area) {
  GetRect().SetSize(area.Size());
  GetRect().SetAnchoredPosition(area.Center());
}

void WebView::Load(const std::string& url) {
  static constexpr std::size_t kMaxPageBytes = 1 << 20;
  url_ = url;
  blocks_.Clear();
  spinner_->SetActive(true);
  failure_->Hide();
  const auto onDone = [view = Handle<WebView>(this), load = ++loadCount_](const HttpResponse& response) {
    // The answer may come after the view is gone or another load has begun. If a second Load
    // raises the count from 1 to 2, the first answer still carries 1 and is dropped.
    if (view && view->loadCount_ == load) view->ShowPage_(response);
  };
  HttpClient::Shared().Send({.Url = url, .CaFile = HostDefine::Settings().CaFile, .MaxAnswerBytes = kMaxPageBytes},
                            onDone);
}

void WebView::Hide() {
  // Makes the answer to a pending load stale, so it can't fill the hidden view.
  ++loadCount_;
  blocks_.Clear();
  UIViewBase::Hide();
}

void WebView::ShowPage_(const HttpResponse& response) {
  spinner_->SetActive(false);
  if (!response.Succeeded()) {
    // A page refused for its certificate's dates is told so, as the connection panel tells a call.
    const bool isWrongTime = response.Fault == ConnectionFault::CertificateDates;
    failure_->SetTextByKey(isWrongTime ? "WrongTimeInfo" : "WebPageFailed");
    return failure_->Show();
  }
  blocks_.Show(ReadWebPage(response.Body), [this](WebBlockView& view, const WebBlock& block) {
    // The link is copied into the click handler, since the list of blocks is a temporary.
    view.SetBlock(block, [this, link = block.Link] { Follow_(link); });
  });
}

void WebView::Follow_(const std::string& link) {
  const std::string target = ResolveLink(url_, link);
  IsWebUrl(target) ? Load(target) : OnMessage(target);
}

}  // namespace zandrel
