/*
 * Checks how the kernel builds, shares and destroys the objects bound to it, and how an Inject
 * field finds its object. Small structs that hold one another through Inject fields form the
 * chains that the tests resolve. Binding comes first, then Get builds what is asked for together
 * with what its fields need.
 */
#include "framework/inject/kernel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace zandrel {
namespace kernel_test {

// Auto-bound, and asked for in kernel_declared_only.cpp where it is only declared.
class Ledger {
 public:
  static constexpr bool kAutoBind = true;
};
Ledger* LedgerOfATill(Kernel& kernel);

}  // namespace kernel_test
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Wallet {
  int coins = 0;
};
struct Named {
  virtual ~Named() = default;
};
struct Payer {
  virtual ~Payer() = default;
  virtual void Pay() = 0;
};
// Payer is the second base, so its pointer into a Shop normally differs from the Shop's own
// address, and a binding to the interface has to convert it.
struct Shop : Named, Payer {
  // Uses the wallet while being destroyed, so the kernel must keep the wallet alive longer than
  // the shop, although the first test binds it later.
  ~Shop() override { wallet->coins = 0; }
  void Pay() override { --wallet->coins; }
  Inject<Wallet> wallet;
};
struct Street {
  Inject<Shop> shop;
};
struct Egg;
struct Hen {
  Inject<Egg> egg;
};
struct Egg {
  Inject<Hen> hen;
};
struct Call {
  static constexpr bool kAutoBind = true;
};
// Serves only as a tag that tells a second Wallet binding from the plain one, so it needs no
// definition.
struct Savings;

TEST(Kernel, SharesOneInstanceBetweenFieldsAndInterfaces) {
  Kernel kernel;
  kernel.BindTo<Payer, Shop>();
  kernel.BindEach<Street, Wallet>();
  kernel.BindConstant<Wallet, Savings>({.coins = 50});

  kernel.Get<Payer>().Pay();
  kernel.Get<Street>().shop->Pay();
  // Both payments went through one shop and one wallet: 0 - 1 - 1 = -2.
  EXPECT_EQ(kernel.Get<Wallet>().coins, -2);
  EXPECT_EQ((Inject<Wallet, Savings>()->coins), 50);
  EXPECT_EQ(Inject<Call>().Get(), &kernel.Get<Call>());
}

TEST(Kernel, ActivatesEveryTransientInstance) {
  Kernel kernel;
  int made = 0;
  kernel.Bind<Wallet>().Transient().OnActivation<Wallet>([&](Wallet& wallet) { wallet.coins = ++made; });
  EXPECT_EQ(kernel.Get<Wallet>().coins, 1);
  EXPECT_EQ(kernel.Get<Wallet>().coins, 2);
}

TEST(Kernel, NamesTheChainThatFailsAndStaysUsable) {
  Kernel kernel;
  // Wallet is left out on purpose, and Hen and Egg need each other.
  kernel.BindEach<Street, Shop, Hen, Egg>();
  EXPECT_THAT([&] { kernel.Get<Street>(); },
              ThrowsMessage<BindingException>(StrEq("Not bound: Street -> Shop -> Wallet")));
  EXPECT_THAT([&] { kernel.Get<Hen>(); }, ThrowsMessage<BindingException>(StrEq("Needs itself: Hen -> Egg -> Hen")));
  // Binding the same class twice is refused.
  EXPECT_THROW(kernel.Bind<Shop>(), BindingException);
  kernel.Bind<Wallet>();
  // The failed attempt left nothing half built, so adding the missing binding is enough.
  EXPECT_NO_THROW(kernel.Get<Street>());
}

// The first request comes from a file that can't tell that the class is auto-bound; it is bound all the same, whichever
// file's copy of the request the linker kept.
TEST(Kernel, BindsAnAutoBoundClassWhereverItIsAskedFor) {
  Kernel kernel;
  kernel_test::Ledger* ledger = kernel_test::LedgerOfATill(kernel);
  EXPECT_EQ(ledger, &kernel.Get<kernel_test::Ledger>());
}

TEST(Kernel, AFieldThatOutlivesItsKernelThrows) {
  // The optional lets the kernel end while the field is still in scope.
  std::optional<Kernel> kernel(std::in_place);
  kernel->Bind<Wallet>();
  const Inject<Wallet> wallet;
  kernel.reset();
  EXPECT_THROW(wallet->coins = 1, std::logic_error);
}

}  // namespace
}  // namespace zandrel
