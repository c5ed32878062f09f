#include "modes/challenges/challenge_module.h"

#include "app/model/account_default_data.h"
#include "battle/model/battle_mode_hooks.h"
#include "framework/inject/kernel.h"
#include "modes/challenges/model/challenges.h"

namespace zandrel {

void ChallengeModule(Kernel& kernel) {
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<ChallengeLocalTxtModel>().WriteDefaultData(); });
  BattleModeHooks& hooks = kernel.Get<BattleModeHooks>();
  const auto define = [&kernel](int challengeId) {
    return kernel.Get<ChallengeLocalModel>().GetChallengeDefine(challengeId);
  };
  hooks.IsChallengeAgainstAI = [define](int challengeId) { return define(challengeId).ForceMatchAI; };
  hooks.ChallengeTitle = [define](int challengeId) { return define(challengeId).Content.Title; };
  hooks.ChallengeAreaId = [define](int challengeId) { return define(challengeId).AreaID; };
}

}  // namespace zandrel
