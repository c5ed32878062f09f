// The mailbox's bindings.
#pragma once

namespace zandrel {

class Kernel;

void MailModule(Kernel& kernel);

}  // namespace zandrel
