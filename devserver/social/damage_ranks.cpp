// The damage at which a battle against a stronghold earns each rating.
#include "devserver/core/routes.h"
#include "net/protocols/guild/war_defines.h"

namespace zandrel::devserver {
namespace {

GetStrongholdDamageRankDefineResultPackage GetDefines(Account&) {
  return {{{0, "E"}, {300, "D"}, {800, "C"}, {1600, "B"}, {3000, "A"}, {5000, "S"}, {8000, "SS"}}};
}

const Feature kDamageRanks([](Routes& routes) { routes.On<GetStrongholdDamageRankDefineCommand>(GetDefines); });

}  // namespace
}  // namespace zandrel::devserver
