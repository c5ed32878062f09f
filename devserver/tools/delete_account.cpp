// The developer's tool that erases an account, with all it holds.
#include "devserver/core/routes.h"
#include "net/protocols/account/profile.h"

namespace zandrel::devserver {
namespace {

DeleteAccountResultPackage DeleteAccount(Account& account) {
  account.GetRealm().DeleteAccount(account);
  return {};
}

const Feature kDeleteAccount([](Routes& routes) { routes.On<DeleteAccountCommand>(DeleteAccount); });

}  // namespace
}  // namespace zandrel::devserver
