#include "social/mail/mail_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/social/mail.h"
#include "net/unheard_writes.h"
#include "social/mail/mail_facade.h"
#include "social/mail/mail_views.h"

namespace zandrel {

void MailModule(Kernel& kernel) {
  kernel.BindEach<MailFacade>();
  BindToAssetKeyViewFactory<MailView>(kernel, "social/mail/mailbox");

  // An open box reads its mails again itself, and shows them as claimed.
  kernel.Get<UnheardWrites>().Name<ClaimMailAwardCommand, ClaimAllMailAwardCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<MailFacade>().ReadAgain(); });
}

}  // namespace zandrel
