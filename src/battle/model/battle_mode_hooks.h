// What the battle room asks of the features that own its special modes. Each feature fills its own at set-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "battle/model/battle_entry.h"
#include "engine/base/callback.h"

namespace zandrel {

struct BattleModeHooks {
  static constexpr bool kAutoBind = true;

  // Filled by the challenges from their defines.
  std::function<bool(int challengeId)> IsChallengeAgainstAI = [](int) { return false; };
  std::function<std::string(int challengeId)> ChallengeTitle = [](int) { return ""; };
  std::function<int(int challengeId)> ChallengeAreaId = [](int) { return -1; };

  // Filled by the contest from its bet table. An index beyond it gives nothing.
  std::function<std::optional<int>(int betIndex)> ContestBetPoints = [](int) { return std::nullopt; };

  // The guild war fills these from its defines.
  std::function<std::string(int areaId)> GuildWarAreaName = [](int) { return ""; };
  std::function<std::string(int strongholdId)> StrongholdName;  // While it or its answer is empty, the server's name.
  std::function<bool(int areaId, int strongholdId)> IsLegendaryStronghold = [](int, int) { return false; };
  // The result of a stronghold's battle, which ends in one of these.
  struct StrongholdResultEnds {
    Callback<> Leave;
    Callback<> LeaveWithLoadingPage;
    Callback<const EnterGuildWarData&> PlayAgain;
  };
  std::function<void()> OnStrongholdBattleStart = [] {};
  // Asks the guild server for what it holds of the stronghold battle just fought, then calls back.
  std::function<void(Callback<> onEnd)> FetchStrongholdResult = [](Callback<> onEnd) { onEnd(); };
  std::function<void(float deltaTime)> TickStrongholdResult = [](float) {};
  std::function<void(StrongholdResultEnds)> OpenStrongholdResult = [](StrongholdResultEnds ends) { ends.Leave(); };
};

}  // namespace zandrel
