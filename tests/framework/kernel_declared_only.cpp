// A file that asks for an auto-bound class of kernel_test.cpp where that class is only declared.
#include "framework/inject/kernel.h"

namespace zandrel::kernel_test {

class Ledger;

namespace {

struct Till {
  Inject<Ledger> ledger;
};

}  // namespace

Ledger* LedgerOfATill(Kernel& kernel) {
  kernel.Bind<Till>();
  return kernel.Get<Till>().ledger.Get();
}

}  // namespace zandrel::kernel_test
