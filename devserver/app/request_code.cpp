#include "devserver/app/request_code.h"

#include "devserver/core/routes.h"

namespace zandrel::devserver {
namespace {

// A code holds its second but doesn't show it. This covers the wait in the client's queue and its clock's drift.
constexpr int kToleranceSeconds = 120;

}  // namespace

void CheckRequestCode(Account& account, std::string_view code, AuthCodeSystemType system, std::string_view id,
                      int result) {
  const DateTime now = account.GetRealm().Now();
  for (int seconds = 0; seconds <= kToleranceSeconds; ++seconds) {
    for (const int offset : {-seconds, seconds}) {
      if (MakeRequestCode(now.AddSeconds(offset), account.Id(), system, id) == code) return;
    }
  }
  throw Refusal(result);
}

}  // namespace zandrel::devserver
