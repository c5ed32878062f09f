#include "social/mail/mail_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "social/mail/mail_facade.h"
#include "social/mail/mail_views.h"

namespace zandrel {

void MailModule(Kernel& kernel) {
  kernel.BindEach<MailFacade>();
  BindToAssetKeyViewFactory<MailView>(kernel, "social/mail/mailbox");
}

}  // namespace zandrel
