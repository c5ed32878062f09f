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
  // A mail's claim, which the box reads again itself.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.EntityUnread("mail");
  unheard.WritesFrom<ClaimMailAwardCommand>(
      [](const ClaimMailAwardPackage& request) { return UnheardKeys{"mail/" + std::to_string(request.MailID)}; });
  unheard.WritesFrom<ClaimAllMailAwardCommand>([](const ClaimAllMailAwardPackage& request) {
    UnheardKeys keys;
    for (const int mailId : request.MailIDList) keys.push_back("mail/" + std::to_string(mailId));
    return keys.empty() ? UnheardKeys{"mail"} : keys;
  });
}

}  // namespace zandrel
